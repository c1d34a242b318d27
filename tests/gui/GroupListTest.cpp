#include "QtProgram.h"

using guitest::QtProgramTest;

namespace {

class GroupList : public QtProgramTest {
protected:
    QTreeView& groups() const { return view("lsFunctionsByGroup"); }
    fw::ListBox& core() const { return list("lsFunctionsByGroup"); }
    QWidget& rows() const { return *groups().viewport(); }

    // The view shows the core's rows and selection, and the list holds the keyboard focus.
    void expectMirrored() {
        std::vector<std::string> coreRows;
        for (int r = 0; r < core().listCount(); ++r)
            coreRows.push_back(core().cell(r, 0));
        EXPECT_EQ(shownRows(groups()), coreRows);
        EXPECT_EQ(shownSelection(groups()), core().listIndex());
        EXPECT_EQ(groups().verticalScrollBar()->value(), core().scrollPosition());
        if (core().listIndex() >= 0) {
            EXPECT_TRUE(rowInView(groups(), core().listIndex()));
        }
        EXPECT_EQ(window().focus(), &core());
        EXPECT_EQ(QApplication::focusWidget(), &groups());
    }
};

} // namespace

TEST_F(GroupList, TheMouseExpandsCollapsesAndSelects) {
    ASSERT_EQ(shownRows(groups()).size(), 17u);
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);

    // A press on the disclosure zone of "Graphics Primitives" opens it and selects nothing.
    click(rows(), disclosure(groups(), 9));
    EXPECT_TRUE(core().expanded(9));
    ASSERT_EQ(shownRows(groups()).size(), 35u);
    EXPECT_EQ(shownCell(groups(), 10), "AddArc");
    EXPECT_EQ(shownCell(groups(), 27), "AddText");
    EXPECT_EQ(shownCell(groups(), 28), "Grids");
    EXPECT_EQ(core().listIndex(), -1);
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);
    expectMirrored();
    expectShowsNoFunction();

    // A click on a member's text selects it and the panes show the function.
    click(rows(), rowText(groups(), 12));
    EXPECT_EQ(core().text(), "AddEllipse");
    expectMirrored();
    expectShowsFunction("AddEllipse");

    // A double click on the folder's text selects the folder and closes it; another opens it.
    doubleClick(rows(), rowText(groups(), 9));
    EXPECT_FALSE(core().expanded(9));
    EXPECT_EQ(shownRows(groups()).size(), 17u);
    EXPECT_EQ(core().listIndex(), 9);
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);
    expectMirrored();
    expectShowsNoFunction();
    doubleClick(rows(), rowText(groups(), 9));
    EXPECT_TRUE(core().expanded(9));
    EXPECT_EQ(shownRows(groups()).size(), 35u);
    EXPECT_EQ(core().listIndex(), 9);
    expectMirrored();

    // A double click on a member shows it and toggles nothing.
    doubleClick(rows(), rowText(groups(), 17));
    EXPECT_EQ(core().text(), "AddPicture");
    EXPECT_EQ(shownRows(groups()).size(), 35u);
    expectShowsFunction("AddPicture");

    // The disclosure zone closes the folder above the selected member: the selection goes.
    click(rows(), disclosure(groups(), 9));
    EXPECT_FALSE(core().expanded(9));
    EXPECT_EQ(core().listIndex(), -1);
    expectMirrored();
    expectShowsNoFunction();

    // A click below the last row selects nothing.
    click(rows(), rowText(groups(), 3));
    click(rows(), QPoint(60, rows().height() - 4));
    EXPECT_EQ(core().listIndex(), -1);
    expectMirrored();
}

TEST_F(GroupList, TheKeyboardExpandsCollapsesAndSelects) {
    // With nothing focused, Tab enters the first visible list.
    ASSERT_EQ(window().focus(), nullptr);
    press(Qt::Key_Tab);
    ASSERT_EQ(window().focus(), &core());

    // Each step: a key, then the rows, the selected row and the function the panes show.
    const struct {
        Qt::Key key;
        int rows;
        const char* selected;
        const char* function; // "": no function shown
    } steps[] = {
        {Qt::Key_Down, 17, "Axes", ""},
        {Qt::Key_Down, 17, "Backgrounds", ""},
        {Qt::Key_Down, 17, "Barcodes", ""},
        {Qt::Key_Right, 25, "Barcodes", ""},
        {Qt::Key_Right, 25, "Barcodes", ""}, // already open
        {Qt::Key_Down, 25, "Barcode128", "Barcode128"},
        {Qt::Key_Right, 25, "Barcode128", "Barcode128"}, // not a folder
        {Qt::Key_Left, 25, "Barcode128", "Barcode128"},
        {Qt::Key_Down, 25, "Barcode39", "Barcode39"},
        {Qt::Key_Up, 25, "Barcode128", "Barcode128"},
        {Qt::Key_Up, 25, "Barcodes", ""},
        {Qt::Key_Left, 17, "Barcodes", ""},
        {Qt::Key_End, 17, "Title", ""},
        {Qt::Key_Right, 22, "Title", ""},
        {Qt::Key_End, 22, "TitleText", "TitleText"},
        {Qt::Key_Home, 22, "Axes", ""},
        {Qt::Key_Right, 40, "Axes", ""},
        {Qt::Key_PageDown, 40, "Charts", ""}, // 21 rows further
        {Qt::Key_Up, 40, "Barcodes", ""},
        {Qt::Key_Up, 40, "Backgrounds", ""},
        {Qt::Key_Up, 40, "ScalingOptions", "ScalingOptions"},
        {Qt::Key_Home, 40, "Axes", ""},
        {Qt::Key_Left, 22, "Axes", ""},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(step++));
        press(s.key);
        EXPECT_EQ(core().listCount(), s.rows);
        EXPECT_EQ(core().text(), s.selected);
        expectMirrored();
        if (*s.function)
            expectShowsFunction(s.function);
        else
            expectShowsNoFunction();
    }
}
