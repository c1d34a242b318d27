#include "Menu.h"
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

using Startup = ProgramTest;

TEST_F(Startup, MakesOneApplicationOneMenuBarAndOneMainWindow) {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(app().maxCharsPerLine, 73);
    EXPECT_EQ(app().openWindows().size(), 1u);
    EXPECT_EQ(window().menuBar(), app().menuBar());
    EXPECT_EQ(global::Menu(), app().menuBar()); // a second call makes no second menu bar
    EXPECT_EQ(&global::wnReference(), &window());
    EXPECT_EQ(app().openWindows().size(), 1u);
    EXPECT_TRUE(window().isActive());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Startup, TitleIsShortOnlyWithShiftAndControlHeld) {
    EXPECT_EQ(window().title(), "Korvex 4 Quick Reference");
    const struct {
        bool shift, control;
        const char* title;
    } cases[] = {{true, true, "Korvex Quick Reference"},
                 {true, false, "Korvex 4 Quick Reference"},
                 {false, true, "Korvex 4 Quick Reference"}};
    for (const auto& c : cases) {
        restart(c.shift, c.control);
        EXPECT_EQ(window().title(), c.title) << c.shift << c.control;
    }
}

TEST_F(Startup, ShutDownReleasesEverythingAndCanStartAgain) {
    stop();
    EXPECT_EQ(fw::Application::current(), nullptr);
    start();
    EXPECT_EQ(app().openWindows().size(), 1u);
    EXPECT_EQ(list("lsFunctionsByGroup").listCount(), 17);
}

TEST_F(Startup, OpenHandlersRunInCreationOrderBeforeTheWindowOpen) {
    // The name list is built from the group list, and the window's Open hid the constants list
    // its own Open had shown; the format list was expanded and the triangle closed again.
    EXPECT_EQ(list("lsFunctionsByName").listCount(), 171);
    EXPECT_FALSE(list("lsConstants").visible());
    EXPECT_EQ(list("lsConstants").listCount(), 64);
    EXPECT_EQ(list("lsFormats").listCount(), 6);
    EXPECT_FALSE(triangle().value());
    EXPECT_TRUE(triangle().doRunActionEvent);
    EXPECT_EQ(triangle().left(), 19);
    EXPECT_EQ(triangle().top(), 10);
}

TEST_F(Startup, AnExceptionInAHandlerIsReportedOnceAndEndsTheRun) {
    // A handler that reaches a control that is not there fails with the nil-object exception.
    list("lsNotes").Change.bind([this] { window().need<fw::ListBox>("lsMissing"); });
    pickView(browser::View::Notes);
    list("lsNotes").userClickRow(0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lsMissing"), std::string::npos);
    EXPECT_TRUE(app().quitRequested());
    EXPECT_EQ(app().exitStatus(), 1);
    list("lsNotes").userClickRow(1); // the run has ended: no further input is handled
    EXPECT_EQ(errors.size(), 1u);
}
