#include "QtProgram.h"
#include "Views.h"

#include <QStyleOptionSlider>

#include <functional>
#include <optional>

using browser::View;
using guitest::QtProgramTest;

namespace {

// Panes scrolled into wrapped paragraphs, one scroll bar step at a time as the scroll bar's
// arrow scrolls them: at every value the core reads the line and the wrapped line the view
// shows, Select All leaves the view as it is, and clearing a note shows its first line.
class PaneTop : public QtProgramTest {
protected:
    struct Case {
        const char* what;
        const char* pane;
        std::function<void()> show;
        // Takes the selection away and asks for the first line, as choosing no note does.
        std::function<void()> clear;
    };

    void showFunction(const char* typed, const char* name) {
        pickView(View::ByName);
        type(typed);
        ASSERT_EQ(list("lsFunctionsByName").text(), name);
    }
    std::vector<Case> cases() {
        return {
            {"AddPath's description", "txDescription",
             [this] { showFunction("addpath", "AddPath"); }, nullptr},
            {"AreaChart2D's description", "txDescription",
             [this] { showFunction("areachart2", "AreaChart2D"); }, nullptr},
            {"VectorPlotOptions' examples", "txExamples",
             [this] { showFunction("vectorplotoptions", "VectorPlotOptions"); }, nullptr},
            {"the Image quality note", "txNotes",
             [this] {
                 pickView(View::Notes);
                 chooseNote("Image quality");
             },
             [this] {
                 chooseNoNote();
                 chooseNote("Image quality");
             }},
        };
    }

    // Select All, by `how`, selects the whole text and moves neither the scroll bar nor the
    // text's pixels.
    void expectSelectAllKeepsTheView(QPlainTextEdit& p, const fw::TextArea& core, const char* how,
                                     const std::function<void()>& selectAll) {
        SCOPED_TRACE(how);
        // Nothing selected, the caret on a line in view.
        if (p.textCursor().hasSelection())
            p.setTextCursor(p.cursorForPosition(p.viewport()->rect().center()));
        const int value = p.verticalScrollBar()->value();
        const fw::TextScroll top = shownTop(p);
        const QPointF offset = contentOffsetOf(p);
        selectAll();
        QCoreApplication::processEvents();
        EXPECT_EQ(highlighted(p), core.text());
        EXPECT_EQ(p.verticalScrollBar()->value(), value);
        EXPECT_EQ(shownTop(p), top);
        EXPECT_EQ(contentOffsetOf(p), offset);
    }

    // Where the view paints its text, as QPlainTextEdit offers it to subclasses.
    static QPointF contentOffsetOf(QPlainTextEdit& p) {
        struct Reader : QPlainTextEdit {
            static QPointF of(QPlainTextEdit& p) { return (p.*(&Reader::contentOffset))(); }
        };
        return Reader::of(p);
    }
};

} // namespace

TEST_F(PaneTop, TheCoreReadsEveryWrappedLineTheViewShows) {
    bool fresh = true;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        if (!fresh) restart();
        fresh = false;
        c.show();
        QPlainTextEdit& p = textPane(c.pane);
        const fw::TextArea& core = pane(c.pane);
        QScrollBar& bar = *p.verticalScrollBar();
        click(*p.viewport(), QPoint(30, 5));
        ASSERT_EQ(window().focus(), &core);
        bool intoAParagraph = false;
        for (int value = 0; value <= bar.maximum(); ++value) {
            SCOPED_TRACE("scroll bar at " + std::to_string(value));
            bar.triggerAction(value == 0 ? QAbstractSlider::SliderToMinimum
                                         : QAbstractSlider::SliderSingleStepAdd);
            QCoreApplication::processEvents();
            ASSERT_EQ(bar.value(), value);
            expectCoreReadsTheTop(p, core);
            intoAParagraph = intoAParagraph || shownTop(p).offset > 0;
            expectSelectAllKeepsTheView(p, core, "Ctrl+A",
                                        [] { press(Qt::Key_A, Qt::ControlModifier); });
            expectSelectAllKeepsTheView(p, core, "Edit > Select All",
                                        [this] { choose(1, "Select &All"); });
            expectCoreReadsTheTop(p, core);
            if (!c.clear) continue;
            c.clear();
            QCoreApplication::processEvents();
            EXPECT_EQ(bar.value(), 0);
            EXPECT_EQ(shownTop(p), (fw::TextScroll{0, 0}));
            expectCoreReadsTheTop(p, core);
            click(*p.viewport(), QPoint(30, 5));
            ASSERT_EQ(window().focus(), &core);
            for (int i = 0; i < value; ++i)
                bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        EXPECT_TRUE(intoAParagraph) << "no value shows a wrapped line at the top";
    }
}

// A selection made by code whose end lies below the view leaves the view on the wrapped line it
// showed, and selects what it says: one that runs to the end of the text from a later position
// than its start is no Select All.
TEST_F(PaneTop, ASelectionMadeByCodeKeepsTheWrappedLine) {
    showFunction("addpath", "AddPath");
    QPlainTextEdit& p = textPane("txDescription");
    fw::TextArea& core = pane("txDescription");
    QScrollBar& bar = *p.verticalScrollBar();
    const fw::Int32 length = fw::Len(core.text());
    const struct {
        const char* what;
        fw::Int32 start, length;
    } cases[] = {{"inside the text", 5, length - 6}, {"to its end", 5, length - 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar.setValue(0);
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        ASSERT_EQ(shownTop(p), (fw::TextScroll{0, 2}));
        core.userSelect(c.start, c.length);
        EXPECT_EQ(highlighted(p), core.selectedText());
        EXPECT_EQ(p.textCursor().selectionStart(), c.start);
        EXPECT_EQ(core.selLength(), c.length);
        EXPECT_EQ(bar.value(), 2);
        EXPECT_EQ(shownTop(p), (fw::TextScroll{0, 2}));
    }
}

// Down a note, however the user got there, Select All moves neither the scroll bar nor the text,
// and the core reads the top the view shows: the scroll bar counts the wrapped lines above the
// top as they are, not one line a paragraph.
TEST_F(PaneTop, DownANoteSelectAllKeepsTheScrollBar) {
    const struct {
        const char* what;
        std::function<void(QPlainTextEdit&)> go;
    } ways[] = {
        {"Ctrl+End", [](QPlainTextEdit&) { press(Qt::Key_End, Qt::ControlModifier); }},
        {"a page down", [](QPlainTextEdit&) { press(Qt::Key_PageDown); }},
        {"three wheel notches", [](QPlainTextEdit& p) { wheel(p, 3); }},
        // Shown again after its window's size changed while it was hidden, the pane lays its
        // paragraphs out afresh: QPlainTextEdit does so for a resize event without an old size.
        {"a paragraph from its start, shown again after a resize in another view",
         [this](QPlainTextEdit& p) {
             pane("txNotes").setScrollPosition(3);
             click(*p.viewport(), QPoint(30, 5));
             pickView(View::Formats);
             frame()->resize(frame()->width(), frame()->height() + 20);
             QCoreApplication::processEvents();
             pickView(View::Notes);
             QCoreApplication::processEvents();
             click(*p.viewport(), QPoint(30, 5));
         }},
    };
    bool fresh = true;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        if (!fresh) restart();
        fresh = false;
        QMainWindow& w = *frame();
        w.resize(w.width(), w.minimumHeight());
        pickView(View::Notes);
        chooseNote("Image quality");
        QPlainTextEdit& p = textPane("txNotes");
        const fw::TextArea& core = pane("txNotes");
        click(*p.viewport(), QPoint(30, 5));
        way.go(p);
        QCoreApplication::processEvents();
        ASSERT_GT(shownTop(p).line, 1);
        expectCoreReadsTheTop(p, core);
        expectSelectAllKeepsTheView(p, core, "Ctrl+A",
                                    [] { press(Qt::Key_A, Qt::ControlModifier); });
        expectCoreReadsTheTop(p, core);
    }
}

// Where the description's viewport holds from half a line to two lines, shorter than a line and
// the document's margins included, the pane never scrolls blank: after the window was resized
// under the text, after the pane was shown again, and after a text was shown at that height, one
// that took the place of a longer text scrolled to its end included (a wrapped line fewer, a line
// fewer, no text). At every scroll bar value, and after the arrow, a step and the wheel try to go
// past the last one, the view paints text with a line of it at its top, the last line at the
// maximum, and the core reads that top.
TEST_F(PaneTop, AOneLinePaneNeverScrollsBlank) {
    QPlainTextEdit& p = textPane("txDescription");
    const fw::TextArea& core = pane("txDescription");
    QScrollBar& bar = *p.verticalScrollBar();
    // The scroll bar's down arrow, where its style lays it out.
    const auto clickArrow = [&] {
        struct Reader : QScrollBar {
            static QStyleOptionSlider optionOf(QScrollBar& bar) {
                QStyleOptionSlider option;
                (bar.*(&Reader::initStyleOption))(&option);
                return option;
            }
        };
        const QStyleOptionSlider option = Reader::optionOf(bar);
        click(bar,
              bar.style()
                  ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar)
                  .center());
    };
    const auto lastLine = [&] {
        const QTextBlock last = p.document()->lastBlock();
        return fw::TextScroll{last.blockNumber(), last.layout()->lineCount() - 1};
    };
    const auto expectShowsText = [&] {
        const QImage shown = shown::pixels(*p.viewport());
        bool inked = false;
        for (int y = 0; y < shown.height() && !inked; ++y)
            for (int x = 0; x < shown.width() && !inked; ++x)
                inked = shown.pixel(x, y) != shown.pixel(0, 0);
        EXPECT_TRUE(inked) << "the pane is blank";
        const QTextCursor top = p.cursorForPosition(QPoint(2, 2));
        EXPECT_TRUE(top.block().layout()->lineForTextPosition(top.positionInBlock()).isValid());
    };
    // A function shown from a list, its description `lines` lines long, scrolled to its end.
    const auto showAtItsEnd = [&](const char* listName, const char* name, int lines) {
        clickRow(listName, name);
        ASSERT_EQ(list(listName).text(), name);
        ASSERT_EQ(p.document()->lineCount(), lines);
        EXPECT_EQ(bar.maximum(), scrollValueOf(p, lastLine()));
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
    };
    // The function after `name` in the name list, chosen by Down from `name` scrolled to its end.
    const auto downFrom = [&](const char* name, int lines, const char* next) {
        showAtItsEnd("lsFunctionsByName", name, lines);
        press(Qt::Key_Down);
        ASSERT_EQ(list("lsFunctionsByName").text(), next);
    };
    const struct {
        const char* what;
        std::function<void()> push;
    } pushesPastTheEnd[] = {
        {"the arrow", clickArrow},
        {"a step", [&] { bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"a wheel notch", [&] { wheel(p, 1); }},
    };
    const struct {
        const char* what;
        std::function<void()> reach;
        // The description's last line; none for no text.
        std::optional<fw::TextScroll> last;
    } ways[] = {
        {"resized under the text", [] {}, fw::TextScroll{0, 1}},
        {"a line fewer", [&] { downFrom("AddLine", 2, "AddOval"); }, fw::TextScroll{0, 0}},
        {"a wrapped line fewer", [&] { downFrom("AddArrow", 3, "AddEllipse"); },
         fw::TextScroll{0, 1}},
        // The group's folder above its first function shows no function.
        {"no text",
         [&] {
             pickView(View::ByGroup);
             openFolder("lsFunctionsByGroup", "Axes");
             showAtItsEnd("lsFunctionsByGroup", "AxisLabelBackground", 2);
             press(Qt::Key_Up);
             ASSERT_EQ(list("lsFunctionsByGroup").text(), "Axes");
             ASSERT_EQ(core.text(), "");
         },
         std::nullopt},
        // The last two leave this text, under which the next height is reached.
        {"the text shown at that height",
         [&] {
             pickView(View::ByName);
             clickRow("lsFunctionsByName", "AxisLabelBackground");
             ASSERT_EQ(list("lsFunctionsByName").text(), "AxisLabelBackground");
         },
         fw::TextScroll{0, 1}},
        {"shown again after another view",
         [&] {
             pickView(View::Notes);
             ASSERT_FALSE(p.isVisible());
             pickView(View::ByName);
             ASSERT_TRUE(p.isVisible());
         },
         fw::TextScroll{0, 1}},
    };
    pickView(View::ByName);
    clickRow("lsFunctionsByName", "AxisLabelBackground");
    QMainWindow& w = *frame();
    const int lineSpacing = p.fontMetrics().lineSpacing();
    for (int height = (lineSpacing + 1) / 2; height <= 2 * lineSpacing; ++height) {
        SCOPED_TRACE("viewport height " + std::to_string(height));
        w.resize(w.width(), w.height() + height - p.viewport()->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(p.viewport()->height(), height);
        for (const auto& way : ways) {
            SCOPED_TRACE(way.what);
            way.reach();
            QCoreApplication::processEvents();
            const fw::TextScroll last = way.last.value_or(fw::TextScroll{});
            ASSERT_EQ(lastLine(), last);
            const auto expectShows = [&] {
                if (way.last) expectShowsText();
                expectCoreReadsTheTop(p, core);
            };
            bar.triggerAction(QAbstractSlider::SliderToMinimum);
            for (int value = 0;; ++value) {
                SCOPED_TRACE("scroll bar at " + std::to_string(value));
                QCoreApplication::processEvents();
                ASSERT_EQ(bar.value(), value);
                expectShows();
                if (value == bar.maximum()) break;
                clickArrow();
            }
            EXPECT_EQ(bar.maximum(), scrollValueOf(p, last));
            EXPECT_EQ(shownTop(p), last);
            for (const auto& past : pushesPastTheEnd) {
                SCOPED_TRACE(past.what);
                past.push();
                QCoreApplication::processEvents();
                EXPECT_EQ(bar.value(), bar.maximum());
                EXPECT_EQ(shownTop(p), last);
                expectShows();
            }
        }
    }
}
