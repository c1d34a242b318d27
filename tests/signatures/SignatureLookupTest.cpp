/*
 * Checks the lookup from a function name to its call signature: every key of the table is found as
 * written, in lowercase and in ASCII uppercase, and any other text, however close to a key, long
 * or malformed, yields the empty text.
 */
#include "SignatureTable.h"

#include <gtest/gtest.h>

#include <string>

using signatures::signatureOf;

TEST(SignatureLookup, EveryKeyIsFoundInAnyLetterCase) {
    for (const auto& entry : signatures::signatureTable()) {
        std::string upper = entry.name;
        // Raises ASCII letters only; any other byte, such as a digit in Barcode93, stays as it is.
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(signatureOf(entry.name), entry.signature);
        EXPECT_EQ(signatureOf(fw::Lowercase(entry.name)), entry.signature);
        EXPECT_EQ(signatureOf(upper), entry.signature);
    }
}

TEST(SignatureLookup, AnyTextGivesItsEntryOrTheEmptyText) {
    const std::string barcode93 = "Barcode93(left;top;width;height;text;color)";
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"Barcode93", barcode93},
        {"bArCoDe93", barcode93},
        {"CloseView", "CloseView()"},
        {"CurveFitting", "CurveFitting(seriesIndex;type)"},
        {"ErrorBars",
         "ErrorBars(seriesIndex;axisIndex;errorDirection;type;addlData1;addlData2;addlData3;"
         "addlData4)"},
        {"", ""},
        {"Charts", ""},
        {"Curve Fitting", ""},
        {"Error Bars", ""},
        {"Barcode93 ", ""},
        {" Barcode93", ""},
        {"Barcode93\u00A0", ""},
        {"Barcode9", ""},
        {barcode93, ""},
        {"Barc\u00F6de93", ""},
        {"\u00C4ddArc", ""},
        {"AddArc\u200B", ""},
        {std::string(100000, 'A'), ""},
        {"AddArc" + std::string(10000, 'x'), ""},
        {std::string("Add\0Arc", 7), ""},
        {"\xFF\xFE", ""},
    };
    // Only the first 40 characters go into a failure message, so the 100000-character case does
    // not flood the output.
    for (const auto& c : cases)
        EXPECT_EQ(signatureOf(c.name), c.expected) << c.name.substr(0, 40);
}
