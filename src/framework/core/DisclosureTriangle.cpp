/*
 * Keeps a disclosure triangle's open state; both setting it and clicking it raise Action.
 */
#include "DisclosureTriangle.h"

#include "Window.h"

namespace fw {

void DisclosureTriangle::setValue(bool v) {
    if (assignChanged(value_, v)) notify(Aspect::Value);
    Action.raise();
}

void DisclosureTriangle::userClick() {
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] {
        // There is no change check, so every click flips the value.
        value_ = !value_;
        notify(Aspect::Value);
        Action.raise();
    });
}

} // namespace fw
