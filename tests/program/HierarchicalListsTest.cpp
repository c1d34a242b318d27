/*
 * Tests the collapsible folders of the group, constant and format lists. Each folder row carries
 * its comma-separated members in cell 1; opening a folder inserts them as plain rows below it, and
 * closing removes them. The open/close-all triangle reflects whether any folder is open, and
 * countTriangleActions counts its Action calls while still forwarding them to
 * btOpenCloseAll_Action. RemovalRecorder becomes the list's observer to capture removal notices,
 * and a Change binding counts selection changes as rows shift around the selected row.
 */
#include "ConstantTable.h"
#include "Descriptions.h"
#include "FunctionGroupTable.h"
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

namespace {

// Stands in for a list's peer and records the rows the list announces as removed.
class RemovalRecorder : public fw::ControlObserver {
public:
    // Holds the list by reference and registers itself as its observer; the destructor unregisters
    // it, so a recorder must be destroyed before its list.
    explicit RemovalRecorder(fw::ListBox& list) : list_(list) { list_.setObserver(this); }
    ~RemovalRecorder() override { list_.setObserver(nullptr); }
    // Each call appends its inclusive range in ascending order, so the descending {21, 20, 19, 18,
    // 17} seen on collapse can only come from one single-row call per child.
    void rowsAboutToBeRemoved(int first, int last) override {
        for (int row = first; row <= last; ++row)
            removed.push_back(row);
    }
    std::vector<int> removed;

private:
    fw::ListBox& list_;
};

class HierarchicalLists : public ProgramTest {
protected:
    fw::ListBox& groups() { return list("lsFunctionsByGroup"); }
    // Rows of `name` from `first` on, cell 0 each.
    std::vector<std::string> rowsFrom(const std::string& name, int first, int count) {
        const auto all = rowTexts(name);
        return {all.begin() + first, all.begin() + first + count};
    }
    // Counts the triangle's Actions while still running the window's handler.
    void countTriangleActions() {
        // Replaces whatever Action handler the triangle had; the lambda captures this, so it
        // relies on the fixture outliving the binding.
        triangle().Action.bind([this] {
            ++triangleActions;
            window().btOpenCloseAll_Action();
        });
    }
    int triangleActions = 0;
};

} // namespace

// Folder k sits on row k-1, named by field k of functionGroupNames, with no row selected and the
// triangle off.
TEST_F(HierarchicalLists, StartAsBoldCollapsedFoldersCarryingTheirMembers) {
    ASSERT_EQ(groups().listCount(), 17);
    for (int k = 1; k <= 17; ++k) {
        const int row = k - 1;
        EXPECT_EQ(groups().cell(row, 0), fw::NthField(browser::functionGroupNames, ",", k));
        EXPECT_EQ(groups().cell(row, 1), browser::functionGroupMembers(k));
        EXPECT_TRUE(groups().isFolder(row));
        EXPECT_FALSE(groups().expanded(row));
        EXPECT_TRUE(groups().cellBold(row, 0));
    }
    EXPECT_EQ(groups().cell(0, 0), "Axes");
    EXPECT_EQ(groups().cell(16, 0), "Title");
    EXPECT_EQ(groups().listIndex(), -1);
    EXPECT_FALSE(triangle().value());
}

// Format on row 8 has three members, which fill rows 9 to 11 and push the next folder from row 9
// to row 12, taking the count from 17 to 20.
TEST_F(HierarchicalLists, ExpandingFormatInsertsItsMembersBelowIt) {
    groups().userClickDisclosure(8);
    EXPECT_TRUE(groups().expanded(8));
    EXPECT_EQ(rowsFrom("lsFunctionsByGroup", 8, 5),
              (std::vector<std::string>{"Format", "DateTimeOptions", "SetDecimalPoint",
                                        "SetThousandsSep", "Graphics Primitives"}));
    EXPECT_EQ(groups().listCount(), 20);
    for (int row = 9; row <= 11; ++row) {
        EXPECT_FALSE(groups().isFolder(row));
        EXPECT_FALSE(groups().cellBold(row, 0));
        EXPECT_EQ(groups().cell(row, 1), "");
    }
    EXPECT_TRUE(groups().isFolder(12));
    EXPECT_TRUE(triangle().value());
    EXPECT_TRUE(triangle().doRunActionEvent);
}

// Axes has 18 members on rows 1 to 18, which moves Backgrounds from row 1 to row 19 and the count
// to 35; Backgrounds adds 4 more for 39.
TEST_F(HierarchicalLists, ExpandingAxesThenBackgroundsPlacesEachUnderItsFolder) {
    groups().userClickDisclosure(0);
    EXPECT_EQ(groups().listCount(), 35);
    EXPECT_EQ(groups().cell(1, 0), "AxisLabelBackground");
    EXPECT_EQ(groups().cell(18, 0), "ScalingOptions");
    ASSERT_EQ(groups().cell(19, 0), "Backgrounds");
    groups().userClickDisclosure(19);
    EXPECT_EQ(rowsFrom("lsFunctionsByGroup", 19, 6),
              (std::vector<std::string>{"Backgrounds", "Background", "BackgroundPict",
                                        "ChartBackground", "ChartBackgroundPict", "Barcodes"}));
    EXPECT_EQ(groups().listCount(), 39);
}

// Title, the last folder on row 16, has five members on rows 17 to 21. The recorder is attached
// only after opening, so it sees only the collapse.
TEST_F(HierarchicalLists, CollapsingTitleRemovesItsChildrenLastFirst) {
    groups().userClickDisclosure(16);
    ASSERT_EQ(groups().listCount(), 22);
    ASSERT_TRUE(triangle().value());
    RemovalRecorder recorder(groups());
    groups().userClickDisclosure(16);
    EXPECT_EQ(recorder.removed, (std::vector<int>{21, 20, 19, 18, 17}));
    EXPECT_EQ(groups().listCount(), 17);
    EXPECT_FALSE(groups().expanded(16));
    EXPECT_FALSE(triangle().value()); // 17 rows are not more than 17 folders
}

TEST_F(HierarchicalLists, TriangleShowsWhetherAnyFolderIsOpen) {
    countTriangleActions();
    // Each step: disclosure click on a row, then rows and triangle.
    const struct {
        int row;
        int rows;
        bool open;
    } steps[] = {
        {8, 20, true},   // Format opens
        {0, 38, true},   // Axes opens
        {26, 35, true},  // Format, now at row 26, closes while Axes stays open
        {0, 17, false},  // Axes closes: nothing open
        {16, 22, true},  // Title opens
        {16, 17, false}, // and closes
    };
    // Exactly one Action per click, including the third step, where the triangle stays open.
    int actions = 0;
    for (const auto& s : steps) {
        groups().userClickDisclosure(s.row);
        EXPECT_EQ(groups().listCount(), s.rows) << "row " << s.row;
        EXPECT_EQ(triangle().value(), s.open) << "row " << s.row;
        // The setting raised Action with the flag cleared, so no list was rebuilt.
        EXPECT_EQ(triangleActions, ++actions);
        EXPECT_TRUE(triangle().doRunActionEvent);
    }
}

// 188 rows = 17 folders + 171 members, the same count the name list holds.
TEST_F(HierarchicalLists, FullyExpandedListsHoldEveryMemberInStoredOrder) {
    // From the last folder up, so that the folder rows above keep their indices.
    for (int row = 16; row >= 0; --row)
        groups().userClickDisclosure(row);
    ASSERT_EQ(groups().listCount(), 188);
    int row = 0;
    for (int k = 1; k <= 17; ++k) {
        EXPECT_TRUE(groups().isFolder(row));
        EXPECT_TRUE(groups().cellBold(row, 0));
        const fw::Text members = browser::functionGroupMembers(k);
        const int n = fw::CountFields(members, ",");
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(groups().cell(row + i, 0), fw::NthField(members, ",", i));
            EXPECT_FALSE(groups().cellBold(row + i, 0));
        }
        // Each folder is followed directly by its n members, so the next folder sits n + 1 rows
        // further down.
        row += n + 1;
    }

    // The constant folders are opened bottom-up for the same reason: opening one never moves a
    // folder above it.
    pickView(browser::View::Constants);
    auto& constants = list("lsConstants");
    for (int r = constants.listCount() - 1; r >= 0; --r)
        constants.userClickDisclosure(r);
    EXPECT_EQ(constants.listCount(), 565);
    // A padded member keeps its blanks.
    EXPECT_EQ(constants.cell(0, 0), browser::constantTable()[0].name);
    // Row 1 is the first member of the first constant group, shown with its leading blanks.
    EXPECT_EQ(constants.cell(1, 0), "  0...default");

    EXPECT_EQ(list("lsFormats").listCount(), 6); // opened expanded
}

// Opening one folder adds only its members, so 64 is the collapsed row count and the list grows by
// the member count of folder 40.
TEST_F(HierarchicalLists, ExpandingOneConstantGroupOpensTheTriangle) {
    pickView(browser::View::Constants);
    ASSERT_FALSE(triangle().value());
    list("lsConstants").userClickDisclosure(40);
    EXPECT_TRUE(triangle().value());
    EXPECT_EQ(list("lsConstants").listCount(),
              64 + fw::CountFields(browser::constantTable()[40].members, ","));
}

// The double click toggles only the folder that is selected, hence the single click first. Curve
// Fitting's three members fill rows 5 to 7.
TEST_F(HierarchicalLists, DoubleClickTogglesTheSelectedFolder) {
    groups().userClickRow(4);
    groups().userDoubleClickRow(4);
    EXPECT_TRUE(groups().expanded(4));
    EXPECT_EQ(rowsFrom("lsFunctionsByGroup", 4, 5),
              (std::vector<std::string>{"Curve Fitting", "CurveFitting", "CurveFittingLineStyle",
                                        "CurveFittingOptions", "Data"}));
    EXPECT_TRUE(triangle().value());
    groups().userClickRow(4);
    groups().userDoubleClickRow(4);
    EXPECT_FALSE(groups().expanded(4));
    EXPECT_EQ(groups().listCount(), 17);
    EXPECT_FALSE(triangle().value());
}

TEST_F(HierarchicalLists, DoubleClickOnAChildRowEmptySpaceOrNoSelectionChangesNothing) {
    groups().userClickDisclosure(8);
    countTriangleActions();
    const auto before = rowTexts("lsFunctionsByGroup");

    groups().userClickRow(10); // SetDecimalPoint
    groups().userDoubleClickRow(10);
    EXPECT_EQ(groups().listIndex(), 10);

    groups().userClickRow(-1); // empty space below the rows
    groups().userDoubleClickRow(-1);

    // A double click reaching the list with nothing selected.
    ASSERT_EQ(groups().listIndex(), -1);
    groups().userDoubleClickRow(8);

    // Not one of the three double clicks changed the rows, the folder state or the triangle, and
    // none raised an error.
    EXPECT_EQ(rowTexts("lsFunctionsByGroup"), before);
    EXPECT_TRUE(groups().expanded(8));
    EXPECT_EQ(triangleActions, 0);
    EXPECT_TRUE(errors.empty());
}

// Setting the state a folder already has is a no-op: closing closed Charts (row 3) or opening it a
// second time changes nothing. Only the real opening adds its 46 members and raises one triangle
// Action.
TEST_F(HierarchicalLists, SettingTheStateAFolderAlreadyHasChangesNothing) {
    countTriangleActions();
    groups().setExpanded(3, false);
    EXPECT_EQ(groups().listCount(), 17);
    groups().setExpanded(3, true);
    groups().setExpanded(3, true);
    EXPECT_EQ(groups().listCount(), 17 + 46);
    EXPECT_EQ(triangleActions, 1);
    groups().setExpanded(5, true); // a child row of Charts, not a folder
    EXPECT_EQ(groups().listCount(), 17 + 46);
    EXPECT_EQ(triangleActions, 1);
}

// Right opens selected Backgrounds (4 members, 21 rows), Down moves to its first child and shows
// that child's description, and Up returns to the folder so that Left can close it.
TEST_F(HierarchicalLists, KeyboardOpensAndClosesTheSelectedFolder) {
    groups().userClickRow(1); // Backgrounds
    key(fw::Chr(fw::keys::Right));
    EXPECT_TRUE(groups().expanded(1));
    EXPECT_EQ(groups().listCount(), 21);
    key(fw::Chr(fw::keys::Down));
    EXPECT_EQ(groups().text(), "Background");
    EXPECT_EQ(pane("txDescription").text(), Descriptions::getDescBackground());
    key(fw::Chr(fw::keys::Up));
    key(fw::Chr(fw::keys::Left));
    EXPECT_FALSE(groups().expanded(1));
    EXPECT_EQ(groups().listCount(), 17);
    EXPECT_FALSE(triangle().value());
}

// The binding counts Change calls and still forwards them to the window's handler, so the panes
// keep updating.
TEST_F(HierarchicalLists, SelectionFollowsItsRowAndIsClearedWhenItsRowGoes) {
    int changes = 0;
    groups().Change.bind([&] {
        ++changes;
        window().lsFunctionsByGroup_Change();
    });
    groups().userClickRow(16); // Title
    ASSERT_EQ(changes, 1);
    // The selection moves with its row, from 16 to 34 and back, and raises no Change because the
    // same row stays selected.
    groups().userClickDisclosure(0); // 18 rows inserted above
    EXPECT_EQ(groups().listIndex(), 34);
    EXPECT_EQ(groups().text(), "Title");
    groups().userClickDisclosure(0);
    EXPECT_EQ(groups().listIndex(), 16);
    EXPECT_EQ(changes, 1); // the same row stayed selected

    groups().userClickDisclosure(9); // Graphics Primitives
    groups().userClickRow(10);       // AddArc
    ASSERT_EQ(pane("txDescription").text(), Descriptions::getDescAddArc());
    // Closing the folder removes the selected AddArc row, which clears the selection, raises the
    // third Change and empties the panes.
    groups().userClickDisclosure(9);
    EXPECT_EQ(groups().listIndex(), -1);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(pane("txFunctionHeader").text(), "");
    EXPECT_EQ(pane("txDescription").text(), "");
    EXPECT_FALSE(label("stWebLink").visible());

    // A rebuild empties the list and so clears the selection too.
    groups().userClickDisclosure(9);
    groups().userClickRow(10);
    ASSERT_EQ(changes, 4);
    // Rebuilding the list brings it back to its 17 collapsed folders; emptying it drops the
    // selection and raises the fifth Change.
    window().setUpFunctionsByGroupList();
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(groups().listIndex(), -1);
    EXPECT_EQ(groups().listCount(), 17);
    EXPECT_EQ(pane("txDescription").text(), "");
}
