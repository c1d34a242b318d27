#include "TrianglePeer.h"

#include "DisclosureTriangle.h"
#include "Guard.h"

namespace fwqt {

TrianglePeer::TrianglePeer(fw::DisclosureTriangle& core, QWidget* parent)
    : QToolButton(parent), ControlPeer(core, *this) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
    connect(this, &QToolButton::clicked, this, [this] {
        if (auto* triangle = static_cast<fw::DisclosureTriangle*>(this->core()))
            intoCore([&] { triangle->userClick(); });
    });
    attach();
}

void TrianglePeer::mouseReleaseEvent(QMouseEvent* event) {
    // A clicked button repaints itself at once, before it tells of the click, and what the
    // click changes then paints a second time: held back, the button paints with the rest.
    setUpdatesEnabled(false);
    QToolButton::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}

void TrianglePeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    auto* triangle = static_cast<fw::DisclosureTriangle*>(core());
    if (triangle && aspect == fw::Aspect::Value)
        setArrowType(triangle->value() ? Qt::DownArrow : Qt::RightArrow);
}

} // namespace fwqt
