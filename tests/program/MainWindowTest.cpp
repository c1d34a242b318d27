/*
 * Checks the main window as built: its 25 controls in creation order and the lookup of controls by
 * name, the layout and styles of the opening functions-by-group view, how resizing stretches
 * controls and limits the window size, the quit key and closing, and the grey text while the
 * window is inactive.
 */
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

using MainWindow = ProgramTest;

TEST_F(MainWindow, HoldsTheTwentyFiveControlsInCreationOrder) {
    const std::vector<std::string> names = {
        "stArguments",      "stExamples",        "stDescription",
        "stType",           "stRequired",        "stRange",
        "stDefault",        "txNotes",           "stNote",
        "txFormats",        "lsConstants",       "stFunctionHeader",
        "stFormats",        "lsFormats",         "lsFunctionsByGroup",
        "ppDispatcher",     "lsFunctionsByName", "btOpenCloseAll",
        "txFunctionHeader", "lsArguments",       "txExamples",
        "txDescription",    "stWebLink",         "lsNotes",
        "stNotes"};
    ASSERT_EQ(window().controls().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(window().controls()[i]->name(), names[i]);
        // control(name) must return the very object held in the list; need throws
        // NilObjectException for an unknown name, where control returns null.
        EXPECT_EQ(window().control(names[i]), window().controls()[i].get());
    }
    EXPECT_EQ(window().control("lsNothing"), nullptr);
    EXPECT_THROW(window().need<fw::ListBox>("lsNothing"), fw::NilObjectException);
}

TEST_F(MainWindow, OpensOnTheFunctionsByGroupViewRestyled) {
    EXPECT_EQ(window().width(), 817);
    EXPECT_EQ(window().height(), 400);
    EXPECT_EQ(window().focus(), nullptr);
    EXPECT_EQ(selector().listIndex(), 0);
    const std::vector<std::string> shown = {
        "ppDispatcher",     "btOpenCloseAll",   "lsFunctionsByGroup",
        "stFunctionHeader", "txFunctionHeader", "stArguments",
        "lsArguments",      "stType",           "stRange",
        "stDefault",        "stNote",           "stExamples",
        "txExamples",       "stDescription",    "txDescription"};
    // Exactly the fifteen controls in shown are visible at start, and every other control is
    // hidden.
    for (const auto& c : window().controls()) {
        const bool expected = std::find(shown.begin(), shown.end(), c->name()) != shown.end();
        EXPECT_EQ(c->visible(), expected) << c->name();
    }
    for (const char* name :
         {"lsFunctionsByGroup", "lsFunctionsByName", "lsConstants", "lsFormats", "lsNotes"})
        EXPECT_EQ(list(name).left(), 14) << name;
    EXPECT_EQ(pane("txFormats").left(), 278);
    EXPECT_EQ(pane("txNotes").left(), 278);
    EXPECT_EQ(pane("txFunctionHeader").height(), 37);
    EXPECT_EQ(list("lsArguments").height(), 101);
    EXPECT_EQ(list("lsArguments").columnWidths(), "140,50,90,80,150");
    EXPECT_EQ(list("lsArguments").columnCount, 6);
    EXPECT_EQ(pane("txFunctionHeader").textFont(), "Courier");
    EXPECT_EQ(pane("txFunctionHeader").textSize(), 11);
    EXPECT_EQ(pane("txDescription").textFont(), "Verdana");
    EXPECT_EQ(label("stNotes").textColor(), 0xEDEDEDu);
    EXPECT_EQ(label("stWebLink").textAlign, 2);
}

// From height 400 to 700 the locked lists and panes grow by 300: 345 becomes 645, and the
// description goes from 89 to 389, while the header stays at 37. Height 10 is raised to the 216
// minimum, so the description would shrink by 184 to -95 and is held at 0. Width 2000 is cut to
// 817, while 300 is accepted.
TEST_F(MainWindow, ResizingKeepsLockedEdgesAndLimits) {
    window().userResize(817, 700);
    for (const char* name : {"lsFunctionsByGroup", "lsConstants", "txNotes", "txFormats"})
        EXPECT_EQ(window().need<fw::Control>(name).height(), 645) << name;
    EXPECT_EQ(pane("txDescription").height(), 389);
    EXPECT_EQ(pane("txFunctionHeader").height(), 37);
    EXPECT_EQ(pane("txExamples").top(), 223);
    window().userResize(2000, 10);
    EXPECT_EQ(window().width(), 817);
    EXPECT_EQ(window().height(), 216);
    EXPECT_EQ(pane("txDescription").height(), 0); // would be -95
    window().userResize(300, 400);
    EXPECT_EQ(window().width(), 300);
    EXPECT_EQ(pane("txDescription").height(), 89);
}

// The caption is hidden at 216 and 217 and shown from 218 up, checked on the way down and back up.
TEST_F(MainWindow, ExamplesCaptionHidesAtTheTwoSmallestHeights) {
    const struct {
        int height;
        bool shown;
    } cases[] = {{217, false}, {218, true}, {216, false}, {400, true}};
    for (const auto& c : cases) {
        window().userResize(817, c.height);
        EXPECT_EQ(label("stExamples").visible(), c.shown) << c.height;
    }
    pickView(browser::View::Formats); // the format-specifier view leaves the caption alone
    window().userResize(817, 217);
    EXPECT_FALSE(label("stExamples").visible());
    window().userResize(817, 300);
    EXPECT_FALSE(label("stExamples").visible());
}

// A restart before each case keeps an earlier quit from carrying over. The key text is W when
// shift is set and w otherwise, and only the cases whose first modifier is set must quit.
TEST_F(MainWindow, CommandWQuitsAndOtherWsDoNot) {
    const struct {
        fw::Modifiers modifiers;
        bool quits;
    } cases[] = {{{false, false, false, false}, false},
                 {{false, true, false, false}, false},
                 {{true, false, false, false}, true},
                 {{true, false, false, true}, true}};
    for (const auto& c : cases) {
        restart();
        list("lsFunctionsByName").userFocus(); // also while a list has the focus
        key(c.modifiers.shift ? "W" : "w", c.modifiers);
        EXPECT_EQ(app().quitRequested(), c.quits);
    }
}

TEST_F(MainWindow, ClosingTheWindowQuits) {
    window().userClose();
    EXPECT_TRUE(app().quitRequested());
}

// Deactivating greys the description and the argument cells but leaves the header black;
// activating restores black. paintCellForTest returns the colour a cell is painted in.
TEST_F(MainWindow, DescriptionGreysWhileInactiveAndArgumentsToo) {
    pickView(browser::View::ByName);
    list("lsFunctionsByName").userClickRow(0);
    ASSERT_GT(list("lsArguments").listCount(), 0);
    window().userDeactivate();
    EXPECT_EQ(pane("txDescription").textColor(), 0x888888u);
    EXPECT_EQ(pane("txFunctionHeader").textColor(), 0x000000u);
    EXPECT_EQ(list("lsArguments").paintCellForTest(0, 0), 0x888888u);
    window().userActivate();
    EXPECT_EQ(pane("txDescription").textColor(), 0x000000u);
    EXPECT_EQ(list("lsArguments").paintCellForTest(0, 3), 0x000000u);
}
