/*
 * Builds the help texts for the legend and title functions. Each getDesc function gives joinLines
 * a list of literals, one per output line, with "" for blank lines between paragraphs. Several
 * texts defer the orientation, maxWidth, maxHeight and ellipsisPosition attributes to the
 * LabelStyle text. The title-style pair return the same wording. The functions are independent and
 * keep no state.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// Description texts of the legend and title functions, one string per line.
// clang-format off
namespace Descriptions {

// A one-element list, so the result is this sentence with no line ending. It has the same
// structure as the TitleBackground text.
fw::Text getDescLegendBackground() {
    return joinLines({
        "LegendBackground() designs the background of the legend; fill, border and shadow can be varied.",
    });
}

// The distribution table lists six element rows, matching "up to 6 elements". Each row gives its
// range and default, and -1 means variable. Each row is a separate element, so each ends in a line
// ending. The markerShape values 1 to 3 are listed only in the last paragraph.
fw::Text getDescLegendOptions() {
    return joinLines({
        "LegendOptions() offers many options for positioning and fine-tuning the legend. By default the legend stands on the right side of the chart.",
        "",
        "The 1st argument, location, chooses one of nine predefined positions; with location=0 the legend is instead positioned relative to the coordinate origin. The coordinate origin is the upper left-hand corner of the drawing or, when there is a view, the upper left-hand corner of the view.",
        "",
        "The 2nd argument, placeInside, places the legend within the area of the chart.",
        "",
        "The arguments hOffset and vOffset fine-tune the position of the legend: positive offsets move the legend down and to the right, negative offsets up and to the left.",
        "",
        "The argument distribution lays out the legend texts in many ways; it consists of up to 6 elements, separated by spaces, tabs or line feeds:",
        "",
        "Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)",
        "Element [2]: Number of columns, range: -1..1000, default: -1 (-1...variable number of columns)",
        "Element [3]: Arrange column by column, range: 0..1, default: 0",
        "Element [4]: Arrange reversed, range: 0..1, default: 0",
        "Element [5]: Equidistant column widths, range: 0..1, default: 0",
        "Element [6]: Equidistant row heights, range: 0..1, default: 0",
        "",
        "The argument markerType defines the legend symbols; rectangles, lines and chart symbols can also be combined. When no marker type is given, a suitable one is chosen automatically: for example a square for bar and pie charts, and a line combined with a symbol for line charts with symbols.",
        "",
        "The arguments markerWidth, markerHeight, markerGap, rowGap and columnGap control the size of the legend symbol, the space between the legend symbol and its legend text, and the space between the legend texts.",
        "",
        "The argument textLocation places the legend text relative to the legend symbol; nine positions are available. By default the legend texts stand to the right of the legend symbol (textLocation=centerRight).",
        "",
        "The argument markerShape defines the shape of the legend markers: rectangular by default (markerShape=1), round (markerShape=2) or a rounded rectangle (markerShape=3).",
    });
}

fw::Text getDescLegendStyle() {
    return joinLines({
        "LegendStyle() defines the text style of the legend. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

// "\\n" shows the user the escape to type. The default "Series" name rule is described here only
// as text; nothing in this function numbers series.
fw::Text getDescLegendTexts() {
    return joinLines({
        "LegendTexts() gives each data series a name. A name of several lines is made by inserting the line feed \"\\n\". Where no names or too few names are given, each missing name is the default text \"Series\" followed by a serial number.",
    });
}

fw::Text getDescLegendTitle() {
    return joinLines({
        "LegendTitle() defines an optional legend title. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

fw::Text getDescTitleBackground() {
    return joinLines({
        "TitleBackground() designs the background of the title; fill, border and shadow can be varied.",
    });
}

// Shares the location and offset paragraphs with the LegendOptions text, but adds the
// chart-within-a-view case and the subtitle spacing paragraph.
fw::Text getDescTitleOptions() {
    return joinLines({
        "TitleOptions() positions and aligns the title. By default the title stands centered at the top of the chart.",
        "",
        "The 1st argument, location, chooses one of nine predefined positions; with location=0 the title is instead positioned relative to the coordinate origin. The coordinate origin is the upper left-hand corner of the drawing or, when the chart is placed within a view, the upper left-hand corner of the view.",
        "",
        "The 2nd argument, placeInside, places the title within the area of the chart.",
        "",
        "The arguments hOffset and vOffset fine-tune the position of the title: positive offsets move the title down and to the right, negative offsets up and to the left.",
        "",
        "The arguments vSubtitleOffset and titleAlignment control the space and the alignment between title and subtitle: a positive offset widens the space between title and subtitle, a negative offset narrows it.",
    });
}

// Returns exactly the same text as getDescTitleSubStyle. Both literals have to be edited together
// to stay identical.
fw::Text getDescTitleStyle() {
    return joinLines({
        "TitleStyle() and TitleSubStyle() define the text style of the title and of the subtitle. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

// A copy of the TitleStyle text, so both functions return the same text.
fw::Text getDescTitleSubStyle() {
    return joinLines({
        "TitleStyle() and TitleSubStyle() define the text style of the title and of the subtitle. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

// The subtitle is named as the 2nd argument. Multi-line titles use the same typed "\\n" escape as
// the LegendTexts text.
fw::Text getDescTitleText() {
    return joinLines({
        "TitleText() defines the text of the title; a subtitle can be given as the 2nd argument. A text of several lines is made by inserting the line feed \"\\n\".",
    });
}

} // namespace Descriptions
// clang-format on
