/*
 * Checks the legend and title help texts. legendTitleCases() builds a fresh table on every call
 * and draws on two shared lists: kElementLines, the six element rows of LegendOptions, and
 * kStyleReference, the facts that every style text must hold. Each entry goes through expectText
 * and expectSingleBlanks. Separate tests count the distinct texts and pin where the element block
 * sits.
 */
#include "Descriptions.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Descriptions;
using testsupport::linesOf;
using textshape::Case;

namespace {

// The same six rows are placed in the LegendOptions entry and compared again, in this order,
// against indices 10 to 15 of that text.
const std::vector<std::string> kElementLines = {
    "Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)",
    "Element [2]: Number of columns, range: -1..1000, default: -1 (-1...variable number of "
    "columns)",
    "Element [3]: Arrange column by column, range: 0..1, default: 0",
    "Element [4]: Arrange reversed, range: 0..1, default: 0",
    "Element [5]: Equidistant column widths, range: 0..1, default: 0",
    "Element [6]: Equidistant row heights, range: 0..1, default: 0"};

// Shared by LegendStyle, LegendTitle, TitleStyle and TitleSubStyle.
const std::vector<std::string> kStyleReference = {
    "orientation, maxWidth, maxHeight and ellipsisPosition", "LabelStyle()"};

std::vector<Case> legendTitleCases() {
    return {
        {"LegendBackground",
         getDescLegendBackground,
         {1},
         {},
         {},
         {"LegendBackground()", "fill, border and shadow"},
         ""},
        {"LegendOptions",
         getDescLegendOptions,
         {1, 1, 1, 1, 1, 6, 1, 1, 1, 1},
         {},
         kElementLines,
         {"LegendOptions()", "right side", "location=0", "nine predefined positions",
          "coordinate origin", "placeInside", "hOffset", "vOffset", "distribution",
          "up to 6 elements", "markerType",
          "markerWidth, markerHeight, markerGap, rowGap and "
          "columnGap",
          "textLocation=centerRight", "markerShape=1", "markerShape=2", "markerShape=3"},
         ""},
        {"LegendStyle", getDescLegendStyle, {1}, {}, {}, kStyleReference, ""},
        {"LegendTexts",
         getDescLegendTexts,
         {1},
         {},
         {},
         {"LegendTexts()", "\"\\n\"", "\"Series\" followed by a serial number"},
         ""},
        {"LegendTitle", getDescLegendTitle, {1}, {}, {}, kStyleReference, ""},
        {"TitleBackground",
         getDescTitleBackground,
         {1},
         {},
         {},
         {"TitleBackground()", "fill, border and shadow"},
         ""},
        {"TitleOptions",
         getDescTitleOptions,
         {1, 1, 1, 1, 1},
         {},
         {},
         {"TitleOptions()", "location=0", "nine predefined positions", "coordinate origin",
          "placeInside", "hOffset", "vOffset", "vSubtitleOffset", "titleAlignment"},
         ""},
        {"TitleStyle", getDescTitleStyle, {1}, {}, {}, kStyleReference, ""},
        {"TitleSubStyle", getDescTitleSubStyle, {1}, {}, {}, kStyleReference, ""},
        {"TitleText",
         getDescTitleText,
         {1},
         {},
         {},
         {"TitleText()", "2nd argument", "\"\\n\""},
         ""},
    };
}

} // namespace

TEST(LegendTitleDescriptions, EachTextHasItsShapeLinesAndCharacters) {
    for (const Case& c : legendTitleCases()) {
        textshape::expectText(c);
        textshape::expectSingleBlanks(c);
    }
}

TEST(LegendTitleDescriptions, OnlyTheTwoTitleStyleTextsAreEqual) {
    EXPECT_EQ(getDescTitleSubStyle(), getDescTitleStyle());
    // Ten entries with only TitleStyle and TitleSubStyle equal leave 9 distinct texts. Any other
    // duplicate would lower this count.
    EXPECT_EQ(textshape::distinctTexts(legendTitleCases()), 9u);
}

TEST(LegendTitleDescriptions, ElementBlockStandsBetweenEmptyLinesInOrder) {
    const std::vector<std::string> lines = linesOf(getDescLegendOptions());
    // 24 lines in all. Indices 9 and 16 must be empty, so the element rows at 10 to 15 form a
    // block of their own.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.begin() + 16), kElementLines);
    EXPECT_EQ(lines[16], "");
}
