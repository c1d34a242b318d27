#pragma once

#include <QObject>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace fw {
class Application;
class MenuBar;
class MenuItem;
} // namespace fw

namespace fwqt {

// The menu bar built once from the core's menu tree. Opening a menu and choosing an item go
// to the core; after each menu-enabling pass every item and menu title shows its effective
// enabled state, so a disabled menu's shortcuts do not fire either.
class MenuBarPeer : public QObject {
public:
    MenuBarPeer(std::shared_ptr<fw::MenuBar> bar, QMainWindow& window);
    ~MenuBarPeer() override;

    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(QMenu& menu, const fw::MenuItem& item);
    void add(QAction* action, fw::MenuItem& item);
    void pushStates();

    std::shared_ptr<fw::MenuBar> bar_;
    fw::Application* app_;
    std::unique_ptr<QMenuBar> globalBar_;
    std::vector<std::pair<QAction*, fw::MenuItem*>> actions_;
};

} // namespace fwqt
