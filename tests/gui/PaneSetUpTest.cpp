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

    static int topBlock(QPlainTextEdit& p) {
        return p.cursorForPosition(QPoint(2, 2)).block().blockNumber();
    }
    static bool atStart(QPlainTextEdit& p) {
        return p.verticalScrollBar()->value() == 0 && p.textCursor().position() == 0 &&
               !p.textCursor().hasSelection();
    }

    // The rows of a list by their text.
    int rowOf(const char* listName, const std::string& text) {
        fw::ListBox& core = list(listName);
        for (int r = 0; r < core.listCount(); ++r)
            if (core.cell(r, 0) == text) return r;
        ADD_FAILURE() << text << " not in " << listName;
        return 0;
    }
    void clickRow(const char* listName, const std::string& text) {
        QTreeView& v = view(listName);
        const int row = rowOf(listName, text);
        list(listName).setScrollPosition(row);
        click(*v.viewport(), rowText(v, row));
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
             [](QPlainTextEdit& p) {
                 return p.verticalScrollBar()->value() > 0 && topBlock(p) == 0;
             }},
            {"wheel past the first line", false,
             [](QPlainTextEdit& p) {
                 for (int i = 0; i < 20 && topBlock(p) == 0; ++i)
                     wheel(p, 1);
             },
             [](QPlainTextEdit& p) { return topBlock(p) > 0; }},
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
// hears of it all the same, so setting the top line to 0 alone brings the first line back.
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
