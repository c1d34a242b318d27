/*
 * Checks the help texts that the Descriptions getters return for the graphics primitives. cases()
 * builds a static table that pairs each primitive's name with its getter and its expected data.
 * The first test hands every entry to textshape::expectText and expectNoStrayWhiteSpace. The later
 * tests use linesOf or lineAt to check what the table cannot express: which lines are indented,
 * the order of the path command rows, one sentence ending, and wording that related texts share.
 */
#include "Descriptions.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Descriptions;
using testsupport::linesOf;
using textshape::Case;
using textshape::lineAt;

namespace {

// The table is built on the first call and the same vector is returned after that, so every test
// walks identical entries. A function-local static also avoids any dependence on the order in
// which namespace-scope objects in other files are initialized.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"AddArc",
         getDescAddArc,
         {1, 1},
         {},
         {},
         {"\u00B1360 degrees", "startAngle=0", "(12 o'clock)", "startAngle=90", "(3 o'clock)",
          "startAngle=-90", "(9 o'clock)", "counterclockwise"},
         "\u00B1"},
        {"AddArrow",
         getDescAddArrow,
         {1},
         {},
         {},
         {"headLocation", "at the end (the default)"},
         ""},
        {"AddEllipse", getDescAddEllipse, {1}, {}, {}, {"oval frames (outlines)"}, ""},
        {"AddFrame", getDescAddFrame, {1}, {}, {}, {"rectangular frame"}, ""},
        {"AddLine", getDescAddLine, {1}, {}, {}, {"upper left-hand corner"}, ""},
        {"AddOval", getDescAddOval, {1}, {}, {}, {"oval areas", "fill, border and shadow"}, ""},
        {"AddPath",
         getDescAddPath,
         {1, 11, 4, 2, 2, 1, 1},
         {},
         {"Z    Close path", "M    Move to xPt yPt, e.g.: M 100 100",
          "L    Line to xPt yPt, e.g.: L 100 100",
          "Q    Quad. B\u00E9zier to xControlPt yControlPt xEndPt yEndPt, e.g.: Q 50 20 100 100",
          "C    Cubic B\u00E9zier to xControlPt1 yControlPt1 xControlPt2 yControlPt2 xEndPt yEndPt",
          "A    Elliptical arc to xEndPt yEndPt xRadius yRadius xAxisRotation largeArcFlag "
          "sweepFlag",
          "H    Horizontal line to xEndPt, e.g.: H 100",
          "V    Vertical line to yEndPt, e.g.: V 100",
          "T    Shorthand quad. B\u00E9zier to xEndPt yEndPt, e.g. T 100 100",
          "S    Shorthand cubic B\u00E9zier to xControlPt2 yControlPt2 xEndPt yEndPt, e.g. S 75 50 "
          "100 100",
          "Elliptical Arc:", "Shorthand quadratic Be\u0301zier:", "Shorthand cubic Be\u0301zier:"},
         {"pathData", "10 path command letters", "case-sensitive", "H, V, T and S",
          "Korvex 4.0.4 or higher", "x-Axis rotation:", "Large arc flag:",
          "0...arc \u2264 180 degrees, 1...arc > 180 degrees",
          "Sweep flag:", "0...counterclockwise, 1...clockwise", "Q, q, T or t", "C, c, S or s",
          "fillColor, fillColorVariant, borderStroke, borderColor, borderColorVariant, "
          "shadowEffect and shadowColor",
          "holes"},
         "\u00E9\u00E9\u00E9\u00E9\u2264\u0301\u0301"},
        {"AddPicture",
         getDescAddPicture,
         {1, 1, 1, 1, 1, 1},
         {},
         {},
         {"sourceType=file", "sourceType=stream", "100x100", "200x200", "sourceData",
          "\"data:image/png; base64,\"", "clipboard is deprecated"},
         "\u00A0"},
        {"AddPolygon",
         getDescAddPolygon,
         {1},
         {},
         {},
         {"scanDirection", "listOfCoords", "AddPolyline()"},
         ""},
        {"AddPolyline",
         getDescAddPolyline,
         {1, 1, 1},
         {},
         {},
         {"scanDirection=xxyy", "scanDirection=xyxy", "spaces, tabs or line feeds"},
         ""},
        {"AddRect", getDescAddRect, {1}, {}, {}, {"AddRect()", "rectangular areas"}, ""},
        {"AddRoundFrame",
         getDescAddRoundFrame,
         {1, 1},
         {},
         {},
         {"xRadius=0", "yRadius=0", "AddRoundFrame() becomes AddFrame()"},
         ""},
        {"AddRoundRect",
         getDescAddRoundRect,
         {1, 1},
         {},
         {},
         {"xRadius=0", "yRadius=0", "AddRoundRect() becomes AddRect()"},
         ""},
        {"AddSlice",
         getDescAddSlice,
         {1},
         {},
         {},
         {"startAngle", "arcAngle", "AddArc()", "innerRadius", "percent of the half axis",
          "between 0 (the default) and 100"},
         ""},
        {"AddSmoothPolygon",
         getDescAddSmoothPolygon,
         {1, 1},
         {},
         {},
         {"AddPolyline()", "smoothingMethod=4", "smoothingMethod=5", "tension factor",
          "0.0 (no smoothing, polygonal)", "2.0 (strong smoothing)", "default is 1"},
         ""},
        {"AddSmoothPolyline",
         getDescAddSmoothPolyline,
         {1, 1},
         {},
         {},
         {"AddPolyline()", "smoothingMethod=4", "smoothingMethod=5", "tension factor"},
         ""},
        {"AddSymbol",
         getDescAddSymbol,
         {1},
         {},
         {},
         {"xCenter", "yCenter", "background color"},
         ""},
        {"AddText",
         getDescAddText,
         {1, 6, 1},
         {" With orientation=0 (in degrees) the text is laid out horizontally (the default); "
          "orientation>0 turns it clockwise, orientation<0 counterclockwise. With a maximum width "
          "(maxWidth>0) a longer text is set as continuous text with automatic word wrap. The "
          "argument maxHeight controls the height of the text block. A text that does not fit "
          "into the area given by maxWidth and maxHeight is shortened as the argument "
          "ellipsisPosition says, for which five options exist:"},
         {"ellipsisPosition=0: Text is clipped at the end, no \"... \"",
          "ellipsisPosition=1: Text is clipped at the beginning (...text)",
          "ellipsisPosition=2: Text is clipped in the middle (text...text)",
          "ellipsisPosition=3: Text is clipped at the end (text...) \u2013 default",
          "ellipsisPosition=4: Text is clipped at the beginning and at the end (...text...)"},
         {"hPosition", "vPosition", "alignment=center", "alignment=right", "base line", "\"\\n\"",
          "orientation=0", "orientation>0", "orientation<0", "maxWidth>0", "maxHeight",
          "maxWidth=-1", "maxHeight=-1"},
         "\u2013"},
    };
    return all;
}

} // namespace

TEST(GraphicsPrimitiveDescriptions, ShapeLinesFactsAndCharacters) {
    // Pins the table at 18 entries. Adding or removing a description without updating this count
    // stops the test here, before any per-entry check runs.
    ASSERT_EQ(cases().size(), 18u);
    for (const Case& c : cases()) {
        textshape::expectText(c);
        textshape::expectNoStrayWhiteSpace(c);
    }
}

TEST(GraphicsPrimitiveDescriptions, OnlyTheSecondAddTextBlockIsIndented) {
    for (const Case& c : cases()) {
        const auto lines = linesOf(c.get());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line counts as indented when its first byte is a space, so an empty line is never
            // indented.
            const bool indented = !lines[i].empty() && lines[i][0] == ' ';
            // The one exception is zero-based index 2 of AddText, its third line. The message
            // prints i + 1 so that failures report 1-based line numbers.
            const bool expected = std::string(c.name) == "AddText" && i == 2;
            EXPECT_EQ(indented, expected) << c.name << " line " << i + 1;
        }
    }
    // The loop above already proved that this line starts with a space; this check rules out a
    // second one, so the indent is exactly one blank. The line must end in a colon because it
    // introduces the list of ellipsisPosition options.
    EXPECT_NE(lineAt(getDescAddText(), 2).substr(0, 2), "  ");
    EXPECT_EQ(lineAt(getDescAddText(), 2).back(), ':');
}

TEST(GraphicsPrimitiveDescriptions, PathCommandTableInOrderWithVersionLine) {
    const auto lines = linesOf(getDescAddPath());
    const std::string letters = "ZMLQCAHVTS";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // lines.at throws if the text is too short; gtest reports the exception as a failure
        // instead of reading past the end.
        const std::string& row = lines.at(2 + i);
        EXPECT_EQ(row[0], letters[i]);
        EXPECT_EQ(row.substr(1, 4), "    ") << row;
        // With four spaces at indices 1 to 4 and no space at index 5, the padding is exactly four
        // blanks. For example, in "Z    Close path" the 'C' sits at index 5.
        EXPECT_NE(row[5], ' ') << row;
    }
    // Index 12 comes right after the last command row (2 + 10), and the version note must sit
    // there word for word.
    EXPECT_EQ(lines.at(12), "(The path commands H, V, T and S require Korvex 4.0.4 or higher.)");
    EXPECT_EQ(lines.at(14), "Elliptical Arc:");
    // These headings spell the e as a plain e followed by a combining acute (U+0301), while the
    // command rows use the precomposed é. The comparison is byte-exact, so each form must stay as
    // written.
    EXPECT_EQ(lines.at(19), "Shorthand quadratic Be\u0301zier:");
    EXPECT_EQ(lines.at(22), "Shorthand cubic Be\u0301zier:");
}

TEST(GraphicsPrimitiveDescriptions, PictureFormatsEndTheParagraphWithoutFullStop) {
    // The format list closes the fifth line (index 4) with no full stop after TIFF. The gap inside
    // the OS name is a no-break space, and the byte-exact suffix match depends on it.
    EXPECT_TRUE(textshape::endsWith(
        lineAt(getDescAddPicture(), 4),
        ": BMP, EMF (Windows only), GIF, JPEG, PDF (OS\u00A0X only), PNG, TIFF"));
}

TEST(GraphicsPrimitiveDescriptions, SharedParagraphsAndDistinctTexts) {
    // The number of distinct texts must equal the number of entries, so no two primitives may
    // return the same description.
    EXPECT_EQ(textshape::distinctTexts(cases()), cases().size());

    // The smooth polygon and smooth polyline texts share their third line word for word, but their
    // first lines must differ.
    EXPECT_EQ(lineAt(getDescAddSmoothPolygon(), 2), lineAt(getDescAddSmoothPolyline(), 2));
    EXPECT_NE(lineAt(getDescAddSmoothPolygon(), 0), lineAt(getDescAddSmoothPolyline(), 0));

    std::string frame = lineAt(getDescAddRoundFrame(), 2);
    const std::string rect = lineAt(getDescAddRoundRect(), 2);
    // The two round-shape paragraphs differ only in the function names they mention.
    EXPECT_NE(frame, rect);
    // 15 and 10 are the byte lengths of "AddRoundFrame()" and "AddFrame()". If either name is
    // missing, find returns npos and replace throws, which fails the test. After both swaps the
    // frame paragraph must equal the rect paragraph exactly.
    frame.replace(frame.find("AddRoundFrame()"), 15, "AddRoundRect()");
    frame.replace(frame.find("AddFrame()"), 10, "AddRect()");
    EXPECT_EQ(frame, rect);
}
