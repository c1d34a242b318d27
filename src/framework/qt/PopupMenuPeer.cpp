#include "PopupMenuPeer.h"

#include "Guard.h"
#include "KeyMapping.h"
#include "PopupMenu.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStylePainter>

namespace fwqt {

PopupMenuPeer::PopupMenuPeer(fw::PopupMenu& core, QWidget* parent)
    : QComboBox(parent), ControlPeer(core, *this) {
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &PopupMenuPeer::picked);
    attach();
}

fw::PopupMenu* PopupMenuPeer::menu() const {
    return static_cast<fw::PopupMenu*>(core());
}

void PopupMenuPeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    fw::PopupMenu* core = menu();
    if (!core) return;
    const QSignalBlocker blocker(this);
    if (aspect == fw::Aspect::Text) {
        clear();
        for (int i = 0; i < core->listCount(); ++i) {
            if (core->isSeparator(i))
                insertSeparator(count());
            else
                addItem(QString::fromStdString(core->list(i)));
        }
    }
    if (aspect == fw::Aspect::Text || aspect == fw::Aspect::Selection)
        setCurrentIndex(core->listIndex());
}

void PopupMenuPeer::picked(int index) {
    if (fw::PopupMenu* core = menu()) intoCore([&] { core->userPick(index); });
    // A pick the core refused (a separator) leaves the shown row as the core has it.
    if (fw::PopupMenu* core = menu(); core && currentIndex() != core->listIndex()) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(core->listIndex());
    }
}

bool PopupMenuPeer::event(QEvent* event) {
    if (routeTabPress(event, [this](QKeyEvent* key) { keyPressEvent(key); })) return true;
    return QComboBox::event(event);
}

void PopupMenuPeer::keyPressEvent(QKeyEvent* event) {
    deliverKey(*event);
}

void PopupMenuPeer::showList() {
    showPopup();
}

void PopupMenuPeer::paintEvent(QPaintEvent*) {
    // The style draws a combo box's focus only after Qt itself moved the focus by Tab; here Tab
    // and code move it through the core, and a click gives it too: it shows however it came.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (option.state & QStyle::State_HasFocus) option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace fwqt
