#include "TextAreaPeer.h"

#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"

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
    setFrameShape(core.border ? QFrame::StyledPanel : QFrame::NoFrame);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    core.setView(this);
    attach();
}

TextAreaPeer::~TextAreaPeer() {
    releaseView();
}

void TextAreaPeer::detach() {
    releaseView();
    ControlPeer::detach();
}

void TextAreaPeer::releaseView() {
    if (fw::TextArea* core = pane(); core && core->view() == this) core->setView(nullptr);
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
        setPlainText(QString::fromStdString(core->text()));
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
    // The view paints from its first visible block, shifted up by the content offset: the wrapped
    // lines of that block above the offset are the ones scrolled past.
    const QTextBlock top = firstVisibleBlock();
    if (!top.isValid()) return {};
    int offset = 0;
    if (const QTextLayout* layout = top.layout()) {
        const qreal scrolled = -contentOffset().y();
        while (offset + 1 < layout->lineCount() &&
               layout->lineAt(offset).naturalTextRect().bottom() <= scrolled + 0.5)
            ++offset;
    }
    return {top.blockNumber(), offset};
}

void TextAreaPeer::select(fw::TextSelection selection) {
    const QString raw = document()->toRawText();
    QTextCursor cursor(document());
    cursor.setPosition(toUnits(raw, selection.start));
    cursor.setPosition(toUnits(raw, selection.start + selection.length), QTextCursor::KeepAnchor);
    // Setting the cursor scrolls to show it; a selection made by code leaves the view where it is.
    const fw::TextScroll top = shownTop();
    setTextCursor(cursor);
    showAtTop(top.line, top.offset);
}

void TextAreaPeer::showTop(fw::Int32 line) {
    showAtTop(line, 0);
}

void TextAreaPeer::showAtTop(int block, int offset) {
    // The scroll bar counts wrapped lines, as the blocks are laid out so far.
    const QTextBlock shown = document()->findBlockByNumber(block);
    verticalScrollBar()->setValue(shown.isValid() ? shown.firstLineNumber() + offset : 0);
}

void TextAreaPeer::setUp() {
    // Showing the caret at the start brings the first line to the top however the view was
    // scrolled, also where its scroll bar's value no longer matches the block it shows.
    const QTextCursor cursor = textCursor();
    if (cursor.position() != 0 || cursor.hasSelection())
        setTextCursor(QTextCursor(document()));
    else
        ensureCursorVisible();
    verticalScrollBar()->setValue(0);
    layOutShownLines();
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

QMimeData* TextAreaPeer::createMimeDataFromSelection() const {
    // Qt's own copy (a drag, the selection clipboard) takes what the core's copy takes: the
    // highlighted part of the text exactly as stored. toPlainText() would turn U+00A0 into a blank.
    auto* mime = new QMimeData;
    if (const fw::TextArea* core = pane()) {
        mime->setText(QString::fromStdString(core->selectedText()));
    } else {
        QString text = textCursor().selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        mime->setText(text);
    }
    return mime;
}

} // namespace fwqt
