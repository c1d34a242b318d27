/*
 * Tests the Constants view, a ListBox built from browser::constantTable: 64 folder rows whose
 * second column holds each group's comma-separated members. The fixture switches to this view
 * before each test. rowOf finds a row by its first-column text, and expand clicks a folder's
 * disclosure and collects the rows it inserted, checking that each is a plain, non-bold item. The
 * tests cover the collapsed start, the inserted items, groups that share member lists, the
 * triangle that opens or closes every folder, and selections that change nothing outside the list.
 */
#include "ConstantTable.h"
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

namespace {

class ConstantsView : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        pickView(browser::View::Constants);
    }

    fw::ListBox& constants() { return list("lsConstants"); }

    // Returns the first row whose text matches, or -1 when none does.
    int rowOf(const std::string& text) {
        const auto texts = rowTexts("lsConstants");
        const auto it = std::find(texts.begin(), texts.end(), text);
        return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
    }

    // Expands the folder named `group` by a click on its disclosure and returns its child rows.
    std::vector<std::string> expand(const std::string& group) {
        // A missing group records a failure and returns no rows, so the caller's size check fails
        // too.
        const int row = rowOf(group);
        EXPECT_GE(row, 0) << group;
        if (row < 0) return {};
        // The inserted rows are the growth in listCount. For example, Color constants grows the
        // list from 64 to 208 rows, so rows row+1 to row+144 are read. If the click closes an open
        // folder, the count shrinks and the loop does not run.
        const int before = constants().listCount();
        constants().userClickDisclosure(row);
        std::vector<std::string> children;
        for (int i = row + 1; i <= row + constants().listCount() - before; ++i) {
            EXPECT_FALSE(constants().isFolder(i)) << group << " row " << i;
            EXPECT_FALSE(constants().cellBold(i, 0)) << group << " row " << i;
            children.push_back(constants().cell(i, 0));
        }
        return children;
    }
};

// Every folder starts collapsed and bold, in table order, with nothing selected and the open-all
// triangle off.
TEST_F(ConstantsView, OpensOnSixtyFourCollapsedBoldGroups) {
    ASSERT_TRUE(constants().visible());
    const auto& table = browser::constantTable();
    ASSERT_EQ(constants().listCount(), 64);
    for (int row = 0; row < 64; ++row) {
        const auto& group = table[static_cast<std::size_t>(row)];
        EXPECT_EQ(constants().cell(row, 0), group.name);
        EXPECT_EQ(constants().cell(row, 1), group.members);
        EXPECT_TRUE(constants().isFolder(row)) << row;
        EXPECT_FALSE(constants().expanded(row)) << row;
        EXPECT_TRUE(constants().cellBold(row, 0)) << row;
    }
    EXPECT_EQ(constants().cell(0, 0), "AreaChart appearance");
    EXPECT_EQ(constants().cell(63, 0), "Vertical alignments");
    EXPECT_EQ(constants().listIndex(), -1);
    EXPECT_TRUE(triangle().enabled());
    EXPECT_FALSE(triangle().value());
    EXPECT_FALSE(label("stWebLink").visible());
    EXPECT_TRUE(pane("txFunctionHeader").visible()); // the function fields stay beside the list
    EXPECT_FALSE(pane("txFormats").visible());
}

TEST_F(ConstantsView, ExpandingAGroupInsertsItsItemsExactlyAsStored) {
    struct Case {
        const char* group;
        std::size_t count;
        std::vector<std::string> first;
        const char* last;
    };
    // Items must match the stored text exactly, including the spaces that pad their numbers.
    const std::vector<Case> cases = {
        {"Color constants",
         144,
         {"240 248 255...aliceBlue", "250 235 215...antiqueWhite", "    0 255 255...aqua"},
         "154 205   50...yellowGreen"},
        {"Symbol constants", 59, {"  0...none", "  1...cross"}, "58...diamondHalfTopLeft"},
        {"AreaChart appearance", 7, {"  0...default", "  1...shadow"}, "32...proportional"},
        {"AreaChart2D appearance", 4, {"0...default", "1...shadow"}, "4...symbol"},
        {"DateTime scaling constants", 18, {"  -1...year"}, "-18...second"},
        {"Color variants", 7, {"-1...shaded", "  0...solid"}, "  8...lightGray"},
        {"Image sources", 4, {"1...clipboard [deprecated]"}, "4...stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const auto rows = expand(c.group);
        ASSERT_EQ(rows.size(), c.count);
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(rows[i], c.first[i]);
        EXPECT_EQ(rows.back(), c.last);
        EXPECT_TRUE(constants().expanded(rowOf(c.group)));
    }
    EXPECT_TRUE(triangle().value()); // the list now holds more rows than folders
}

// Each group in a set must insert the same items as the first group of that set.
TEST_F(ConstantsView, GroupsSharingAValueListExpandAlike) {
    const std::vector<std::vector<std::string>> sharing = {
        {"AreaChart appearance", "BarChart appearance", "BarChart2D appearance"},
        {"BubbleChart appearance", "HighLowChart2D appearance", "VectorPlot2D appearance"},
        {"Label locations", "Location constants"},
    };
    for (const auto& names : sharing) {
        const auto first = expand(names.front());
        for (std::size_t i = 1; i < names.size(); ++i)
            EXPECT_EQ(expand(names[i]), first) << names[i];
    }
    const auto bar = expand("BarChart2D appearance"); // already open: the click closes it
    EXPECT_TRUE(bar.empty());
    const auto reopened = expand("BarChart2D appearance");
    ASSERT_EQ(reopened.size(), 7u);
    EXPECT_EQ(reopened[5], "16...stacked");
    EXPECT_EQ(reopened[6], "32...proportional");
}

// The triangle opens every folder: 565 rows, of which 64 are folders and 501 are items.
TEST_F(ConstantsView, OpeningAllGivesEveryConstantAndClosingAllTheFoldersAgain) {
    triangle().userClick();
    ASSERT_EQ(constants().listCount(), 565);
    int folders = 0;
    std::size_t group = 0;
    std::vector<std::string> items;
    const auto& table = browser::constantTable();
    for (int row = 0; row < constants().listCount(); ++row) {
        if (constants().isFolder(row)) {
            EXPECT_TRUE(constants().expanded(row)) << row;
            EXPECT_EQ(constants().cell(row, 0), table[group++].name);
            ++folders;
        } else {
            items.push_back(constants().cell(row, 0));
        }
    }
    EXPECT_EQ(folders, 64);
    // Expected items are each group's members split on commas, taken in table order.
    std::vector<std::string> expected;
    for (const auto& g : table) {
        const fw::TextArray members = fw::Split(g.members, ",");
        expected.insert(expected.end(), members.items().begin(), members.items().end());
    }
    EXPECT_EQ(items, expected);

    // A second click closes every folder, leaving the 64 folder rows.
    triangle().userClick();
    EXPECT_EQ(rowTexts("lsConstants").size(), 64u);
    EXPECT_FALSE(triangle().value());
}

// Selecting and expanding constants must leave the function panes, the web link and the hidden
// link label as they were.
TEST_F(ConstantsView, SelectingRowsChangesNothingOutsideTheList) {
    pickView(browser::View::ByGroup);
    list("lsFunctionsByGroup").userClickDisclosure(0);
    list("lsFunctionsByGroup").userClickRow(1);
    const fw::Text header = pane("txFunctionHeader").text();
    const fw::Text description = pane("txDescription").text();
    const fw::Text examples = pane("txExamples").text();
    const fw::Text address = window().mWebLink;
    ASSERT_FALSE(header.empty());

    pickView(browser::View::Constants);
    EXPECT_FALSE(label("stWebLink").visible());
    const int colours = rowOf("Color constants");
    constants().userClickRow(colours);
    constants().userClickDisclosure(colours);
    // colours + 3 is the third item under the folder, matching the third stored member.
    constants().userClickRow(colours + 3);
    EXPECT_EQ(constants().text(), "    0 255 255...aqua");
    EXPECT_EQ(pane("txFunctionHeader").text(), header);
    EXPECT_EQ(pane("txDescription").text(), description);
    EXPECT_EQ(pane("txExamples").text(), examples);
    EXPECT_EQ(window().mWebLink, address);
    EXPECT_FALSE(label("stWebLink").visible());

    // Another view and back: rows, expanded state and selection are kept.
    pickView(browser::View::Notes);
    pickView(browser::View::Constants);
    // The Color constants folder is still open after the round trip, so its 144 items are still
    // listed.
    EXPECT_EQ(constants().listCount(), 64 + 144);
    EXPECT_EQ(constants().listIndex(), colours + 3);
    EXPECT_TRUE(triangle().value());
}

} // namespace
