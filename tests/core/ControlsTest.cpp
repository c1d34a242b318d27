/*
 * Tests a TestWindow's standard controls: a text pane, a label, a popup menu and a disclosure
 * triangle, with the second list joining in the peer tests. Each test binds handlers that write to
 * the fixture's log, then drives the controls through setters, as program code would, or through
 * the user calls that stand for the toolkit's input; the expectations tell which of the two raise
 * events. Peers are ControlObserver objects that a test attaches with setObserver and detaches
 * before it ends. A pane may also be given a TextView, which then holds its caret, selection and
 * scroll.
 */
#include "CoreFixture.h"

#include "Exceptions.h"

using namespace fw;
using namespace coretest;

namespace {

using Texts = std::vector<std::string>;

class ControlsTest : public CoreTest {
protected:
    // The references point into the window that makeStandard built; the base fixture's destructor
    // releases that window.
    ControlsTest()
        : w(makeStandard()), tx(w.need<TextArea>("tx")), st(w.need<Label>("st")),
          pp(w.need<PopupMenu>("pp")), bt(w.need<DisclosureTriangle>("bt")) {}
    TestWindow& w;
    TextArea& tx;
    Label& st;
    PopupMenu& pp;
    DisclosureTriangle& bt;
};

TEST_F(ControlsTest, TextChangeOnlyForARealChangeOfTheText) {
    tx.TextChange.bind([this] { log.push_back("TextChange " + tx.text()); });
    const std::vector<std::pair<Text, bool>> writes = {
        {"Alpha", true},
        {"Alpha", false},
        {"ALPHA", true},
        {"ALPHA ", true},
        {"", true},
        {"", false},
        {"a\nb", true},
        {"a\nb", false},
        {"a\r\nb", true},
        {"a\xC2\xA0"
         "b",
         true},
        {"a b", true},
    };
    // Text is compared exactly: case, a trailing blank, "\n" against "\r\n", and a no-break space
    // against a blank each count as a change. Writing the same text twice raises nothing, and the
    // text read back is always the one written.
    for (const auto& [text, changes] : writes) {
        log.clear();
        tx.setText(text);
        EXPECT_EQ(tx.text(), text);
        EXPECT_EQ(log, changes ? Texts{"TextChange " + text} : Texts{}) << text;
    }
}

TEST_F(ControlsTest, EveryWriteShowsTheFirstLineAndClearsTheSelection) {
    tx.setText("one\ntwo\nthree");
    tx.setScrollPosition(2);
    tx.userSelect(4, 3);
    ASSERT_EQ(tx.scrollPosition(), 2);
    ASSERT_EQ(tx.selectedText(), "two");
    tx.setText("one\ntwo\nthree"); // the same text
    EXPECT_EQ(tx.scrollPosition(), 0);
    EXPECT_EQ(tx.selLength(), 0);
    EXPECT_EQ(tx.selectedText(), "");
}

TEST_F(ControlsTest, SelectionAndCopyKeepTheTextAsStored) {
    const Text text = "x = \"a\\n\"\xC2\xA0|\xE2\x80\x8B"
                      "end";
    tx.setText(text);
    tx.TextChange.bind(note("TextChange"));
    // Positions count characters, not bytes: the two-byte no-break space is one position, so six
    // positions from 4 yield seven bytes. Position 12 is "e", after x, blank, =, blank, the five
    // quoted characters, the no-break space, the bar and the three-byte character.
    tx.userSelect(4, 6); // "a\n" NBSP
    EXPECT_EQ(tx.selectedText(), "\"a\\n\"\xC2\xA0");
    tx.copy();
    tx.selectAll();
    EXPECT_EQ(tx.selectedText(), text);
    tx.copy();
    EXPECT_EQ(clipboard, (Texts{"\"a\\n\"\xC2\xA0", text}));

    tx.userSelect(12, 50); // clamped to the end
    EXPECT_EQ(tx.selectedText(), "end");
    tx.userSelect(-3, 0);
    tx.copy(); // nothing selected: the clipboard is left alone
    EXPECT_EQ(clipboard.size(), 2u);
    // A key sent to the window neither edits the pane nor raises TextChange.
    w.userKey(key("x"));
    EXPECT_EQ(tx.text(), text);
    EXPECT_TRUE(log.empty());
}

// With no handler on the label, the press reaches the window in window coordinates (220+3, 120+4)
// and with that press's shift. Once the label has a handler, only the label hears the press, in
// its own coordinates, even though it returns false. A hidden label passes nothing on.
TEST_F(ControlsTest, APressOnALabelWithoutHandlerReachesTheWindow) {
    w.MouseDown.bind([this](Int32 x, Int32 y) {
        log.push_back("window " + Str(x) + "," + Str(y) + (Keyboard::shiftKey() ? " shift" : ""));
        return false;
    });
    st.userMouseDown(3, 4, shift()); // the label stands at 220, 120
    st.MouseDown.bind([this](Int32 x, Int32 y) {
        log.push_back("label " + Str(x) + "," + Str(y));
        return false;
    });
    st.userMouseDown(3, 4);
    st.setVisible(false);
    st.userMouseDown(3, 4);
    EXPECT_EQ(log, (Texts{"window 223,124 shift", "label 3,4"}));
}

// An exit while the label is hidden is dropped rather than kept for later, so only the exit after
// it shows again is logged.
TEST_F(ControlsTest, HoverEventsOnlyOnAVisibleLabel) {
    st.MouseEnter.bind(note("enter"));
    st.MouseExit.bind(note("exit"));
    st.userMouseEnter();
    st.setVisible(false); // hiding raises nothing
    st.userMouseExit();
    st.setVisible(true);
    st.userMouseExit();
    EXPECT_EQ(log, (Texts{"enter", "exit"}));
}

// The fixture's initial value splits on "\r" into four rows, with "-" as a separator at index 2;
// reading past the end gives "". A second initial value replaces the rows and splits on "\n",
// "\r\n" and "\r" alike, and a trailing break adds no row.
TEST_F(ControlsTest, PopupRowsAndTheSeparatorKeepTheirIndexes) {
    ASSERT_EQ(pp.listCount(), 4);
    EXPECT_EQ(pp.list(2), "-");
    EXPECT_EQ(pp.list(3), "Gamma");
    EXPECT_TRUE(pp.isSeparator(2));
    EXPECT_EQ(pp.list(4), "");

    pp.setInitialValue("a\nb\r\nc\r");
    EXPECT_EQ(pp.listCount(), 3);
    EXPECT_EQ(pp.list(1), "b");
    EXPECT_EQ(pp.list(2), "c");
}

// Picking the current row, the separator or an index out of range neither selects nor raises
// Change. setListIndex raises Change only for a different row, and it throws for 4 and for -2.
TEST_F(ControlsTest, PopupChangeOnlyForAnotherRowAndNeverForTheSeparator) {
    pp.setListIndex(0);
    pp.Change.bind([this] { log.push_back("Change " + pp.text()); });
    pp.userPick(0); // the selected row
    pp.userPick(2); // the separator
    pp.userPick(4);
    pp.userPick(-1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pp.listIndex(), 0);
    pp.userPick(3);
    pp.setListIndex(3);
    pp.setListIndex(1);
    EXPECT_EQ(log, (Texts{"Change Gamma", "Change Beta"}));
    EXPECT_THROW(pp.setListIndex(4), OutOfBoundsException);
    EXPECT_THROW(pp.setListIndex(-2), OutOfBoundsException);

    log.clear();
    pp.setFocus();
    // From Beta, Down skips the separator to Gamma, a second Down at the end changes nothing, and
    // Up returns to Beta: two Changes.
    w.userKey(special(keys::Down)); // steps over the separator
    w.userKey(special(keys::Down));
    w.userKey(special(keys::Up));
    EXPECT_EQ(log, (Texts{"Change Gamma", "Change Beta"}));

    // A disabled menu ignores picks, so Beta stays selected.
    pp.setEnabled(false);
    pp.userPick(0);
    EXPECT_EQ(pp.listIndex(), 1);
}

// Space, Option+Down and F4 on the focused menu ask its peer to open the list and go no
// further; the selected row stays. Other function keys and chords take the usual road.
TEST_F(ControlsTest, PopupOpenListKeysAskThePeerToOpenTheList) {
    // Counts showList calls, so a case can tell whether the peer was asked to open the list.
    struct Peer : ControlObserver {
        int shown = 0;
        void showList() override { ++shown; }
    } peer;
    pp.setObserver(&peer);
    pp.setListIndex(0);
    pp.Change.bind(note("Change"));
    w.KeyDown.bind([this](const Text&) {
        log.push_back("KeyDown");
        return false;
    });
    pp.setFocus();
    Modifiers option, shift;
    option.option = true;
    shift.shift = true;
    // Builds a press of the function key, carrying its number beside the character; number 0
    // stands for one whose number is unknown.
    const auto functionKey = [](int number, Modifiers m = {}) {
        return KeyPress{Chr(keys::Function), m, number};
    };
    const struct {
        const char* what;
        KeyPress key;
        bool opens;
    } cases[] = {
        {"Space", key(" "), true},
        {"Shift+Space", key(" ", shift), true},
        {"Option+Down", special(keys::Down, option), true},
        {"F4", functionKey(4), true},
        {"Command+Space", key(" ", cmd()), false},
        {"Option+Space", key(" ", option), false},
        {"Shift+F4", functionKey(4, shift), false},
        {"F1", functionKey(1), false},
        {"a function key of unknown number", functionKey(0), false},
        {"x", key("x"), false},
    };
    // An opening key must reach the peer exactly once and stop there, so the window's KeyDown
    // hears only the other keys; no key moves the selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        peer.shown = 0;
        log.clear();
        w.userKey(c.key);
        EXPECT_EQ(peer.shown, c.opens ? 1 : 0);
        EXPECT_EQ(log, c.opens ? Texts{} : Texts{"KeyDown"});
        EXPECT_EQ(pp.listIndex(), 0);
    }
    pp.setObserver(nullptr);
}

// Every setValue raises one Action, whether or not the value changes and even while the triangle
// is disabled. A click flips the value and raises Action once, but is ignored while disabled or
// hidden. Trace: false, true, true, the disabled false, then two clicks (open, closed); the hidden
// click adds nothing, and no click takes the focus.
TEST_F(ControlsTest, TriangleActionOnEveryCodeSetAndOncePerClick) {
    bt.Action.bind([this] { log.push_back(bt.value() ? "Action open" : "Action closed"); });
    bt.setValue(false); // unchanged
    bt.setValue(true);
    bt.setValue(true);
    bt.setEnabled(false);
    bt.setValue(false); // disabled
    bt.userClick();     // ignored while disabled
    EXPECT_FALSE(bt.value());
    bt.setEnabled(true);
    bt.userClick();
    bt.userClick();
    bt.setVisible(false);
    bt.userClick();
    EXPECT_EQ(log, (Texts{"Action closed", "Action open", "Action open", "Action closed",
                          "Action open", "Action closed"}));
    EXPECT_FALSE(bt.value());
    EXPECT_EQ(w.focus(), nullptr);
}

} // namespace

// A setter that leaves its value as it was tells the peer nothing; one that changes it tells it
// once, with the aspect it changed. Clearing a scrolled list tells of the scroll too, so that a
// hidden list's view does not keep its old position.
TEST_F(ControlsTest, PeersHearOnlyOfRealChanges) {
    // Records each aspect a notice names, in order.
    struct Peer : ControlObserver {
        void changed(Aspect a) override { seen.push_back(static_cast<int>(a)); }
        std::vector<int> seen;
    };
    // Thirty rows give the list room to scroll to 12.
    auto& ls = w.need<ListBox>("ls2");
    for (int i = 0; i < 30; ++i)
        ls.addRow("row " + Str(i));
    tx.setText("one\ntwo\nthree");
    const auto aspect = [](Aspect a) { return std::vector<int>{static_cast<int>(a)}; };
    const struct {
        const char* what;
        Control& control;
        std::function<void()> same;
        std::function<void()> other;
        std::vector<int> heard;
    } cases[] = {
        {"left", st, [&] { st.setLeft(st.left()); }, [&] { st.setLeft(1); },
         aspect(Aspect::Geometry)},
        {"bounds", st, [&] { st.setBounds(st.left(), st.top(), st.width(), st.height()); },
         [&] { st.setBounds(1, 2, 3, 4); }, aspect(Aspect::Geometry)},
        {"bold", st, [&] { st.setBold(st.bold()); }, [&] { st.setBold(!st.bold()); },
         aspect(Aspect::Font)},
        {"text size", st, [&] { st.setTextSize(st.textSize()); }, [&] { st.setTextSize(30); },
         aspect(Aspect::Font)},
        {"label text", st, [&] { st.setText(st.text()); }, [&] { st.setText("other"); },
         aspect(Aspect::Text)},
        {"label colour", st, [&] { st.setTextColor(st.textColor()); },
         [&] { st.setTextColor(0x123456); }, aspect(Aspect::Color)},
        {"pane text", tx, [&] { tx.setText(tx.text()); }, [&] { tx.setText("other\ntext"); },
         aspect(Aspect::Text)},
        {"pane colour", tx, [&] { tx.setTextColor(tx.textColor()); },
         [&] { tx.setTextColor(0x654321); }, aspect(Aspect::Color)},
        {"triangle", bt, [&] { bt.setValue(bt.value()); }, [&] { bt.setValue(!bt.value()); },
         aspect(Aspect::Value)},
        {"list scroll", ls, [&] { ls.setScrollPosition(ls.scrollPosition()); },
         [&] { ls.setScrollPosition(12); }, aspect(Aspect::Scroll)},
        {"list cleared", ls, [&] {}, [&] { ls.deleteAllRows(); }, aspect(Aspect::Scroll)},
        // The focus coming to another control tells the pane nothing; coming to it or leaving
        // it does, so that its focus ring shows or goes.
        {"pane focused", tx, [&] { ls.setFocus(); }, [&] { tx.setFocus(); }, aspect(Aspect::Focus)},
        {"pane unfocused", tx, [&] { tx.setFocus(); }, [&] { ls.setFocus(); },
         aspect(Aspect::Focus)},
    };
    // The cases share their controls and run in order: the list scrolled to 12 in one case is the
    // one cleared in the next, and each focus case starts from where the one before it left the
    // focus.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Peer peer;
        c.control.setObserver(&peer);
        // A call that leaves the value as it was must tell nothing; the other must tell exactly
        // its one aspect.
        c.same();
        EXPECT_TRUE(peer.seen.empty());
        c.other();
        EXPECT_EQ(peer.seen, c.heard);
        c.control.setObserver(nullptr);
    }
}

namespace {

// A pane's widget as the pane sees it: it holds the caret, the selection and the scroll, and
// records what the pane asks of it and the texts it is given.
struct RecordingView : TextView, ControlObserver {
    // Keeps the pane so that a text notice can log the pane's text as it stands at that moment.
    explicit RecordingView(const TextArea& shown) : pane(shown) {}
    void changed(Aspect a) override {
        if (a == Aspect::Text) calls.push_back("text " + pane.text());
    }
    TextSelection selection() const override { return held; }
    TextScroll shownTop() const override { return top; }
    void select(TextSelection s) override {
        calls.push_back("select " + Str(s.start) + "," + Str(s.length));
        held = s;
    }
    void showTop(Int32 line) override {
        calls.push_back("showTop " + Str(line));
        top = {line, 0};
    }
    // Starting over clears both the held selection and the scroll, so the next case's seeded state
    // is what the pane sees.
    void showFromStart() override {
        calls.push_back("showFromStart");
        held = {};
        top = {};
    }
    const TextArea& pane;
    TextSelection held;
    TextScroll top;
    Texts calls;
};

} // namespace

// With a view, the pane reads the caret, the selection and the scroll from it, asks it only for
// a real change, and has it show the text from its start on every text write, the same text
// included.
TEST_F(ControlsTest, APaneWithAViewReadsAndSetsItsStateThere) {
    tx.setText("one\ntwo\nthree");
    RecordingView view(tx);
    tx.setView(&view);
    tx.setObserver(&view);
    tx.TextChange.bind([&] { view.calls.push_back("TextChange"); });
    // The same text asks only for showFromStart, with no Text notice or TextChange, even when the
    // view had moved. A new text tells the peer, has the view start over, then raises TextChange.
    // selectAll asks for 0,13, the thirteen characters of the text, unless the view already holds
    // that. setScrollPosition asks for showTop only when the line differs or the offset is not
    // zero, clamping 40 to the last line, 2.
    const struct {
        const char* what;
        TextSelection held;
        TextScroll top;
        std::function<void()> act;
        Texts calls;
    } cases[] = {
        {"the same text, nothing moved", {}, {}, [&] { tx.setText(tx.text()); }, {"showFromStart"}},
        {"the same text, moved", {4, 3}, {1, 2}, [&] { tx.setText(tx.text()); }, {"showFromStart"}},
        {"another text",
         {4, 3},
         {1, 0},
         [&] { tx.setText("one\ntwo\nThree"); },
         {"text one\ntwo\nThree", "showFromStart", "TextChange"}},
        {"select all", {1, 0}, {}, [&] { tx.selectAll(); }, {"select 0,13"}},
        {"select all again", {0, 13}, {}, [&] { tx.selectAll(); }, {}},
        {"the top line", {}, {0, 1}, [&] { tx.setScrollPosition(0); }, {"showTop 0"}},
        {"the top line as shown", {}, {2, 0}, [&] { tx.setScrollPosition(2); }, {}},
        {"past the last line", {}, {}, [&] { tx.setScrollPosition(40); }, {"showTop 2"}},
        {"the user selects", {}, {}, [&] { tx.userSelect(4, 3); }, {"select 4,3"}},
        {"the user scrolls", {}, {1, 1}, [&] { tx.userScrollTo(1); }, {"showTop 1"}},
    };
    // Each case seeds what the view holds before it acts, so whether the pane calls the view
    // depends only on that state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.held = c.held;
        view.top = c.top;
        view.calls.clear();
        c.act();
        EXPECT_EQ(view.calls, c.calls);
    }
    // What the pane reads is the view's.
    view.held = {4, 3};
    view.top = {1, 2};
    EXPECT_EQ(tx.selectedText(), "two");
    EXPECT_EQ(tx.scrollPosition(), 1);
    EXPECT_EQ(tx.scrollOffset(), 2);
    tx.copy();
    EXPECT_EQ(clipboard, Texts{"two"});
    // A zero-length selection in the view copies nothing, so the clipboard keeps its single entry.
    view.held = {4, 0};
    tx.copy();
    EXPECT_EQ(clipboard, Texts{"two"});
    // Both are detached before the local view is destroyed at the end of the test.
    tx.setObserver(nullptr);
    tx.setView(nullptr);
}
