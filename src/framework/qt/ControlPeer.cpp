/*
 * Bridges a core control and its Qt widget: the peer observes the control and copies each reported
 * change onto the widget through sync, which handles the aspects all widgets share. attach copies
 * every aspect at once, and detach and the destructor unhook the peer only while it is still the
 * observer. Once detached, core_ is null and sync and coreWindow do nothing. Qt focus enters the
 * core through focusGained, and createControlPeer picks the peer class by the control's dynamic
 * type.
 */
#include "ControlPeer.h"

#include "DisclosureTriangle.h"
#include "Fonts.h"
#include "Guard.h"
#include "KeyMapping.h"
#include "Label.h"
#include "LabelPeer.h"
#include "ListBox.h"
#include "ListBoxPeer.h"
#include "PopupMenu.h"
#include "PopupMenuPeer.h"
#include "TextArea.h"
#include "TextAreaPeer.h"
#include "TrianglePeer.h"
#include "Window.h"
#include "WindowPeer.h"

#include <QWidget>

namespace fwqt {

ControlPeer::ControlPeer(fw::Control& core, QWidget& widget) : core_(&core), widget_(widget) {
    // Named as its control, for tools that inspect the widget tree.
    widget.setObjectName(QString::fromStdString(core.name()));
}

ControlPeer::~ControlPeer() {
    // Checked so that a peer which has since replaced this one as observer keeps its registration.
    if (core_ && core_->observer() == this) core_->setObserver(nullptr);
}

void ControlPeer::detach() {
    if (core_ && core_->observer() == this) core_->setObserver(nullptr);
    core_ = nullptr;
}

void ControlPeer::attach() {
    // Needs a core; an aspect missing from this list, such as Active, is left to later
    // notifications.
    core_->setObserver(this);
    for (const auto aspect : {fw::Aspect::Geometry, fw::Aspect::Font, fw::Aspect::Enabled,
                              fw::Aspect::Text, fw::Aspect::Color, fw::Aspect::Value,
                              fw::Aspect::Selection, fw::Aspect::Scroll, fw::Aspect::Visible})
        sync(aspect);
}

fw::Window* ControlPeer::coreWindow() const {
    return core_ ? core_->window() : nullptr;
}

void ControlPeer::deliverKey(QKeyEvent& event) const {
    fwqt::deliverKey(coreWindow(), event);
}

void ControlPeer::changed(fw::Aspect aspect) {
    sync(aspect);
}

void ControlPeer::sync(fw::Aspect aspect) {
    if (!core_) return;
    switch (aspect) {
    case fw::Aspect::Geometry:
        widget_.setGeometry(core_->left(), core_->top(), core_->width(), core_->height());
        break;
    case fw::Aspect::Visible:
        widget_.setVisible(core_->visible());
        break;
    case fw::Aspect::Enabled:
        widget_.setEnabled(core_->enabled());
        break;
    case fw::Aspect::Font:
        widget_.setFont(fontFor(*core_));
        break;
    case fw::Aspect::Active:
        // Only the focused control may show the window's activation (a pane's focus ring); a
        // list repaints its rows itself, and the others look alike in both states.
        if (core_->hasFocus()) widget_.update();
        break;
    default:
        break;
    }
}

void ControlPeer::focusGained() {
    fw::Window* window = coreWindow();
    // Already focused in the core, as when the core's own focus is being applied to Qt, so nothing
    // is sent back.
    if (!window || window->focus() == core_) return;
    fw::Control* control = core_;
    intoCore([&] { control->userFocus(); });
    // Where the core refused, Qt's focus goes back to what the core holds.
    if (core_ && window->focus() != core_)
        if (auto* peer = WindowPeer::of(*window)) peer->applyFocus();
}

ControlPeer* createControlPeer(fw::Control& control, QWidget* parent) {
    if (auto* list = dynamic_cast<fw::ListBox*>(&control)) return new ListBoxPeer(*list, parent);
    if (auto* pane = dynamic_cast<fw::TextArea*>(&control)) return new TextAreaPeer(*pane, parent);
    if (auto* label = dynamic_cast<fw::Label*>(&control)) return new LabelPeer(*label, parent);
    if (auto* popup = dynamic_cast<fw::PopupMenu*>(&control))
        return new PopupMenuPeer(*popup, parent);
    if (auto* triangle = dynamic_cast<fw::DisclosureTriangle*>(&control))
        return new TrianglePeer(*triangle, parent);
    // Any other control gets no peer, and the caller receives null.
    return nullptr;
}

} // namespace fwqt
