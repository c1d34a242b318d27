#pragma once

#include "WindowPeer.h"

#include <QDialog>

namespace fwqt {

// The modal-dialog frame: application-modal without blocking, no title-bar buttons, a fixed
// size unless resizeable, and Escape does not close it.
class DialogWindow : public QDialog, public WindowPeer {
public:
    DialogWindow(fw::Window& core, QWidget* parent);

protected:
    void applyGeometry() override;
    // Moves the dialog to where its placement puts it, before it is first shown: Qt's own
    // centring over the parent needs a window manager.
    void applyPlacement();
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace fwqt
