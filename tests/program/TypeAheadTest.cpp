/*
 * Tests the type-ahead name list. Each printable key typed within 30 ticks of the previous one is
 * added to mTypeBuffer. The list then selects the first name that, ignoring letter case, equals or
 * sorts after that prefix, and runs the normal selection path that fills the fields. Keys with a
 * modifier, non-ASCII or delete text, and navigation keys are not typing keys; whatever the list
 * does not use goes on to the window, whose KeyDown handler records it here. The fixture's ticks
 * value is the clock the gap is measured on, including when it wraps.
 */
#include "PageName.h"
#include "ProgramFixture.h"
#include "zqTypeAheadListBox.h"

#include "Views.h"
#include <cctype>
#include <limits>

using testsupport::ProgramTest;

namespace {

// The functions-by-name view with the name list focused; keys reaching the window are recorded.
class TypeAhead : public ProgramTest {
protected:
    // Starts in the name view, whose list must hold focus for keys to reach it. The window handler
    // records every key that reaches it and returns false.
    void SetUp() override {
        ProgramTest::SetUp();
        pickView(browser::View::ByName);
        ASSERT_TRUE(names().hasFocus());
        window().KeyDown.bind([this](const fw::Text& k) {
            toWindow.push_back(k);
            return false;
        });
    }

    zqTypeAheadListBox& names() { return control<zqTypeAheadListBox>("lsFunctionsByName"); }
    std::string selected() { return names().text(); }

    // Types each character of `keys`, `gap` ticks after the previous key.
    void type(const std::string& keys, int gap = 1) {
        // Advancing ticks before each key means a gap of 1 keeps a burst in one prefix, while a
        // gap of 30 or more starts a new one.
        for (const char c : keys) {
            ticks += gap;
            key(fw::Text(1, c));
        }
    }
    // Lets the prefix lapse.
    void pause() { ticks += 30; }

    // Texts of the keys that reached the window's KeyDown, in order; an empty vector means the
    // list consumed every key.
    std::vector<fw::Text> toWindow;
};

} // namespace

// Matching folds case and picks the first name that does not sort before the prefix. "addarcx"
// passes AddArc, which is shorter and sorts first, and lands on AddArrow. "1" and " " sort before
// every letter, so they select AddArc.
TEST_F(TypeAhead, APrefixSelectsTheFirstNameThatBeginsWithItOrSortsAfterIt) {
    const struct {
        const char* prefix;
        const char* name;
    } cases[] = {
        {"a", "AddArc"},
        {"adds", "AddSlice"},
        {"bar", "BarChart"},
        {"barcode", "Barcode128"},
        {"barcode9", "Barcode93"},
        {"t", "TitleBackground"},
        {"A", "AddArc"},
        {"ADDS", "AddSlice"},
        {"addarcx", "AddArrow"}, // AddArc is shorter than the prefix and sorts before it
        {"bb", "BorderColorScheme"},
        {"droplines", "DropLineStyle"},
        {"1", "AddArc"},
        {" ", "AddArc"},
        {"saveastif", "SaveAsTIFFile"},
    };
    for (const auto& c : cases) {
        pause();
        type(c.prefix);
        EXPECT_EQ(selected(), c.name) << c.prefix;
        // The buffer keeps the keys exactly as typed, capitals included; the pause before each
        // case let the previous prefix lapse.
        EXPECT_EQ(names().mTypeBuffer, c.prefix);
    }
    EXPECT_TRUE(toWindow.empty()) << "typing keys are consumed";
}

TEST_F(TypeAhead, EachSelectionRunsTheRoadOfASelection) {
    type("setth");
    EXPECT_EQ(selected(), "SetThousandsSep");
    EXPECT_EQ(fw::Left(pane("txFunctionHeader").text(), 16), "SetThousandsSep(");
    EXPECT_FALSE(pane("txExamples").text().empty());
    EXPECT_FALSE(pane("txDescription").text().empty());
    EXPECT_TRUE(label("stWebLink").visible());
    EXPECT_EQ(window().mWebLink, browser::webBase() + "/docs/refs/functions/set_thousands_sep/");
}

// "m" selects MajorGridLineColors. Prefixes that sort after every name leave that selection in
// place, and with no row selected "w" keeps the index at -1. None of these keys reach the window.
TEST_F(TypeAhead, APrefixAfterEveryNameSelectsNothingAndIsStillConsumed) {
    type("m");
    ASSERT_EQ(selected(), "MajorGridLineColors");
    for (const char* prefix : {"w", "x", "y", "z", "zz"}) {
        pause();
        type(prefix);
        EXPECT_EQ(selected(), "MajorGridLineColors") << prefix;
    }
    pause();
    names().userClickRow(-1);
    type("w");
    EXPECT_EQ(names().listIndex(), -1);
    EXPECT_TRUE(toWindow.empty());
}

// Gaps below 30 ticks continue "s" into "sa", which selects SaveAsBMPFile; 30 or more restart the
// prefix, so "a" alone selects AddArc. A gap of 0 still continues the prefix.
TEST_F(TypeAhead, ThirtyTicksBetweenTwoKeysBeginANewPrefix) {
    const struct {
        int gap;
        const char* name;
    } cases[] = {{1, "SaveAsBMPFile"}, {29, "SaveAsBMPFile"}, {30, "AddArc"},
                 {31, "AddArc"},       {6000, "AddArc"},      {0, "SaveAsBMPFile"}};
    for (const auto& c : cases) {
        pause();
        type("s");
        type("a", c.gap);
        EXPECT_EQ(selected(), c.name) << c.gap;
    }
    // The interval counts from the previous key, not from the prefix's first.
    pause();
    // Seven keys 29 ticks apart span 174 ticks from first to last, yet stay one prefix.
    type("saveasp", 29);
    EXPECT_EQ(selected(), "SaveAsPDFFile");
}

// With the first three flags alone or all four together, "s" goes to the window without selecting
// anything. It still starts a new prefix, so the following "a" makes "sa".
TEST_F(TypeAhead, AKeyWithAModifierIsNoTypingKeyButBeginsThePrefix) {
    const fw::Modifiers modifiers[] = {{true, false, false, false},
                                       {false, true, false, false},
                                       {false, false, true, false},
                                       {true, true, true, true}};
    for (const auto& m : modifiers) {
        pause();
        names().userClickRow(-1);
        toWindow.clear();
        ticks += 1;
        key("s", m);
        EXPECT_EQ(names().listIndex(), -1);
        EXPECT_EQ(toWindow, std::vector<fw::Text>{"s"}) << "the list left it to the window";
        type("a");
        EXPECT_EQ(selected(), "SaveAsBMPFile");
    }
    // Shift is no such modifier: a capital is a typing key.
    pause();
    ticks += 1;
    key("T", {false, false, false, true});
    EXPECT_EQ(selected(), "TitleBackground");
}

// Navigation keys move the selection among the 171 rows. From row 161, Down and Up each step one
// row, End goes to 170, Home to 0, and PageDown from 0 goes to 21.
TEST_F(TypeAhead, KeysWithoutAPrintableCharacterMoveTheSelectionAsAListDoes) {
    type("t");
    ASSERT_EQ(names().listIndex(), 161);
    const struct {
        char32_t key;
        int row;
    } cases[] = {{fw::keys::Down, 162}, {fw::keys::Up, 161},      {fw::keys::End, 170},
                 {fw::keys::Home, 0},   {fw::keys::PageDown, 21}, {fw::keys::PageUp, 0},
                 {fw::keys::Return, 0}, {fw::keys::Left, 0},      {fw::keys::Escape, 0}};
    for (const auto& c : cases) {
        ticks += 1;
        key(fw::Chr(c.key));
        EXPECT_EQ(names().listIndex(), c.row) << static_cast<int>(c.key);
    }
    // Return, Left and Escape were of no use to the list and went on to the window.
    EXPECT_EQ(toWindow, (std::vector<fw::Text>{fw::Chr(fw::keys::Return), fw::Chr(fw::keys::Left),
                                               fw::Chr(fw::keys::Escape)}));
    // A typing key right after such a key is appended to its character, which sorts first.
    ticks += 1;
    key(fw::Chr(fw::keys::Down));
    type("t");
    EXPECT_EQ(selected(), "AddArc");
}

TEST_F(TypeAhead, NonAsciiAndDeleteKeysAreNoTypingKeys) {
    // Each text is typed after "l" has selected LabelBackground. It must neither change that
    // selection nor be consumed by the list.
    for (const char* text : {"\x7f", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xc3\x89t"}) {
        pause();
        type("l");
        ASSERT_EQ(selected(), "LabelBackground");
        toWindow.clear();
        ticks += 1;
        key(text);
        EXPECT_EQ(selected(), "LabelBackground") << text;
        EXPECT_EQ(toWindow, std::vector<fw::Text>{text});
        // The prefix now begins with a character that sorts after every name.
        type("a");
        EXPECT_EQ(selected(), "LabelBackground") << text;
    }
}

// Empty key texts, with or without a modifier, neither add to the prefix nor reset it, so "s" and
// "a" still form "sa".
TEST_F(TypeAhead, AnEmptyKeyTextLeavesThePrefixAsItWas) {
    type("s");
    ticks += 1;
    key("");
    key("", {true, false, false, false});
    type("a");
    EXPECT_EQ(names().mTypeBuffer, "sa");
    EXPECT_EQ(selected(), "SaveAsBMPFile");
}

// Works out the expected row independently: the first name whose first letter, folded to lower
// case, is not below the folded key code. When no name qualifies, expected keeps the previous row,
// just as a prefix past every name leaves the selection unchanged.
TEST_F(TypeAhead, EveryPrintableKeySelectsTheFirstNameFromItsCharacterOn) {
    const std::vector<std::string> rows = rowTexts("lsFunctionsByName");
    int expected = -1;
    for (int code = 32; code <= 126; ++code) {
        pause();
        type(std::string(1, static_cast<char>(code)));
        const int folded = std::tolower(code);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(rows[i][0])) >= folded) {
                expected = static_cast<int>(i);
                break;
            }
        }
        EXPECT_EQ(names().listIndex(), expected) << static_cast<char>(code);
    }
    EXPECT_TRUE(toWindow.empty());
}

// Gaps of 29 ticks keep all 2006 characters in one buffer. The long prefix still selects AddArrow,
// and the cached rows stay at the list's 171 names.
TEST_F(TypeAhead, ALongBurstIsOnePrefix) {
    type("addarc");
    type(std::string(2000, 'z'), 29);
    EXPECT_EQ(fw::Len(names().mTypeBuffer), 2006);
    EXPECT_EQ(selected(), "AddArrow");
    EXPECT_EQ(names().mCachedRows.Count(), 171);
}

// The gap is measured across the wrap of the 32-bit tick count. Going from max-5 to max is 5
// ticks, so "sa" continues. Wrapping from max to min+100 is 101 ticks, which counts as a pause,
// and 10 ticks later "e" continues "te".
TEST_F(TypeAhead, APauseAcrossTheEndOfTheTickRangeIsStillAPause) {
    ticks = std::numeric_limits<fw::Int32>::max() - 5;
    key("s");
    ticks = std::numeric_limits<fw::Int32>::max();
    key("a");
    EXPECT_EQ(selected(), "SaveAsBMPFile");
    ticks = std::numeric_limits<fw::Int32>::min() + 100; // the tick count wrapped
    key("t");
    EXPECT_EQ(selected(), "TitleBackground");
    ticks += 10;
    key("e");
    EXPECT_EQ(selected(), "TitleBackground");
    EXPECT_EQ(names().mTypeBuffer, "te");
}
