#pragma once

#include "Control.h"

namespace fw {

// A single-line label. A label with no MouseDown handler lets presses through to its window.
class Label : public Control {
public:
    const Text& text() const { return text_; }
    void setText(const Text& text);
    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    Int32 textAlign = 0; // 0 left, 1 centre, 2 right
    bool multiline = false;

    Event<bool(Int32 x, Int32 y)> MouseDown;
    Event<void()> MouseEnter;
    Event<void()> MouseExit;

    // User input; x, y relative to the label.
    void userMouseDown(Int32 x, Int32 y, const Modifiers& modifiers = {});
    void userMouseEnter();
    void userMouseExit();

private:
    Text text_;
    Color textColor_ = 0x000000;
};

} // namespace fw
