#include "PeerFixture.h"

#include "Pictures.h"
#include "ShownPixels.h"
#include "WindowPeer.h"

#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTreeView>

using namespace qttest;

namespace {

// A fixed picture dialog that closes on any press, like the About window.
class PictureDialog : public fw::Window {
protected:
    void layout() override {
        setBackdrop(fw::Application::require().resources().picture(168));
        placement = 1;
        setWidth(700);
        setHeight(350);
        frame = 2;
        hasBackColor = true;
        setTitle("About");
        closeButton = minimizeButton = maximizeButton = false;
        resizeable = false;
    }
    void createControls() override {
        auto label = std::make_unique<fw::Label>();
        label->setBounds(14, 324, 50, 20);
        label->setText("v1.0.5");
        addControl("stVersion", std::move(label));
        MouseDown.bind([this](fw::Int32, fw::Int32) {
            close();
            return true;
        });
    }
};

} // namespace

TEST_F(PeerTest, ContentAreaHasTheCoresSizeAndOnlyRealResizesReachIt) {
    QCoreApplication::processEvents();
    QWidget& content = *frame()->centralWidget();
    EXPECT_EQ(content.size(), QSize(400, 300));
    EXPECT_TRUE(log.empty()) << "showing the window is no resize";

    const int chrome = frame()->height() - content.height();
    frame()->resize(450, 320 + chrome);
    EXPECT_EQ(window->width(), 450);
    EXPECT_EQ(window->height(), 320);
    // The list is locked to the bottom edge and follows.
    EXPECT_EQ(peer<QWidget>(window->list)->height(), 220);

    frame()->resize(900, 320 + chrome);
    frame()->resize(100, 100);
    EXPECT_EQ(content.size(), QSize(200, 150));
    EXPECT_EQ(log, (Log{"Resizing 450x320", "Resizing 500x320", "Resizing 200x150"}));

    window->setHeight(260);
    EXPECT_EQ(content.size(), QSize(200, 260));
    EXPECT_EQ(log.size(), 3u) << "a size set by code raises nothing";
}

TEST_F(PeerTest, QtFocusFollowsTheCoreAndTheSinkStandsForNoFocus) {
    frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    QWidget* sink = frame()->centralWidget();
    EXPECT_EQ(QApplication::focusWidget(), sink);

    auto* pane = peer<QWidget>(window->pane);
    pane->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(window->focus(), window->pane);

    // Hiding the focused control leaves no focus, not the next widget in Qt's chain.
    window->pane->setVisible(false);
    EXPECT_EQ(window->focus(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), sink);

    window->list->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), peer<QWidget>(window->list));
    sink->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(window->focus(), nullptr);
}

// A 700 x 350 picture handed over as PNG data, as the program's resources hold it.
static std::shared_ptr<fw::Picture> encodedPicture(fw::Int32) {
    QImage image(700, 350, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(60, 200, 80, 100, QColor(0x3A, 0x78, 0xB5));
    painter.fillRect(300, 30, 120, 40, QColor(0x1F, 0x2A, 0x36));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto data =
        std::make_shared<const fw::EncodedImage>(fw::EncodedImage{{png.begin(), png.end()}});
    return std::make_shared<fw::Picture>(700, 350, data);
}

TEST_F(PeerTest, ModalDialogFrameShowsItsPictureKeepsEscapeAndClosesOnAPress) {
    fw::services().picture = encodedPicture;
    auto& about = fw::Window::make<PictureDialog>();
    QPointer<QDialog> dialog = dynamic_cast<QDialog*>(about.observer());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), frame());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->minimumSize(), QSize(700, 350));
    EXPECT_EQ(dialog->maximumSize(), QSize(700, 350));

    const auto& picture = about.backdrop();
    ASSERT_TRUE(picture);
    const QImage source = fwqt::decodePicture(*picture);
    ASSERT_FALSE(source.isNull());
    const QImage shown = dialog->grab().toImage().convertToFormat(source.format());
    for (const QPoint at : {QPoint(5, 5), QPoint(100, 250), QPoint(350, 50)})
        EXPECT_EQ(shown.pixel(at), source.pixel(at)) << at.x() << "," << at.y();

    // The main window takes no input while the dialog is open.
    auto& view = *peer<QTreeView>(window->list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(1, 0)).center());
    EXPECT_EQ(window->list->listIndex(), -1);

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(about.isOpen());
    EXPECT_TRUE(dialog->isVisible());

    // A press on the label, which has no handler, reaches the window and closes it.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, QPoint(20, 330));
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(app().openWindows().size(), 1u);
}

TEST_F(PeerTest, ModalDialogOpensCentredOverTheFrontWindowAndStaysOnScreen) {
    fw::services().picture = encodedPicture;
    const QRect screen = frame()->screen()->availableGeometry();
    const auto open = [&]() -> QDialog* {
        auto& about = fw::Window::make<PictureDialog>();
        return dynamic_cast<QDialog*>(about.observer());
    };
    const auto close = [&] {
        app().frontWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    frame()->move(screen.left() + 200, screen.top() + 100);
    const QRect parent = frame()->frameGeometry();
    QDialog* dialog = open();
    ASSERT_TRUE(dialog);
    const QRect placed = dialog->frameGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(parent.left() + (parent.width() - placed.width()) / 2,
                                       parent.top() + (parent.height() - placed.height()) / 2));
    close();

    // Over a window near the bottom-right corner it is moved back onto the screen.
    frame()->move(screen.right() - 100, screen.bottom() - 100);
    dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->frameGeometry().bottomRight(), screen.bottomRight());
    close();
}

namespace {

// A window whose pane has the focus, in the core and on Qt's side, its ring shown. The ring is
// read from what the window last painted.
class ActivationWait : public PeerTest {
protected:
    void SetUp() override {
        PeerTest::SetUp();
        frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
        window->pane->setFocus();
        ASSERT_TRUE(ringBecomes(shown::Ring::Shown, ceilingMs));
        pane().installEventFilter(&paints_);
    }

    QPlainTextEdit& pane() const { return *peer<QPlainTextEdit>(window->pane); }
    // Whether the window shows the pane's ring as `expected` within `ms` milliseconds.
    bool ringBecomes(shown::Ring expected, int ms) {
        return shown::ringWithin(pane(), expected, ms) == expected;
    }
    int panePaints() const { return paints_.count; }

    // The longest the window's paints may wait for the window system to follow, as documented,
    // and a margin for a loaded machine.
    static constexpr int ceilingMs = 250;
    static constexpr int marginMs = 250;
    // Long enough for a paint, well short of the ceiling.
    static constexpr int promptly = ceilingMs / 2;

private:
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            return false;
        }
        int count = 0;
    } paints_;
};

} // namespace

// Another application comes to the front: the window system moved the activation first, so
// the window has nothing to wait for and its inactive look paints at once.
TEST_F(ActivationWait, TheWindowSystemsOwnDeactivationPaintsAtOnce) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame()->isActiveWindow(); }));
    ASSERT_FALSE(window->isActive());
    EXPECT_TRUE(ringBecomes(shown::Ring::None, promptly));
}

// The core moves the activation and the window system never follows: the window's paints wait
// for it at most the ceiling, then its new look, the ring gone, paints in one pass.
TEST_F(ActivationWait, ANeverFollowingWindowSystemDelaysThePaintsNoLongerThanTheCeiling) {
    QElapsedTimer waited;
    waited.start();
    window->userDeactivate();
    ASSERT_TRUE(frame()->isActiveWindow());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown::ring(pane()), shown::Ring::Shown) << "the paint did not wait";
    EXPECT_TRUE(ringBecomes(shown::Ring::None, ceilingMs + marginMs));
    EXPECT_LT(waited.elapsed(), ceilingMs + marginMs);
    EXPECT_EQ(panePaints(), 1);
}

// The core moves the activation away and back before the window system follows: nothing is left
// to wait for, and the next change paints at once.
TEST_F(ActivationWait, AnActivationMovedBackBeforeTheWindowSystemFollowsHoldsNothing) {
    window->userDeactivate();
    window->userActivate();
    ASSERT_TRUE(window->isActive());
    window->list->setFocus();
    EXPECT_TRUE(ringBecomes(shown::Ring::None, promptly));
}
