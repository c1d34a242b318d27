#pragma once

#include "PeerFrame.h"

#include <QMainWindow>
#include <memory>

namespace fwqt {

class MenuBarPeer;

// A document window: the menu bar on top, the content area below it, where the core's width,
// height and limits apply.
class DocumentWindow : public PeerFrame<QMainWindow> {
public:
    explicit DocumentWindow(fw::Window& core);
    ~DocumentWindow() override;

protected:
    void applyGeometry() override;
    void detach() override;

private:
    int chromeHeight() const;

    std::unique_ptr<MenuBarPeer> menuBar_;
};

} // namespace fwqt
