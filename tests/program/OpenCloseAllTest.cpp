/*
 * Exercises the open/close-all triangle by driving clicks on it, on folder disclosures and on the
 * view selector. Each test then checks the visible list's row and folder counts, the triangle's
 * value and enabled state, and its doRunActionEvent flag. The flag is expected to be true after
 * every path, so the user's next click always acts. Clearing it by hand and dispatching
 * btOpenCloseAll_Action shows that the handler then leaves every list alone and sets the flag
 * again. The counts are the sizes of the collapsed and fully opened lists, such as 17 folders and
 * 188 rows in the group list.
 */
#include "ProgramFixture.h"

#include "Views.h"
#include <functional>

using testsupport::ProgramTest;

namespace {

class OpenCloseAll : public ProgramTest {
protected:
    // Counts the folder rows now in the list. With expandedOnly set, only open folders count, so
    // the result is 0 after close-all and equals the total folder count after open-all.
    int folderRows(fw::ListBox& l, bool expandedOnly) {
        int n = 0;
        for (int i = 0; i < l.listCount(); ++i)
            if (l.isFolder(i) && (!expandedOnly || l.expanded(i))) ++n;
        return n;
    }
    // Row counts of the three lists the triangle can rebuild, always in the same order, so two
    // calls compare equal only if no list grew or shrank.
    std::vector<int> rowCounts() {
        std::vector<int> out;
        for (const char* name : {"lsFunctionsByGroup", "lsConstants", "lsFormats"})
            out.push_back(list(name).listCount());
        return out;
    }
};

} // namespace

// Each case picks a view by selector index, forces the triangle closed, then opens and closes it.
// Open-all must expand every folder, and close-all must leave only the folder rows.
TEST_F(OpenCloseAll, OpensAndClosesEveryFolderOfTheViewsList) {
    // folders is the row count with every folder closed; rows is the count with every folder open,
    // for example 17 and 188 for the group list.
    const struct {
        int view;
        const char* list;
        int folders;
        int rows;
    } cases[] = {
        {0, "lsFunctionsByGroup", 17, 188}, {3, "lsConstants", 64, 565}, {4, "lsFormats", 2, 6}};
    for (const auto& c : cases) {
        pickView(c.view);
        fw::ListBox& l = list(c.list);
        if (triangle().value()) triangle().userClick(); // the format list starts open
        // Every case must start closed, or the next click would close instead of open and none of
        // the counts below would hold.
        ASSERT_FALSE(triangle().value()) << c.list;
        triangle().userClick();
        EXPECT_TRUE(triangle().value()) << c.list;
        EXPECT_EQ(l.listCount(), c.rows) << c.list;
        EXPECT_EQ(folderRows(l, false), c.folders) << c.list;
        // Open-all expands each folder, so every folder row also counts as expanded.
        EXPECT_EQ(folderRows(l, true), c.folders) << c.list;
        EXPECT_TRUE(l.visible());
        EXPECT_TRUE(triangle().doRunActionEvent);
        triangle().userClick();
        EXPECT_FALSE(triangle().value()) << c.list;
        // Closed, only folder rows remain: 17 for the group list, 64 for constants and 2 for
        // formats.
        EXPECT_EQ(l.listCount(), c.folders) << c.list;
        EXPECT_EQ(folderRows(l, true), 0) << c.list;
        // Close-all leaves no row selected, shown by index -1.
        EXPECT_EQ(l.listIndex(), -1);
        EXPECT_TRUE(l.visible());
        EXPECT_TRUE(triangle().doRunActionEvent);
    }
    EXPECT_TRUE(errors.empty());
}

// Open-all puts each folder directly before its members. Axes is at row 0 with members through row
// 18, Backgrounds follows at 19, and the last folder, Title, at 182 is followed by its five
// members, ending the list at 187.
TEST_F(OpenCloseAll, OpenAllPutsEveryFolderAboveItsMembers) {
    triangle().userClick();
    const auto groups = rowTexts("lsFunctionsByGroup");
    ASSERT_EQ(groups.size(), 188u);
    EXPECT_EQ(groups[0], "Axes");
    EXPECT_EQ(groups[1], "AxisLabelBackground");
    EXPECT_EQ(groups[18], "ScalingOptions");
    EXPECT_EQ(groups[19], "Backgrounds");
    EXPECT_EQ(groups[20], "Background");
    EXPECT_EQ(groups[182], "Title");
    EXPECT_EQ(std::vector<std::string>(groups.begin() + 183, groups.end()),
              (std::vector<std::string>{"TitleBackground", "TitleOptions", "TitleStyle",
                                        "TitleSubStyle", "TitleText"}));
    // The format list starts open, so it is closed first and then reopened to get the layout
    // open-all produces.
    pickView(browser::View::Formats);
    triangle().userClick(); // close
    triangle().userClick(); // open
    EXPECT_EQ(rowTexts("lsFormats"),
              (std::vector<std::string>{"Number Formats", "Definition", "Examples",
                                        "Date & Time Formats", "Definition", "Examples"}));
}

// Selecting a function inside folder 9 fills the header. Close-all must then drop back to the 17
// folder rows, clear the selection, empty the header and hide the link.
TEST_F(OpenCloseAll, CloseAllForgetsTheSelectionAndEmptiesTheFields) {
    fw::ListBox& groups = list("lsFunctionsByGroup");
    groups.userClickDisclosure(9);
    groups.userClickRow(10);
    ASSERT_FALSE(pane("txFunctionHeader").text().empty());
    triangle().userClick();
    EXPECT_EQ(groups.listCount(), 17);
    EXPECT_EQ(groups.listIndex(), -1);
    EXPECT_EQ(pane("txFunctionHeader").text(), "");
    EXPECT_FALSE(label("stWebLink").visible());
}

// Every value set in code leaves the flag true, so the user's next click always acts.
TEST_F(OpenCloseAll, TheFirstClickAfterAnyCodeSetActs) {
    // Looked up afresh: every case starts the program again.
    auto groups = [this]() -> fw::ListBox& { return list("lsFunctionsByGroup"); };
    // Each case restarts the program and runs one path that sets the triangle in code. The user's
    // click must still act: it opens all (188 rows) when the triangle was closed, or closes all
    // (17 rows) when an expansion had opened it.
    const struct {
        const char* what;
        std::function<void()> before;
        int rowsAfterClick;
    } cases[] = {
        {"start-up", [] {}, 188},
        {"expanding a folder", [&] { groups().userClickDisclosure(0); }, 17},
        {"expanding a second folder while open",
         [&] {
             groups().userClickDisclosure(16);
             groups().userClickDisclosure(0);
         },
         17},
        {"collapsing one of two open folders",
         [&] {
             groups().userClickDisclosure(16);
             groups().userClickDisclosure(0);
             // Folders 16 and 0 are opened and 0 is collapsed again, which leaves 16 open, so the
             // triangle stays open and the click closes all.
             groups().userClickDisclosure(0);
         },
         17},
        {"collapsing the last open folder",
         [&] {
             groups().userClickDisclosure(16);
             // Collapsing the only open folder closes the triangle, so the click opens all 188
             // rows.
             groups().userClickDisclosure(16);
         },
         188},
        {"a double click on a folder",
         [&] {
             groups().userClickRow(2);
             // The double click expands folder row 2, which opens the triangle just as a
             // disclosure click does, so the click closes all.
             groups().userDoubleClickRow(2);
         },
         17},
        {"a view switch",
         [&] {
             pickView(browser::View::Constants);
             pickView(browser::View::ByGroup);
         },
         188},
        {"a switch through the name view",
         [&] {
             pickView(browser::View::ByName);
             pickView(browser::View::ByGroup);
         },
         188},
    };
    for (const auto& c : cases) {
        restart();
        c.before();
        EXPECT_TRUE(triangle().doRunActionEvent) << c.what;
        triangle().userClick();
        EXPECT_EQ(list("lsFunctionsByGroup").listCount(), c.rowsAfterClick) << c.what;
        // The expected value comes from the row count: more than the 17 folder rows means the
        // click opened all.
        EXPECT_EQ(triangle().value(), c.rowsAfterClick > 17) << c.what;
    }
}

// The format list starts with both folders open. Collapsing folder 3 still leaves one open and
// keeps the triangle open; collapsing folder 0 closes the last one and the triangle with it,
// leaving 2 rows.
TEST_F(OpenCloseAll, CollapsingFoldersOneByOneClosesTheTriangleAtTheLast) {
    pickView(browser::View::Formats);
    ASSERT_TRUE(triangle().value());
    list("lsFormats").userClickDisclosure(3);
    EXPECT_TRUE(triangle().value());
    list("lsFormats").userClickDisclosure(0);
    EXPECT_FALSE(triangle().value());
    EXPECT_EQ(list("lsFormats").listCount(), 2);
}

// Views 1 and 5 disable the triangle and show it closed. Neither a click nor a dispatched Action
// with the flag cleared may change any list, and the Action still sets the flag back.
TEST_F(OpenCloseAll, TheTriangleIsDisabledAndClosedInTheNameAndNotesViews) {
    list("lsFunctionsByGroup").userClickDisclosure(0);
    for (const int view : {1, 5}) {
        pickView(view);
        EXPECT_FALSE(triangle().enabled()) << view;
        EXPECT_FALSE(triangle().value()) << view;
        const auto counts = rowCounts();
        triangle().userClick();
        EXPECT_FALSE(triangle().value()) << view;
        EXPECT_EQ(rowCounts(), counts) << view;
        // An Action that reaches the handler here has no list to rebuild.
        triangle().doRunActionEvent = false;
        app().dispatch([this] { window().btOpenCloseAll_Action(); });
        EXPECT_EQ(rowCounts(), counts) << view;
        EXPECT_TRUE(triangle().doRunActionEvent) << view;
        // Folder 0, opened before the loop, is still expanded back in the group view, so the
        // triangle shows open again.
        pickView(browser::View::ByGroup);
        EXPECT_TRUE(triangle().enabled());
        EXPECT_TRUE(triangle().value());
    }
}

// With the flag cleared, an Action must keep the one open folder (22 rows) and the selection at
// row 18, leave the triangle open and set the flag true again.
TEST_F(OpenCloseAll, AnActionWhileTheFlagIsClearChangesNothingAndRearmsIt) {
    fw::ListBox& groups = list("lsFunctionsByGroup");
    groups.userClickDisclosure(16);
    groups.userClickRow(18);
    triangle().doRunActionEvent = false;
    app().dispatch([this] { window().btOpenCloseAll_Action(); });
    EXPECT_EQ(groups.listCount(), 22);
    EXPECT_EQ(groups.listIndex(), 18);
    EXPECT_TRUE(triangle().value());
    EXPECT_TRUE(triangle().doRunActionEvent);
}
