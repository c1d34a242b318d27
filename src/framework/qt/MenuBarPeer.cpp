#include "MenuBarPeer.h"

#include "Application.h"
#include "Guard.h"
#include "MenuItem.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace fwqt {

namespace {

QString caption(const fw::MenuItem& item) {
    return QString::fromStdString(item.text);
}

QAction::MenuRole roleOf(const fw::MenuItem& item) {
    if (dynamic_cast<const fw::QuitMenuItem*>(&item)) return QAction::QuitRole;
    if (dynamic_cast<const fw::AboutMenuItem*>(&item)) return QAction::AboutRole;
    // The default role would let macOS move items to the application menu by their captions.
    return QAction::NoRole;
}

QKeySequence shortcutOf(const fw::MenuItem& item) {
    // "Cmd+X": Qt's Ctrl is Command on macOS and Control elsewhere.
    QString text = QString::fromStdString(item.keyboardShortcut);
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(text, QKeySequence::PortableText);
}

} // namespace

MenuBarPeer::MenuBarPeer(std::shared_ptr<fw::MenuBar> bar, QMainWindow& window)
    : bar_(std::move(bar)), app_(fw::Application::current()) {
#ifdef Q_OS_MACOS
    // One parentless menu bar is the global one, shared by every window.
    globalBar_ = std::make_unique<QMenuBar>(nullptr);
    QMenuBar& widget = *globalBar_;
    (void)window;
#else
    QMenuBar& widget = *window.menuBar();
#endif
    for (int i = 0; i < bar_->count(); ++i) {
        fw::MenuItem& item = *bar_->item(i);
        if (item.isSeparator()) continue;
        QMenu* menu = widget.addMenu(caption(item));
        menu->installEventFilter(this);
        add(menu->menuAction(), item);
        connect(menu, &QMenu::aboutToShow, this, [this, name = item.name] {
            if (fw::Application* app = fw::Application::current(); app && app == app_)
                intoCore([&] { app->userOpenMenu(name); });
        });
        fill(*menu, item);
#ifdef Q_OS_MACOS
        // Quit and About move to the application menu; a menu left empty is hidden.
        bool empty = true;
        for (QAction* action : menu->actions())
            if (action->menuRole() == QAction::NoRole && !action->isSeparator()) empty = false;
        menu->menuAction()->setVisible(!empty);
#endif
    }
    if (app_) app_->setMenuObserver([this] { pushStates(); });
    pushStates();
}

MenuBarPeer::~MenuBarPeer() {
    detach();
}

void MenuBarPeer::detach() {
    if (app_ && fw::Application::current() == app_) app_->setMenuObserver({});
    app_ = nullptr;
}

bool MenuBarPeer::eventFilter(QObject* watched, QEvent* event) {
    // A menu closes by hiding. Qt closes it through its window, which destroys the platform
    // window: the menu gets a new one at every opening, and Qt keeps the focus connection it made
    // to the destroyed one, so every opening would leave memory behind for good.
    if (event->type() == QEvent::Close)
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            menu->hide();
            event->ignore();
            return true;
        }
    return QObject::eventFilter(watched, event);
}

void MenuBarPeer::fill(QMenu& menu, const fw::MenuItem& parent) {
    for (int i = 0; i < parent.count(); ++i) {
        fw::MenuItem& item = *parent.item(i);
        if (item.isSeparator()) {
            menu.addSeparator();
        } else if (item.count() > 0) {
            QMenu* submenu = menu.addMenu(caption(item));
            submenu->installEventFilter(this);
            add(submenu->menuAction(), item);
            fill(*submenu, item);
        } else {
            QAction* action = menu.addAction(caption(item));
            action->setMenuRole(roleOf(item));
            if (!item.keyboardShortcut.empty()) action->setShortcut(shortcutOf(item));
            add(action, item);
            connect(action, &QAction::triggered, this, [this, name = item.name] {
                if (fw::Application* app = fw::Application::current(); app && app == app_)
                    intoCore([&] { app->userChooseItem(name); });
            });
        }
    }
}

void MenuBarPeer::add(QAction* action, fw::MenuItem& item) {
    actions_.emplace_back(action, &item);
}

void MenuBarPeer::pushStates() {
    if (!app_) return;
    for (const auto& [action, item] : actions_)
        action->setEnabled(item->effectivelyEnabled());
}

} // namespace fwqt
