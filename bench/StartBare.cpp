#include "PaintProbe.h"
#include "ProcessMeasures.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>

// The yardstick of the start-up benchmark: a bare Qt 6 program that shows one empty main window
// of 817 x 400 content with a menu bar. Prints, at its first paint, the monotonic clock at main
// and at the paint, its resident memory and its CPU time, then quits.
int main(int argc, char** argv) {
    const long long atMain = monotonicNanoseconds();
    QApplication qapp(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Quit"), &qapp, &QApplication::quit);
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    bool reported = false;
    PaintProbe probe([&](const QWidget& w) { return &w == &window; },
                     [&] {
                         const long long atPaint = monotonicNanoseconds();
                         const ResidentMemory memory = residentMemory();
                         const double cpu = cpuMilliseconds();
                         if (reported) return;
                         reported = true;
                         std::printf("%lld %lld %ld %ld %.3f\n", atMain, atPaint, memory.rssKb,
                                     memory.hwmKb, cpu);
                         std::fflush(stdout);
                         QCoreApplication::quit();
                     });
    window.resize(817, 400 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
