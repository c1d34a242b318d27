/*
 * Tests the application's run and error handling against a scripted event loop. Run raises Open,
 * then calls exec, whose scripted user events stand in for the toolkit's. Quitting and an
 * unhandled exception both end the run through exit, with status 0 or 1 respectively. An exception
 * escaping a handler is reported once through the reportError service, and the user events after
 * it, nested or later, reach no handler. The later tests cover the implicit and open window lists
 * and where keyboard state is read from.
 */
#include "CoreFixture.h"

#include "Exceptions.h"

#include <stdexcept>

using namespace fw;
using namespace coretest;

namespace {

using Texts = std::vector<std::string>;

// Stands in for the toolkit's loop: exec runs the given user events, then returns the status
// that exit() was given.
class ScriptedLoop : public EventLoop {
public:
    std::function<void()> events;
    std::vector<int> exits;
    int execs = 0;
    // Returns the status of the last exit, or 0 if exit was never called, so a test can compare
    // run's result with the exits that were asked for.
    int exec() override {
        ++execs;
        if (events) events();
        return exits.empty() ? 0 : exits.back();
    }
    void exit(int status) override { exits.push_back(status); }
};

class ApplicationTest : public CoreTest {
protected:
    // Installing the loop in the services makes app.run drive this script rather than a toolkit
    // loop.
    ApplicationTest() : loop(std::make_shared<ScriptedLoop>()) { services().loop = loop; }
    std::shared_ptr<ScriptedLoop> loop;
};

// Quitting twice still yields a single exit(0). The click made after quitting changes nothing, so
// the selection stays on row 0, and Close is never raised.
TEST_F(ApplicationTest, RunRaisesOpenOnceBeforeTheFirstUserEvent) {
    auto& w = makeStandard();
    ListBox& ls = w.need<ListBox>("ls");
    ls.addRow("r");
    ls.Change.bind([this] {
        log.push_back("Change");
        app.quit();
        app.quit();
    });
    w.Close.bind(note("Close"));
    app.Open.bind(note("Open"));
    loop->events = [&] {
        log.push_back("loop");
        ls.userClickRow(0);
        ls.userClickRow(-1); // after quitting: not delivered
    };
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(log, (Texts{"Open", "loop", "Change"}));
    EXPECT_EQ(loop->exits, (std::vector<int>{0}));
    EXPECT_EQ(ls.listIndex(), 0);
    EXPECT_TRUE(w.isOpen()); // quitting closes nothing
    EXPECT_TRUE(errors.empty());
}

// The NilObjectException does not escape userClickRow. It is reported as "Unhandled exception: "
// followed by its message, and the key and the triangle click after it reach no handler, so the
// log stays empty and the triangle stays closed.
TEST_F(ApplicationTest, AnExceptionInAHandlerIsReportedOnceAndEndsTheRun) {
    auto& w = makeStandard();
    ListBox& ls = w.need<ListBox>("ls");
    ls.addRow("r");
    ls.Change.bind([] { throw NilObjectException("no control named stNowhere"); });
    w.KeyDown.bind([this](const Text&) {
        log.push_back("key");
        return false;
    });
    loop->events = [&] {
        EXPECT_NO_THROW(ls.userClickRow(0));
        w.userKey(key("x"));
        w.need<DisclosureTriangle>("bt").userClick();
    };
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(errors, (Texts{"Unhandled exception: no control named stNowhere"}));
    EXPECT_EQ(loop->exits, (std::vector<int>{1}));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(w.need<DisclosureTriangle>("bt").value());
    EXPECT_EQ(app.exitStatus(), 1);
}

// The inner handler's int is reported as an unknown exception, and the outer handler stops at its
// nested call. Neither its log line nor its own runtime_error appears, so exactly one error is
// reported.
TEST_F(ApplicationTest, AnExceptionInANestedUserEventStopsTheOuterHandlerToo) {
    auto& w = makeStandard();
    ListBox& other = w.need<ListBox>("ls2");
    other.addRow("x");
    other.Change.bind([] { throw 42; });
    w.MouseDown.bind([&](Int32, Int32) -> bool {
        other.userClickRow(0); // a user event started inside a handler
        log.push_back("after the nested event");
        throw std::runtime_error("second");
    });
    w.userMouseDown(1, 1);
    EXPECT_EQ(errors, (Texts{"Unhandled exception: unknown exception"}));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(app.quitRequested());
}

// The Action expands from the last folder up. B at row 1 adds b1, making three rows; then row 0
// throws, the loop stops there, and the count stays three.
TEST_F(ApplicationTest, AnExceptionInsideNestedExpansionsIsReportedOnce) {
    auto& w = makeStandard();
    ListBox& ls = w.need<ListBox>("ls");
    ls.addFolder("A");
    ls.addFolder("B");
    ls.ExpandRow.bind([&](int row) {
        if (row == 0) throw std::out_of_range("row 0");
        ls.addRow("b1");
    });
    auto& bt = w.need<DisclosureTriangle>("bt");
    bt.Action.bind([&] {
        for (int i = ls.listCount() - 1; i >= 0; --i)
            ls.setExpanded(i, true);
        log.push_back("after the loop");
    });
    bt.userClick();
    EXPECT_EQ(errors, (Texts{"Unhandled exception: row 0"}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.exitStatus(), 1);
    EXPECT_EQ(ls.listCount(), 3);
}

// With Open failing, exec is never called and run returns 1.
TEST_F(ApplicationTest, AnExceptionInOpenSkipsTheLoop) {
    app.Open.bind([] { throw std::runtime_error("open failed"); });
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(loop->execs, 0);
    EXPECT_EQ(errors, (Texts{"Unhandled exception: open failed"}));
}

// Quitting before the throw does not keep the status at 0.
TEST_F(ApplicationTest, AnExceptionAfterQuitStillEndsWithStatusOne) {
    auto& w = makeStandard();
    w.KeyDown.bind([this](const Text&) -> bool {
        app.quit();
        throw std::runtime_error("late");
    });
    loop->events = [&] { w.userKey(key("w", cmd())); };
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(errors, (Texts{"Unhandled exception: late"}));
}

// releaseImplicitWindows empties the implicit list without destroying a. releaseOpenWindows then
// destroys both windows, and neither raises Close.
TEST_F(ApplicationTest, ReleasingTheWindowsDestroysThemWithoutClose) {
    bool aGone = false, bGone = false;
    auto& a = makeStandard();
    auto& b = makeStandard();
    a.destroyedFlag = &aGone;
    b.destroyedFlag = &bGone;
    a.Close.bind(note("Close a"));
    b.Close.bind(note("Close b"));
    app.registerImplicitWindow(&a);
    EXPECT_EQ(app.findImplicitWindow<TestWindow>(), &a);
    app.releaseImplicitWindows();
    EXPECT_EQ(app.findImplicitWindow<TestWindow>(), nullptr);
    EXPECT_FALSE(aGone);
    app.releaseOpenWindows();
    EXPECT_TRUE(aGone);
    EXPECT_TRUE(bGone);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.frontWindow(), nullptr);
}

// A user close removes the window from the implicit list and from the open windows alike.
TEST_F(ApplicationTest, AClosedWindowLeavesTheImplicitList) {
    auto& a = makeStandard();
    app.registerImplicitWindow(&a);
    a.userClose();
    EXPECT_EQ(app.findImplicitWindow<TestWindow>(), nullptr);
    EXPECT_TRUE(app.openWindows().empty());
    EXPECT_EQ(app.frontWindow(), nullptr);
}

// The async query goes to the provider. shiftKey reflects the modifiers of the key press being
// handled and is false again once the event returns; "W" with shift logs just "shift", since
// command is not held.
TEST_F(ApplicationTest, KeyboardStateBelongsToTheEventAndTheProvider) {
    auto& w = makeStandard();
    services().asyncShiftKey = [] { return true; };
    EXPECT_TRUE(Keyboard::asyncShiftKey());
    EXPECT_FALSE(Keyboard::asyncControlKey());
    w.KeyDown.bind([this](const Text&) {
        log.push_back(std::string(Keyboard::commandKey() ? "cmd " : "") +
                      (Keyboard::shiftKey() ? "shift" : ""));
        return false;
    });
    w.userKey(key("W", shift()));
    EXPECT_FALSE(Keyboard::shiftKey());
    EXPECT_EQ(log, (Texts{"shift"}));
}

} // namespace
