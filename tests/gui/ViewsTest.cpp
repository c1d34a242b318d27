#include "Views.h"
#include "PopupMenu.h"
#include "QtProgram.h"
#include "zqTriangle.h"

#include <algorithm>

using guitest::QtProgramTest;

namespace {

using browser::View;

class Views : public QtProgramTest {
protected:
    void SetUp() override {
        QtProgramTest::SetUp();
        countRoads();
    }

    QTreeView& groups() const { return view("lsFunctionsByGroup"); }
    QTreeView& names() const { return view("lsFunctionsByName"); }

    // Counts the view switches and records each run of a function list's selection road with
    // the name it takes, then runs them as bound.
    void countRoads() {
        wnReference& w = window();
        w.need<fw::PopupMenu>("ppDispatcher").Change.bind([this, &w] {
            ++switches;
            w.ppDispatcher_Change();
        });
        list("lsFunctionsByGroup").Change.bind([this, &w] {
            roads.push_back("group " + list("lsFunctionsByGroup").text());
            w.lsFunctionsByGroup_Change();
        });
        list("lsFunctionsByName").Change.bind([this, &w] {
            roads.push_back("name " + list("lsFunctionsByName").text());
            w.lsFunctionsByName_Change();
        });
    }
    void resetCounts() {
        switches = 0;
        roads.clear();
    }

    // The list shows the core's rows and selection, scrolled so that the selection is seen.
    void expectListMirrored(const std::string& name) {
        QTreeView& v = view(name);
        fw::ListBox& l = list(name);
        std::vector<std::string> coreRows;
        for (int r = 0; r < l.listCount(); ++r)
            coreRows.push_back(l.cell(r, 0));
        EXPECT_EQ(shownRows(v), coreRows);
        EXPECT_EQ(shownSelection(v), l.listIndex());
        EXPECT_EQ(v.verticalScrollBar()->value(), l.scrollPosition());
        if (l.listIndex() >= 0) {
            EXPECT_TRUE(rowInView(v, l.listIndex()));
        }
    }

    int switches = 0;
    std::vector<std::string> roads;
};

} // namespace

TEST_F(Views, TheSelectorSwitchesViewsAndTheCarryOverRunsTheRoadOnce) {
    click(*groups().viewport(), disclosure(groups(), 9)); // Graphics Primitives
    click(*groups().viewport(), rowText(groups(), 10));
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddArc");
    resetCounts();

    pickView(View::ByName);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(roads, std::vector<std::string>{"name AddArc"});
    EXPECT_EQ(selector().currentIndex(), browser::selectorRow(View::ByName));
    EXPECT_EQ(selector().currentText(), "Functions by Name");
    EXPECT_TRUE(names().isVisible());
    EXPECT_FALSE(groups().isVisible());
    EXPECT_EQ(list("lsFunctionsByName").text(), "AddArc");
    EXPECT_EQ(window().focus(), &list("lsFunctionsByName"));
    expectFocusMirrored();
    expectListMirrored("lsFunctionsByName");
    expectShowsFunction("AddArc");
    EXPECT_FALSE(triangleButton().isEnabled());

    // The last name lies in the closed folder "Charts": coming back opens it, above the
    // selected AddArc, and selects the name there.
    press(Qt::Key_End);
    ASSERT_EQ(list("lsFunctionsByName").text(), "VectorPlotOptions");
    resetCounts();
    pickView(View::ByGroup);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(roads, std::vector<std::string>{"group VectorPlotOptions"});
    EXPECT_EQ(selector().currentText(), "Functions by Group");
    EXPECT_TRUE(groups().isVisible());
    EXPECT_FALSE(names().isVisible());
    EXPECT_TRUE(list("lsFunctionsByGroup").expanded(3));
    EXPECT_EQ(list("lsFunctionsByGroup").text(), "VectorPlotOptions");
    EXPECT_EQ(list("lsFunctionsByGroup").listCount(), 81);
    EXPECT_EQ(window().focus(), &list("lsFunctionsByGroup"));
    expectFocusMirrored();
    expectListMirrored("lsFunctionsByGroup");
    expectShowsFunction("VectorPlotOptions");
    EXPECT_TRUE(triangleButton().isEnabled());
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);

    // The constants view keeps the function shown and hides the link; back from it nothing is
    // carried over, and the link comes back.
    resetCounts();
    pickView(View::Constants);
    EXPECT_EQ(selector().currentText(), "Constants");
    EXPECT_TRUE(view("lsConstants").isVisible());
    EXPECT_FALSE(groups().isVisible());
    EXPECT_FALSE(linkLabel().isVisible());
    EXPECT_TRUE(textPane("txFunctionHeader").isVisible());
    EXPECT_EQ(shownText(textPane("txFunctionHeader")).rfind("VectorPlotOptions(", 0), 0u);
    EXPECT_EQ(window().focus(), &list("lsConstants"));
    expectFocusMirrored();
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);
    pickView(View::ByGroup);
    EXPECT_EQ(switches, 2);
    EXPECT_TRUE(roads.empty());
    expectListMirrored("lsFunctionsByGroup");
    expectShowsFunction("VectorPlotOptions");
}

// With the focus on the selector, Space, Alt+Down and F4 open its list. In the open list Down
// moves without picking and Escape closes it with nothing changed; Return picks the row as a
// mouse pick does, and Down steps over the separator. On the closed selector Up and Down
// switch the view.
TEST_F(Views, TheSelectorsKeysOpenItsListWhereReturnPicks) {
    click(*groups().viewport(), disclosure(groups(), 9)); // Graphics Primitives
    click(*groups().viewport(), rowText(groups(), 10));
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddArc");
    QComboBox& combo = selector();
    QWidget* popup = combo.view()->window();
    fw::PopupMenu& core = window().need<fw::PopupMenu>("ppDispatcher");
    const auto focusSelector = [&] {
        app().dispatch([&] { core.setFocus(); });
        ASSERT_EQ(QApplication::focusWidget(), &combo);
        resetCounts();
    };
    const auto openWith = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        press(key, modifiers);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_EQ(combo.view()->currentIndex().row(), core.listIndex());
    };

    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } openKeys[] = {
        {"Space", Qt::Key_Space, {}},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
        {"F4", Qt::Key_F4, {}},
    };
    for (const auto& k : openKeys) {
        SCOPED_TRACE(k.what);
        focusSelector();
        openWith(k.key, k.modifiers);
        press(Qt::Key_Down); // the open list's own key: no view switch yet
        EXPECT_EQ(combo.view()->currentIndex().row(), browser::selectorRow(View::ByName));
        EXPECT_EQ(core.listIndex(), browser::selectorRow(View::ByGroup));
        press(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(core.listIndex(), browser::selectorRow(View::ByGroup));
        EXPECT_EQ(combo.currentIndex(), browser::selectorRow(View::ByGroup));
        EXPECT_EQ(switches, 0);
        EXPECT_TRUE(roads.empty());
        EXPECT_TRUE(groups().isVisible());
        EXPECT_EQ(window().focus(), &core);
        expectFocusMirrored();
    }

    // Return picks through the core, as a click on the row would.
    focusSelector();
    openWith(Qt::Key_F4);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(roads, std::vector<std::string>{"name AddArc"});
    EXPECT_EQ(combo.currentIndex(), browser::selectorRow(View::ByName));
    EXPECT_TRUE(names().isVisible());
    EXPECT_FALSE(groups().isVisible());
    EXPECT_EQ(window().focus(), &list("lsFunctionsByName"));
    expectFocusMirrored();

    focusSelector();
    openWith(Qt::Key_Space);
    press(Qt::Key_Down); // over the separator
    EXPECT_EQ(combo.view()->currentIndex().row(), browser::selectorRow(View::Constants));
    press(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(core.listIndex(), browser::selectorRow(View::Constants));
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(view("lsConstants").isVisible());

    // The closed selector: Up and Down pick the neighbouring view, over the separator too.
    focusSelector();
    press(Qt::Key_Up);
    EXPECT_EQ(core.listIndex(), browser::selectorRow(View::ByName));
    EXPECT_EQ(combo.currentIndex(), browser::selectorRow(View::ByName));
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(names().isVisible());
    EXPECT_FALSE(popup->isVisible());
    focusSelector();
    press(Qt::Key_Down);
    EXPECT_EQ(core.listIndex(), browser::selectorRow(View::Constants));
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(Views, TypingInTheNameListSelectsTheFirstNameFromThePrefix) {
    pickView(View::ByName);
    ASSERT_EQ(QApplication::focusWidget(), &names());
    const struct {
        const char* keys;
        int gap; // ticks between two keys
        const char* name;
    } cases[] = {
        {"setth", 0, "SetThousandsSep"}, {"bar", 1, "BarChart"},
        {"barcode9", 29, "Barcode93"},   {"sa", 30, "AddArc"},    // the pause begins a new prefix
        {"SAVEASP", 0, "SaveAsPDFFile"}, {"tz", 0, "VectorPlot"}, // the first after "tz"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ticks += 30;
        resetCounts();
        for (const char key : std::string(c.keys)) {
            type(std::string(1, key));
            ticks += c.gap;
        }
        EXPECT_EQ(list("lsFunctionsByName").text(), c.name);
        // The road runs once for each new selection, the last for the name now shown.
        ASSERT_FALSE(roads.empty());
        EXPECT_EQ(roads.back(), std::string("name ") + c.name);
        EXPECT_EQ(std::adjacent_find(roads.begin(), roads.end()), roads.end());
        EXPECT_EQ(switches, 0);
        expectListMirrored("lsFunctionsByName");
        expectShowsFunction(c.name);
    }
}

TEST_F(Views, TheTriangleOpensAndClosesEveryFolderOfTheListShown) {
    click(*groups().viewport(), disclosure(groups(), 9));
    click(*groups().viewport(), rowText(groups(), 10));
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddArc");

    // An open folder turned the triangle open: its click closes every folder, rebuilding the
    // list, so the selection goes and the fields are emptied.
    fw::ListBox& core = list("lsFunctionsByGroup");
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);
    click(triangleButton());
    EXPECT_EQ(core.listCount(), 17);
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);
    EXPECT_TRUE(groups().isVisible());
    expectListMirrored("lsFunctionsByGroup");
    expectShowsNoFunction();
    expectFocusMirrored();

    click(triangleButton());
    EXPECT_EQ(core.listCount(), 188);
    for (int row = 0; row < core.listCount(); ++row)
        if (core.isFolder(row)) {
            EXPECT_TRUE(core.expanded(row)) << core.cell(row, 0);
        }
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);
    expectListMirrored("lsFunctionsByGroup");
    click(triangleButton());
    EXPECT_EQ(core.listCount(), 17);
    expectListMirrored("lsFunctionsByGroup");

    // Closing the last open folder by hand closes the triangle; the next click opens all.
    click(*groups().viewport(), disclosure(groups(), 16));
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);
    click(*groups().viewport(), disclosure(groups(), 16));
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);
    click(triangleButton());
    EXPECT_EQ(core.listCount(), 188);

    // In the name list's view the triangle is disabled; in the constants view it acts on the
    // constants.
    pickView(View::ByName);
    click(triangleButton());
    EXPECT_EQ(triangleButton().arrowType(), Qt::RightArrow);
    EXPECT_EQ(core.listCount(), 188);
    pickView(View::Constants);
    fw::ListBox& constants = list("lsConstants");
    const int folders = constants.listCount();
    click(triangleButton());
    EXPECT_GT(constants.listCount(), folders);
    EXPECT_TRUE(constants.expanded(0));
    EXPECT_TRUE(constants.expanded(constants.listCount() - 1) ||
                !constants.isFolder(constants.listCount() - 1));
    EXPECT_EQ(triangleButton().arrowType(), Qt::DownArrow);
    expectListMirrored("lsConstants");
    click(triangleButton());
    EXPECT_EQ(constants.listCount(), folders);
    expectListMirrored("lsConstants");
}
