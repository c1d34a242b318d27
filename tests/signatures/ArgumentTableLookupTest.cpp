/*
 * Checks that argumentsOf returns the table's own entry for every key, whether written as stored,
 * lowercased or uppercased, and returns null for any other text. The other texts include group
 * names, keys with an extra or changed character, a whole signature, an embedded null and a very
 * long string.
 */
#include "ArgumentTable.h"

#include <gtest/gtest.h>

#include <string>

using signatures::argumentsOf;

TEST(ArgumentTableLookup, EveryKeyIsFoundInAnyLetterCase) {
    for (const auto& entry : signatures::argumentTable()) {
        std::string upper = entry.name;
        // Only ASCII letters a to z are shifted, so the uppercased key differs from the stored one
        // only in letter case.
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The address is compared, not the contents, so the lookup must hand back the table's own
        // entry and not a copy.
        EXPECT_EQ(argumentsOf(entry.name), &entry);
        EXPECT_EQ(argumentsOf(fw::Lowercase(entry.name)), &entry);
        EXPECT_EQ(argumentsOf(upper), &entry);
    }
}

TEST(ArgumentTableLookup, AnyOtherTextFindsNoEntry) {
    // Before the negative cases, two lowercase keys must resolve, one with six rows and one with
    // none.
    ASSERT_NE(argumentsOf("barcode128"), nullptr);
    EXPECT_EQ(argumentsOf("barcode128")->rows.size(), 6u);
    ASSERT_NE(argumentsOf("closechart"), nullptr);
    EXPECT_TRUE(argumentsOf("closechart")->rows.empty());

    const std::string others[] = {
        "",
        "Charts",
        "Curve Fitting",
        "Error Bars",
        "Barcode128 ",
        " Barcode128",
        "Barcode128\u00A0",
        "Barcode12",
        "Barcode128(left;top;width;height;text;color)",
        "Barc\u00F6de128",
        "AddArc\u200B",
        std::string(100000, 'A'),
        std::string("Add\0Arc", 7),
        "\xFF\xFE",
    };
    for (const std::string& name : others)
        EXPECT_EQ(argumentsOf(name), nullptr) << name.substr(0, 40);
}
