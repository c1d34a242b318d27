#pragma once

#include "Observer.h"

class QKeyEvent;
class QWidget;

namespace fw {
class Control;
class Window;
} // namespace fw

namespace fwqt {

// The part every control peer shares: it observes one core control and mirrors its geometry,
// visibility, enabled state and font into the widget. A derived peer calls attach() at the end
// of its constructor and mirrors its own aspects in sync().
class ControlPeer : public fw::ControlObserver {
public:
    ControlPeer(fw::Control& core, QWidget& widget);
    ~ControlPeer() override;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    fw::Control* core() const { return core_; }
    QWidget& widget() const { return widget_; }
    // Stops observing the core control, which is about to be destroyed.
    virtual void detach();
    // Qt gave the widget the keyboard focus; the core decides whether the control takes it.
    void focusGained();

    void changed(fw::Aspect aspect) override;

protected:
    void attach();
    virtual void sync(fw::Aspect aspect);
    fw::Window* coreWindow() const;
    void deliverKey(QKeyEvent& event) const;

private:
    fw::Control* core_;
    QWidget& widget_;
};

// The peer for a core control, created as a child of `parent`; null for a kind without one.
ControlPeer* createControlPeer(fw::Control& control, QWidget* parent);

} // namespace fwqt
