#pragma once

#include "Control.h"

namespace fw {

// A disclosure triangle: open (pointing down) when its value is true.
class DisclosureTriangle : public Control {
public:
    DisclosureTriangle() { setAcceptFocus(false); }

    bool value() const { return value_; }
    // Stores the value, then raises Action: always, changed or not, enabled or not.
    void setValue(bool v);
    Int32 facing = 0;

    Event<void()> Action;

    // A click on the visible, enabled triangle flips the value and raises Action once.
    void userClick();

private:
    bool value_ = false;
};

} // namespace fw
