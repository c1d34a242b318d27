/*
 * Returns the help texts of the style, color-scheme and background script functions. Each getDesc
 * function hands a fixed list of literals to joinLines and returns the resulting fw::Text. No
 * function keeps state or depends on another being called first. The texts cite one another by
 * function name: BorderStyle() points to LineStyle() for examples, and ChartBackgroundPict()
 * relies on ChartBackground() and BackgroundPict(). A change of wording or of a constant in one
 * text may therefore call for the same change in the texts that cite it.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// Description texts of the style and background functions, one string per line.
// clang-format off
namespace Descriptions {

// Two elements with no empty literal between them, so the headLocation sentence follows the first
// paragraph directly.
fw::Text getDescArrowStyle() {
    return joinLines({
        "Radar and polar charts can optionally show arrows that run from the center of the chart to each chart point. By default every arrow is black and 1 pixel wide. ArrowStyle() sets the appearance of the arrows, arrowheads included, separately for each data series.",
        "The argument headLocation places the arrowhead at the end of the arrow (default), at its beginning or at both ends.",
    });
}

// The cap values are listed in argument order: cap type, optional size, the pixel-or-percent flag
// with percent as the default, and, for cap types 4 and 7 only, a fourth alignment value between 0
// and 1.
fw::Text getDescBarStyle() {
    return joinLines({
        "BarStyle() is a style function that gives the bars of bar charts and Gantt charts different end shapes; round and angled bar ends are not available for 3D bars. Each of the arguments startCapData and endCapData holds up to four values: the cap type, an optional size and an optional flag, 0 or 1, that tells whether the size is an absolute value in pixels or a percentage of the bar width (the percentage is the default). The cap types 4 (peak) and 7 (notch) take an optional fourth value, alignment, between 0 and 1.",
    });
}

// The texts of BorderColorScheme, FillColorScheme, LineColorScheme and SymbolColorScheme are
// identical word for word. Any correction to one, such as the range 1 to 20 or the classic default
// 0, has to be copied to the other three.
fw::Text getDescBorderColorScheme() {
    return joinLines({
        "The 1st argument, schemeIndex, selects the color scheme. The default scheme, classic (schemeIndex=0), ensures compatibility with older Korvex versions. The FileMaker color schemes are selected with schemeIndex 1 to 20.",
        "",
        "The 2nd argument, colorVariant, chooses between the appearances solid (default) and shaded.",
        "",
        "The 3rd argument, opacity, sets the transparency of the colors, from 0 (fully transparent) to 1 (fully opaque); the default is 1.",
    });
}

// The shape table uses five leading blanks per entry and is numbered 0 to 5 like the LineStyle()
// table, whose examples this text cites. The per-shape limits in parentheses differ between the
// two tables.
fw::Text getDescBorderStyle() {
    // The smoothing range 0.0 to 2.0 with default 1 repeats the tension factor of LineStyle(), so
    // the two ranges should stay the same.
    return joinLines({
        "By default every border is black and 1 pixel wide. BorderStyle() gives each data series a border of its own. The argument shape also varies the border of some charts.",
        "",
        "     0...none: hide border",
        "     1...jump: (not supported)",
        "     2...step: step-like border(only area charts)",
        "     3...poly: polygonal border (default)",
        "     4...smooth: smoothing border (only area chart, radar chart, polar chart)",
        "     5...pchip: smoothing border (only area chart, radar chart, polar chart)",
        "",
        "With shape 4 or 5 an additional parameter sets the degree of smoothing, from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing); the default is 1. A dash pattern is set by adding a list of dash lengths and gaps to the border width. Examples are given at LineStyle().",
    });
}

// Unlike the color-scheme texts, scales run from 1 to 20 with no classic 0. Here colorVariant and
// opacity are the 3rd and 4th arguments rather than the 2nd and 3rd.
fw::Text getDescFillColorScale() {
    return joinLines({
        "FillColorScale() applies color scales to heat maps and tree maps.",
        "There are currently 20 built-in color scales, selected by a colorScaleID from 1 to 20.",
        "",
        "The 3rd argument, colorVariant, chooses between the appearances solid (default) and shaded.",
        "",
        "The 4th argument, opacity, sets the transparency of the colors, from 0 (fully transparent) to 1 (fully opaque); the default is 1.",
        "",
        "The 5th argument, numOfColorTones, limits the number of color tones.",
    });
}

fw::Text getDescFillColorScheme() {
    return joinLines({
        "The 1st argument, schemeIndex, selects the color scheme. The default scheme, classic (schemeIndex=0), ensures compatibility with older Korvex versions. The FileMaker color schemes are selected with schemeIndex 1 to 20.",
        "",
        "The 2nd argument, colorVariant, chooses between the appearances solid (default) and shaded.",
        "",
        "The 3rd argument, opacity, sets the transparency of the colors, from 0 (fully transparent) to 1 (fully opaque); the default is 1.",
    });
}

// The count of 16 default fill colors matches the count in LineStyle() and SymbolStyle(). Keep all
// three in step if the size of the classic scheme changes.
fw::Text getDescFillStyle() {
    return joinLines({
        "FillStyle() gives each data series a fill color of its own. Data series without an explicit fill style are drawn in one of the 16 default fill colors, that is FillColorScheme(classic).",
        "Without a series index, or with seriesIndex=all, every data series gets the same fill style.",
    });
}

fw::Text getDescLabelBackground() {
    return joinLines({
        "LabelBackground() adds a background to labels; its fill, border and shadow can be varied.",
    });
}

fw::Text getDescLabelOptions() {
    // The location paragraphs cover, in this order, non-stacked bars, stacked charts, pie, bubble
    // and all other charts, so the last one is the fallback for any chart type not named before
    // it. The stacked paragraph ties seriesIndex=-1 and its alias stacked to the four functions it
    // lists.
    return joinLines({
        "LabelOptions() offers many ways to position labels and to adjust them finely:",
        "",
        "\u2022 Location of the labels on non-stacked bar charts:",
        "If there is enough room, the labels are placed outside the bars by default, otherwise inside them. The argument location defines nine positions on bar charts.",
        "",
        "\u2022 Location of the labels on stacked charts:",
        "On stacked and proportional bar and area charts the labels are placed by default in the center of each bar or area section, and location is ignored. The total sums or the running totals can be shown as well; how and where they are drawn is set by the four style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions() called with seriesIndex=-1 (also written seriesIndex=stacked). This special series index exists only in these four style functions and only with stacked or proportional charts. The (running) totals are placed outside each bar or area section (default) or on its border; four constants are available for location here. To show only the totals or running totals, suppress the default labels with blank labels, that is, a call of LabelTexts() for all series whose text is one blank.",
        "",
        "\u2022 Location of the labels on pie charts:",
        "Labels of pie charts always lie outside the chart, and location is ignored. PieChartInnerLabelTexts() and PieChartCenterLabelText() place texts inside pie charts and in their center.",
        "",
        "\u2022 Location of the labels on bubble charts:",
        "By default the labels are centered (location=centerCenter).",
        "",
        "\u2022 Location of the labels on all other charts:",
        "By default the labels are placed to the right above the chart points; location defines nine positions.",
        "",
        "The arguments hOffset and vOffset adjust the label position finely: positive values move the labels down and to the right, negative values up and to the left. On pie charts hOffset and vOffset are ignored; a radial offset is set instead with PieChartLabelOptions(;outerLabelOffset): a positive value widens the space between the border and the labels, a negative value narrows it. The offset outerLabelOffset is given in percent of the segment length.",
        "The arguments lowerLimit and upperLimit suppress labels: only chart values larger than lowerLimit and smaller than upperLimit are labeled. A lower limit, for example, keeps narrow pie segments free of labels. On pie charts PieChartLabelOptions(useRelativeLimits) chooses between absolute and relative limits; relative limits are given in percent of the total sum.",
    });
}

fw::Text getDescLabelStyle() {
    // The five ellipsisPosition entries run from 0 to 4, with 3 as the default. The closing
    // paragraph names two sentinels, which apply to maxWidth and maxHeight separately: -1 means no
    // limit and is the default, and -2 means the bar width or height on bar and Gantt charts.
    return joinLines({
        "LabelStyle() gives the labels a text style, separately for each data series.",
        "",
        "The argument alignment aligns multi-line texts to the left (alignment=left), in the center (alignment=center) or to the right (alignment=right). By default multi-line label texts are flush left.",
        "",
        "The 7th argument, orientation, rotates texts: an angle greater than 0 rotates them clockwise, a negative angle counterclockwise. Every angle lies within \u00B1360 degrees; 0 degrees is horizontal (3 o'clock).",
        "",
        "With a maximum width (maxWidth>0), longer multi-line texts run as continuous text with automatic word wrap. The argument maxHeight sets the height of the text block. A text that does not fit into the area defined by maxWidth and maxHeight is shortened as the argument ellipsisPosition sets, which offers five options:",
        "",
        "     ellipsisPosition=0: Text is clipped at the end, no \"... \"",
        "     ellipsisPosition=1: Text is clipped in the beginning (...text)",
        "     ellipsisPosition=2: Text is clipped in the middle (text...text)",
        "     ellipsisPosition=3: Text is clipped at the end (text...) \u2013 default",
        "     ellipsisPosition=4: Text is clipped in the beginning + at the end (...text...)",
        "",
        "By default maxWidth=-1 and maxHeight=-1 are set, that is, no limit of width or height and therefore no automatic word wrap. On bar and Gantt charts maxWidth=-2 and/or maxHeight=-2 make the width and/or height of the bars the limit of the text blocks; this suits Gantt charts above all, such as those of project management and date planners.",
    });
}

// The source text "\\n" holds a backslash followed by n, so the note shows the two characters the
// user has to type. Writing "\n" instead would put an actual line feed into the element.
fw::Text getDescLabelTexts() {
    // Format specifiers are written between pipes, so "|u|" is the default specifier and "||" is
    // the empty one that hides absolute values on pie charts.
    return joinLines({
        "LabelTexts() assigns texts to the data points of a chart in many different ways. A format specifier always stands between two vertical bars (pipe characters) \"|\".",
        "",
        "Texts can stand before and after a format specifier.",
        "On pie charts both the absolute values (default) and the percentages can be shown by giving two format specifiers, the first for the absolute values and the second for the percentages. To show only the percentages, suppress the absolute values with an empty format specifier \"||\".",
        "",
        "Texts and format specifiers repeat periodically when a chart has more values than text arguments. Without a format specifier the default format specifier \"|u|\" applies. A text of several lines is written with the line feed \"\\n\".",
    });
}

fw::Text getDescLineColorScheme() {
    return joinLines({
        "The 1st argument, schemeIndex, selects the color scheme. The default scheme, classic (schemeIndex=0), ensures compatibility with older Korvex versions. The FileMaker color schemes are selected with schemeIndex 1 to 20.",
        "",
        "The 2nd argument, colorVariant, chooses between the appearances solid (default) and shaded.",
        "",
        "The 3rd argument, opacity, sets the transparency of the colors, from 0 (fully transparent) to 1 (fully opaque); the default is 1.",
    });
}

// Shape and tension factor share one argument, separated by a blank: "4 0.5" is shape 4 with
// tension 0.5, while "4" alone keeps the default 1.
fw::Text getDescLineStyle() {
    // Width and dash pattern share one argument in the same way. In "2 9 4 2 4", the first 2 is
    // the line width and the rest alternate dash and gap: a 9-pixel dash, a 4-pixel gap, a 2-pixel
    // dash and a 4-pixel gap, which makes the dash-dotted sample. "1 2 2" gives 2-pixel dots with
    // 2-pixel gaps.
    return joinLines({
        "LineStyle() gives each data series a line style of its own. Data series without an explicit line style are drawn in one of the 16 default colors, that is LineColorScheme(classic). The argument shape varies the curves:",
        "     0...none: hide line",
        "     1...jump: only horizontal or vertical lines",
        "     2...step: step-like line",
        "     3...poly: polygonal line (default)",
        "     4...smooth: smooth line",
        "     5...pchip: smooth line",
        "",
        "With shape=4 or shape=5 an additional parameter, the tension factor, sets the degree of smoothing, from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing); the default is 1. The tension factor follows the shape value in the same argument, separated by a blank. Examples:",
        "     LineStyle(all;4;1;darkBlue) /* Tension factor: 1.0 (default) */",
        "     LineStyle(all;4 0;1;darkBlue) /* Tension factor: 0.0 (polygonal) */",
        "     LineStyle(all;4 0.5;1;darkBlue) /* Tension factor: 0.5 */",
        "     LineStyle(all;5 1.5) /* Tension factor: 1.5 */",
        "",
        "A dash pattern is set by adding a list of dash lengths and gaps to the line width, in the same argument. Examples:",
        "     LineStyle(all;poly;1) /* Solid line (default) */",
        "     LineStyle(all;poly;1 2 2) /* Dotted line. */",
        "     LineStyle(all;poly;1 5 5) /* Dashed line (5 pixels long) */",
        "     LineStyle(all;poly;2 9 4 2 4) /* Dash-dotted line. */",
    });
}

// The size rule is a factor of two per side: a 100x100 display area needs at least 200x200 pixels.
// BackgroundPict() repeats this sentence word for word, so both must change together.
fw::Text getDescPictureStyle() {
    // The clipboard paragraph agrees with the deprecation note, which also sends images to a file
    // or a Base64 PNG stream.
    return joinLines({
        "PictureStyle() lets pictures serve as fills instead of fill colors. The image source is either a file (sourceType=file) or a Base64-encoded PNG image stream (sourceType=stream). For a high print quality the imported image should be at least twice as large as its display size, for example at least 200x200 pixels for a display size of 100x100 pixels.",
        "",
        "With sourceType=file the image is imported from a file whose name is given as a string in the argument sourceData. The image must be in one of these formats: BMP, EMF (Windows only), GIF, JPEG, PDF (OS\u00A0X only), PNG, TIFF",
        "",
        "Importing an image from a file in a FileMaker server environment is not recommended; images should rather be imported directly from FileMaker as a Base64-encoded PNG image string.",
        "",
        "With sourceType=stream the image is imported from FileMaker. It must be a PNG image, Base64-encoded, optionally preceded by the data URI header \"data:image/png; base64,\". The stream is given as a string in the argument sourceData.",
        "",
        "Importing from the clipboard is deprecated; images are imported from a file or directly from FileMaker instead.",
        "",
        "On bar charts pictures can also be scaled and stacked by a scaling value in the argument stackAndScaleAt.",
    });
}

// The effect argument holds up to three numbers in the order x offset, y offset and blur radius.
// The stated default is 3 pixels for each.
fw::Text getDescShadowStyle() {
    return joinLines({
        "ShadowStyle() varies the shadows of chart symbols, lines, borders and fills. The default chart shadow is gray, with an offset and a blur radius of 3 pixels. The argument effect holds up to three values: the shadow offset in the x direction, the offset in the y direction and the blur radius; varying them gives subtle shadow and glow effects.",
    });
}

fw::Text getDescSymbolColorScheme() {
    return joinLines({
        "The 1st argument, schemeIndex, selects the color scheme. The default scheme, classic (schemeIndex=0), ensures compatibility with older Korvex versions. The FileMaker color schemes are selected with schemeIndex 1 to 20.",
        "",
        "The 2nd argument, colorVariant, chooses between the appearances solid (default) and shaded.",
        "",
        "The 3rd argument, opacity, sets the transparency of the colors, from 0 (fully transparent) to 1 (fully opaque); the default is 1.",
    });
}

// The counts of 12 symbols and 16 colors are written into the text as numbers. A change to the
// default symbols or colors needs a matching edit here and in FillStyle() and LineStyle().
fw::Text getDescSymbolStyle() {
    return joinLines({
        "SymbolStyle() gives each data series a symbol of its own. Data series without an explicit symbol are drawn with one of the 12 default symbols (types 1 to 12).",
        "",
        "Data series without an explicit symbol color are drawn in one of the 16 default colors, that is SymbolColorScheme(classic).",
        "",
        "Characters of a character set can also serve as symbols, which gives a great many further \"symbols\" that print in high quality with PostScript or TrueType fonts. The characters are set with LabelTexts() and LabelStyle(), and LabelOptions() positions them precisely.",
        "",
        "Symbols can also be shown on bubble charts. With PictureStyle(), pictures read from a file serve as symbols.",
    });
}

// The paragraphs alternate between scope and shadow. The function applies to the whole drawing
// when no views are used and to the view's background when called inside a view. With no
// arguments, the defaults are a white fill, a 1-pixel black border and no shadow.
fw::Text getDescBackground() {
    return joinLines({
        "Background() defines a single-color or gradient background with border and shadow. Called without arguments, it draws a white background with a black border 1 pixel wide and no shadow.",
        "",
        "When no views are used, or when the function is called outside the views, it applies to the whole drawing.",
        "",
        "A positive shadow offset draws the shadow at the bottom right, a negative one at the top left.",
        "",
        "Called within a view, the function applies to the background of that view.",
    });
}

// A single-paragraph text. The sourceType values file and stream are named here, and
// ChartBackgroundPict() refers back to this description for them.
fw::Text getDescBackgroundPict() {
    return joinLines({
        "BackgroundPict() uses a picture as the background. The image source is either a file (sourceType=file) or a Base64-encoded PNG image stream (sourceType=stream). For a high print quality the imported image should be at least twice as large as its display size, for example at least 200x200 pixels for a display size of 100x100 pixels.",
    });
}

// planeIndex takes xy or all for every chart, and xz or yz only for three-dimensional bar and
// Gantt charts. The z-axis remark tells which way those planes face.
fw::Text getDescChartBackground() {
    return joinLines({
        "ChartBackground() is set up exactly like Background() except for its 1st argument, planeIndex; unlike that of Background(), its background is limited to the plot area of a chart. For two-dimensional charts planeIndex takes the constant xy or all, and for three-dimensional bar and Gantt charts also the plane constants xz and yz; the z-axis points towards the viewer.",
    });
}

fw::Text getDescChartBackgroundPict() {
    return joinLines({
        "ChartBackgroundPict() defines a picture background limited to the plot area. Its 1st argument, planeIndex, is the same as in ChartBackground(), and its argument sourceType is as described at BackgroundPict().",
    });
}

} // namespace Descriptions
// clang-format on
