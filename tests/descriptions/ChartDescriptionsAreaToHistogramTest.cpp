/*
 * Checks the description texts of the chart functions from AreaChart to HistogramRange, driven by
 * a static table that gives each getter's paragraph layout and whether it names itself. Other
 * tests pin single facts: which lines are indented, which non-ASCII characters occur, and which
 * appearance settings and style-function lists appear on which lines. Further tests check which
 * lines are copied word for word into other chart texts, some of them outside this table. Line
 * numbers passed to lineOf count from 1 across the whole text, blank separator lines included.
 */
#include "Descriptions.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Descriptions;
using testsupport::linesOf;
using textshape::contains;
using textshape::Getter;
using textshape::lineOf;
using textshape::replaceAll;

namespace {

using CharCounts = std::map<std::uint32_t, int>;

// One row of the layout table; name is used for trace messages and to build the "<name>()"
// self-reference that is searched for.
struct TextCase {
    const char* name;
    Getter get;
    std::vector<int> blocks; // lines per paragraph, paragraphs separated by one empty line
    bool namesItself;        // holds "<name>()"
};

const std::vector<TextCase>& texts() {
    static const std::vector<TextCase> cases = {
        {"AreaChart", getDescAreaChart, {1, 1, 1, 1, 1, 1}, true},
        {"AreaChart2D", getDescAreaChart2D, {1, 2, 4}, true},
        {"AreaChartOptions", getDescAreaChartOptions, {2, 1, 1, 1}, true},
        {"BarChart", getDescBarChart, {1, 1, 1, 1, 1, 2, 1, 1, 1}, true},
        {"BarChart2D", getDescBarChart2D, {1, 1}, true},
        {"BarChartOptions", getDescBarChartOptions, {1, 1, 1}, true},
        {"BoxPlot", getDescBoxPlot, {1, 2, 1, 1}, true},
        {"BoxPlotOptions", getDescBoxPlotOptions, {1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"BubbleChart", getDescBubbleChart, {1, 2, 1}, true},
        {"BubbleChart2D", getDescBubbleChart2D, {1, 1, 1}, true},
        {"BubbleChartOptions", getDescBubbleChartOptions, {1, 1, 1}, true},
        {"CandlestickChart", getDescCandlestickChart, {1, 2, 1, 1}, true},
        {"CandlestickChart2D", getDescCandlestickChart2D, {1, 1}, true},
        {"CandlestickChartOptions", getDescCandlestickChartOptions, {1}, true},
        {"GanttChart", getDescGanttChart, {1, 2, 1, 1}, true},
        {"HeatMap", getDescHeatMap, {1}, true},
        {"HeatMapOptions", getDescHeatMapOptions, {}, false},
        {"HighLowChart", getDescHighLowChart, {1, 1, 1, 1, 1, 1}, true},
        {"HighLowChart2D", getDescHighLowChart2D, {1, 1, 1}, true},
        {"Histogram", getDescHistogram, {1, 1}, true},
        {"HistogramOptions", getDescHistogramOptions, {1, 1, 1, 1, 1, 1}, true},
        {"HistogramRange", getDescHistogramRange, {1, 1}, true},
    };
    return cases;
}

// The order inside each list is part of the check: the style-line test searches for the whole
// string on one line, so a swapped or renamed function breaks the match.
const char* const kStyleFillsBordersSymbols =
    "FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), "
    "SymbolColorScheme(), SymbolStyle() and ShadowStyle()";
const char* const kStyleFillsBorders = "FillColorScheme(), FillStyle(), PictureStyle(), "
                                       "BorderColorScheme(), BorderStyle() and ShadowStyle()";
// The only list without fill or border functions, paired with HighLowChart below.
const char* const kStyleLines =
    "LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle()";
const char* const kStyleBorders =
    "BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle()";
// Expected directly after the wording in a case's labels field, so "four label style functions "
// and this list must join into one run of text.
const char* const kLabelStyles = "LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions()";

} // namespace

TEST(ChartDescriptionsAreaToHistogram, ParagraphsAndSelfReference) {
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const std::string text = c.get();
        textshape::expectBlocks(text, c.blocks);
        // Equality rather than a plain truth check also fails a text that names itself when the
        // table says it must not.
        EXPECT_EQ(contains(text, std::string(c.name) + "()"), c.namesItself);
    }
    // HeatMapOptions is the one getter in this group whose text must be empty.
    EXPECT_EQ(getDescHeatMapOptions(), "");
}

TEST(ChartDescriptionsAreaToHistogram, OnlyAreaChart2DHasIndentedLines) {
    // These three lines start with five spaces and are the last three lines of AreaChart2D's third
    // paragraph.
    EXPECT_EQ(lineOf(getDescAreaChart2D, 7),
              "     fillAreaToAxis=0: no fill to the axis (default)");
    EXPECT_EQ(lineOf(getDescAreaChart2D, 8), "     fillAreaToAxis=1: fill to the x-axis");
    EXPECT_EQ(lineOf(getDescAreaChart2D, 9), "     fillAreaToAxis=2: fill to the y-axis");
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        // Getter values compare directly, so only the AreaChart2D row expects the set {7, 8, 9};
        // every other text must have no indented line at all.
        const std::set<int> expected =
            c.get == getDescAreaChart2D ? std::set<int>{7, 8, 9} : std::set<int>{};
        EXPECT_EQ(textshape::indentedLineNumbers(c.get()), expected);
        // Must come back empty for every text in the table.
        EXPECT_TRUE(textshape::trailingBlankLineNumbers(c.get()).empty());
    }
}

TEST(ChartDescriptionsAreaToHistogram, SpecialCharacters) {
    // Exact counts per code point: two em dashes (U+2014) in HighLowChart and one en dash (U+2013)
    // in HistogramOptions. A getter missing from this map must contain no non-ASCII character at
    // all.
    const std::map<Getter, CharCounts> expected = {
        {getDescHighLowChart, {{0x2014, 2}}},
        {getDescHistogramOptions, {{0x2013, 1}}},
    };
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const auto it = expected.find(c.get);
        EXPECT_EQ(textshape::nonAsciiCounts(c.get()),
                  it == expected.end() ? CharCounts{} : it->second);
    }
    // Both em dashes must have a space on each side.
    EXPECT_EQ(testsupport::countOf(getDescHighLowChart(), " \u2014 "), 2);
    // The single en dash is the sign inside this one setting.
    EXPECT_TRUE(contains(getDescHistogramOptions(), "(sortIndex=\u2013seriesIndex)"));
}

TEST(ChartDescriptionsAreaToHistogram, AppearanceConstantsNamedInSettings) {
    // argument is the setting name each text uses; BoxPlot calls it appearanceOptions where the
    // others say appearanceConstants.
    struct Case {
        Getter get;
        const char* argument;
        std::set<std::string> constants;
    };
    const std::vector<Case> cases = {
        {getDescAreaChart, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescAreaChart2D, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescBarChart, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescBoxPlot, "appearanceOptions", {"horizontal", "symbol", "shadow"}},
        {getDescBubbleChart, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescBubbleChart2D, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
        {getDescCandlestickChart, "appearanceConstants", {"horizontal", "shadow"}},
        {getDescGanttChart, "appearanceConstants", {"horizontal", "shadow", "label"}},
        {getDescHighLowChart, "appearanceConstants", {"horizontal", "symbol", "shadow", "label"}},
    };
    for (const Case& c : cases) {
        const std::string text = c.get();
        for (const char* constant : {"horizontal", "symbol", "shadow", "label"}) {
            const std::string setting = std::string("(") + c.argument + "=" + constant + ")";
            // The check is an equality with set membership, so for example CandlestickChart must
            // contain "(appearanceConstants=horizontal)" and "(appearanceConstants=shadow)" but
            // neither the symbol nor the label setting.
            EXPECT_EQ(contains(text, setting), c.constants.count(constant) == 1) << setting;
        }
        // Each of these texts must also contain a plus sign in straight double quotes.
        EXPECT_TRUE(contains(text, "\"+\"")) << c.argument;
    }
    // The BoxPlot texts must not use the other spelling of the argument name anywhere.
    for (Getter get : {getDescBoxPlot, getDescBoxPlotOptions})
        EXPECT_FALSE(contains(get(), "appearanceConstants"));
    // Neither of these two charts may mention TickMark anywhere in its text.
    for (Getter get : {getDescCandlestickChart, getDescHighLowChart})
        EXPECT_FALSE(contains(get(), "TickMark"));
}

TEST(ChartDescriptionsAreaToHistogram, StyleLinesNameTheirFunctionsInOrder) {
    struct Case {
        // functions must appear as one contiguous run on the given line, and labels is the wording
        // expected right before kLabelStyles.
        Getter get;
        int line;
        const char* functions;
        const char* labels; // nullptr: no label style functions named
    };
    const std::vector<Case> cases = {
        {getDescAreaChart, 5, kStyleFillsBordersSymbols, "four label style functions "},
        {getDescBarChart, 5, kStyleFillsBordersSymbols, "four label style functions "},
        {getDescBubbleChart, 4, kStyleFillsBordersSymbols, "four label style functions "},
        {getDescGanttChart, 4, kStyleFillsBorders, "four label style functions "},
        {getDescBoxPlot, 4, kStyleBorders, nullptr},
        {getDescCandlestickChart, 4, kStyleFillsBorders, nullptr},
        {getDescHighLowChart, 11, kStyleLines, "4 label style functions "},
    };
    for (const Case& c : cases) {
        const std::string line = lineOf(c.get, c.line);
        SCOPED_TRACE(line);
        EXPECT_TRUE(contains(line, c.functions));
        // Presence of the label list must match labels being set, so BoxPlot and CandlestickChart
        // fail if their line gains the label functions.
        EXPECT_EQ(contains(line, kLabelStyles), c.labels != nullptr);
        if (c.labels) {
            // HighLowChart spells the count as a digit and the others as a word, so each case
            // carries its own lead-in.
            EXPECT_TRUE(contains(line, std::string(c.labels) + kLabelStyles));
        }
    }
}

TEST(ChartDescriptionsAreaToHistogram, LinesSharedWithOtherChartTexts) {
    const std::string fillsBordersSymbols = lineOf(getDescAreaChart, 5);
    for (const auto& [get, line] : std::vector<std::pair<Getter, int>>{{getDescBarChart, 5},
                                                                       {getDescBubbleChart, 4},
                                                                       {getDescPolarChart, 6},
                                                                       {getDescRadarChart, 4}})
        EXPECT_EQ(lineOf(get, line), fillsBordersSymbols);

    // The fill and border style line without symbol functions is shared by PieChart and
    // GanttChart.
    EXPECT_EQ(lineOf(getDescPieChart, 6), lineOf(getDescGanttChart, 4));

    // This second-paragraph line of AreaChart2D must also be the last line of three other
    // two-dimensional texts.
    const std::string rotation = lineOf(getDescAreaChart2D, 4);
    EXPECT_TRUE(contains(rotation, "(appearanceConstants=horizontal) is not supported"));
    for (Getter get : {getDescBubbleChart2D, getDescLineChart2D, getDescScatterChart2D})
        EXPECT_EQ(linesOf(get()).back(), rotation);
}

TEST(ChartDescriptionsAreaToHistogram, SentencesRepeatedInsideTheGroup) {
    // HistogramRange's first line must sit inside Histogram's first line as a whole sentence,
    // preceded by ". " and followed by a space.
    const std::string range = lineOf(getDescHistogramRange, 1);
    const std::string histogram = lineOf(getDescHistogram, 1);
    EXPECT_TRUE(contains(histogram, ". " + range + " "));
    // Pins the worked example in that shared sentence: three bins requested, five depicted.
    EXPECT_TRUE(contains(range, "numOfBins=3 depicts five bins"));

    // HighLowChart2D's third line, with "2nd argument" turned into "3rd argument", must open
    // HighLowChart's third line. This matches the phrases below, where highLowChartType is the 2nd
    // argument in one text and the 3rd in the other.
    const std::string firstSentence =
        replaceAll(lineOf(getDescHighLowChart2D, 3), "2nd argument", "3rd argument");
    // rfind from position 0 returns 0 only for a prefix, and the appended space requires more text
    // to follow.
    EXPECT_EQ(lineOf(getDescHighLowChart, 3).rfind(firstSentence + " ", 0), 0u);
}

TEST(ChartDescriptionsAreaToHistogram, QuotedFactsArePresent) {
    // Each phrase must appear verbatim somewhere in its getter's text; order and position are not
    // checked, and several texts share phrases such as "2nd argument doShiftIntervals=on".
    const std::vector<std::pair<Getter, std::vector<std::string>>> cases = {
        {getDescAreaChart,
         {"(appearanceConstants=stacked)", "(appearanceConstants=proportional)", "LabelOptions()",
          "2nd argument doShiftIntervals=on"}},
        {getDescAreaChart2D, {"2nd argument fillAreaToAxis", "in pairs"}},
        {getDescAreaChartOptions,
         {"useLineStyle=on", "LineStyle()", "2nd argument appearance",
          "2nd argument referenceValue", "referenceValue=0", "3rd argument splitPosNegStacks",
          "splitPosNegStacks=on", "splitPosNegStacks=off", "\"above\"", "\"below\"",
          "AreaChartOptions() should be listed after AreaChart()",
          "chart options always come after the chart function"}},
        {getDescBarChart,
         {"(appearanceConstants=stacked)", "(appearanceConstants=proportional)", "LabelOptions()",
          "categoryGap=100", "categoryGap=50", "categoryGap=0", "categoryGap=400", "seriesGap=0",
          "seriesGap=100", "seriesGap=-100", "4th argument barDepth", "5th argument barShape",
          "barShape=1", "barShape=2"}},
        {getDescBarChart2D, {"in pairs", "date/time", "BarChart()"}},
        {getDescBarChartOptions,
         {"1st argument showConnectingLines=on", "LineStyle()",
          "BarChartOptions() should be listed after BarChart()",
          "chart options always come after the chart function", "2nd argument referenceValue",
          "referenceValue=0", "3rd argument makeColorSplit=on",
          "\"positive bars\", whose chart values are greater than the reference value, take "
          "their look from the style functions with odd series indices, the \"negative bars\" "
          "from those with even series indices"}},
        {getDescBoxPlot,
         {"upperBoxPercentile (default 75 percent)", "lowerBoxPercentile (default 25 percent)",
          "upperWhiskerPercentile (default 90 percent)",
          "lowerWhiskerPercentile (default 10 percent)", "3rd quartile", "1st quartile", "median",
          "100%", "0%"}},
        {getDescBoxPlotOptions,
         {"BoxPlotOptions() should be listed after BoxPlot()", "1st argument itemGap",
          "itemGap=100", "itemGap=400", "itemGap=50", "2nd argument isPercentileGraph=on",
          "3rd argument doFillBox=on", "showMean=on", "showMedian=on", "BorderStyle()",
          "LineStyle()", "showOutliersOnly=on", "\"outliers\"", "appearanceOptions=symbol",
          "showCapsOnly=on", "capLength", "the default is 50", "confidenceInterval"}},
        {getDescBubbleChart, {"in pairs", "diameters", "2nd argument doShiftIntervals=on"}},
        {getDescBubbleChart2D, {"in threes"}},
        {getDescBubbleChartOptions,
         {"1st argument maxDiameter", "30 pixels", "bubbleType=areaProp", "bubbleType=diameterProp",
          "The default is bubbleType=areaProp", "3rd argument useSymbolsAsBubbles=on",
          "SymbolStyle()",
          "BubbleChartOptions() should be listed after BubbleChart() or BubbleChart2D()"}},
        {getDescCandlestickChart,
         {"highest, lowest, closing and opening prices, in this order", "CandlestickChartOptions()",
          "2nd argument itemGap", "itemGap=100", "itemGap=400", "itemGap=50",
          "3rd and 4th arguments, highMarkerLength and highMarkerAlignment",
          "5th and 6th arguments, lowMarkerLength and lowMarkerAlignment",
          "centered is the default"}},
        {getDescCandlestickChart2D,
         {"Five data series", "date/time values, then the highest, lowest, closing and opening",
          "CandlestickChart()"}},
        {getDescCandlestickChartOptions,
         {"\"bullishColor\" and \"bullishColorVariant\"", "not filled",
          "CandlestickChartOptions() should be listed after CandlestickChart() or "
          "CandlestickChart2D()"}},
        {getDescGanttChart,
         {"1917", "at least two values", "2nd argument categoryGap", "categoryGap=100",
          "3rd argument barDepth"}},
        {getDescHeatMap, {"3 functions", "HeatMap(), HeatMapOptions() and FillColorScale()"}},
        {getDescHighLowChart,
         {"3rd argument highLowChartType", "(highLowChartType=highLowClose)",
          "(highLowChartType=highLowCloseOpen)", "(highLowChartType=highLow)",
          "2nd argument doShiftIntervals=on",
          "highMarkerAlignment, lowMarkerAlignment, closeMarkerAlignment and openMarkerAlignment",
          "highMarkerLength, lowMarkerLength, closeMarkerLength and openMarkerLength",
          "percent of the interval width"}},
        {getDescHighLowChart2D,
         {"At least three data series", "2nd argument highLowChartType", "\"doShiftIntervals\"",
          "HighLowChart()"}},
        {getDescHistogram,
         {"ten bins", "minValue, maxValue and numOfBins of HistogramRange()", "numOfBins=3",
          "five bins", "[2,4)", "appearanceConstants, categoryGap and seriesGap of Histogram()",
          "BarChart()"}},
        {getDescHistogramOptions,
         {"1st argument doCountData=on", "HistogramRange() is then ignored", "doMoveHigher",
          "doIncludeEnds", "HistogramOptions() should be listed after Histogram()",
          "(doMoveHigher=on)", "\"limit values\" go to the higher bin", "doMoveHigher=off",
          "3rd argument doIncludeEnds=off", "4th argument frequencyLineOptions", "four constants",
          "LineStyle()", "5th argument sortIndex", "(sortIndex=seriesIndex)"}},
        {getDescHistogramRange, {"HistogramRange() should be listed after Histogram()"}},
    };
    // The getter is called again for each phrase, and a failure names the missing phrase.
    for (const auto& [get, facts] : cases)
        for (const std::string& fact : facts)
            EXPECT_TRUE(contains(get(), fact)) << fact;
}

TEST(ChartDescriptionsAreaToHistogram, AllTextsDiffer) {
    // Every pair is compared, 231 pairs for the 22 rows, and a failure names both getters; because
    // HeatMapOptions is empty, no other text in the group may be empty.
    for (std::size_t i = 0; i < texts().size(); ++i)
        for (std::size_t j = i + 1; j < texts().size(); ++j)
            EXPECT_NE(texts()[i].get(), texts()[j].get())
                << texts()[i].name << " " << texts()[j].name;
}
