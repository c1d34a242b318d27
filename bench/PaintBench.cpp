#include "App.h"
#include "Application.h"
#include "Guard.h"
#include "ListBox.h"
#include "PaintTally.h"
#include "PopupMenu.h"
#include "QtPlatform.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"
#include "Views.h"
#include "WindowPeer.h"
#include "wnReference.h"
#include "zqTriangle.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

// The costliest actions on the running program with its Qt peers: each iteration times one user
// input, given through the core's user-input API as the peers give it, until the main window has
// painted its result. The time ends when the last paint the input caused has been flushed: events
// are processed, as the event loop would, until a turn paints nothing more.

namespace {

using Clock = std::chrono::steady_clock;

fw::Int32 ticks = 1000;
// The paints of the program's windows, counted from its first paint on.
PaintTally* tally = nullptr;

// The program's windows: the main window and the About window.
bool programWindow(const QWidget& w) {
    return dynamic_cast<const fwqt::WindowPeer*>(&w) != nullptr;
}

wnReference& window() {
    return *global::App().findImplicitWindow<wnReference>();
}
fw::ListBox& list(const char* name) {
    return window().need<fw::ListBox>(name);
}
zqTriangle& triangle() {
    return window().need<zqTriangle>("btOpenCloseAll");
}

template <class F> void input(F&& call) {
    fwqt::intoCore(std::forward<F>(call));
}
void pick(browser::View view) {
    input(
        [&] { window().need<fw::PopupMenu>("ppDispatcher").userPick(browser::selectorRow(view)); });
}

// Whether the window system has the core's active window active too: on a real display it
// follows an activation the core made (the About window opening or closing) some time later,
// and what it repaints for that belongs to the action.
bool windowSystemFollowed() {
    const fw::Window* active = global::App().activeWindow();
    const fwqt::WindowPeer* peer = active ? fwqt::WindowPeer::of(*active) : nullptr;
    return !peer || QApplication::activeWindow() == &peer->frame();
}

// Processes events until `idle` turns in a row paint nothing, after at least `least` paints,
// once the window system has followed the core's activation (a second at most).
bool processUntilIdle(int least, int idle) {
    const int before = tally->paints;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
    int quiet = 0;
    for (int turn = 0; turn < 100000; ++turn) {
        const int seen = tally->paints;
        QCoreApplication::processEvents();
        quiet = tally->paints == seen ? quiet + 1 : 0;
        if (quiet >= idle && tally->paints - before >= least &&
            (windowSystemFollowed() || Clock::now() > end))
            return true;
    }
    return false;
}

void settle() {
    if (tally->trace) std::fprintf(stderr, "-- settle\n");
    processUntilIdle(0, 3);
}

// Times `act` from the input to the end of the last paint it caused.
template <class F> void timeToPaint(benchmark::State& state, F&& act) {
    const int before = tally->paints;
    tally->controls.clear();
    if (tally->trace) std::fprintf(stderr, "-- input\n");
    const Clock::time_point start = Clock::now();
    act();
    const Clock::time_point handled = Clock::now();
    if (!processUntilIdle(1, 2)) {
        state.SkipWithError("the window did not paint");
        return;
    }
    state.SetIterationTime(std::chrono::duration<double>(tally->lastPaint - start).count());
    state.counters["paints"] += tally->paints - before;
    state.counters["controls"] += static_cast<double>(tally->controls.size());
    state.counters["input_ms"] +=
        std::chrono::duration<double, std::milli>(handled - start).count();
}

// Per iteration: the paints an input caused, the controls they reached and the time its handling
// took before any paint.
void finish(benchmark::State& state) {
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["paints"] /= n;
    state.counters["controls"] /= n;
    state.counters["input_ms"] /= n;
}

// A click on the triangle of a view's list that opens every folder (`open`) or closes them
// all, leaving `rows` rows; the list is put in the other state before each click.
void triangleClickPainted(benchmark::State& state, browser::View view, bool open, int rows) {
    pick(view);
    settle();
    for (auto _ : state) {
        if (triangle().value() == open) input([] { triangle().userClick(); });
        settle();
        timeToPaint(state, [] { input([] { triangle().userClick(); }); });
    }
    if (list(browser::partsOf(view).list).listCount() != rows)
        state.SkipWithError(("not " + std::to_string(rows) + " rows").c_str());
    finish(state);
}

// Opening all 64 constant groups: 565 rows.
void OpenAllConstantsPainted(benchmark::State& state) {
    triangleClickPainted(state, browser::View::Constants, true, 565);
}

// Opening and closing all 17 groups of functions: 188 rows, then 17.
void OpenAllGroupsPainted(benchmark::State& state) {
    triangleClickPainted(state, browser::View::ByGroup, true, 188);
}
void CloseAllGroupsPainted(benchmark::State& state) {
    triangleClickPainted(state, browser::View::ByGroup, false, 17);
}

// The switch from the name view with AddArc selected to the collapsed group view: the carry-over
// expands "Graphics Primitives", selects AddArc and runs the road of a selection.
void ViewSwitchWithCarryOverPainted(benchmark::State& state) {
    pick(browser::View::ByName);
    input([] { list("lsFunctionsByName").userClickRow(0); });
    for (auto _ : state) {
        pick(browser::View::ByName);
        global::App().dispatch([] { list("lsFunctionsByGroup").setExpanded(9, false); });
        settle();
        timeToPaint(state, [] { pick(browser::View::ByGroup); });
    }
    if (list("lsFunctionsByGroup").text() != "AddArc") state.SkipWithError("no carry-over");
    finish(state);
}

// A click on a name of the by-name list and the road of that selection, through all 171 in turn.
void SelectionRoadPainted(benchmark::State& state) {
    pick(browser::View::ByName);
    settle();
    const int count = list("lsFunctionsByName").listCount();
    int next = (list("lsFunctionsByName").listIndex() + 1) % count;
    for (auto _ : state) {
        settle();
        timeToPaint(state, [&] { input([&] { list("lsFunctionsByName").userClickRow(next); }); });
        next = (next + 1) % count;
    }
    finish(state);
}

// One type-ahead key in the by-name list that begins a new prefix.
void TypeAheadKeyPainted(benchmark::State& state) {
    pick(browser::View::ByName);
    settle();
    // Each key moves the selection: the one before the first key selected another name.
    const char* const keys[] = {"a", "t", "s", "m"};
    ticks += 30;
    input([&] { window().userKey({keys[3], {}}); });
    std::size_t next = 0;
    for (auto _ : state) {
        ticks += 30;
        settle();
        timeToPaint(state, [&] { input([&] { window().userKey({keys[next], {}}); }); });
        next = (next + 1) % 4;
    }
    const fw::Text last = keys[(next + 3) % 4];
    if (list("lsFunctionsByName").text().substr(0, 1) !=
        fw::Text(1, static_cast<char>(last[0] - 32)))
        state.SkipWithError("the selection does not start with the last key");
    finish(state);
}

// Help > About opens the About window over the main window (`open`), or a click in it closes
// it; the window is put in the other state before each input. Both windows' paints count.
void aboutPainted(benchmark::State& state, bool open) {
    const auto about = [] { return global::App().openWindows().size() == 2; };
    const auto chooseAbout = [] { input([] { global::App().userChooseItem("HelpAbout"); }); };
    const auto clickAbout = [] {
        input([] { global::App().frontWindow()->userMouseDown(100, 100); });
    };
    for (auto _ : state) {
        if (about() == open) (open ? clickAbout : chooseAbout)();
        settle();
        timeToPaint(state, open ? chooseAbout : clickAbout);
    }
    if (about() != open) state.SkipWithError(open ? "no About window" : "the About window stays");
    finish(state);
}
void AboutOpenPainted(benchmark::State& state) {
    aboutPainted(state, true);
}
void AboutClosePainted(benchmark::State& state) {
    aboutPainted(state, false);
}

void runBenchmarks() {
    for (auto* b :
         {benchmark::RegisterBenchmark("OpenAllConstantsPainted", OpenAllConstantsPainted),
          benchmark::RegisterBenchmark("OpenAllGroupsPainted", OpenAllGroupsPainted),
          benchmark::RegisterBenchmark("CloseAllGroupsPainted", CloseAllGroupsPainted),
          benchmark::RegisterBenchmark("ViewSwitchWithCarryOverPainted",
                                       ViewSwitchWithCarryOverPainted),
          benchmark::RegisterBenchmark("SelectionRoadPainted", SelectionRoadPainted),
          benchmark::RegisterBenchmark("TypeAheadKeyPainted", TypeAheadKeyPainted),
          benchmark::RegisterBenchmark("AboutOpenPainted", AboutOpenPainted),
          benchmark::RegisterBenchmark("AboutClosePainted", AboutClosePainted)})
        b->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (fw::Application* app = fw::Application::current()) app->quit();
}

} // namespace

// The program started as its main() starts it, on a clock that moves when told; the benchmarks
// run inside its event loop once the main window has painted its first frame.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Quick Reference"));
    int status = 0;
    {
        fwqt::QtPlatform platform;
        fw::services().picture = resources::picture;
        fw::services().ticks = [] { return ticks; };
        PaintTally counted(programWindow, runBenchmarks);
        tally = &counted;
        // What happens to the windows' widgets between paints (shows, hides, resizes, timers,
        // posted calls, layout and update requests), the usual causes of a paint more.
        EventTrace layoutTrace(programWindow, {{QEvent::Show, "show"},
                                               {QEvent::Hide, "hide"},
                                               {QEvent::Resize, "resize"},
                                               {QEvent::Timer, "timer"},
                                               {QEvent::MetaCall, "posted call"},
                                               {QEvent::LayoutRequest, "layout request"},
                                               {QEvent::UpdateLater, "update later"},
                                               {QEvent::ActivationChange, "activation change"},
                                               {QEvent::FocusIn, "focus in"},
                                               {QEvent::FocusOut, "focus out"}});
        if (tally->trace) qApp->installEventFilter(&layoutTrace);
        status = _Main();
        shutDown();
    }
    return status;
}
