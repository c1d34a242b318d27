/*
 * Checks the menu bar against an expected table of three menus, each given as its own title entry
 * followed by its items. The tests then show that the Edit menu is enabled only while a text pane
 * has the focus, that copy and select-all shortcuts act on the focused pane, and that Quit ends
 * the program with status 0.
 */
#include "Menu.h"
#include "ProgramFixture.h"

using testsupport::ProgramTest;

using MenuBarTest = ProgramTest;

TEST_F(MenuBarTest, HoldsEveryItemOfTheTableInOrder) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool autoEnable;
    };
    // Each inner vector starts with the menu's title entry, followed by its items in menu order.
    const std::vector<std::vector<Item>> menus = {
        {{"FileMenu", "&File", "", false}, {"FileQuit", "&Quit", "Cmd+Q", true}},
        {{"EditMenu", "&Edit", "", false},
         {"EditUndo", "&Undo", "Cmd+Z", true},
         {"UntitledMenu2", "-", "", false},
         {"EditCut", "Cu&t", "Cmd+X", true},
         {"EditCopy", "&Copy", "Cmd+C", true},
         {"EditPaste", "&Paste", "Cmd+V", true},
         {"EditClear", "&Delete", "", true},
         {"UntitledSeparator", "-", "", false},
         {"EditSelectAll", "Select &All", "Cmd+A", true}},
        {{"HelpMenu", "Help", "", false}, {"HelpAbout", "About Quick Reference\u2026", "", true}},
    };
    const fw::MenuBar& bar = *app().menuBar();
    ASSERT_EQ(bar.count(), 3);
    for (int m = 0; m < 3; ++m) {
        const fw::MenuItem& menu = *bar.item(m);
        const auto& expected = menus[static_cast<std::size_t>(m)];
        // count() does not include the menu's own entry, hence the + 1.
        ASSERT_EQ(menu.count() + 1, static_cast<int>(expected.size()));
        for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
            // Index 0 checks the menu itself; index i checks its item i - 1.
            const fw::MenuItem& item = i == 0 ? menu : *menu.item(i - 1);
            const Item& e = expected[static_cast<std::size_t>(i)];
            EXPECT_EQ(item.name, e.name);
            EXPECT_EQ(item.text, e.caption);
            EXPECT_EQ(item.keyboardShortcut, e.shortcut);
            if (!item.isSeparator()) {
                EXPECT_EQ(item.autoEnable, e.autoEnable) << e.name;
            }
        }
    }
    EXPECT_NE(dynamic_cast<const fw::QuitMenuItem*>(bar.child("FileMenu")->child("FileQuit")),
              nullptr);
    EXPECT_NE(global::HelpAbout(), nullptr);
    // 22 characters, with the ellipsis counted as one.
    EXPECT_EQ(fw::Len(global::HelpAbout()->text), 22);
}

TEST_F(MenuBarTest, EditMenuFollowsTheKeyboardFocus) {
    // Opens the menu before reading its state, since enabling is checked at that moment.
    auto editEnabled = [this] {
        app().userOpenMenu("EditMenu");
        return app().menuBar()->findItem("EditMenu")->enabled;
    };
    EXPECT_FALSE(editEnabled()); // no focus after opening
    for (const char* list : {"lsFunctionsByGroup", "lsArguments"}) {
        window().need<fw::ListBox>(list).userFocus();
        EXPECT_FALSE(editEnabled()) << list;
    }
    pane("txDescription").userFocus();
    EXPECT_TRUE(editEnabled());
    EXPECT_TRUE(app().menuBar()->findItem("EditCopy")->enabled);
    EXPECT_TRUE(app().menuBar()->findItem("HelpAbout")->enabled);
}

TEST_F(MenuBarTest, CopyAndSelectAllActOnTheFocusedPaneExactlyAsStored) {
    list("lsFunctionsByGroup").userClickDisclosure(9);
    list("lsFunctionsByGroup").userClickRow(25); // a function under "Graphics Primitives"
    const fw::Text text = pane("txDescription").text();
    ASSERT_FALSE(text.empty());
    pane("txDescription").userFocus();
    key("c", {true, false, false, false}); // Cmd+C with nothing selected copies nothing
    EXPECT_EQ(clipboard, "");
    // Select-all followed by copy must put the pane's text on the clipboard unchanged.
    key("a", {true, false, false, false});
    key("c", {true, false, false, false});
    EXPECT_EQ(clipboard, text);
    // With a list focused the Edit menu is disabled: the shortcut does not act.
    clipboard.clear();
    list("lsFunctionsByGroup").userFocus();
    key("c", {true, false, false, false});
    EXPECT_EQ(clipboard, "");
}

TEST_F(MenuBarTest, QuitItemQuits) {
    app().userChooseItem("FileQuit");
    EXPECT_TRUE(app().quitRequested());
    EXPECT_EQ(app().exitStatus(), 0);
}
