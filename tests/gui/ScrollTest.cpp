#include "QtProgram.h"
#include "zqTriangle.h"

using guitest::QtProgramTest;

namespace {

enum { ByGroup = 0, Constants = 3, Formats = 4, Notes = 5 };

using Scroll = QtProgramTest;

} // namespace

// Open all, go to the last row, close all: the rebuilt list shows its first row at the top, in
// the widget as in the core, also after a detour through another view.
TEST_F(Scroll, ARebuiltListShowsItsTop) {
    const struct {
        int view;
        const char* list;
    } cases[] = {
        {ByGroup, "lsFunctionsByGroup"}, {Constants, "lsConstants"}, {Formats, "lsFormats"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        if (c.view != ByGroup) pickView(c.view);
        QTreeView& v = view(c.list);
        fw::ListBox& core = list(c.list);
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
        if (c.view != Formats) {
            ASSERT_GT(v.verticalScrollBar()->value(), 0);
        }
        click(triangleButton());
        ASSERT_EQ(core.listCount(), folders);
        EXPECT_EQ(core.scrollPosition(), 0);
        EXPECT_EQ(v.verticalScrollBar()->value(), 0);
        EXPECT_EQ(v.indexAt(QPoint(4, 2)).row(), 0);
        pickView(Notes);
        pickView(c.view);
        EXPECT_EQ(core.scrollPosition(), 0);
        EXPECT_EQ(v.verticalScrollBar()->value(), 0);
        EXPECT_EQ(v.indexAt(QPoint(4, 2)).row(), 0);
    }
}
