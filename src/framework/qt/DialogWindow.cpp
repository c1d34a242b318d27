#include "DialogWindow.h"

#include "Window.h"

#include <QCloseEvent>

namespace fwqt {

DialogWindow::DialogWindow(fw::Window& core, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      WindowPeer(core, *this) {
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    auto* content = new ContentWidget(*this, this);
    setFocusProxy(content);
    attach(content);
}

void DialogWindow::applyGeometry() {
    const fw::Window* window = core();
    if (!window) return;
    const QSize size(window->width(), window->height());
    if (window->resizeable) {
        setMinimumSize(window->minWidth, window->minHeight);
        setMaximumSize(std::min(window->maxWidth, QWIDGETSIZE_MAX),
                       std::min(window->maxHeight, QWIDGETSIZE_MAX));
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (content()) content()->setGeometry(rect());
}

void DialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) activationChanged(isActiveWindow());
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(closeRequested());
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog closes on Escape; here every key goes to the core.
    keyPressed(*event);
}

} // namespace fwqt
