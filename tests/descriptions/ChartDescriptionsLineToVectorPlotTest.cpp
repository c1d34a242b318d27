/*
 * Checks the description texts of the chart functions from LineChart to VectorPlotOptions, driven
 * by a static table of paragraph layouts and self-references. Further tests pin the indented
 * formula lines of PolarChart, the exact non-ASCII characters per text and the appearance settings
 * each text names. Others check the pie-label texts that are identical copies of each other, lines
 * shared between the polar and radar texts and between the two explode texts, and a list of
 * phrases per getter. Line numbers given to lineOf count from 1, blank separator lines included.
 */
#include "Descriptions.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Descriptions;
using textshape::contains;
using textshape::Getter;
using textshape::lineOf;

namespace {

using CharCounts = std::map<std::uint32_t, int>;

// Same layout as the other chart group's table: name feeds trace messages and the searched-for
// "<name>()".
struct TextCase {
    const char* name;
    Getter get;
    std::vector<int> blocks; // lines per paragraph, paragraphs separated by one empty line
    bool namesItself;        // holds "<name>()"
};

const std::vector<TextCase>& texts() {
    static const std::vector<TextCase> cases = {
        {"LineChart", getDescLineChart, {1, 2, 1, 1}, true},
        {"LineChart2D", getDescLineChart2D, {1, 1, 1}, true},
        {"PieChart", getDescPieChart, {1, 1, 2, 1, 1, 2}, true},
        {"PieChartAuxLines", getDescPieChartAuxLines, {1, 1, 1, 1, 1}, true},
        {"PieChartCenterLabelBackground", getDescPieChartCenterLabelBackground, {1, 1}, true},
        {"PieChartCenterLabelStyle", getDescPieChartCenterLabelStyle, {1, 1}, true},
        {"PieChartCenterLabelText", getDescPieChartCenterLabelText, {1, 1}, true},
        {"PieChartExplodeDepths", getDescPieChartExplodeDepths, {1, 2, 1, 1}, true},
        {"PieChartExplodes", getDescPieChartExplodes, {1, 2, 1, 1}, true},
        {"PieChartInnerLabelBackground", getDescPieChartInnerLabelBackground, {1, 1}, true},
        {"PieChartInnerLabelStyle", getDescPieChartInnerLabelStyle, {1, 1}, true},
        {"PieChartInnerLabelTexts", getDescPieChartInnerLabelTexts, {1, 1}, true},
        {"PieChartLabelOptions", getDescPieChartLabelOptions, {1, 1}, false},
        {"PolarChart", getDescPolarChart, {3, 2, 1, 1}, true},
        {"PolarChartOptions", getDescPolarChartOptions, {1, 1, 1, 1, 1, 1, 1}, true},
        {"RadarChart", getDescRadarChart, {1, 2, 1, 1, 1}, true},
        {"RadarChartOptions", getDescRadarChartOptions, {1, 1, 1, 1, 1, 1}, true},
        {"ScatterChart", getDescScatterChart, {1, 2, 1}, true},
        {"ScatterChart2D", getDescScatterChart2D, {1, 1, 1}, true},
        {"TreeMap", getDescTreeMap, {1}, false},
        {"TreeMapOptions", getDescTreeMapOptions, {1}, false},
        {"VectorPlot", getDescVectorPlot, {1, 1}, true},
        {"VectorPlot2D", getDescVectorPlot2D, {1}, true},
        {"VectorPlotOptions", getDescVectorPlotOptions, {1, 1, 1, 1}, false},
    };
    return cases;
}

} // namespace

TEST(ChartDescriptionsLineToVectorPlot, ParagraphsAndSelfReference) {
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const std::string text = c.get();
        textshape::expectBlocks(text, c.blocks);
        EXPECT_EQ(contains(text, std::string(c.name) + "()"), c.namesItself);
    }
}

TEST(ChartDescriptionsLineToVectorPlot, OnlyThePolarFormulaLinesAreIndented) {
    // The formula lines start with four spaces and use the Greek phi U+03C6.
    EXPECT_EQ(lineOf(getDescPolarChart, 2), "    x = r cos(\u03C6)");
    EXPECT_EQ(lineOf(getDescPolarChart, 3), "    y = r sin(\u03C6)");
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const std::set<int> expected =
            c.get == getDescPolarChart ? std::set<int>{2, 3} : std::set<int>{};
        EXPECT_EQ(textshape::indentedLineNumbers(c.get()), expected);
        EXPECT_TRUE(textshape::trailingBlankLineNumbers(c.get()).empty());
    }
}

TEST(ChartDescriptionsLineToVectorPlot, SpecialCharacters) {
    // Exact counts per code point: degree sign U+00B0, plus-minus U+00B1, phi U+03C6 and curly
    // quotes U+201C and U+201D. PolarChart's three phi are the two formula lines plus "(r,φ)",
    // which sits on another line; a getter not listed must be pure ASCII.
    const std::map<Getter, CharCounts> expected = {
        {getDescPieChart, {{0x00B0, 1}, {0x00B1, 2}}},
        {getDescPolarChart, {{0x00B0, 1}, {0x00B1, 1}, {0x03C6, 3}}},
        {getDescRadarChart, {{0x00B0, 1}, {0x00B1, 1}}},
        {getDescVectorPlot, {{0x00B1, 1}}},
        {getDescVectorPlot2D, {{0x201C, 1}, {0x201D, 1}}},
    };
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const auto it = expected.find(c.get);
        EXPECT_EQ(textshape::nonAsciiCounts(c.get()),
                  it == expected.end() ? CharCounts{} : it->second);
    }
    // VectorPlot2D's only non-ASCII characters are the curly quotes around this plus sign.
    EXPECT_TRUE(contains(getDescVectorPlot2D(), "\u201C+\u201D"));
}

TEST(ChartDescriptionsLineToVectorPlot, AppearanceConstantsNamedInSettings) {
    struct Case {
        Getter get;
        // argument is "appearance" for TreeMap and the vector plots and "appearanceConstants" for
        // the rest.
        const char* argument;
        std::set<std::string> constants;
    };
    const std::vector<Case> cases = {
        {getDescLineChart, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescLineChart2D, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescPieChart, "appearanceConstants", {"oval", "shadow", "label"}},
        {getDescPolarChart, "appearanceConstants", {"oval", "symbol", "shadow", "label"}},
        {getDescRadarChart, "appearanceConstants", {"oval", "symbol", "shadow", "label"}},
        {getDescScatterChart, "appearanceConstants", {"horizontal", "shadow", "label"}},
        {getDescScatterChart2D, "appearanceConstants", {"horizontal", "shadow", "label"}},
        {getDescTreeMap, "appearance", {"shadow", "label"}},
        {getDescVectorPlot, "appearance", {"horizontal", "symbol", "shadow", "label"}},
        {getDescVectorPlot2D, "appearance", {"horizontal", "symbol", "shadow", "label"}},
    };
    for (const Case& c : cases) {
        const std::string text = c.get();
        // oval joins the list because the pie, polar and radar texts name it; for example PieChart
        // must contain the oval, shadow and label settings and neither the horizontal nor the
        // symbol one.
        for (const char* constant : {"horizontal", "symbol", "shadow", "label", "oval"}) {
            const std::string setting = std::string("(") + c.argument + "=" + constant + ")";
            EXPECT_EQ(contains(text, setting), c.constants.count(constant) == 1) << setting;
        }
        // Every text but VectorPlot2D must contain a straight-quoted plus sign, and VectorPlot2D
        // must not, matching its curly quotes above.
        EXPECT_EQ(contains(text, "\"+\""), c.get != getDescVectorPlot2D) << c.argument;
    }
    // Two-dimensional variants name "horizontal" only to say that it is not supported.
    EXPECT_TRUE(contains(getDescVectorPlot2D(), "(appearance=horizontal) is not supported"));
    for (Getter get : {getDescLineChart2D, getDescScatterChart2D})
        EXPECT_TRUE(contains(get(), "(appearanceConstants=horizontal) is not supported"));
}

TEST(ChartDescriptionsLineToVectorPlot, SharedTextsAndParagraphs) {
    // The three center-label getters return one and the same text, as do the three inner-label
    // getters.
    EXPECT_EQ(getDescPieChartCenterLabelStyle(), getDescPieChartCenterLabelBackground());
    EXPECT_EQ(getDescPieChartCenterLabelText(), getDescPieChartCenterLabelBackground());
    EXPECT_EQ(getDescPieChartInnerLabelStyle(), getDescPieChartInnerLabelBackground());
    EXPECT_EQ(getDescPieChartInnerLabelTexts(), getDescPieChartInnerLabelBackground());
    // Those four copies leave 20 distinct texts among the 24 rows; any further duplicate or any
    // split of a shared text changes this count.
    EXPECT_EQ(textshape::distinctTexts(texts()), 20u);

    struct SameLine {
        // a and b are getters whose lines lineA and lineB must be identical strings.
        Getter a;
        int lineA;
        Getter b;
        int lineB;
    };
    const std::vector<SameLine> cases = {
        {getDescRadarChart, 3, getDescPolarChart, 5},
        {getDescRadarChart, 4, getDescPolarChart, 6},
        {getDescRadarChartOptions, 7, getDescPolarChartOptions, 7},
        {getDescRadarChartOptions, 11, getDescPolarChartOptions, 11},
        {getDescPieChartExplodes, 6, getDescPieChartExplodeDepths, 6},
        {getDescPieChartExplodes, 8, getDescPieChartExplodeDepths, 8},
    };
    for (const SameLine& c : cases)
        EXPECT_EQ(lineOf(c.a, c.lineA), lineOf(c.b, c.lineB));
    // Pins what the two shared options lines are about, so pointing the pairs above at other
    // matching lines is caught.
    EXPECT_TRUE(contains(lineOf(getDescRadarChartOptions, 7), "gridShape"));
    EXPECT_TRUE(contains(lineOf(getDescRadarChartOptions, 11), "doNotClosePolygon=on"));
}

TEST(ChartDescriptionsLineToVectorPlot, QuotedFactsArePresent) {
    const std::vector<std::pair<Getter, std::vector<std::string>>> cases = {
        {getDescLineChart,
         {"LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle()",
          "four label style functions LabelTexts(), LabelStyle(), LabelBackground() and "
          "LabelOptions()",
          "2nd argument doShiftIntervals=on", "NULL in ChartData()"}},
        {getDescLineChart2D, {"in pairs", "x-values", "y-values"}},
        {getDescPieChart,
         {"Only the first data series of ChartData()", "less than or equal to zero",
          "2nd argument pieDepth", "3rd argument innerRadius", "percent of the segment length",
          "clockwise over 360\u00B0", "startAngle", "arcAngle", "\u00B1360 degrees",
          "0 degrees is at the top (12 o'clock), of 90 degrees on the right (3 o'clock) and of "
          "-90 degrees on the left (9 o'clock)",
          "negative arc angle arranges them counterclockwise"}},
        {getDescPieChartAuxLines,
         {"horizontalLength", "extensionLength is currently not used and is ignored",
          "(vAlignment=bottom)", "(vAlignment=top)", "(vAlignment=center, the default)",
          "stroke, color and colorVariant"}},
        {getDescPieChartCenterLabelText,
         {"In addition, the three functions PieChartCenterLabelText(), "
          "PieChartCenterLabelStyle() and PieChartCenterLabelBackground()",
          "\"standard\" functions LabelTexts(), LabelStyle() and LabelBackground()", "\"|u|\"",
          "sum of all positive values"}},
        {getDescPieChartExplodeDepths,
         {"3D pie chart vertically upwards", "2D pie charts it is ignored",
          "1st argument explodeOffset", "20% of the segment height (explodeOffset=20)",
          "Both functions are to be listed after PieChart()"}},
        {getDescPieChartExplodes,
         {"(exploding)", "1st argument explodeOffset",
          "20% of the segment length (explodeOffset=20)"}},
        {getDescPieChartInnerLabelTexts,
         {"(appearanceConstants=label)",
          "PieChartInnerLabelTexts(), PieChartInnerLabelStyle() and "
          "PieChartInnerLabelBackground()",
          "\"standard\" functions LabelTexts(), LabelStyle() and LabelBackground()"}},
        {getDescPieChartLabelOptions,
         {"1st argument useRelativeLimits", "LabelOptions()",
          "outerLabelOffset and innerLabelOffset", "Korvex 4.0.8", "3rd argument, innerLabelOffset",
          "which is the default"}},
        {getDescPolarChart,
         {"(r,\u03C6)", "(x,y)", "FillStyle(;;transparent) and BorderStyle(;none)",
          "AxisLabelText()", "0-degree line", "clockwise over 360\u00B0", "\u00B1360 degrees"}},
        {getDescPolarChartOptions,
         {"PolarChartOptions() is to be entered after PolarChart()",
          "1st argument scalingAxisIndex", "(scalingAxisIndex=1), which is the axis at 0 degrees",
          "scalingAxisIndex=0 shows no scaling", "scalingAxisIndex=-1 shows it along all axes",
          "PolarChartOptions(1 3 5)", "2nd argument gridShape", "(gridShape=oval)",
          "(gridShape=poly)", "(gridShape=none)", "GridLocation(;none)", "(doAddArrows=on)",
          "ArrowStyle()", "4th argument doNotClosePolygon=on", "5th argument numOfAxes",
          "polar charts have 12"}},
        {getDescRadarChart,
         {"largest number of values in a data series sets the number of axes",
          "axis index is always 1", "AxisLabelText()", "4th argument doShiftIntervals=on",
          "wedge-oriented", "vertex-oriented", "\u00B1360 degrees"}},
        {getDescRadarChartOptions,
         {"RadarChartOptions() is to be entered after RadarChart()",
          "1st argument scalingAxisIndex", "(scalingAxisIndex=1)", "RadarChartOptions(1 3 5)",
          "(doAddArrows=on)", "ArrowStyle()"}},
        {getDescScatterChart,
         {"SymbolColorScheme(), SymbolStyle() and ShadowStyle()",
          "2nd argument doShiftIntervals=on"}},
        {getDescScatterChart2D, {"in pairs", "symbol series"}},
        {getDescTreeMap, {"1st argument appearance"}},
        {getDescTreeMapOptions,
         {"1st argument subdomainGap", "(subdomains)", "diagonal of the plot area", "pixels"}},
        {getDescVectorPlot,
         {"in threes", "\u00B1360 degrees", "positive angles run clockwise",
          "0 degrees is horizontal (3 o'clock)", "1st argument appearance",
          "2nd argument doShiftIntervals=on"}},
        {getDescVectorPlot2D, {"in fours", "the 5th, 6th, 7th and 8th"}},
        {getDescVectorPlotOptions,
         {"1st argument arrowheadType", "both ends", "2nd argument maxArrowLength",
          "10% of the diagonal of the plot area", "3rd argument arrowheadSize",
          "25% of the arrow length", "4th argument arrowAnchorOffset", "(arrowAnchorOffset=0)"}},
    };
    // The text is fetched again for each phrase, and a failure names the missing phrase.
    for (const auto& [get, facts] : cases)
        for (const std::string& fact : facts)
            EXPECT_TRUE(contains(get(), fact)) << fact;
    // Radar charts take their number of axes from the data, not from an argument.
    EXPECT_FALSE(contains(getDescRadarChartOptions(), "numOfAxes"));
    EXPECT_FALSE(contains(getDescRadarChartOptions(), "axis at 0 degrees"));
}
