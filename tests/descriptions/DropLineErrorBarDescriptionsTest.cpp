/*
 * Checks the eight drop-line and error-bar descriptions. A table of textshape::Case entries, each
 * naming a text and its getter followed by the data that textshape::expectText and
 * expectNoStrayWhiteSpace check, is tested together with a few sentences whose exact wording and
 * position matter. The further tests pin four things: that the eight texts differ, that ErrorBars
 * and ErrorBarStyle share one line word for word, how DropLineStyle opens, and the list of five
 * error methods inside ErrorBars, read by fixed line indices.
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
using textshape::lineAt;

namespace {

const std::vector<Case>& cases() {
    // Built once as a function-local static, so all three tests that use it share the same eight
    // cases. Reordering entries changes nothing, since every check loops over the whole table.
    static const std::vector<Case> all = {
        {"DropLineStyle",
         getDescDropLineStyle,
         {1, 1},
         {},
         {},
         {"dropLineAxisIndex=x", "dropLineAxisIndex=y", "dropLineAxisIndex=all",
          "both the x-axis and the y-axis", "stroke, color and colorVariant", "gray",
          "1 pixel wide"},
         ""},
        {"DropLineReferenceLine",
         getDescDropLineReferenceLine,
         {1, 1, 1},
         {},
         {},
         {"reference line", "xStart, yStart and xEnd, yEnd", "stroke, color, colorVariant etc."},
         ""},
        {"DropLineReferencePoint",
         getDescDropLineReferencePoint,
         {1, 1, 1, 1, 1},
         {},
         {},
         {"radiate", "greater than 1", "DropLineStyle()",
          "only dropLineAxisIndex=x or dropLineAxisIndex=1", "xCenter and yCenter",
          "type, size, stroke, color, colorVariant etc.", "black", "symbolType=bullet",
          "diameter of 9 pixels"},
         ""},
        {"DropLineReferenceSeries",
         getDescDropLineReferenceSeries,
         {1},
         {},
         {},
         {"different series", "\"basic series\"", "1st argument seriesIndex"},
         ""},
        {"ErrorBarData",
         getDescErrorBarData,
         {1, 1, 1, 1},
         {},
         {},
         {"user-defined error values", "4th argument", "ErrorBars()", "type=valueList",
          "otherwise ErrorBarData() is ignored", "valueList1", "valueList2", "valueList3",
          "valueList4", "spaces, tabs or line feeds", "zeros"},
         ""},
        {"ErrorBars",
         getDescErrorBars,
         {1, 1, 1, 1, 6, 1},
         {},
         {},
         {"ErrorBars()", "1st argument seriesIndex", "2nd argument axisIndex", "axisIndex=all",
          "3rd argument errorDirection", "errorDirection=plus", "errorDirection=minus",
          "errorDirection=both", "the default is both", "standard error is calculated",
          "type=valueList", "ErrorBarData()", "addlData1 to addlData4"},
         ""},
        {"ErrorBarStyle",
         getDescErrorBarStyle,
         {1, 1, 1, 1, 1, 1},
         {},
         {},
         {"appearance of the error bars", "2nd argument axisIndex", "showCapsOnly=on", "capLength",
          "barStroke, barColor and barColorVariant", "black and one pixel wide"},
         ""},
        {"ErrorBarStyle2D",
         getDescErrorBarStyle2D,
         {1, 1, 1},
         {},
         {},
         {"ellipses or rectangles", "shapeType=oval", "shapeType=rect", "ellipses are drawn",
          "fillColor and fillColorVariant", "borderStroke, borderColor and borderColorVariant",
          "black border one pixel wide", "without fill"},
         ""},
    };
    return all;
}

} // namespace

TEST(DropLineErrorBarDescriptions, ShapeLinesFactsAndCharacters) {
    // The assert stops the test if an entry is added or dropped, before any per-text check runs.
    ASSERT_EQ(cases().size(), 8u);
    for (const Case& c : cases()) {
        textshape::expectText(c);
        textshape::expectNoStrayWhiteSpace(c);
    }
}

TEST(DropLineErrorBarDescriptions, DistinctTextsAndTheSharedSeriesSentence) {
    // distinctTexts must equal the number of cases, so no two getters may return identical text.
    EXPECT_EQ(textshape::distinctTexts(cases()), cases().size());
    // Both texts carry the same series sentence at lineAt(…, 2). Editing it in one text without
    // the other fails here.
    EXPECT_EQ(lineAt(getDescErrorBars(), 2), lineAt(getDescErrorBarStyle(), 2));
}

TEST(DropLineErrorBarDescriptions, DropLineStyleOpensWithItsSecondArgument) {
    // rfind with position 0 only tries a match starting at index 0. It returns 0 exactly when the
    // text begins with the phrase, and npos otherwise.
    EXPECT_EQ(getDescDropLineStyle().rfind("The 2nd argument dropLineAxisIndex", 0), 0u);
}

TEST(DropLineErrorBarDescriptions, ErrorMethodListNamesEachMethodWithItsDefault) {
    const auto lines = linesOf(getDescErrorBars());
    // The indices below rely on this count: lines[8] is the heading of the method list, lines[9]
    // to lines[13] are its five rows, and lines[15] is the closing sentence about addlData1.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[8].back(), ':');
    struct Row {
        const char* begins;
        const char* fact;
    };
    const Row rows[] = {
        {"- Standard error: ", "without meaning and are ignored"},
        {"- Standard deviation: ", "standard deviations (default: 1)"},
        {"- Percent error: ", "percent values (default: 5%)"},
        {"- Constant error: ", "constant values (default: 1)"},
        {"- User-defined error lists: ", "without meaning and are ignored"},
    };
    // Row i pairs with lines[9 + i]. Each line must start with its prefix, mention the range
    // addlData1...addlData4 and hold its fact; for example, Percent error must say "default: 5%".
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string& l = lines[9 + i];
        EXPECT_EQ(l.rfind(rows[i].begins, 0), 0u) << l;
        EXPECT_NE(l.find("addlData1...addlData4"), std::string::npos) << l;
        EXPECT_NE(l.find(rows[i].fact), std::string::npos) << l;
    }
    EXPECT_EQ(lines[15].rfind("addlData1 is the positive error in the x-direction", 0), 0u);
}
