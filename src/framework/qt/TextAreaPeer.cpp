#include "TextAreaPeer.h"

#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"
#include "TextArea.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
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
    setFrameShape(core.border ? QFrame::StyledPanel : QFrame::NoFrame);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    // A caret move without a selection changes no selection: both are the user's.
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextAreaPeer::userSelected);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextAreaPeer::userSelected);
    // The view scrolls to show the caret with its scroll bar's signals blocked; it asks for the
    // scrolled viewport to be updated all the same.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextAreaPeer::reportScroll);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
        if (dy != 0) reportScroll();
    });
    attach();
}

fw::TextArea* TextAreaPeer::pane() const {
    return static_cast<fw::TextArea*>(core());
}

void TextAreaPeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    fw::TextArea* core = pane();
    if (!core) return;
    switch (aspect) {
    case fw::Aspect::Text: {
        // textChanged fires for every write, the same text included: TextChange is the core's.
        const QSignalBlocker blocker(this);
        applying_ = true;
        setPlainText(QString::fromStdString(core->text()));
        applying_ = false;
        applyScroll();
        layOutShownLines();
        break;
    }
    case fw::Aspect::Color: {
        QPalette p = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Text, toQColor(core->textColor()));
            p.setColor(group, QPalette::Base, toQColor(core->backColor));
        }
        setPalette(p);
        break;
    }
    case fw::Aspect::Selection:
        applySelection();
        break;
    case fw::Aspect::Scroll:
        applyScroll();
        break;
    default:
        break;
    }
}

void TextAreaPeer::layOutShownLines() {
    // The pane lays out the lines it shows while it paints; where wrapping makes a paragraph
    // longer, the scroll bar's range then changes and the pane paints a second time. The lines
    // the pane will show are laid out now, as its paint would.
    // Asking for a block's bounding rectangle lays the block out: that is all it is asked for.
    const auto layOutBlock = [this](const QTextBlock& block) {
        return blockBoundingRect(block).height();
    };
    const qreal bottom = viewport()->height();
    qreal laidOutHeight = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && laidOutHeight <= bottom;
         block = block.next())
        laidOutHeight += layOutBlock(block);
}

void TextAreaPeer::applySelection() {
    fw::TextArea* core = pane();
    if (!core) return;
    const QString raw = document()->toRawText();
    QTextCursor cursor(document());
    cursor.setPosition(toUnits(raw, core->selStart()));
    cursor.setPosition(toUnits(raw, core->selStart() + core->selLength()), QTextCursor::KeepAnchor);
    {
        const QSignalBlocker blocker(this);
        applying_ = true;
        setTextCursor(cursor);
        applying_ = false;
    }
    // The view scrolls to show the caret: the core learns where it went.
    reportScroll();
}

void TextAreaPeer::applyScroll() {
    fw::TextArea* core = pane();
    if (!core) return;
    const QTextBlock block = document()->findBlockByNumber(core->scrollPosition());
    const int offset = block.isValid() ? std::min(core->scrollOffset(), block.lineCount() - 1) : 0;
    applying_ = true;
    verticalScrollBar()->setValue(block.isValid() ? block.firstLineNumber() + offset : 0);
    applying_ = false;
}

void TextAreaPeer::userSelected() {
    fw::TextArea* core = pane();
    if (!core || applying_) return;
    const QTextCursor cursor = textCursor();
    const QString raw = document()->toRawText();
    const int start = toCodePoints(raw, cursor.selectionStart());
    const int length = toCodePoints(raw, cursor.selectionEnd()) - start;
    if (start != core->selStart() || length != core->selLength())
        intoCore([&] { core->userSelect(start, length); });
}

void TextAreaPeer::reportScroll() {
    fw::TextArea* core = pane();
    if (!core || applying_ || !isVisible()) return;
    // The scroll bar counts the wrapped lines; the core counts lines and the wrapped lines of
    // the top one scrolled past, so it knows also of a scroll inside its first line.
    const QTextBlock top = firstVisibleBlock();
    const int line = top.blockNumber();
    const int offset = std::max(0, verticalScrollBar()->value() - top.firstLineNumber());
    if (line != core->scrollPosition() || offset != core->scrollOffset())
        intoCore([&] { core->userScrollTo(line, offset); });
}

bool TextAreaPeer::event(QEvent* event) {
    if (routeTabPress(event, [this](QKeyEvent* key) { keyPressEvent(key); })) return true;
    const bool handled = QPlainTextEdit::event(event);
    // The pane's own paint event draws its frame; the text is the viewport's.
    if (event->type() == QEvent::Paint) drawFocusRing();
    return handled;
}

void TextAreaPeer::drawFocusRing() {
    // A focused pane with a focus ring shows it over its frame while its window is active,
    // however the focus came. Qt repaints the frame when its focus or the activation changes.
    fw::TextArea* core = pane();
    if (!core || !core->useFocusRing || !core->hasFocus() || !core->active()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    const int width = std::max(frameWidth(), 1);
    for (int i = 0; i < width; ++i)
        painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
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

void TextAreaPeer::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    applyScroll();
}

QMimeData* TextAreaPeer::createMimeDataFromSelection() const {
    // toPlainText() would turn U+00A0 into a blank; the selection keeps it.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

} // namespace fwqt
