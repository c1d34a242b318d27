/*
 * Builds the main-window frame for a core window. It has a content widget as the central widget, a
 * menu bar peer when the core has a menu bar, and title-bar button flags taken from the core. The
 * core's height counts only the content area, so applyGeometry adds the height above it, from
 * chromeHeight, to every size and limit it sets. detach stops the menu bar peer before the
 * window's own detach.
 */
#include "DocumentWindow.h"

#include "MenuBarPeer.h"
#include "Window.h"

#include <QMenuBar>

namespace fwqt {

DocumentWindow::DocumentWindow(fw::Window& core) : PeerFrame(core) {
    auto* content = new ContentWidget(*this, this);
    setCentralWidget(content);
    // The window owns the menu bar peer, which lives exactly as long as the window.
    if (const auto& bar = core.menuBar()) menuBar_ = std::make_unique<MenuBarPeer>(bar, *this);
    // The flags are replaced only when some button is to be hidden; with all three shown, Qt's
    // default frame flags stay.
    if (!core.closeButton || !core.minimizeButton || !core.maximizeButton) {
        // Without CustomizeWindowHint Qt shows every title-bar button whatever the hints say.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags.setFlag(Qt::WindowCloseButtonHint, core.closeButton);
        flags.setFlag(Qt::WindowMinimizeButtonHint, core.minimizeButton);
        flags.setFlag(Qt::WindowMaximizeButtonHint, core.maximizeButton);
        setWindowFlags(flags);
    }
    attach(content);
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::detach() {
    // The menu bar peer stops observing first, then the window itself.
    if (menuBar_) menuBar_->detach();
    WindowPeer::detach();
}

int DocumentWindow::chromeHeight() const {
    // Once laid out the difference is exact; before, the menu bar's height for the width.
    if (isVisible()) return height() - centralWidget()->height();
    const QWidget* bar = menuWidget();
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void DocumentWindow::applyGeometry() {
    const fw::Window* window = core();
    if (!window) return;
    const int chrome = chromeHeight();
    // Caps sums such as maxHeight plus chrome at Qt's largest widget size.
    const auto limit = [](int v) { return std::min(v, QWIDGETSIZE_MAX); };
    if (window->resizeable) {
        setMinimumSize(window->minWidth, limit(window->minHeight + chrome));
        setMaximumSize(limit(window->maxWidth), limit(window->maxHeight + chrome));
    } else {
        setFixedSize(window->width(), window->height() + chrome);
    }
    // Example: a 640x480 core content area under a 24-pixel menu bar gives a 640x504 frame.
    const QSize target(window->width(), window->height() + chrome);
    // Resizes only when the frame differs from the target.
    if (size() != target) resize(target);
}

} // namespace fwqt
