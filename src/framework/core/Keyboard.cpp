/*
 * Keeps the current event's modifiers in one static that EventScope replaces and restores when the
 * scope ends. Live Shift and Control state is read from the platform services.
 */
#include "Keyboard.h"

#include "Services.h"

namespace fw {

namespace {
bool commandIsControlFlag = false;
}

Modifiers& Keyboard::current() {
    static Modifiers modifiers;
    return modifiers;
}

bool Keyboard::asyncShiftKey() {
    const auto& f = services().asyncShiftKey;
    // With no service hook, the key reads as not pressed.
    return f ? f() : false;
}

bool Keyboard::asyncControlKey() {
    const auto& f = services().asyncControlKey;
    return f ? f() : false;
}

bool Keyboard::commandIsControl() {
    return commandIsControlFlag;
}
void Keyboard::setCommandIsControl(bool value) {
    commandIsControlFlag = value;
}

Keyboard::EventScope::EventScope(const Modifiers& modifiers) : saved_(current()) {
    current() = modifiers;
}

Keyboard::EventScope::~EventScope() {
    current() = saved_;
}

} // namespace fw
