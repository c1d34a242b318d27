#include "ScenarioRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenario::Outcome;
using scenario::play;

// A script line the driver refuses, and the error line it writes.
struct BadLine {
    std::string line;
    std::string error;
};

// The part of `json` after the first `from` up to the next `to`, or up to the end.
std::string between(const std::string& json, const std::string& from, const std::string& to) {
    auto start = json.find(from);
    if (start == std::string::npos) return std::string();
    start += from.size();
    const auto end = json.find(to, start);
    return json.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The selected row's text of a list, as JSON.
std::string selectedText(const std::string& json, const std::string& list) {
    const std::string part = between(json, "\"" + list + "\":{", "\"rows\":");
    return between(part, "\"text\":", ",\"scroll\"");
}

int rowCount(const std::string& json, const std::string& list, const std::string& next) {
    const std::string part = between(json, "\"" + list + "\":{", "\"" + next + "\":{");
    int n = 0;
    for (auto pos = part.find("{\"cells\":"); pos != std::string::npos;
         pos = part.find("{\"cells\":", pos + 1))
        ++n;
    return n;
}

std::string triangle(const std::string& json) {
    return between(json, "\"triangle\":", ",\"left\"");
}

// Each line, after a state, stops the scenario with its error line before anything is printed.
void expectRefused(const std::vector<BadLine>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome run = play({"state", c.line});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.error);
        EXPECT_TRUE(run.states.empty());
    }
}

} // namespace

TEST(ViewScenario, TypingInTheNameViewKeepsThePrefixFor29Ticks) {
    const Outcome run = play({"pick ppDispatcher 1", "key s", "ticks 29", "key a", "state",
                              "ticks 30", "key a", "state", "key \\x41 shift", "key \\s", "state"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(selectedText(run.states[0], "lsFunctionsByName"), "\"SaveAsBMPFile\"");
    EXPECT_NE(run.states[0].find("\"focus\":\"lsFunctionsByName\""), std::string::npos);
    EXPECT_NE(run.states[0].find("\"webLink\":\"https://korvex.example/docs/refs/functions/"
                                 "save_as_bmp_file/\""),
              std::string::npos);
    EXPECT_EQ(selectedText(run.states[1], "lsFunctionsByName"), "\"AddArc\"");
    // "aA " extends the prefix: AddArc is still the first name from it on.
    EXPECT_EQ(selectedText(run.states[2], "lsFunctionsByName"), "\"AddArc\"");
}

TEST(ViewScenario, KeysGoToTheFocusedControlOnly) {
    const Outcome run = play({"pick ppDispatcher 1", "focus txDescription", "key t", "state",
                              "focus lsFunctionsByGroup", "focus lsFunctionsByName", "key t",
                              "key \"\"", "key \\x1F600", "key x cmd+ctrl+option", "state"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_NE(run.states[0].find("\"focus\":\"txDescription\""), std::string::npos);
    EXPECT_EQ(selectedText(run.states[0], "lsFunctionsByName"), "\"\"");
    // The hidden group list cannot take the focus; the name list can.
    EXPECT_NE(run.states[1].find("\"focus\":\"lsFunctionsByName\""), std::string::npos);
    EXPECT_EQ(selectedText(run.states[1], "lsFunctionsByName"), "\"TitleBackground\"");
    EXPECT_NE(run.states[1].find("\"quit\":false"), std::string::npos);
}

TEST(ViewScenario, TheTriangleOpensAndClosesAndIsDeadInTheNameView) {
    const Outcome run = play({"triangle", "state", "pick ppDispatcher 2", "pick ppDispatcher 1",
                              "triangle", "state", "pick ppDispatcher 0", "triangle", "state"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(rowCount(run.states[0], "lsFunctionsByGroup", "ppDispatcher"), 188);
    EXPECT_EQ(triangle(run.states[0]),
              "{\"value\":true,\"enabled\":true,\"doRunActionEvent\":true");
    EXPECT_EQ(triangle(run.states[1]),
              "{\"value\":false,\"enabled\":false,\"doRunActionEvent\":true");
    EXPECT_EQ(rowCount(run.states[1], "lsFunctionsByGroup", "ppDispatcher"), 188);
    EXPECT_NE(between(run.states[1], "\"ppDispatcher\":{", "}").find("\"listIndex\":1"),
              std::string::npos);
    EXPECT_EQ(rowCount(run.states[2], "lsFunctionsByGroup", "ppDispatcher"), 17);
    EXPECT_EQ(triangle(run.states[2]),
              "{\"value\":false,\"enabled\":true,\"doRunActionEvent\":true");
}

TEST(ViewScenario, ModifierListsHaveNoEmptyName) {
    expectRefused({
        {"key a cmd+", "error: 2: empty modifier in cmd+\n"},
        {"restart shift+", "error: 2: empty modifier in shift+\n"},
        {"key b +", "error: 2: empty modifier in +\n"},
        {"hold +shift", "error: 2: empty modifier in +shift\n"},
        {"key c cmd++shift", "error: 2: empty modifier in cmd++shift\n"},
        {"key d cmd+meta", "error: 2: unknown modifier: meta\n"},
    });
    const Outcome run = play({"hold shift+cmd", "release", "key a ctrl+alt+option+shift+cmd"});
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(ViewScenario, ArgumentsNoUserActionGivesAreErrors) {
    expectRefused({
        {"pick ppDispatcher 6", "error: 2: row out of range: 6\n"}, // the selector has six rows
        {"pick ppDispatcher -1", "error: 2: row out of range: -1\n"},
        {"disclose lsFunctionsByGroup -1", "error: 2: row out of range: -1\n"},
        {"click lsFunctionsByGroup -2", "error: 2: row out of range: -2\n"},
        {"dblclick lsFunctionsByName -2", "error: 2: row out of range: -2\n"},
        {"resize -5 -5", "error: 2: negative size: -5\n"},
        {"resize 800 -1", "error: 2: negative size: -1\n"},
        {"key \\xD800", "error: 2: bad \\x escape in \\x5CxD800\n"},
        {"road a\\x110000", "error: 2: bad \\x escape in a\\x5Cx110000\n"},
    });
    // What a user can do stays allowed: picking the separator or the last view, clicking below a
    // list's rows, the smallest window, the last character.
    const Outcome run =
        play({"pick ppDispatcher 2", "pick ppDispatcher 5", "click lsFunctionsByGroup -1",
              "click lsFunctionsByGroup 999", "dblclick lsFunctionsByGroup 999",
              "disclose lsFunctionsByGroup 999", "resize 0 0", "key \\x10FFFF"});
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(ViewScenario, ErrorLinesEscapeAndCutWhatTheyQuote) {
    using namespace std::string_literals;
    const std::string a80(80, 'a');
    std::string e81, esc20, overrides, overrides6;
    for (int i = 0; i < 81; ++i)
        e81 += "\xc3\xa9";
    const std::string e80 = e81.substr(2);
    for (int i = 0; i < 20; ++i)
        esc20 += "\\x1B";
    for (int i = 0; i < 5000; ++i)
        overrides += "\xe2\x80\xae";
    for (int i = 0; i < 6; ++i)
        overrides6 += "\\xE2\\x80\\xAE";
    const BadLine cases[] = {
        {"\x1b]0;title\x07", "error: 1: unknown command: \\x1B]0;title\\x07\n"},
        {"\x1b[2J\x1b[H", "error: 1: unknown command: \\x1B[2J\\x1B[H\n"},
        {"key a shift+\x7f", "error: 1: unknown modifier: \\x7F\n"},
        {"focus \x01\x1f~", "error: 1: no control named \\x01\\x1F~\n"},
        {"focus caf\xc3\xa9\xe2\x86\x92\xf0\x9f\x99\x82",
         "error: 1: no control named caf\xc3\xa9\xe2\x86\x92\xf0\x9f\x99\x82\n"},
        // A NUL does not end the message.
        {"bogus\0tail"s, "error: 1: unknown command: bogus\\x00tail\n"},
        {"menu \0"s, "error: 1: no menu item named \\x00\n"},
        // C1 controls, CSI first; the character after them stays.
        {"focus \xc2\x9bm\xc2\x80\xc2\x9f\xc2\xa0",
         "error: 1: no control named \\xC2\\x9Bm\\xC2\\x80\\xC2\\x9F\xc2\xa0\n"},
        // Bidirectional embeddings, overrides and isolates; their neighbours stay.
        {"focus \xe2\x80\xa2\xe2\x80\xaa\xe2\x80\xae\xe2\x80\xaf",
         "error: 1: no control named \xe2\x80\xa2\\xE2\\x80\\xAA\\xE2\\x80\\xAE\xe2\x80\xaf\n"},
        {"focus \xe2\x81\x97\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xb0",
         "error: 1: no control named \xe2\x81\x97\\xE2\\x81\\xA6\\xE2\\x81\\xA9\xe2\x81\xb0\n"},
        // Characters that show nothing: zero-width space and joiner, directional marks, word
        // joiner, invisible operator, line and paragraph separators, byte-order mark.
        {"focus a\xe2\x80\x8b"
         "b\xe2\x80\x8d\xd8\x9c\xe2\x80\x8f\xe2\x81\xa0\xe2\x81\xa4",
         "error: 1: no control named "
         "a\\xE2\\x80\\x8Bb\\xE2\\x80\\x8D\\xD8\\x9C\\xE2\\x80\\x8F\\xE2\\x81\\xA0\\xE2\\x81\\xA4"
         "\n"},
        {"menu \xe2\x80\xa8\xe2\x80\xa9\xef\xbb\xbf\xef\xbb\xbe",
         "error: 1: no menu item named "
         "\\xE2\\x80\\xA8\\xE2\\x80\\xA9\\xEF\\xBB\\xBF\xef\xbb\xbe\n"},
        // Not UTF-8: stray continuation, invalid lead, overlong, surrogate, past U+10FFFF, cut.
        {"focus a\x80\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x86",
         "error: 1: no control named "
         "a\\x80\\xFF\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xE2\\x86\n"},
        // A backslash is escaped too: text typed as an escape does not pass for one.
        {"focus \\xE2\\x80\\xAE", "error: 1: no control named \\x5CxE2\\x5Cx80\\x5CxAE\n"},
        // Words are cut where their echo passes 80 characters, an escape counting four.
        {"focus " + a80, "error: 1: no control named " + a80 + "\n"},
        {"focus " + a80 + "a", "error: 1: no control named " + a80 + "\u2026(81 bytes)\n"},
        {std::string(1 << 20, 'a'),
         "error: 1: unknown command: " + a80 + "\u2026(1048576 bytes)\n"},
        {"focus " + e81, "error: 1: no control named " + e80 + "\u2026(162 bytes)\n"},
        {"ticks " + std::string(100, '\x1b'),
         "error: 1: not a number: " + esc20 + "\u2026(100 bytes)\n"},
        {"focus " + overrides,
         "error: 1: no control named " + overrides6 + "\u2026(15000 bytes)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.substr(0, 200));
        const Outcome run = play({c.line});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.error);
    }
}

TEST(ViewScenario, AScriptSavedWithAByteOrderMarkFailsOnItsFirstLineAndSaysWhy) {
    const Outcome run = play({"\xef\xbb\xbfstate", "pick ppDispatcher 1", "state"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "error: 1: unknown command: \\xEF\\xBB\\xBFstate\n");
    EXPECT_TRUE(run.states.empty());
}

TEST(ViewScenario, TicksOnlyMoveForward) {
    const Outcome bad = play({"ticks -1"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.errors, "error: 1: negative tick count: -1\n");
    EXPECT_TRUE(bad.states.empty());

    // The tick count wraps like the platform's; a long pause still begins a new prefix.
    const Outcome run = play(
        {"pick ppDispatcher 1", "ticks 2147483647", "key s", "ticks 2147483647", "key a", "state"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(selectedText(run.states[0], "lsFunctionsByName"), "\"AddArc\"");
}
