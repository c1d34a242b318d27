/*
 * Tests breakFunctionHeader, which wraps a signature after ";" characters so that no line exceeds
 * a limit read from a callable. Continuation lines are indented to the column after the "(". One
 * test runs every signature in the table and checks the line properties and the break counts.
 * Another compares fixed signatures character for character. Further tests cover texts with no
 * usable break point and count how often the limit callable is read. A last test checks
 * createChars, which repeats a text a given number of times.
 */
#include "LineBreaking.h"
#include "SignatureTable.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using signatures::breakFunctionHeader;
using signatures::createChars;
using testsupport::linesOf;

namespace {

// The limit is passed as a callable because breakFunctionHeader reads it again at each use.
const auto limit73 = [] { return 73; };

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Removes every line ending together with the blanks that follow it.
std::string rejoined(const std::string& broken) {
    std::string out;
    for (const std::string& line : linesOf(broken)) {
        // The first line is kept whole. Each later line loses its leading blanks, and a line of
        // blanks only adds nothing.
        const std::size_t first = out.empty() ? 0 : line.find_first_not_of(' ');
        out += line.substr(first == std::string::npos ? line.size() : first);
    }
    return out;
}

} // namespace

TEST(LineBreaking, WholeTableBreaksAsDocumented) {
    std::map<int, int> signaturesByBreaks;
    std::set<std::string> brokenTwice, brokenThrice;
    int linesOf73 = 0;
    for (const auto& entry : signatures::signatureTable()) {
        const std::string signature = entry.signature;
        SCOPED_TRACE(signature);
        // Every signature must rejoin to itself, so the breaker may add only line endings and
        // indents.
        const std::string broken = breakFunctionHeader(signature, limit73);
        const std::vector<std::string> lines = linesOf(broken);
        const int breaks = static_cast<int>(lines.size()) - 1;
        ++signaturesByBreaks[breaks];
        if (breaks == 2) brokenTwice.insert(entry.name);
        if (breaks == 3) brokenThrice.insert(entry.name);

        if (breaks == 0) {
            EXPECT_EQ(broken, signature);
        }
        EXPECT_EQ(rejoined(broken), signature);
        // The indent is the name length plus one, which is the column just after the "(". For
        // "AddText" that is 8 blanks.
        const std::string indent = blanks(fw::Len(entry.name) + 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(fw::Len(lines[i]), 73) << lines[i];
            // Lines of exactly 73 characters show that the limit is inclusive.
            if (fw::Len(lines[i]) == 73) ++linesOf73;
            if (i + 1 < lines.size()) {
                // Every line except the last must end at a ";" break point.
                EXPECT_EQ(lines[i].back(), ';') << lines[i];
            }
            if (i > 0) {
                EXPECT_EQ(lines[i].substr(0, indent.size()), indent) << lines[i];
                // The continuation text must start exactly at the indent, with no extra blanks.
                EXPECT_NE(lines[i][indent.size()], ' ') << lines[i];
            }
        }
    }
    // There are 171 signatures in all.
    EXPECT_EQ(signaturesByBreaks, (std::map<int, int>{{0, 92}, {1, 51}, {2, 26}, {3, 2}}));
    EXPECT_EQ(linesOf73, 10);
    EXPECT_EQ(brokenThrice, (std::set<std::string>{"HighLowChart", "HighLowChart2D"}));
    EXPECT_EQ(brokenTwice, (std::set<std::string>{"AddArrow",
                                                  "AddPolygon",
                                                  "AddRoundRect",
                                                  "AddSlice",
                                                  "AddSmoothPolygon",
                                                  "AddSmoothPolyline",
                                                  "AddSymbol",
                                                  "AddText",
                                                  "AxisLabelBackground",
                                                  "AxisLabelStyle",
                                                  "AxisMajorTickLabelBackground",
                                                  "AxisMajorTickLabelStyle",
                                                  "AxisMinorTickLabelBackground",
                                                  "AxisMinorTickLabelOptions",
                                                  "AxisMinorTickLabelStyle",
                                                  "BoxPlotOptions",
                                                  "CandlestickChart",
                                                  "CandlestickChart2D",
                                                  "ChartDataWrite",
                                                  "DropLineReferencePoint",
                                                  "LegendOptions",
                                                  "MovingAverageOptions",
                                                  "PieChartCenterLabelBackground",
                                                  "PieChartCenterLabelStyle",
                                                  "PieChartInnerLabelBackground",
                                                  "PieChartInnerLabelStyle"}));
}

TEST(LineBreaking, DocumentedSignaturesBreakCharacterForCharacter) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"PieChartLabelOptions",
         {"PieChartLabelOptions(useRelativeLimits;outerLabelOffset;innerLabelOffset)"}},
        {"PieChartExplodes",
         {"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;",
          blanks(17) + "sliceIndex10000)"}},
        {"PieChartAuxLines",
         {"PieChartAuxLines(horizontalLength;extensionLength;vAlignment;stroke;",
          blanks(17) + "color;colorVariant)"}},
        {"AddText",
         {"AddText(xAnchor;yAnchor;text;font;size;style;color;hAlignment;vAlignment;",
          blanks(8) + "orientation;maxWidth;maxHeight;ellipsisPosition;shadowEffect;",
          blanks(8) + "shadowColor)"}},
        {"PieChartInnerLabelStyle",
         {"PieChartInnerLabelStyle(font;size;style;color;alignment;orientation;",
          blanks(24) + "maxWidth;maxHeight;ellipsisPosition;shadowEffect;",
          blanks(24) + "shadowColor)"}},
        {"HighLowChart",
         {"HighLowChart(appearanceConstants;doShiftIntervals;highLowChartType;",
          blanks(13) + "highTickMarkLen;highTickMarkAlign;lowTickMarkLen;",
          blanks(13) + "lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;",
          blanks(13) + "openTickMarkLen;openTickMarkAlign)"}},
        {"HighLowChart2D",
         {"HighLowChart2D(appearanceConstants;highLowChartType;highTickMarkLen;",
          blanks(15) + "highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;",
          blanks(15) + "closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;",
          blanks(15) + "openTickMarkAlign)"}},
        {"ChartDataWrite",
         {"ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;",
          blanks(15) + "elementSeparator;formatSpecifier1;formatSpecifier2;...;",
          blanks(15) + "formatSpecifier10000)"}},
        {"Barcode93", {"Barcode93(left;top;width;height;text;color)"}},
        {"CloseView", {"CloseView()"}},
    };
    for (const auto& c : cases) {
        std::string expected;
        for (const std::string& line : c.lines)
            expected += (expected.empty() ? "" : "\n") + line;
        EXPECT_EQ(breakFunctionHeader(signatures::signatureOf(c.name), limit73), expected)
            << c.name;
    }
}

TEST(LineBreaking, TextsWithoutABreakPointEndAndKeepEveryCharacter) {
    const std::string noSemicolon = "Foo(" + std::string(100, 'a') + ")";
    // The only ";" falls past column 73, so the text stays on one line even though it is too long.
    const std::string lateSemicolon = "Foo(" + std::string(80, 'a') + ";b)";
    const std::string tail = std::string(100, 'b') + ")";
    const struct {
        std::string text;
        int limit;
        std::string expected;
    } cases[] = {
        {"", 73, ""},
        {"", 0, ""},
        {"", -1, ""},
        {noSemicolon, 73, noSemicolon},
        {lateSemicolon, 73, lateSemicolon},
        // Broken once, then the rest has no ";" in reach and stays whole as the last line.
        {"F(a;" + tail, 73, "F(a;\n  " + tail},
        {"A(b;c)", 0, "A(b;c)"},
        {"A(b;c)", -5, "A(b;c)"},
        {"A(b;c)", 5, "A(b;\n  c)"},
        // No "(": continuation lines get no indent.
        {"ab;cd;ef;gh", 6, "ab;cd;\nef;gh"},
        // A ";" before the "(" and an indent wider than the limit: no later break point.
        {"x;" + std::string(12, 'y') + "(z;w)", 10,
         "x;\n" + blanks(15) + std::string(12, 'y') + "(z;w)"},
        // Columns count characters, not bytes.
        {"F\u00E9(ab;cd)", 6, "F\u00E9(ab;\n   cd)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(breakFunctionHeader(c.text, [&] { return c.limit; }), c.expected)
            << c.text.substr(0, 40) << " / " << c.limit;
    }
}

TEST(LineBreaking, ReadsTheLimitAtEveryUse) {
    int reads = 0;
    const auto counting = [&] {
        ++reads;
        return 73;
    };
    // A text that already fits reads the limit once.
    breakFunctionHeader(signatures::signatureOf("CloseView"), counting);
    EXPECT_EQ(reads, 1);

    // First test, four loop tests and three scans for a text broken three times.
    reads = 0;
    breakFunctionHeader(signatures::signatureOf("HighLowChart"), counting);
    // HighLowChart has three breaks. The reads are one first test, then three loop tests that
    // break and one that ends, then one scan per break: 1 + 4 + 3 = 8.
    EXPECT_EQ(reads, 8);

    // A limit that rises after the first test is honoured by the loop.
    reads = 0;
    const auto rising = [&] { return ++reads == 1 ? 5 : 73; };
    // The first read gives 5, so "A(b;c;d)", which is 8 long, enters the loop. The loop then reads
    // 73, finds that the text fits, and leaves it unbroken.
    EXPECT_EQ(breakFunctionHeader("A(b;c;d)", rising), "A(b;c;d)");
}

TEST(LineBreaking, CreateCharsRepeatsTheText) {
    EXPECT_EQ(createChars(" ", 8), blanks(8));
    EXPECT_EQ(createChars("ab", 3), "ababab");
    // A count of zero or below, or an empty text, gives an empty result.
    EXPECT_EQ(createChars(" ", 0), "");
    EXPECT_EQ(createChars("ab", -2), "");
    EXPECT_EQ(createChars("", 5), "");
}
