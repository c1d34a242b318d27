#include "QtProgram.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

using guitest::QtProgramTest;

// Random real input on the program's Qt widgets: clicks, double and Shift+double-clicks, drags,
// keys, wheel turns, the triangle, view switches, window resizes, menus left open and the About
// window. After every event, each shown list's core agrees with its view (rows, selection, top
// row), each shown pane's core reads what its widget holds (selection, top line), the window shows
// a focus ring on exactly the pane the core has focused in the active window, and a copy takes the
// highlighted text.
//
// The seeds and the number of events per seed are fixed for the suite; KORVEX_CAMPAIGN_SEEDS (a
// comma-separated list) and KORVEX_CAMPAIGN_EVENTS set others. A failure names the seed and lists
// the steps that led to it. KORVEX_CAMPAIGN_MEMORY_EVERY=N makes a run for memory: every N events
// it prints the resident memory and the allocator's in-use figure, and it prints a disagreement
// and goes on. Its figures mean something in a build without the sanitizers only. After each seed
// it prints how often the seed reached the routes few steps take.

namespace {

// A small generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

const char* const kLists[] = {"lsFunctionsByGroup", "lsFunctionsByName", "lsConstants",
                              "lsFormats",          "lsNotes",           "lsArguments"};

std::vector<std::uint64_t> seedsFromEnvironment() {
    std::vector<std::uint64_t> seeds;
    if (const char* text = std::getenv("KORVEX_CAMPAIGN_SEEDS")) {
        std::stringstream in(text);
        std::string item;
        while (std::getline(in, item, ','))
            if (!item.empty()) seeds.push_back(std::stoull(item));
    }
    if (seeds.empty()) seeds = {1, 2, 3};
    return seeds;
}

int eventsFromEnvironment() {
    const char* text = std::getenv("KORVEX_CAMPAIGN_EVENTS");
    return text ? std::max(1, std::atoi(text)) : 1500;
}

// Every how many events a memory run prints its figures; 0 for a run of the suite.
int memoryEveryFromEnvironment() {
    const char* text = std::getenv("KORVEX_CAMPAIGN_MEMORY_EVERY");
    return text ? std::max(0, std::atoi(text)) : 0;
}

// In MB: the resident memory, the allocator's blocks in use and the heap it holds from the system.
// Under the sanitizers mallinfo2 reads nothing: their allocator stands in for glibc's.
void printMemory(std::uint64_t seed, int events) {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const double mb = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("memory seed %llu events %d: resident %.2f MB, in use %.2f MB, heap %.2f MB\n",
                static_cast<unsigned long long>(seed), events,
                static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / mb,
                static_cast<double>(heap.uordblks + heap.hblkhd) / mb,
                static_cast<double>(heap.arena + heap.hblkhd) / mb);
    std::fflush(stdout);
}

// How often a seed's events reached the routes few steps take, so that a change to the odds
// shows what it costs them.
struct Routes {
    int menuLeftOpen = 0; // after the event, a menu of the menu bar is the active pop-up
    int escapeInMenu = 0;
    int menuBarHoldsKeys = 0; // after the event, Qt's keyboard is with the menu bar
    // The core's focus moved in an event that began with the menu bar holding the keyboard.
    int focusMovedMeanwhile = 0;
    int aboutOpen = 0; // before the event
    int events = 0;

    void print(std::uint64_t seed) const {
        std::printf("routes seed %llu: menu left open %d, Escape with a menu open %d, menu bar "
                    "holds the keyboard %d, core focus moved meanwhile %d, About open %d of %d "
                    "events\n",
                    static_cast<unsigned long long>(seed), menuLeftOpen, escapeInMenu,
                    menuBarHoldsKeys, focusMovedMeanwhile, aboutOpen, events);
        std::fflush(stdout);
    }
};

// Stands between a pane and its widget and notes each set-up, so that the campaign can check the
// widget after it.
class SetUpSpy : public fw::TextView {
public:
    explicit SetUpSpy(fw::TextArea& pane) : pane_(pane), view_(*pane.view()) { pane.setView(this); }
    ~SetUpSpy() override {
        if (pane_.view() == this) pane_.setView(&view_);
    }
    SetUpSpy(const SetUpSpy&) = delete;
    SetUpSpy& operator=(const SetUpSpy&) = delete;

    fw::TextSelection selection() const override { return view_.selection(); }
    fw::TextScroll shownTop() const override { return view_.shownTop(); }
    void select(fw::TextSelection selection) override { view_.select(selection); }
    void showTop(fw::Int32 line) override { view_.showTop(line); }
    void showFromStart() override {
        view_.showFromStart();
        setUp_ = true;
    }
    bool takeSetUp() { return std::exchange(setUp_, false); }

private:
    fw::TextArea& pane_;
    fw::TextView& view_;
    bool setUp_ = false;
};

class Campaign : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        spyOnPanes();
    }
    void TearDown() override {
        spies_.clear();
        QtProgramTest::TearDown();
    }
    void restartAll() {
        spies_.clear();
        restart();
        spyOnPanes();
    }
    void spyOnPanes() {
        for (const char* name : paneNames)
            spies_[name] = std::make_unique<SetUpSpy>(pane(name));
    }

    // One step: does a random action and says what it did; empty when it found nothing to do.
    std::string act(Random& r) {
        // Keys move along the menu bar to File too, whose one item quits: the step after closes
        // it, as a click might choose the item.
        if (menuTitle(0).menu()->isVisible()) {
            pressKey(Qt::Key_Escape);
            return "key Escape in File";
        }
        // The About window blocks the main window: most steps close it, so that most input
        // reaches the main window, and a few try the blocked one.
        if (aboutDialog() && r.percent(70)) return about(r);
        switch (r.below(21)) {
        case 0:
        case 1:
        case 2:
            return clickList(r, false);
        case 3:
            return clickList(r, true);
        case 4:
        case 5:
            return clickPane(r);
        case 6:
            return dragPane(r);
        case 7:
        case 8:
        case 9:
        case 10:
            return key(r);
        case 11:
        case 12:
            return turnWheel(r);
        case 13:
            return clickAt(triangleButton(), r, "triangle");
        case 14:
        case 15:
            return switchView(r);
        case 16:
            return resize(r);
        case 17:
            return r.percent(50) ? copy() : selectAll();
        case 18:
            return about(r);
        case 19:
            return menu(r);
        default:
            return clickAt(*frame()->centralWidget(), r, "background");
        }
    }

    // A point of the part of a widget the window shows: anywhere, or near its left edge where
    // the triangles are. None when the window shows nothing of it.
    static std::optional<QPoint> anywhere(QWidget& w, Random& r) {
        const QRect shown = w.visibleRegion().boundingRect();
        if (shown.isEmpty()) return std::nullopt;
        const int width = r.percent(30) ? std::min(shown.width(), 24) : shown.width();
        return shown.topLeft() + QPoint(r.below(width), r.below(shown.height()));
    }
    static std::string where(const char* what, const QPoint& at) {
        return std::string(what) + " (" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
               ")";
    }
    static Qt::KeyboardModifiers someModifiers(Random& r) {
        return r.percent(20) ? Qt::ShiftModifier : Qt::NoModifier;
    }

    template <std::size_t N>
    QAbstractScrollArea* shownArea(Random& r, const char* const (&names)[N], std::string& name) {
        std::vector<const char*> shown;
        for (const char* n : names)
            if (widget<QAbstractScrollArea>(n).isVisible()) shown.push_back(n);
        if (shown.empty()) return nullptr;
        name = shown[static_cast<std::size_t>(r.below(static_cast<int>(shown.size())))];
        return &widget<QAbstractScrollArea>(name);
    }

    std::string mouse(QWidget& w, const QPoint& at, Random& r, bool twice,
                      const std::string& name) {
        const char* what = twice ? "double-click" : "click";
        const Qt::KeyboardModifiers mods = someModifiers(r);
        QWindow* target = w.window()->windowHandle();
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, mods, inWindow(w, at));
        else
            QTest::mouseClick(target, Qt::LeftButton, mods, inWindow(w, at));
        return where((std::string(mods ? "shift+" : "") + what + " " + name).c_str(), at);
    }

    std::string clickList(Random& r, bool twice) {
        std::string name;
        QAbstractScrollArea* v = shownArea(r, kLists, name);
        const auto at = v ? anywhere(*v->viewport(), r) : std::nullopt;
        if (!at) return {};
        return mouse(*v->viewport(), *at, r, twice, name);
    }

    // The start of a line the pane shows whole, empty lines included.
    static std::optional<QPoint> lineStart(QPlainTextEdit& p, Random& r) {
        std::vector<QPoint> starts;
        const QRect shown = p.viewport()->visibleRegion().boundingRect();
        for (QTextBlock b = p.cursorForPosition(QPoint(2, 2)).block(); b.isValid(); b = b.next()) {
            const QRect caret = p.cursorRect(QTextCursor(b));
            if (!shown.contains(caret)) break;
            starts.push_back(caret.center());
        }
        if (starts.empty()) return std::nullopt;
        return starts[static_cast<std::size_t>(r.below(static_cast<int>(starts.size())))];
    }

    std::string clickPane(Random& r) {
        std::string name;
        QAbstractScrollArea* p = shownArea(r, paneNames, name);
        const auto at = !p              ? std::nullopt
                        : r.percent(30) ? lineStart(static_cast<QPlainTextEdit&>(*p), r)
                                        : anywhere(*p->viewport(), r);
        if (!at) return {};
        const bool twice = r.percent(40);
        return mouse(*p->viewport(), *at, r, twice, name);
    }

    std::string dragPane(Random& r) {
        std::string name;
        QAbstractScrollArea* p = shownArea(r, paneNames, name);
        const auto from = p ? anywhere(*p->viewport(), r) : std::nullopt;
        const auto to = p ? anywhere(*p->viewport(), r) : std::nullopt;
        if (!from || !to) return {};
        drag(*p->viewport(), *from, *to);
        return where(("drag " + name).c_str(), *from) + " to " + where("", *to);
    }

    std::string key(Random& r) {
        static const Qt::Key keys[] = {
            Qt::Key_Up,   Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right, Qt::Key_PageUp,
            Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End,    Qt::Key_Tab,   Qt::Key_Backtab,
            Qt::Key_A,    Qt::Key_C,        Qt::Key_D,      Qt::Key_L,     Qt::Key_S,
            Qt::Key_V,    Qt::Key_Space,    Qt::Key_Return, Qt::Key_Escape};
        const Qt::Key k = r.pick(keys);
        Qt::KeyboardModifiers mods = someModifiers(r);
        if (k == Qt::Key_Backtab) mods = Qt::ShiftModifier;
        // Ctrl with A selects all, with C copies; other Ctrl keys quit or close the program.
        if (k == Qt::Key_A && r.percent(40)) return selectAll();
        if (!keyTarget()) return {};
        pressKey(k, mods);
        return "key " + QKeySequence(QKeyCombination(mods, k)).toString().toStdString();
    }

    std::string turnWheel(Random& r) {
        std::string name;
        QAbstractScrollArea* area =
            r.percent(50) ? shownArea(r, kLists, name) : shownArea(r, paneNames, name);
        if (!area) return {};
        const int notches = (r.below(5) + 1) * (r.percent(50) ? 1 : -1);
        wheel(*area, notches);
        return "wheel " + name + " " + std::to_string(notches);
    }

    std::string clickAt(QWidget& w, Random& r, const char* what) {
        const auto at = anywhere(w, r);
        if (!at) return {};
        click(w, *at);
        return where(what, *at);
    }

    // The Edit and Help menus, left open: a title clicked alone, or Alt+E. With one open, Escape
    // closes it and leaves the keyboard with the menu bar until the next click; or a click
    // elsewhere closes it. File, whose one item quits, is left to the keys.
    std::string menu(Random& r) {
        if (!keyTarget()) return {};
        if (menuOpen()) {
            if (r.percent(40)) return clickAt(*frame()->centralWidget(), r, "background");
            pressKey(Qt::Key_Escape);
            return "key Escape";
        }
        if (r.percent(30)) {
            QTest::keyClick(keyTarget(), Qt::Key_E, Qt::AltModifier);
            return "key Alt+E";
        }
        const int menu = 1 + r.below(2);
        clickMenuTitle(menu);
        return "click the " + menuTitle(menu).text().remove('&').toStdString() + " title";
    }

    std::string switchView(Random& r) {
        QComboBox& combo = selector();
        click(combo);
        QAbstractItemView* list = combo.view();
        if (!list->window()->isVisible()) return "click the selector";
        const int row = r.below(combo.count());
        click(*list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
        return "pick view " + std::to_string(row);
    }

    std::string resize(Random& r) {
        QMainWindow& w = *frame();
        static const QSize sizes[] = {{817, 419}, {817, 216}, {6, 568},   {105, 412},
                                      {562, 532}, {834, 341}, {300, 900}, {1, 1}};
        const QSize size =
            r.percent(50) ? r.pick(sizes) : QSize(r.below(900) + 1, r.below(700) + 1);
        w.resize(size);
        return "resize " + std::to_string(size.width()) + "x" + std::to_string(size.height());
    }

    // Ctrl+C: the clipboard takes the highlighted text of a focused pane, or stays as it was.
    std::string copy() {
        if (!keyTarget()) return {};
        QGuiApplication::clipboard()->setText("before the copy");
        std::string expected = "before the copy";
        if (QPlainTextEdit* p = keyPane(); p && !highlighted(*p).empty())
            expected = highlighted(*p);
        // The selector's open list is Qt's own item view, which copies its current row.
        QAbstractItemView* choices = selector().view();
        if (QApplication::activePopupWidget() == choices->window() &&
            choices->currentIndex().isValid())
            expected = choices->currentIndex().data().toString().toStdString();
        QTest::keyClick(keyTarget(), Qt::Key_C, Qt::ControlModifier);
        expect_ = [expected]() -> std::string {
            const std::string copied = QGuiApplication::clipboard()->text().toStdString();
            if (copied == expected) return {};
            return "copied \"" + copied.substr(0, 80) + "\", expected \"" + expected.substr(0, 80) +
                   "\"";
        };
        return "key Ctrl+C";
    }

    static std::string lineText(fw::TextScroll top) {
        return "line " + std::to_string(top.line) + "." + std::to_string(top.offset);
    }

    // The focused pane of the main window, when the keys go there: Qt's focus, or the core's
    // while the menu bar holds the keyboard or one of its menus is open, where the Edit menu's
    // shortcuts act on the core's.
    QPlainTextEdit* keyPane() const {
        if (QApplication::activeWindow() != frame() ||
            (QApplication::activePopupWidget() && !menuOpen()))
            return nullptr;
        QWidget* focused = QApplication::focusWidget();
        if (menuOpen() || menuBarHoldsKeys())
            if (fwqt::ControlPeer* peer = fwqt::WindowPeer::of(window())->peerOf(window().focus()))
                focused = &peer->widget();
        return dynamic_cast<QPlainTextEdit*>(focused);
    }

    static bool menuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    bool menuBarHoldsKeys() const { return QApplication::focusWidget() == frame()->menuBar(); }

    // A key to the active window, counted where it is Escape in an open menu.
    void pressKey(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        routes_.escapeInMenu += k == Qt::Key_Escape && menuOpen();
        QTest::keyClick(keyTarget(), k, mods);
    }

    // Ctrl+A: a focused pane selects its whole text and stays where it is.
    std::string selectAll() {
        if (!keyTarget()) return {};
        QPlainTextEdit* p = keyPane();
        const fw::TextScroll top = p ? shownTop(*p) : fw::TextScroll{};
        const int value = p ? p->verticalScrollBar()->value() : 0;
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
        if (p)
            expect_ = [p, top, value]() -> std::string {
                if (shownTop(*p) != top || p->verticalScrollBar()->value() != value)
                    return "Select All moved the top from " + lineText(top) + " at scroll " +
                           std::to_string(value) + " to " + lineText(shownTop(*p)) + " at scroll " +
                           std::to_string(p->verticalScrollBar()->value());
                if (highlighted(*p) != shownText(*p)) return "Select All left text unselected";
                return {};
            };
        return "key Ctrl+A";
    }

    std::string about(Random& r) {
        if (auto* dialog = aboutDialog()) return clickAt(*dialog, r, "About window");
        clickMenuTitle(2);
        QMenu& menu = *menuTitle(2).menu();
        if (!menu.isVisible()) return "click Help";
        QAction* item = menu.actions().last();
        click(menu, menu.actionGeometry(item).center());
        return "choose " + item->text().toStdString();
    }

    // What disagrees between the cores and the widgets now; empty when nothing does.
    std::string disagreement() {
        std::ostringstream out;
        for (const char* name : kLists) {
            QTreeView& v = view(name);
            if (!v.isVisible()) continue;
            const fw::ListBox& core = list(name);
            const int rows = v.model()->rowCount();
            if (rows != core.listCount()) {
                out << name << ": " << core.listCount() << " rows, the view " << rows << "\n";
                continue;
            }
            for (int r = 0; r < rows; ++r)
                if (shownCell(v, r) != core.cell(r, 0)) {
                    out << name << ": row " << r << " \"" << core.cell(r, 0) << "\", the view \""
                        << shownCell(v, r) << "\"\n";
                    break;
                }
            if (shownSelection(v) != core.listIndex())
                out << name << ": selected " << core.listIndex() << ", the view "
                    << shownSelection(v) << "\n";
            const int value = v.verticalScrollBar()->value();
            const int top = rows == 0 ? 0 : v.indexAt(QPoint(4, 1)).row();
            if (core.scrollPosition() != value || (top >= 0 && core.scrollPosition() != top))
                out << name << ": top row " << core.scrollPosition() << ", the view's scroll bar "
                    << value << " and top row " << top << "\n";
        }
        for (const char* name : paneNames) {
            QPlainTextEdit& p = textPane(name);
            // A set-up, shown or not, ends at the first line with the caret at the start.
            if (spies_.at(name)->takeSetUp() &&
                (p.verticalScrollBar()->value() != 0 || p.textCursor().position() != 0 ||
                 p.textCursor().hasSelection() || shownTop(p) != fw::TextScroll{}))
                out << name << ": set up at scroll " << p.verticalScrollBar()->value() << ", top "
                    << lineText(shownTop(p)) << ", caret " << p.textCursor().position()
                    << (p.textCursor().hasSelection() ? " with a selection" : "") << "\n";
            if (!p.isVisible()) continue;
            const fw::TextArea& core = pane(name);
            if (core.selectedText() != highlighted(p))
                out << name << ": selected \"" << core.selectedText().substr(0, 80)
                    << "\", highlighted \"" << highlighted(p).substr(0, 80) << "\"\n";
            // The top as the view paints it, and as its scroll bar counts wrapped lines.
            const fw::TextScroll top = shownTop(p);
            const int value = p.verticalScrollBar()->value();
            if (core.scroll() != top || scrollValueOf(p, core.scroll()) != value)
                out << name << ": the core's top " << lineText(core.scroll()) << ", the view's "
                    << lineText(top) << " at scroll " << value << "\n";
        }
        // The focus ring, as the window last painted it, once paints that wait for the window
        // system to follow an activation came.
        out << settledRingDisagreement();
        if (expect_) {
            if (const std::string wrong = expect_(); !wrong.empty()) out << wrong << "\n";
            expect_ = nullptr;
        }
        return out.str();
    }

    // One event: a random action, handled by Qt, and counted in the routes it took.
    std::string step(Random& r) {
        const bool barHeld = menuBarHoldsKeys();
        const fw::Control* focus = window().focus();
        routes_.aboutOpen += aboutDialog() != nullptr;
        std::string did = act(r);
        QCoreApplication::processEvents();
        ++routes_.events;
        routes_.menuLeftOpen += menuOpen();
        routes_.menuBarHoldsKeys += menuBarHoldsKeys();
        routes_.focusMovedMeanwhile += barHeld && window().focus() != focus;
        return did;
    }

    // Runs `events` events from `seed`: what each did (empty for none), and what went wrong
    // after the last one, if anything.
    std::string run(std::uint64_t seed, int events, std::vector<std::string>& steps) {
        Random r(seed);
        for (int i = 0; i < events; ++i) {
            steps.push_back(step(r));
            if (quitRequested()) return "the program quit";
            if (std::string wrong = disagreement(); !wrong.empty()) return wrong;
        }
        return {};
    }

    // The same events for a look at memory, its figures every `every` events. It keeps no list
    // of its steps, which would grow with the run, and prints a disagreement and goes on.
    void runForMemory(std::uint64_t seed, int events, int every) {
        const QSize firstSize = frame()->size();
        Random r(seed);
        for (int i = 1; i <= events; ++i) {
            step(r);
            if (quitRequested()) {
                ADD_FAILURE() << "seed " << seed << ": the program quit after event " << i;
                return;
            }
            if (const std::string wrong = disagreement(); !wrong.empty())
                std::printf("seed %llu, after event %d: %s", static_cast<unsigned long long>(seed),
                            i, wrong.c_str());
            if (i % every == 0) {
                settle(firstSize);
                printMemory(seed, i);
            }
        }
    }

    // Before a memory figure, so that the figures compare like with like: a pop-up and the About
    // window close and the main window takes its first size again, since their pixels alone vary
    // by a few MB. The run goes on from there.
    void settle(const QSize& size) {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
        if (QWidget* dialog = aboutDialog()) click(*dialog);
        frame()->resize(size);
        QCoreApplication::processEvents();
    }

    Routes routes_;

private:
    // What the last event must have done, checked with the rest; empty when it did.
    std::function<std::string()> expect_;
    std::map<std::string, std::unique_ptr<SetUpSpy>> spies_;
};

} // namespace

TEST_F(Campaign, RandomInputKeepsTheCoresAndTheWidgetsInAgreement) {
    const int events = eventsFromEnvironment();
    bool first = true;
    for (const std::uint64_t seed : seedsFromEnvironment()) {
        if (!first) restartAll();
        first = false;
        routes_ = {};
        if (const int every = memoryEveryFromEnvironment()) {
            runForMemory(seed, events, every);
            routes_.print(seed);
            continue;
        }
        std::vector<std::string> steps;
        const std::string wrong = run(seed, events, steps);
        routes_.print(seed);
        if (wrong.empty()) continue;
        std::ostringstream report;
        report << "seed " << seed << ", after event " << steps.size() << ":\n" << wrong;
        report << "to repeat: KORVEX_CAMPAIGN_SEEDS=" << seed
               << " KORVEX_CAMPAIGN_EVENTS=" << steps.size()
               << " test_gui --gtest_filter=Campaign.*\nthe events (those that found nothing to "
                  "act on left out):\n";
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!steps[i].empty()) report << "  " << i + 1 << ". " << steps[i] << "\n";
        ADD_FAILURE() << report.str();
        return;
    }
}
