/*
 * Checks the long note texts, which the getters return as fw::Text; the tests search, index and
 * split that type like a byte string. Each NoteCase gives a getter with its line count, its
 * 1-based empty lines, its counts of no-break (U+00A0) and zero-width (U+200B) spaces, its exact
 * lines and its prose facts. The parameterized NoteText suite runs five checks on each note and
 * labels each instance with the note's name. Free-standing tests then check totals across all
 * notes, where zero-width spaces may appear, the column alignment of inline comments, dashed
 * headings, and how the version name is spaced in two notes.
 */
#include "Descriptions.h"
#include "Text.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using testsupport::countOf;
using testsupport::linesOf;

namespace {

// Both markers are multi-byte UTF-8 sequences, so find and countOf match bytes, and
// kZeroWidth.size() is a byte length, not 1.
const std::string kNoBreak = "\u00A0";
const std::string kZeroWidth = "\u200B";

// fixedLines pairs a 1-based line number with that line's full expected text.
struct NoteCase {
    const char* name;
    fw::Text (*getter)();
    int lineCount;
    std::vector<int> emptyLines; // 1-based
    int noBreakSpaces;
    int zeroWidthSpaces;
    std::vector<std::pair<int, std::string>> fixedLines;
    std::vector<std::pair<int, std::string>> proseFacts; // a prose line and a text it holds
};

// gtest calls PrintTo to show a parameter in failure output. Printing only the name keeps messages
// short instead of dumping every vector.
void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<NoteCase>& noteCases() {
    static const std::vector<NoteCase> cases = {
        {"ImageQuality",
         Descriptions::getDescNoteImageQuality,
         14,
         {2, 5, 13},
         12,
         11,
         {
             {6, "Examples:"},
             {7, "OpenDrawing(800;\u200B600)        /*\u00A0PNG bitmap, optimized for screen "
                 "display.\u00A0*/"},
             {8, "OpenDrawing(800;\u200B600;\u200Bscreen) /*\u00A0Same as "
                 "OpenDrawing(800;600)\u00A0*/"},
             {9, "OpenDrawing(800;\u200B600;\u200B0)      /*\u00A0Same as "
                 "OpenDrawing(800;600)\u00A0*/"},
             {10, "OpenDrawing(800;\u200B600;\u200Bprint)  /*\u00A0PNG bitmap, opt. for "
                  "printing (300 dpi)\u00A0*/"},
             {11, "OpenDrawing(800;\u200B600;\u200B-1)     /*\u00A0Same as "
                  "OpenDrawing(800;600;print)\u00A0*/"},
             {12, "OpenDrawing(800;\u200B600;\u200B3.5)    /*\u00A0High resolution PNG bitmap: "
                  "2800x2100\u00A0*/"},
         },
         {
             {1, "OpenDrawing()"},
             {1, "FileMaker 13"},
             {1, "Advanced Graphic"},
             {1, "\"Crop to frame\""},
             {3, "\"resolution\""},
             {4, "\"screen\""},
             {4, "Retina"},
             {4, "HighDPI"},
             {4, "zoom level"},
             {14, "0.25"},
             {14, "\"OpenDrawing(800;600;print)\""},
             {14, "\"[Save Records As PDF]\""},
             {14, "\"[Export Field Contents]\""},
         }},
        {"Texts",
         Descriptions::getDescNoteTexts,
         16,
         {2, 4, 9, 10, 12},
         0,
         5,
         {
             {1, "Entering texts in FileMaker\u2019s \"Specify Calculation\" dialog box:"},
             {5, "zqgr_DrawChart("},
             {6, "\"OpenDrawing(180;\u200B50)"},
             {7, "   AddText(20;\u200B30;\\\"Company Sample Freight\\\")"},
             {8, " CloseDrawing()\")"},
             {13, "zqgr_DrawChart("},
             {14, "\"OpenDrawing(180;\u200B50)"},
             {15, "   AddText(20;\u200B30;\\\u200B\"Company \\\\\\\"Sample Freight\\\\\\\"\\\")"},
             {16, " CloseDrawing()\")"},
         },
         {
             {3, "backslash"},
             {3, "For example:"},
             {11, "three backslashes"},
             {11, "For example:"},
         }},
        {"Comments",
         Descriptions::getDescNoteComments,
         2,
         {},
         2,
         0,
         {},
         {
             {1, "\"Specify Calculation\""},
             {1, "\"//\""},
             {1, "end of the script"},
             {2, "\"/*\u00A0...\u00A0*/\""},
             {2, "\"\u00B6\""},
         }},
        {"FilePathSyntax",
         Descriptions::getDescNoteFilePathSyntax,
         81,
         {2, 6, 11, 18, 23, 31, 35, 41, 48, 52, 59, 63, 69, 74, 78},
         27,
         0,
         {
             {3, "--------------------"},
             {4, "Absolute File Paths:"},
             {5, "--------------------"},
             {7, "macOS:"},
             {8, "------"},
             {9, "Syntax variant 1: /users/user_name/folder_path/file_name"},
             {10, "Syntax variant 2: /Volumes/volume/folder_path/file_name"},
             {12, "Examples:"},
             {13, "SaveAsPNGFile(\"/users/mevro/desktop/graph123.png\")"},
             {14, "SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/users/mevro/desktop/graph123.png\")"},
             {15, "SaveAsPNGFile(\"/Volumes/Backup\u00A0HD/graphs/graph123.png\")"},
             {16, "SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/graph123.png\")"},
             {17, "SaveAsPDFFile(\"/Volumes/Macintosh\u00A0HD/Library/FileMaker\u00A0Server/Data/"
                  "Documents/graph123.pdf\")"},
             {19, "Windows:"},
             {20, "--------"},
             {21, "Syntax: /drive:/folder_path/file_name"},
             {24, "Examples:"},
             {25, "SaveAsPNGFile(\"/C:/users/mevro/desktop/graph123.png\")"},
             {26, "SaveAsPNGFile(\"C:/users/mevro/desktop/graph123.png\")"},
             {27, "SaveAsPNGFile(\"/Z:/graphs/graph123.png\")"},
             {28, "SaveAsPNGFile(\"Z:/graphs/graph123.png\")"},
             {29, "SaveAsPNGFile(\"/C:/Users/Public/Documents/graph123.png\")"},
             {30, "SaveAsPDFFile(\"/C:/Program\u00A0Files/FileMaker/FileMaker\u00A0Server/Data/"
                  "Documents/graph123.pdf\")"},
             {32, "--------------------"},
             {33, "Relative File Paths:"},
             {34, "--------------------"},
             {36, "Path relative to current directory:"},
             {37, "-----------------------------------"},
             {38, "Syntax: ./folder_path/file_name"},
             {42, "Examples:"},
             {43, "SaveAsPNGFile(\"graph123.png\")"},
             {44, "SaveAsPNGFile(\"./graph123.png\") /*\u00A0Same as line above.\u00A0*/"},
             {45, "SaveAsPNGFile(\"sub_directory/graph123.png\")"},
             {46, "SaveAsPNGFile(\"./sub_directory/graph123.png\") /*\u00A0Same as line "
                  "above.\u00A0*/"},
             {47, "SaveAsPNGFile(\"/sub_directory/graph123.png\")  /*\u00A0Error: Korvex\u00A03 "
                  "syntax.\u00A0*/"},
             {49, "Path relative to parent directories:"},
             {50, "------------------------------------"},
             {51, "Syntax: ../folder_path/file_name"},
             {53, "Examples:"},
             {54, "SaveAsPNGFile(\"../graph123.png\")"},
             {55, "SaveAsPNGFile(\"../sub_directory/graph123.png\")"},
             {56, "SaveAsPNGFile(\"../../graph123.png\")"},
             {57, "SaveAsPNGFile(\"../../sub_directory/graph123.png\")"},
             {58, "SaveAsPNGFile(\"../../../../sub_directory/graph123.png\")"},
             {60, "Path relative to user\u2019s home directory:"},
             {61, "---------------------------------------"},
             {62, "Syntax: ~/folder_path/file_name"},
             {64, "Example:"},
             {65, "SaveAsPNGFile(\"~/graphs/graph123.png\")"},
             {66, "Same as:"},
             {67, "SaveAsPNGFile(\"/users/mevro/graphs/graph123.png\")    "
                  "/*\u00A0OS\u00A0X\u00A0*/"},
             {68, "SaveAsPNGFile(\"/C:/users/mevro/graphs/graph123.png\") /*\u00A0Windows\u00A0*/"},
             {70, "-----------------"},
             {71, "FileMaker Server:"},
             {72, "-----------------"},
             {75, "macOS:"},
             {76, "SaveAsJPGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/plot_01.jpg\")"},
             {77, "SaveAsSVGFile(\"/Volumes/Macintosh\u00A0HD/Library/FileMaker\u00A0Server/Data/"
                  "Documents/plot_01.svg\")"},
             {79, "Windows:"},
             {80, "SaveAsJPGFile(\"/C:/Users/Public/Documents/plot_01.jpg\")"},
             {81, "SaveAsSVGFile(\"/C:/Program\u00A0Files/FileMaker/FileMaker\u00A0Server/Data/"
                  "Documents/plot_01.svg\")"},
         },
         {
             {1, "\"/sub_directory/graph123.png\""},
             {22, "drive letter"},
             {39, "current database"},
             {40, "\"./\""},
             {73, "relative"},
             {73, "For example:"},
         }},
        {"Deprecations",
         Descriptions::getDescNoteDeprecations,
         20,
         {2, 4, 6, 9, 11, 13, 15, 17, 19},
         0,
         0,
         {
             {7, "OpenDrawing(width;height;format;antialiasing;targetName)"},
         },
         {
             {1, "clipboard"},
             {1, "Base64"},
             {3, "clipboard"},
             {3, "\"[Copy]\""},
             {5, "gradients"},
             {8, "\"antialiasing\""},
             {8, "Korvex 4"},
             {8, "\"fileName\""},
             {8, "zqgr_DrawChart"},
             {10, "\"isProportional\""},
             {10, "ChartBackgroundPict()"},
             {12, "\"throwError\""},
             {12, "\"creatorType\""},
             {14, "\"keywords\""},
             {14, "SaveAsPDFFile()"},
             {16, "\"shadowPattern\""},
             {18, "\"classic\""},
             {18, "\"schemeIndex\""},
             {20, "PICT"},
             {20, "SaveAsPICTFile()"},
         }},
    };
    return cases;
}

// An empty fixture: TestWithParam supplies GetParam(), so each TEST_P runs once for every note.
class NoteText : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteText, HasItsLinesAndEmptyLines) {
    const NoteCase& c = GetParam();
    const std::vector<std::string> lines = linesOf(c.getter());
    // The ASSERT stops the test before the loop, so lines[n - 1] is never read past the end.
    ASSERT_EQ(static_cast<int>(lines.size()), c.lineCount);
    for (int n = 1; n <= c.lineCount; ++n) {
        const bool expectEmpty =
            std::find(c.emptyLines.begin(), c.emptyLines.end(), n) != c.emptyLines.end();
        // Every line not listed in emptyLines must be non-empty, so the list has to be complete,
        // not a sample.
        EXPECT_EQ(lines[n - 1].empty(), expectEmpty) << "line " << n;
    }
}

TEST_P(NoteText, HoldsEveryFixedLineExactly) {
    const NoteCase& c = GetParam();
    const std::vector<std::string> lines = linesOf(c.getter());
    ASSERT_EQ(static_cast<int>(lines.size()), c.lineCount);
    // Relies on the line-count assert above; each fixed line number must lie within lineCount.
    for (const auto& [n, text] : c.fixedLines)
        EXPECT_EQ(lines[n - 1], text) << "line " << n;
}

TEST_P(NoteText, ProseLinesCarryTheirFacts) {
    const NoteCase& c = GetParam();
    const std::vector<std::string> lines = linesOf(c.getter());
    ASSERT_EQ(static_cast<int>(lines.size()), c.lineCount);
    for (const auto& [n, fact] : c.proseFacts)
        EXPECT_NE(lines[n - 1].find(fact), std::string::npos) << "line " << n << ": " << fact;
}

TEST_P(NoteText, CountsItsInvisibleCharacters) {
    const NoteCase& c = GetParam();
    const fw::Text text = c.getter();
    // Counts run over the whole text, including the invisible characters inside the fixed lines.
    EXPECT_EQ(countOf(text, kNoBreak), c.noBreakSpaces);
    EXPECT_EQ(countOf(text, kZeroWidth), c.zeroWidthSpaces);
}

TEST_P(NoteText, IsPlainTextWithoutStrayBlanks) {
    const NoteCase& c = GetParam();
    const fw::Text text = c.getter();
    for (std::uint32_t code : fw::codePoints(text)) {
        // Any code point below 0x20 other than a line feed fails, which rules out tabs and
        // carriage returns.
        EXPECT_TRUE(code == '\n' || code >= 0x20) << "control character " << code;
        // Any U+FFFD replacement character fails the test.
        EXPECT_NE(code, 0xFFFDu) << "malformed UTF-8";
    }
    for (const std::string& line : linesOf(text))
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    // No note may begin or end with a line feed. This matches emptyLines, which never lists a
    // note's first or last line.
    EXPECT_NE(text.front(), '\n');
    EXPECT_NE(text.back(), '\n');
}

// The lambda names each instance after its note, for example
// Notes/NoteText.HasItsLinesAndEmptyLines/ImageQuality. gtest requires these names to be
// alphanumeric, which the note names are.
INSTANTIATE_TEST_SUITE_P(Notes, NoteText, ::testing::ValuesIn(noteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoteTexts, HoldFortyOneNoBreakAndSixteenZeroWidthSpaces) {
    int noBreak = 0;
    int zeroWidth = 0;
    for (const NoteCase& c : noteCases()) {
        noBreak += countOf(c.getter(), kNoBreak);
        zeroWidth += countOf(c.getter(), kZeroWidth);
    }
    // These are the sums of the per-note counts: 12 + 0 + 2 + 27 + 0 = 41 no-break spaces and 11 +
    // 5 + 0 + 0 + 0 = 16 zero-width spaces. Changing one note's count therefore means updating
    // both places.
    EXPECT_EQ(noBreak, 41);
    EXPECT_EQ(zeroWidth, 16);
}

// Every zero-width space follows a ";", except one between a backslash and a double quote.
TEST(NoteTexts, PlaceZeroWidthSpacesAfterSemicolonsOnly) {
    int afterBackslash = 0;
    for (const NoteCase& c : noteCases()) {
        const fw::Text text = c.getter();
        for (std::size_t pos = text.find(kZeroWidth); pos != std::string::npos;
             pos = text.find(kZeroWidth, pos + 1)) {
            // pos > 0 ensures that text[pos - 1] exists.
            ASSERT_GT(pos, 0u);
            const char before = text[pos - 1];
            if (before == '\\') {
                EXPECT_EQ(text[pos + kZeroWidth.size()], '"') << c.name;
                ++afterBackslash;
            } else {
                EXPECT_EQ(before, ';') << c.name << " at " << pos;
            }
        }
    }
    // Exactly one zero-width space may follow a backslash across all the notes.
    EXPECT_EQ(afterBackslash, 1);
}

// Display column (1-based) of `needle` in `line`, a zero-width space taking no room.
int displayColumn(const std::string& line, const std::string& needle) {
    // Returns 0 when the needle is absent. No real column is 0, so a missing comment makes the
    // equality checks fail.
    const std::size_t pos = line.find(needle);
    if (pos == std::string::npos) return 0;
    int column = 1;
    // Counts code points, not bytes, before the match. A no-break space adds one column even
    // though it spans several bytes, and each zero-width space adds none.
    for (std::uint32_t code : fw::codePoints(line.substr(0, pos)))
        if (code != 0x200B) ++column;
    return column;
}

TEST(NoteTexts, ImageQualityCommentsStartInColumn29) {
    const std::vector<std::string> lines = linesOf(Descriptions::getDescNoteImageQuality());
    ASSERT_EQ(lines.size(), 14u);
    for (int n = 7; n <= 12; ++n)
        EXPECT_EQ(displayColumn(lines[n - 1], "/*"), 29) << "line " << n;
    EXPECT_EQ(fw::InStr(lines[6], "/*"), 30);
    EXPECT_EQ(fw::InStr(lines[7], "/*"), 31);
}

TEST(NoteTexts, FilePathSyntaxAlignsCommentsAndDashesItsHeadings) {
    const std::vector<std::string> lines = linesOf(Descriptions::getDescNoteFilePathSyntax());
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(displayColumn(lines[45], "/*"), displayColumn(lines[46], "/*"));
    EXPECT_EQ(displayColumn(lines[66], "/*"), displayColumn(lines[67], "/*"));

    // Each heading line with the dash lines that frame or underline it (1-based).
    const std::vector<std::pair<int, std::vector<int>>> headings = {
        {4, {3, 5}}, {7, {8}},   {19, {20}}, {33, {32, 34}},
        {36, {37}},  {49, {50}}, {60, {61}}, {71, {70, 72}},
    };
    // Each dash line must have as many dashes as fw::Len reports for its heading. For example,
    // "macOS:" has 6, so the line under it is "------".
    for (const auto& [heading, dashLines] : headings)
        for (int d : dashLines)
            EXPECT_EQ(lines[d - 1], std::string(fw::Len(lines[heading - 1]), '-'))
                << "dashes of line " << heading;
}

TEST(NoteTexts, KorvexVersionsKeepTheirSpaceAsTheNoteRequires) {
    const std::vector<std::string> lines = linesOf(Descriptions::getDescNoteFilePathSyntax());
    ASSERT_FALSE(lines.empty());
    // The first line of the path note writes the version name with a no-break space before the
    // number: once before 4 and twice before 3. The whole note must contain no form with a plain
    // space.
    EXPECT_EQ(countOf(lines[0], "Korvex\u00A04"), 1);
    EXPECT_EQ(countOf(lines[0], "Korvex\u00A03"), 2);
    EXPECT_EQ(countOf(Descriptions::getDescNoteFilePathSyntax(), "Korvex "), 0);
    const fw::Text deprecations = Descriptions::getDescNoteDeprecations();
    // The deprecations note does the opposite: it uses plain spaces and never a no-break space
    // after the name.
    EXPECT_GT(countOf(deprecations, "Korvex 4"), 0);
    EXPECT_EQ(countOf(deprecations, "Korvex\u00A0"), 0);
}

} // namespace
