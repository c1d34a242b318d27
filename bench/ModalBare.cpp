#include "PaintTally.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

// The yardstick of the About window's paints: a bare Qt 6 main window with a menu bar, a tree
// view with a current row and a focused text edit opens an application-modal dialog over it, as
// the program opens its About window, and closes it again, activating the main window as the
// program does. Counts the paints of both windows each action causes and the controls they
// reach as korvex-paint-bench does; with KORVEX_PAINT_TRACE set it lists every paint, and the
// shows, hides, activation and focus changes between them, on standard error.

namespace {

using Clock = std::chrono::steady_clock;

QMainWindow* mainWindow = nullptr;
std::unique_ptr<QDialog> dialog;
// The paints of both windows, counted from the first paint on.
PaintTally* tally = nullptr;

bool watched(const QWidget& w) {
    return &w == mainWindow || &w == dialog.get();
}

// Processes events until `idle` turns in a row paint nothing and `expected` is the active
// window: on a real display the window system activates it some time later.
void processUntilIdle(int idle, const QWidget* expected) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
    for (int quiet = 0;
         quiet < idle || (QApplication::activeWindow() != expected && Clock::now() < end);) {
        const int seen = tally->paints;
        QCoreApplication::processEvents();
        quiet = tally->paints == seen ? quiet + 1 : 0;
    }
}

void openDialog() {
    dialog = std::make_unique<QDialog>(mainWindow,
                                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(QStringLiteral("About"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFixedSize(700, 350);
    dialog->show();
}

void closeDialog() {
    dialog->close();
    mainWindow->activateWindow();
}

// Opens (`open`) or closes the dialog, put in the other state before each action, and counts
// the paints until the last one the action caused.
void modalPainted(benchmark::State& state, bool open) {
    const auto shown = [] { return dialog && dialog->isVisible(); };
    for (auto _ : state) {
        if (shown() == open) (open ? closeDialog : openDialog)();
        if (tally->trace) std::fprintf(stderr, "-- settle\n");
        processUntilIdle(3, open ? static_cast<QWidget*>(mainWindow) : dialog.get());
        const int before = tally->paints;
        tally->controls.clear();
        if (tally->trace) std::fprintf(stderr, "-- input\n");
        const Clock::time_point start = Clock::now();
        tally->lastPaint = start;
        (open ? openDialog : closeDialog)();
        processUntilIdle(2, open ? static_cast<QWidget*>(dialog.get()) : mainWindow);
        state.SetIterationTime(std::chrono::duration<double>(tally->lastPaint - start).count());
        state.counters["paints"] += tally->paints - before;
        state.counters["controls"] += static_cast<double>(tally->controls.size());
    }
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["paints"] /= n;
    state.counters["controls"] /= n;
}
void BareModalOpenPainted(benchmark::State& state) {
    modalPainted(state, true);
}
void BareModalClosePainted(benchmark::State& state) {
    modalPainted(state, false);
}

void runBenchmarks() {
    for (auto* b : {benchmark::RegisterBenchmark("BareModalOpenPainted", BareModalOpenPainted),
                    benchmark::RegisterBenchmark("BareModalClosePainted", BareModalClosePainted)})
        b->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dialog.reset();
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QApplication qapp(argc, argv);
    QMainWindow window;
    mainWindow = &window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), &openDialog);
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);

    QStandardItemModel model;
    for (const char* row : {"Arcs", "Axes", "Barcodes", "Charts", "Colours", "Lines"})
        model.appendRow(new QStandardItem(QString::fromLatin1(row)));
    auto* tree = new QTreeView(content);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setModel(&model);
    tree->setCurrentIndex(model.index(1, 0));
    tree->setGeometry(10, 10, 250, 380);
    auto* edit = new QPlainTextEdit(QStringLiteral("AddArc(x, y, width, height)"), content);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setGeometry(270, 10, 537, 380);
    edit->setFocus();

    PaintTally counted(watched, runBenchmarks);
    tally = &counted;
    EventTrace changeTrace(watched, {{QEvent::Show, "show"},
                                     {QEvent::Hide, "hide"},
                                     {QEvent::ActivationChange, "activation change"},
                                     {QEvent::FocusIn, "focus in"},
                                     {QEvent::FocusOut, "focus out"}});
    if (tally->trace) qApp->installEventFilter(&changeTrace);

    window.resize(817, 400 + window.menuBar()->sizeHint().height());
    window.show();
    window.activateWindow();
    const int status = QApplication::exec();
    mainWindow = nullptr;
    return status;
}
