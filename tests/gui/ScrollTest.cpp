#include "QtProgram.h"
#include "Views.h"
#include "zqTriangle.h"

using browser::View;
using guitest::QtProgramTest;

namespace {

using Scroll = QtProgramTest;

} // namespace

// Open all, go to the last row, close all: the rebuilt list shows its first row at the top, in
// the widget as in the core, also after a detour through another view.
TEST_F(Scroll, ARebuiltListShowsItsTop) {
    for (const View shown : {View::ByGroup, View::Constants, View::Formats}) {
        const char* name = browser::partsOf(shown).list;
        SCOPED_TRACE(name);
        if (shown != View::ByGroup) pickView(shown);
        QTreeView& v = view(name);
        fw::ListBox& core = list(name);
        zqTriangle& triangle = window().need<zqTriangle>("btOpenCloseAll");
        if (triangle.value()) click(triangleButton());
        const int folders = core.listCount();
        click(triangleButton());
        ASSERT_TRUE(triangle.value());
        ASSERT_GT(core.listCount(), folders);
        click(*v.viewport(), rowText(v, 1));
        press(Qt::Key_End);
        ASSERT_EQ(core.listIndex(), core.listCount() - 1);
        // The format list's few rows all fit: nothing to scroll there.
        if (shown != View::Formats) {
            ASSERT_GT(v.verticalScrollBar()->value(), 0);
        }
        click(triangleButton());
        ASSERT_EQ(core.listCount(), folders);
        EXPECT_EQ(core.scrollPosition(), 0);
        EXPECT_EQ(v.verticalScrollBar()->value(), 0);
        EXPECT_EQ(v.indexAt(QPoint(4, 2)).row(), 0);
        pickView(View::Notes);
        pickView(shown);
        EXPECT_EQ(core.scrollPosition(), 0);
        EXPECT_EQ(v.verticalScrollBar()->value(), 0);
        EXPECT_EQ(v.indexAt(QPoint(4, 2)).row(), 0);
    }
}

// Where the view cannot show the core's top row (rows removed at the end, a taller list), the
// core takes the row the view shows, so a later change of the rows does not move the view: the
// last folder of the constants list, closed and opened again, stays under the pointer.
TEST_F(Scroll, TheCoreKeepsTheTopRowTheViewShows) {
    pickView(View::Constants);
    QTreeView& v = view("lsConstants");
    fw::ListBox& core = list("lsConstants");
    const auto expectAgree = [&](const char* step) {
        SCOPED_TRACE(step);
        // What the view posted for the action runs before its paint.
        QCoreApplication::processEvents();
        EXPECT_EQ(core.scrollPosition(), v.verticalScrollBar()->value());
        EXPECT_EQ(core.scrollPosition(), v.indexAt(QPoint(4, 2)).row());
    };
    click(triangleButton());
    expectAgree("open all");
    click(*v.viewport(), rowText(v, 1));
    expectAgree("click");
    press(Qt::Key_End);
    ASSERT_EQ(core.listIndex(), core.listCount() - 1);
    ASSERT_GT(v.verticalScrollBar()->value(), 0);
    expectAgree("End");
    int folder = core.listCount() - 1;
    while (!core.isFolder(folder))
        --folder;
    ASSERT_EQ(core.cell(folder, 0), "Vertical alignments");
    const int rows = core.listCount();
    click(*v.viewport(), disclosure(v, folder));
    ASSERT_LT(core.listCount(), rows);
    expectAgree("close the last folder");
    const QRect closed = v.visualRect(v.model()->index(folder, 0));
    click(*v.viewport(), disclosure(v, folder));
    ASSERT_EQ(core.listCount(), rows);
    expectAgree("open it again");
    EXPECT_EQ(v.visualRect(v.model()->index(folder, 0)), closed);

    // A taller window shows more rows at the end: the view moves up, and the core with it.
    press(Qt::Key_End);
    const int top = v.verticalScrollBar()->value();
    QMainWindow& w = *frame();
    w.resize(w.width(), w.height() + 80);
    QCoreApplication::processEvents();
    ASSERT_LT(v.verticalScrollBar()->value(), top);
    expectAgree("taller");
    w.resize(w.width(), w.height() - 160);
    QCoreApplication::processEvents();
    expectAgree("shorter");
}

// A list shown again shows the rows it showed when hidden: a view switch scrolls no list to its
// selection, also when the carry-over finds the selected function already selected.
TEST_F(Scroll, AListShownAgainKeepsItsRows) {
    const struct {
        View shown;
        View away;
    } cases[] = {
        {View::ByGroup, View::Notes},   {View::ByGroup, View::ByName}, {View::ByName, View::Notes},
        {View::Constants, View::Notes}, {View::Formats, View::Notes},
    };
    for (const auto& c : cases) {
        const char* name = browser::partsOf(c.shown).list;
        SCOPED_TRACE(std::string(name) + " and back from row " +
                     std::to_string(browser::selectorRow(c.away)));
        pickView(c.shown);
        QTreeView& v = view(name);
        fw::ListBox& core = list(name);
        if (browser::partsOf(c.shown).hierarchical() &&
            !window().need<zqTriangle>("btOpenCloseAll").value())
            click(triangleButton());
        core.setScrollPosition(0);
        click(*v.viewport(), rowText(v, 1));
        ASSERT_EQ(core.listIndex(), 1);
        for (int i = 0; i < 50 && rowInView(v, 1); ++i)
            wheel(v, 1);
        QCoreApplication::processEvents();
        // The format list's six rows fit even in the smallest window: it stays at its top.
        ASSERT_EQ(rowInView(v, 1), c.shown == View::Formats);
        const int top = v.verticalScrollBar()->value();
        ASSERT_EQ(core.scrollPosition(), top);
        pickView(c.away);
        pickView(c.shown);
        QCoreApplication::processEvents();
        EXPECT_EQ(core.listIndex(), 1);
        EXPECT_EQ(v.verticalScrollBar()->value(), top);
        EXPECT_EQ(v.indexAt(QPoint(4, 2)).row(), top);
        EXPECT_EQ(core.scrollPosition(), top);
    }
}

// Where the carry-over selects another row while the list is hidden, the list shows it, and the
// core keeps the top row the view then shows: at the default height and at the smallest, where
// the row would be cut off.
TEST_F(Scroll, ACarriedOverSelectionIsShown) {
    const int defaultHeight = frame()->height();
    for (const int height : {defaultHeight, 216, 228, 240}) {
        SCOPED_TRACE("content height " + std::to_string(height));
        if (height != defaultHeight) restart();
        QMainWindow& w = *frame();
        if (height != defaultHeight) {
            w.resize(w.width(), height + w.height() - w.centralWidget()->height());
            QCoreApplication::processEvents();
            ASSERT_EQ(window().height(), height);
        }
        pickView(View::ByName);
        click(*view("lsFunctionsByName").viewport(), rowText(view("lsFunctionsByName"), 0));
        type("vectorplotoptions");
        ASSERT_EQ(list("lsFunctionsByName").text(), "VectorPlotOptions");
        pickView(View::ByGroup);
        QCoreApplication::processEvents();
        QTreeView& v = view("lsFunctionsByGroup");
        fw::ListBox& core = list("lsFunctionsByGroup");
        ASSERT_EQ(core.text(), "VectorPlotOptions");
        EXPECT_TRUE(rowInView(v, core.listIndex()));
        EXPECT_EQ(core.scrollPosition(), v.verticalScrollBar()->value());
        EXPECT_EQ(core.scrollPosition(), v.indexAt(QPoint(4, 2)).row());
    }
}
