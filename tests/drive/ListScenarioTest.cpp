/*
 * Plays scripts against the function browser's main window and checks its controls in the recorded
 * JSON states. control cuts one named control's object out of a state, and rows lists the first
 * cell of each list row. page builds the quoted documentation link the window is expected to show.
 * The tests cover folder disclosure in lsFunctionsByGroup, hovering over and pressing the web
 * link, the road command, and scripts rejected for malformed lines.
 */
#include "PageName.h"
#include "ScenarioRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using scenario::field;
using scenario::Outcome;
using scenario::play;
using scenario::stringEnd;

// The first JSON object named `name` in a state, as a control of the main window.
std::string control(const std::string& state, const std::string& name) {
    // Returns "" when no key of that name opens an object; otherwise the scan starts at its '{'
    // with depth 0.
    std::size_t at = state.find("\"" + name + "\":{");
    if (at == std::string::npos) return "";
    at = state.find('{', at);
    int depth = 0;
    for (std::size_t i = at; i < state.size(); ++i) {
        if (state[i] == '"') {
            // Quoted text is skipped whole, so braces inside strings are not counted. stringEnd
            // gives the index just past the closing quote, and the -1 offsets the loop's ++i.
            i = stringEnd(state, i) - 1;
        } else if (state[i] == '{') {
            ++depth;
        } else if (state[i] == '}' && --depth == 0) {
            return state.substr(at, i - at + 1);
        }
    }
    return "";
}

// Cell 0 of every row of a list's JSON, as written.
std::vector<std::string> rows(const std::string& list) {
    std::vector<std::string> out;
    const std::string key = "{\"cells\":[";
    // Each match begins a row, and the next search starts one past it, so rows come back in list
    // order.
    for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        // Cell 0 is copied with its quotes, which is why the expected rows are written quoted.
        out.push_back(list.substr(from, stringEnd(list, from) - from));
    }
    return out;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string page(const std::string& name) {
    // For example, set_decimal_point gives the quoted webBase() followed by
    // /docs/refs/functions/set_decimal_point/.
    return quoted(browser::webBase() + "/docs/refs/functions/" + name + "/");
}

} // namespace

TEST(ListScenario, DisclosureClicksAndDoubleClicksOpenAndCloseFolders) {
    // There are three state lines but four states, so the last state comes after the final
    // double-click. Row 99 and child row 9 raise no error: the status stays 0 and the rows stay
    // unchanged.
    const Outcome run = play({
        "disclose lsFunctionsByGroup 8",  // Format opens
        "state",                          //
        "click lsFunctionsByGroup 10",    // SetDecimalPoint
        "dblclick lsFunctionsByGroup 10", // a child row: nothing changes
        "state",                          //
        "dblclick lsFunctionsByGroup -1", // empty space: nothing changes
        "disclose lsFunctionsByGroup 99", // no such row
        "disclose lsFunctionsByGroup 9",  // a child row has no disclosure control
        "state",                          //
        "dblclick lsFunctionsByGroup 8",  // Format closes
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);

    // With Format open the list holds 20 rows: nine groups up to Format at index 8, its three
    // functions at 9 to 11, and eight more groups. Closing it leaves 17.
    const std::vector<std::string> formatOpen = [] {
        std::vector<std::string> r = {"\"Axes\"",
                                      "\"Backgrounds\"",
                                      "\"Barcodes\"",
                                      "\"Charts\"",
                                      "\"Curve Fitting\"",
                                      "\"Data\"",
                                      "\"Drop Lines\"",
                                      "\"Error Bars\"",
                                      "\"Format\"",
                                      "\"DateTimeOptions\"",
                                      "\"SetDecimalPoint\"",
                                      "\"SetThousandsSep\""};
        for (const char* g : {"Graphics Primitives", "Grids", "Layout", "Legend", "Moving Averages",
                              "Output", "Styles", "Title"})
            r.push_back(quoted(g));
        return r;
    }();
    for (std::size_t i : {0u, 1u, 2u}) {
        SCOPED_TRACE(i);
        const std::string groups = control(run.states[i], "lsFunctionsByGroup");
        EXPECT_EQ(rows(groups), formatOpen);
        EXPECT_EQ(field(control(run.states[i], "triangle"), "value"), "true");
    }
    const std::string selected = control(run.states[1], "lsFunctionsByGroup");
    EXPECT_EQ(field(selected, "listIndex"), "10");
    EXPECT_EQ(field(selected, "text"), "\"SetDecimalPoint\"");
    EXPECT_EQ(field(run.states[1], "webLink"), page("set_decimal_point"));
    // The double-click on -1 cleared both the selection and the description.
    EXPECT_EQ(field(control(run.states[2], "lsFunctionsByGroup"), "listIndex"), "-1");
    EXPECT_EQ(field(control(run.states[2], "txDescription"), "text"), "\"\"");

    const std::string closed = control(run.states[3], "lsFunctionsByGroup");
    EXPECT_EQ(rows(closed).size(), 17u);
    EXPECT_EQ(field(closed, "listIndex"), "8");
    EXPECT_EQ(field(control(run.states[3], "triangle"), "value"), "false");
}

TEST(ListScenario, HoverAndPressOnTheLinkOpenOnlyAVisibleLink) {
    // In the closed list row 9 is Graphics Primitives, and once it is opened row 10 is its first
    // function, AddArc.
    const Outcome run = play({
        "disclose lsFunctionsByGroup 9", "click lsFunctionsByGroup 10", // AddArc
        "hover stWebLink in", "state",                                  //
        "press stWebLink", "hover stWebLink out", "state",              //
        "click lsFunctionsByGroup 9",                                   // the folder
        "press stWebLink", "hover stWebLink in", "state",               //
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);

    const std::string hovered = control(run.states[0], "stWebLink");
    EXPECT_EQ(field(hovered, "visible"), "true");
    EXPECT_EQ(field(hovered, "color"), "\"0x0000FF\"");
    EXPECT_EQ(field(hovered, "underline"), "true");
    EXPECT_EQ(field(run.states[0], "opened"), "[]");

    const std::string left = control(run.states[1], "stWebLink");
    EXPECT_EQ(field(left, "color"), "\"0x000000\"");
    EXPECT_EQ(field(left, "underline"), "false");
    // A single press opened the link once, and hovering out restored black text with no underline.
    EXPECT_EQ(field(run.states[1], "opened"), "[" + page("add_arc") + "]");

    // Selecting the folder hid the link and reset webLink to webBase(). The press and hover that
    // followed changed neither the opened list nor the color.
    const std::string hidden = control(run.states[2], "stWebLink");
    EXPECT_EQ(field(hidden, "visible"), "false");
    EXPECT_EQ(field(hidden, "color"), "\"0x000000\""); // a hidden label takes no hover
    EXPECT_EQ(field(run.states[2], "webLink"), quoted(browser::webBase()));
    EXPECT_EQ(field(run.states[2], "opened"), "[" + page("add_arc") + "]");
}

TEST(ListScenario, RoadTakesAnyText) {
    // A function name fills the panes and builds the link from the text as typed, so ErrorBars
    // gives error_bars and errorbars gives errorbars. A group name, empty text or text that names
    // nothing clears all three panes and hides the link.
    const Outcome run = play({
        "road ErrorBars", "state",       //
        "road Curve\\sFitting", "state", // a group name
        "road errorbars", "state",       // letter case ignored
        "road \"\"", "state",            // nothing selected
        "road \\xff\\x01(;", "state",    // no name at all
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 5u);
    for (std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_NE(field(control(run.states[i], "txDescription"), "text"), "\"\"");
        EXPECT_NE(field(control(run.states[i], "txExamples"), "text"), "\"\"");
        EXPECT_EQ(field(control(run.states[i], "stWebLink"), "visible"), "true");
    }
    EXPECT_EQ(field(run.states[0], "webLink"), page("error_bars"));
    EXPECT_EQ(field(run.states[2], "webLink"), page("errorbars"));
    for (std::size_t i : {1u, 3u, 4u}) {
        SCOPED_TRACE(i);
        for (const char* pane : {"txFunctionHeader", "txExamples", "txDescription"})
            EXPECT_EQ(field(control(run.states[i], pane), "text"), "\"\"") << pane;
        EXPECT_EQ(field(control(run.states[i], "stWebLink"), "visible"), "false");
        EXPECT_EQ(field(run.states[i], "webLink"), quoted(browser::webBase()));
    }
}

TEST(ListScenario, MalformedLineStopsBeforeAnyOutput) {
    const struct {
        std::vector<std::string> lines;
        std::string error;
    } cases[] = {
        {{"state", "click lsFunctionsByGroup"}, "error: 2: "},
        {{"state", "", "# comment", "dblclick lsFunctionsByGroup two"}, "error: 4: "},
        {{"disclose lsNothing 1"}, "error: 1: "},
        {{"click ppDispatcher 0"}, "error: 1: "},
        {{"state", "hover stWebLink sideways"}, "error: 2: "},
        {{"hover txDescription in"}, "error: 1: "},
        {{"road"}, "error: 1: "},
        {{"road a b"}, "error: 1: "},
        {{"press stNothing"}, "error: 1: "},
    };
    // Each case must fail with status 2 and no states. The prefix number counts blank and comment
    // lines, as the line-4 case shows. More than a newline must follow the prefix, and the errors
    // must hold exactly one line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const Outcome run = play(c.lines);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.states.empty());
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << run.errors;
        EXPECT_GT(run.errors.size(), c.error.size() + 1);
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    }
}
