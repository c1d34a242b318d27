#include "QtPlatform.h"

#include "Application.h"
#include "ControlPeer.h"
#include "Guard.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Services.h"
#include "WindowPeer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <iostream>

namespace fwqt {

namespace {

class QtEventLoop : public fw::EventLoop {
public:
    int exec() override { return QApplication::exec(); }
    void exit(int status) override { QCoreApplication::exit(status); }
};

class QtPeerFactory : public fw::PeerFactory {
public:
    void createPeer(fw::Window& window) override { WindowPeer::create(window); }
};

QString qs(const fw::Text& text) {
    return QString::fromStdString(text);
}

} // namespace

QtPlatform::QtPlatform() {
#ifndef Q_OS_MACOS
    fw::Keyboard::setCommandIsControl(true);
#endif
    // Quitting is the program's decision, not a consequence of closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    fw::Services& s = fw::services();
    s.asyncShiftKey = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    };
    s.asyncControlKey = [] {
#ifdef Q_OS_MACOS
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::MetaModifier);
#else
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
#endif
    };
    s.openUrl = [](const fw::Text& url) {
        // The core has checked the address; it goes to the desktop as one URL, never a shell.
        const QUrl target(qs(url), QUrl::StrictMode);
        return target.isValid() && QDesktopServices::openUrl(target);
    };
    s.messageBox = [](const fw::Text& message) {
        QMessageBox::warning(QApplication::activeWindow(),
                             QGuiApplication::applicationDisplayName(), qs(message));
    };
    s.setClipboard = [](const fw::Text& text) { QGuiApplication::clipboard()->setText(qs(text)); };
    s.reportError = [](const fw::Text& line) {
        std::cerr << line << std::endl;
        QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), qs(line));
    };
    s.loop = std::make_shared<QtEventLoop>();
    s.peers = std::make_shared<QtPeerFactory>();

    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &QtPlatform::focusChanged);
}

QtPlatform::~QtPlatform() {
    qApp->removeEventFilter(this);
    fw::resetServices();
    // Peers of windows released after the loop ended were only scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before it matches shortcuts: the menus must be current first.
    if (event->type() == QEvent::ShortcutOverride) {
        if (fw::Application* app = fw::Application::current())
            intoCore([app] { app->userShortcutPending(); });
    }
    return QObject::eventFilter(watched, event);
}

void QtPlatform::focusChanged(QWidget*, QWidget* now) {
    // Focus leaving the application changes nothing: the core keeps it while inactive.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return;
        if (auto* control = dynamic_cast<ControlPeer*>(w)) {
            control->focusGained();
            return;
        }
        if (auto* content = dynamic_cast<ContentWidget*>(w)) {
            if (WindowPeer* peer = content->peer()) peer->sinkFocused();
            return;
        }
    }
}

} // namespace fwqt
