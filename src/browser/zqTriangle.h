#pragma once

#include "DisclosureTriangle.h"

// The open/close-all triangle. Code that sets its value clears doRunActionEvent first, so the
// Action raised by that setting rebuilds no list; the Action handler always sets it back.
class zqTriangle : public fw::DisclosureTriangle {
public:
    bool doRunActionEvent = true;

    // A value set in code leaves the flag true, whether or not the setting raised Action, so the
    // user's next click always opens or closes the list.
    void setValue(bool v) {
        fw::DisclosureTriangle::setValue(v);
        doRunActionEvent = true;
    }
};
