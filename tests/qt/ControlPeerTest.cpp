#include "PeerFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace qttest;

TEST_F(PeerTest, TrianglePopupAndLabelInputReachesTheCore) {
    auto& triangle = *peer<QToolButton>(window->triangle);
    QTest::mouseClick(&triangle, Qt::LeftButton);
    EXPECT_TRUE(window->triangle->value());
    EXPECT_EQ(triangle.arrowType(), Qt::DownArrow);

    auto& popup = *peer<QComboBox>(window->popup);
    emit popup.activated(3);
    EXPECT_EQ(window->popup->listIndex(), 3);
    // Re-picking the shown row, or Qt reporting the separator, changes nothing.
    emit popup.activated(3);
    emit popup.activated(2);
    EXPECT_EQ(window->popup->listIndex(), 3);
    EXPECT_EQ(popup.currentIndex(), 3);

    auto& link = *peer<QLabel>(window->link);
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 6));
    QEnterEvent enter(QPointF(5, 6), QPointF(5, 6), QPointF(5, 6));
    QApplication::sendEvent(&link, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);

    EXPECT_EQ(log, (Log{"Action open", "PopupChange 3", "LinkDown 5,6", "Enter", "Exit"}));
}

TEST_F(PeerTest, CodeSetsOfTriangleAndPopupDoNotComeBackFromQt) {
    window->triangle->setValue(true);
    window->popup->setListIndex(1);
    window->link->setVisible(false);
    EXPECT_EQ(peer<QToolButton>(window->triangle)->arrowType(), Qt::DownArrow);
    EXPECT_EQ(peer<QComboBox>(window->popup)->currentIndex(), 1);
    // Qt's leave for a label hidden under the pointer is no MouseExit.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(peer<QLabel>(window->link), &leave);
    EXPECT_EQ(log, (Log{"Action open", "PopupChange 1"}));
}

TEST_F(PeerTest, LabelWithoutHandlersLetsThePressThroughToTheWindow) {
    frame()->show();
    QWindow* handle = frame()->windowHandle();
    const auto& label = *peer<QLabel>(window->caption);
    const QPoint inLabel = label.mapTo(frame(), QPoint(4, 3));
    QTest::mouseClick(handle, Qt::LeftButton, {}, inLabel);
    EXPECT_EQ(log, (Log{"WindowDown 174,163"}));
}

// A pane whose window frame is deleted first keeps its own caret, selection and scroll from then
// on: nothing it does reaches the widget that is gone.
TEST_F(PeerTest, APaneOutlivesItsWidget) {
    fw::TextArea& pane = *window->pane;
    pane.setText("one\ntwo\nthree");
    ASSERT_NE(pane.view(), nullptr);
    delete frame();
    EXPECT_EQ(pane.view(), nullptr);
    pane.setText("other\ntext");
    pane.selectAll();
    pane.setScrollPosition(1);
    EXPECT_EQ(pane.selectedText(), "other\ntext");
    EXPECT_EQ(pane.scroll(), (fw::TextScroll{1, 0}));
}

TEST_F(PeerTest, TextPaneShowsAndCopiesTheTextExactly) {
    auto& pane = *peer<QPlainTextEdit>(window->pane);
    const fw::Text text = "a\xC2\xA0"
                          "b \n\xF0\x9D\x90\x80 c"; // NBSP, trailing blank, U+1D400
    window->pane->setText(text);
    window->pane->setText(text);
    EXPECT_EQ(log, (Log{"TextChange"}));

    // The widget's selection is the core's: it reads it there.
    pane.selectAll();
    EXPECT_EQ(window->pane->selLength(), fw::Len(text));
    QGuiApplication::clipboard()->clear();
    pane.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);

    // A selection made by the user in the pane is the one the core copies.
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(5);
    cursor.setPosition(pane.document()->characterCount() - 1, QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
    QGuiApplication::clipboard()->clear();
    window->pane->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\xF0\x9D\x90\x80 c");
}

// The style caches a scroll bar's pixmaps under its palette: a pane's text colour changes (the
// description dims and brightens with its window) give its scroll bars no new palette.
TEST_F(PeerTest, TextPaneColourChangesLeaveItsScrollBarsPaletteAsItWas) {
    auto& pane = *peer<QPlainTextEdit>(window->pane);
    const qint64 vertical = pane.verticalScrollBar()->palette().cacheKey();
    const qint64 horizontal = pane.horizontalScrollBar()->palette().cacheKey();
    for (const fw::Color color : {0x888888, 0x000000, 0x888888}) {
        window->pane->setTextColor(color);
        EXPECT_EQ(pane.palette().color(QPalette::Inactive, QPalette::Text), QColor(color));
        EXPECT_EQ(pane.verticalScrollBar()->palette().cacheKey(), vertical);
        EXPECT_EQ(pane.horizontalScrollBar()->palette().cacheKey(), horizontal);
    }
}
