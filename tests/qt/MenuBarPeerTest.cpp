#include "PeerFixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace qttest;

class MenuBarPeerTest : public PeerTest {
protected:
    QMenu& menu(int i) const { return *frame()->menuBar()->actions().at(i)->menu(); }
    QAction& run() const { return *menu(2).actions().at(0); }
};

TEST_F(MenuBarPeerTest, BarMirrorsTheMenuTree) {
    ASSERT_EQ(frame()->menuBar()->actions().size(), 3);
    EXPECT_EQ(menu(0).title(), "&File");
    QAction& quit = *menu(0).actions().at(0);
    EXPECT_EQ(quit.menuRole(), QAction::QuitRole);
    EXPECT_EQ(quit.shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(run().menuRole(), QAction::NoRole);
    ASSERT_EQ(menu(2).actions().size(), 3);
    EXPECT_TRUE(menu(2).actions().at(1)->isSeparator());
}

TEST_F(MenuBarPeerTest, EnabledStatesFollowEachPass) {
    app().runMenuEnablingPass();
    EXPECT_FALSE(run().isEnabled());

    runEnabled = true;
    emit menu(2).aboutToShow();
    EXPECT_TRUE(run().isEnabled());
    run().trigger();
    EXPECT_EQ(log, (Log{"Run"}));

    // A disabled menu disables its title and, through it, every item's shortcut.
    toolsEnabled = false;
    app().runMenuEnablingPass();
    EXPECT_FALSE(menu(2).menuAction()->isEnabled());
    EXPECT_FALSE(run().isEnabled());
    EXPECT_FALSE(menu(2).actions().at(2)->isEnabled());

    // The pass runs before Qt matches a shortcut.
    toolsEnabled = true;
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_R, Qt::ControlModifier);
    QApplication::sendEvent(frame()->centralWidget(), &override);
    EXPECT_TRUE(run().isEnabled());
}

TEST_F(MenuBarPeerTest, ChoosingQuitStopsTheApplication) {
    menu(0).actions().at(0)->trigger();
    EXPECT_TRUE(app().quitRequested());
}

// Qt closes a menu through its window and destroys the platform window, keeping a connection to
// it for good; a menu of the bar closes by hiding and keeps its window from one opening to the
// next.
TEST_F(MenuBarPeerTest, AMenuClosedKeepsItsWindow) {
    QMenu& tools = menu(2);
    tools.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tools));
    const WId window = tools.winId();
    for (int i = 0; i < 3; ++i) {
        tools.close();
        EXPECT_FALSE(tools.isVisible());
        tools.popup(QPoint(10, 10));
        EXPECT_TRUE(tools.isVisible());
        EXPECT_EQ(tools.winId(), window);
    }
    tools.close();
}
