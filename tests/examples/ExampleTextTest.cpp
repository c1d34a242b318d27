/*
 * Checks exampleTextOf against exampleTable: each entry's text joins its lines with fw::EndOfLine
 * and leaves none after the last. A few named entries hold fixed text, names without lines or
 * outside the table give empty text, and the lookup ignores letter case.
 */
#include "ExampleTable.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using examples::exampleTable;
using examples::exampleTextOf;

TEST(ExampleText, JoinsEachEntryByLineEndingsWithNoneAfterTheLast) {
    for (const examples::ExampleEntry& entry : exampleTable()) {
        SCOPED_TRACE(entry.name);
        std::string expected;
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            expected += (i > 0 ? fw::EndOfLine() : std::string()) + entry.lines[i];
        const fw::Text text = exampleTextOf(entry.name);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(testsupport::countOf(text, fw::EndOfLine()),
                  entry.lines.empty() ? 0 : static_cast<int>(entry.lines.size()) - 1);
        EXPECT_EQ(testsupport::linesOf(text),
                  std::vector<std::string>(entry.lines.begin(), entry.lines.end()));
    }
}

TEST(ExampleText, ShowsTheEdgeEntries) {
    EXPECT_EQ(exampleTextOf("LegendTexts"),
              "LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")");
    EXPECT_EQ(testsupport::countOf(exampleTextOf("VectorPlotOptions"), fw::EndOfLine()), 10);
    // With no '\n', rfind gives npos and npos + 1 wraps to 0, so the whole text is compared.
    EXPECT_EQ(exampleTextOf("TitleText").substr(exampleTextOf("TitleText").rfind('\n') + 1),
              "TitleText(\"Turnover\\nDepartment A\")");
    const fw::Text heatMap = exampleTextOf("HeatMap");
    EXPECT_NE(heatMap.find("*/ " + fw::EndOfLine()), std::string::npos);
}

TEST(ExampleText, IsEmptyForEntriesWithoutLinesAndForNamesOutsideTheTable) {
    // A trailing space or an inner space ("Error Bars") gives no match, so only letter case is
    // ignored.
    for (const char* name : {"CloseChart", "CloseDrawing", "CloseView", "Charts", "Error Bars",
                             "Curve Fitting", "", "AreaChart ", "NoSuchFunction"})
        EXPECT_EQ(exampleTextOf(name), "") << name;
}

TEST(ExampleText, IgnoresLetterCaseOfTheName) {
    EXPECT_EQ(exampleTextOf("barcode93"), exampleTextOf("Barcode93"));
    EXPECT_EQ(exampleTextOf("TREEMAP"), "TreeMap()" + fw::EndOfLine() + "TreeMap(label+shadow)");
    EXPECT_EQ(exampleTextOf("errorbars"), exampleTextOf("ErrorBars"));
    // Without this, two empty texts would pass the comparison above.
    EXPECT_FALSE(exampleTextOf("errorbars").empty());
}
