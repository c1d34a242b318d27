/*
 * Checks the description texts for the axis, scaling and grid functions. Each Case pairs a name
 * and a text function with expected data, such as paragraph line counts, whole lines and phrases,
 * which the two textshape checks take. The shared vectors hold phrases that several cases expect.
 * The remaining tests pin down which functions return the same text, that the longer texts extend
 * shorter ones after one blank line, and the exact line layout of the AxisOptions text.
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

// Both label-style cases share these phrases, but their texts must still differ, as the distinct
// count below requires.
const std::vector<std::string> kStyleReference = {
    "orientation, maxWidth, maxHeight and ellipsisPosition", "LabelStyle()"};
const std::vector<std::string> kPlanes = {"planeIndex", " xy ", " all ",
                                          " xz ",       " yz ", "direction of the viewer"};
// Shared by the major grid line colour and pattern cases, whose texts are equal.
const std::vector<std::string> kMajorGridLines = {"stroke, color and color variant",
                                                  "periodically",
                                                  "line width of 0",
                                                  "directionAxis",
                                                  "distributionAxis",
                                                  "axis constant z"};
const std::vector<std::string> kStripes = {"instead of grid lines or together with them"};
const std::vector<std::string> kMinorGridLines = {"major grid functions", "greater than 1",
                                                  "Scaling()"};
// Used for both tick cases, whose texts are equal.
const std::vector<std::string> kTicks = {
    "AxisMajorTicks()", "AxisMinorTicks()", "stroke, color and colorVariant",
    "length",           "location=in",      "location=out",
    "location=center",  "5 pixels",         "3 pixels"};
// Used for the minor tick label background, style and texts cases, which all return one text.
const std::vector<std::string> kMinorTickLabels = {"minor tick marks", "major tick marks"};

// Builds the 30 cases in a fixed order; the distinct-text count below depends on that total.
std::vector<Case> axisGridCases() {
    // The third field matches the line count of each blank-separated paragraph, as AxisOptions
    // shows: {1, 6} with one blank line between them gives the eight lines checked at the end.
    return {
        {"AxisLabelBackground",
         getDescAxisLabelBackground,
         {1},
         {},
         {},
         {"AxisLabelBackground()", "fill, border and shadow"},
         ""},
        {"AxisLabelOptions",
         getDescAxisLabelOptions,
         {1, 1, 1},
         {},
         {},
         {"location", "nine predefined positions", "location=bottomCenter", "location=centerLeft",
          "polar and radar", "hOffset", "vOffset"},
         ""},
        {"AxisLabelStyle", getDescAxisLabelStyle, {1}, {}, {}, kStyleReference, ""},
        {"AxisLabelText",
         getDescAxisLabelText,
         {1, 1},
         {},
         {},
         {"AxisLabelText()", "\"\\n\"", "\"|u|\"", "LabelTexts()", "angle in degrees",
          "axisIndex=1", "axisIndex=x"},
         ""},
        {"AxisLine",
         getDescAxisLine,
         {1},
         {},
         {},
         {"AxisLine()", "black and 1 pixel wide", "stroke, color and colorVariant"},
         ""},
        {"AxisMajorTickLabelBackground",
         getDescAxisMajorTickLabelBackground,
         {1},
         {},
         {},
         {"AxisMajorTickLabelBackground()", "fill, border and shadow"},
         ""},
        {"AxisMajorTickLabelOptions",
         getDescAxisMajorTickLabelOptions,
         {1, 1},
         {},
         {},
         {"location=in", "location=out", "location=center", "hOffset", "vOffset", "3rd, 5th, 7th",
          "labelEveryNthTickMark=2", "startAtTickMark=3"},
         ""},
        {"AxisMajorTickLabelStyle",
         getDescAxisMajorTickLabelStyle,
         {1},
         {},
         {},
         kStyleReference,
         ""},
        {"AxisMajorTickLabelTexts",
         getDescAxisMajorTickLabelTexts,
         {1},
         {},
         {},
         {"AxisMajorTickLabelTexts()", "\"|f1|\"", "LabelTexts()", "\"\\n\"", "periodically"},
         ""},
        {"AxisMajorTicks", getDescAxisMajorTicks, {1}, {}, {}, kTicks, ""},
        {"AxisMinorTickLabelBackground",
         getDescAxisMinorTickLabelBackground,
         {1},
         {},
         {},
         kMinorTickLabels,
         ""},
        {"AxisMinorTickLabelOptions",
         getDescAxisMinorTickLabelOptions,
         {1, 1},
         {},
         {},
         {"AxisMajorTickLabelOptions()", "AxisMinorTickLabelOptions()", "repeatLabelPattern=on",
          "repeatLabelPattern=off", "labelEveryNthTickMark", "startAtTickMark"},
         ""},
        {"AxisMinorTickLabelStyle",
         getDescAxisMinorTickLabelStyle,
         {1},
         {},
         {},
         kMinorTickLabels,
         ""},
        {"AxisMinorTickLabelTexts",
         getDescAxisMinorTickLabelTexts,
         {1},
         {},
         {},
         kMinorTickLabels,
         ""},
        {"AxisMinorTicks", getDescAxisMinorTicks, {1}, {}, {}, kTicks, ""},
        {"AxisOptions",
         getDescAxisOptions,
         {1, 6},
         {},
         {"AxisLayout flags:", "0...Regular (default)",
          "1...Move axis to the opposite side of the plot area",
          "2...Mirror axis (axis line, tick marks, tick mark labels)",
          "3...Mirror axis + optional axis label"},
         {"axisLocation=back", "axisLocation=front", "axisLocation=none", "axisLayout"},
         ""},
        {"Scaling",
         getDescScaling,
         {1, 1, 1, 1, 1},
         {},
         {},
         {"Scaling()", "type=linear", "type=percent", "type=log", "numOfMinorIntervals=5",
          "numOfMinorIntervals=1", "four major intervals", "logBaseValue=10",
          "useEquidistantLogScaling=on", "0.01, 0.1, 1, 10, 100, 1000"},
         ""},
        {"ScalingOptions",
         getDescScalingOptions,
         {1, 1, 1},
         {},
         {},
         {"doReverseScaling=on", "useIntegersOnly=on", "hideZeroLabel=on"},
         ""},
        {"GridFrame", getDescGridFrame, {1}, {}, {}, kPlanes, ""},
        {"GridLocation",
         getDescGridLocation,
         {1},
         {},
         {},
         {"planeIndex", "gridLocation=back", "gridLocation=front", "gridLocation=none"},
         ""},
        {"MajorGridLineColors", getDescMajorGridLineColors, {1, 1, 1}, {}, {}, kMajorGridLines, ""},
        {"MajorGridLinePatterns",
         getDescMajorGridLinePatterns,
         {1, 1, 1},
         {},
         {},
         kMajorGridLines,
         ""},
        {"MajorGridLineWidths",
         getDescMajorGridLineWidths,
         {1, 1, 1, 1},
         {},
         {},
         {"dash pattern", "dash lengths and gaps"},
         ""},
        {"MajorGridStripeColors", getDescMajorGridStripeColors, {1}, {}, {}, kStripes, ""},
        {"MajorGridStripePatterns", getDescMajorGridStripePatterns, {1}, {}, {}, kStripes, ""},
        {"MinorGridLineColors", getDescMinorGridLineColors, {1}, {}, {}, kMinorGridLines, ""},
        {"MinorGridLinePatterns", getDescMinorGridLinePatterns, {1}, {}, {}, kMinorGridLines, ""},
        {"MinorGridLineWidths", getDescMinorGridLineWidths, {1}, {}, {}, kMinorGridLines, ""},
        {"MinorGridStripeColors", getDescMinorGridStripeColors, {1}, {}, {}, kStripes, ""},
        {"MinorGridStripePatterns", getDescMinorGridStripePatterns, {1}, {}, {}, kStripes, ""},
    };
}

} // namespace

TEST(AxisGridDescriptions, EachTextHasItsShapeLinesAndCharacters) {
    // Both shape checks run for every case.
    for (const Case& c : axisGridCases()) {
        textshape::expectText(c);
        textshape::expectSingleBlanks(c);
    }
}

TEST(AxisGridDescriptions, SharedTextsAreEqualAndTheRestDiffer) {
    // MajorGridLineWidths is left out of these equalities because, unlike the minor widths, it
    // differs from its colours, as the next test shows.
    EXPECT_EQ(getDescMajorGridLinePatterns(), getDescMajorGridLineColors());
    EXPECT_EQ(getDescMinorGridLinePatterns(), getDescMinorGridLineColors());
    EXPECT_EQ(getDescMinorGridLineWidths(), getDescMinorGridLineColors());
    EXPECT_EQ(getDescMajorGridStripePatterns(), getDescMajorGridStripeColors());
    EXPECT_EQ(getDescMinorGridStripeColors(), getDescMajorGridStripeColors());
    EXPECT_EQ(getDescMinorGridStripePatterns(), getDescMajorGridStripeColors());
    EXPECT_EQ(getDescAxisMinorTicks(), getDescAxisMajorTicks());
    EXPECT_EQ(getDescAxisMinorTickLabelStyle(), getDescAxisMinorTickLabelBackground());
    EXPECT_EQ(getDescAxisMinorTickLabelTexts(), getDescAxisMinorTickLabelBackground());

    // 30 cases minus the 9 duplicates checked above leaves 21 distinct texts, so any further equal
    // pair, such as the two label-style texts, would fail this count.
    EXPECT_EQ(textshape::distinctTexts(axisGridCases()), 30u - 9u);
}

TEST(AxisGridDescriptions, LongerTextsExtendTheTextsTheyShare) {
    // Two line ends in a row form one blank line between paragraphs.
    const std::string gap = fw::EndOfLine() + fw::EndOfLine();
    const std::string colors = getDescMajorGridLineColors();
    const std::string widths = getDescMajorGridLineWidths();
    // The widths text must be longer than the colours text plus the gap, so the substrings below
    // exist and the tail is not empty.
    ASSERT_GT(widths.size(), colors.size() + gap.size());
    EXPECT_EQ(widths.substr(0, colors.size() + gap.size()), colors + gap);
    // The tail after the gap holds no line end, so the widths text adds exactly one single-line
    // paragraph, matching its extra 1 in the case list.
    EXPECT_EQ(widths.substr(colors.size() + gap.size()).find(fw::EndOfLine()), std::string::npos);

    const std::string minorLabels = getDescAxisMinorTickLabelBackground();
    const std::string minorOptions = getDescAxisMinorTickLabelOptions();
    // The minor tick label options text begins with the shared minor tick label text and one blank
    // line.
    EXPECT_EQ(minorOptions.substr(0, minorLabels.size() + gap.size()), minorLabels + gap);
}

TEST(AxisGridDescriptions, AxisLayoutFlagsFollowTheirHeadingInOrder) {
    const std::vector<std::string> lines = linesOf(getDescAxisOptions());
    const std::vector<std::string> expected = {
        "AxisLayout flags:", "0...Regular (default)",
        "1...Move axis to the opposite side of the plot area",
        "2...Mirror axis (axis line, tick marks, tick mark labels)",
        "3...Mirror axis + optional axis label"};
    // Eight lines: a one-line paragraph, a blank line, then six lines, the first naming axisLayout
    // and the other five the flags.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[2].find("axisLayout"), std::string::npos);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), expected);
}
