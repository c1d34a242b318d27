#pragma once

#include "ControlPeer.h"

#include <QComboBox>

namespace fw {
class PopupMenu;
}

namespace fwqt {

// A pop-up menu: a combo box whose "-" rows are separators at their own index. Only the
// user's picks (`activated`) reach the core; keys go through the window's key routing, which
// opens the list for the open-list keys. Keys in the open list are the list's own.
class PopupMenuPeer : public QComboBox, public ControlPeer {
public:
    PopupMenuPeer(fw::PopupMenu& core, QWidget* parent);

    void showList() override;

protected:
    void sync(fw::Aspect aspect) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    fw::PopupMenu* menu() const;
    void picked(int index);
};

} // namespace fwqt
