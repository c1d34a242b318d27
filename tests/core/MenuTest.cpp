/*
 * Tests how menus are enabled, matched to shortcuts, chosen and looked up, in one application
 * window that shares the application's menu bar. Each enabling pass runs the application's
 * EnableMenuItems handler first and then the front window's handler. Handlers and key events write
 * to `log`, so each test can check both what happened and in what order. `addMenuHandler` handlers
 * run for a chosen item until one of them returns true; returning false hands the item on to the
 * standard editing.
 */
#include "CoreFixture.h"

#include <algorithm>
#include <stdexcept>

using namespace fw;
using namespace coretest;

namespace {

using Texts = std::vector<std::string>;

// Items whose text is "-" are separators. In these tests an item made with a final false and no
// children stays disabled through a pass, while the menus, also made with false, are enabled
// again.
std::shared_ptr<MenuBar> programMenuBar() {
    auto bar = std::make_shared<MenuBar>();
    auto file = menuItem("FileMenu", "&File", "", false);
    bar->append(file);
    file->append(menuItem<QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
    auto edit = menuItem("EditMenu", "&Edit", "", false);
    bar->append(edit);
    edit->append(menuItem("EditUndo", "&Undo", "Cmd+Z"));
    edit->append(menuItem("UntitledMenu2", "-", "", false));
    edit->append(menuItem("EditCut", "Cu&t", "Cmd+X"));
    edit->append(menuItem("EditCopy", "&Copy", "Cmd+C"));
    edit->append(menuItem("EditPaste", "&Paste", "Cmd+V"));
    edit->append(menuItem("EditClear", "&Delete"));
    edit->append(menuItem("UntitledSeparator", "-", "", false));
    edit->append(menuItem("EditSelectAll", "Select &All", "Cmd+A"));
    auto help = menuItem("HelpMenu", "Help", "", false);
    bar->append(help);
    help->append(menuItem<AboutMenuItem>("HelpAbout", "About Quick Reference\xE2\x80\xA6"));
    return bar;
}

// The program's rules: the application enables About; the main window disables the Edit menu
// while no control or a list has the focus.
class MenuTest : public CoreTest {
protected:
    // The bar is installed before the window is made so that the window's setup can share it; both
    // handlers below therefore change the same items.
    MenuTest() {
        app.setMenuBar(programMenuBar());
        app.EnableMenuItems.bind([this] {
            log.push_back("app pass");
            app.menuBar()->findItem("HelpAbout")->enabled = true;
        });
        w = &Window::make<TestWindow>(addStandardControls,
                                      [this](TestWindow& win) { win.setMenuBar(app.menuBar()); });
        w->EnableMenuItems.bind([this] {
            log.push_back("window pass");
            Control* f = w->focus();
            // The Edit rule: with no focused control, or with a ListBox focused, the whole Edit
            // menu is disabled.
            if (!f || dynamic_cast<ListBox*>(f)) w->findMenuItem("EditMenu")->enabled = false;
        });
        w->KeyDown.bind([this](const Text& k) {
            log.push_back("window key " + k);
            return false;
        });
        w->Close.bind(note("window Close"));
        tx = &w->need<TextArea>("tx");
        // The literal is split so that "b" is not read as a further hex digit of the escape; the
        // text is 'a', a two-byte no-break space and 'b', which is three characters.
        tx->setText("a\xC2\xA0"
                    "b");
    }
    // Reads the state the last pass left, through the shared bar.
    bool enabled(const Text& name) { return app.menuBar()->findItem(name)->effectivelyEnabled(); }

    TestWindow* w = nullptr;
    TextArea* tx = nullptr;
};

// Every item is first switched off, so each item that reads as enabled afterwards must have been
// switched on by the pass.
TEST_F(MenuTest, ThePassEnablesMenusAndAutoItemsThenRunsTheHandlersInOrder) {
    auto extra = menuItem("HelpExtra", "Extra", "", false);
    app.menuBar()->child("HelpMenu")->append(extra);
    for (const Text name : {"FileMenu", "EditMenu", "EditCopy", "HelpAbout", "UntitledMenu2"})
        app.menuBar()->findItem(name)->enabled = false;
    tx->setFocus();
    log.clear();

    app.userOpenMenu("EditMenu");
    // Opening a menu ran the whole pass twice here, and each pass ran the application's handler
    // before the window's.
    EXPECT_EQ(log, (Texts{"app pass", "window pass", "app pass", "window pass"}));
    EXPECT_TRUE(enabled("FileMenu"));
    EXPECT_TRUE(enabled("EditMenu"));
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("FileQuit"));
    EXPECT_FALSE(extra->enabled);
    // The pass leaves a separator's own flag as it was.
    EXPECT_FALSE(app.menuBar()->findItem("UntitledMenu2")->enabled); // separators are skipped

    // The front window's handler has the last word; other windows are not asked.
    auto& about = Window::make<TestWindow>();
    about.EnableMenuItems.bind([this] {
        log.push_back("about pass");
        app.menuBar()->findItem("HelpAbout")->enabled = false;
    });
    log.clear();
    // Only the front window, `about`, is asked, so `w`'s handler is not logged and `about` can
    // undo the application's enabling.
    app.runMenuEnablingPass();
    EXPECT_EQ(log, (Texts{"app pass", "about pass"}));
    EXPECT_FALSE(enabled("HelpAbout"));
    about.close();
    // With `about` closed, `w` is in front again; its handler leaves HelpAbout alone, so the
    // application's `true` stands.
    app.runMenuEnablingPass();
    EXPECT_TRUE(enabled("HelpAbout"));
}

// No pass is run by hand here: the selection and the click must each trigger one for the results
// to change.
TEST_F(MenuTest, ThePassRunsAfterEveryEvent) {
    app.run();                         // no loop installed: raises Open and returns
    EXPECT_FALSE(enabled("EditCopy")); // after the window opened, nothing is focused
    tx->userSelect(0, 1);
    EXPECT_TRUE(enabled("EditCopy"));
    // Clicking the list focuses a ListBox, so the Edit rule disables Copy again.
    w->need<ListBox>("ls").userClickRow(-1);
    EXPECT_FALSE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("HelpAbout"));
}

// Before the window system matches a key against the shortcuts, the menus are made current:
// one guarded pass, and none once the program quits.
TEST_F(MenuTest, APendingShortcutRunsOnePassUntilTheProgramQuits) {
    // Switched on by hand so that the check below can only pass if a pass ran and applied the Edit
    // rule with nothing focused.
    app.menuBar()->findItem("EditMenu")->enabled = true;
    log.clear();
    app.userShortcutPending();
    EXPECT_EQ(log, (Texts{"app pass", "window pass"}));
    EXPECT_FALSE(enabled("EditMenu"));

    // A handler that throws is reported once as an unhandled exception and makes the program quit.
    w->EnableMenuItems.bind([] { throw std::runtime_error("no menu"); });
    app.userShortcutPending();
    EXPECT_EQ(errors, (std::vector<Text>{"Unhandled exception: no menu"}));
    EXPECT_TRUE(app.quitRequested());

    log.clear();
    // After quitting, a pending shortcut runs no pass, so nothing is logged and no second error
    // appears.
    app.userShortcutPending();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MenuTest, ShortcutsNeedCommandWithoutShiftOrOption) {
    int undos = 0;
    app.addMenuHandler("EditUndo", [&] {
        ++undos;
        return true;
    });
    tx->setFocus();
    struct Case {
        const char* what;
        KeyPress key;
        bool commandIsControl;
        bool chosen;
    };
    // `control` starts with no modifiers; each of the others adds one modifier to Command.
    Modifiers cmdShift = cmd(), cmdOption = cmd(), cmdControl = cmd(), control;
    cmdShift.shift = true;
    cmdOption.option = true;
    cmdControl.control = true;
    control.control = true;
    const std::vector<Case> cases = {
        {"Command+Z", key("z", cmd()), false, true},
        {"Command+Z as capital", key("Z", cmd()), false, true},
        {"Command+Shift+Z", key("Z", cmdShift), false, false},
        {"Command+Option+Z", key("z", cmdOption), false, false},
        {"Z alone", key("z"), false, false},
        {"Control+Z on a Mac", key("z", control), false, false},
        {"Command+Control+Z on a Mac", key("z", cmdControl), false, false},
        {"Ctrl+Z elsewhere", key("z", cmdControl), true, true},
        {"Command+Y", key("y", cmd()), false, false},
    };
    for (const Case& c : cases) {
        // The setting is global to Keyboard, so it is set for every case rather than left over
        // from the one before it.
        Keyboard::setCommandIsControl(c.commandIsControl);
        undos = 0;
        log.clear();
        w->userKey(c.key);
        EXPECT_EQ(undos, c.chosen ? 1 : 0) << c.what;
        // A key that chose an item is consumed, so the window's KeyDown sees only the keys that
        // chose nothing.
        const bool reachedWindow =
            std::find(log.begin(), log.end(), "window key " + c.key.text) != log.end();
        EXPECT_EQ(reachedWindow, !c.chosen) << c.what;
    }
}

TEST_F(MenuTest, TheEditRuleDecidesWhetherCopyActsOrTheKeyGoesOn) {
    tx->selectAll();
    // Both this key and the one with the list focused reach the window, because the Edit menu is
    // disabled; they are the two "window key c" entries counted at the end.
    w->userKey(key("c", cmd())); // no focus: the Edit menu is disabled
    w->need<ListBox>("ls").setFocus();
    w->userKey(key("c", cmd()));
    EXPECT_TRUE(clipboard.empty());
    tx->setFocus();
    // Collapses the selection at offset 1 so that the length checked after Command+A can only come
    // from Select All.
    tx->userSelect(1, 0);
    w->userKey(key("a", cmd()));
    EXPECT_EQ(tx->selLength(), 3);
    w->userKey(key("c", cmd()));
    EXPECT_EQ(clipboard, (Texts{"a\xC2\xA0"
                                "b"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "window key c"), 2);
}

// The first EditCopy handler returns true, so the second one never runs and the standard copy is
// skipped too.
TEST_F(MenuTest, ChoosingAnItem) {
    tx->setFocus();
    tx->selectAll();
    tx->TextChange.bind(note("TextChange"));
    app.addMenuHandler("EditSelectAll", [this] {
        log.push_back("select all handler");
        return false; // goes on to the standard editing
    });
    app.addMenuHandler("EditCopy", [this] {
        log.push_back("copy handler");
        return true;
    });
    app.addMenuHandler("EditCopy", [this] {
        log.push_back("second copy handler");
        return true;
    });
    tx->userSelect(0, 1);
    // Separators, unknown names, the menu itself and items with no handler change neither the text
    // nor the clipboard; only EditCopy reaches a handler.
    for (const Text name : {"EditUndo", "EditCut", "EditPaste", "EditClear", "UntitledMenu2",
                            "NoSuchItem", "EditMenu", "EditCopy"})
        app.userChooseItem(name);
    EXPECT_EQ(tx->text(), "a\xC2\xA0"
                          "b");
    EXPECT_TRUE(clipboard.empty());
    // Its handler returns false, so the standard Select All still selects all three characters.
    app.userChooseItem("EditSelectAll");
    EXPECT_EQ(tx->selLength(), 3);

    w->setFocus(nullptr);
    // With no focus the Edit rule disables Copy, so its handler is not logged a second time.
    app.userChooseItem("EditCopy"); // disabled
    app.userChooseItem("FileQuit");
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.exitStatus(), 0);
    // Choosing Quit asks the program to quit with status 0 but leaves the window open.
    EXPECT_TRUE(w->isOpen());
    // Entries from enabling passes are dropped so that only the handler calls are compared.
    log.erase(std::remove_if(log.begin(), log.end(),
                             [](const std::string& s) { return s.find("pass") != s.npos; }),
              log.end());
    EXPECT_EQ(log, (Texts{"copy handler", "select all handler"}));
}

// The 20 handlers added while the first one runs are still tried for this same choice; the first
// of them returns true, so "later handler" appears only once.
TEST_F(MenuTest, AHandlerMayRegisterMoreHandlers) {
    app.addMenuHandler("HelpAbout", [this] {
        for (int i = 0; i < 20; ++i)
            app.addMenuHandler("HelpAbout", [this] {
                log.push_back("later handler");
                return true;
            });
        log.push_back("first handler");
        return false;
    });
    app.userChooseItem("HelpAbout");
    log.erase(std::remove_if(log.begin(), log.end(),
                             [](const std::string& s) { return s.find("pass") != s.npos; }),
              log.end());
    EXPECT_EQ(log, (Texts{"first handler", "later handler"}));
}

TEST_F(MenuTest, MenusAreFoundByNameThroughTheWholeTree) {
    // Lookup is by item name, here written in lower case, not by the shown text, and it searches
    // every level of the tree.
    EXPECT_EQ(w->findMenuItem("helpabout"), app.menuBar()->findItem("HelpAbout"));
    EXPECT_NE(dynamic_cast<AboutMenuItem*>(w->findMenuItem("HelpAbout")), nullptr);
    EXPECT_EQ(dynamic_cast<QuitMenuItem*>(w->findMenuItem("HelpAbout")), nullptr);
    EXPECT_EQ(app.menuBar()->child("EditCopy"), nullptr); // not a direct child
    // The Edit menu's eight entries include its two separators.
    EXPECT_EQ(app.menuBar()->child("EditMenu")->count(), 8);
    // "Help" is HelpMenu's text, not its name.
    EXPECT_EQ(w->findMenuItem("Help"), nullptr);
    // A window made without a menu bar finds no items.
    EXPECT_EQ(Window::make<TestWindow>().findMenuItem("HelpAbout"), nullptr);
}

} // namespace
