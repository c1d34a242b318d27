/*
 * Tests that drive the function lists, by group and by name, through simulated clicks and compare
 * what the detail panes then show against the signature, example and description tables. The
 * fixture reads every pane into a Fields snapshot, so one way of selecting a function can be
 * compared as a whole with another. expectEmptyCase checks the cleared state that folder rows,
 * clicks on empty space and unmatched names must leave behind. The last test calls showFunction
 * directly with arbitrary text to check how names are matched and that nothing lands in errors.
 */
#include "DescriptionTable.h"
#include "Descriptions.h"
#include "ExampleTable.h"
#include "FunctionGroupTable.h"
#include "PageName.h"
#include "ProgramFixture.h"
#include "SignatureTable.h"

#include "Views.h"
#include <algorithm>
#include <set>

using testsupport::ProgramTest;

namespace {

// Everything the function fields show.
struct Fields {
    fw::Text header;
    // One inner vector per row of lsArguments, holding that row's cell in every column, so a
    // difference in either rows or columns breaks equality.
    std::vector<std::vector<fw::Text>> arguments;
    fw::Text examples;
    fw::Text description;
    bool linkVisible;
    // The window's mWebLink value; expectEmptyCase shows that it falls back to browser::webBase()
    // when no function is shown.
    fw::Text webLink;

    // Member-wise equality, so two snapshots match only when all six values agree; the tests use
    // it through EXPECT_TRUE.
    bool operator==(const Fields& o) const {
        return header == o.header && arguments == o.arguments && examples == o.examples &&
               description == o.description && linkVisible == o.linkVisible && webLink == o.webLink;
    }
};

class FunctionLists : public ProgramTest {
protected:
    fw::ListBox& groups() { return list("lsFunctionsByGroup"); }
    fw::ListBox& names() { return list("lsFunctionsByName"); }

    // Reads the panes at the moment of the call, so call it only after the selection it should
    // capture.
    Fields fields() {
        Fields f;
        f.header = pane("txFunctionHeader").text();
        fw::ListBox& args = list("lsArguments");
        for (int r = 0; r < args.listCount(); ++r) {
            std::vector<fw::Text> cells;
            // columnCount is a field, not a call; MainWindowTest expects 6 for lsArguments, so
            // each row yields six cells.
            for (int c = 0; c < args.columnCount; ++c)
                cells.push_back(args.cell(r, c));
            f.arguments.push_back(cells);
        }
        f.examples = pane("txExamples").text();
        f.description = pane("txDescription").text();
        f.linkVisible = label("stWebLink").visible();
        f.webLink = window().mWebLink;
        return f;
    }

    // The empty case: no header, no argument rows, no examples or description, a hidden link, and
    // mWebLink set back to the bare base address.
    void expectEmptyCase() {
        EXPECT_EQ(pane("txFunctionHeader").text(), "");
        EXPECT_EQ(list("lsArguments").listCount(), 0);
        EXPECT_EQ(pane("txExamples").text(), "");
        EXPECT_EQ(pane("txDescription").text(), "");
        EXPECT_FALSE(label("stWebLink").visible());
        EXPECT_EQ(window().mWebLink, browser::webBase());
    }

    // ASSERT_NE inside a void helper returns only from the helper: a missing name is still
    // reported, but the calling test carries on.
    void selectByName(const std::string& name) {
        const auto rows = rowTexts("lsFunctionsByName");
        const auto it = std::find(rows.begin(), rows.end(), name);
        ASSERT_NE(it, rows.end()) << name;
        // The iterator's offset into rowTexts is used as the row index for the click.
        names().userClickRow(static_cast<int>(it - rows.begin()));
    }
};

} // namespace

// Collects the comma-separated members of all 17 groups into a multiset, so a name listed in two
// groups would count twice. The name list must hold exactly those 171 names as plain, non-bold
// rows with an empty second cell, in strictly rising TextCompare order, which also rules out any
// name appearing twice.
TEST_F(FunctionLists, NameListHoldsAllMembersSortedAsPlainRows) {
    std::multiset<std::string> members;
    // NthField counts fields from 1, so i runs from 1 to CountFields.
    for (int k = 1; k <= 17; ++k) {
        const fw::Text list = browser::functionGroupMembers(k);
        for (int i = 1; i <= fw::CountFields(list, ","); ++i)
            members.insert(fw::NthField(list, ",", i));
    }
    const auto rows = rowTexts("lsFunctionsByName");
    ASSERT_EQ(rows.size(), 171u);
    EXPECT_EQ(std::multiset<std::string>(rows.begin(), rows.end()), members);
    for (int r = 0; r < names().listCount(); ++r) {
        EXPECT_FALSE(names().isFolder(r));
        EXPECT_FALSE(names().cellBold(r, 0));
        EXPECT_EQ(names().cell(r, 1), "");
        if (r > 0) {
            EXPECT_LT(fw::TextCompare(rows[r - 1], rows[r]), 0) << rows[r];
        }
    }
}

// Worked order: Barcode128 precedes Barcode39 because '1' < '3' character by character, not by
// number. BarcodeQR precedes BarStyle because 'c' < 's' once case is ignored. ErrorBars precedes
// ErrorBarStyle because 's' equals 'S' and the shorter name ends first. A prefix such as
// VectorPlot comes before VectorPlot2D.
TEST_F(FunctionLists, NameListOrderComparesCharactersIgnoringCase) {
    const auto rows = rowTexts("lsFunctionsByName");
    // Each run stands in the list in this order, one name directly after the other.
    const std::vector<std::vector<std::string>> runs = {
        {"AddArc", "AddArrow", "AddEllipse"},
        {"VectorPlot", "VectorPlot2D", "VectorPlotOptions"},
        {"Barcode128", "Barcode39", "Barcode93"},
        {"BarcodeQR", "BarStyle"},
        {"ErrorBarData", "ErrorBars", "ErrorBarStyle", "ErrorBarStyle2D"},
        {"DropLineReferenceLine", "DropLineReferencePoint", "DropLineReferenceSeries",
         "DropLineStyle"},
        {"AreaChart", "AreaChart2D", "AreaChartOptions"},
    };
    for (const auto& run : runs) {
        // std::search finds each run as one contiguous block, so a name slipping in between would
        // fail the run.
        const auto it = std::search(rows.begin(), rows.end(), run.begin(), run.end());
        EXPECT_NE(it, rows.end()) << run.front();
    }
    EXPECT_EQ(rows.front(), "AddArc");
    EXPECT_EQ(rows.back(), "VectorPlotOptions");
}

// Opening the folder on row 6 puts DropLineStyle before DropLineReferenceLine, the reverse of
// their order in the name list, so the group list keeps the table's order rather than sorting.
TEST_F(FunctionLists, DropLinesKeepsItsStoredOrderInTheGroupList) {
    groups().userClickDisclosure(6);
    EXPECT_EQ(groups().cell(7, 0), "DropLineStyle");
    EXPECT_EQ(groups().cell(8, 0), "DropLineReferenceLine");
}

// Opening the folder on row 9 makes row 10 its first child. The header is the stored signature
// passed through auxBreakFunctionHeader, and the link is webBase plus the function's page path.
TEST_F(FunctionLists, SelectingAFunctionFillsEveryField) {
    groups().userClickDisclosure(9); // Graphics Primitives
    groups().userClickRow(10);       // AddArc
    ASSERT_EQ(groups().text(), "AddArc");
    EXPECT_EQ(pane("txFunctionHeader").text(),
              window().auxBreakFunctionHeader(signatures::signatureOf("AddArc")));
    EXPECT_EQ(pane("txExamples").text(), examples::exampleTextOf("AddArc"));
    EXPECT_EQ(pane("txDescription").text(), Descriptions::getDescAddArc());
    EXPECT_TRUE(label("stWebLink").visible());
    EXPECT_EQ(window().mWebLink, browser::webBase() + "/docs/refs/functions/add_arc/");
}

// Row 11 is the third child of the folder on row 8. restart() gives a fresh window, so the
// name-list selection starts from nothing, and the non-empty description keeps two empty snapshots
// from matching by accident.
TEST_F(FunctionLists, BothListsFillTheFieldsIdentically) {
    groups().userClickDisclosure(8); // Format
    groups().userClickRow(11);
    ASSERT_EQ(groups().text(), "SetThousandsSep");
    const Fields byGroup = fields();
    EXPECT_FALSE(byGroup.description.empty());

    restart();
    pickView(browser::View::ByName);
    selectByName("SetThousandsSep");
    EXPECT_TRUE(fields() == byGroup);
}

TEST_F(FunctionLists, FolderRowOrNoSelectionGivesTheEmptyCase) {
    groups().userClickDisclosure(9);
    groups().userClickRow(10); // AddArc first, so that every field has something to clear
    groups().userClickRow(3);  // the folder "Charts"
    EXPECT_EQ(groups().text(), "Charts");
    expectEmptyCase();

    // Reselecting AddArc before each clear means the clear itself, not the start state, is what
    // empties the panes.
    groups().userClickRow(10);
    groups().userClickRow(-1); // empty space: no row selected
    EXPECT_EQ(groups().listIndex(), -1);
    expectEmptyCase();

    // The name list must clear the panes in the same way as the group list.
    pickView(browser::View::ByName);
    selectByName("AddArc");
    names().userClickRow(-1);
    expectEmptyCase();
}

// Every row of the name list must show a link, whose path is built from functionPageName for that
// row's name.
TEST_F(FunctionLists, EveryNameReachesItsDescriptionAndExamples) {
    pickView(browser::View::ByName);
    for (int r = 0; r < names().listCount(); ++r) {
        names().userClickRow(r);
        const fw::Text name = names().text();
        // Only these three have no example line, and only HeatMapOptions no description.
        const bool noExamples =
            name == "CloseChart" || name == "CloseDrawing" || name == "CloseView";
        EXPECT_EQ(pane("txExamples").text().empty(), noExamples) << name;
        EXPECT_EQ(pane("txDescription").text().empty(), name == "HeatMapOptions") << name;
        EXPECT_TRUE(label("stWebLink").visible()) << name;
        EXPECT_EQ(window().mWebLink, browser::webBase() + "/docs/refs/functions/" +
                                         browser::functionPageName(name) + "/");
    }
}

// Only differences of letter case are forgiven. Surrounding or inner blanks, a trailing newline,
// quotes and a group name such as Curve Fitting all give the empty case.
TEST_F(FunctionLists, TheRoadTakesAnyText) {
    // The road with texts no list row holds: it never fails, and the panes show the empty case
    // unless the text names a function up to letter case.
    const struct {
        const char* text;
        const char* shows; // the function whose description shows, or "" for none
    } cases[] = {
        {"", ""},           {"Curve Fitting", ""},      {"ErrorBars ", ""},
        {" ErrorBars", ""}, {"errorbars", "ErrorBars"}, {"ERRORBARS", "ErrorBars"},
        {"Error Bars", ""}, {"AddArc\n", ""},           {"\xff\xfe(", ""},
        {"\"AddArc\"", ""},
    };
    for (const auto& c : cases) {
        window().showFunction(c.text);
        fw::Text expected;
        // The expected description is the getter of the table entry whose name equals shows
        // exactly; it stays empty when no entry matches.
        for (const auto& entry : descriptions::descriptionTable())
            if (std::string(c.shows) == entry.name) expected = entry.getter();
        EXPECT_EQ(pane("txDescription").text(), expected) << c.text;
        EXPECT_EQ(pane("txExamples").text(), examples::exampleTextOf(c.shows)) << c.text;
        // The link follows the signature pane, which the road set first.
        EXPECT_EQ(label("stWebLink").visible(), !pane("txFunctionHeader").text().empty()) << c.text;
    }
    // A 5000-character name must match nothing and raise nothing; errors is checked once, after
    // all the cases.
    window().showFunction(std::string(5000, 'A'));
    EXPECT_EQ(pane("txDescription").text(), "");
    EXPECT_TRUE(errors.empty());
}
