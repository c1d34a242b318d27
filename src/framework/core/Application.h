#pragma once

#include "Event.h"
#include "Keyboard.h"
#include "Observer.h"
#include "Picture.h"
#include "Text.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fw {

class MenuBar;
class MenuItem;
class Window;

// The application object: the registered instance, its menu bar and menu handlers, the open
// windows, the event loop and the dispatch of user events.
class Application {
public:
    Application() = default;
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();
    // The registered application; throws NilObjectException when there is none.
    static Application& require();
    void registerApplication();
    // Forgets the registered application (shut-down and tests).
    static void unregister();

    const std::shared_ptr<MenuBar>& menuBar() const { return menuBar_; }
    void setMenuBar(std::shared_ptr<MenuBar> bar) { menuBar_ = std::move(bar); }
    void addMenuHandler(const Text& itemName, std::function<bool()> handler);

    Event<void()> Open;
    Event<void()> EnableMenuItems;

    // Raises Open, then runs the event loop until quit(); 0 after a normal quit, 1 after an
    // unhandled exception.
    int run();
    // Stops the loop once the running handler chain has returned; closes nothing itself.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    int exitStatus() const { return exitStatus_; }

    // The active window, else the most recently active open window, else null.
    Window* frontWindow() const;
    Window* activeWindow() const { return active_; }
    const std::vector<std::unique_ptr<Window>>& openWindows() const { return openWindows_; }
    void registerImplicitWindow(Window* window);
    template <class W> W* findImplicitWindow() const {
        for (Window* w : implicitWindows_)
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }
    void releaseImplicitWindows();
    void releaseOpenWindows();

    // Reports an exception that escaped a handler or a start-up step and ends the run.
    void reportUnhandledException(std::exception_ptr error);
    // Runs fn; an escaping exception is reported as unhandled.
    void guard(const std::function<void()>& fn);
    // Runs one user event: guarded, then closed windows are destroyed and the menus refreshed.
    void dispatch(const std::function<void()>& fn);
    // Whether user input may reach `window` now (not after quitting, not behind a modal window).
    bool acceptsInput(const Window* window) const;

    // Menus.
    void runMenuEnablingPass();
    MenuItem* matchShortcut(const KeyPress& key) const;
    void chooseItem(MenuItem& item);
    void userOpenMenu(const Text& name);
    void userChooseItem(const Text& name);
    // A key press the window system may match against the menu shortcuts is coming: the menus
    // are made current first. Nothing after quitting; a handler's exception is reported.
    void userShortcutPending();
    // Peers of the menu bar learn of new enabled states here.
    void setMenuObserver(std::function<void()> observer) { menuObserver_ = std::move(observer); }

    ResourceFile& resources() { return resources_; }

    // Window bookkeeping used by Window.
    void adoptWindow(std::unique_ptr<Window> window);
    void discardWindow(Window* window);
    void windowClosed(Window* window);
    void activate(Window* window);
    void deactivate(Window* window);

private:
    void destroyClosedWindows();
    void standardEditing(const Text& itemName);

    std::shared_ptr<MenuBar> menuBar_;
    std::vector<std::pair<Text, std::function<bool()>>> menuHandlers_;
    std::vector<std::unique_ptr<Window>> openWindows_;
    std::vector<std::unique_ptr<Window>> closedWindows_;
    std::vector<Window*> implicitWindows_;
    std::vector<Window*> activationOrder_; // most recent last
    Window* active_ = nullptr;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    int dispatchDepth_ = 0;
    std::function<void()> menuObserver_;
    ResourceFile resources_;
};

} // namespace fw
