/*
 * Tests `placeWindow`, which returns a window's top-left corner: centred over the parent's
 * rectangle, or over the screen area when there is no parent, then moved back inside that area.
 * Rects are given as x, y, width and height.
 */
#include "Placement.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// The available area of a 1280 x 900 screen below a 24-pixel panel.
const Rect screen{0, 24, 1280, 876};

// `expected` holds the top-left corner the case should produce.
struct PlacementCase {
    const char* what;
    Int32 width, height;
    std::optional<Rect> parent;
    Point expected;
};

// Centring uses integer halves: (817 - 700) / 2 = 58 gives x 158. A window wider than its parent
// starts left of it: 300 + (400 - 700) / 2 = 150. Off-screen results are pulled back to the edges,
// for example 1280 - 700 = 580 and 24 + 876 - 350 = 550. A window larger than the screen is pinned
// to the area's top-left corner.
TEST(Placement, CentresOverTheParentAndKeepsTheWindowOnScreen) {
    const PlacementCase cases[] = {
        {"centred over the parent", 700, 350, Rect{100, 100, 817, 420}, {158, 135}},
        {"wider than the parent", 700, 350, Rect{300, 200, 400, 300}, {150, 175}},
        {"parent off the left edge", 700, 350, Rect{-300, 200, 400, 300}, {0, 175}},
        {"parent off the right edge", 700, 350, Rect{1000, 200, 400, 300}, {580, 175}},
        {"parent under the panel", 700, 350, Rect{200, 0, 817, 100}, {258, 24}},
        {"parent off the bottom edge", 700, 350, Rect{200, 800, 817, 420}, {258, 550}},
        {"larger than the screen", 1500, 1000, Rect{100, 100, 817, 420}, {0, 24}},
        {"no parent: centred on the screen", 700, 350, std::nullopt, {290, 287}},
        {"as large as the screen", 1280, 876, Rect{500, 500, 10, 10}, {0, 24}},
    };
    for (const auto& c : cases) {
        const auto at = placeWindow(1, c.width, c.height, c.parent, screen);
        ASSERT_TRUE(at) << c.what;
        EXPECT_EQ(at->x, c.expected.x) << c.what;
        EXPECT_EQ(at->y, c.expected.y) << c.what;
    }
}

TEST(Placement, AScreenAwayFromTheOriginKeepsTheWindowWithinItsOwnArea) {
    const Rect second{1280, -200, 1920, 1080};
    // The first case centres at (1150, -325) and is pulled up to the area's corner. In the second,
    // 2558 + 700 passes the right edge at 3200, so x becomes 2500.
    EXPECT_EQ(placeWindow(1, 700, 350, Rect{1300, -300, 400, 300}, second), (Point{1280, -200}));
    EXPECT_EQ(placeWindow(1, 700, 350, Rect{2500, 300, 817, 420}, second), (Point{2500, 335}));
}

TEST(Placement, ThePlatformDefaultPlacementIsLeftToThePlatform) {
    // With a first argument of 0, no point is returned, with or without a parent.
    EXPECT_FALSE(placeWindow(0, 700, 350, Rect{100, 100, 817, 420}, screen));
    EXPECT_FALSE(placeWindow(0, 700, 350, std::nullopt, screen));
}

} // namespace
