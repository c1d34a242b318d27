#include "PeerFixture.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

using namespace qttest;

namespace {

QPoint cellCentre(QTreeView& view, int row) {
    return view.visualRect(view.model()->index(row, 0)).center();
}

// A point inside the disclosure zone of a top-level folder row.
QPoint triangleOf(QTreeView& view, int row) {
    return {view.visualRect(view.model()->index(row, 0)).left() + 8, cellCentre(view, row).y()};
}

// As Qt delivers a double click: a press and release, then the double-click event.
void doubleClick(QTreeView& view, const QPoint& at) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class ListBoxPeerTest : public PeerTest {
protected:
    QTreeView& view() const { return *peer<QTreeView>(window->list); }
    int selectedRowInQt() const {
        const auto rows = view().selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }
};

TEST_F(ListBoxPeerTest, ClickOnRowSelectsThroughTheCoreAndClickBelowTheRowsClears) {
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cellCentre(view(), 2));
    EXPECT_EQ(window->list->listIndex(), 2);
    EXPECT_EQ(window->focus(), window->list);
    EXPECT_EQ(selectedRowInQt(), 2);

    QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                      QPoint(20, view().viewport()->height() - 3));
    EXPECT_EQ(window->list->listIndex(), -1);
    EXPECT_EQ(selectedRowInQt(), -1);
    EXPECT_EQ(log, (Log{"Change 2", "Change -1"}));
}

TEST_F(ListBoxPeerTest, CodeChangesAreMirroredAndNeverComeBackAsEvents) {
    window->list->setListIndex(1);
    EXPECT_EQ(selectedRowInQt(), 1);
    EXPECT_EQ(view().currentIndex().row(), 1);

    // Rows inserted above the selection move it along, in the core and in the view alike.
    window->list->setExpanded(0, true);
    EXPECT_EQ(view().model()->rowCount(), 5);
    EXPECT_EQ(window->list->listIndex(), 3);
    EXPECT_EQ(selectedRowInQt(), 3);

    window->list->deleteAllRows();
    EXPECT_EQ(view().model()->rowCount(), 0);
    EXPECT_EQ(log, (Log{"Change 1", "Expand 0", "Change -1"}));
}

TEST_F(ListBoxPeerTest, DisclosureClicksExpandAndCollapseThroughTheCoreWithoutSelecting) {
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, triangleOf(view(), 0));
    EXPECT_TRUE(window->list->expanded(0));
    ASSERT_EQ(view().model()->rowCount(), 5);
    EXPECT_EQ(view().model()->index(1, 0).data().toString(), "child a");
    EXPECT_EQ(window->list->listIndex(), -1);

    // A press on Bars' triangle, now at row 3, toggles Bars; a click on its text selects it.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cellCentre(view(), 3));
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, triangleOf(view(), 0));
    EXPECT_EQ(view().model()->rowCount(), 3);
    EXPECT_EQ(window->list->listIndex(), 1);
    EXPECT_EQ(selectedRowInQt(), 1);
    EXPECT_EQ(log, (Log{"Expand 0", "Change 3", "Collapse 0"}));
}

TEST_F(ListBoxPeerTest, DoubleClickOnARowRaisesDoubleClickAndNeverTogglesTheFolder) {
    doubleClick(view(), cellCentre(view(), 1));
    EXPECT_FALSE(window->list->expanded(1));

    // Both presses of a double click on a triangle are disclosure clicks.
    doubleClick(view(), triangleOf(view(), 0));
    EXPECT_FALSE(window->list->expanded(0));
    EXPECT_EQ(view().model()->rowCount(), 3);

    // Below the last row a double click clears the selection and raises nothing more.
    doubleClick(view(), QPoint(20, view().viewport()->height() - 3));
    EXPECT_EQ(log, (Log{"Change 1", "DoubleClick", "Expand 0", "Collapse 0", "Change -1"}));
}

TEST_F(ListBoxPeerTest, KeysGoThroughTheCoresRoutingNotQtsOwn) {
    window->list->setFocus();
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(window->list->listIndex(), 0);
    EXPECT_EQ(selectedRowInQt(), 0);

    // Qt's type-to-search and its Right-expands are off: letters go on to the window.
    QTest::keyClick(&view(), Qt::Key_B);
    EXPECT_EQ(window->list->listIndex(), 0);
    QTest::keyClick(&view(), Qt::Key_Shift);
    QTest::keyClick(&view(), Qt::Key_Right);
    EXPECT_TRUE(window->list->expanded(0));

    QTest::keyClick(&view(), Qt::Key_Tab);
    EXPECT_EQ(window->focus(), window->pane);
    EXPECT_EQ(frame()->focusWidget(), peer<QWidget>(window->pane));

    EXPECT_EQ(log, (Log{"ListKey \x1f", "Change 0", "ListKey b", "WindowKey b", "ListKey \x1d",
                        "Expand 0", "ListKey \t"}));
}

// The user's scrolling reaches the core; the core's position reaches the view, also while it is
// hidden; a position Qt changes on its own (a clamp when the view grows) never reaches the core,
// and the view comes back to the core's row when it can.
TEST_F(ListBoxPeerTest, ScrollPositionsAreMirroredBothWays) {
    fw::ListBox& core = *window->list;
    for (int i = 0; i < 40; ++i)
        core.addRow("row " + std::to_string(i));
    QCoreApplication::processEvents();
    QScrollBar& bar = *view().verticalScrollBar();

    QWheelEvent wheel(QPointF(20, 20), view().viewport()->mapToGlobal(QPointF(20, 20)), {},
                      QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view().viewport(), &wheel);
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(core.scrollPosition(), bar.value());
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(core.scrollPosition(), bar.value());

    core.setScrollPosition(25);
    EXPECT_EQ(bar.value(), 25);
    core.setVisible(false);
    core.setScrollPosition(4);
    EXPECT_EQ(bar.value(), 4);
    core.setScrollPosition(25);
    core.setVisible(true);
    EXPECT_EQ(bar.value(), 25);

    // A taller list cannot show row 25 at its top: the core takes the row the view shows, and
    // the view stays there when the list is made shorter again.
    core.setHeight(core.height() + 300);
    const int top = bar.value();
    EXPECT_LT(top, 25);
    EXPECT_EQ(core.scrollPosition(), top);
    core.setHeight(core.height() - 300);
    EXPECT_EQ(bar.value(), top);
    EXPECT_EQ(core.scrollPosition(), top);

    // Rows removed at the end of a list scrolled to its end: the same.
    core.setScrollPosition(core.listCount() - 1);
    const int shown = bar.value();
    ASSERT_EQ(core.scrollPosition(), shown);
    for (int i = 0; i < 5; ++i)
        core.removeRow(core.listCount() - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.value(), shown - 5);
    EXPECT_EQ(core.scrollPosition(), shown - 5);
    for (int i = 0; i < 5; ++i)
        core.addRow("again");
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.value(), shown - 5);
}

TEST_F(ListBoxPeerTest, CellTextIsDrawnInTheColourCellTextPaintLeaves) {
    window->list->CellTextPaint.bind([](fw::Graphics& g, int row, int, int, int) {
        if (row == 2) g.ForeColor = 0xFF0000;
        return row == 1; // the handler drew row 1 itself: the list draws no text there
    });
    const QImage shot = view().viewport()->grab().toImage();
    // Pixels of a row's text area, right of the disclosure zone, that match.
    const auto count = [&](int row, auto&& match) {
        const QRect cell = view().visualRect(view().model()->index(row, 0));
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left() + 16; x <= cell.right(); ++x)
                if (match(QColor(shot.pixel(x, y)))) ++n;
        return n;
    };
    const auto red = [](const QColor& c) {
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    const auto ink = [](const QColor& c) { return c.lightness() < 160; };
    EXPECT_GT(count(0, ink), 0);
    EXPECT_EQ(count(0, red), 0);
    EXPECT_EQ(count(1, ink), 0);
    EXPECT_GT(count(2, red), 0);
}
