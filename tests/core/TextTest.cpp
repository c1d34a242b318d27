/*
 * Exercises the Text helpers: case-insensitive comparison, substring and search functions that
 * count code points from position 1, delimiter fields, and the TextArray container's sort, search
 * and bounded insert.
 */
#include "Text.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Text, EqualityAndOrderingFoldAsciiCaseOnly) {
    EXPECT_TRUE(TextEquals("ChartData", "CHARTDATA"));
    EXPECT_FALSE(TextEquals("ChartData ", "ChartData"));
    EXPECT_FALSE(TextEquals("\xC3\xA9", "\xC3\x89")); // é and É stay apart
    // Comparison goes character by character, not by number: '1' sorts before '3', so "Barcode128"
    // precedes "Barcode39".
    EXPECT_LT(TextCompare("Barcode128", "Barcode39"), 0);
    EXPECT_LT(TextCompare("Barcode39", "Barcode93"), 0);
    EXPECT_LT(TextCompare("bar", "BarChart"), 0);
    EXPECT_LT(TextCompare(" ", "1"), 0);
    // Case folding goes toward lower case: '_' lies between 'Z' and 'a', so folding to upper case
    // would put "A" before "_" and fail this check.
    EXPECT_LT(TextCompare("_", "a"), 0);
    EXPECT_EQ(TextCompare("abc", "ABC"), 0);
}

TEST(Text, SubstringsCountCodePointsAndNeverThrow) {
    const Text s = "a\xC2\xA0"
                   "b\xE2\x80\x8B"
                   "c"; // a NBSP b ZWSP c
    EXPECT_EQ(Len(s), 5);
    EXPECT_EQ(Left(s, 2), "a\xC2\xA0");
    EXPECT_EQ(Right(s, 2), "\xE2\x80\x8B"
                           "c");
    EXPECT_EQ(Mid(s, 3, 1), "b");
    EXPECT_EQ(Mid(s, 4), "\xE2\x80\x8B"
                         "c");
    // Position 0 lies before the first character, so a length of 2 from there yields only the
    // first one.
    EXPECT_EQ(Mid(s, 0, 2), "a");
    EXPECT_EQ(Mid(s, 9, 2), "");
    EXPECT_EQ(Left(s, -1), "");
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(InStr(s, "c"), 5);
    EXPECT_EQ(InStr(s, "x"), 0);
    // The search starts at position 3 ('b'), so the first ';' is skipped and the second one, at 4,
    // is found.
    EXPECT_EQ(InStr(3, "a;b;c", ";"), 4);
    EXPECT_EQ(Asc(s), 'a');
    EXPECT_EQ(Asc(""), 0u);
    EXPECT_EQ(Asc("\xE2\x80\x8B"), 0x200Bu);
    EXPECT_EQ(Chr(0x2026), "\xE2\x80\xA6");
}

TEST(Text, FieldsKeepBlanksAndEmptyFields) {
    // An empty string has no fields, yet a string without the delimiter has one.
    EXPECT_EQ(CountFields("", ","), 0);
    EXPECT_EQ(CountFields("a", ","), 1);
    EXPECT_EQ(CountFields("  0...default,1...x", ","), 2);
    EXPECT_EQ(NthField("  0...default,1...x", ",", 1), "  0...default");
    EXPECT_EQ(NthField("a,,b", ",", 2), "");
    EXPECT_EQ(NthField("a,b", ",", 3), "");
    EXPECT_EQ(NthField("a,b", ",", 0), "");
    const TextArray parts = Split("a\rb\r-", "\r");
    ASSERT_EQ(parts.Count(), 3);
    EXPECT_EQ(parts[2], "-");
}

TEST(Text, ArraysSortStablyAndBoundInsertions) {
    TextArray a{"barcode39", "AddArc", "Barcode128", "addarc"};
    a.Sort();
    // The sort is stable: "AddArc" stays ahead of "addarc", its equal under case folding, as it
    // was in the input.
    EXPECT_EQ(a.items(), (std::vector<Text>{"AddArc", "addarc", "Barcode128", "barcode39"}));
    EXPECT_EQ(a.IndexOf("BARCODE128"), 2);
    EXPECT_EQ(a.IndexOf("nothing"), -1);
    // Four items allow insertion at 0 through 4, where 4 appends.
    EXPECT_THROW(a.Insert(5, "x"), std::out_of_range);
    a.Insert(4, "z");
    EXPECT_EQ(a.LastIndex(), 4);
    a.RemoveAll();
    EXPECT_EQ(a.LastIndex(), -1);
}
