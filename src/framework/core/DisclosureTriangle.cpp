#include "DisclosureTriangle.h"

#include "Window.h"

namespace fw {

void DisclosureTriangle::setValue(bool v) {
    value_ = v;
    notify(Aspect::Value);
    Action.raise();
}

void DisclosureTriangle::userClick() {
    Application& app = Application::require();
    if (!window() || !app.acceptsInput(window()) || !visible() || !enabled()) return;
    app.dispatch([&] {
        value_ = !value_;
        notify(Aspect::Value);
        Action.raise();
    });
}

} // namespace fw
