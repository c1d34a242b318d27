#include "QtProgram.h"

using guitest::QtProgramTest;

namespace {

using Render = QtProgramTest;

// Pixels of an area of the image dark enough to be drawn text or lines.
int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

// The first view rendered offscreen: every control stands where the layout puts it, the framed
// panes and lists show their white ground, captions and the selector are drawn, and the hidden
// controls leave nothing on screen.
TEST_F(Render, FirstViewIsDrawnWhereTheLayoutPutsIt) {
    QWidget& content = *frame()->centralWidget();
    const QImage image = content.grab().toImage();
    ASSERT_EQ(image.size(), QSize(817, 400));

    for (const auto& c : window().controls()) {
        SCOPED_TRACE(c->name());
        QWidget& w = widget<QWidget>(c->name());
        const QRect bounds(c->left(), c->top(), c->width(), c->height());
        EXPECT_EQ(w.isVisible(), c->visible());
        if (!c->visible()) continue;
        EXPECT_EQ(w.parentWidget(), &content);
        EXPECT_EQ(w.geometry(), bounds);
        const char kind = c->name()[0];
        if (kind == 'l' || kind == 't') {
            // Inside the frame the ground is white.
            EXPECT_GT(qGray(image.pixel(bounds.left() + 5, bounds.top() + 5)), 245);
        } else {
            EXPECT_GT(inkIn(image, bounds), 0); // captions, the selector's text, the triangle
        }
    }
    // Hidden captions draw nothing where they stand.
    EXPECT_EQ(inkIn(image, QRect(400, 85, 25, 15)), 0); // "req."
    EXPECT_EQ(inkIn(image, QRect(761, 23, 42, 15)), 0); // "more..."
    EXPECT_EQ(inkIn(image, QRect(280, 6, 100, 15)), 0); // "Details:" of the notes
    // The group list shows its first folder on its first row.
    EXPECT_GT(inkIn(image, QRect(15, 41, 120, 16)), 0);
}

} // namespace
