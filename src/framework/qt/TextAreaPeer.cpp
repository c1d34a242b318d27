#include "TextAreaPeer.h"

#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace fwqt {

namespace {

// Core positions count code points, Qt's count UTF-16 units.
int toCodePoints(const QString& text, int units) {
    int points = 0;
    for (int i = 0; i < units && i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate()) ++points;
    return points;
}

int toUnits(const QString& text, int points) {
    int i = 0;
    for (; i < text.size() && points > 0; --points)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

// Keys with which the pane moves its caret or extends its selection.
bool movesCaret(const QKeyEvent& event) {
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::MoveToNextChar,        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextLine,        QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextPage,        QKeySequence::MoveToPreviousPage,
        QKeySequence::MoveToStartOfLine,     QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,    QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,        QKeySequence::SelectPreviousLine,
        QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage,
        QKeySequence::SelectStartOfLine,     QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,    QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
    };
    for (const auto key : keys)
        if (event.matches(key)) return true;
    return false;
}

} // namespace

TextAreaPeer::TextAreaPeer(fw::TextArea& core, QWidget* parent)
    : QPlainTextEdit(parent), ControlPeer(core, *this) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(core.scrollbarVertical ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    // The pane's colours are its text's. The scroll bars hold their text and base colours as
    // their own, so a change of the pane's colours (the description dims while its window is
    // inactive) leaves their palette as it was: the style caches their pixmaps under the palette,
    // and a new palette at every change would fill Qt's pixmap cache with pixmaps never used again.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QPalette own = bar->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::Text, QPalette::Base})
                own.setBrush(group, role, own.brush(group, role));
        bar->setPalette(own);
    }
    // Qt sets the scroll range after a change of the layout's size (a new text, font or width),
    // on resizes and on a show; the range is capped after each (capScrollRange). The layout's
    // signal reaches QPlainTextEdit's own handler first, which was connected when the document
    // was made.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { capScrollRange(); });
    setFrameShape(core.border ? QFrame::StyledPanel : QFrame::NoFrame);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    core.setView(this);
    attach();
}

void TextAreaPeer::detach() {
    // Every peer is detached before its widget goes: the pane stops reading its caret,
    // selection and scroll here and keeps its own from now on.
    if (fw::TextArea* core = pane(); core && core->view() == this) core->setView(nullptr);
    ControlPeer::detach();
}

fw::TextArea* TextAreaPeer::pane() const {
    return static_cast<fw::TextArea*>(core());
}

void TextAreaPeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    fw::TextArea* core = pane();
    if (!core) return;
    switch (aspect) {
    case fw::Aspect::Text:
        // Only a changed text comes here; TextChange is the core's, so nothing listens to the
        // widget's textChanged.
        setPlainText(QString::fromStdString(core->text()));
        layOutAllLines();
        break;
    case fw::Aspect::Font:
        // The new font dropped the layout of every paragraph.
        layOutAllLines();
        break;
    case fw::Aspect::Color: {
        QPalette p = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Text, toQColor(core->textColor()));
            p.setColor(group, QPalette::Base, toQColor(core->backColor));
        }
        setPalette(p);
        break;
    }
    case fw::Aspect::Focus:
        // The core's focus came or went: the ring repaints whatever Qt's focus does. Qt's focus
        // may have left the pane earlier (the menu bar holds the keyboard after a menu closes by
        // Escape), and the repaint Qt made then still drew the ring.
        if (core->useFocusRing && core->active()) update(ringRegion());
        break;
    default:
        break;
    }
}

fw::TextSelection TextAreaPeer::selection() const {
    const QTextCursor cursor = textCursor();
    const QString raw = document()->toRawText();
    const int start = toCodePoints(raw, cursor.selectionStart());
    return {start, toCodePoints(raw, cursor.selectionEnd()) - start};
}

fw::TextScroll TextAreaPeer::shownTop() const {
    // The scroll bar counts wrapped lines: its value is the first line number of the block the
    // view shows at its top plus the lines of that block scrolled past. Qt keeps it so whenever
    // a block's line count changes, and derives the top block and line from every value it
    // takes; with the maximum capped at the last line, every value names a line of the text.
    const QTextBlock top = firstVisibleBlock();
    if (!top.isValid()) return {};
    return {top.blockNumber(), verticalScrollBar()->value() - top.firstLineNumber()};
}

void TextAreaPeer::select(fw::TextSelection selection) {
    const QString raw = document()->toRawText();
    const int from = toUnits(raw, selection.start);
    const int to = toUnits(raw, selection.start + selection.length);
    if (from == 0 && to == raw.size() && to > 0) {
        // The widget's own select-all leaves the view exactly as it is, to the pixel.
        selectAll();
        return;
    }
    // Setting the cursor scrolls to show the caret; a selection made by code leaves the view
    // where it is, so the scroll bar's value, which counts wrapped lines, is put back.
    QScrollBar& bar = *verticalScrollBar();
    const int value = bar.value();
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    bar.setValue(value);
}

void TextAreaPeer::showTop(fw::Int32 line) {
    const QTextBlock shown = document()->findBlockByNumber(line);
    verticalScrollBar()->setValue(shown.isValid() ? shown.firstLineNumber() : 0);
}

void TextAreaPeer::showFromStart() {
    // The caret at the start with nothing selected, then the first line at the top; each only
    // where it is not so already, so that an unchanged pane does not repaint.
    const QTextCursor cursor = textCursor();
    if (cursor.position() != 0 || cursor.hasSelection()) setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
}

void TextAreaPeer::layOutAllLines() {
    // QPlainTextEdit lays a paragraph out when it paints or measures it, and until then its
    // scroll bar counts it as one line. Laid out later, a paragraph below the top would change the
    // scroll bar's range and paint the pane a second time; one above the top would move the scroll
    // bar's value under a view that stays (an input method query after Select All measures the
    // first one). The texts are short: wherever Qt drops the layout (a new text, font or width),
    // every paragraph is laid out again at once, so that the scroll bar counts every wrapped line.
    // Asking for a block's bounding rectangle lays the block out: that is all it is asked for.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        blockBoundingRect(block);
}

bool TextAreaPeer::event(QEvent* event) {
    if (routeTabPress(event, [this](QKeyEvent* key) { keyPressEvent(key); })) return true;
    const bool handled = QPlainTextEdit::event(event);
    // The pane's own paint event draws its frame; the text is the viewport's.
    if (event->type() == QEvent::Paint) drawFocusRing();
    return handled;
}

int TextAreaPeer::ringWidth() const {
    return std::max(frameWidth(), 1);
}

QRegion TextAreaPeer::ringRegion() const {
    const int width = ringWidth();
    return QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width));
}

void TextAreaPeer::drawFocusRing() {
    // A focused pane with a focus ring shows it over its frame while its window is active,
    // however the focus came. It follows the core's focus and activation: the pane repaints its
    // ring when either changes (sync).
    fw::TextArea* core = pane();
    if (!core || !core->useFocusRing || !core->hasFocus() || !core->active()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    const int width = ringWidth();
    for (int i = 0; i < width; ++i)
        painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
}

void TextAreaPeer::capScrollRange() {
    // Where the viewport is shorter than a line and the document's margin, QPlainTextEdit counts
    // no line shown from the bottom and lets the scroll bar go one past the last line, where the
    // pane paints nothing. The maximum is capped at the value that shows the last line. Qt sets
    // its own maximum every time, but announces it only when it differs from the last one, which
    // may be a capped one: so the cap follows each of Qt's settings, not its announcements.
    QScrollBar& bar = *verticalScrollBar();
    const int last = std::max(document()->lineCount() - 1, bar.minimum());
    if (bar.maximum() > last) bar.setMaximum(last);
}

void TextAreaPeer::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // A new width, the first one included, lays the paragraphs out afresh.
    if (event->size().width() != event->oldSize().width()) layOutAllLines();
    capScrollRange();
}

void TextAreaPeer::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    capScrollRange();
}

void TextAreaPeer::keyPressEvent(QKeyEvent* event) {
    deliverKey(*event);
    // The core routes the key; moving the caret and extending the selection is the view's.
    fw::TextArea* core = pane();
    if (core && core->hasFocus() && movesCaret(*event)) QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void TextAreaPeer::wheelEvent(QWheelEvent* event) {
    // A read-only QPlainTextEdit zooms on Control+wheel; the pane's font size is fixed.
    if (event->modifiers() & Qt::ControlModifier)
        QAbstractScrollArea::wheelEvent(event);
    else
        QPlainTextEdit::wheelEvent(event);
}

QMimeData* TextAreaPeer::createMimeDataFromSelection() const {
    // Qt's own copy (a drag, the selection clipboard) takes what the core's copy takes: the
    // highlighted part of the text exactly as stored. toPlainText() would turn U+00A0 into a blank.
    // A detached pane, whose window is going, gives nothing.
    auto* mime = new QMimeData;
    if (const fw::TextArea* core = pane())
        mime->setText(QString::fromStdString(core->selectedText()));
    return mime;
}

} // namespace fwqt
