/*
 * Checks the description and example panes the main window fills for a function name, and the
 * description table behind them. The table test gathers every member of the numbered function
 * groups and requires that the 171 table entries name exactly those members, each with its own
 * getter. The window tests check that lookups ignore case but not trailing spaces, that unknown
 * names empty the panes, that every selection scrolls to the top, how example lines are joined,
 * and that the panes' look never changes.
 */
#include "DescriptionTable.h"
#include "Descriptions.h"
#include "ExampleTable.h"
#include "FunctionGroupTable.h"
#include "ProgramFixture.h"
#include "TextLines.h"

#include <set>

using testsupport::ProgramTest;

using ContentPanes = ProgramTest;

TEST(DescriptionTable, HoldsEveryScriptFunctionOnceWithItsOwnGetter) {
    std::set<std::string> members;
    // Groups are numbered from 1 to functionGroupCount, and fields are counted from 1.
    for (int k = 1; k <= browser::functionGroupCount; ++k) {
        const fw::Text list = browser::functionGroupMembers(k);
        for (int i = 1; i <= fw::CountFields(list, ","); ++i)
            members.insert(fw::NthField(list, ",", i));
    }
    std::set<std::string> names;
    // The getters go into a set of pointers, so a size of 171 means no two entries share a getter.
    std::set<fw::Text (*)()> getters;
    for (const auto& entry : descriptions::descriptionTable()) {
        names.insert(entry.name);
        getters.insert(entry.getter);
    }
    EXPECT_EQ(descriptions::descriptionTable().size(), 171u);
    // Set equality means no member lacks an entry and no entry names something outside the groups.
    EXPECT_EQ(names, members);
    EXPECT_EQ(getters.size(), 171u);
}

TEST_F(ContentPanes, DescriptionPaneShowsTheTextOfExactlyTheNamedFunction) {
    // Both case variants of ChartData map to the same getter, and names that share a prefix must
    // each map to their own text.
    const struct {
        const char* name;
        fw::Text (*text)();
    } cases[] = {
        {"BarChart", &Descriptions::getDescBarChart},
        {"BarChart2D", &Descriptions::getDescBarChart2D},
        {"ErrorBarStyle", &Descriptions::getDescErrorBarStyle},
        {"ErrorBarStyle2D", &Descriptions::getDescErrorBarStyle2D},
        {"ChartData", &Descriptions::getDescChartData},
        {"ChartDataOptions", &Descriptions::getDescChartDataOptions},
        {"chartdata", &Descriptions::getDescChartData},
        {"CHARTDATA", &Descriptions::getDescChartData},
        {"ChartDataUpperLimits", &Descriptions::getDescChartDataUpperLimits},
        {"ChartDataLowerLimits", &Descriptions::getDescChartDataLowerLimits},
    };
    for (const auto& c : cases) {
        window().setUpDescription(c.name);
        EXPECT_EQ(pane("txDescription").text(), c.text()) << c.name;
    }
    // The paired texts must differ; otherwise a swapped mapping would still pass the loop above.
    EXPECT_NE(Descriptions::getDescBarChart(), Descriptions::getDescBarChart2D());
    EXPECT_NE(Descriptions::getDescChartDataUpperLimits(),
              Descriptions::getDescChartDataLowerLimits());
}

TEST_F(ContentPanes, UnknownNamesEmptyBothPanes) {
    // Group names, names with a trailing space and getter names all empty the description; the
    // second list uses names that have no examples.
    for (const char* name :
         {"", "Charts", "Graphics Primitives", "ChartData ", "HeatMapOptions", "getDescAddArc"}) {
        // AddArc is shown first so each pane has text and a scroll to clear.
        window().showFunction("AddArc");
        window().showFunction(name);
        EXPECT_EQ(pane("txDescription").text(), "") << name;
        EXPECT_EQ(pane("txDescription").scrollPosition(), 0) << name;
    }
    for (const char* name : {"", "Charts", "CloseChart", "CloseDrawing", "CloseView", "AddArc "}) {
        window().showFunction("AddArc");
        window().showFunction(name);
        EXPECT_EQ(pane("txExamples").text(), "") << name;
        EXPECT_EQ(pane("txExamples").scrollPosition(), 0) << name;
    }
}

TEST_F(ContentPanes, EverySelectionShowsTheFirstLine) {
    auto& description = pane("txDescription");
    window().showFunction("ChartData");
    ASSERT_EQ(description.lineCount(), 47);
    description.userScrollTo(46);
    ASSERT_EQ(description.scrollPosition(), 46);
    window().showFunction("ChartData"); // the same text again
    EXPECT_EQ(description.scrollPosition(), 0);

    description.userScrollTo(46);
    window().showFunction("CloseDrawing");
    EXPECT_EQ(description.text(), Descriptions::getDescCloseDrawing());
    EXPECT_EQ(description.scrollPosition(), 0);

    auto& examples = pane("txExamples");
    window().showFunction("VectorPlotOptions");
    examples.userScrollTo(10);
    ASSERT_EQ(examples.scrollPosition(), 10);
    // The lowercase name shows the same text and still resets the scroll.
    window().showFunction("vectorplotoptions");
    EXPECT_EQ(examples.scrollPosition(), 0);
    EXPECT_EQ(examples.text(), examples::exampleTextOf("VectorPlotOptions"));
}

TEST_F(ContentPanes, ExamplesPaneJoinsTheLinesOfItsEntry) {
    window().showFunction("LegendTexts");
    // LegendTexts has a single example line, so the pane holds no line break.
    const fw::Text one = pane("txExamples").text();
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one.find('\n'), std::string::npos);

    window().showFunction("VectorPlotOptions");
    // The VectorPlotOptions entry joins into 11 lines, none of them blank.
    const auto lines = testsupport::linesOf(pane("txExamples").text());
    EXPECT_EQ(lines.size(), 11u);
    for (const auto& line : lines)
        EXPECT_FALSE(line.empty());

    // The script's line feed stays two characters on its line.
    window().showFunction("TitleText");
    EXPECT_EQ(testsupport::linesOf(pane("txExamples").text()).back(),
              "TitleText(\"Turnover\\nDepartment A\")");

    // The zero-width spaces of the PictureStyle lines reach the pane.
    window().showFunction("PictureStyle");
    EXPECT_EQ(testsupport::countOf(pane("txExamples").text(), "\u200b"), 8);
}

TEST_F(ContentPanes, PanesKeepTheirFontsColoursAndVisibility) {
    auto& description = pane("txDescription");
    auto& examples = pane("txExamples");
    // Compares font, size, colour, visibility and height all at once.
    const auto look = [](const fw::TextArea& p) {
        return std::make_tuple(p.textFont(), p.textSize(), p.textColor(), p.visible(), p.height());
    };
    const auto descriptionLook = look(description);
    const auto examplesLook = look(examples);
    const fw::Text caption = label("stExamples").text();
    for (const char* name : {"ChartData", "Charts", "", "CloseView"}) {
        window().showFunction(name);
        EXPECT_EQ(look(description), descriptionLook) << name;
        EXPECT_EQ(look(examples), examplesLook) << name;
        EXPECT_EQ(label("stExamples").text(), caption);
    }
}
