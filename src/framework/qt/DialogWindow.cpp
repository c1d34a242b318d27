/*
 * Builds the modal dialog frame for a core window and keeps its Qt geometry in step with the core.
 * The constructor makes the dialog application-modal and hands focus to a content widget. It then
 * attaches that content widget and finally moves the dialog into place. applyGeometry turns the
 * core's size and limits into a fixed or bounded Qt size. resizeEvent keeps the content widget
 * covering the dialog.
 */
#include "DialogWindow.h"

#include "Placement.h"
#include "Window.h"

#include <QGuiApplication>
#include <QScreen>

namespace fwqt {

namespace {

// Copies x, y, width and height field for field into the core's rectangle type.
fw::Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

DialogWindow::DialogWindow(fw::Window& core, QWidget* parent)
    : PeerFrame(core, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    auto* content = new ContentWidget(*this, this);
    setFocusProxy(content);
    attach(content);
    applyPlacement();
}

void DialogWindow::applyPlacement() {
    const fw::Window* window = core();
    if (!window) return;
    // The parent's top-level window gives both the screen and the rectangle to place over; with no
    // parent, the primary screen is used and nothing is placed over.
    const QWidget* parent = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen there is nothing to place within, so Qt's default position stands.
    if (!screen) return;
    std::optional<fw::Rect> over;
    QSize outer = size();
    if (parent) {
        // The dialog's frame is unknown until it shows; the parent's decorations stand in.
        const QRect frame = parent->frameGeometry();
        over = toRect(frame);
        // Example: an 800x600 parent inside an 820x640 frame adds 20x40, so a 300x200 dialog is
        // placed as 320x240.
        outer += frame.size() - parent->size();
    }
    const auto at = fw::placeWindow(window->placement, outer.width(), outer.height(), over,
                                    toRect(screen->availableGeometry()));
    // placeWindow may give no position; the dialog then stays where Qt puts it.
    if (at) move(at->x, at->y);
}

void DialogWindow::applyGeometry() {
    const fw::Window* window = core();
    if (!window) return;
    const QSize size(window->width(), window->height());
    if (window->resizeable) {
        setMinimumSize(window->minWidth, window->minHeight);
        // Core limits above Qt's ceiling are clamped to QWIDGETSIZE_MAX, which Qt treats as
        // unbounded.
        setMaximumSize(std::min(window->maxWidth, QWIDGETSIZE_MAX),
                       std::min(window->maxHeight, QWIDGETSIZE_MAX));
        resize(size);
    } else {
        // A fixed size also stops the user from resizing the dialog.
        setFixedSize(size);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // After every resize the content widget is stretched over the dialog's whole area.
    if (content()) content()->setGeometry(rect());
}

} // namespace fwqt
