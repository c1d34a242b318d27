/*
 * Checks the four format texts, the number and date/time format definitions and their example
 * tables, for both their layout in fixed columns and their wording. kCases gives each text's line
 * count and the 1-based numbers of its empty lines for the shared checks of width, trailing blanks
 * and ASCII. specifierLine splits a definition line into specifier and explanation column, while
 * parseRow and rowsOf split example rows into value, format and result and assert the column where
 * each starts. The other tests walk the definition texts from fixed line indices, so their
 * assumptions hold only while the line counts in kCases hold.
 */
#include "Descriptions.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace Descriptions;
using testsupport::linesOf;

namespace {

struct FormatCase {
    const char* name;
    textshape::Getter get;
    std::size_t lineCount;
    std::set<std::size_t> emptyLines; // 1-based
};

// Numbers are 1-based: the 2 in every entry means lines[1], just after the heading line, is empty.
const FormatCase kCases[] = {
    {"NumberFormatDefinition", getDescNumberFormatDefinition, 30, {2, 4, 8, 12, 16}},
    {"NumberFormatExamples", getDescNumberFormatExamples, 31, {2, 16, 21, 27}},
    {"DateTimeFormatDefinition",
     getDescDateTimeFormatDefinition,
     58,
     {2, 4, 8, 12, 17, 26, 39, 47}},
    {"DateTimeFormatExamples", getDescDateTimeFormatExamples, 12, {2, 7, 11}},
};

using Row = std::tuple<std::string, std::string, std::string>; // value, format, result

// Splits an example row into its three columns and checks that each starts where it must:
// the value in column 1, the quoted format in column `formatCol`, the result in `resultCol`
// (one column further left when it begins with "+", if `plusShifts`).
Row parseRow(const std::string& line, std::size_t formatCol, std::size_t resultCol,
             bool plusShifts) {
    // f is the 0-based index of the opening quote. With formatCol 23, the row "1234.5678" plus 13
    // blanks puts the quote at index 22, and the value is everything before it with trailing
    // blanks cut.
    const std::size_t f = formatCol - 1;
    std::string value = line.substr(0, f);
    // For an all-blank value column, find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // erase empties it. This is why continuation rows yield an empty value.
    value.erase(value.find_last_not_of(' ') + 1);
    // The value must start in column 1, and a blank must precede the quote so that value and
    // format never touch.
    EXPECT_TRUE(value.empty() || value[0] != ' ') << line;
    EXPECT_EQ(line.at(f), '"') << line;
    EXPECT_EQ(line.at(f - 1), ' ') << line;
    // The format ends at the next quote, so a format cannot itself contain a quote. Text such as
    // the parentheses in "(|+f2|)" belongs to the format because it lies inside the quotes.
    const std::size_t close = line.find('"', f + 1);
    const std::string format = line.substr(f + 1, close - f - 1);
    const std::size_t start = line.find_first_not_of(' ', close + 1);
    const std::string result = line.substr(start);
    // With plusShifts, a result starting with '+' begins one column further left so its digits
    // align with unsigned results. With resultCol 45, "1234.6" must start at index 44 and
    // "+1234.6" at index 43.
    const std::size_t expected = (plusShifts && result[0] == '+') ? resultCol - 2 : resultCol - 1;
    EXPECT_EQ(start, expected) << line;
    // At least one blank must separate the closing quote from the result.
    EXPECT_GT(start, close + 1) << line;
    return {value, format, result};
}

std::vector<Row> rowsOf(const std::vector<std::string>& lines, std::size_t formatCol,
                        std::size_t resultCol, bool plusShifts) {
    std::vector<Row> rows;
    // Starting at index 3 skips the "Examples:" heading, its empty line and the column header.
    // Empty lines between groups of rows are skipped too.
    for (std::size_t i = 3; i < lines.size(); ++i)
        if (!lines[i].empty()) rows.push_back(parseRow(lines[i], formatCol, resultCol, plusShifts));
    return rows;
}

// The specifier that starts a line, and the 1-based column where its explanation starts.
std::pair<std::string, std::size_t> specifierLine(const std::string& line) {
    // first is the specifier's index and end the blank after it. The returned column is 1-based:
    // ten blanks, then "u" at index 10, two blanks, then text at index 13 give column 14.
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t end = line.find(' ', first);
    return {line.substr(first, end - first), line.find_first_not_of(' ', end) + 1};
}

} // namespace

// Each text may hold only printable ASCII and line feeds, no line over 68 characters and no
// trailing blank, and its empty lines must fall exactly at the listed numbers.
TEST(FormatTexts, LineCountsEmptyLinesWidthAndAsciiOnly) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.get();
        const auto lines = linesOf(text);
        ASSERT_EQ(lines.size(), c.lineCount);
        std::set<std::size_t> empty;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) empty.insert(i + 1);
            EXPECT_LE(lines[i].size(), 68u) << lines[i];
            if (!lines[i].empty()) {
                EXPECT_NE(lines[i].back(), ' ') << lines[i];
            }
        }
        EXPECT_EQ(empty, c.emptyLines);
        // Reading bytes as unsigned char puts every byte of a multi-byte UTF-8 sequence at 0x80 or
        // above, so any non-ASCII character fails.
        for (unsigned char ch : text) {
            EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << int(ch);
        }
    }
}

TEST(FormatTexts, NumberDefinitionFixedLinesAndParagraphFacts) {
    const std::string text = getDescNumberFormatDefinition();
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "General structure:");
    EXPECT_EQ(lines[2], "\"[text] | [+!][power]specifier precision | [text]\"");
    EXPECT_EQ(lines[16], "- Specifiers: (required)");
    // The colon of this heading must sit at index 12, which is 1-based column 13.
    EXPECT_EQ(lines[16].find(':') + 1, 13u);
    for (const char* fact : {"\"|\"", "optional", "SetDecimalPoint(\",\")", "0.00123", "0,00123",
                             "SetThousandsSep(\",\")", "1234567", "1,234,567"})
        EXPECT_NE(text.find(fact), std::string::npos) << fact;
}

TEST(FormatTexts, NumberDefinitionSpecifierColumns) {
    const auto lines = linesOf(getDescNumberFormatDefinition());
    struct Spec {
        const char* letter;
        std::size_t lines;
        const char* fact;
    };
    // The specifiers in text order, from lines[17]. A single letter stands in column 11 and a
    // two-form entry like "e/E" starts in column 10. Every explanation starts in column 14.
    const Spec specs[] = {{"u", 1, "6 digits"},     {"i", 1, "integer"}, {"f", 1, "floating-point"},
                          {"e/E", 1, "scientific"}, {"g/G", 3, "-4"},    {"h/H", 2, "multiple"}};
    // at starts just after the Specifiers heading at lines[16] and advances by each entry's line
    // count. 1+1+1+1+3+2 = 9 lines end at 26, where the modifier lines begin.
    std::size_t at = 17;
    for (const Spec& s : specs) {
        SCOPED_TRACE(s.letter);
        const std::string& first = lines.at(at);
        const auto [spec, col] = specifierLine(first);
        EXPECT_EQ(spec, s.letter);
        EXPECT_EQ(first.find(s.letter) + 1, spec.size() == 1 ? 11u : 10u);
        EXPECT_EQ(col, 14u);
        std::string explanation = first.substr(13);
        // Continuation lines carry exactly 13 blanks so their text starts in column 14, like the
        // first line's. Joining them with a blank lets a fact span a line break.
        for (std::size_t k = 1; k < s.lines; ++k) {
            const std::string& more = lines.at(at + k);
            EXPECT_EQ(more.substr(0, 13), std::string(13, ' '));
            EXPECT_NE(more[13], ' ');
            explanation += " " + more.substr(13);
        }
        EXPECT_NE(explanation.find(s.fact), std::string::npos) << explanation;
        at += s.lines;
    }
    EXPECT_EQ(at, 26u);
    // lines[17] is the u specifier; it must also say that it takes no precision.
    EXPECT_NE(lines[17].find("no precision"), std::string::npos);
}

TEST(FormatTexts, NumberDefinitionModifierLines) {
    const auto lines = linesOf(getDescNumberFormatDefinition());
    const std::pair<const char*, std::vector<const char*>> modifiers[] = {
        {"- Precision:", {"0..9", "required", "u-format"}},
        {"-         +:", {"optional", "sign"}},
        {"-         !:", {"optional", "absolute value"}},
        {"-     Power:", {"optional", "integer", "-9..9", "10^power"}},
    };
    // The modifier lines are lines[26] to lines[29], the last four of the 30. Their labels are
    // right-aligned to 12 characters ending in ':', followed by one blank, with the text from
    // column 14.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& l = lines.at(26 + i);
        EXPECT_EQ(l.substr(0, 12), modifiers[i].first) << l;
        EXPECT_EQ(l[12], ' ') << l;
        EXPECT_NE(l[13], ' ') << l;
        for (const char* fact : modifiers[i].second)
            EXPECT_NE(l.find(fact), std::string::npos) << l << " / " << fact;
    }
}

TEST(FormatTexts, NumberExamplesRowsAndColumns) {
    const auto lines = linesOf(getDescNumberFormatExamples());
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "Examples:");
    // The header and first row are pinned exactly. They fix the format column at 23 and the result
    // column at 45 used by rowsOf below.
    EXPECT_EQ(lines[2], "  number          format specifier          result");
    EXPECT_EQ(lines[3], "1234.5678             \"|u|\"                 1234.57");
    const std::vector<Row> expected = {
        {"1234.5678", "|u|", "1234.57"},
        {"", "|f5|", "1234.56780"},
        {"", "|f4|", "1234.5678"},
        {"", "|f3|", "1234.568"},
        {"", "|f2|", "1234.57"},
        {"", "|f1|", "1234.6"},
        {"", "|f0|", "1235."},
        {"", "|i0|", "1235"},
        {"", "|i1|", "1230"},
        {"", "|i2|", "1200"},
        {"", "|i3|", "1000"},
        {"", "|i4|", "0"},
        {"", "|2f1|", "123456.8"},
        {"", "|-2f3|", "12.346"},
        {"", "|+f1|", "+1234.6"},
        {"", "|+-2f1|", "+12.3"},
        {"", "|e3|", "1.235e+03"},
        {"", "|+1E3|", "+1.235E+04"},
        {"12345.678", "|+H1|", "+12.3E+03"},
        {"0.00000012345678", "|g4|", "0.1235e-06"},
        {"0.00012345678", "|g6|", "0.000123"},
        {"0.12345", "|2f1|%", "12.3%"},
        {"1234567.89", "|-6f2| Mill $", "1.23 Mill $"},
        {"12.3456", "(|+f2|)", "(+12.35)"},
        {"-12.3456", "(|!f2|)", "(12.35)"},
    };
    // 31 lines, minus 3 heading lines and 3 empty lines between groups, leave the 25 expected
    // rows. The rows must appear in this order.
    EXPECT_EQ(rowsOf(lines, 23, 45, true), expected);
}

TEST(FormatTexts, DateTimeDefinitionGroupsAndColumns) {
    const auto lines = linesOf(getDescDateTimeFormatDefinition());
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[0], "General structure:");
    EXPECT_EQ(lines[2], "\"[text] | specifiers | [text]\"");
    const std::string paragraph = lines[4] + " " + lines[5] + " " + lines[6];
    for (const char* fact : {"\"|\"", "optional"})
        EXPECT_NE(paragraph.find(fact), std::string::npos) << fact;

    struct Group {
        std::size_t headingLine; // 1-based
        const char* heading;
        std::size_t column;
        std::vector<const char*> specifiers;
    };
    const Group groups[] = {
        {9, "Year specifiers:", 6, {"YY", "YYYY"}},
        {13, "Quarter specifiers:", 4, {"Q", "Qx", "QX"}},
        {18, "Month specifiers:", 7, {"M", "MM", "Mo", "Mon", "MON", "Month", "MONTH"}},
        {27,
         "Week specifiers:",
         9,
         {"W", "WY", "WWY", "WD1", "Wd2", "WD2", "Wd3", "WD3", "Weekday", "WEEKDAY"}},
        {40, "Day specifiers:", 5, {"D", "DD", "DY", "DDY", "Dx", "DX"}},
        {48,
         "Time specifiers:",
         6,
         {"h", "hh", "h12", "hh12", "m", "mm", "s", "ss", "ampm", "AMPM"}},
    };
    std::size_t specifierCount = 0;
    for (const Group& g : groups) {
        SCOPED_TRACE(g.heading);
        EXPECT_EQ(lines.at(g.headingLine - 1), g.heading);
        std::size_t at = g.headingLine;
        for (const char* expected : g.specifiers) {
            const std::string& l = lines.at(at);
            EXPECT_NE(l[0], ' ') << l;
            const auto [spec, col] = specifierLine(l);
            EXPECT_EQ(spec, expected);
            EXPECT_EQ(col, g.column) << l;
            ++at;
            // WY is the one specifier spread over two lines. Its continuation is indented 8
            // blanks, and the DateTimeOptions mention may fall on either line, so both are joined
            // before the search.
            if (spec == "WY") {
                EXPECT_EQ(lines.at(at).substr(0, 8), std::string(8, ' '));
                EXPECT_NE(lines.at(at)[8], ' ');
                EXPECT_NE((l + lines.at(at)).find("DateTimeOptions"), std::string::npos);
                ++at;
            }
            ++specifierCount;
        }
        // After a group's last specifier the next line must be empty or past the end. A group that
        // lists fewer specifiers than the text holds fails here.
        EXPECT_TRUE(at == lines.size() || lines.at(at).empty()) << "group runs on at " << at;
    }
    // 2 + 3 + 7 + 10 + 6 + 10 = 38 specifiers across the six groups.
    EXPECT_EQ(specifierCount, 38u);
}

TEST(FormatTexts, DateTimeDefinitionExplanationFacts) {
    const auto lines = linesOf(getDescDateTimeFormatDefinition());
    std::map<std::string, std::string> byName;
    std::string last;
    // Starting at lines[8], the Year heading, the loop skips headings ending in ':' and empty
    // lines. It appends indented lines to the last specifier and keys every other line by its
    // specifier, with text from its explanation column.
    for (std::size_t i = 8; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty() || l.back() == ':') continue;
        if (l[0] == ' ') {
            byName[last] += " " + l.substr(l.find_first_not_of(' '));
            continue;
        }
        const auto [spec, col] = specifierLine(l);
        last = spec;
        byName[spec] = l.substr(col - 1);
    }
    const std::vector<std::pair<const char*, std::vector<const char*>>> facts = {
        {"YY", {"without century"}},
        {"YYYY", {"four digits"}},
        {"Q", {"quarter", "1..4"}},
        {"Qx", {"English ordinal suffix", "not localized"}},
        {"QX", {"Qx", "upper case"}},
        {"M", {"month", "1..12"}},
        {"MM", {"leading 0", "01..12"}},
        {"Mo", {"first letter", "month name", "upper case"}},
        {"Mon", {"abbreviated month name", "localized"}},
        {"MON", {"abbreviated month name", "upper case"}},
        {"Month", {"month name", "localized"}},
        {"MONTH", {"month name", "upper case"}},
        {"W", {"Sunday 1", "Monday 2", "Saturday 7"}},
        {"WY", {"week of the year", "1..53", "DateTimeOptions()"}},
        {"WWY", {"leading 0", "01..53"}},
        {"WD1", {"first letter", "weekday name", "upper case"}},
        {"Wd2", {"two-letter abbreviation", "weekday name"}},
        {"WD2", {"Wd2", "upper case"}},
        {"Wd3", {"abbreviated weekday name", "localized"}},
        {"WD3", {"abbreviated weekday name", "upper case"}},
        {"Weekday", {"weekday name", "localized"}},
        {"WEEKDAY", {"weekday name", "upper case"}},
        {"D", {"day of the month", "1..31"}},
        {"DD", {"leading 0", "01..31"}},
        {"DY", {"day of the year", "1..366"}},
        {"DDY", {"leading zeros", "001..366"}},
        {"Dx", {"English ordinal suffix", "not localized", "1st..31st"}},
        {"DX", {"Dx", "upper case"}},
        {"h", {"24-hour", "0..23"}},
        {"hh", {"24-hour", "leading 0", "00..23"}},
        {"h12", {"12-hour", "1..12"}},
        {"hh12", {"12-hour", "leading 0", "01..12"}},
        {"m", {"minute", "0..59"}},
        {"mm", {"minute", "leading 0", "00..59"}},
        {"s", {"second", "0..59"}},
        {"ss", {"second", "leading 0", "00..59"}},
        {"ampm", {"\"am\"", "\"pm\"", "h12", "hh12"}},
        {"AMPM", {"\"AM\"", "\"PM\"", "h12", "hh12"}},
    };
    // Equal sizes mean the parse found no specifier beyond the 38 listed.
    EXPECT_EQ(byName.size(), facts.size());
    for (const auto& [name, wanted] : facts) {
        ASSERT_TRUE(byName.count(name)) << name;
        for (const char* fact : wanted)
            EXPECT_NE(byName[name].find(fact), std::string::npos) << name << ": " << fact;
    }
    // Mo gives only the first letter of the month, so unlike Mon its explanation must not call it
    // abbreviated.
    EXPECT_EQ(byName["Mo"].find("abbreviated"), std::string::npos);
}

TEST(FormatTexts, DateTimeExamplesRowsAndColumns) {
    const auto lines = linesOf(getDescDateTimeFormatExamples());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Examples:");
    EXPECT_EQ(lines[2], "date/time          format specifier        result");
    // The header's columns, 20 and 44, match those passed to rowsOf. plusShifts is off because no
    // result here starts with '+'.
    EXPECT_EQ(lines[2].find("format specifier") + 1, 20u);
    EXPECT_EQ(lines[2].find("result") + 1, 44u);
    const std::vector<Row> expected = {
        {"7/31/2017", "|M/D/YY|", "7/31/17"},
        {"", "|D.M.YYYY|", "31.7.2017"},
        {"", "|YYYYMMDD|", "20170731"},
        {"1:58:04", "|h:mm:ss|", "1:58:04"},
        {"", "|hh:mm|", "01:58"},
        {"", "Time:|h:mm:ss|", "Time: 1:58:04"},
        {"14:05:32", "|h12:mm ampm|", "2:05 pm"},
    };
    EXPECT_EQ(rowsOf(lines, 20, 44, false), expected);
}
