/*
 * Implements the core window. Each setter stores its value and notifies the attached
 * WindowObserver only on a real change. The focus, build, activation and close steps keep opened_,
 * closed_, closing_ and focus_ consistent with one another. Window::make calls build, which runs
 * the subclass hooks and the Open events before the window is shown. Each user* entry goes through
 * runUserEvent, which drops the input unless takesUserInput accepts it and otherwise has the
 * current Application dispatch it.
 */
#include "Window.h"

#include "MenuItem.h"
#include "Services.h"

#include <algorithm>
#include <utility>

namespace fw {

Window::~Window() {
    if (observer_) observer_->destroyed();
}

void Window::setTitle(const Text& v) {
    if (assignChanged(title_, v)) notify(Aspect::Title);
}

void Window::setWidth(Int32 v) {
    // std::max keeps the clamp range valid when maxWidth is below minWidth; with min 64 and max
    // 32, every width becomes 64.
    if (assignChanged(width_, std::clamp(v, minWidth, std::max(minWidth, maxWidth))))
        notify(Aspect::Geometry);
}

void Window::setHeight(Int32 v) {
    if (assignChanged(height_, std::clamp(v, minHeight, std::max(minHeight, maxHeight))))
        notify(Aspect::Geometry);
}

void Window::setFocus(Control* control) {
    // A control of another window, or one that cannot take focus, is ignored without a word; null
    // clears the focus.
    if (control && (control->window() != this || !control->canTakeFocus())) return;
    if (focus_ == control) return;
    Control* previous = std::exchange(focus_, control);
    // The control that lost the focus and the one that took it show it (a pane's focus ring).
    if (previous) previous->notify(Aspect::Focus);
    if (control) control->notify(Aspect::Focus);
    // The window is notified last, after both controls.
    notify(Aspect::Focus);
}

void Window::moveFocus(bool forward) {
    const int n = static_cast<int>(controls_.size());
    if (n == 0) return;
    // start stays -1 when nothing is focused, so a forward walk begins at the first control and a
    // backward one at the last.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (controls_[static_cast<std::size_t>(i)].get() == focus_) start = i;
    for (int step = 1; step <= n; ++step) {
        int i = forward ? start + step : start - step;
        if (start < 0 && !forward) i = n - step;
        // The double modulo wraps negatives: with n = 3 and start = 0, a step back gives -1, which
        // becomes 2. The walk stops after n steps, so if nothing can take focus, the focus is left
        // as it is.
        i = ((i % n) + n) % n;
        Control* c = controls_[static_cast<std::size_t>(i)].get();
        if (c->canTakeFocus()) {
            setFocus(c);
            return;
        }
    }
}

void Window::addControl(const Text& name, std::unique_ptr<Control> control) {
    // The window owns the control and sets its back-pointer; names are not checked for duplicates,
    // and control() returns the first match, ignoring ASCII case.
    control->name_ = name;
    control->window_ = this;
    controls_.push_back(std::move(control));
}

Control* Window::control(const Text& name) const {
    for (const auto& c : controls_)
        if (TextEquals(c->name(), name)) return c.get();
    return nullptr;
}

MenuItem* Window::findMenuItem(const Text& name) const {
    return menuBar_ ? menuBar_->findItem(name) : nullptr;
}

void Window::build() {
    layout();
    createControls();
    addMenuHandlers();
    // An index loop rereads the size, so controls that an Open handler adds are reached, and
    // push_back cannot invalidate it.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->Open.raise();
    Open.raise();
    // Set only after every Open event, so isOpen() is false while they run and no Activate is
    // raised before it.
    opened_ = true;
    // A handler may have hidden or closed the window, and then it is not shown.
    if (visible_ && !closed_) show();
}

void Window::show() {
    Application& app = Application::require();
    if (const auto& peers = services().peers) peers->createPeer(*this);
    app.activate(this);
}

void Window::setActiveState(bool active) {
    if (active_ == active) return;
    active_ = active;
    notify(Aspect::Active);
    // The active state and its notification change even before opening; the events only follow it.
    if (!opened_) return;
    if (active)
        Activate.raise();
    else
        Deactivate.raise();
    // Lists repaint after the event, so colours chosen by its handler take effect.
    for (const auto& c : controls_)
        c->activeChanged();
}

void Window::close() {
    // A Close handler that closes the window again must not raise Close once more.
    if (closed_ || closing_) return;
    closing_ = true;
    try {
        Close.raise();
    } catch (...) {
        // When a Close handler throws, the window stays open and a later close can run again.
        closing_ = false;
        throw;
    }
    closed_ = true;
    visible_ = false;
    // Cleared directly, not through setFocus, so no control gets a Focus notification.
    focus_ = nullptr;
    notify(Aspect::Closed);
    Application::require().windowClosed(this);
}

bool Window::takesUserInput(WindowNeeds needs) const {
    const Application* app = Application::current();
    if (!app || app->quitRequested()) return false;
    switch (needs) {
    case WindowNeeds::Input:
        return app->acceptsInput(this);
    case WindowNeeds::Open:
        return isOpen();
    case WindowNeeds::Nothing:
        break;
    }
    return true;
}

void Window::runUserEvent(WindowNeeds needs, const std::function<void()>& fn) {
    if (takesUserInput(needs)) Application::current()->dispatch(fn);
}

void Window::userKey(const KeyPress& key) {
    runUserEvent(WindowNeeds::Input, [&] {
        Application& app = Application::require();
        Keyboard::EventScope scope(key.modifiers);
        // Menu items are enabled before a shortcut is matched, so a shortcut only finds items in
        // their current state.
        app.runMenuEnablingPass();
        if (MenuItem* item = app.matchShortcut(key)) {
            app.chooseItem(*item);
            return;
        }
        if (Control* c = focus_) {
            // The hook may close the window or move the focus; default handling runs only if
            // neither happened.
            if (c->keyHook(key.text) || closed_) return;
            if (focus_ == c && c->defaultKeyHandling(key)) return;
        } else if (key.text == Chr(keys::Tab)) {
            // With nothing focused, Tab enters the controls from the first (Shift+Tab: the last).
            moveFocus(!key.modifiers.shift);
            // If no control can take the focus, Tab falls through to KeyDown.
            if (focus_) return;
        }
        if (!closed_) KeyDown.raise(key.text);
    });
}

void Window::userMouseDown(Int32 x, Int32 y, const Modifiers& modifiers) {
    runUserEvent(WindowNeeds::Input, [&] {
        Keyboard::EventScope scope(modifiers);
        MouseDown.raise(x, y);
    });
}

void Window::userResize(Int32 width, Int32 height) {
    // A modal window does not stop the window system from resizing the others; the controls
    // must follow the real size.
    runUserEvent(WindowNeeds::Open, [&] {
        const Int32 oldW = width_, oldH = height_;
        width_ = std::clamp(width, minWidth, std::max(minWidth, maxWidth));
        height_ = std::clamp(height, minHeight, std::max(minHeight, maxHeight));
        // Both sizes are clamped as in the setters, but only one Geometry notification and one
        // Resizing event follow, and none if the clamped size is the same.
        if (width_ == oldW && height_ == oldH) return;
        for (const auto& c : controls_)
            c->applyLocks(oldW, oldH, width_, height_);
        notify(Aspect::Geometry);
        Resizing.raise();
    });
}

void Window::userActivate() {
    runUserEvent(WindowNeeds::Input, [&] { Application::require().activate(this); });
}

void Window::userDeactivate() {
    runUserEvent(WindowNeeds::Nothing, [&] { Application::require().deactivate(this); });
}

void Window::userClose() {
    // Without a close button, the request is dropped before any dispatch.
    if (!closeButton) return;
    runUserEvent(WindowNeeds::Input, [&] { close(); });
}

void Window::userClearFocus() {
    runUserEvent(WindowNeeds::Input, [&] { setFocus(nullptr); });
}

} // namespace fw
