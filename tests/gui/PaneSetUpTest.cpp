#include "QtProgram.h"
#include "Views.h"

#include <QTextBlock>

#include <functional>

using browser::View;
using guitest::QtProgramTest;

namespace {

// A set-up of a pane (its text and top line, the same text included) shows the first line with
// the caret at the start and nothing selected, whatever the user did in the pane before.
class PaneSetUp : public QtProgramTest {
protected:
    // One pane: how the program shows it, and how it sets it up again with the same text.
    struct Pane {
        const char* name;
        std::function<void()> show;
        std::function<void()> again;
        // Its first line wraps into more lines than a wheel notch scrolls.
        bool longFirstLine;
    };
    // What the user does in a shown pane, and a check that it moved what the set-up resets.
    struct Move {
        const char* what;
        bool needsLongFirstLine;
        std::function<void(QPlainTextEdit&)> act;
        std::function<bool(QPlainTextEdit&)> moved;
    };

    static bool atStart(QPlainTextEdit& p) {
        return p.verticalScrollBar()->value() == 0 && p.textCursor().position() == 0 &&
               !p.textCursor().hasSelection();
    }

    // Function panes: the function chosen by name is carried over to the group list, which
    // selects it and sets the panes up again.
    std::vector<Pane> panes() {
        const auto byName = [this](const char* name) {
            pickView(View::ByName);
            clickRow("lsFunctionsByName", name);
        };
        const auto byGroup = [this] { pickView(View::ByGroup); };
        return {
            {"txDescription", [=] { byName("AddPath"); }, byGroup, true},
            // Example and format texts start with a short line: a notch scrolls past it.
            {"txExamples", [=] { byName("VectorPlotOptions"); }, byGroup, false},
            {"txFormats",
             [this] {
                 pickView(View::Formats);
                 click(*view("lsFormats").viewport(), rowText(view("lsFormats"), 1));
             },
             [this] {
                 // A folder row sets up nothing; the row below it sets up its text again.
                 QTreeView& v = view("lsFormats");
                 click(*v.viewport(), rowText(v, 0));
                 click(*v.viewport(), rowText(v, 1));
             },
             false},
            {"txNotes",
             [this] {
                 pickView(View::Notes);
                 clickRow("lsNotes", "File Path Syntax");
             },
             [this] {
                 // Below the rows: nothing selected, nothing set up.
                 QTreeView& v = view("lsNotes");
                 click(*v.viewport(), QPoint(20, v.viewport()->height() - 10));
                 clickRow("lsNotes", "File Path Syntax");
             },
             true},
        };
    }

    std::vector<Move> moves() {
        return {
            {"one wheel notch inside the first line", true, [](QPlainTextEdit& p) { wheel(p, 1); },
             [](QPlainTextEdit& p) { return shownTop(p).line == 0 && shownTop(p).offset > 0; }},
            {"wheel past the first line", false,
             [](QPlainTextEdit& p) {
                 for (int i = 0; i < 20 && shownTop(p).line == 0; ++i)
                     wheel(p, 1);
             },
             [](QPlainTextEdit& p) { return shownTop(p).line > 0; }},
            // The click puts the caret at the start: the keys alone move it.
            {"a click and caret keys", false,
             [](QPlainTextEdit& p) {
                 click(*p.viewport(), QPoint(1, 3));
                 press(Qt::Key_Down);
                 press(Qt::Key_Down);
                 press(Qt::Key_Right);
             },
             [](QPlainTextEdit& p) { return p.textCursor().position() > 0; }},
            {"a selection with the keys", false,
             [](QPlainTextEdit& p) {
                 click(*p.viewport(), QPoint(30, 5));
                 press(Qt::Key_Right, Qt::ShiftModifier);
                 press(Qt::Key_Right, Qt::ShiftModifier);
             },
             [](QPlainTextEdit& p) { return p.textCursor().hasSelection(); }},
        };
    }
};

} // namespace

TEST_F(PaneSetUp, ShowsTheFirstLineWhateverTheUserDid) {
    bool fresh = true;
    for (const Pane& shown : panes()) {
        for (const Move& move : moves()) {
            if (move.needsLongFirstLine && !shown.longFirstLine) continue;
            SCOPED_TRACE(std::string(shown.name) + ": " + move.what);
            if (!fresh) restart();
            fresh = false;
            QPlainTextEdit& p = textPane(shown.name);
            shown.show();
            const std::string text = pane(shown.name).text();
            ASSERT_FALSE(text.empty());
            ASSERT_TRUE(atStart(p));
            move.act(p);
            QCoreApplication::processEvents();
            ASSERT_TRUE(move.moved(p));
            shown.again();
            QCoreApplication::processEvents();
            ASSERT_EQ(pane(shown.name).text(), text);
            EXPECT_TRUE(atStart(p)) << "scroll " << p.verticalScrollBar()->value() << ", caret "
                                    << p.textCursor().position();
            EXPECT_EQ(pane(shown.name).scrollPosition(), 0);
            EXPECT_EQ(pane(shown.name).selLength(), 0);
        }
    }
}

// The view scrolls to keep the caret in sight without moving its scroll bar's signals; the core
// reads the scroll from the view all the same, so setting the top line to 0 alone brings the
// first line back.
TEST_F(PaneSetUp, ACaretThatScrollsThePaneIsKnownToTheCore) {
    pickView(View::Notes);
    clickRow("lsNotes", "File Path Syntax");
    QPlainTextEdit& p = textPane("txNotes");
    click(*p.viewport(), QPoint(1, 3));
    press(Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_GT(p.verticalScrollBar()->value(), 0);
    EXPECT_EQ(pane("txNotes").scrollPosition(),
              p.document()->findBlockByLineNumber(p.verticalScrollBar()->value()).blockNumber());
    // Below the rows: nothing selected, and the notes pane goes back to its first line.
    QTreeView& v = view("lsNotes");
    click(*v.viewport(), QPoint(20, v.viewport()->height() - 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.verticalScrollBar()->value(), 0);
}

namespace {

// What the core reads of a pane (caret, selection, scroll) is what its widget holds and shows,
// however the widget came to it; Copy takes exactly the highlighted text.
class PaneState : public QtProgramTest {
protected:
    // The first empty line the pane shows whole, in viewport coordinates.
    static QPoint emptyLineInView(QPlainTextEdit& p) {
        for (QTextBlock b = p.document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor at(b);
            const QRect r = p.cursorRect(at);
            if (b.length() == 1 && p.viewport()->rect().contains(r)) return r.center();
        }
        ADD_FAILURE() << "no empty line in view";
        return {};
    }
    void expectCoreReadsTheWidget(const char* name) {
        SCOPED_TRACE(name);
        QPlainTextEdit& p = textPane(name);
        const fw::TextArea& core = pane(name);
        expectCoreReadsTheTop(p, core);
        EXPECT_EQ(core.selectedText(), highlighted(p));
    }
    void showNote(const char* title) {
        pickView(View::Notes);
        chooseNote(title);
    }
};

} // namespace

// A Shift+double-click on an empty line collapses the selection without a word from the widget:
// Copy then takes nothing, as nothing is highlighted.
TEST_F(PaneState, CopyTakesExactlyTheHighlightedText) {
    showNote("Deprecations");
    QPlainTextEdit& p = textPane("txNotes");
    click(*p.viewport(), QPoint(30, 5));
    press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(pane("txNotes").selectedText(), pane("txNotes").text());
    QTest::mouseDClick(p.window()->windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                       inWindow(*p.viewport(), emptyLineInView(p)));
    ASSERT_EQ(highlighted(p), "");
    QGuiApplication::clipboard()->setText("before");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");
    EXPECT_EQ(pane("txNotes").selLength(), 0);
    // A selection made with the keys is copied as highlighted.
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_NE(highlighted(p), "");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), highlighted(p));
    expectCoreReadsTheWidget("txNotes");
}

// Select All selects the whole text and leaves the view where it is; a second one changes
// nothing.
TEST_F(PaneState, SelectAllLeavesTheViewWhereItIs) {
    pickView(View::ByGroup);
    QTreeView& groups = view("lsFunctionsByGroup");
    click(*groups.viewport(), disclosure(groups, 9));
    click(*groups.viewport(), rowText(groups, 10));
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddArc");
    for (const char* name : {"txDescription", "txExamples"}) {
        SCOPED_TRACE(name);
        QPlainTextEdit& p = textPane(name);
        click(*p.viewport(), QPoint(30, 5));
        const int value = p.verticalScrollBar()->value();
        for (const char* time : {"once", "twice"}) {
            SCOPED_TRACE(time);
            press(Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(pane(name).selectedText(), pane(name).text());
            EXPECT_EQ(highlighted(p), pane(name).text());
            EXPECT_EQ(p.verticalScrollBar()->value(), value);
            EXPECT_EQ(shownTop(p), (fw::TextScroll{0, 0}));
        }
    }
}

// The same text set up again after Select All in a short window: the view does not follow the
// caret Select All left at the end, and shows the first line once the window is taller.
TEST_F(PaneState, ASetUpAfterSelectAllShowsTheFirstLine) {
    QMainWindow& w = *frame();
    w.resize(w.width(), w.minimumHeight());
    QCoreApplication::processEvents();
    pickView(View::ByName);
    QTreeView& names = view("lsFunctionsByName");
    type("addpath");
    ASSERT_EQ(list("lsFunctionsByName").text(), "AddPath");
    click(*names.viewport(), rowText(names, list("lsFunctionsByName").listIndex()));
    pickView(View::Constants);
    QPlainTextEdit& p = textPane("txDescription");
    // The pane is too short to click into: the keyboard takes the focus there.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(window().focus(), &pane("txDescription")) << p.height();
    press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(highlighted(p), pane("txDescription").text());
    pickView(View::ByGroup);
    w.resize(w.width(), w.minimumHeight() + 184);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.verticalScrollBar()->value(), 0);
    EXPECT_EQ(shownTop(p), (fw::TextScroll{0, 0}));
    EXPECT_EQ(p.textCursor().position(), 0);
    EXPECT_FALSE(p.textCursor().hasSelection());
    EXPECT_EQ(pane("txDescription").scroll(), (fw::TextScroll{0, 0}));
    expectCoreReadsTheWidget("txDescription");
}

// The view decides where it can scroll; the core reads where it went: a top line past the last
// one the view can show, and a pane resized while hidden.
TEST_F(PaneState, TheCoreReadsTheScrollTheViewShows) {
    showNote("Deprecations");
    fw::TextArea& notes = pane("txNotes");
    QPlainTextEdit& p = textPane("txNotes");
    const int last = notes.lineCount() - 1;
    ASSERT_GT(last, 5);
    notes.setScrollPosition(last);
    QCoreApplication::processEvents();
    EXPECT_GT(shownTop(p).line, 0);
    EXPECT_LT(shownTop(p).line, last);
    expectCoreReadsTheWidget("txNotes");

    QMainWindow& w = *frame();
    for (const QSize size : {QSize(562, 532), QSize(105, 412), QSize(6, 568)}) {
        click(*p.viewport(), QPoint(20, 20));
        press(Qt::Key_A, Qt::ControlModifier);
        pickView(View::Formats);
        w.resize(size);
        QCoreApplication::processEvents();
        pickView(View::Notes);
        QCoreApplication::processEvents();
        expectCoreReadsTheWidget("txNotes");
    }
}
