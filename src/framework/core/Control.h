#pragma once

#include "Event.h"
#include "Keyboard.h"
#include "Observer.h"
#include "Text.h"

#include <functional>

namespace fw {

class Window;

// Base of every control. Geometry is in window coordinates; every control is a direct child of
// its window.
class Control {
public:
    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Text& name() const { return name_; }
    Window* window() const { return window_; }

    Int32 left() const { return left_; }
    Int32 top() const { return top_; }
    // A size computed below 0 by a resize is shown as 0; the stored size keeps its distance.
    Int32 width() const { return width_ < 0 ? 0 : width_; }
    Int32 height() const { return height_ < 0 ? 0 : height_; }
    void setLeft(Int32 v);
    void setTop(Int32 v);
    void setWidth(Int32 v);
    void setHeight(Int32 v);
    void setBounds(Int32 left, Int32 top, Int32 width, Int32 height);

    bool lockLeft = false;
    bool lockTop = false;
    bool lockRight = false;
    bool lockBottom = false;
    void setLocks(bool left, bool top, bool right, bool bottom);
    // Keeps the locked edges' distances when the window's content size changes.
    void applyLocks(Int32 oldWidth, Int32 oldHeight, Int32 newWidth, Int32 newHeight);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // True exactly while the owning window is the active window.
    bool active() const;
    bool autoDeactivate = false;

    const Text& textFont() const { return textFont_; }
    Int32 textSize() const { return textSize_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    bool underline() const { return underline_; }
    void setTextFont(const Text& v);
    void setTextSize(Int32 v);
    void setBold(bool v);
    void setItalic(bool v);
    void setUnderline(bool v);

    bool acceptFocus() const { return acceptFocus_; }
    void setAcceptFocus(bool v) { acceptFocus_ = v; }
    // Whether the control's kind can hold the keyboard focus at all.
    virtual bool focusable() const { return false; }
    bool canTakeFocus() const { return focusable() && acceptFocus_ && visible_ && enabled_; }
    void setFocus();
    bool hasFocus() const;
    // The user gives the control the keyboard focus (a click into it).
    void userFocus();

    Event<void()> Open;

    // Key routing: the control's class handler and bound KeyDown (true consumes), then its
    // default handling (true consumes).
    virtual bool keyHook(const Text& key) {
        (void)key;
        return false;
    }
    virtual bool defaultKeyHandling(const KeyPress& key);

    void setObserver(ControlObserver* observer) { observer_ = observer; }
    ControlObserver* observer() const { return observer_; }
    // The window's activation changed; lists repaint.
    virtual void activeChanged() { notify(Aspect::Active); }

protected:
    // What user input needs of the control besides a window that takes input now
    // (Window::takesUserInput): nothing more, that the control is shown, or shown and enabled.
    enum class ControlNeeds { Window, Shown, ShownAndEnabled };
    bool takesUserInput(ControlNeeds needs) const;
    // Runs fn as one dispatched user event when the control takes input now; drops it otherwise.
    void runUserEvent(ControlNeeds needs, const std::function<void()>& fn);

    void notify(Aspect aspect) {
        if (observer_) observer_->changed(aspect);
    }

private:
    friend class Window;
    Text name_;
    Window* window_ = nullptr;
    Int32 left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Text textFont_ = "System";
    Int32 textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
    bool acceptFocus_ = true;
    ControlObserver* observer_ = nullptr;
};

} // namespace fw
