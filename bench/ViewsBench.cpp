#include "App.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "Services.h"
#include "Startup.h"
#include "Views.h"
#include "wnReference.h"
#include "zqTriangle.h"
#include "zqTypeAheadListBox.h"

#include <benchmark/benchmark.h>

namespace {

fw::Int32 ticks = 1000;

// The whole program started headless, as the tests start it, on a clock that moves when told.
struct Program {
    Program() {
        fw::resetServices();
        fw::services().ticks = [] { return ticks; };
        _Main();
    }
    ~Program() {
        shutDown();
        fw::resetServices();
    }
    wnReference& window() { return *global::App().findImplicitWindow<wnReference>(); }
    fw::ListBox& list(const char* name) { return window().need<fw::ListBox>(name); }
    zqTriangle& triangle() { return window().need<zqTriangle>("btOpenCloseAll"); }
    void pick(browser::View view) {
        window().need<fw::PopupMenu>("ppDispatcher").userPick(browser::selectorRow(view));
    }
};

// A click on the triangle that opens all 64 constant groups: 565 rows.
void OpenAllConstants(benchmark::State& state) {
    Program p;
    p.pick(browser::View::Constants);
    for (auto _ : state) {
        state.PauseTiming();
        if (p.triangle().value()) p.triangle().userClick();
        state.ResumeTiming();
        p.triangle().userClick();
    }
    if (p.list("lsConstants").listCount() != 565) state.SkipWithError("not 565 rows");
}
BENCHMARK(OpenAllConstants)->Unit(benchmark::kMicrosecond);

// The switch from the name view with AddArc selected to the collapsed group view: the carry-over
// expands "Graphics Primitives", selects AddArc and runs the road of a selection.
void ViewSwitchWithCarryOver(benchmark::State& state) {
    Program p;
    p.pick(browser::View::ByName);
    p.list("lsFunctionsByName").userClickRow(0);
    for (auto _ : state) {
        state.PauseTiming();
        p.pick(browser::View::ByName);
        global::App().dispatch([&] { p.list("lsFunctionsByGroup").setExpanded(9, false); });
        state.ResumeTiming();
        p.pick(browser::View::ByGroup);
    }
    if (p.list("lsFunctionsByGroup").text() != "AddArc") state.SkipWithError("no carry-over");
}
BENCHMARK(ViewSwitchWithCarryOver)->Unit(benchmark::kMicrosecond);

// The road of a selection: the five content methods for one name, through all 171 in turn.
void SelectionRoad(benchmark::State& state) {
    Program p;
    fw::ListBox& names = p.list("lsFunctionsByName");
    std::vector<fw::Text> all;
    for (int i = 0; i < names.listCount(); ++i)
        all.push_back(names.cell(i, 0));
    std::size_t next = 0;
    for (auto _ : state) {
        p.window().showFunction(all[next]);
        next = (next + 1) % all.size();
    }
}
BENCHMARK(SelectionRoad)->Unit(benchmark::kMicrosecond);

// One type-ahead key that begins a new prefix: the cache of 171 names is filled, a row selected
// and its road run.
void TypeAheadKey(benchmark::State& state) {
    Program p;
    p.pick(browser::View::ByName);
    const char* const keys[] = {"a", "t", "s", "m"};
    std::size_t next = 0;
    for (auto _ : state) {
        ticks += 30;
        p.window().userKey({keys[next], {}});
        next = (next + 1) % 4;
    }
}
BENCHMARK(TypeAheadKey)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
