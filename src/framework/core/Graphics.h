#pragma once

#include "Text.h"

namespace fw {

// The drawing context a list hands to its CellTextPaint handler.
class Graphics {
public:
    explicit Graphics(Color foreColor) : ForeColor(foreColor) {}
    Color ForeColor;
};

} // namespace fw
