#pragma once

#include "ControlPeer.h"

#include <QToolButton>

namespace fw {
class DisclosureTriangle;
}

namespace fwqt {

// A disclosure triangle: an arrow button that never takes the focus. Only a user click
// (`clicked`) reaches the core; code sets only turn the arrow.
class TrianglePeer : public QToolButton, public ControlPeer {
public:
    TrianglePeer(fw::DisclosureTriangle& core, QWidget* parent);

protected:
    void sync(fw::Aspect aspect) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace fwqt
