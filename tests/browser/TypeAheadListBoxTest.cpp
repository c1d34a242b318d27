/*
 * Tests a list box that selects, as keys are typed, the first row whose text sorts at or after the
 * typed prefix, comparing without regard to case, through a sorted cache of the rows. The fixture
 * drives a tick clock through the services hook. Each typed key advances it one tick and pause
 * advances it thirty, and the cases rely on a pause to start each prefix afresh. The rows are
 * unsorted and hold two texts equal but for case, so the tests can check how the cache orders
 * them.
 */
#include "Services.h"
#include "zqTypeAheadListBox.h"

#include <gtest/gtest.h>

namespace {

// A type-ahead list of rows in no particular order, on a tick clock the test moves.
class TypeAheadListBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The list reads time only through this hook, so the test alone decides how far apart two
        // keys are.
        fw::services().ticks = [this] { return ticks; };
        for (const char* text : {"pear", "Apple", "banana", "apple2", "Banana", "cherry"})
            list.addRow(text);
        list.Change.bind([this] { ++changes; });
    }
    void TearDown() override { fw::resetServices(); }

    // Each key costs one tick, so keys typed in a row stay within one prefix.
    bool type(const fw::Text& key) {
        ticks += 1;
        return list.Event_KeyDown(key);
    }
    void pause() { ticks += 30; }

    zqTypeAheadListBox list;
    fw::Int32 ticks = 100;
    int changes = 0;
};

} // namespace

TEST_F(TypeAheadListBox, SelectsInTextOrderWhateverTheRowOrder) {
    const struct {
        const char* prefix;
        int row;
    } cases[] = {
        {"a", 1},
        {"apple", 1},
        {"apple2", 3},
        {"applf", 4},
        {"p", 0},
        {"c", 5},
        {"0", 1},
        // Equal texts: the later row was cached in front of the earlier one.
        {"banana", 4},
    };
    // A worked case: "applf" starts no text and sorts after "apple2", so it lands on the next
    // sorted text, a banana, and row 4 is the banana cached first. "0" sorts before every letter,
    // so it lands on the first sorted row, Apple.
    for (const auto& c : cases) {
        pause();
        for (const char ch : std::string(c.prefix))
            EXPECT_TRUE(type(fw::Text(1, ch)));
        EXPECT_EQ(list.listIndex(), c.row) << c.prefix;
    }
    // After every prefix has been typed, the cache holds each of the six rows once, in
    // non-decreasing TextCompare order.
    ASSERT_EQ(list.mCachedRows.Count(), 6);
    for (int k = 1; k < 6; ++k)
        EXPECT_LE(fw::TextCompare(list.mCachedRows[k - 1], list.mCachedRows[k]), 0);
}

// "p" selects pear, row 0. "q" sorts after every text, so nothing lies at or after it: the key is
// still taken, but the selection and the Change count stay.
TEST_F(TypeAheadListBox, NoMatchKeepsTheSelectionAndRaisesNoChange) {
    type("p");
    ASSERT_EQ(changes, 1);
    pause();
    EXPECT_TRUE(type("q"));
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(TypeAheadListBox, MatchesTheColumnItIsToldTo) {
    const char* const second[] = {"z", "y", "x", "w", "v", "u"};
    for (int i = 0; i < 6; ++i)
        list.setCell(i, 1, second[i]);
    list.TypeSelectColumn = 1;
    type("w");
    EXPECT_EQ(list.listIndex(), 3);
}

// The handler takes "x", so Event_KeyDown returns false for it. Yet "x" replaces the prefix buffer
// and the cache is emptied, while the selection that "b" made stays on row 4.
TEST_F(TypeAheadListBox, AKeyTakenByTheClassEventIsLeftToTheList) {
    list.KeyDown.bind([](const fw::Text& key) { return key == "x"; });
    type("b");
    EXPECT_FALSE(type("x"));
    EXPECT_EQ(list.mTypeBuffer, "x");
    EXPECT_EQ(list.mCachedRows.Count(), 0);
    EXPECT_EQ(list.listIndex(), 4);
}

// A row added after the cache was built is found by the next key: "bz" is row 6, and the cache
// ends with one entry per row, seven in all.
TEST_F(TypeAheadListBox, RowsAddedDuringAPrefixAreCachedOnceEach) {
    type("b");
    list.addRow("bz");
    EXPECT_TRUE(type("z"));
    EXPECT_EQ(list.listIndex(), 6);
    EXPECT_EQ(list.mCachedRows.Count(), list.listCount());
}

TEST_F(TypeAheadListBox, AnEmptyListTakesTypingKeys) {
    zqTypeAheadListBox empty;
    EXPECT_TRUE(empty.Event_KeyDown("a"));
    EXPECT_EQ(empty.listIndex(), -1);
}
