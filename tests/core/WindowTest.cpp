/*
 * Drives Window, its controls and the Application through simulated user input, and checks the
 * events raised, their order and the resulting state. Window::make runs the layout step, then the
 * controls step, then raises each control's Open in creation order, the window's Open and finally
 * Activate. A throw from Open discards the window. Handlers write into the fixture's log, so most
 * tests compare that log with an expected sequence. Further groups cover resizing by edge locks,
 * activation between windows, modal blocking, input with no registered application, focus rules,
 * Tab order and how a key is routed from menu shortcut to window.
 */
#include "CoreFixture.h"

#include "Exceptions.h"

using namespace fw;
using namespace coretest;

namespace {

using Texts = std::vector<std::string>;

class WindowTest : public CoreTest {};

TEST_F(WindowTest, MakeBuildsOpensAndShowsInOrder) {
    // The first lambda builds the controls and the second lays out the window; the log shows that
    // the layout step runs first.
    auto& w = Window::make<TestWindow>(
        [this](TestWindow& w) {
            log.push_back("controls");
            // Properties first, handlers after: setting the properties raises nothing.
            auto& ls = w.add<ListBox>("ls");
            ls.addRow("r0");
            ls.setListIndex(0);
            ls.Change.bind(note("ls Change"));
            auto& tx = w.add<TextArea>("tx");
            tx.setText("text");
            tx.TextChange.bind(note("tx TextChange"));
            w.add<Label>("st");
            auto& pp = w.add<PopupMenu>("pp");
            pp.setInitialValue("a\rb");
            pp.setListIndex(0);
            pp.Change.bind(note("pp Change"));
            auto& bt = w.add<DisclosureTriangle>("bt");
            bt.setValue(true);
            bt.Action.bind(note("bt Action"));
            // The Open handlers are bound in the controls step, so they are in place before make
            // raises the Open events.
            for (const auto& c : w.controls()) {
                Control* control = c.get();
                control->Open.bind([this, control, &w] {
                    log.push_back("open " + control->name() + (w.isActive() ? " active" : ""));
                });
            }
            w.Open.bind([this, &w] {
                log.push_back(std::string("window open") + (w.isActive() ? " active" : ""));
            });
            w.Activate.bind(note("activate"));
        },
        [this](TestWindow& w) {
            log.push_back("layout");
            w.setTitle("Tool");
            w.setWidth(817);
            w.setHeight(400);
        });
    // No Change, TextChange or Action entry appears, and no Open entry carries " active": the
    // window becomes active only after every Open handler has run.
    EXPECT_EQ(log, (Texts{"layout", "controls", "open ls", "open tx", "open st", "open pp",
                          "open bt", "window open", "activate"}));
    EXPECT_EQ(app.openWindows().size(), 1u);
    EXPECT_EQ(app.frontWindow(), &w);
    EXPECT_TRUE(w.isActive());
    // Creating the window gives no control the focus, even though focusable controls exist.
    EXPECT_EQ(w.focus(), nullptr);
    EXPECT_EQ(w.title(), "Tool");
    EXPECT_EQ(w.width(), 817);
}

TEST_F(WindowTest, AWindowThatFailsToOpenIsDiscardedAndTheErrorReachesTheCaller) {
    auto& first = makeStandard();
    bool destroyed = false;
    EXPECT_THROW(Window::make<TestWindow>([&](TestWindow& w) {
                     w.destroyedFlag = &destroyed;
                     w.Open.bind([] { throw NilObjectException("no control named x"); });
                 }),
                 NilObjectException);
    // The failed window is destroyed before make returns, the earlier window stays in front and
    // active, and the exception does not land in the fixture's errors list.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(app.openWindows().size(), 1u);
    EXPECT_EQ(app.frontWindow(), &first);
    EXPECT_TRUE(first.isActive());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, ControlsAreFoundByNameIgnoringCaseOnly) {
    auto& w = makeStandard();
    EXPECT_EQ(&w.need<ListBox>("LS"), w.control("ls"));
    // Matching folds case only, so a trailing blank makes the name differ.
    EXPECT_EQ(w.control("ls "), nullptr);
    EXPECT_EQ(w.control("nope"), nullptr);
    EXPECT_THROW(w.need<ListBox>("nope"), NilObjectException);
    // need checks the type as well: a ListBox found under the name fails as a TextArea, just as a
    // missing name does.
    EXPECT_THROW(w.need<TextArea>("ls"), NilObjectException);
}

class ResizeTest : public CoreTest {
protected:
    // The window starts at 817 x 400. The setLocks flags act as left, top, right and bottom locks,
    // as the expected geometry below shows, and they decide which control edges keep their
    // distance to the window edges.
    ResizeTest()
        : w(Window::make<TestWindow>(
              [](TestWindow& w) {
                  w.add<Label>("fixed", 10, 10, 50, 20);
                  w.add<Label>("moves", 700, 10, 50, 20).setLocks(false, false, true, true);
                  w.add<TextArea>("grows", 14, 100, 500, 40).setLocks(true, true, true, true);
                  w.add<Label>("topOnly", 300, 60, 50, 20).setLocks(false, true, false, false);
              },
              [](TestWindow& w) {
                  w.minWidth = 278;
                  w.minHeight = 216;
                  w.maxWidth = 817;
                  w.maxHeight = 32000;
                  w.setWidth(817);
                  w.setHeight(400);
              })) {
        // The handler logs the new size and the height of the "grows" control, so each entry shows
        // the layout after the controls have already moved.
        w.Resizing.bind([this] {
            log.push_back(Str(w.width()) + "x" + Str(w.height()) + " " +
                          Str(w.need<TextArea>("grows").height()));
        });
    }
    Texts geometry(const Text& name) {
        const Control& c = *w.control(name);
        return {Str(c.left()), Str(c.top()), Str(c.width()), Str(c.height())};
    }
    TestWindow& w;
};

TEST_F(ResizeTest, LockedEdgesKeepTheirDistances) {
    w.userResize(700, 300);
    EXPECT_EQ(geometry("fixed"), (Texts{"10", "10", "50", "20"}));
    // Width shrinks by 117 and height by 100; with right and bottom locked, "moves" keeps its size
    // and shifts to 700 - 117 and 10 - 100.
    EXPECT_EQ(geometry("moves"), (Texts{"583", "-90", "50", "20"}));
    // Locked on all sides, "grows" stretches: width 500 - 117 = 383 and height 40 - 100 = -60.
    EXPECT_EQ(geometry("grows"), (Texts{"14", "100", "383", "0"})); // 40 - 100 shows as 0
    // With only the top locked nothing moves; "fixed", which has no setLocks call, stays put as
    // well.
    EXPECT_EQ(geometry("topOnly"), (Texts{"300", "60", "50", "20"}));
    EXPECT_EQ(log, (Texts{"700x300 0"}));
}

TEST_F(ResizeTest, SizesBelowZeroShowAsZeroAndComeBack) {
    TextArea& grows = w.need<TextArea>("grows");
    // Code-set geometry is the new base for the distances.
    grows.setTop(60);
    grows.setHeight(37);
    // Height drops by 184 from the 400 base, taking 37 far below zero, while the locked top stays
    // at 60.
    w.userResize(817, 216);
    EXPECT_EQ(grows.height(), 0); // 37 - 184
    EXPECT_EQ(grows.top(), 60);
    w.userResize(817, 300);
    EXPECT_EQ(grows.height(), 0); // still -47
    w.userResize(817, 400);
    // The negative height is kept rather than clamped, so going back to 400 restores exactly 37.
    EXPECT_EQ(grows.height(), 37);
    w.userResize(400, 400);
    // 817 to 400 is a drop of 417, leaving 500 - 417 = 83; at 278 the width is 500 - 539 = -39,
    // shown as 0.
    EXPECT_EQ(grows.width(), 83);
    w.userResize(278, 400);
    EXPECT_EQ(grows.width(), 0);
    w.userResize(817, 400);
    EXPECT_EQ(grows.width(), 500);
}

TEST_F(ResizeTest, ResizingOnlyForRealChangesWithinTheLimits) {
    w.userResize(817, 400); // unchanged
    w.userResize(5000, 10); // clamped to 817 x 216
    w.userResize(900, 100); // clamped to the same size
    // 278 x 217, and then 100 x 218 clamped to 278 x 218, each change the height, so each raises
    // Resizing.
    w.userResize(278, 217);
    w.userResize(100, 218);
    w.setWidth(5000); // code-set sizes are clamped and raise nothing
    w.setHeight(-3);
    EXPECT_EQ(w.width(), 817);
    EXPECT_EQ(w.height(), 216);
    // Every entry ends in 0 because the height of "grows" stays below zero at all these window
    // heights.
    EXPECT_EQ(log, (Texts{"817x216 0", "278x217 0", "278x218 0"}));
}

class TwoWindowTest : public CoreTest {
protected:
    // Builds a standard window with the given title and binds Activate, Deactivate and Close
    // handlers that log the event.
    TestWindow& make(const std::string& name) {
        auto& w = Window::make<TestWindow>(addStandardControls);
        w.setTitle(name);
        w.Activate.bind([this, &w] {
            // An entry without a suffix means the window and its list were already active when
            // Activate ran.
            log.push_back("activate " + w.title() + (w.isActive() ? "" : " inactive") +
                          (w.need<ListBox>("ls").active() ? "" : " control inactive"));
        });
        w.Deactivate.bind([this, &w] {
            // Likewise, a bare "deactivate" entry means both were already inactive when Deactivate
            // ran.
            log.push_back("deactivate " + w.title() + (w.isActive() ? " active" : "") +
                          (w.need<ListBox>("ls").active() ? " control active" : ""));
        });
        w.Close.bind([this, &w] { log.push_back("close " + w.title()); });
        return w;
    }
};

TEST_F(TwoWindowTest, ActivationMovesBetweenWindowsWithEvents) {
    auto& a = make("a");
    // Making b deactivates a, which logs the first "deactivate a"; b's own handlers are bound only
    // afterwards, so its first activation goes unlogged.
    auto& b = Window::make<TestWindow>(addStandardControls);
    b.setTitle("b");
    EXPECT_FALSE(a.isActive());
    EXPECT_EQ(app.frontWindow(), &b);
    b.Activate.bind(note("activate b"));
    b.Deactivate.bind(note("deactivate b"));

    a.userActivate();
    // Activating an active window, or deactivating an inactive one, raises nothing.
    a.userActivate();   // already active
    b.userDeactivate(); // not active
    a.userDeactivate();
    // After a deactivates, no window is active, but the most recently active one stays in front.
    EXPECT_EQ(app.frontWindow(), &a); // the most recently active
    EXPECT_EQ(app.activeWindow(), nullptr);
    a.userActivate();
    EXPECT_EQ(log,
              (Texts{"deactivate a", "deactivate b", "activate a", "deactivate a", "activate a"}));
}

TEST_F(TwoWindowTest, ListsRepaintAfterTheActivationHandlersRan) {
    struct Repaints : ControlObserver {
        std::function<void()> onActive;
        void changed(Aspect a) override {
            // Only the Active aspect is recorded, so the observer logs the list's repaint on each
            // change of activation.
            if (a == Aspect::Active) onActive();
        }
    } repaints;
    auto& a = make("a");
    repaints.onActive = [&] { log.push_back("ls repaint"); };
    a.need<ListBox>("ls").setObserver(&repaints);
    log.clear();
    a.userDeactivate();
    a.userActivate();
    // Detaching the observer keeps the list from holding a pointer to the local struct once the
    // test body ends.
    a.need<ListBox>("ls").setObserver(nullptr);
    // Each repaint comes after the Deactivate or Activate handler, so the handlers run before the
    // list redraws.
    EXPECT_EQ(log, (Texts{"deactivate a", "ls repaint", "activate a", "ls repaint"}));
}

TEST_F(TwoWindowTest, FocusIsKeptWhileInactive) {
    auto& a = make("a");
    a.need<ListBox>("ls").userFocus();
    a.userDeactivate();
    EXPECT_EQ(a.focus(), a.control("ls"));
    a.userActivate();
    EXPECT_EQ(a.focus(), a.control("ls"));
}

TEST_F(TwoWindowTest, CloseInsideTheWindowsOwnHandlerDestroysItAfterTheEvent) {
    auto& a = make("a");
    auto& b = make("b");
    bool destroyed = false;
    b.destroyedFlag = &destroyed;
    b.MouseDown.bind([&](Int32, Int32) {
        // close raises Close, deactivates b and activates a right away, but destruction waits
        // until the mouse event returns, so b can still be used in the rest of this handler.
        b.close();
        log.push_back(std::string("after close") + (destroyed ? " destroyed" : "") +
                      (b.isOpen() ? " open" : "") + (app.frontWindow() == &a ? " a in front" : ""));
        return false;
    });
    log.clear();
    b.userMouseDown(5, 5);
    // The flag is set only now, after userMouseDown has returned.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log, (Texts{"close b", "deactivate b", "activate a", "after close a in front"}));
    EXPECT_EQ(app.openWindows().size(), 1u);
    EXPECT_EQ(app.frontWindow(), &a);
}

TEST_F(TwoWindowTest, CloseFromTheCloseHandlerDoesNotRecurse) {
    auto& a = make("a");
    a.Close.bind([&] {
        log.push_back("close");
        // Calling close again from inside Close does not raise Close a second time, so the log
        // holds a single "close".
        a.close();
    });
    a.userClose();
    EXPECT_EQ(log, (Texts{"close", "deactivate a"}));
    EXPECT_TRUE(app.openWindows().empty());
    EXPECT_EQ(app.frontWindow(), nullptr);
}

TEST_F(TwoWindowTest, AModalWindowBlocksInputToTheOthers) {
    auto& main = make("main");
    ListBox& ls = main.need<ListBox>("ls");
    ls.addRow("r");
    ls.setFocus();
    TextArea& tx = main.need<TextArea>("tx");
    tx.setText("one\ntwo\nthree");
    main.KeyDown.bind([this](const Text& k) {
        log.push_back("key " + k);
        return false;
    });
    // about is made last, so it comes to the front; with frame set to 2 it blocks input to main,
    // as the checks below show, and with no close button its userClose is ignored.
    auto& about =
        Window::make<TestWindow>([](TestWindow& w) { w.add<Label>("version", 10, 300, 100, 20); },
                                 [](TestWindow& w) {
                                     w.frame = 2;
                                     w.closeButton = false;
                                     w.setWidth(700);
                                     w.setHeight(350);
                                 });
    about.MouseDown.bind([&](Int32, Int32) {
        about.close();
        return false;
    });
    EXPECT_EQ(app.frontWindow(), &about);
    log.clear();

    // Each of these inputs to main or its controls is dropped: no handler runs and no state
    // changes.
    main.userActivate();
    main.userKey(key("x"));
    main.userClose();
    main.userMouseDown(1, 1);
    ls.userClickRow(0);
    main.need<DisclosureTriangle>("bt").userClick();
    tx.userFocus();
    tx.userSelect(0, 3);
    tx.userScrollTo(2);
    main.userClearFocus();
    EXPECT_TRUE(log.empty());
    // The focus set before about was made survives, because tx.userFocus did not take it.
    EXPECT_EQ(main.focus(), &ls);
    EXPECT_EQ(tx.selectedText(), "");
    EXPECT_EQ(tx.scrollPosition(), 0);
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_FALSE(main.need<DisclosureTriangle>("bt").value());
    EXPECT_TRUE(main.isOpen());
    about.userClose(); // no close button
    EXPECT_EQ(app.openWindows().size(), 2u);

    // A press on a label without a handler reaches the window and closes it.
    about.need<Label>("version").userMouseDown(3, 3);
    // Closing about activates main, which gives the single "activate main" entry.
    EXPECT_EQ(app.openWindows().size(), 1u);
    EXPECT_EQ(log, (Texts{"activate main"}));
    main.userClearFocus();
    // With about gone, input that was ignored before now works: the focus clears, and the key
    // reaches the window because nothing is focused.
    EXPECT_EQ(main.focus(), nullptr);
    main.userKey(key("x"));
    EXPECT_EQ(log, (Texts{"activate main", "key x"}));
}

// Input that finds no application (a late event at shut-down) is dropped as any input the
// program cannot take now: quietly, for a window and a control alike.
TEST_F(TwoWindowTest, WithoutAnApplicationInputIsDroppedQuietly) {
    auto& main = make("main");
    ListBox& ls = main.need<ListBox>("ls");
    ls.addRow("r");
    main.KeyDown.bind([this](const Text& k) {
        log.push_back("key " + k);
        return false;
    });
    main.Resizing.bind(note("resizing"));
    log.clear();
    // Each input is wrapped so that all of them can be replayed while no application is
    // registered.
    const std::function<void()> inputs[] = {
        [&] { main.userKey(key("x")); },
        [&] { main.userMouseDown(1, 1); },
        [&] { main.userResize(300, 300); },
        [&] { main.userActivate(); },
        [&] { main.userDeactivate(); },
        [&] { main.userClose(); },
        [&] { main.userClearFocus(); },
        [&] { ls.userClickRow(0); },
        [&] { main.need<TextArea>("tx").userFocus(); },
        [&] { main.need<Label>("st").userMouseDown(1, 1); },
        [&] { main.need<DisclosureTriangle>("bt").userClick(); },
    };
    Application::unregister();
    for (const auto& input : inputs)
        EXPECT_NO_THROW(input());
    app.registerApplication();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ls.listIndex(), -1);
    EXPECT_EQ(main.focus(), nullptr);
    EXPECT_FALSE(main.need<DisclosureTriangle>("bt").value());
    EXPECT_TRUE(main.isOpen());
    // The dropped activation and deactivation leave main as active as it was.
    EXPECT_TRUE(main.isActive());
}

TEST_F(TwoWindowTest, AModalWindowDoesNotKeepTheOthersFromFollowingTheirSize) {
    auto& main = make("main");
    main.Resizing.bind(note("resizing"));
    // This window has an empty controls step and frame 2, yet main still follows a user resize and
    // raises Resizing.
    Window::make<TestWindow>(TestWindow::Step{}, [](TestWindow& w) { w.frame = 2; });
    main.userResize(300, 300);
    EXPECT_EQ(main.width(), 300);
    EXPECT_EQ(log.back(), "resizing");
}

TEST_F(TwoWindowTest, AnInvisibleWindowIsNeitherShownNorActivated) {
    auto& a = make("a");
    auto& hidden =
        Window::make<TestWindow>(TestWindow::Step{}, [](TestWindow& w) { w.setVisible(false); });
    EXPECT_TRUE(a.isActive());
    EXPECT_FALSE(hidden.isActive());
    EXPECT_EQ(app.frontWindow(), &a);
}

class FocusTest : public CoreTest {
protected:
    FocusTest() : w(makeStandard()) {}
    // Names the focused control, or "none".
    std::string focused() const { return w.focus() ? w.focus()->name() : "none"; }
    TestWindow& w;
};

TEST_F(FocusTest, OnlyVisibleEnabledListsPanesAndPopupsTakeTheFocus) {
    // Labels and disclosure triangles refuse the focus, so both calls leave it empty.
    w.need<Label>("st").setFocus();
    w.need<DisclosureTriangle>("bt").setFocus();
    EXPECT_EQ(focused(), "none");

    ListBox& ls = w.need<ListBox>("ls");
    ls.setFocus();
    w.need<Label>("st").setFocus(); // a refused focus leaves the focus where it was
    EXPECT_EQ(focused(), "ls");
    ls.setVisible(false);
    // Hiding the focused control drops the focus.
    EXPECT_EQ(focused(), "none");
    ls.setVisible(true); // showing again does not restore it
    EXPECT_EQ(focused(), "none");
    ls.setVisible(false);
    // A hidden list refuses setFocus.
    ls.setFocus();
    EXPECT_EQ(focused(), "none");
    ls.setVisible(true);

    TextArea& tx = w.need<TextArea>("tx");
    // Selecting text in a pane gives it the focus, even when the selection is empty.
    tx.userSelect(0, 0);
    EXPECT_EQ(focused(), "tx");
    tx.setEnabled(false);
    // Disabling the focused control drops the focus.
    EXPECT_EQ(focused(), "none");
    tx.setEnabled(true);
    w.need<PopupMenu>("pp").setFocus();
    EXPECT_EQ(focused(), "pp");
    w.setFocus(nullptr);
    EXPECT_EQ(focused(), "none");
    // A click on the list takes the focus, even at row -1.
    ls.userClickRow(-1);
    EXPECT_EQ(focused(), "ls");
}

TEST_F(FocusTest, TabMovesThroughFocusableControlsInCreationOrder) {
    // With tx hidden, the focusable controls in creation order are ls, pp and ls2, and Tab wraps
    // around at either end.
    w.need<TextArea>("tx").setVisible(false);
    Texts forward, backward;
    w.need<ListBox>("ls").setFocus();
    for (int i = 0; i < 4; ++i) {
        w.userKey(special(keys::Tab));
        forward.push_back(focused());
    }
    for (int i = 0; i < 4; ++i) {
        w.userKey(special(keys::Tab, shift()));
        backward.push_back(focused());
    }
    // Forward from ls: pp, ls2, then a wrap to ls and on to pp; backward from pp: ls, then a wrap
    // to ls2, pp, ls.
    EXPECT_EQ(forward, (Texts{"pp", "ls2", "ls", "pp"}));
    EXPECT_EQ(backward, (Texts{"ls", "ls2", "pp", "ls"}));
    // With nothing focused, Tab enters at the first control and Shift+Tab at the last.
    w.setFocus(nullptr);
    w.userKey(special(keys::Tab));
    EXPECT_EQ(focused(), "ls");
    w.setFocus(nullptr);
    w.userKey(special(keys::Tab, shift()));
    EXPECT_EQ(focused(), "ls2");
}

class KeyRoutingTest : public CoreTest {
protected:
    KeyRoutingTest() : w(makeStandard()), ls(w.need<ListBox>("ls")) {
        auto bar = std::make_shared<MenuBar>();
        // The Edit menu holds one item, EditUndo, with the Cmd+Z shortcut; its handler logs and
        // returns true.
        auto edit = menuItem("EditMenu", "&Edit", "", false);
        bar->append(edit);
        edit->append(menuItem("EditUndo", "&Undo", "Cmd+Z"));
        app.setMenuBar(bar);
        w.setMenuBar(bar);
        app.addMenuHandler("EditUndo", [this] {
            log.push_back("menu undo");
            return true;
        });

        ls.addRow("r0");
        ls.addRow("r1");
        ls.Change.bind(note("ls Change"));
        ls.KeyDown.bind([this](const Text& k) {
            log.push_back("ls key " + k);
            // The list's hook consumes only "q"; any other key continues along the route.
            return k == "q";
        });
        w.KeyDown.bind([this](const Text& k) {
            log.push_back("window key " + k + (Keyboard::commandKey() ? " cmd" : ""));
            return true; // the result changes nothing
        });
    }
    TestWindow& w;
    ListBox& ls;
};

TEST_F(KeyRoutingTest, ShortcutThenControlHookThenDefaultThenWindow) {
    ls.setFocus();
    w.userKey(key("z", cmd()));       // the menu shortcut
    w.userKey(key("q"));              // consumed by the list's KeyDown
    w.userKey(special(keys::Down));   // the list's own navigation
    w.userKey(key("w", cmd()));       // nobody uses it: the window
    w.userKey(special(keys::Return)); // not a navigation key
    // Cmd+Z stops at the menu and q at the hook; Down passes the hook, the list moves its
    // selection and raises Change, and the window never sees it; Cmd+W and Return pass the list
    // and reach the window, which reports the command modifier only for Cmd+W.
    EXPECT_EQ(log, (Texts{"menu undo", "ls key q", "ls key \x1f", "ls Change", "ls key w",
                          "window key w cmd", "ls key \r", "window key \r"}));
    // The command key reads as down only while its key is being routed.
    EXPECT_FALSE(Keyboard::commandKey());
}

TEST_F(KeyRoutingTest, WithoutFocusKeysGoStraightToTheWindow) {
    // With no focused control, even a navigation key goes straight to the window.
    w.userKey(special(keys::Down));
    w.userKey(key("q"));
    EXPECT_EQ(log, (Texts{"window key \x1f", "window key q"}));
}

TEST_F(KeyRoutingTest, APaneUsesNavigationKeysOnly) {
    w.need<TextArea>("tx").setFocus();
    // The pane has no hook bound, yet it takes Down and PageUp itself, while ordinary keys and
    // Cmd+W reach the window.
    w.userKey(special(keys::Down));
    w.userKey(special(keys::PageUp));
    w.userKey(key("a"));
    w.userKey(key("w", cmd()));
    EXPECT_EQ(log, (Texts{"window key a", "window key w cmd"}));
}

TEST_F(KeyRoutingTest, ADisabledShortcutDoesNotConsumeTheKey) {
    // EnableMenuItems runs before the shortcut is looked up, so disabling the menu here lets Cmd+Z
    // fall through to the list and the window.
    app.EnableMenuItems.bind([this] { w.findMenuItem("EditMenu")->enabled = false; });
    ls.setFocus();
    w.userKey(key("z", cmd()));
    EXPECT_EQ(log, (Texts{"ls key z", "window key z cmd"}));
}

TEST_F(KeyRoutingTest, AKeyHookThatClosesTheWindowEndsTheRouting) {
    ls.setFocus();
    ls.KeyDown.bind([this](const Text&) {
        // Closing the window inside the list's hook ends the route: the window's KeyDown never
        // runs and nothing is logged.
        w.close();
        return false;
    });
    w.userKey(key("x"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(app.openWindows().empty());
}

} // namespace
