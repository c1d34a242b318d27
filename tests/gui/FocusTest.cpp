#include "QtProgram.h"
#include "Views.h"

#include "PopupMenu.h"

#include <functional>

using guitest::QtProgramTest;

namespace {

using browser::View;

class Focus : public QtProgramTest {
protected:
    QWidget& content() const { return *frame()->centralWidget(); }

    // The core and Qt both have the keyboard focus on the list.
    void expectFocusOn(const std::string& name) {
        EXPECT_EQ(window().focus(), &list(name));
        EXPECT_EQ(QApplication::focusWidget(), &view(name));
    }

    // What the window shows of a widget once the paints the last input asked for came.
    static QImage shownNow(QWidget& w, const QRect& area = {}) {
        QCoreApplication::processEvents();
        return shown::pixels(w, area);
    }
    // The pixels the window shows of one row of a list, across the whole viewport.
    QImage rowImage(const std::string& name, int row) {
        QTreeView& v = view(name);
        const QRect cell = v.visualRect(v.model()->index(row, 0));
        return shownNow(*v.viewport(), QRect(0, cell.top(), v.viewport()->width(), cell.height()));
    }

    // The pixels the window shows of a framed control's frame, the band between its edge and
    // what it frames.
    static std::vector<QRgb> framePixels(QFrame& w) {
        const QImage image = shownNow(w);
        const int band = w.frameWidth();
        std::vector<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x < band || y < band || x >= image.width() - band || y >= image.height() - band)
                    pixels.push_back(image.pixel(x, y));
        return pixels;
    }

    void clearFocus() {
        app().dispatch([this] { window().setFocus(nullptr); });
        ASSERT_EQ(QApplication::focusWidget(), &content());
    }
    // The pane's ring as the window shows it, once it shows `expected` or the window's paints,
    // which may wait for the window system to follow an activation the core moved, came.
    shown::Ring ringOnceSettled(QPlainTextEdit& p, shown::Ring expected) {
        return shown::ringWithin(p, expected, paintWaitMs);
    }
    void focusByCode(const std::string& name) {
        app().dispatch([this, name] { window().need<fw::Control>(name).setFocus(); });
    }
};

} // namespace

// The window's background, a label and the triangle, enabled or not, cannot take the focus: a
// click on them leaves it on the list, and the next key still acts on the list.
TEST_F(Focus, AClickOnWhatCannotTakeTheFocusLeavesItWhereItWas) {
    const struct {
        const char* what;
        std::function<void()> click;
    } targets[] = {
        {"background", [this] { click(content(), QPoint(273, 200)); }},
        {"label", [this] { click(widget<QLabel>("stFunctionHeader")); }},
        {"triangle", [this] { click(triangleButton()); }},
    };
    for (const View v : {View::ByGroup, View::ByName}) {
        const std::string name = v == View::ByGroup ? "lsFunctionsByGroup" : "lsFunctionsByName";
        if (v == View::ByName) pickView(View::ByName);
        click(*view(name).viewport(), rowText(view(name), 2));
        ASSERT_EQ(list(name).listIndex(), 2);
        for (const auto& t : targets) {
            SCOPED_TRACE(name + ", a click on the " + t.what);
            t.click();
            expectFocusOn(name);
            // In the group view the triangle rebuilt the list, which forgot its selection.
            const int before = list(name).listIndex();
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), before + 1);
        }
    }
    EXPECT_FALSE(triangleButton().isEnabled());
}

// Open-all and close-all rebuild the list out of sight; the list that had the focus has it
// again, and Down selects its first row. A pane that had the focus keeps it.
TEST_F(Focus, OpenAndCloseAllKeepTheFocus) {
    for (const View v : {View::ByGroup, View::Constants, View::Formats}) {
        const std::string name = v == View::ByGroup     ? "lsFunctionsByGroup"
                                 : v == View::Constants ? "lsConstants"
                                                        : "lsFormats";
        if (v != View::ByGroup) pickView(v);
        click(*view(name).viewport(), rowText(view(name), 0));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(name + (round == 0 ? ", first click" : ", second click"));
            const int rows = list(name).listCount();
            click(triangleButton());
            ASSERT_NE(list(name).listCount(), rows);
            expectFocusOn(name);
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), 0);
            press(Qt::Key_Down);
            EXPECT_EQ(list(name).listIndex(), 1);
        }
    }
    QPlainTextEdit& formats = textPane("txFormats");
    click(*formats.viewport(), QPoint(20, 8));
    ASSERT_EQ(window().focus(), &pane("txFormats"));
    click(triangleButton());
    EXPECT_EQ(window().focus(), &pane("txFormats"));
    expectFocusMirrored();
}

// Lists have no focus ring: a focused list draws its rows, selected or not, exactly as it does
// without the focus. Qt makes row 0 current when a list with nothing selected takes the focus.
TEST_F(Focus, AFocusedListDrawsNoFrameOnARow) {
    const struct {
        View view;
        const char* list;
        int selected; // -1: nothing selected, row 0 looked at
    } cases[] = {{View::Constants, "lsConstants", -1},
                 {View::Notes, "lsNotes", -1},
                 {View::Notes, "lsNotes", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.selected));
        if (selector().currentIndex() != browser::selectorRow(c.view)) pickView(c.view);
        if (c.selected >= 0) click(*view(c.list).viewport(), rowText(view(c.list), c.selected));
        ASSERT_EQ(list(c.list).listIndex(), c.selected);
        expectFocusOn(c.list);
        const int row = std::max(c.selected, 0);
        const QImage focused = rowImage(c.list, row);
        app().dispatch([this] { window().setFocus(nullptr); });
        ASSERT_NE(QApplication::focusWidget(), &view(c.list));
        EXPECT_EQ(focused, rowImage(c.list, row));
    }
}

// A focused text pane draws a ring in the highlight colour over its frame while the window is
// active, whether a click, Tab or code gave it the focus; a focused list's frame stays as it is.
TEST_F(Focus, AFocusedPaneDrawsAFocusRingAndAListDoesNot) {
    const struct {
        View view;
        const char* pane;
        const char* how;
    } cases[] = {
        {View::ByGroup, "txFunctionHeader", "tab"},
        {View::ByGroup, "txExamples", "click"},
        {View::ByGroup, "txDescription", "code"},
        {View::Formats, "txFormats", "click"},
        {View::Notes, "txNotes", "tab"},
        {View::Notes, "txNotes", "code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pane) + " focused by " + c.how);
        if (selector().currentIndex() != browser::selectorRow(c.view)) pickView(c.view);
        clearFocus();
        QPlainTextEdit& p = textPane(c.pane);
        const std::string how = c.how;
        if (how == "click") {
            click(*p.viewport(), QPoint(20, 8));
        } else if (how == "code") {
            focusByCode(c.pane);
        } else {
            // Tab from the control before the pane in creation order.
            focusByCode(c.view == View::Notes ? "lsNotes" : "ppDispatcher");
            press(Qt::Key_Tab);
        }
        ASSERT_EQ(window().focus(), &pane(c.pane));
        ASSERT_EQ(QApplication::focusWidget(), &p);
        EXPECT_EQ(ringOnceSettled(p, shown::Ring::Shown), shown::Ring::Shown);
        const std::vector<QRgb> focused = framePixels(p);
        clearFocus();
        EXPECT_EQ(ringOnceSettled(p, shown::Ring::None), shown::Ring::None);
        const std::vector<QRgb> unfocused = framePixels(p);

        // While the window is inactive the pane keeps the focus but shows no ring; the frame
        // looks as unfocused.
        focusByCode(c.pane);
        ASSERT_EQ(ringOnceSettled(p, shown::Ring::Shown), shown::Ring::Shown);
        window().userDeactivate();
        EXPECT_EQ(window().focus(), &pane(c.pane));
        EXPECT_EQ(ringOnceSettled(p, shown::Ring::None), shown::Ring::None);
        EXPECT_TRUE(framePixels(p) == unfocused) << "the inactive window's pane looks focused";
        window().userActivate();
        EXPECT_EQ(ringOnceSettled(p, shown::Ring::Shown), shown::Ring::Shown);
        EXPECT_TRUE(framePixels(p) == focused) << "the pane looks otherwise after the activation";
    }

    for (const char* name : {"lsNotes", "lsFunctionsByGroup"}) {
        SCOPED_TRACE(name);
        pickView(std::string(name) == "lsNotes" ? View::Notes : View::ByGroup);
        QTreeView& v = view(name);
        click(*v.viewport(), rowText(v, 1));
        expectFocusOn(name);
        const std::vector<QRgb> focused = framePixels(v);
        clearFocus();
        EXPECT_TRUE(framePixels(v) == focused) << "the focused list's frame changed";
    }
}

// The focused view selector shows its focus as the style shows a focused combo box, also when
// Tab or code gave it the focus, or a click whose list Escape closed.
TEST_F(Focus, TheFocusedSelectorShowsItsFocus) {
    QComboBox& combo = selector();
    const struct {
        const char* how;
        std::function<void()> focus;
    } ways[] = {
        {"tab",
         [this] {
             focusByCode("lsFunctionsByGroup");
             press(Qt::Key_Tab);
         }},
        {"shift+tab",
         [this] {
             focusByCode("txFunctionHeader");
             press(Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"code", [this] { focusByCode("ppDispatcher"); }},
        {"click and escape",
         [this, &combo] {
             click(combo);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.view()->window()));
             press(Qt::Key_Escape);
             ASSERT_FALSE(combo.view()->window()->isVisible());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        clearFocus();
        way.focus();
        ASSERT_EQ(window().focus(), &window().need<fw::PopupMenu>("ppDispatcher"));
        ASSERT_EQ(QApplication::focusWidget(), &combo);
        const QImage focused = shownNow(combo);
        clearFocus();
        EXPECT_TRUE(shownNow(combo) != focused) << "the focused selector looks unfocused";
        EXPECT_EQ(combo.currentIndex(), browser::selectorRow(View::ByGroup));
    }
}

namespace {

// The ways Qt's keyboard leaves a focused pane while the core's focus stays on it, and the next
// step the user takes, in the real window: the ring, read from the window's last paint, shows
// exactly while the core has the pane focused in the active window.
class FocusRing : public Focus {
protected:
    struct Step {
        const char* what;
        std::function<void()> take;
    };

    // AddPath shown from its opened group, and the description focused by a click.
    void focusAddPathsDescription() {
        openFolder("lsFunctionsByGroup", "Graphics Primitives");
        QTreeView& v = view("lsFunctionsByGroup");
        click(*v.viewport(), rowText(v, rowOf(v, "AddPath")));
        ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddPath");
        click(*textPane("txDescription").viewport(), QPoint(20, 8));
        ASSERT_EQ(window().focus(), &pane("txDescription"));
    }
    QMenu& editMenu() const { return *menuTitle(1).menu(); }
    void clickEditTitle() {
        clickMenuTitle(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editMenu()));
    }
    // Escape closed the menu and the menu bar holds Qt's keyboard, as after any menu.
    void closeByEscape() {
        press(Qt::Key_Escape);
        ASSERT_FALSE(editMenu().isVisible());
        ASSERT_EQ(QApplication::focusWidget(), frame()->menuBar());
    }
    void expectRingAsTheCoreHasTheFocus(const std::string& after) {
        EXPECT_EQ(settledRingDisagreement(), "") << "after " << after;
    }

    // Another application comes to the front, and goes.
    QWidget other;
};

} // namespace

TEST_F(FocusRing, ShowsWhileTheCoreHasThePaneFocusedWhereverQtsKeyboardGoes) {
    const Step ways[] = {
        {"a menu opened by a click and closed by Escape",
         [this] {
             clickEditTitle();
             closeByEscape();
         }},
        {"a menu opened by Alt+E and closed by one Escape",
         [this] {
             press(Qt::Key_E, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&editMenu()));
             closeByEscape();
         }},
        {"a menu closed by a click outside",
         [this] {
             clickEditTitle();
             click(content(), QPoint(273, 200));
             ASSERT_FALSE(editMenu().isVisible());
         }},
        {"the About window",
         [this] {
             choose(2, "About Quick Reference\u2026");
             QWidget* about = aboutDialog();
             ASSERT_TRUE(about);
             ASSERT_TRUE(QTest::qWaitForWindowActive(about));
             expectRingAsTheCoreHasTheFocus("the About window opened");
             click(*about);
             ASSERT_FALSE(aboutDialog());
             ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
         }},
        {"a deactivation by the window system",
         [this] {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             ASSERT_FALSE(window().isActive());
             expectRingAsTheCoreHasTheFocus("another window came to the front");
             other.hide();
             frame()->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
         }},
    };
    const Step steps[] = {
        {"a click on the selected function",
         [this] {
             QTreeView& v = view("lsFunctionsByGroup");
             click(*v.viewport(), rowText(v, list("lsFunctionsByGroup").listIndex()));
             ASSERT_EQ(window().focus(), &list("lsFunctionsByGroup"));
         }},
        {"a click on an argument",
         [this] {
             QTreeView& v = view("lsArguments");
             click(*v.viewport(), rowText(v, 0));
             ASSERT_EQ(window().focus(), &list("lsArguments"));
         }},
        {"a click on the selector",
         [this] {
             click(selector());
             ASSERT_TRUE(QTest::qWaitForWindowExposed(selector().view()->window()));
             expectRingAsTheCoreHasTheFocus("the selector's list opened");
             press(Qt::Key_Escape);
             ASSERT_EQ(window().focus(), &window().need<fw::PopupMenu>("ppDispatcher"));
         }},
        {"a click on the triangle", [this] { click(triangleButton()); }},
        {"a click on the pane",
         [this] {
             click(*textPane("txDescription").viewport(), QPoint(20, 8));
             ASSERT_EQ(window().focus(), &pane("txDescription"));
         }},
    };
    bool first = true;
    for (const Step& way : ways)
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(way.what) + ", then " + step.what);
            if (!first) restart();
            first = false;
            focusAddPathsDescription();
            expectRingAsTheCoreHasTheFocus("the click into the pane");
            way.take();
            ASSERT_EQ(window().focus(), &pane("txDescription"));
            expectRingAsTheCoreHasTheFocus("the keyboard left the pane");
            step.take();
            expectRingAsTheCoreHasTheFocus("the next step");
        }
}
