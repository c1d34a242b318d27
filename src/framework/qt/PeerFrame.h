#pragma once

#include "WindowPeer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace fwqt {

// A window peer's frame on the Qt window class `Frame`: the frame's paint requests, activation
// changes, close requests and keys go to the peer.
template <class Frame> class PeerFrame : public Frame, public WindowPeer {
protected:
    template <class... FrameArgs>
    explicit PeerFrame(fw::Window& core, FrameArgs&&... args)
        : Frame(std::forward<FrameArgs>(args)...), WindowPeer(core, *this) {}

    bool event(QEvent* event) override {
        if (holdBackPaint(*event)) return true;
        return Frame::event(event);
    }
    void changeEvent(QEvent* event) override {
        Frame::changeEvent(event);
        if (event->type() == QEvent::ActivationChange) activationChanged(this->isActiveWindow());
    }
    void closeEvent(QCloseEvent* event) override {
        // The core decides; when it closes the window it hides the frame itself.
        event->setAccepted(closeRequested());
    }
    // Every key goes to the core (a dialog would close on Escape).
    void keyPressEvent(QKeyEvent* event) override { keyPressed(*event); }
};

} // namespace fwqt
