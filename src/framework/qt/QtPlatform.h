#pragma once

#include <QObject>

class QWidget;

namespace fwqt {

// The framework on Qt 6 Widgets. Created right after the QApplication and kept until the
// program's shut-down has run: it installs the platform services (event loop, window peers,
// pictures, browser, message box, clipboard, error report, keyboard state), runs the
// menu-enabling pass before Qt matches shortcuts, and tells the core where the user moved the
// keyboard focus. Its destruction restores the headless services and deletes the peers of the
// windows the shut-down released.
class QtPlatform : public QObject {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
};

} // namespace fwqt
