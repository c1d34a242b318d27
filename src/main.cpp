#include "QtPlatform.h"
#include "QtStart.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"

#include <QApplication>
#include <memory>

// Korvex Quick Reference: the Qt application, the platform peers, then the program's start-up,
// its event loop and its shut-down. Without a window system it ends at once with status 1.
int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> qapp = fwqt::startApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Quick Reference"));
    int status = 0;
    {
        fwqt::QtPlatform platform;
        fw::services().picture = resources::picture;
        status = _Main();
        shutDown();
    }
    return status;
}
