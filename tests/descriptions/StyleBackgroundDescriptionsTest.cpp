/*
 * Checks the description texts of the style and background functions. A table of 21 cases, each
 * naming a getter, is run through textshape::expectText. Further tests require the four
 * color-scheme getters to return one identical text, with every other text distinct. They also
 * require PictureStyle and BackgroundPict to share their picture-source sentences, and certain
 * introductory lines of LabelOptions, LabelStyle and LineStyle to end in a colon.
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

namespace {

// Kept as one list because the four color-scheme texts are required to be identical, so the same
// fragments serve all four entries.
const std::string kSchemeFragments[] = {"classic",
                                        "schemeIndex=0",
                                        "schemeIndex 1 to 20",
                                        "2nd argument, colorVariant",
                                        "3rd argument, opacity",
                                        "solid",
                                        "shaded"};

// Builds the table afresh on each call, and two tests call it. The 21 entries matter as a count:
// ColorSchemeTextsAreOneTextAllOthersDiffer expects 21 minus the 3 repeated scheme texts.
std::vector<Case> styleBackgroundCases() {
    // Copies the array into the vector the entries take, and this one copy is used for the Border,
    // Fill, Line and Symbol color schemes.
    const std::vector<std::string> scheme(std::begin(kSchemeFragments), std::end(kSchemeFragments));
    return {
        {"ArrowStyle", getDescArrowStyle, {2}, {}, {}, {"ArrowStyle()", "headLocation"}, ""},
        {"BarStyle",
         getDescBarStyle,
         {1},
         {},
         {},
         {"startCapData", "endCapData", "3D bars", "peak", "notch", "alignment", "between 0 and 1"},
         ""},
        {"BorderColorScheme", getDescBorderColorScheme, {1, 1, 1}, {}, {}, scheme, ""},
        {"BorderStyle",
         getDescBorderStyle,
         {1, 6, 1},
         {"     0...none: hide border", "     1...jump: (not supported)",
          "     2...step: step-like border(only area charts)",
          "     3...poly: polygonal border (default)",
          "     4...smooth: smoothing border (only area chart, radar chart, polar chart)",
          "     5...pchip: smoothing border (only area chart, radar chart, polar chart)"},
         {},
         {"BorderStyle()", "from 0.0", "to 2.0", "LineStyle()"},
         ""},
        {"FillColorScale",
         getDescFillColorScale,
         {2, 1, 1, 1},
         {},
         {},
         {"colorScaleID from 1 to 20", "3rd argument, colorVariant", "4th argument, opacity",
          "5th argument, numOfColorTones"},
         ""},
        {"FillColorScheme", getDescFillColorScheme, {1, 1, 1}, {}, {}, scheme, ""},
        {"FillStyle",
         getDescFillStyle,
         {2},
         {},
         {},
         {"16 default fill colors", "FillColorScheme(classic)", "seriesIndex=all"},
         ""},
        {"LabelBackground", getDescLabelBackground, {1}, {}, {}, {"LabelBackground()"}, ""},
        {"LabelOptions",
         getDescLabelOptions,
         {1, 2, 2, 2, 2, 2, 2},
         {},
         {"\u2022 Location of the labels on non-stacked bar charts:",
          "\u2022 Location of the labels on stacked charts:",
          "\u2022 Location of the labels on pie charts:",
          "\u2022 Location of the labels on bubble charts:",
          "\u2022 Location of the labels on all other charts:"},
         {"seriesIndex=-1", "seriesIndex=stacked", "location=centerCenter",
          "PieChartLabelOptions(;outerLabelOffset)", "PieChartLabelOptions(useRelativeLimits)",
          "PieChartInnerLabelTexts()", "PieChartCenterLabelText()"},
         "\u2022\u2022\u2022\u2022\u2022"},
        {"LabelStyle",
         getDescLabelStyle,
         {1, 1, 1, 1, 5, 1},
         {"     ellipsisPosition=0: Text is clipped at the end, no \"... \"",
          "     ellipsisPosition=1: Text is clipped in the beginning (...text)",
          "     ellipsisPosition=2: Text is clipped in the middle (text...text)",
          "     ellipsisPosition=3: Text is clipped at the end (text...) \u2013 default",
          "     ellipsisPosition=4: Text is clipped in the beginning + at the end (...text...)"},
         {},
         {"alignment=left", "alignment=center", "alignment=right", "7th argument, orientation",
          "\u00B1360", "3 o'clock", "maxWidth>0", "maxWidth=-1", "maxHeight=-1", "maxWidth=-2",
          "maxHeight=-2"},
         "\u00B1\u2013"},
        {"LabelTexts",
         getDescLabelTexts,
         {1, 2, 1},
         {},
         {},
         {"\"|\"", "\"||\"", "\"|u|\"", "\"\\n\""},
         ""},
        {"LineColorScheme", getDescLineColorScheme, {1, 1, 1}, {}, {}, scheme, ""},
        {"LineStyle",
         getDescLineStyle,
         {7, 5, 5},
         {"     0...none: hide line", "     1...jump: only horizontal or vertical lines",
          "     2...step: step-like line", "     3...poly: polygonal line (default)",
          "     4...smooth: smooth line", "     5...pchip: smooth line",
          "     LineStyle(all;4;1;darkBlue) /* Tension factor: 1.0 (default) */",
          "     LineStyle(all;4 0;1;darkBlue) /* Tension factor: 0.0 (polygonal) */",
          "     LineStyle(all;4 0.5;1;darkBlue) /* Tension factor: 0.5 */",
          "     LineStyle(all;5 1.5) /* Tension factor: 1.5 */",
          "     LineStyle(all;poly;1) /* Solid line (default) */",
          "     LineStyle(all;poly;1 2 2) /* Dotted line. */",
          "     LineStyle(all;poly;1 5 5) /* Dashed line (5 pixels long) */",
          "     LineStyle(all;poly;2 9 4 2 4) /* Dash-dotted line. */"},
         {},
         {"16 default colors", "LineColorScheme(classic)", "shape=4", "shape=5"},
         ""},
        {"PictureStyle",
         getDescPictureStyle,
         {1, 1, 1, 1, 1, 1},
         {},
         {},
         {"sourceType=file", "sourceType=stream", "200x200", "100x100", "sourceData",
          "BMP, EMF (Windows only), GIF, JPEG, PDF (OS\u00A0X only), PNG, TIFF",
          "\"data:image/png; base64,\"", "clipboard", "stackAndScaleAt"},
         "\u00A0"},
        {"ShadowStyle", getDescShadowStyle, {1}, {}, {}, {"ShadowStyle()", "effect"}, ""},
        {"SymbolColorScheme", getDescSymbolColorScheme, {1, 1, 1}, {}, {}, scheme, ""},
        {"SymbolStyle",
         getDescSymbolStyle,
         {1, 1, 1, 1},
         {},
         {},
         {"12 default symbols", "1 to 12", "SymbolColorScheme(classic)", "\"symbols\"",
          "LabelTexts()", "LabelStyle()", "LabelOptions()", "PictureStyle()"},
         ""},
        {"Background", getDescBackground, {1, 1, 1, 1}, {}, {}, {"Background()"}, ""},
        {"BackgroundPict",
         getDescBackgroundPict,
         {1},
         {},
         {},
         {"BackgroundPict()", "sourceType=file", "sourceType=stream"},
         ""},
        {"ChartBackground",
         getDescChartBackground,
         {1},
         {},
         {},
         {"ChartBackground()", "Background()", "planeIndex", " xy ", " xz ", " yz"},
         ""},
        {"ChartBackgroundPict",
         getDescChartBackgroundPict,
         {1},
         {},
         {},
         {"ChartBackgroundPict()", "ChartBackground()", "BackgroundPict()", "sourceType"},
         ""},
    };
}

// The text after the first sentence of a line.
std::string afterFirstSentence(const std::string& line) {
    // Splits at the first period followed by a blank, so "One. Two. Three" gives "Two. Three". A
    // line with no such break yields an empty string, not the whole line.
    const std::size_t end = line.find(". ");
    return end == std::string::npos ? std::string() : line.substr(end + 2);
}

} // namespace

// Every table entry goes through textshape::expectText, so this one test covers all 21 texts.
TEST(StyleBackgroundDescriptions, EachTextHasItsShapeLinesAndCharacters) {
    for (const Case& c : styleBackgroundCases())
        textshape::expectText(c);
}

TEST(StyleBackgroundDescriptions, ColorSchemeTextsAreOneTextAllOthersDiffer) {
    // BorderColorScheme serves as the reference text, and the other three scheme getters must
    // return it unchanged.
    const std::string scheme = getDescBorderColorScheme();
    EXPECT_EQ(getDescFillColorScheme(), scheme);
    EXPECT_EQ(getDescLineColorScheme(), scheme);
    EXPECT_EQ(getDescSymbolColorScheme(), scheme);
    // The shared text is shown under four different function names, so it must contain no "()".
    EXPECT_EQ(scheme.find("()"), std::string::npos) << "the scheme text names no function";

    // The 21 entries must hold 18 different texts. The four identical scheme texts count once,
    // which removes 3, so each of the remaining 17 texts must differ from all the others.
    EXPECT_EQ(textshape::distinctTexts(styleBackgroundCases()), 21u - 3u);
}

TEST(StyleBackgroundDescriptions, PictureSourceSentencesAreSharedWithBackgroundPict) {
    // ASSERT stops the test unless there are exactly 11 lines, before indices 0 and 2 are read.
    const std::vector<std::string> picture = linesOf(getDescPictureStyle());
    ASSERT_EQ(picture.size(), 11u);
    const std::string shared = afterFirstSentence(picture[0]);
    EXPECT_NE(shared.find("sourceType=stream"), std::string::npos);
    EXPECT_EQ(afterFirstSentence(getDescBackgroundPict()), shared);

    // The format list closes its paragraph without a full stop.
    EXPECT_EQ(picture[2].substr(picture[2].size() - 6), ", TIFF");
}

TEST(StyleBackgroundDescriptions, IntroductionsEndBeforeTheirListsAndSamples) {
    const std::vector<std::string> options = linesOf(getDescLabelOptions());
    EXPECT_EQ(options[0].back(), ':');
    const std::vector<std::string> style = linesOf(getDescLabelStyle());
    EXPECT_EQ(style[6].back(), ':');
    const std::vector<std::string> line = linesOf(getDescLineStyle());
    EXPECT_EQ(line[0].back(), ':');
    for (std::size_t i : {8u, 14u})
        EXPECT_EQ(line[i].substr(line[i].size() - 9), "Examples:");
}
