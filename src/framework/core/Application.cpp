/*
 * Keeps the one registered application, its menu bar and named menu handlers, and owns the windows
 * it adopts through unique pointers, while plain pointer lists track activation order and implicit
 * windows. Every user event goes through dispatch, which reports escaping exceptions, then
 * destroys the windows closed during the event and reruns the menu enabling pass. Closing a window
 * only moves it to a pending list, and it is destroyed once the outermost dispatch returns. After
 * quit, dispatch, shortcuts and input checks drop further events, and run returns the exit status.
 */
#include "Application.h"

#include "Exceptions.h"
#include "MenuItem.h"
#include "Services.h"
#include "TextArea.h"
#include "Window.h"

#include <algorithm>

namespace fw {

namespace {

// Set by registerApplication and cleared by unregister or by destroying that same instance.
Application* registered = nullptr;

// Resets every non-separator item below `item` before the enabling handlers run. An item with a
// submenu is enabled, and any other item only when autoEnable is set. A separator's children are
// not visited.
void applyMenuDefaults(MenuItem& item) {
    for (int i = 0; i < item.count(); ++i) {
        MenuItem& c = *item.item(i);
        if (c.isSeparator()) continue;
        c.enabled = c.count() > 0 || c.autoEnable;
        applyMenuDefaults(c);
    }
}

// Searches depth-first in menu order, so the first matching item wins; a separator's children are
// still searched.
MenuItem* findShortcut(MenuItem& item, const KeyPress& key) {
    for (int i = 0; i < item.count(); ++i) {
        MenuItem& c = *item.item(i);
        if (!c.isSeparator() && c.matchesShortcut(key)) return &c;
        if (MenuItem* found = findShortcut(c, key)) return found;
    }
    return nullptr;
}

} // namespace

Application::~Application() {
    // Destroying an instance that is not the registered one leaves the registration alone.
    if (registered == this) registered = nullptr;
}

Application* Application::current() {
    return registered;
}

Application& Application::require() {
    if (!registered) throw NilObjectException("no application");
    return *registered;
}

void Application::registerApplication() {
    registered = this;
}

void Application::unregister() {
    registered = nullptr;
}

void Application::addMenuHandler(const Text& itemName, std::function<bool()> handler) {
    menuHandlers_.emplace_back(itemName, std::move(handler));
}

int Application::run() {
    // Open runs as a dispatched event, so an exception in it is reported and sets quit, and the
    // loop never starts. Without a loop, run returns right after Open.
    dispatch([&] { Open.raise(); });
    if (!quitRequested_ && services().loop) {
        const int status = services().loop->exec();
        // A nonzero loop status replaces the stored one, and a loop status of 0 keeps whatever
        // status is already stored.
        if (status != 0) exitStatus_ = status;
    }
    return exitStatus_;
}

void Application::quit() {
    // Repeated calls do nothing.
    if (quitRequested_) return;
    quitRequested_ = true;
    if (services().loop) services().loop->exit(exitStatus_);
}

Window* Application::frontWindow() const {
    if (active_) return active_;
    // The order list holds the most recent window last, and scanning it from the back skips
    // windows that are no longer open.
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it)
        if ((*it)->isOpen()) return *it;
    return nullptr;
}

void Application::registerImplicitWindow(Window* window) {
    implicitWindows_.push_back(window);
}

void Application::releaseImplicitWindows() {
    implicitWindows_.clear();
}

void Application::releaseOpenWindows() {
    // The plain pointer lists are emptied before any window is destroyed, so none of them refers
    // to a window being torn down.
    active_ = nullptr;
    activationOrder_.clear();
    implicitWindows_.clear();
    // Destroy in reverse creation order without raising Close.
    while (!openWindows_.empty())
        openWindows_.pop_back();
    closedWindows_.clear();
}

void Application::reportUnhandledException(std::exception_ptr error) {
    Text message = "unknown exception";
    try {
        // A null error keeps the generic message, and so does an exception not derived from
        // std::exception. A std::runtime_error("disk") is reported as "Unhandled exception: disk".
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    services().reportError("Unhandled exception: " + message);
    // Status 1 is stored before quit, so it is the status the loop is told to exit with.
    exitStatus_ = 1;
    quit();
}

void Application::guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        reportUnhandledException(std::current_exception());
    }
}

void Application::dispatch(const std::function<void()>& fn) {
    // After quit, user events are dropped.
    if (quitRequested_) return;
    if (dispatchDepth_ > 0) {
        // A user event started inside a handler is part of the running dispatch: an exception
        // goes on to that dispatch's guard, so the handler that started it stops as well.
        fn();
        return;
    }
    // Only the outermost dispatch counts depth, so the window cleanup and the menu pass run once
    // per user event, after all nested handlers.
    ++dispatchDepth_;
    guard(fn);
    --dispatchDepth_;
    destroyClosedWindows();
    // The pass is skipped after quit and guarded on its own, so a failing enabling handler is
    // reported separately.
    if (!quitRequested_) guard([&] { runMenuEnablingPass(); });
}

bool Application::acceptsInput(const Window* window) const {
    if (quitRequested_ || !window || !window->isOpen()) return false;
    // Any other open modal window blocks input, while the modal window itself still accepts it.
    for (const auto& w : openWindows_)
        if (w->isModal() && w->isOpen() && w.get() != window) return false;
    return true;
}

void Application::runMenuEnablingPass() {
    // Order matters here. Defaults come first, then the application's handler, then the front
    // window's handler, which can override both. The observer hears last and sees the final
    // states.
    if (menuBar_) applyMenuDefaults(*menuBar_);
    EnableMenuItems.raise();
    if (Window* front = frontWindow()) front->EnableMenuItems.raise();
    if (menuObserver_) menuObserver_();
}

MenuItem* Application::matchShortcut(const KeyPress& key) const {
    if (!menuBar_) return nullptr;
    MenuItem* item = findShortcut(*menuBar_, key);
    // The first matching item decides: if it is disabled the result is null, even when a later
    // item has the same shortcut.
    return item && item->effectivelyEnabled() ? item : nullptr;
}

void Application::chooseItem(MenuItem& item) {
    if (!item.effectivelyEnabled()) return;
    // A quit item quits without consulting any handler.
    if (dynamic_cast<QuitMenuItem*>(&item)) {
        quit();
        return;
    }
    const Text name = item.name;
    // By index and on a copy: a handler may add handlers (a window it opens registering its own).
    for (std::size_t i = 0; i < menuHandlers_.size(); ++i) {
        // Matching handlers run in registration order until one returns true. If none does, the
        // choice falls back to standard editing.
        if (!TextEquals(menuHandlers_[i].first, name)) continue;
        const auto handler = menuHandlers_[i].second;
        if (handler()) return;
    }
    standardEditing(name);
}

void Application::standardEditing(const Text& itemName) {
    Window* front = frontWindow();
    // Standard editing applies only when the front window's focus is a TextArea.
    auto* pane = front ? dynamic_cast<TextArea*>(front->focus()) : nullptr;
    if (!pane) return;
    if (TextEquals(itemName, "EditCopy"))
        pane->copy();
    else if (TextEquals(itemName, "EditSelectAll"))
        pane->selectAll();
    // Undo, Cut, Paste and Delete change nothing on a read-only pane.
}

void Application::userOpenMenu(const Text&) {
    dispatch([&] { runMenuEnablingPass(); });
}

void Application::userChooseItem(const Text& name) {
    // The choice is dropped while another window's modality blocks the front window. With no front
    // window, it goes ahead.
    if (Window* front = frontWindow(); front && !acceptsInput(front)) return;
    dispatch([&] {
        // The enabling pass runs first, so chooseItem checks the enabled states as they are at
        // this moment.
        runMenuEnablingPass();
        MenuItem* item = menuBar_ ? menuBar_->findItem(name) : nullptr;
        if (item && !item->isSeparator()) chooseItem(*item);
    });
}

void Application::userShortcutPending() {
    // Guarded but not dispatched: the depth is not counted and closed windows are not cleaned up.
    if (!quitRequested_) guard([&] { runMenuEnablingPass(); });
}

void Application::adoptWindow(std::unique_ptr<Window> window) {
    openWindows_.push_back(std::move(window));
}

void Application::discardWindow(Window* window) {
    // Unlike windowClosed, this destroys the window at once and activates no other window.
    implicitWindows_.erase(std::remove(implicitWindows_.begin(), implicitWindows_.end(), window),
                           implicitWindows_.end());
    activationOrder_.erase(std::remove(activationOrder_.begin(), activationOrder_.end(), window),
                           activationOrder_.end());
    if (active_ == window) active_ = nullptr;
    auto it = std::find_if(openWindows_.begin(), openWindows_.end(),
                           [&](const auto& w) { return w.get() == window; });
    if (it != openWindows_.end()) openWindows_.erase(it);
}

void Application::windowClosed(Window* window) {
    implicitWindows_.erase(std::remove(implicitWindows_.begin(), implicitWindows_.end(), window),
                           implicitWindows_.end());
    activationOrder_.erase(std::remove(activationOrder_.begin(), activationOrder_.end(), window),
                           activationOrder_.end());
    auto it = std::find_if(openWindows_.begin(), openWindows_.end(),
                           [&](const auto& w) { return w.get() == window; });
    if (it != openWindows_.end()) {
        // Ownership moves to the pending list, so a window closed from its own handler stays alive
        // until the dispatch ends.
        closedWindows_.push_back(std::move(*it));
        openWindows_.erase(it);
    }
    if (active_ == window) {
        active_ = nullptr;
        // The closed window is told it is inactive before another window is activated. Its pointer
        // is already out of the order list, so it cannot be chosen.
        window->setActiveState(false);
        // The most recently active open window comes to the front.
        if (!activationOrder_.empty()) activate(activationOrder_.back());
    }
}

void Application::destroyClosedWindows() {
    // Destroying a window may run code that closes another; take the list first.
    while (!closedWindows_.empty()) {
        // The loop repeats until a round of destructions closes no further windows.
        auto doomed = std::move(closedWindows_);
        closedWindows_.clear();
        doomed.clear();
    }
}

void Application::activate(Window* window) {
    if (!window || !window->isOpen() || active_ == window) return;
    // While another window is an open modal window, no other window can be activated.
    for (const auto& w : openWindows_)
        if (w->isModal() && w->isOpen() && w.get() != window) return;
    Window* previous = active_;
    active_ = window;
    activationOrder_.erase(std::remove(activationOrder_.begin(), activationOrder_.end(), window),
                           activationOrder_.end());
    // The window moves to the end of the order list, which makes it the fallback after the next
    // close.
    activationOrder_.push_back(window);
    // The previous window is deactivated before the new one is activated.
    if (previous) previous->setActiveState(false);
    window->setActiveState(true);
}

void Application::deactivate(Window* window) {
    // Only the active window can be deactivated, and no other window takes its place.
    if (!window || active_ != window) return;
    active_ = nullptr;
    window->setActiveState(false);
}

} // namespace fw
