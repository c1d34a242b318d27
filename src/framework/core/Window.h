#pragma once

#include "Application.h"
#include "Control.h"
#include "Event.h"
#include "Exceptions.h"
#include "Keyboard.h"
#include "Observer.h"
#include "Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace fw {

class MenuBar;
class MenuItem;
class Picture;

// A window of the program: its properties, its controls by name, its events and its user input.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Constructs W, registers it as open, builds it (layout, controls, menu handlers), raises the
    // controls' Open events in creation order and then the window's, and shows it when visible.
    // If a step throws, the window is discarded and the exception goes to the caller.
    template <class W, class... A> static W& make(A&&... args) {
        auto owned = std::make_unique<W>(std::forward<A>(args)...);
        W& w = *owned;
        Application& app = Application::require();
        app.adoptWindow(std::move(owned));
        try {
            w.build();
        } catch (...) {
            app.discardWindow(&w);
            throw;
        }
        return w;
    }

    // Properties.
    const Text& title() const { return title_; }
    void setTitle(const Text& v);
    Int32 width() const { return width_; }
    Int32 height() const { return height_; }
    void setWidth(Int32 v);
    void setHeight(Int32 v);
    Int32 minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
    Int32 placement = 0; // 0 platform default, 1 centred over the parent window
    Int32 frame = 0;     // 0 document window, 2 modal dialog
    bool resizeable = true, liveResize = true;
    bool closeButton = true, minimizeButton = true, maximizeButton = true;
    bool fullScreen = false, composite = false, menuBarVisible = true;
    bool hasBackColor = false;
    Color backColor = 0xFFFFFF;
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::shared_ptr<MenuBar>& menuBar() const { return menuBar_; }
    void setMenuBar(std::shared_ptr<MenuBar> bar) { menuBar_ = std::move(bar); }
    const std::shared_ptr<Picture>& backdrop() const { return backdrop_; }
    void setBackdrop(std::shared_ptr<Picture> p) { backdrop_ = std::move(p); }
    bool isModal() const { return frame == 2; }

    // Keyboard focus: null or one visible, enabled control that can take it.
    Control* focus() const { return focus_; }
    void setFocus(Control* control);
    void moveFocus(bool forward);
    bool isActive() const { return active_; }
    bool isOpen() const { return opened_ && !closed_; }
    bool isClosed() const { return closed_; }

    // Controls.
    void addControl(const Text& name, std::unique_ptr<Control> control);
    Control* control(const Text& name) const;
    template <class T> T& need(const Text& name) const {
        T* c = dynamic_cast<T*>(control(name));
        if (!c) throw NilObjectException("no control named " + name);
        return *c;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    MenuItem* findMenuItem(const Text& name) const;

    // Raises Close, hides the window and takes it out of the open windows; it is destroyed once
    // the running event has been handled.
    void close();

    // Events.
    Event<void()> Open;
    Event<void()> Close;
    Event<bool(const Text& key)> KeyDown;
    Event<void()> EnableMenuItems;
    Event<void()> Resizing;
    Event<void()> Activate;
    Event<void()> Deactivate;
    Event<bool(Int32 x, Int32 y)> MouseDown;

    // User input: each call is one dispatched event.
    void userKey(const KeyPress& key);
    void userMouseDown(Int32 x, Int32 y, const Modifiers& modifiers = {});
    void userResize(Int32 width, Int32 height);
    void userActivate();
    void userDeactivate();
    void userClose();
    // The user takes the keyboard focus off every control; keys then go to the window.
    void userClearFocus();

    // What user input needs of the window: that it takes input now (open, and no other modal
    // window open), that it is open (the window system resizes any window), or nothing more.
    // Without an application, or once it quits, no input reaches any window.
    enum class WindowNeeds { Input, Open, Nothing };
    // Whether the window meets `needs` now; input that does not is dropped without a word.
    bool takesUserInput(WindowNeeds needs) const;

    void setObserver(WindowObserver* observer) { observer_ = observer; }
    WindowObserver* observer() const { return observer_; }

protected:
    Window() = default;
    virtual void layout() {}
    virtual void createControls() {}
    virtual void addMenuHandlers() {}

private:
    friend class Application;
    // Runs fn as one dispatched user event when the window meets `needs` now.
    void runUserEvent(WindowNeeds needs, const std::function<void()>& fn);
    void build();
    void show();
    void setActiveState(bool active);
    void notify(Aspect aspect) {
        if (observer_) observer_->changed(aspect);
    }

    Text title_;
    Int32 width_ = 100, height_ = 100;
    bool visible_ = true;
    bool opened_ = false;
    bool closed_ = false;
    bool closing_ = false;
    bool active_ = false;
    std::shared_ptr<MenuBar> menuBar_;
    std::shared_ptr<Picture> backdrop_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    WindowObserver* observer_ = nullptr;
};

} // namespace fw
