#pragma once

#include "Text.h"

#include <optional>

namespace fw {

// A rectangle in screen coordinates, x right, y down.
struct Rect {
    Int32 left = 0, top = 0, width = 0, height = 0;
};

struct Point {
    Int32 x = 0, y = 0;
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

// Where a window whose frame measures width x height opens, in screen coordinates. Placement 1
// centres it over the parent window's frame (over the screen when there is no parent), then moves
// it into the screen's available area; a window larger than that area keeps its top-left corner
// on the screen, so its title bar stays reachable. Any other placement leaves it to the platform.
std::optional<Point> placeWindow(Int32 placement, Int32 width, Int32 height,
                                 const std::optional<Rect>& parent, const Rect& screen);

} // namespace fw
