/*
 * Tests the browser's constant table against fixed expectations: the 64 groups with their order
 * and item counts, which groups share one members text, the shape of each item as value, "..." and
 * name, and the blank padding that right-aligns values. Each group's members field is one
 * comma-separated text, which itemsOf splits into items. valueOf and nameOf cut an item at its
 * first "...", and stripped drops leading blanks. groupNamed throws when a name is missing, so a
 * renamed group makes the test that asks for it fail rather than read the wrong row.
 */
#include "ConstantTable.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using browser::ConstantGroup;
using browser::constantTable;

namespace {

std::vector<std::string> itemsOf(const ConstantGroup& group) {
    return fw::Split(group.members, ",").items();
}

const ConstantGroup& groupNamed(const std::string& name) {
    for (const ConstantGroup& g : constantTable())
        if (name == g.name) return g;
    throw std::runtime_error("no constant group " + name);
}

// When the item holds no "...", find returns npos and the whole item comes back.
std::string valueOf(const std::string& item) {
    return item.substr(0, item.find("..."));
}

std::string nameOf(const std::string& item) {
    return item.substr(item.find("...") + 3);
}

std::string stripped(const std::string& s) {
    // A text made only of blanks gives npos; min clamps it to size, so the result is empty and
    // substr does not throw.
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

struct GroupCount {
    const char* name;
    int items;
};

TEST(ConstantTable, ListsTheSixtyFourGroupsInOrderWithTheirItemCounts) {
    const std::vector<GroupCount> expected = {
        {"AreaChart appearance", 7},
        {"AreaChart2D appearance", 4},
        {"Arrow head locations", 3},
        {"Axis indices", 4},
        {"Axis locations", 3},
        {"Bar & Gantt chart label locations", 9},
        {"BarChart appearance", 7},
        {"BarChart2D appearance", 7},
        {"BoxPlot appearance", 4},
        {"Bubble types", 2},
        {"BubbleChart appearance", 5},
        {"BubbleChart2D appearance", 4},
        {"CandlestickChart appearance", 3},
        {"CandlestickChart2D appearance", 3},
        {"Color constants", 144},
        {"Color scheme constants", 21},
        {"Color variants", 7},
        {"Curve fitting constants", 6},
        {"Date orders", 3},
        {"DateTime scaling constants", 18},
        {"Error bar calculations", 6},
        {"Error bar directions", 4},
        {"Error bar shapes", 3},
        {"File flags", 2},
        {"Flag constants", 2},
        {"Frequency line constants", 4},
        {"GanttChart appearance", 4},
        {"Grid locations", 3},
        {"Grid shapes", 4},
        {"HeatMap appearance", 3},
        {"High-Low chart constants", 3},
        {"HighLowChart appearance", 5},
        {"HighLowChart2D appearance", 5},
        {"Histogram appearance", 6},
        {"Horizontal alignments", 3},
        {"Image resolutions", 2},
        {"Image sources", 4},
        {"JPEG image qualities", 5},
        {"Label locations", 9},
        {"Legend marker types", 4},
        {"Line shapes", 6},
        {"LineChart appearance", 5},
        {"LineChart2D appearance", 4},
        {"Location constants", 9},
        {"Moving average alignments", 4},
        {"Moving average calculations", 4},
        {"Pie chart explode constants", 4},
        {"PieChart appearance", 4},
        {"Plane indices", 4},
        {"PolarChart appearance", 5},
        {"RadarChart appearance", 5},
        {"Scaling constants", 3},
        {"Scan directions", 3},
        {"ScatterChart appearance", 4},
        {"ScatterChart2D appearance", 3},
        {"Series indices", 2},
        {"Stacked label locations", 4},
        {"Symbol constants", 59},
        {"Text styles", 4},
        {"Tick mark & label locations", 3},
        {"TreeMap appearance", 3},
        {"VectorPlot appearance", 5},
        {"VectorPlot2D appearance", 5},
        {"Vertical alignments", 4},
    };
    const auto& table = constantTable();
    // ASSERT stops the test on a size mismatch, because the loop indexes both vectors by the same
    // i.
    ASSERT_EQ(table.size(), expected.size());
    int total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_STREQ(table[i].name, expected[i].name) << "row " << i;
        EXPECT_EQ(static_cast<int>(itemsOf(table[i]).size()), expected[i].items) << table[i].name;
        total += static_cast<int>(itemsOf(table[i]).size());
    }
    EXPECT_EQ(total, 501);
    // 64 group rows plus 501 items gives 565.
    EXPECT_EQ(static_cast<int>(table.size()) + total, 565); // every folder expanded
}

TEST(ConstantTable, GroupNamesAreSortedAndJoinAsOneCommaSeparatedText) {
    const auto& table = constantTable();
    std::string joined;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A comma in a name would split it into two fields of the joined text, which would push
        // the count below above 64.
        EXPECT_EQ(std::strchr(table[i].name, ','), nullptr) << table[i].name;
        if (i > 0) {
            // TextCompare must be negative for each neighbouring pair, so the names are strictly
            // ascending and no name repeats.
            EXPECT_LT(fw::TextCompare(table[i - 1].name, table[i].name), 0) << table[i].name;
        }
        joined += (i > 0 ? "," : "") + std::string(table[i].name);
    }
    EXPECT_EQ(joined.rfind("AreaChart appearance,AreaChart2D appearance,", 0), 0u);
    const std::string end = ",VectorPlot2D appearance,Vertical alignments";
    EXPECT_EQ(joined.substr(joined.size() - end.size()), end);
    EXPECT_EQ(fw::CountFields(joined, ","), 64);
}

TEST(ConstantTable, SharedValueListsAreTheVerySameText) {
    const std::vector<std::vector<std::string>> sharing = {
        {"AreaChart appearance", "BarChart appearance", "BarChart2D appearance"},
        {"AreaChart2D appearance", "BubbleChart2D appearance", "LineChart2D appearance"},
        {"Axis locations", "Grid locations"},
        {"BubbleChart appearance", "HighLowChart appearance", "HighLowChart2D appearance",
         "LineChart appearance", "VectorPlot appearance", "VectorPlot2D appearance"},
        {"CandlestickChart appearance", "CandlestickChart2D appearance"},
        {"GanttChart appearance", "ScatterChart appearance"},
        {"HeatMap appearance", "ScatterChart2D appearance", "TreeMap appearance"},
        {"Label locations", "Location constants"},
        {"PolarChart appearance", "RadarChart appearance"},
    };
    for (const auto& names : sharing)
        for (const std::string& name : names)
            EXPECT_STREQ(groupNamed(name).members, groupNamed(names.front()).members) << name;

    std::set<std::string> distinct;
    for (const ConstantGroup& g : constantTable())
        distinct.insert(g.members);
    // 48 is 64 groups minus 16 repeats: the nine lists hold 25 names, and 9 of those are list
    // heads.
    EXPECT_EQ(distinct.size(), 48u);
}

// An item is a value, "...", and a lower-camel-case name; no item is empty or holds a comma.
TEST(ConstantTable, EveryItemIsAValueAndAName) {
    // The pattern allows leading blanks for padding, an optional minus, digits, "...", a
    // lower-case first letter, then letters and digits, and optionally " [deprecated]".
    // regex_match must cover the whole item.
    const std::regex plain(R"( *-?\d+\.\.\.[a-z][A-Za-z0-9]*( \[deprecated\])?)");
    // A colour item is three blank-separated unsigned numbers, then a name made of letters only.
    const std::regex colour(R"( *\d+ +\d+ +\d+\.\.\.[a-z][A-Za-z]*)");
    int deprecated = 0;
    for (const ConstantGroup& g : constantTable()) {
        const bool isColour = std::string(g.name) == "Color constants";
        for (const std::string& item : itemsOf(g)) {
            EXPECT_TRUE(std::regex_match(item, isColour ? colour : plain))
                << g.name << ": \"" << item << "\"";
            if (item.find(" [deprecated]") != std::string::npos) ++deprecated;
        }
    }
    // Exactly two items in the whole table carry the deprecated mark.
    EXPECT_EQ(deprecated, 2);
    EXPECT_EQ(itemsOf(groupNamed("Image sources"))[0], "1...clipboard [deprecated]");
}

// Each value carries two blanks for every character its text is shorter than the list's longest.
TEST(ConstantTable, ValuesAreRightAlignedWithTwoBlanksPerMissingCharacter) {
    for (const ConstantGroup& g : constantTable()) {
        // Colour values have three components and are checked in their own test below.
        if (std::string(g.name) == "Color constants") continue;
        const std::vector<std::string> items = itemsOf(g);
        std::size_t longest = 0;
        for (const std::string& item : items)
            longest = std::max(longest, stripped(valueOf(item)).size());
        for (const std::string& item : items) {
            const std::string value = valueOf(item);
            const std::size_t digits = stripped(value).size();
            // Worked example: in AreaChart appearance the longest value is "32", 2 characters
            // long, so "0" gets 2*(2-1) = 2 blanks and becomes "  0...default", while "16" gets
            // none.
            EXPECT_EQ(value, std::string(2 * (longest - digits), ' ') + stripped(value))
                << g.name << ": \"" << item << "\"";
        }
    }
}

TEST(ConstantTable, PaddedItemsKeepTheirBlanks) {
    struct Case {
        const char* group;
        std::size_t index;
        const char* item;
    };
    // In DateTime scaling constants the longest value is "-18" (3 characters), so "-9" gets 2
    // blanks and "-10" gets none.
    const std::vector<Case> cases = {
        {"AreaChart appearance", 0, "  0...default"},
        {"AreaChart appearance", 4, "  8...horizontal"},
        {"AreaChart appearance", 5, "16...stacked"},
        {"AreaChart appearance", 6, "32...proportional"},
        {"BarChart2D appearance", 6, "32...proportional"},
        {"AreaChart2D appearance", 0, "0...default"},
        {"Color variants", 0, "-1...shaded"},
        {"Color variants", 1, "  0...solid"},
        {"DateTime scaling constants", 8, "  -9...minute15"},
        {"DateTime scaling constants", 9, "-10...minute10"},
        {"DateTime scaling constants", 17, "-18...second"},
        {"Pie chart explode constants", 0, "  0...none"},
        {"Series indices", 1, "  0...all"},
        {"Color scheme constants", 9, "  9...brown"},
        {"Color scheme constants", 10, "10...red"},
        {"Vertical alignments", 1, "2...center"},
        {"JPEG image qualities", 4, "5...max"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> items = itemsOf(groupNamed(c.group));
        ASSERT_LT(c.index, items.size()) << c.group;
        EXPECT_EQ(items[c.index], c.item) << c.group;
    }
    // All JPEG values are one character long, so the whole members text has no blanks at all.
    EXPECT_STREQ(groupNamed("JPEG image qualities").members,
                 "1...min,2...low,3...normal,4...high,5...max");
}

TEST(ConstantTable, ColourItemsPadEachComponentAndStandInNameOrder) {
    const std::vector<std::string> items = itemsOf(groupNamed("Color constants"));
    ASSERT_EQ(items.size(), 144u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const fw::TextArray parts = fw::Split(valueOf(items[i]), " ");
        std::string rebuilt;
        int components = 0;
        for (const std::string& part : parts.items()) {
            if (part.empty()) continue; // the padding blanks
            const int n = std::stoi(part);
            EXPECT_TRUE(n >= 0 && n <= 255) << items[i];
            // Each component is padded to three digits with two blanks per missing digit, so "0"
            // gets 4 blanks and "51" gets 2, giving "    0     0 221".
            rebuilt += (components++ ? " " : "") + std::string(2 * (3 - part.size()), ' ') + part;
        }
        EXPECT_EQ(components, 3) << items[i];
        // Rebuilding and comparing with the original checks that no component carries extra or
        // missing blanks.
        EXPECT_EQ(rebuilt, valueOf(items[i])) << items[i];
        // No colour name contains "grey" in any letter case.
        EXPECT_EQ(fw::Lowercase(nameOf(items[i])).find("grey"), std::string::npos) << items[i];
        if (i > 0) {
            // Colour items are strictly ascending by name, not by value.
            EXPECT_LT(fw::TextCompare(nameOf(items[i - 1]), nameOf(items[i])), 0) << items[i];
        }
    }
}

TEST(ConstantTable, ColoursCarryCssValuesAndSeventeenOfTheirOwn) {
    const std::vector<std::string> expected = {
        // Values of our own.
        "    0     0 221...blue",
        "    0     0 119...darkBlue",
        "102 102 102...darkGray",
        "    0 102     0...darkGreen",
        "204     0 153...darkPurple",
        "190   51     0...darkRed",
        "255 204     0...darkYellow",
        "136 136 136...gray",
        "    0 136     0...green",
        "153 204 255...lightBlue",
        "221 221 221...lightGray",
        "153 255 153...lightGreen",
        "255 153 255...lightPurple",
        "255 153 153...lightRed",
        "255 255 153...lightYellow",
        "255     0 153...purple",
        "255   51     0...red",
        // CSS values.
        "240 248 255...aliceBlue",
        "250 235 215...antiqueWhite",
        "    0 255 255...aqua",
        "138   43 226...blueViolet",
        "220   20   60...crimson",
        "    0 139 139...darkCyan",
        "    0     0     0...black",
        "128     0     0...maroon",
        "105 105 105...dimGray",
        "  47   79   79...darkSlateGray",
        "250 250 210...lightGoldenrodYellow",
        "128 128     0...olive",
        "    0 128 128...teal",
        "255 255 255...white",
        "154 205   50...yellowGreen",
    };
    const std::vector<std::string> items = itemsOf(groupNamed("Color constants"));
    std::map<std::string, std::string> byName;
    for (const std::string& item : items)
        byName[nameOf(item)] = item;
    // 144 map keys for 144 items means every colour name is unique.
    EXPECT_EQ(byName.size(), 144u);
    for (const std::string& item : expected)
        EXPECT_EQ(byName[nameOf(item)], item);
    // The first three items are checked by position, which pins the start of the name order.
    EXPECT_EQ(items[0], "240 248 255...aliceBlue");
    EXPECT_EQ(items[1], "250 235 215...antiqueWhite");
    EXPECT_EQ(items[2], "    0 255 255...aqua");
}

TEST(ConstantTable, SymbolsRunFromZeroToFiftyEight) {
    const std::vector<std::string> items = itemsOf(groupNamed("Symbol constants"));
    ASSERT_EQ(items.size(), 59u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(std::stoi(valueOf(items[i])), static_cast<int>(i)) << items[i];
    EXPECT_EQ(items[0], "  0...none");
    EXPECT_EQ(items[9], "  9...hollowSquare");
    EXPECT_EQ(items[10], "10...hollowDiamond");
    // The last value has two digits like the longest, so it carries no padding.
    EXPECT_EQ(items[58], "58...diamondHalfTopLeft");
}

} // namespace
