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
