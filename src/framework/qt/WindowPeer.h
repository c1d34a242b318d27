#pragma once

#include "Observer.h"

#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace fw {
class Control;
class Window;
} // namespace fw

namespace fw {
class Picture;
}

namespace fwqt {

class ContentWidget;
class ControlPeer;

// What the main window and the dialog frame share: the control peers, title, focus,
// activation, closing, and letting go when the core destroys the window. The frame widget
// derives from it through PeerFrame; the frame's own classes place it on screen.
class WindowPeer : public fw::WindowObserver {
public:
    // Builds and shows the peer of a window the core is showing.
    static void create(fw::Window& window);
    static WindowPeer* of(const fw::Window& window);
    // How long a window's paints wait for the window system to follow the core's activation: it
    // answers in a few milliseconds, and a window system that never does delays them no longer.
    static constexpr int activationWaitMs = 250;

    ~WindowPeer() override;
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    fw::Window* core() const { return core_; }
    QWidget& frame() const { return frame_; }
    ContentWidget* content() const { return content_; }
    ControlPeer* peerOf(const fw::Control* control) const;
    // Gives Qt's focus to the core's focused control, or to the sink when it has none.
    void applyFocus();

    // Input from the frame and its content.
    void contentResized(const QSize& size);
    // Qt's activation of the frame changed: the window system's, or Qt's own at a hide.
    void activationChanged(bool active);
    // Holds back `event` when it is a paint request that comes while the window system has yet
    // to follow the core's activation (see awaitActivation), and notes that a paint waits; true
    // when it held the event.
    bool holdBackPaint(const QEvent& event);

    // Asks the core to close the window; true when it did.
    bool closeRequested();
    void keyPressed(QKeyEvent& event);
    void mousePressed(QMouseEvent& event);
    // Qt's focus went to the sink or to a widget that is no control's.
    void sinkFocused();

    void changed(fw::Aspect aspect) override;
    void destroyed() override;

protected:
    WindowPeer(fw::Window& core, QWidget& frame);
    // Creates the content's control peers in creation order and mirrors the window's state.
    void attach(ContentWidget* content);
    virtual void applyGeometry() = 0;
    virtual void detach();

private:
    // The core changed the window's activation; the window system follows with its own change,
    // for which Qt repaints what shows it (item views, the focused widget's focus). The frame's
    // paints wait for that, a short time at most, so the window's new look paints in one pass.
    void awaitActivation();
    void activationFollowed();

    fw::Window* core_;
    QWidget& frame_;
    ContentWidget* content_ = nullptr;
    std::vector<ControlPeer*> controls_;
    QTimer activationWait_;
    bool paintHeld_ = false;
};

// The content area: parent of the control peers, the keyboard focus sink, the backdrop, and
// the target of presses on the window's background.
class ContentWidget : public QWidget {
public:
    ContentWidget(WindowPeer& peer, QWidget* parent);

    WindowPeer* peer() const { return peer_; }
    void detach() { peer_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The content shows no focus: Qt's default would repaint the whole window.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    // The backdrop, decoded once per picture.
    const QImage& backdropImage(const fw::Picture& picture);

    WindowPeer* peer_;
    const fw::Picture* decodedPicture_ = nullptr;
    QImage decoded_;
};

} // namespace fwqt
