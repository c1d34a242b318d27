/*
 * Stores a label's text and colour, sending a notice on each change, and routes mouse input to its
 * handlers.
 */
#include "Label.h"

#include "Window.h"

namespace fw {

void Label::setText(const Text& text) {
    if (assignChanged(text_, text)) notify(Aspect::Text);
}

void Label::setTextColor(Color c) {
    if (assignChanged(textColor_, c)) notify(Aspect::Color);
}

void Label::userMouseDown(Int32 x, Int32 y, const Modifiers& modifiers) {
    if (!takesUserInput(ControlNeeds::ShownAndEnabled)) return;
    // When MouseDown is unbound, the press goes on to the window in window coordinates: x 5 on a
    // label at left 20 becomes 25.
    if (!MouseDown.isBound()) {
        window()->userMouseDown(left() + x, top() + y, modifiers);
        return;
    }
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] {
        // Handlers read these modifiers through Keyboard while the press is handled.
        Keyboard::EventScope scope(modifiers);
        MouseDown.raise(x, y);
    });
}

void Label::userMouseEnter() {
    runUserEvent(ControlNeeds::Shown, [&] { MouseEnter.raise(); });
}

void Label::userMouseExit() {
    runUserEvent(ControlNeeds::Shown, [&] { MouseExit.raise(); });
}

} // namespace fw
