#include "DisclosureTriangle.h"

#include <gtest/gtest.h>

// The program relies on an Action after every value set in code, changed or not, enabled or not.
TEST(DisclosureTriangle, EveryValueSetInCodeRaisesActionOnce) {
    fw::DisclosureTriangle triangle;
    std::vector<bool> seen;
    triangle.Action.bind([&] { seen.push_back(triangle.value()); });
    triangle.setValue(true);
    triangle.setValue(true);
    triangle.setEnabled(false);
    triangle.setValue(false);
    triangle.setValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
}
