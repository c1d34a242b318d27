/*
 * Checks the signature table against the function groups and a fixed reference. Its keys must be
 * exactly the groups' members, sorted with letter case ignored. Each signature must have the form
 * Name(arguments), with distinct argument names and well-formed numbered runs. Its counts of
 * items, its lengths and its extremes must match fixed figures. itemsOf cuts out the items between
 * the parentheses for the last two tests.
 */
#include "SignatureTable.h"
#include "FunctionGroups.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

using signatures::SignatureEntry;
using signatures::signatureTable;

namespace {

// The items between the parentheses; "..." counts as one item.
fw::TextArray itemsOf(const std::string& signature) {
    // Assumes ')' ends the signature right after the items: for "CurveFitting(seriesIndex;type)",
    // open is 12, so the substring starts at 13, is 30 - 12 - 2 = 16 long, and gives seriesIndex
    // and type.
    const std::size_t open = signature.find('(');
    return fw::Split(signature.substr(open + 1, signature.size() - open - 2), ";");
}

} // namespace

TEST(SignatureTable, KeysAreExactlyTheGroupMembersInAlphabeticalOrder) {
    std::set<std::string> members;
    for (const auto& group : testdata::functionGroups) {
        const fw::TextArray names = fw::Split(group.members, ",");
        members.insert(names.items().begin(), names.items().end());
    }
    // A set counts a name listed in two groups once, so 171 is the number of distinct members.
    ASSERT_EQ(members.size(), 171u);

    const auto& table = signatureTable();
    ASSERT_EQ(table.size(), 171u);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < table.size(); ++i) {
        keys.insert(table[i].name);
        // Strictly ascending with letter case ignored: also keeps the keys distinct that way.
        if (i > 0) {
            EXPECT_LT(fw::TextCompare(table[i - 1].name, table[i].name), 0) << table[i].name;
        }
    }
    EXPECT_EQ(keys, members);

    // No group name may also be a key, compared with letter case ignored.
    for (const auto& group : testdata::functionGroups)
        for (const SignatureEntry& entry : table)
            EXPECT_FALSE(fw::TextEquals(group.name, entry.name)) << group.name;
}

TEST(SignatureTable, EverySignatureHasTheCallForm) {
    // Group 1 is the key before the parenthesis and group 2 everything inside; regex_match needs
    // the whole text, so ')' must be the last character.
    const std::regex form(R"(([A-Za-z0-9]+)\((.*)\))");
    const std::regex argument("[a-z][A-Za-z0-9]*");
    // A numbered member: group 1 is its stem and group 2 its digits, so addlData3 gives addlData
    // and 3.
    const std::regex numbered("([a-z][A-Za-z]*)([0-9]+)");
    // Runs are counted by the number of their highest member: the reference has 12 runs ending at
    // 10000 and 11 ending at 1000.
    std::map<std::string, int> runsByHighest;
    for (const SignatureEntry& entry : signatureTable()) {
        const std::string signature = entry.signature;
        SCOPED_TRACE(signature);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(signature, match, form));
        EXPECT_EQ(match[1].str(), entry.name);
        if (match[2].str().empty()) continue;

        const fw::TextArray items = itemsOf(signature);
        std::set<std::string> seen;
        for (int i = 0; i < items.Count(); ++i) {
            if (items[i] == "...") {
                // A run: first two members numbered 1 and 2, "...", the highest member last.
                ASSERT_EQ(i, items.Count() - 2);
                std::smatch first, second, last;
                ASSERT_TRUE(std::regex_match(items[i - 2], first, numbered));
                ASSERT_TRUE(std::regex_match(items[i - 1], second, numbered));
                ASSERT_TRUE(std::regex_match(items[i + 1], last, numbered));
                EXPECT_EQ(first[2].str(), "1");
                EXPECT_EQ(second[2].str(), "2");
                EXPECT_EQ(first[1].str(), second[1].str());
                EXPECT_EQ(first[1].str(), last[1].str());
                ++runsByHighest[last[2].str()];
                continue;
            }
            EXPECT_TRUE(std::regex_match(items[i], argument)) << items[i];
            // Every item but "..." must be a distinct name that starts in lowercase, including the
            // numbered members on both sides of a run.
            EXPECT_TRUE(seen.insert(items[i]).second) << "repeated " << items[i];
        }
    }
    EXPECT_EQ(runsByHighest, (std::map<std::string, int>{{"10000", 12}, {"1000", 11}}));
}

TEST(SignatureTable, ItemCountsAndLengthsMatchTheReference) {
    // Index = number of items between the parentheses.
    const std::vector<int> expectedByItems = {3,  11, 13, 19, 20, 20, 29, 13,
                                              10, 7,  4,  11, 5,  3,  2,  1};
    // The 16 expected counts add up to 171, one for each entry: 3 signatures have no items and 1
    // has 15. A signature with 16 or more items stops at the assert below.
    std::vector<int> byItems(expectedByItems.size(), 0);
    int upTo73 = 0, longer = 0;
    // Both extremes start at the first entry, and the strict comparisons keep the earliest of
    // equal lengths.
    std::string shortest = signatureTable().front().signature, longest = shortest;
    std::string longestKey, exactly73;
    for (const SignatureEntry& entry : signatureTable()) {
        const std::string signature = entry.signature;
        const int items =
            fw::Len(signature) == fw::Len(entry.name) + 2 ? 0 : itemsOf(signature).Count();
        ASSERT_LT(items, static_cast<int>(byItems.size())) << signature;
        ++byItems[static_cast<std::size_t>(items)];

        const int len = fw::Len(signature);
        // No signature is 74 characters long; together with upTo73 and longer, this fixes the
        // reference's split at 73: 92 at most, 79 beyond.
        EXPECT_NE(len, 74) << signature;
        (len <= 73 ? upTo73 : longer)++;
        // Names of all 73-character signatures, joined; the reference has one, so this is a single
        // key.
        if (len == 73) exactly73 += entry.name;
        if (len < fw::Len(shortest)) shortest = signature;
        if (len > fw::Len(longest)) longest = signature;
        if (fw::Len(entry.name) > fw::Len(longestKey)) longestKey = entry.name;
    }
    EXPECT_EQ(byItems, expectedByItems);
    EXPECT_EQ(upTo73, 92);
    EXPECT_EQ(longer, 79);
    EXPECT_EQ(exactly73, "PieChartLabelOptions");
    EXPECT_EQ(shortest, "CloseView()");
    EXPECT_EQ(fw::Len(longest), 203);
    EXPECT_EQ(longest.substr(0, 13), "HighLowChart(");
    EXPECT_EQ(longestKey, "PieChartCenterLabelBackground");
    EXPECT_EQ(fw::Len(longestKey), 29);
}
