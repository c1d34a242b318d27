#include "Guard.h"
#include "PaintProbe.h"
#include "QtProgram.h"
#include "Views.h"
#include "wnAbout.h"

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <set>

using browser::View;
using guitest::QtProgramTest;

namespace {

// Counts the paints of the main window that one user action causes, and the controls they
// reach, as the window system would have them painted; the About window's paints apart.
class Paint : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        probe_ = std::make_unique<PaintProbe>(
            [](const QWidget& w) { return dynamic_cast<const fwqt::WindowPeer*>(&w) != nullptr; },
            [this] { painted(); });
        settle();
    }
    void TearDown() override {
        probe_.reset();
        QtProgramTest::TearDown();
    }

    void painted() {
        if (probe_->paintedWidgets().front()->window() != frame()) {
            ++aboutPaints;
            return;
        }
        ++paints;
        for (const QWidget* w : probe_->paintedWidgets())
            if (const QWidget* control = PaintProbe::controlOf(w))
                controls.insert(control->objectName().toStdString());
    }

    // Processes events until several turns in a row paint nothing.
    void settle() {
        for (int quiet = 0, turn = 0; quiet < 5 && turn < 1000; ++turn) {
            const int before = paints;
            QCoreApplication::processEvents();
            quiet = paints == before ? quiet + 1 : 0;
        }
    }

    // The paints one action causes, and the controls they reach.
    void act(const std::function<void()>& action) {
        settle();
        paints = aboutPaints = 0;
        controls.clear();
        action();
        settle();
    }

    int paints = 0;
    int aboutPaints = 0;
    std::set<std::string> controls;

private:
    std::unique_ptr<PaintProbe> probe_;
};

} // namespace

// Each action reaches the screen in one paint: its lists lay themselves out, show or hide their
// scroll bars and size their columns, and its panes lay out their lines, before the paint.
TEST_F(Paint, EachActionPaintsOnce) {
    pickView(View::ByName);
    QTreeView& names = view("lsFunctionsByName");
    // A click, then Down through names whose argument lists need a scroll bar and names whose
    // lists do not, the name list scrolling on the way.
    act([&] { click(*names.viewport(), rowText(names, 0)); });
    EXPECT_EQ(paints, 1);
    for (int row = 1; row < 40; ++row) {
        SCOPED_TRACE("Down to row " + std::to_string(row));
        act([&] { press(Qt::Key_Down); });
        ASSERT_EQ(list("lsFunctionsByName").listIndex(), row);
        EXPECT_EQ(paints, 1);
    }
    for (const char key : {'a', 't', 's', 'm', 'b'}) {
        SCOPED_TRACE(std::string("type-ahead key ") + key);
        ticks += 30;
        act([&] { type(std::string(1, key)); });
        EXPECT_EQ(paints, 1);
    }
    // The selector's Up and Down switch views; to the group view the carry-over expands the
    // selected function's group and runs the road of the selection.
    window().setFocus(&window().need<fw::Control>("ppDispatcher"));
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
        SCOPED_TRACE("view " + std::to_string(selector().currentIndex()));
        act([&] { press(key); });
        EXPECT_EQ(paints, 1);
    }
}

// A switch to the group view whose carry-over opens a group the list cannot show whole: the
// scroll bar comes with the rest of the view, in one paint.
TEST_F(Paint, ASwitchThatBringsTheScrollBarPaintsOnce) {
    pickView(View::ByName);
    QTreeView& names = view("lsFunctionsByName");
    click(*names.viewport(), rowText(names, 0));
    QTreeView& groups = view("lsFunctionsByGroup");
    ASSERT_FALSE(groups.verticalScrollBar()->isVisible());
    window().setFocus(&window().need<fw::Control>("ppDispatcher"));
    act([&] { press(Qt::Key_Up); });
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddArc");
    EXPECT_TRUE(groups.verticalScrollBar()->isVisible());
    EXPECT_EQ(paints, 1);
}

// Open-all and close-all rebuild the list out of sight: the list and the triangle paint, once,
// and nothing else, also when the list had the focus. The group list's scroll bar comes with
// open-all and goes with close-all, in that same paint.
TEST_F(Paint, OpenAllPaintsTheListAndTheTriangleOnly) {
    for (const View shown : {View::Constants, View::ByGroup}) {
        const std::string name = browser::partsOf(shown).list;
        SCOPED_TRACE(name);
        pickView(shown);
        QTreeView& list = view(name);
        click(*list.viewport(), rowText(list, 1));
        QToolButton& triangle = triangleButton();
        QWindow* target = triangle.window()->windowHandle();
        const QPoint at = inWindow(triangle, triangle.rect().center());
        for (const bool open : {true, false}) {
            SCOPED_TRACE(open ? "open all" : "close all");
            // The pointer comes and presses: the button's own feedback, before the click acts.
            QTest::mouseMove(target, at);
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            act([&] { QTest::mouseRelease(target, Qt::LeftButton, {}, at); });
            ASSERT_EQ(triangle.arrowType(), open ? Qt::DownArrow : Qt::RightArrow);
            if (shown == View::ByGroup) {
                EXPECT_EQ(list.verticalScrollBar()->isVisible(), open);
            }
            EXPECT_EQ(paints, 1);
            EXPECT_EQ(controls, (std::set<std::string>{name, "btOpenCloseAll"}));
        }
    }
}

// Opening the About window deactivates the main window, in the core at once and on the window
// system's display a moment later: the main window paints its inactive look once, with what Qt
// repaints for the deactivation, and only the controls that show it, whichever has the focus.
// Closing the About window paints the main window's active look once.
TEST_F(Paint, TheAboutWindowPaintsTheMainWindowOnceOpeningAndOnceClosing) {
    pickView(View::ByName);
    QTreeView& names = view("lsFunctionsByName");
    click(*names.viewport(), rowText(names, 0));
    // A focused pane's caret stays on: its blinking would paint on its own.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const std::set<std::string> showing{"lsFunctionsByName", "lsArguments", "txDescription"};
    QMenuBar& bar = *frame()->menuBar();
    QAction& help = *bar.actions().at(2);
    for (const char* focused : {"", "lsFunctionsByName", "ppDispatcher", "txDescription"}) {
        SCOPED_TRACE(std::string("focus on ") + (*focused ? focused : "no control"));
        window().setFocus(*focused ? &window().need<fw::Control>(focused) : nullptr);
        click(bar, bar.actionGeometry(&help).center());
        QMenu& menu = *help.menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QAction& about = *menu.actions().at(0);
        act([&] { click(menu, menu.actionGeometry(&about).center()); });
        auto* core = dynamic_cast<wnAbout*>(app().frontWindow());
        ASSERT_NE(core, nullptr);
        QWidget& dialog = fwqt::WindowPeer::of(*core)->frame();
        EXPECT_TRUE(dialog.isActiveWindow());
        EXPECT_FALSE(window().isActive());
        EXPECT_EQ(aboutPaints, 1);
        EXPECT_EQ(paints, 1);
        std::set<std::string> expected = showing;
        if (*focused) expected.insert(focused);
        EXPECT_EQ(controls, expected);

        act([&] { click(dialog, {100, 100}); });
        ASSERT_EQ(app().openWindows().size(), 1u);
        EXPECT_TRUE(frame()->isActiveWindow());
        EXPECT_TRUE(window().isActive());
        EXPECT_EQ(aboutPaints, 0);
        EXPECT_EQ(paints, 1);
        EXPECT_EQ(controls, expected);
        EXPECT_EQ(window().focus(), *focused ? &window().need<fw::Control>(focused) : nullptr);
    }
    QApplication::setCursorFlashTime(flashTime);
}

// On a display without compositing, the Help menu closing before the About window opens, or the
// About window closing, uncovers part of the main window, which the window system has repaint at
// once, before it moves the activation: what waited for the activation paints there. A list shows
// no focus, so with nothing or a list focused the activation, when it comes, repaints nothing more.
TEST_F(Paint, AnUncoveredMainWindowPaintsOnceWhereNothingButAListHasTheFocus) {
    pickView(View::ByName);
    QTreeView& names = view("lsFunctionsByName");
    click(*names.viewport(), rowText(names, 0));
    // The user's choice and click as the peers pass them to the core, then the expose the
    // window system sends before anything else.
    const auto thenUncovered = [this](const std::function<void()>& input) {
        fwqt::intoCore(input);
        QWindow& shown = *frame()->windowHandle();
        QExposeEvent expose(QRegion(QRect(QPoint(), shown.size())));
        QCoreApplication::sendEvent(&shown, &expose);
    };
    for (const char* focused : {"", "lsFunctionsByName"}) {
        SCOPED_TRACE(std::string("focus on ") + (*focused ? focused : "no control"));
        window().setFocus(*focused ? &window().need<fw::Control>(focused) : nullptr);
        act([&] { thenUncovered([this] { app().userChooseItem("HelpAbout"); }); });
        fw::Window* about = app().frontWindow();
        ASSERT_NE(dynamic_cast<wnAbout*>(about), nullptr);
        EXPECT_FALSE(frame()->isActiveWindow());
        EXPECT_EQ(paints, 1);

        act([&] { thenUncovered([about] { about->userMouseDown(100, 100); }); });
        ASSERT_EQ(app().openWindows().size(), 1u);
        EXPECT_TRUE(frame()->isActiveWindow());
        EXPECT_EQ(paints, 1);
    }
}
