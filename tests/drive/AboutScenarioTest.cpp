/*
 * Drives the About window through scripts run by scenario::play and checks the JSON states it
 * records. A valid script returns status 0. A bad line returns 2 with no states and an error that
 * names the line.
 */
#include "Resources.h"
#include "ScenarioRun.h"
#include "Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenario::field;
using scenario::Outcome;
using scenario::play;

TEST(AboutScenario, MenuOpensOneAboutWindowAndAPressClosesIt) {
    const Outcome run = play({"menu HelpAbout", "state", "pick ppDispatcher 3", "menu HelpAbout",
                              "state", "about-press", "state", "about-press"});
    ASSERT_EQ(run.status, 0) << run.errors;
    // Only three lines say state, yet four states are expected, so the fourth is the state after
    // the closing about-press.
    ASSERT_EQ(run.states.size(), 4u);

    const std::string copyright =
        "\u00A9 2008\u2013" + fw::Str(fw::Date().Year()) + " Brellin Software";
    // The expected JSON follows whether this picture resource loads, so the test holds either way.
    const bool hasPicture = resources::picture(168) != nullptr;
    const std::string open = "[{\"title\":\"About\",\"version\":\"v1.0.5\",\"copyright\":\"" +
                             copyright + "\",\"hasPicture\":" + (hasPicture ? "true" : "false") +
                             ",\"active\":true}]";
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(field(run.states[i], "aboutWindows"), open);
        EXPECT_EQ(field(run.states[i], "HelpAbout"), "false");
        EXPECT_EQ(field(run.states[i], "active"), "false");
    }
    // The main window took no input while the About window was open.
    const std::string& blocked = run.states[1];
    // Picking entry 3 in ppDispatcher while the window was open left its listIndex at 0.
    EXPECT_EQ(field(blocked.substr(blocked.find("\"ppDispatcher\":")), "listIndex"), "0");

    for (std::size_t i : {2u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(field(run.states[i], "aboutWindows"), "[]");
        EXPECT_EQ(field(run.states[i], "HelpAbout"), "true");
        EXPECT_EQ(field(run.states[i], "active"), "true");
        EXPECT_EQ(field(run.states[i], "quit"), "false");
        EXPECT_EQ(field(run.states[i], "messages"), "[]");
    }
}

TEST(AboutScenario, EachChoiceAfterAPressOpensANewWindow) {
    const Outcome run = play({"menu HelpAbout", "about-press", "menu HelpAbout", "state"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    const std::string windows = field(run.states[0], "aboutWindows");
    // The match is at index 2 because the array opens with "[{", and a second search from index 3
    // must find no further title.
    EXPECT_EQ(windows.find("\"title\":\"About\""), 2u);
    EXPECT_EQ(windows.find("\"title\"", 3), std::string::npos); // exactly one
}

TEST(AboutScenario, AboutPressTakesNoArgumentsAndMenuNeedsAKnownItem) {
    struct Case {
        std::vector<std::string> lines;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"about-press 3"}, "error: 1: "},
        {{"state", "menu HelpAboutX"}, "error: 2: no menu item named HelpAboutX"},
    };
    for (const Case& c : cases) {
        const Outcome run = play(c.lines);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.states.empty());
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << run.errors;
    }
}

} // namespace
