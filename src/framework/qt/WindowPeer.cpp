#include "WindowPeer.h"

#include "Pictures.h"

#include "ControlPeer.h"
#include "DialogWindow.h"
#include "DocumentWindow.h"
#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"
#include "Picture.h"
#include "Window.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace fwqt {

void WindowPeer::create(fw::Window& window) {
    QWidget* frame = nullptr;
    if (window.isModal()) {
        fw::Application* app = fw::Application::current();
        fw::Window* front = app ? app->frontWindow() : nullptr;
        WindowPeer* parent = front && front != &window ? of(*front) : nullptr;
        frame = new DialogWindow(window, parent ? &parent->frame() : nullptr);
    } else {
        frame = new DocumentWindow(window);
    }
    frame->show();
}

WindowPeer* WindowPeer::of(const fw::Window& window) {
    return dynamic_cast<WindowPeer*>(window.observer());
}

WindowPeer::WindowPeer(fw::Window& core, QWidget& frame) : core_(&core), frame_(frame) {
    activationWait_.setSingleShot(true);
    activationWait_.setInterval(activationWaitMs);
    QObject::connect(&activationWait_, &QTimer::timeout, [this] { activationFollowed(); });
}

WindowPeer::~WindowPeer() {
    if (core_) detach();
}

void WindowPeer::attach(ContentWidget* content) {
    content_ = content;
    for (const auto& control : core_->controls())
        if (ControlPeer* peer = createControlPeer(*control, content_)) controls_.push_back(peer);
    core_->setObserver(this);
    frame_.setWindowTitle(QString::fromStdString(core_->title()));
    applyGeometry();
    applyFocus();
}

void WindowPeer::detach() {
    for (ControlPeer* peer : controls_)
        peer->detach();
    if (content_) content_->detach();
    if (core_ && core_->observer() == this) core_->setObserver(nullptr);
    core_ = nullptr;
}

ControlPeer* WindowPeer::peerOf(const fw::Control* control) const {
    for (ControlPeer* peer : controls_)
        if (peer->core() == control) return peer;
    return nullptr;
}

void WindowPeer::applyFocus() {
    if (!core_ || !content_) return;
    QWidget* target = content_;
    if (ControlPeer* peer = peerOf(core_->focus())) target = &peer->widget();
    if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

void WindowPeer::changed(fw::Aspect aspect) {
    if (!core_) return;
    switch (aspect) {
    case fw::Aspect::Title:
        frame_.setWindowTitle(QString::fromStdString(core_->title()));
        break;
    case fw::Aspect::Geometry:
        applyGeometry();
        break;
    case fw::Aspect::Focus:
        applyFocus();
        break;
    case fw::Aspect::Active:
        if (core_->isActive() && !frame_.isActiveWindow()) frame_.activateWindow();
        awaitActivation();
        break;
    case fw::Aspect::Closed:
        frame_.hide();
        break;
    default:
        break;
    }
}

void WindowPeer::destroyed() {
    detach();
    frame_.hide();
    // The core may destroy the window inside one of this frame's own event handlers.
    frame_.deleteLater();
}

void WindowPeer::contentResized(const QSize& size) {
    // Window-system resizes arrive at any time; only a real change is the user's resize.
    if (!core_ || size == QSize(core_->width(), core_->height())) return;
    fw::Window* window = core_;
    intoCore([&] { window->userResize(size.width(), size.height()); });
}

void WindowPeer::awaitActivation() {
    // The window system follows at once only while the application is active in it, when the
    // core moves the activation between the program's own windows (a modal window opening or
    // closing). Where the frame agrees with the core already (the window system moved it first,
    // or the core moved it back before the window system followed), nothing is left to wait
    // for: a wait still running ends, and what it held paints now.
    if (frame_.isActiveWindow() != core_->isActive() &&
        QGuiApplication::applicationState() == Qt::ApplicationActive)
        activationWait_.start();
    else
        activationFollowed();
}

bool WindowPeer::holdBackPaint(const QEvent& event) {
    if (event.type() != QEvent::UpdateRequest || !activationWait_.isActive()) return false;
    paintHeld_ = true;
    return true;
}

void WindowPeer::activationFollowed() {
    activationWait_.stop();
    if (!paintHeld_) return;
    paintHeld_ = false;
    // Qt asks for no other paint while one it asked for is outstanding: this one stands in.
    QCoreApplication::postEvent(&frame_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void WindowPeer::activationChanged(bool active) {
    // What waited paints with what Qt repaints for this change, in one pass.
    activationFollowed();
    // Hiding a window the core has closed deactivates it inside the core's close, which then
    // brings the next window to the front itself; that deactivation is no user event.
    if (!core_ || core_->isClosed() || active == core_->isActive()) return;
    fw::Window* window = core_;
    intoCore([&] {
        if (active)
            window->userActivate();
        else
            window->userDeactivate();
    });
}

bool WindowPeer::closeRequested() {
    if (!core_) return true;
    fw::Window* window = core_;
    intoCore([&] { window->userClose(); });
    return !core_ || core_->isClosed();
}

void WindowPeer::keyPressed(QKeyEvent& event) {
    deliverKey(core_, event);
}

void WindowPeer::mousePressed(QMouseEvent& event) {
    event.accept();
    if (!core_) return;
    fw::Window* window = core_;
    const QPoint at = event.position().toPoint();
    const fw::Modifiers modifiers = toModifiers(event.modifiers());
    intoCore([&] { window->userMouseDown(at.x(), at.y(), modifiers); });
}

void WindowPeer::sinkFocused() {
    if (!core_ || !core_->focus()) return;
    fw::Window* window = core_;
    intoCore([&] { window->userClearFocus(); });
    // Where the core refused, Qt's focus goes back to what the core holds.
    if (core_ && core_->focus()) applyFocus();
}

ContentWidget::ContentWidget(WindowPeer& peer, QWidget* parent) : QWidget(parent), peer_(&peer) {
    // The sink holds Qt's focus only when code gives it: a click on the background, a label or
    // the triangle must leave the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

bool ContentWidget::event(QEvent* event) {
    // Tab goes through the core's key routing too, not Qt's focus chain.
    if (routeTabPress(event, [this](QKeyEvent* key) { keyPressEvent(key); })) return true;
    return QWidget::event(event);
}

void ContentWidget::keyPressEvent(QKeyEvent* event) {
    if (peer_)
        peer_->keyPressed(*event);
    else
        event->accept();
}

void ContentWidget::mousePressEvent(QMouseEvent* event) {
    if (peer_)
        peer_->mousePressed(*event);
    else
        event->accept();
}

void ContentWidget::paintEvent(QPaintEvent*) {
    fw::Window* window = peer_ ? peer_->core() : nullptr;
    if (!window) return;
    QPainter painter(this);
    if (window->hasBackColor) painter.fillRect(rect(), toQColor(window->backColor));
    if (const auto& picture = window->backdrop())
        painter.drawImage(QPoint(0, 0), backdropImage(*picture));
}

const QImage& ContentWidget::backdropImage(const fw::Picture& picture) {
    if (decodedPicture_ != &picture) {
        decoded_ = decodePicture(picture);
        decodedPicture_ = &picture;
    }
    return decoded_;
}

void ContentWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (peer_) peer_->contentResized(size());
}

} // namespace fwqt
