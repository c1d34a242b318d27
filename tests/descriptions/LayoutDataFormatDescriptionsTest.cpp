/*
 * Tests the chart, drawing, view and data-format help texts against several separate tables.
 * texts() gives each getter its block layout and says whether the text names its own function.
 * exactLines() fixes whole 1-based lines, and the indented lines among them are taken as the
 * complete set of indented lines for each getter. trailingBlanksOf and specialCharsOf default to
 * empty, so a getter missing from their maps must have no trailing blanks and only ASCII. Further
 * tests cover the rule lines that lead into samples, quoted facts, the near-identity of the two
 * limit texts and the shared form of the Close texts.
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
using textshape::Getter;
using textshape::replaceAll;

namespace {

struct TextCase {
    const char* name;
    Getter get;
    std::vector<int> blocks; // lines per block, blocks separated by one empty line
    bool namesItself;        // holds "<name>()"
};

// OpenView is the only entry flagged false. Its text must not contain "OpenView()", and
// QuotedFactsArePresent goes further and forbids the bare name.
const std::vector<TextCase>& texts() {
    static const std::vector<TextCase> cases = {
        {"CloseChart", getDescCloseChart, {1}, true},
        {"CloseDrawing", getDescCloseDrawing, {1}, true},
        {"CloseView", getDescCloseView, {1}, true},
        {"OpenChart", getDescOpenChart, {1, 1}, true},
        {"OpenDrawing", getDescOpenDrawing, {1, 1}, true},
        {"OpenView", getDescOpenView, {1, 1}, false},
        {"ChartData", getDescChartData, {1, 8, 1, 1, 1, 6, 2, 2, 1, 3, 3, 1, 2, 2}, true},
        {"ChartDataLowerLimits", getDescChartDataLowerLimits, {1, 1, 2}, true},
        {"ChartDataOptions", getDescChartDataOptions, {1, 1, 1}, true},
        {"ChartDataRead", getDescChartDataRead, {1, 1, 1, 1, 1, 1, 1}, true},
        {"ChartDataUpperLimits", getDescChartDataUpperLimits, {1, 1, 2}, true},
        {"ChartDataWrite", getDescChartDataWrite, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"DateTimeOptions", getDescDateTimeOptions, {1, 1}, true},
        {"SetDecimalPoint", getDescSetDecimalPoint, {1, 1}, true},
        {"SetThousandsSep", getDescSetThousandsSep, {1, 1}, true},
    };
    return cases;
}

struct LineCase {
    Getter get;
    int line; // 1-based
    const char* text;
};

// Whole lines that are given exactly: sample lines, option rows, the heading.
const std::vector<LineCase>& exactLines() {
    static const std::vector<LineCase> cases = {
        {getDescChartData, 4, "     ChartData(-10 2.31 0 -,69 0.01 -8,00 .0)"},
        {getDescChartData, 6, "     ChartData(-1.2e04 0.2E04 .2e-3)"},
        {getDescChartData, 8, "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"},
        {getDescChartData, 10, "     ChartData(1,234.56 12.345,67) /* invalid! */"},
        {getDescChartData, 16, "Entry of Date and Time"},
        {getDescChartData, 19, "     ChartData(1/1/2016 3/17/2016 3/18/2016 10/22/2016)"},
        {getDescChartData, 21, "     ChartData(1:00 8:32 14:01:38 23:22:11)"},
        {getDescChartData, 23, "     ChartData(2016-01-01&11:22 \"2016-03-17 18:33:00\")"},
        {getDescChartData, 26, "     ChartData(1.1.2016 4/13/2016 2016-05-22)"},
        {getDescChartData, 29, "     ChartData(0:22 11:22:33 3'13 14'05'22)"},
        {getDescChartData, 33, "     1...ymd: the order is: year, month, day. E.g.: 2016-08-14"},
        {getDescChartData, 34,
         "     2...mdy: the order is: month, day, year (default). E.g.: 8/14/2016"},
        {getDescChartData, 35, "     3...dmy: the order is: day, month, year. E.g.: 14.8.2016"},
        {getDescChartData, 41, "     ChartData(2016-02-01 2016-04-12) /* Feb. 1, Apr. 12 */"},
        {getDescChartData, 43, "     DateTimeOptions(dmy) /* European */"},
        {getDescChartData, 44, "     ChartData(1/2/2016 12/4/2016) /* Feb. 1, Apr. 12 */"},
        {getDescChartData, 46, "     DateTimeOptions(mdy) /* American */"},
        {getDescChartData, 47, "     ChartData(1/2/2016 12/4/2016) /* Jan. 2, Dec. 4 */"},
        {getDescChartDataLowerLimits, 6,
         "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"
         " "},
        {getDescChartDataUpperLimits, 6,
         "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"
         " "},
    };
    return cases;
}

std::set<int> trailingBlanksOf(Getter get) {
    static const std::map<Getter, std::set<int>> expected = {
        {getDescChartData, {18, 31, 37, 38}},
        {getDescChartDataLowerLimits, {3, 5, 6}},
        {getDescChartDataUpperLimits, {5, 6}},
    };
    const auto it = expected.find(get);
    return it == expected.end() ? std::set<int>{} : it->second;
}

// Returns counts per non-ASCII code point for a getter. ChartData must hold exactly one em dash
// (U+2014) and one each of the left and right single quotes, matching the "(’ ‘)" and "— provided"
// facts checked later. Any getter not listed here must be pure ASCII.
std::map<std::uint32_t, int> specialCharsOf(Getter get) {
    static const std::map<Getter, std::map<std::uint32_t, int>> expected = {
        {getDescChartData, {{0x2014, 1}, {0x2018, 1}, {0x2019, 1}}},
        {getDescOpenDrawing, {{0x2019, 1}}},
    };
    const auto it = expected.find(get);
    return it == expected.end() ? std::map<std::uint32_t, int>{} : it->second;
}

} // namespace

TEST(LayoutDataFormatDescriptions, BlocksAndSelfReference) {
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        const std::string text = c.get();
        textshape::expectBlocks(text, c.blocks);
        // The result of find != npos is compared with the flag, so a text must contain "<name>()"
        // exactly when namesItself is set, and never otherwise.
        EXPECT_EQ(text.find(std::string(c.name) + "()") != std::string::npos, c.namesItself);
    }
}

TEST(LayoutDataFormatDescriptions, ChartDataRulesLeadIntoTheirSamples) {
    const auto lines = linesOf(getDescChartData());
    // 47 lines, which is also the highest line number that exactLines uses for ChartData.
    ASSERT_EQ(lines.size(), 47u);
    // Converts a 1-based line number to an index, so the numbers below read the same way as those
    // in exactLines.
    auto endsWith = [&](int line, const std::string& tail) {
        return textshape::endsWith(lines[line - 1], tail);
    };
    for (int line : {3, 5, 7, 9, 22, 25, 28})
        EXPECT_TRUE(endsWith(line, "Example:")) << line;
    EXPECT_TRUE(endsWith(18, "e.g. "));
    EXPECT_TRUE(endsWith(39, "Examples:"));
}

TEST(LayoutDataFormatDescriptions, ExactLinesAndOnlyTheyAreIndented) {
    std::map<Getter, std::set<int>> indented;
    for (const LineCase& c : exactLines()) {
        const auto lines = linesOf(c.get());
        ASSERT_LE(c.line, static_cast<int>(lines.size()));
        EXPECT_EQ(lines[c.line - 1], c.text);
        if (c.text[0] == ' ') indented[c.get].insert(c.line);
    }
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        // Using operator[] on indented inserts an empty set for a getter with no exact lines, so
        // such a text must have no indented line at all.
        EXPECT_EQ(textshape::indentedLineNumbers(c.get()), indented[c.get]);
    }
}

TEST(LayoutDataFormatDescriptions, TrailingBlanksAndSpecialCharacters) {
    for (const TextCase& c : texts()) {
        SCOPED_TRACE(c.name);
        // Both helpers return empty for unlisted getters, so this check is strict for every text
        // in the table.
        EXPECT_EQ(textshape::trailingBlankLineNumbers(c.get()), trailingBlanksOf(c.get));
        EXPECT_EQ(textshape::nonAsciiCounts(c.get()), specialCharsOf(c.get));
    }
}

TEST(LayoutDataFormatDescriptions, QuotedFactsArePresent) {
    const std::vector<std::pair<Getter, std::vector<std::string>>> cases = {
        {getDescOpenChart, {"5th argument isPlotArea", "isPlotArea=off", "isPlotArea=on"}},
        {getDescOpenDrawing,
         {"3rd argument resolution", "resolution=screen", "0.25", "to 4 ",
          "OpenDrawing(800; 600; print)", "[Save Records As PDF]", "[Export Field Contents]",
          "Apple\u2019s Retina"}},
        {getDescChartData,
         {"semicolon \";\"", "\"&\"", "(\u2019 \u2018)", "4/5/16", "4/8/2016", "August 4, 2016",
          "April 8, 2016", "70 years", "30 years", "69 years", "1947 to 2046", "\u2014 provided",
          "DateTimeOptions()"}},
        {getDescChartDataLowerLimits, {"\"invalid\"", "minValue", "maxValue", "after ChartData()"}},
        {getDescChartDataOptions,
         {"scanDirection=xxyy", "scanDirection=xyxy",
          "ChartDataOptions() should be entered before ChartData()."}},
        {getDescChartDataRead,
         {"1st argument fileName", "2nd argument doTranspose=on", "seriesSeparator",
          "elementSeparator", "\"\\n\"", "\"\\t\"", "E-format are not permitted",
          "between OpenDrawing() and CloseDrawing()", "more than once"}},
        {getDescChartDataWrite,
         {"fileName, fileFlag and creatorType", "SaveAsPNGFile()", "4th argument doTranspose=on",
          "\"\\n\"", "\"\\t\"", "\"|u|\"", "decimal point \".\"", "decimal comma \",\"",
          "before or after ChartData()", "between OpenDrawing() and CloseDrawing()",
          "more than once"}},
        {getDescDateTimeOptions,
         {"1st argument dateOrder", "before ChartData() or before ChartDataRead()",
          "2nd argument startingDay", "1 to 7", "1=Sunday (default)", "2=Monday", "3=Tuesday"}},
        {getDescSetDecimalPoint, {"\"global\"", "ChartData()", "both \".\" and \",\""}},
        {getDescSetThousandsSep, {"\"global\"", "ChartData()", "ChartDataRead()"}},
    };
    for (const auto& [get, facts] : cases) {
        const std::string text = get();
        for (const std::string& fact : facts)
            EXPECT_NE(text.find(fact), std::string::npos) << fact;
    }
    // OpenView must not mention its own name anywhere, which is stricter than the namesItself
    // flag.
    EXPECT_EQ(getDescOpenView().find("OpenView"), std::string::npos);
}

TEST(LayoutDataFormatDescriptions, UpperAndLowerLimitsDifferInOneTrailingBlank) {
    const auto upper = linesOf(getDescChartDataUpperLimits());
    auto lower = linesOf(getDescChartDataLowerLimits());
    ASSERT_EQ(upper.size(), lower.size());
    EXPECT_EQ(lower[2], upper[2] + " ");
    // Once that one difference is removed, the two texts must match line for line.
    lower[2] = upper[2];
    EXPECT_EQ(lower, upper);
    const std::string both = getDescChartDataUpperLimits();
    // The shared text names the upper-limits function before the lower-limits one.
    EXPECT_LT(both.find("ChartDataUpperLimits()"), both.find("ChartDataLowerLimits()"));
}

TEST(LayoutDataFormatDescriptions, OtherTextsAreAllDifferent) {
    for (std::size_t i = 0; i < texts().size(); ++i)
        for (std::size_t j = i + 1; j < texts().size(); ++j) {
            const std::string a = texts()[i].name, b = texts()[j].name;
            // The only pair skipped is the two limit texts, whose one-blank difference the test
            // above covers.
            if (a.find("Limits") != std::string::npos && b.find("Limits") != std::string::npos)
                continue; // compared above
            EXPECT_NE(texts()[i].get(), texts()[j].get()) << a << " " << b;
        }
}

TEST(LayoutDataFormatDescriptions, CloseTextsShareOneForm) {
    for (const auto& [name, get] :
         std::vector<std::pair<std::string, Getter>>{{"CloseChart", getDescCloseChart},
                                                     {"CloseDrawing", getDescCloseDrawing},
                                                     {"CloseView", getDescCloseView}}) {
        const std::string text = get();
        // rfind with start position 0 can match only at the beginning, so it returns 0 exactly
        // when the text starts with the prefix.
        EXPECT_EQ(text.rfind(name + "() has no arguments; it closes ", 0), 0u) << name;
    }
    // Swapping both the capitalized and the lower-case "chart" for "view" must turn the chart text
    // into the view text byte for byte.
    EXPECT_EQ(replaceAll(replaceAll(getDescCloseChart(), "Chart", "View"), "chart", "view"),
              getDescCloseView());
    // The drawing text is the odd one out: it closes a whole script.
    EXPECT_NE(getDescCloseDrawing().find("closes a Korvex script."), std::string::npos);
}
