#pragma once

#include "DisclosureTriangle.h"

// The open/close-all triangle. Code that sets its value clears doRunActionEvent first, so the
// Action raised by that setting rebuilds no list; the Action handler always sets it back.
class zqTriangle : public fw::DisclosureTriangle {
public:
    bool doRunActionEvent = true;
};
