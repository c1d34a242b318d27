/*
 * Checks properties shared by all 180 texts of the module: that each getter returns the same text
 * on every call, which code points may appear, how lines group into blocks, which lines are
 * indented and by how much, where the special characters stand, how often a text names its own
 * function, and that no word takes a listed British spelling. allTexts builds one registry, only
 * once, from the description table plus nine format and note getters. textsOf filters that
 * registry by Kind, and every test walks it. The helpers in the anonymous namespace classify
 * single lines and words for the indentation and spelling tests.
 */
#include "DescriptionTable.h"
#include "Descriptions.h"
#include "Text.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::countOf;
using testsupport::linesOf;
using textshape::blockSizes;

// Separates the texts so that rules can differ by kind: only descriptions are held to the allowed
// code points, format texts may hold no character above ASCII, and only notes carry the zero-width
// characters.
enum class Kind { Description, Format, Note };

// One getter under the name the tests report and match against. For example,
// TextsNameTheirOwnFunctionWithParentheses builds "ChartData()" from the name "ChartData".
struct Entry {
    std::string name;
    Kind kind;
    fw::Text (*get)();
};

// The 180 getters of the module: 171 descriptions, 4 format texts, 5 note texts.
const std::vector<Entry>& allTexts() {
    // The function-local static is built by an immediately invoked lambda on the first call, so
    // the table is read once and every later call returns the same vector.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        // Description names come from the table's entries. The name must equal the function name
        // used inside the text, because the naming test searches for name + "()".
        for (const auto& e : descriptions::descriptionTable())
            out.push_back({e.name, Kind::Description, e.getter});
        // The format and note getters are not in the description table, so they are appended by
        // hand: 171 table entries plus these 9 give the 180 asserted by the first test.
        out.push_back(
            {"NumberFormatDefinition", Kind::Format, &Descriptions::getDescNumberFormatDefinition});
        out.push_back(
            {"NumberFormatExamples", Kind::Format, &Descriptions::getDescNumberFormatExamples});
        out.push_back({"DateTimeFormatDefinition", Kind::Format,
                       &Descriptions::getDescDateTimeFormatDefinition});
        out.push_back(
            {"DateTimeFormatExamples", Kind::Format, &Descriptions::getDescDateTimeFormatExamples});
        out.push_back({"NoteImageQuality", Kind::Note, &Descriptions::getDescNoteImageQuality});
        out.push_back({"NoteTexts", Kind::Note, &Descriptions::getDescNoteTexts});
        out.push_back({"NoteComments", Kind::Note, &Descriptions::getDescNoteComments});
        out.push_back({"NoteFilePathSyntax", Kind::Note, &Descriptions::getDescNoteFilePathSyntax});
        out.push_back({"NoteDeprecations", Kind::Note, &Descriptions::getDescNoteDeprecations});
        return out;
    }();
    return entries;
}

// Returns a new vector of copies in registry order. Each call filters the whole registry again.
std::vector<Entry> textsOf(Kind kind) {
    std::vector<Entry> out;
    for (const Entry& e : allTexts())
        if (e.kind == kind) out.push_back(e);
    return out;
}

// Counts leading spaces only, not tabs: "     Foo(" gives 5, an empty line gives 0, and a line of
// blanks only gives its full length.
int leadingBlanks(const std::string& line) {
    return static_cast<int>(line.find_first_not_of(' ') == std::string::npos
                                ? line.size()
                                : line.find_first_not_of(' '));
}

// A sample line: a call of the script language, as "ChartData(...".
bool isCall(const std::string& text) {
    // Accepts an upper-case first letter, then letters or digits, then '('. "ChartData(1" passes,
    // while "x(1)", "Chart Data(" and a bare "ChartData" fail. An empty string fails on the first
    // check.
    std::size_t i = 0;
    if (i >= text.size() || !std::isupper(static_cast<unsigned char>(text[i]))) return false;
    while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])))
        ++i;
    return i < text.size() && text[i] == '(';
}

// The runs of ASCII letters of a text, in lower case.
std::set<std::string> wordsOf(const std::string& text) {
    std::set<std::string> out;
    std::string word;
    // The appended blank flushes a word that ends the text. Any non-letter splits words, so
    // "valueList1" yields "valuelist", and "Gray-colour" yields "gray" and "colour".
    for (const char c : text + ' ') {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            out.insert(word);
            word.clear();
        }
    }
    return out;
}

} // namespace

// Calling each getter twice and comparing the results fails for any getter whose text depends on
// state that changes between calls.
TEST(DescriptionsModule, HoldsOneHundredEightyTextsThatNeverChange) {
    ASSERT_EQ(allTexts().size(), 180u);
    EXPECT_EQ(textsOf(Kind::Description).size(), 171u);
    for (const Entry& e : allTexts())
        EXPECT_EQ(e.get(), e.get()) << e.name;
}

TEST(DescriptionsModule, TextsArePlainUnicodeJoinedByLineEndings) {
    for (const Entry& e : allTexts()) {
        const fw::Text text = e.get();
        for (const std::uint32_t c : fw::codePoints(text)) {
            // C0 controls and DEL through U+009F are rejected, with the line feed as the one
            // exception, so tabs and carriage returns fail. U+FFFD is reported as text that was
            // not valid UTF-8.
            const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
            EXPECT_TRUE(!control || c == '\n') << e.name << ": U+" << std::hex << c;
            EXPECT_NE(c, 0xFFFDu) << e.name << ": not UTF-8";
        }
        // The guard keeps front() and back() off an empty text; HeatMapOptions is one.
        if (!text.empty()) {
            EXPECT_NE(text.front(), '\n') << e.name;
            EXPECT_NE(text.back(), '\n') << e.name;
        }
        // Only the Texts note separates two paragraphs by two empty lines.
        EXPECT_EQ(countOf(text, "\n\n\n"), e.name == "NoteTexts" ? 1 : 0) << e.name;
    }
}

// Each description falls into exactly one shape class: 1 empty + 67 single-line + 2 two-line + 101
// blocked = 171. Any other shape is reported by ADD_FAILURE. Two examples are a single block of
// three lines, or more than 14 blocks.
TEST(DescriptionsModule, DescriptionTextsHaveTheirBlockShapes) {
    std::vector<std::string> empty, twoLines;
    int single = 0, blocked = 0, withLongBlocks = 0;
    for (const Entry& e : textsOf(Kind::Description)) {
        const fw::Text text = e.get();
        const std::vector<int> blocks = blockSizes(text);
        const int lines = static_cast<int>(linesOf(text).size());
        if (lines == 0)
            empty.push_back(e.name);
        else if (lines == 1)
            ++single;
        else if (blocks.size() == 1 && lines == 2)
            twoLines.push_back(e.name);
        else if (blocks.size() >= 2 && blocks.size() <= 14)
            ++blocked;
        else
            ADD_FAILURE() << e.name << ": " << lines << " lines in " << blocks.size() << " blocks";
        // This count is independent of the shape class: it counts texts with at least one block of
        // two or more lines, so a single-line text never counts.
        if (std::any_of(blocks.begin(), blocks.end(), [](int size) { return size > 1; }))
            ++withLongBlocks;
        // ChartData is exempt from the limit of 46 lines because it is checked exactly below: 47
        // lines in 14 blocks, the top of the blocked range.
        if (e.name != "ChartData") {
            EXPECT_LT(lines, 47) << e.name;
        }
    }
    EXPECT_EQ(empty, std::vector<std::string>{"HeatMapOptions"});
    EXPECT_EQ(single, 67);
    EXPECT_EQ(twoLines, (std::vector<std::string>{"ArrowStyle", "FillStyle"}));
    EXPECT_EQ(blocked, 101);
    EXPECT_EQ(withLongBlocks, 32);
    const fw::Text chartData = Descriptions::getDescChartData();
    EXPECT_EQ(linesOf(chartData).size(), 47u);
    EXPECT_EQ(blockSizes(chartData).size(), 14u);
}

TEST(DescriptionsModule, OnlySamplesOptionRowsAndFormulasAreIndented) {
    // Indented lines by text: {blanks, lines}.
    std::map<std::string, std::map<int, int>> indents;
    int samples = 0, optionRows = 0;
    std::set<std::string> sampleTexts, optionTexts;
    for (const Entry& e : textsOf(Kind::Description)) {
        for (const std::string& line : linesOf(e.get())) {
            const int blanks = leadingBlanks(line);
            if (blanks == 0) continue;
            ++indents[e.name][blanks];
            // Only five-blank lines are split further. A call after the indent, checked on
            // substr(5), is a sample; any other five-blank line is an option row. ChartData and
            // LineStyle hold both kinds.
            if (blanks != 5) continue;
            if (isCall(line.substr(5))) {
                ++samples;
                sampleTexts.insert(e.name);
            } else {
                ++optionRows;
                optionTexts.insert(e.name);
            }
        }
    }
    EXPECT_EQ(samples, 24);
    EXPECT_EQ(sampleTexts, (std::set<std::string>{"ChartData", "ChartDataUpperLimits",
                                                  "ChartDataLowerLimits", "LineStyle"}));
    EXPECT_EQ(optionRows, 23);
    EXPECT_EQ(optionTexts, (std::set<std::string>{"ChartData", "BorderStyle", "LineStyle",
                                                  "LabelStyle", "AreaChart2D"}));
    // Apart from the five-blank lines, only these lines begin with a blank.
    std::map<std::string, std::map<int, int>> others;
    // Every indent other than five is copied into others, so the exact map below pins each
    // remaining indented line. For example, PolarChart has two lines with four blanks.
    for (const auto& [name, byBlanks] : indents)
        for (const auto& [blanks, count] : byBlanks)
            if (blanks != 5) others[name][blanks] = count;
    EXPECT_EQ(others, (std::map<std::string, std::map<int, int>>{
                          {"PolarChart", {{4, 2}}},
                          {"MovingAverageOptions", {{3, 4}}},
                          {"AddText", {{1, 1}}},
                      }));
}

TEST(DescriptionsModule, SpecialCharactersStandWhereTheyBelong) {
    // The set limits descriptions only. Format texts may hold no code point above ASCII at all.
    // Note texts are checked here only by their counts of no-break and zero-width characters.
    const std::set<std::uint32_t> allowed = {0x00A0, 0x2014, 0x2013, 0x00B1, 0x00B0,
                                             0x2022, 0x2018, 0x2019, 0x201C, 0x201D,
                                             0x03C6, 0x2264, 0x00E9, 0x0301};
    std::map<Kind, int> noBreak, zeroWidth;
    std::set<std::string> noBreakDescriptions;
    for (const Entry& e : allTexts()) {
        const fw::Text text = e.get();
        // std::map::operator[] starts each kind's count at 0.
        noBreak[e.kind] += countOf(text, "\u00a0");
        zeroWidth[e.kind] += countOf(text, "\u200b");
        if (e.kind == Kind::Description && countOf(text, "\u00a0") > 0)
            noBreakDescriptions.insert(e.name);
        for (const std::uint32_t c : fw::codePoints(text)) {
            if (c < 0x80) continue;
            EXPECT_NE(e.kind, Kind::Format) << e.name << ": U+" << std::hex << c;
            if (e.kind == Kind::Description) {
                EXPECT_TRUE(allowed.count(c)) << e.name << ": U+" << std::hex << c;
            }
        }
        // U+0301 may appear only in AddPath. There it follows "Be" in exactly two spellings of the
        // word, beside at least one precomposed spelling.
        if (e.name != "AddPath") {
            EXPECT_EQ(countOf(text, "\u0301"), 0) << e.name;
        }
    }
    EXPECT_EQ(noBreak[Kind::Description], 3);
    EXPECT_EQ(noBreakDescriptions,
              (std::set<std::string>{"PictureStyle", "AddPicture", "SaveAsPNGFile"}));
    EXPECT_EQ(noBreak[Kind::Note], 41);
    EXPECT_EQ(zeroWidth[Kind::Description], 0);
    EXPECT_EQ(zeroWidth[Kind::Note], 16);

    // 15 zero-width characters after a semicolon plus 1 after a backslash make up all 16 counted
    // in the notes above.
    int afterSemicolon = 0, afterBackslash = 0;
    for (const Entry& e : textsOf(Kind::Note)) {
        afterSemicolon += countOf(e.get(), ";\u200b");
        afterBackslash += countOf(e.get(), "\\\u200b");
    }
    EXPECT_EQ(afterSemicolon, 15);
    EXPECT_EQ(afterBackslash, 1);

    const fw::Text addPath = Descriptions::getDescAddPath();
    EXPECT_GT(countOf(addPath, "B\u00e9zier"), 0);
    EXPECT_EQ(countOf(addPath, "Be\u0301zier"), 2);
}

// A text counts once if its own name followed by "()" appears at the start or after a
// non-alphanumeric character. This rejects longer names with the same ending, such as
// "ChartData()" inside "UpperChartData()". The break stops at the first qualifying hit, so 138
// counts texts, not mentions.
TEST(DescriptionsModule, TextsNameTheirOwnFunctionWithParentheses) {
    int naming = 0;
    for (const Entry& e : textsOf(Kind::Description)) {
        const std::string text = e.get();
        const std::string call = e.name + "()";
        for (std::size_t at = text.find(call); at != std::string::npos;
             at = text.find(call, at + 1)) {
            if (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]))) {
                ++naming;
                break;
            }
        }
    }
    EXPECT_EQ(naming, 138);
}

// The prose spells American English, as the script language's own words do ("color", "center",
// "gray"): no word of any text has one of these British forms.
TEST(DescriptionsModule, TextsUseAmericanSpelling) {
    const std::vector<std::string> britishForms = {
        "colour\\w*",
        "centre[sd]?",
        "grey\\w*",
        "(behavi|fav|flav|hon|neighb)our\\w*",
        "(label|model|travel|cancel|signal|level|channel)l(ed|ing)",
        "\\w*(optim|organ|recogn|minim|maxim|normal|custom|initial|visual|synchron|summar|serial"
        "|categor|priorit|util|real|standard|emphas|special|local|author|character)"
        "is(e|es|ed|ing|ation|ations)",
        "analys(e|ed|ing)",
        "(catalog|dialog)ue\\w*",
        "licence\\w*",
        "(centi|milli|kilo)?metres?",
        "litres?",
        "fibres?",
        "whilst",
        "amongst",
        "programmes?",
    };
    // The forms are joined into one alternation. regex_match needs the whole word to match, so
    // "colourful" matches "colour\\w*" while "discolour" does not.
    std::string pattern;
    for (const std::string& form : britishForms)
        pattern += (pattern.empty() ? "" : "|") + form;
    const std::regex british(pattern);
    // Each distinct word is checked once. The map keeps the texts that use it, so a failure names
    // the alphabetically first of them.
    std::map<std::string, std::set<std::string>> textsByWord;
    for (const Entry& e : allTexts())
        for (const std::string& word : wordsOf(e.get()))
            textsByWord[word].insert(e.name);
    for (const auto& [word, names] : textsByWord)
        EXPECT_FALSE(std::regex_match(word, british)) << word << " in " << *names.begin();
}
