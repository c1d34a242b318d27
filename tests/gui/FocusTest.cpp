#include "QtProgram.h"
#include "Views.h"

#include <functional>

using guitest::QtProgramTest;

namespace {

using browser::View;

class Focus : public QtProgramTest {
protected:
    QWidget& content() const { return *frame()->centralWidget(); }

    // The core and Qt both have the keyboard focus on the list.
    void expectFocusOn(const std::string& name) {
        EXPECT_EQ(window().focus(), &list(name));
        EXPECT_EQ(QApplication::focusWidget(), &view(name));
    }

    // The pixels of one row of a list as the view draws it now, across the whole viewport.
    QImage rowImage(const std::string& name, int row) {
        QTreeView& v = view(name);
        const QRect cell = v.visualRect(v.model()->index(row, 0));
        return v.viewport()
            ->grab(QRect(0, cell.top(), v.viewport()->width(), cell.height()))
            .toImage();
    }
};

} // namespace

// The window's background, a label and the triangle, enabled or not, cannot take the focus: a
// click on them leaves it on the list, and the next key still acts on the list.
TEST_F(Focus, AClickOnWhatCannotTakeTheFocusLeavesItWhereItWas) {
    const struct {
        const char* what;
        std::function<void()> click;
    } targets[] = {
        {"background", [this] { click(content(), QPoint(273, 200)); }},
        {"label", [this] { click(widget<QLabel>("stFunctionHeader")); }},
        {"triangle", [this] { click(triangleButton()); }},
    };
    for (const View v : {View::ByGroup, View::ByName}) {
        const std::string name = v == View::ByGroup ? "lsFunctionsByGroup" : "lsFunctionsByName";
        if (v == View::ByName) pickView(View::ByName);
        click(*view(name).viewport(), rowText(view(name), 2));
        ASSERT_EQ(list(name).listIndex(), 2);
        for (const auto& t : targets) {
            SCOPED_TRACE(name + ", a click on the " + t.what);
            t.click();
            expectFocusOn(name);
            // In the group view the triangle rebuilt the list, which forgot its selection.
            const int before = list(name).listIndex();
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), before + 1);
        }
    }
    EXPECT_FALSE(triangleButton().isEnabled());
}

// Open-all and close-all rebuild the list out of sight; the list that had the focus has it
// again, and Down selects its first row. A pane that had the focus keeps it.
TEST_F(Focus, OpenAndCloseAllKeepTheFocus) {
    for (const View v : {View::ByGroup, View::Constants, View::Formats}) {
        const std::string name = v == View::ByGroup     ? "lsFunctionsByGroup"
                                 : v == View::Constants ? "lsConstants"
                                                        : "lsFormats";
        if (v != View::ByGroup) pickView(v);
        click(*view(name).viewport(), rowText(view(name), 0));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(name + (round == 0 ? ", first click" : ", second click"));
            const int rows = list(name).listCount();
            click(triangleButton());
            ASSERT_NE(list(name).listCount(), rows);
            expectFocusOn(name);
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), 0);
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), 1);
        }
    }
    QPlainTextEdit& formats = textPane("txFormats");
    click(*formats.viewport(), QPoint(20, 8));
    ASSERT_EQ(window().focus(), &pane("txFormats"));
    click(triangleButton());
    EXPECT_EQ(window().focus(), &pane("txFormats"));
    expectFocusMirrored();
}

// Lists have no focus ring: a focused list draws its rows, selected or not, exactly as it does
// without the focus. Qt makes row 0 current when a list with nothing selected takes the focus.
TEST_F(Focus, AFocusedListDrawsNoFrameOnARow) {
    const struct {
        View view;
        const char* list;
        int selected; // -1: nothing selected, row 0 looked at
    } cases[] = {{View::Constants, "lsConstants", -1},
                 {View::Notes, "lsNotes", -1},
                 {View::Notes, "lsNotes", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.selected));
        if (selector().currentIndex() != browser::selectorRow(c.view)) pickView(c.view);
        if (c.selected >= 0) click(*view(c.list).viewport(), rowText(view(c.list), c.selected));
        ASSERT_EQ(list(c.list).listIndex(), c.selected);
        expectFocusOn(c.list);
        const int row = std::max(c.selected, 0);
        const QImage focused = rowImage(c.list, row);
        app().dispatch([this] { window().setFocus(nullptr); });
        ASSERT_NE(QApplication::focusWidget(), &view(c.list));
        EXPECT_EQ(focused, rowImage(c.list, row));
    }
}
