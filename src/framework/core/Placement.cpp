#include "Placement.h"

#include <algorithm>

namespace fw {

namespace {

// The start of a span of `size` centred over [over, over + overSize), kept within
// [bound, bound + boundSize) and at its start when the span does not fit.
Int32 centreWithin(Int32 size, Int32 over, Int32 overSize, Int32 bound, Int32 boundSize) {
    const Int32 centred = over + (overSize - size) / 2;
    return std::max(bound, std::min(centred, bound + boundSize - size));
}

} // namespace

std::optional<Point> placeWindow(Int32 placement, Int32 width, Int32 height,
                                 const std::optional<Rect>& parent, const Rect& screen) {
    if (placement != 1) return std::nullopt;
    const Rect& over = parent ? *parent : screen;
    return Point{centreWithin(width, over.left, over.width, screen.left, screen.width),
                 centreWithin(height, over.top, over.height, screen.top, screen.height)};
}

} // namespace fw
