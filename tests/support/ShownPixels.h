#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <string>

namespace shown {

// What a widget's window last painted of the widget (or of `area`, in the widget's coordinates),
// read from the screen: on the offscreen platform, the window's backing store as last painted.
// QWidget::grab() would paint the widget afresh and hide a paint the window never made.
inline QImage pixels(QWidget& w, QRect area = {}) {
    if (area.isNull()) area = w.rect();
    QWidget& window = *w.window();
    const QPoint at = w.mapTo(&window, area.topLeft());
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), area.width(), area.height())
        .toImage();
}

// Whether a framed pane shows a focus ring in the highlight colour, read from the window's last
// paint at the middle of each edge of the pane that the window shows.
enum class Ring { None, Shown, Partly, Unseen };

inline Ring ring(QAbstractScrollArea& pane) {
    const QImage image = pixels(pane);
    const QRgb highlight = pane.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const int w = pane.width(), h = pane.height();
    const QRegion visible = pane.visibleRegion();
    int seen = 0, lit = 0;
    for (const QPoint at :
         {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)}) {
        if (!visible.contains(at) || !image.rect().contains(at)) continue;
        ++seen;
        if (image.pixel(at) == highlight) ++lit;
    }
    return seen == 0     ? Ring::Unseen
           : lit == 0    ? Ring::None
           : lit == seen ? Ring::Shown
                         : Ring::Partly;
}

// The ring the window shows once it shows `expected`, or after `ms` milliseconds of events: the
// window's paints may wait for the window system to follow an activation the core moved.
inline Ring ringWithin(QAbstractScrollArea& pane, Ring expected, int ms) {
    if (QTest::qWaitFor([&] { return ring(pane) == expected; }, ms)) return expected;
    return ring(pane);
}

inline std::string toString(Ring r) {
    switch (r) {
    case Ring::None:
        return "no ring";
    case Ring::Shown:
        return "a ring";
    case Ring::Partly:
        return "part of a ring";
    case Ring::Unseen:
        return "nothing of its edges";
    }
    return {};
}

} // namespace shown
