#include "Label.h"

#include "Window.h"

namespace fw {

void Label::setText(const Text& text) {
    text_ = text;
    notify(Aspect::Text);
}

void Label::setTextColor(Color c) {
    textColor_ = c;
    notify(Aspect::Color);
}

void Label::userMouseDown(Int32 x, Int32 y, const Modifiers& modifiers) {
    Application& app = Application::require();
    Window* w = window();
    if (!w || !app.acceptsInput(w) || !visible() || !enabled()) return;
    if (!MouseDown.isBound()) {
        w->userMouseDown(left() + x, top() + y, modifiers);
        return;
    }
    app.dispatch([&] {
        Keyboard::EventScope scope(modifiers);
        MouseDown.raise(x, y);
    });
}

void Label::userMouseEnter() {
    Application& app = Application::require();
    if (!window() || !app.acceptsInput(window()) || !visible()) return;
    app.dispatch([&] { MouseEnter.raise(); });
}

void Label::userMouseExit() {
    Application& app = Application::require();
    if (!window() || !app.acceptsInput(window()) || !visible()) return;
    app.dispatch([&] { MouseExit.raise(); });
}

} // namespace fw
