#include "Application.h"
#include "PaintProbe.h"
#include "ProcessMeasures.h"
#include "QtPlatform.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

// The program started as its main() starts it, with a paint probe added from outside before the
// start-up runs. Prints, at the main window's first paint, the monotonic clock at main and at the
// paint, its resident memory and its CPU time, then quits through the application, as File > Quit
// does.
int main(int argc, char** argv) {
    const long long atMain = monotonicNanoseconds();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Quick Reference"));
    int status = 0;
    {
        fwqt::QtPlatform platform;
        fw::services().picture = resources::picture;
        bool reported = false;
        PaintProbe probe([](const QWidget& w) { return qobject_cast<const QMainWindow*>(&w); },
                         [&] {
                             const long long atPaint = monotonicNanoseconds();
                             const ResidentMemory memory = residentMemory();
                             const double cpu = cpuMilliseconds();
                             if (reported) return;
                             reported = true;
                             std::printf("%lld %lld %ld %ld %.3f\n", atMain, atPaint, memory.rssKb,
                                         memory.hwmKb, cpu);
                             std::fflush(stdout);
                             if (fw::Application* app = fw::Application::current()) app->quit();
                         });
        status = _Main();
        shutDown();
    }
    return status;
}
