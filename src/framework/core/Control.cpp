/*
 * Setters store a control's geometry, visibility, enabled state and font, and notify the observer
 * of the changed aspect only when a value really changed. Hiding or disabling a control takes its
 * window's focus away from it. User events go through runUserEvent, which checks that the window
 * and the control's own state accept input before dispatching through the application.
 */
#include "Control.h"

#include "Window.h"

namespace fw {

void Control::setLeft(Int32 v) {
    if (assignChanged(left_, v)) notify(Aspect::Geometry);
}
void Control::setTop(Int32 v) {
    if (assignChanged(top_, v)) notify(Aspect::Geometry);
}
void Control::setWidth(Int32 v) {
    if (assignChanged(width_, v)) notify(Aspect::Geometry);
}
void Control::setHeight(Int32 v) {
    if (assignChanged(height_, v)) notify(Aspect::Geometry);
}
void Control::setBounds(Int32 left, Int32 top, Int32 width, Int32 height) {
    // Bitwise | is used rather than ||, so all four fields are stored even after an earlier one
    // changed, and one Geometry notice covers them all.
    const bool changed = assignChanged(left_, left) | assignChanged(top_, top) |
                         assignChanged(width_, width) | assignChanged(height_, height);
    if (changed) notify(Aspect::Geometry);
}

void Control::setLocks(bool left, bool top, bool right, bool bottom) {
    lockLeft = left;
    lockTop = top;
    lockRight = right;
    lockBottom = bottom;
}

void Control::applyLocks(Int32 oldWidth, Int32 oldHeight, Int32 newWidth, Int32 newHeight) {
    const Int32 dw = newWidth - oldWidth;
    const Int32 dh = newHeight - oldHeight;
    // A right lock alone moves the control with the window's right edge, and with the left lock as
    // well it stretches instead. Example: left 10, width 100, window width 200 growing to 260. A
    // right lock alone gives left 70, and both locks give width 160.
    if (lockRight) {
        if (lockLeft)
            width_ += dw;
        else
            left_ += dw;
    }
    if (lockBottom) {
        if (lockTop)
            height_ += dh;
        else
            top_ += dh;
    }
    // No notice is sent when the size change did not touch a locked axis.
    if ((lockRight && dw != 0) || (lockBottom && dh != 0)) notify(Aspect::Geometry);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (!v && window_ && window_->focus() == this) window_->setFocus(nullptr);
    notify(Aspect::Visible);
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    if (!v && window_ && window_->focus() == this) window_->setFocus(nullptr);
    notify(Aspect::Enabled);
}

bool Control::active() const {
    return window_ && window_->isActive();
}

void Control::setTextFont(const Text& v) {
    if (assignChanged(textFont_, v)) notify(Aspect::Font);
}
void Control::setTextSize(Int32 v) {
    if (assignChanged(textSize_, v)) notify(Aspect::Font);
}
void Control::setBold(bool v) {
    if (assignChanged(bold_, v)) notify(Aspect::Font);
}
void Control::setItalic(bool v) {
    if (assignChanged(italic_, v)) notify(Aspect::Font);
}
void Control::setUnderline(bool v) {
    if (assignChanged(underline_, v)) notify(Aspect::Font);
}

void Control::setFocus() {
    if (window_) window_->setFocus(this);
}

bool Control::hasFocus() const {
    return window_ && window_->focus() == this;
}

void Control::userFocus() {
    runUserEvent(ControlNeeds::Window, [&] { setFocus(); });
}

bool Control::takesUserInput(ControlNeeds needs) const {
    if (!window_ || !window_->takesUserInput(Window::WindowNeeds::Input)) return false;
    // Window needs only the window, Shown also needs the control visible, and ShownAndEnabled also
    // needs it enabled.
    if (needs != ControlNeeds::Window && !visible_) return false;
    return needs != ControlNeeds::ShownAndEnabled || enabled_;
}

void Control::runUserEvent(ControlNeeds needs, const std::function<void()>& fn) {
    if (takesUserInput(needs)) Application::current()->dispatch(fn);
}

bool Control::defaultKeyHandling(const KeyPress& key) {
    if (key.text == Chr(keys::Tab) && window_) {
        // Tab moves the focus forward and Shift-Tab moves it backward; either way the key is
        // consumed.
        window_->moveFocus(!key.modifiers.shift);
        return true;
    }
    return false;
}

} // namespace fw
