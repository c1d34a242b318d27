#include "QtPlatform.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"

#include <QApplication>

// Korvex Quick Reference: the Qt application, the platform peers, then the program's start-up,
// its event loop and its shut-down.
int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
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
