/*
 * Shows a core label as a QLabel that draws its text on a single line with its blanks intact. It
 * forwards mouse presses, entries and exits to the core. The constructor turns off Qt's wrapping,
 * focus and text interaction, makes the label transparent to the mouse unless a mouse handler is
 * bound, and then attaches. sync adds the label's text, alignment and text colour to the aspects
 * the shared peer mirrors.
 */
#include "LabelPeer.h"

#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"
#include "Label.h"

#include <QMouseEvent>
#include <QPainter>

namespace fwqt {

LabelPeer::LabelPeer(fw::Label& core, QWidget* parent) : QLabel(parent), ControlPeer(core, *this) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Transparency is decided only here, so a handler bound after construction does not change it.
    const bool handlesMouse =
        core.MouseDown.isBound() || core.MouseEnter.isBound() || core.MouseExit.isBound();
    setAttribute(Qt::WA_TransparentForMouseEvents, !handlesMouse);
    attach();
}

fw::Label* LabelPeer::label() const {
    // The constructor only takes an fw::Label, so the cast matches the core; callers still check
    // for null.
    return static_cast<fw::Label*>(core());
}

void LabelPeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    fw::Label* core = label();
    if (!core) return;
    switch (aspect) {
    case fw::Aspect::Text: {
        static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        // An alignment outside 0 to 2 falls back to left: 1 centres the text, while 5 aligns it
        // left.
        const int align = core->textAlign >= 0 && core->textAlign <= 2 ? core->textAlign : 0;
        setAlignment(horizontal[align] | Qt::AlignVCenter);
        setText(QString::fromStdString(core->text()));
        break;
    }
    case fw::Aspect::Color: {
        QPalette p = palette();
        // The colour is set in every group, so an inactive or disabled label keeps the core's
        // colour instead of Qt's greyed one.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::WindowText, toQColor(core->textColor()));
        setPalette(p);
        break;
    }
    default:
        break;
    }
}

void LabelPeer::paintEvent(QPaintEvent*) {
    // Blanks at either end are kept and measured, also when centring.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // Uses the alignment and colour that sync set, so the text drawn by hand follows the same
    // settings QLabel was given.
    painter.drawText(
        contentsRect(),
        static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces, text());
}

void LabelPeer::mousePressEvent(QMouseEvent* event) {
    // The press is accepted so it does not go on to the parent widget.
    event->accept();
    fw::Label* core = label();
    if (!core) return;
    // The position is in the label's own coordinates, truncated from Qt's floating-point point.
    const QPoint at = event->position().toPoint();
    const fw::Modifiers modifiers = toModifiers(event->modifiers());
    intoCore([&] { core->userMouseDown(at.x(), at.y(), modifiers); });
}

void LabelPeer::enterEvent(QEnterEvent*) {
    if (fw::Label* core = label()) intoCore([&] { core->userMouseEnter(); });
}

void LabelPeer::leaveEvent(QEvent*) {
    // Qt sends a leave when a label under the pointer is hidden; hiding raises no MouseExit.
    if (!isVisible()) return;
    if (fw::Label* core = label()) intoCore([&] { core->userMouseExit(); });
}

} // namespace fwqt
