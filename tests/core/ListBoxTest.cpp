/*
 * Tests a hierarchical ListBox the way the program uses it. Folders carry their members in a
 * hidden second cell, and ExpandRow and CollapseRow handlers add and remove the child rows, so the
 * list itself decides only where rows land, which row stays selected, and what it tells Change and
 * its peer. Rows added inside an ExpandRow handler go directly under the expanding folder, even
 * when handlers nest or remove rows above it; outside an expansion they append at depth 0. Before
 * each test, the fixture binds the outline, fills folders A, B and C, and logs every Change with
 * the index and count at that moment.
 */
#include "CoreFixture.h"

#include "Exceptions.h"

using namespace fw;
using namespace coretest;

namespace {

struct Folder {
    Text name;
    Text members; // joined by ","
};

// Folders carry their members in the hidden cell 1; the ExpandRow handler adds one row per
// member and the CollapseRow handler removes them, the last one first.
void bindOutline(ListBox& ls) {
    // Fields are numbered from 1. Each member is added as an empty row and then filled, so a peer
    // hears the insertion and then a change of that row; "c1,c2,c3" gives three rows.
    ls.ExpandRow.bind([&ls](int row) {
        const Text members = ls.cell(row, 1);
        for (int i = 1; i <= CountFields(members, ","); ++i) {
            ls.addRow("");
            ls.setCell(ls.lastIndex(), 0, NthField(members, ",", i));
        }
    });
    // Removes from the last child up: a folder at row 2 with three members loses rows 5, 4 and 3
    // in that order, so each index still names a child when it is removed.
    ls.CollapseRow.bind([&ls](int row) {
        const int n = CountFields(ls.cell(row, 1), ",");
        for (int i = row + n; i > row; --i)
            ls.removeRow(i);
    });
}

// Clearing first means a rebuild drops any selection, with Change. Bold is set in a second pass
// once every folder row exists.
void fillFolders(ListBox& ls, const std::vector<Folder>& folders) {
    ls.deleteAllRows();
    for (const Folder& f : folders) {
        ls.addFolder("");
        ls.setCell(ls.lastIndex(), 0, f.name);
        ls.setCell(ls.lastIndex(), 1, f.members);
    }
    for (int row = 0; row < ls.listCount(); ++row)
        ls.setCellBold(row, 0, true);
}

std::vector<Text> shown(const ListBox& ls) {
    std::vector<Text> out;
    for (int row = 0; row < ls.listCount(); ++row)
        out.push_back(ls.cell(row, 0));
    return out;
}

using Texts = std::vector<Text>;

class ListBoxTest : public CoreTest {
protected:
    // After construction the list holds A (a1,a2), B (b1) and C (c1,c2,c3), all collapsed and
    // bold, with nothing selected.
    ListBoxTest()
        : w(makeStandard()), ls(w.need<ListBox>("ls")), bt(w.need<DisclosureTriangle>("bt")) {
        bindOutline(ls);
        fillFolders(ls, {{"A", "a1,a2"}, {"B", "b1"}, {"C", "c1,c2,c3"}});
        ls.Change.bind([this] {
            log.push_back("Change " + Str(ls.listIndex()) + " of " + Str(ls.listCount()));
        });
    }
    TestWindow& w;
    ListBox& ls;
    DisclosureTriangle& bt;
};

// Expanding B puts b1 at row 2, and lastIndex names it. Expanding A then adds a1 and a2 at rows 1
// and 2, pushing B and C down by two; lastIndex is 2 because a2 was the last row added, not the
// last row in the list.
TEST_F(ListBoxTest, ExpandingPlacesTheAddedRowsDirectlyUnderTheFolder) {
    ls.userClickDisclosure(1);
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "b1", "C"}));
    EXPECT_EQ(ls.lastIndex(), 2);
    EXPECT_TRUE(ls.expanded(1));

    ls.setExpanded(0, true);
    EXPECT_EQ(shown(ls), (Texts{"A", "a1", "a2", "B", "b1", "C"}));
    EXPECT_EQ(ls.lastIndex(), 2);
    EXPECT_EQ(ls.rowDepth(1), 1);
    EXPECT_FALSE(ls.isFolder(1));
    EXPECT_TRUE(ls.isFolder(5));

    // Bold and the hidden member list moved with the folders; the children are not bold.
    EXPECT_TRUE(ls.cellBold(3, 0));
    EXPECT_TRUE(ls.cellBold(5, 0));
    EXPECT_FALSE(ls.cellBold(4, 0));
    EXPECT_EQ(ls.cell(5, 1), "c1,c2,c3");
    EXPECT_EQ(ls.cell(4, 1), "");

    ls.setExpanded(0, false);
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "b1", "C"}));
    // The disclosure click neither selects nor raises Change.
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_TRUE(log.empty());
}

// Once an expansion is over, addRow appends at the end at depth 0, and lastIndex follows it to 5.
TEST_F(ListBoxTest, AppendsOutsideAnExpansion) {
    ls.setExpanded(0, true);
    ls.addRow("tail");
    EXPECT_EQ(shown(ls), (Texts{"A", "a1", "a2", "B", "C", "tail"}));
    EXPECT_EQ(ls.lastIndex(), 5);
    EXPECT_EQ(ls.rowDepth(5), 0);
}

// C is selected at row 2. Two rows inserted above move it to 4, removing a1 above moves it to 3,
// and removing c2 below leaves it there; the index follows its row without Change.
TEST_F(ListBoxTest, SelectionFollowsItsRowWithoutChange) {
    ls.setListIndex(2);
    ASSERT_EQ(log, (Texts{"Change 2 of 3"}));
    ls.userClickDisclosure(0); // rows inserted above the selection
    EXPECT_EQ(ls.listIndex(), 4);
    EXPECT_EQ(ls.text(), "C");
    ls.setExpanded(4, true); // the selected folder's children go below it
    EXPECT_EQ(ls.listIndex(), 4);
    ls.removeRow(1); // removed above
    EXPECT_EQ(ls.listIndex(), 3);
    EXPECT_EQ(ls.text(), "C");
    ls.removeRow(5); // removed below
    EXPECT_EQ(ls.listIndex(), 3);
    EXPECT_EQ(log, (Texts{"Change 2 of 3"}));
}

// C at row 2 expands to c1..c3 at rows 3..5, and c2 at row 4 is selected. The collapse removes c3,
// then c2; Change fires right after c2 goes, while four rows remain, and then c1 goes, leaving
// three.
TEST_F(ListBoxTest, CollapsingTheFolderOfTheSelectedChildRaisesChangeOnceAfterTheRemoval) {
    ls.setExpanded(2, true);
    ls.userClickRow(4); // c2
    ASSERT_EQ(ls.text(), "c2");
    log.clear();
    ls.userClickDisclosure(2);
    EXPECT_EQ(log, (Texts{"Change -1 of 4"})); // right after c2 went, before c1 goes
    EXPECT_EQ(ls.listCount(), 3);
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_EQ(ls.text(), "");
}

// Trace: 1 raises Change; setting 1 again and clicking 1 do not; 0 does; the first click below the
// rows clears the selection with Change, and the second does not; 99 and setListIndex(-1) raise
// nothing. Adding a row and then removing it (row 3) raise nothing either.
TEST_F(ListBoxTest, ChangeOnlyWhenTheSelectedRowChanges) {
    ls.setListIndex(1);
    ls.setListIndex(1);
    ls.userClickRow(1);
    ls.userClickRow(0);
    ls.userClickRow(-1); // below the last row
    ls.userClickRow(-1);
    ls.userClickRow(99);
    ls.setListIndex(-1);
    ls.addRow("new");
    ls.removeRow(3);
    EXPECT_EQ(log, (Texts{"Change 1 of 3", "Change 0 of 3", "Change -1 of 3"}));

    log.clear();
    ls.deleteAllRows(); // nothing selected
    EXPECT_TRUE(log.empty());
    fillFolders(ls, {{"A", "a1"}, {"B", "b1"}});
    ls.setListIndex(1);
    ls.setScrollPosition(1);
    log.clear();
    // With a row selected, clearing raises Change once the count is already 0, and resets the
    // scroll and lastIndex.
    ls.deleteAllRows();
    EXPECT_EQ(log, (Texts{"Change -1 of 0"}));
    EXPECT_EQ(ls.scrollPosition(), 0);
    EXPECT_EQ(ls.lastIndex(), -1);
}

TEST_F(ListBoxTest, SelectingScrollsTheRowIntoView) {
    ListBox& other = w.need<ListBox>("ls2");
    for (int i = 0; i < 30; ++i)
        other.addRow(Str(i));
    // After each selection, the row lies in the visible window: scrollPosition <= row <
    // scrollPosition + visibleRowCount.
    for (const int row : {20, 29, 3, 0, 14}) {
        other.setListIndex(row);
        EXPECT_LE(other.scrollPosition(), row);
        EXPECT_GT(other.scrollPosition() + other.visibleRowCount(), row);
    }
}

TEST_F(ListBoxTest, AddingRowsOrFocusingNeverSelects) {
    ls.addRow("x");
    ls.userFocus();
    EXPECT_TRUE(ls.hasFocus());
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_EQ(ls.text(), "");
    EXPECT_TRUE(log.empty());
}

// The rows are A, a1, a2, B, C and plain, six in all. No case calls a handler or changes the
// count; only row 0 reads as expanded, and rows out of range read false without throwing.
TEST_F(ListBoxTest, SetExpandedIgnoresEverythingButAChangeOfAFolder) {
    ls.setExpanded(0, true);
    ls.addRow("plain");
    log.clear();
    ls.ExpandRow.bind([this](int row) { log.push_back("Expand " + Str(row)); });
    ls.CollapseRow.bind([this](int row) { log.push_back("Collapse " + Str(row)); });
    const std::vector<std::pair<int, bool>> noOps = {
        {0, true},   // already expanded
        {3, false},  // already collapsed
        {1, true},   // a child row
        {5, true},   // a plain row
        {-1, true},  // nothing selected
        {-1, false}, //
        {6, true},   // one past the end
        {1000, false},
    };
    for (const auto& [row, value] : noOps) {
        EXPECT_NO_THROW(ls.setExpanded(row, value)) << row;
        EXPECT_EQ(ls.expanded(row), row == 0) << row;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ls.listCount(), 6);
}

// Each bad row or column throws OutOfBoundsException before anything changes. Rows must lie in
// 0..count-1, with -1 also allowed for setListIndex; a column may lie beyond those shown but may
// not be negative.
TEST_F(ListBoxTest, BadRowsAndIndexesThrowOutOfBounds) {
    const int n = ls.listCount();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"ListIndex -2", [&] { ls.setListIndex(-2); }},
        {"ListIndex count", [&] { ls.setListIndex(n); }},
        {"Cell -1", [&] { (void)ls.cell(-1, 0); }},
        {"Cell count", [&] { (void)ls.cell(n, 0); }},
        {"Cell column -1", [&] { (void)ls.cell(0, -1); }},
        {"set Cell count", [&] { ls.setCell(n, 0, "x"); }},
        {"set Cell column -1", [&] { ls.setCell(0, -1, "x"); }},
        {"CellBold count", [&] { (void)ls.cellBold(n, 0); }},
        {"set CellBold -1", [&] { ls.setCellBold(-1, 0, true); }},
        {"CellAlignment column -1", [&] { (void)ls.cellAlignment(0, -1); }},
        {"set CellAlignment count", [&] { ls.setCellAlignment(n, 0, Alignment::Center); }},
        {"RemoveRow -1", [&] { ls.removeRow(-1); }},
        {"RemoveRow count", [&] { ls.removeRow(n); }},
    };
    for (const auto& [what, call] : cases)
        EXPECT_THROW(call(), OutOfBoundsException) << what;
    EXPECT_EQ(ls.listCount(), n);
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_TRUE(log.empty());
}

// Though columnCount is 2, setCell stores column 7. Unset cells read "", not bold and Default, and
// removing row 0 moves the whole next row, with its attributes, up to row 0.
TEST_F(ListBoxTest, CellsBeyondTheShownColumnsAreKeptAndAttributesMoveWithTheirRows) {
    ListBox& args = w.need<ListBox>("ls2");
    args.columnCount = 2;
    args.addRow("first");
    args.addRow("second");
    args.setCell(1, 7, "far");
    args.setCellBold(1, 7, true);
    args.setCellAlignment(1, 1, Alignment::Center);
    args.setCellAlignment(1, 4, Alignment::Right);
    EXPECT_EQ(args.cell(1, 7), "far");
    EXPECT_EQ(args.cell(1, 6), "");
    EXPECT_EQ(args.cell(0, 7), "");
    EXPECT_FALSE(args.cellBold(0, 7));
    EXPECT_EQ(args.cellAlignment(0, 1), Alignment::Default);

    args.removeRow(0);
    EXPECT_EQ(args.cell(0, 0), "second");
    EXPECT_EQ(args.cell(0, 7), "far");
    EXPECT_TRUE(args.cellBold(0, 7));
    EXPECT_EQ(args.cellAlignment(0, 1), Alignment::Center);
    EXPECT_EQ(args.cellAlignment(0, 4), Alignment::Right);
    EXPECT_EQ(args.cellAlignment(0, 2), Alignment::Default);

    // A blank-padded member is kept exactly.
    args.setCell(0, 0, "  0...default ");
    EXPECT_EQ(args.cell(0, 0), "  0...default ");
}

TEST_F(ListBoxTest, CellTextPaintGetsTheDefaultColourAndMayReplaceIt) {
    ListBox& args = w.need<ListBox>("ls2");
    args.addRow("a");
    args.addRow("b");
    args.setListIndex(1);
    // The colour a cell's text would get: black for an unselected row, white for the selected row
    // 1, in any column.
    EXPECT_EQ(args.paintCellForTest(0, 0), 0x000000u);
    EXPECT_EQ(args.paintCellForTest(1, 3), 0xFFFFFFu);

    std::vector<std::tuple<int, int, Color, bool>> seen;
    // The handler sees that default colour together with the window's active state; the grey it
    // writes while the window is inactive is what comes back.
    args.CellTextPaint.bind([&](Graphics& g, int row, int column, int, int) {
        seen.emplace_back(row, column, g.ForeColor, args.active());
        if (!args.active()) g.ForeColor = 0x888888;
        return false;
    });
    w.userDeactivate();
    EXPECT_EQ(args.paintCellForTest(0, 2), 0x888888u);
    w.userActivate();
    EXPECT_EQ(args.paintCellForTest(1, 4), 0xFFFFFFu);
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, Color, bool>>{{0, 2, 0x000000, false},
                                                                    {1, 4, 0xFFFFFF, true}}));

    // A handler returning true takes over the drawing, so paintCell reports draw false whatever
    // colour it was given.
    args.CellTextPaint.bind([](Graphics&, int, int, int, int) { return true; });
    EXPECT_FALSE(args.paintCell(0, 0, 0x123456, 0, 0).draw);
}

// DoubleClick fires only on a row, not on -1 or on 3 with three rows, and does not expand B by
// itself.
TEST_F(ListBoxTest, DoubleClickOnlyOnARowAndNeverTogglesByItself) {
    ls.DoubleClick.bind(note("DoubleClick"));
    ls.userClickRow(1);
    ls.userDoubleClickRow(1);
    EXPECT_FALSE(ls.expanded(1));
    ls.userDoubleClickRow(-1);
    ls.userDoubleClickRow(3);
    EXPECT_EQ(log, (Texts{"Change 1 of 3", "DoubleClick"}));

    // The program's handler toggles the selected row; with no selection that is row -1.
    ls.DoubleClick.bind([this] { ls.setExpanded(ls.listIndex(), !ls.expanded(ls.listIndex())); });
    ls.userDoubleClickRow(1);
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "b1", "C"}));
    ls.userClickRow(2);
    ls.userDoubleClickRow(2); // a child row: nothing
    EXPECT_EQ(ls.listCount(), 4);
    ls.setListIndex(-1);
    EXPECT_NO_THROW(ls.setExpanded(ls.listIndex(), !ls.expanded(ls.listIndex())));
    EXPECT_EQ(errors, Texts{});
}

// Disabled or hidden, the list ignores row and disclosure clicks and takes no focus. Shown again,
// C at row 2 expands to six rows; row 3 is then c1, a child with no disclosure.
TEST_F(ListBoxTest, HiddenOrDisabledListsIgnoreClicks) {
    ls.setEnabled(false);
    ls.userClickRow(0);
    ls.userClickDisclosure(0);
    ls.setEnabled(true);
    ls.setVisible(false);
    ls.userClickRow(0);
    ls.userClickDisclosure(0);
    EXPECT_EQ(ls.listCount(), 3);
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_EQ(w.focus(), nullptr);
    ls.setVisible(true);
    ls.userClickDisclosure(2);
    EXPECT_EQ(ls.listCount(), 6);
    ls.userClickDisclosure(3); // a child row has no disclosure control
    EXPECT_EQ(ls.listCount(), 6);
}

// The program's open-all: the triangle's Action rebuilds the list and expands every folder from
// the last one up; each ExpandRow sets the triangle, whose nested Action must change nothing.
TEST_F(ListBoxTest, ExpansionsNestInsideATriangleClick) {
    bool doRun = true;
    int nestedActions = 0;
    ls.ExpandRow.bind([&](int row) {
        const Text members = ls.cell(row, 1);
        for (int i = 1; i <= CountFields(members, ","); ++i) {
            ls.addRow("");
            ls.setCell(ls.lastIndex(), 0, NthField(members, ",", i));
        }
        doRun = false;
        // The nested Action sees doRun false and only counts. It then sets doRun back to true, and
        // the next ExpandRow clears it again, so the three expansions give three nested Actions.
        bt.setValue(true);
    });
    bt.Action.bind([&] {
        if (!doRun) {
            ++nestedActions;
        } else {
            ls.setVisible(false);
            fillFolders(ls, {{"A", "a1,a2"}, {"B", "b1"}, {"C", "c1,c2,c3"}});
            // Expanding from the last folder up keeps the index of each folder still to expand: C
            // at 2 first, then B at 1, then A at 0.
            if (bt.value())
                for (int i = ls.listCount() - 1; i >= 0; --i)
                    ls.setExpanded(i, true);
            ls.setVisible(true);
        }
        doRun = true;
    });
    ls.userClickRow(1);
    log.clear();

    bt.userClick();
    EXPECT_TRUE(bt.value());
    EXPECT_EQ(shown(ls), (Texts{"A", "a1", "a2", "B", "b1", "C", "c1", "c2", "c3"}));
    EXPECT_EQ(nestedActions, 3);
    EXPECT_TRUE(doRun);
    // Clearing the list during the rebuild drops the selection on B, which raises a Change with
    // the count already 0.
    EXPECT_EQ(log, (Texts{"Change -1 of 0"})); // the rebuild dropped the selection

    // The triangle is now closed, so the rebuild expands nothing and leaves the three folders.
    bt.userClick();
    EXPECT_FALSE(bt.value());
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "C"}));
}

TEST_F(ListBoxTest, NestedExpansionsKeepEachFolderSChildrenTogether) {
    // Expanding "A" adds the folder "A/x" and expands it at once; its children must stay under
    // it and A's later children follow them.
    ls.ExpandRow.bind([this](int row) {
        const Text name = ls.cell(row, 0);
        if (name == "A") {
            ls.addFolder("A/x");
            ls.setExpanded(ls.lastIndex(), true);
            ls.addRow("A/y");
        } else if (name == "A/x") {
            ls.addRow("A/x/1");
            ls.addRow("A/x/2");
        } else if (name == "C") {
            ls.setExpanded(0, true); // a folder above the one expanding
            ls.addRow("c1");
        }
    });
    // A/x is expanded inside A's expansion. Its children land directly under it at depth 2, and
    // A/y follows them at depth 1 on row 4, which lastIndex names.
    ls.setExpanded(0, true);
    EXPECT_EQ(shown(ls), (Texts{"A", "A/x", "A/x/1", "A/x/2", "A/y", "B", "C"}));
    EXPECT_EQ(ls.rowDepth(1), 1);
    EXPECT_EQ(ls.rowDepth(2), 2);
    EXPECT_EQ(ls.rowDepth(4), 1);
    EXPECT_EQ(ls.lastIndex(), 4);

    fillFolders(ls, {{"A", ""}, {"B", ""}, {"C", ""}});
    // Expanding C at row 2 first expands A above it, inserting four rows; C moves to row 6, and c1
    // still lands under it at row 7, depth 1.
    ls.setExpanded(2, true);
    EXPECT_EQ(shown(ls), (Texts{"A", "A/x", "A/x/1", "A/x/2", "A/y", "B", "C", "c1"}));
    EXPECT_EQ(ls.rowDepth(7), 1);
}

TEST_F(ListBoxTest, RowsRemovedDuringAnExpansionDoNotMisplaceTheChildren) {
    // Expanding one folder collapses another above it first (an accordion).
    fillFolders(ls, {{"A", "a1,a2"}, {"B", "b1"}, {"C", ""}, {"D", "d1"}});
    ls.setExpanded(0, true);
    ls.ExpandRow.bind([this](int row) {
        if (ls.cell(row, 0) != "C") return;
        ls.setExpanded(0, false);
        ls.addRow("c1");
        ls.addRow("c2");
    });
    // With A expanded, the rows are A, a1, a2, B, C and D, with C at row 4. C's handler collapses
    // A, removing two rows above C, yet c1 and c2 still go directly under C, now at row 2.
    ls.setExpanded(4, true);
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "C", "c1", "c2", "D"}));
}

// What a view model sees: every change bracketed, the list's count still the old one before.
class RecordingObserver : public ControlObserver {
public:
    // Logs the count at each call, so each entry shows whether a notice came before or after the
    // list changed.
    RecordingObserver(const ListBox& ls, Texts& log) : ls_(ls), log_(log) {}
    void changed(Aspect a) override {
        if (a == Aspect::Selection) log_.push_back("selection " + Str(ls_.listIndex()));
    }
    void rowsAboutToBeInserted(int first, int last) override {
        log_.push_back("insert " + Str(first) + ".." + Str(last) + " of " + count());
    }
    void rowsInserted() override { log_.push_back("inserted, " + count()); }
    void rowsAboutToBeRemoved(int first, int last) override {
        log_.push_back("remove " + Str(first) + ".." + Str(last) + " of " + count());
    }
    void rowsRemoved() override { log_.push_back("removed, " + count()); }
    void aboutToReset() override { log_.push_back("reset of " + count()); }
    void reset() override { log_.push_back("reset, " + count()); }
    void rowChanged(int row) override { log_.push_back("row " + Str(row)); }

private:
    std::string count() const { return Str(ls_.listCount()); }
    const ListBox& ls_;
    Texts& log_;
};

TEST_F(ListBoxTest, PeersHearOfEachChangeBeforeAndAfterIt) {
    RecordingObserver observer(ls, log);
    ls.setObserver(&observer);
    ls.setListIndex(2);
    ls.userClickDisclosure(0);
    ls.removeRow(4);
    ls.deleteAllRows();
    ls.deleteAllRows(); // already empty: nothing to hear
    ls.setObserver(nullptr);
    // Trace: the selection notice precedes Change. Expanding A tells of row 0, then brackets each
    // child row and reports it filled. Removing the selected C, now at row 4, brackets the removal
    // and then clears the selection. Moving C from 2 to 4 raised no selection notice. Clearing is
    // a reset and is heard only when there are rows.
    EXPECT_EQ(log,
              (Texts{"selection 2", "Change 2 of 3", "row 0", "insert 1..1 of 3", "inserted, 4",
                     "row 1", "insert 2..2 of 4", "inserted, 5", "row 2", "remove 4..4 of 5",
                     "removed, 4", "selection -1", "Change -1 of 4", "reset of 4", "reset, 0"}));
}

TEST_F(ListBoxTest, CellSettersTellOnlyOfARealChange) {
    // Each case sets a value the cell already has, then another value twice. A column beyond
    // those a row stores already has the default.
    const struct {
        const char* what;
        std::function<void()> same;
        std::function<void()> other;
    } cases[] = {
        {"text", [&] { ls.setCell(1, 0, "B"); }, [&] { ls.setCell(1, 0, "b"); }},
        {"text beyond", [&] { ls.setCell(1, 6, ""); }, [&] { ls.setCell(1, 6, "far"); }},
        {"bold", [&] { ls.setCellBold(1, 0, true); }, [&] { ls.setCellBold(1, 0, false); }},
        {"bold beyond", [&] { ls.setCellBold(1, 6, false); }, [&] { ls.setCellBold(1, 6, true); }},
        {"alignment beyond", [&] { ls.setCellAlignment(1, 2, Alignment::Default); },
         [&] { ls.setCellAlignment(1, 2, Alignment::Center); }},
    };
    // For each case, setting the value already there tells nothing, and the first real change
    // tells "row 1" while the repeat tells nothing, so exactly one entry is heard. Column 6 lies
    // beyond the stored columns and reads as the default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Texts heard;
        RecordingObserver observer(ls, heard);
        ls.setObserver(&observer);
        c.same();
        c.other();
        c.other();
        ls.setObserver(nullptr);
        EXPECT_EQ(heard, Texts{"row 1"});
    }
}

TEST_F(ListBoxTest, KeyboardNavigationSelectsAndExpands) {
    ls.userFocus();
    // Down at the last row and Up at row 0 stay put without Change; End and PageDown go to row 2,
    // Home to row 0.
    const std::vector<std::pair<char32_t, int>> steps = {
        {keys::Down, 0}, {keys::Down, 1}, {keys::End, 2},      {keys::Down, 2},
        {keys::Home, 0}, {keys::Up, 0},   {keys::PageDown, 2},
    };
    for (const auto& [code, expected] : steps) {
        w.userKey(special(code));
        EXPECT_EQ(ls.listIndex(), expected) << static_cast<int>(code);
    }
    EXPECT_EQ(log, (Texts{"Change 0 of 3", "Change 1 of 3", "Change 2 of 3", "Change 0 of 3",
                          "Change 2 of 3"}));

    // Right expands the selected folder C, and Left collapses it again.
    w.userKey(special(keys::Right));
    EXPECT_EQ(shown(ls), (Texts{"A", "B", "C", "c1", "c2", "c3"}));
    w.userKey(special(keys::Left));
    EXPECT_EQ(ls.listCount(), 3);

    ls.setListIndex(-1);
    // With no selection, Up selects the last row.
    w.userKey(special(keys::Up));
    EXPECT_EQ(ls.listIndex(), 2);
}

// Worked cases: 523 minus the given 510 leaves 13 for the sixth column. 301 split three ways gives
// 100, 100 and the rest, 101. With "abc,,-5,12px,30", four open columns share 230 minus 30, at 50
// each, and the last takes the 30 left. Extra widths are ignored, and the last column takes 300
// minus 110. A width beyond Int32 counts as wider than the list, so it is cut at 300 rather than
// treated as open.
TEST(ListBoxColumns, GivenWidthsFirstOpenColumnsShareTheRestAndTheLastTakesWhatIsLeft) {
    const struct {
        const char* what;
        Int32 columns;
        const char* widths;
        Int32 width;
        std::vector<Int32> expected;
    } cases[] = {
        {"the argument list", 6, "140,50,90,80,150", 523, {140, 50, 90, 80, 150, 13}},
        {"no widths: equal shares", 3, "", 301, {100, 100, 101}},
        {"fewer widths than columns", 4, "100", 400, {100, 100, 100, 100}},
        {"more widths than columns", 3, "50,60,70,80", 300, {50, 60, 190}},
        {"the last column's own width yields", 2, "50,60", 100, {50, 50}},
        {"blanks around widths", 3, " 40 , 60\t,", 300, {40, 60, 200}},
        {"blank, bad and negative fields are open",
         5,
         "abc,,-5,12px,30",
         230,
         {50, 50, 50, 50, 30}},
        {"only commas", 3, ",,", 90, {30, 30, 30}},
        {"wider than the list: cut at its edge", 4, "300,200,100", 400, {300, 100, 0, 0}},
        {"a width beyond Int32", 2, "99999999999999999999", 300, {300, 0}},
        {"one column takes the whole width", 1, "80", 250, {250}},
        {"no room", 3, "", 0, {0, 0, 0}},
        {"a negative list width is no room", 2, "10", -20, {0, 0}},
        {"a column count below one shows one column", 0, "", 120, {120}},
    };
    // Each case uses a fresh list, so one case's widths never carry into the next.
    for (const auto& c : cases) {
        ListBox ls;
        ls.columnCount = c.columns;
        ls.setColumnWidths(c.widths);
        EXPECT_EQ(ls.columnLayout(c.width), c.expected) << c.what;
    }
}

// Only a changed value announces Columns, and clearing the widths is itself a change.
TEST(ListBoxColumns, NewWidthsAreAnnouncedToThePeer) {
    struct Columns : ControlObserver {
        int count = 0;
        void changed(Aspect a) override { count += a == Aspect::Columns; }
    } columns;
    ListBox ls;
    ls.setObserver(&columns);
    ls.setColumnWidths("140,50");
    ls.setColumnWidths("140,50");
    EXPECT_EQ(ls.columnWidths(), "140,50");
    EXPECT_EQ(columns.count, 1) << "an unchanged value lays out nothing again";
    ls.setColumnWidths("");
    EXPECT_EQ(columns.count, 2);
    ls.setObserver(nullptr);
}

} // namespace
