#pragma once

#include "PeerFrame.h"

#include <QDialog>

namespace fwqt {

// The modal-dialog frame: application-modal without blocking, no title-bar buttons, a fixed
// size unless resizeable, and Escape does not close it.
class DialogWindow : public PeerFrame<QDialog> {
public:
    DialogWindow(fw::Window& core, QWidget* parent);

protected:
    void applyGeometry() override;
    // Moves the dialog to where its placement puts it, before it is first shown: Qt's own
    // centring over the parent needs a window manager.
    void applyPlacement();
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace fwqt
