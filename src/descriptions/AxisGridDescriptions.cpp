/*
 * Supplies the help texts shown for the axis, scaling and grid functions. Each function joins a
 * fixed list of lines into one text, and each empty string gives a blank line between paragraphs.
 * Several functions hold their own copy of the same text rather than sharing one, so a wording
 * change has to be made in every copy.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// Description texts of the axis and grid functions, one string per line.
// clang-format off
namespace Descriptions {

// A single paragraph on the label background, with no blank lines.
fw::Text getDescAxisLabelBackground() {
    return joinLines({
        "AxisLabelBackground() designs the background of the axis label: its fill, border and shadow can be varied.",
    });
}

// Five lines making three paragraphs: the location argument, the default positions with their
// polar and radar exception, and the direction of positive and negative offsets.
fw::Text getDescAxisLabelOptions() {
    return joinLines({
        "AxisLabelOptions() controls the position of the axis label; its argument location chooses one of nine predefined positions.",
        "",
        "By default the x-axis is labeled centered below the axis line (location=bottomCenter) and the y-axis centered to the left of the axis line (location=centerLeft). On polar and radar charts the axis labels always stand outside the chart, and location is ignored.",
        "",
        "The arguments hOffset and vOffset fine-tune the position of the label: positive offsets move the label down and to the right, negative offsets up and to the left.",
    });
}

// A single paragraph that points the reader to LabelStyle() for the shared style attributes
// instead of listing them.
fw::Text getDescAxisLabelStyle() {
    return joinLines({
        "AxisLabelStyle() defines a text style for axis labels. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

// The escaped "\\n" puts a backslash followed by n into the text, not a line break, so the reader
// sees the two characters to type. The text has two paragraphs: the plain axis label first, then
// polar and radar charts.
fw::Text getDescAxisLabelText() {
    return joinLines({
        "AxisLabelText() gives an axis a label. A label of several lines is made by inserting the line feed \"\\n\" into the text. When the text holds a format specifier, for example \"|u|\", the axis index is shown in its place: 1 for the x-axis, 2 for the y-axis. For the handling of texts with format specifiers, see LabelTexts().",
        "",
        "For polar and radar charts several texts can be given; they are assigned to the individual axes, and when fewer texts than axes are given, the texts repeat periodically. A format specifier in such a text shows the angle in degrees on polar charts and the axis index on radar charts. On polar and radar charts axisIndex=1 or axisIndex=x must be set; any other axis index is ignored there.",
    });
}

// A single paragraph giving the default look of axis lines and the three arguments that vary it.
fw::Text getDescAxisLine() {
    return joinLines({
        "AxisLine() controls the appearance of the axis lines. By default axis lines are black and 1 pixel wide. The stroke of the line (thickness, dash pattern) and its color are varied by the arguments stroke, color and colorVariant.",
    });
}

// A single paragraph. Its minor-tick counterpart says only that the minor functions work the same
// way.
fw::Text getDescAxisMajorTickLabelBackground() {
    return joinLines({
        "AxisMajorTickLabelBackground() adds a background to the tick-mark labels; fill, border and shadow can be varied.",
    });
}

// Two paragraphs. The worked example pairs labelEveryNthTickMark=2 with startAtTickMark=3, so
// every second mark from the third is labelled: 3rd, 5th, 7th.
fw::Text getDescAxisMajorTickLabelOptions() {
    return joinLines({
        "AxisMajorTickLabelOptions() positions and fine-tunes the scaling labels. Its argument location puts the labels inside the chart (location=in), outside the chart (location=out) or directly on the axis line (location=center). The arguments hOffset and vOffset fine-tune the position of the labels: positive offsets move the labels down and to the right, negative offsets up and to the left.",
        "",
        "Scaling labels can be left out with the arguments labelEveryNthTickMark and startAtTickMark. For example, to label the 3rd, 5th, 7th tick mark and so on, set labelEveryNthTickMark=2 and startAtTickMark=3.",
    });
}

// A single paragraph that points to LabelStyle(), worded like getDescAxisLabelStyle.
fw::Text getDescAxisMajorTickLabelStyle() {
    return joinLines({
        "AxisMajorTickLabelStyle() varies the text style of the scaling labels. For the attributes orientation, maxWidth, maxHeight and ellipsisPosition, see LabelStyle().",
    });
}

// A single paragraph. Like getDescAxisLabelText, it holds an escaped "\\n" that shows as a
// backslash and n.
fw::Text getDescAxisMajorTickLabelTexts() {
    return joinLines({
        "By default the scaling labels show the scaling values. AxisMajorTickLabelTexts() sets the label texts of the major tick marks, so that each tick mark can carry a text of its own; when there are more major tick marks than texts, the texts repeat periodically. A format specifier in a text, for example \"|f1|\", formats the scaling value accordingly; for the handling of texts with format specifiers, see LabelTexts(). A label of several lines is made by entering the line feed \"\\n\".",
    });
}

// Word for word the same as getDescAxisMinorTicks, since one paragraph describes both functions,
// so edit both together.
fw::Text getDescAxisMajorTicks() {
    return joinLines({
        "AxisMajorTicks() and AxisMinorTicks() control the appearance of the major and the minor tick marks. Their stroke and color are varied by the arguments stroke, color and colorVariant; the arguments length and location control the length of the tick marks (in pixels) and their alignment. Tick marks stand inside the chart (location=in), outside the chart (location=out) or half inside and half outside it (location=center). By default major tick marks are 5 pixels long and minor tick marks 3 pixels long.",
    });
}

// The same single sentence as the minor-tick style and texts descriptions and the first line of
// getDescAxisMinorTickLabelOptions.
fw::Text getDescAxisMinorTickLabelBackground() {
    return joinLines({
        "The functions that label and design the minor tick marks work exactly like the functions that label the major tick marks.",
    });
}

// Begins with the shared minor-tick sentence, then adds a paragraph on repeatLabelPattern, the one
// argument the major-tick version lacks.
fw::Text getDescAxisMinorTickLabelOptions() {
    return joinLines({
        "The functions that label and design the minor tick marks work exactly like the functions that label the major tick marks.",
        "",
        "Unlike AxisMajorTickLabelOptions(), AxisMinorTickLabelOptions() has one further argument, repeatLabelPattern. By default the label pattern of the minor tick-mark texts, set by labelEveryNthTickMark and startAtTickMark, is reset at every major tick mark and starts again from its beginning (repeatLabelPattern=on). With repeatLabelPattern=off the pattern is not repeated but runs through the whole scaling regardless of the major tick marks. This serves weekly scalings, for example, because the minor scaling (week) does not fit the major scaling (year, quarter or month) exactly.",
    });
}

// Only the shared minor-tick sentence.
fw::Text getDescAxisMinorTickLabelStyle() {
    return joinLines({
        "The functions that label and design the minor tick marks work exactly like the functions that label the major tick marks.",
    });
}

// Only the shared minor-tick sentence, the same as for the background and style descriptions.
fw::Text getDescAxisMinorTickLabelTexts() {
    return joinLines({
        "The functions that label and design the minor tick marks work exactly like the functions that label the major tick marks.",
    });
}

// Identical to getDescAxisMajorTicks.
fw::Text getDescAxisMinorTicks() {
    return joinLines({
        "AxisMajorTicks() and AxisMinorTicks() control the appearance of the major and the minor tick marks. Their stroke and color are varied by the arguments stroke, color and colorVariant; the arguments length and location control the length of the tick marks (in pixels) and their alignment. Tick marks stand inside the chart (location=in), outside the chart (location=out) or half inside and half outside it (location=center). By default major tick marks are 5 pixels long and minor tick marks 3 pixels long.",
    });
}

// Opens with the 2nd argument and has no sentence introducing the function. The four flag lines
// follow their heading with no blank lines between them, so they read as one list of the values 0
// to 3.
fw::Text getDescAxisOptions() {
    return joinLines({
        "The 2nd argument, axisLocation, puts the axes behind the chart (axisLocation=back) or in front of it (axisLocation=front); the front arrangement serves polar and radar charts, for example. With axisLocation=none the axes are suppressed completely.",
        "",
        "The 3rd argument, axisLayout, moves axes to the opposite side or mirrors them.",
        "AxisLayout flags:",
        "0...Regular (default)",
        "1...Move axis to the opposite side of the plot area",
        "2...Mirror axis (axis line, tick marks, tick mark labels)",
        "3...Mirror axis + optional axis label",
    });
}

// The longest text here: four paragraphs separated by three empty strings, covering the type, the
// range, the interval counts and the log-only arguments.
fw::Text getDescScaling() {
    return joinLines({
        "Scaling() defines the type of scaling, the number of subdivisions and the scaling range. When no scaling function is used, a suitable linear scaling is computed automatically.",
        "",
        "The 2nd argument, type, chooses linear (type=linear), percent (type=percent) or logarithmic scaling (type=log); without a type the scaling is linear.",
        "",
        "The 3rd and 4th arguments set a minimum and a maximum scaling value. Dates and/or times can also serve as minimum and maximum (a time axis). When the minimum or the maximum is not given, a suitable value is sought automatically.",
        "",
        "The 5th and 6th arguments set the number of major and of minor intervals. The number of minor intervals counts the intervals within one major interval: numOfMinorIntervals=5 gives five minor intervals per major interval, and numOfMinorIntervals=1, the default, gives no minor tick marks. Without a number of major intervals the scaling is divided into four major intervals.",
        "",
        "The arguments logBaseValue and useEquidistantLogScaling apply to logarithmic scaling only. The argument logBaseValue sets the base of the logarithm; without it the decimal logarithm is used (logBaseValue=10). With useEquidistantLogScaling=on only scaling values that are whole powers of the base are used: for base 10 only values such as 0.01, 0.1, 1, 10, 100, 1000 and so on.",
    });
}

// Three paragraphs, one for each of the 2nd, 3rd and 4th arguments.
fw::Text getDescScalingOptions() {
    return joinLines({
        "With the 2nd argument, doReverseScaling=on, the direction of the scaling is reversed: the x-axis scaling then increases from right to left instead of from left to right, and the y-axis scaling correspondingly from top to bottom.",
        "",
        "With the 3rd argument, useIntegersOnly=on, scaling values that are not whole numbers are suppressed; this serves integral values, for example frequency distributions.",
        "",
        "With the 4th argument, hideZeroLabel=on, the scaling label of the value 0 is hidden; this helps where the scaling labels crowd at the point where the x- and y-axis cross.",
    });
}

// A single paragraph whose planeIndex sentence repeats the opening of getDescGridLocation.
fw::Text getDescGridFrame() {
    return joinLines({
        "GridFrame() adds a frame around the grid whose stroke and color can be varied. Its 1st argument, planeIndex, takes the constant xy or all for 2-dimensional charts; for 3-dimensional bar and Gantt charts the plane constants xz and yz are available as well. The z-axis points in the direction of the viewer.",
    });
}

// A single paragraph. Its planeIndex wording is shared with getDescGridFrame, and it ends with the
// three gridLocation values.
fw::Text getDescGridLocation() {
    return joinLines({
        "The 1st argument, planeIndex, takes the constant xy or all for 2-dimensional charts; for 3-dimensional bar and Gantt charts the plane constants xz and yz are available as well; the z-axis points in the direction of the viewer. By default the grid lies in the background of a chart (gridLocation=back); gridLocation=front brings it to the foreground, and gridLocation=none suppresses all grids.",
    });
}

// The same three paragraphs as getDescMajorGridLinePatterns; getDescMajorGridLineWidths adds a
// fourth paragraph to them.
fw::Text getDescMajorGridLineColors() {
    return joinLines({
        "Grid lines can differ from one another in stroke, color and color variant. When there are more grid lines than defined strokes, colors or color variants, the defined values are repeated periodically.",
        "",
        "Grid lines are suppressed by a line width of 0. When neither the direction axis nor the distribution axis is given, the functions apply to all grid lines, that is, for 2-dimensional Cartesian charts to the horizontal and the vertical grid lines alike. One particular grid direction is addressed by giving both arguments, directionAxis and distributionAxis.",
        "",
        "For 3-dimensional bar and Gantt charts the axis constant z is available as well; the z-axis points in the direction of the viewer.",
    });
}

// Identical to getDescMajorGridLineColors.
fw::Text getDescMajorGridLinePatterns() {
    return joinLines({
        "Grid lines can differ from one another in stroke, color and color variant. When there are more grid lines than defined strokes, colors or color variants, the defined values are repeated periodically.",
        "",
        "Grid lines are suppressed by a line width of 0. When neither the direction axis nor the distribution axis is given, the functions apply to all grid lines, that is, for 2-dimensional Cartesian charts to the horizontal and the vertical grid lines alike. One particular grid direction is addressed by giving both arguments, directionAxis and distributionAxis.",
        "",
        "For 3-dimensional bar and Gantt charts the axis constant z is available as well; the z-axis points in the direction of the viewer.",
    });
}

// The three shared grid-line paragraphs plus a fourth on dash patterns, seven lines in all.
fw::Text getDescMajorGridLineWidths() {
    return joinLines({
        "Grid lines can differ from one another in stroke, color and color variant. When there are more grid lines than defined strokes, colors or color variants, the defined values are repeated periodically.",
        "",
        "Grid lines are suppressed by a line width of 0. When neither the direction axis nor the distribution axis is given, the functions apply to all grid lines, that is, for 2-dimensional Cartesian charts to the horizontal and the vertical grid lines alike. One particular grid direction is addressed by giving both arguments, directionAxis and distributionAxis.",
        "",
        "For 3-dimensional bar and Gantt charts the axis constant z is available as well; the z-axis points in the direction of the viewer.",
        "",
        "A dash pattern is given to a grid line by adding a list of dash lengths and gaps to its width.",
    });
}

// The same single sentence as the other three stripe descriptions, major and minor alike.
fw::Text getDescMajorGridStripeColors() {
    return joinLines({
        "Grid stripes can be used instead of grid lines or together with them. The grid stripe functions are set up in the same way as the grid line functions.",
    });
}

// Identical to getDescMajorGridStripeColors.
fw::Text getDescMajorGridStripePatterns() {
    return joinLines({
        "Grid stripes can be used instead of grid lines or together with them. The grid stripe functions are set up in the same way as the grid line functions.",
    });
}

// Shared with the other two minor grid-line descriptions. The text ties the minor grid to a
// minor-interval count above 1 in Scaling().
fw::Text getDescMinorGridLineColors() {
    return joinLines({
        "The minor grid functions work the same way as the major grid functions. The minor grid is activated only by a number of minor intervals greater than 1 in Scaling().",
    });
}

// Identical to getDescMinorGridLineColors.
fw::Text getDescMinorGridLinePatterns() {
    return joinLines({
        "The minor grid functions work the same way as the major grid functions. The minor grid is activated only by a number of minor intervals greater than 1 in Scaling().",
    });
}

// Identical to getDescMinorGridLineColors, without the dash-pattern paragraph that the major
// widths text has.
fw::Text getDescMinorGridLineWidths() {
    return joinLines({
        "The minor grid functions work the same way as the major grid functions. The minor grid is activated only by a number of minor intervals greater than 1 in Scaling().",
    });
}

// The shared stripe sentence, the same as in the major stripe descriptions.
fw::Text getDescMinorGridStripeColors() {
    return joinLines({
        "Grid stripes can be used instead of grid lines or together with them. The grid stripe functions are set up in the same way as the grid line functions.",
    });
}

// Identical to getDescMinorGridStripeColors.
fw::Text getDescMinorGridStripePatterns() {
    return joinLines({
        "Grid stripes can be used instead of grid lines or together with them. The grid stripe functions are set up in the same way as the grid line functions.",
    });
}

} // namespace Descriptions
// clang-format on
