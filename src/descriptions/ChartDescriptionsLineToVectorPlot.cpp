/*
 * Supplies the help texts for the line, pie, polar, radar, scatter, tree map and vector chart
 * script functions. Each one comes from a getter that returns an fw::Text built by joinLines from
 * a braced list of string literals. Each literal is one line of the text, and an empty literal
 * gives a blank line between paragraphs. The getters hold no state and can be called in any order.
 * A getter whose text is shared returns another getter's result, so one edit changes every name
 * that shares that text.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per line of the text. Lines shared with other chart texts are repeated
// word for word; functions that share a whole text return the getter of the first of them.
// clang-format off
namespace Descriptions {

// Text for LineChart(): the appearance options, the style functions for each element and the
// shifted-interval mode. The literals for appearance and for style functions sit on adjacent lines
// with no empty literal between them, so no blank line separates them in the pane.
fw::Text getDescLineChart() {
    return joinLines({
        "LineChart() draws one-dimensional line charts.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the lines. All options can be combined with \"+\".",
        "Lines, symbols and shadows are varied with the style functions LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "In one-dimensional line charts, the polygon points can be moved by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
        "",
        "Discontinuous lines are drawn by entering NULL in ChartData() in place of the missing values.",
    });
}

// Text for LineChart2D(). Series pair by position: series 2k-1 holds the x-values and series 2k
// the y-values of line series k. With six data series, for example, series 5 and 6 form line
// series 3.
fw::Text getDescLineChart2D() {
    return joinLines({
        "LineChart2D() draws two-dimensional line charts. The data series of ChartData() go in pairs: the 1st data series gives the x-values and the 2nd the y-values of the first line series, the 3rd and 4th the x- and y-values of the second line series, and so on.",
        "",
        "As in one-dimensional line charts, the argument appearanceConstants adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the lines. The options can be combined freely with \"+\".",
        "",
        "Rotating the chart (appearanceConstants=horizontal) is not supported for two-dimensional charts, since swapping the data series in ChartData() gives the same result.",
    });
}

// Text for PieChart(), the longest text in this file. Depth and inner radius are given in percent
// of the radius. For a pie of radius 80 pixels, pieDepth=25 gives a depth of 20 pixels and
// innerRadius=50 gives a hole of radius 40 pixels.
fw::Text getDescPieChart() {
    return joinLines({
        "PieChart() draws a variety of pie charts.",
        "",
        "Only the first data series of ChartData() is drawn; further data series are ignored, and so are values less than or equal to zero.",
        "",
        "The 1st argument appearanceConstants chooses between an elliptical form (appearanceConstants=oval), which makes use of the whole available area, and a circular shape, in which all pie charts are drawn by default. A shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) can be added. All options can be combined with \"+\".",
        "Fills, borders and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "The 2nd argument pieDepth draws three-dimensional pie charts; the depth is entered in percent of the segment length, which equals the radius of the pie chart.",
        "",
        "The 3rd argument innerRadius draws ring charts; the inner radius is entered in percent of the segment length (the radius of the pie chart).",
        "",
        "By default, the segments are arranged clockwise over 360\u00B0 (the full circle), starting at the top (12 o'clock). The arguments startAngle and arcAngle set the position of the first segment and the direction and range (arc angle) of the pie chart. A start angle greater than zero moves all segments clockwise, a negative one counterclockwise. All angles lie within \u00B1360 degrees; a start angle of 0 degrees is at the top (12 o'clock), of 90 degrees on the right (3 o'clock) and of -90 degrees on the left (9 o'clock).",
        "With an arc angle other than \u00B1360 degrees the segments form a sector; a negative arc angle arranges them counterclockwise.",
    });
}

// Text for PieChartAuxLines(). horizontalLength is a percent of the segment length, which the
// PieChart() text equates with the radius, and vAlignment defaults to center.
fw::Text getDescPieChartAuxLines() {
    return joinLines({
        "PieChartAuxLines() serves to position the outside labels better.",
        "",
        "The argument horizontalLength sets the length of the auxiliary lines, in percent of the segment length.",
        "",
        "The argument extensionLength is currently not used and is ignored.",
        "",
        "The argument vAlignment places the auxiliary line relative to its label: below the label (vAlignment=bottom), above it (vAlignment=top) or in its middle (vAlignment=center, the default).",
        "",
        "The arguments stroke, color and colorVariant vary the stroke and the color.",
    });
}

// Text for PieChartCenterLabelBackground(). The center label style and text getters below return
// it too, which is why it names all three center label functions. Because the format specifier
// shows the sum of positive values, values 1, 2 and -4 would show 3.
fw::Text getDescPieChartCenterLabelBackground() {
    return joinLines({
        "In addition, the three functions PieChartCenterLabelText(), PieChartCenterLabelStyle() and PieChartCenterLabelBackground() place and draw a text in the center of the chart. They work the same way as the \"standard\" functions LabelTexts(), LabelStyle() and LabelBackground().",
        "",
        "When the text given to PieChartCenterLabelText() holds a format specifier, for example \"|u|\", the sum of all positive values is shown.",
    });
}

// Returns the shared center label text unchanged, so editing
// getDescPieChartCenterLabelBackground() changes this entry too.
fw::Text getDescPieChartCenterLabelStyle() { return getDescPieChartCenterLabelBackground(); }

// Same shared center label text as the style getter above.
fw::Text getDescPieChartCenterLabelText() { return getDescPieChartCenterLabelBackground(); }

// Text for PieChartExplodeDepths(). Its last two paragraphs match those of
// getDescPieChartExplodes() word for word, so a change to one must be copied to the other to keep
// them equal. The offset is a percent of segment height: with no offset given and a height of 40
// pixels, segments rise 8 pixels.
fw::Text getDescPieChartExplodeDepths() {
    return joinLines({
        "PieChartExplodeDepths() moves segments of a 3D pie chart vertically upwards; for 2D pie charts it is ignored.",
        "",
        "The 1st argument explodeOffset sets the size of the offset, in percent of the segment height. When no offset is given, the segments are offset by 20% of the segment height (explodeOffset=20).",
        "The further arguments name the segments to be offset.",
        "",
        "PieChartExplodes() and PieChartExplodeDepths() can each be entered several times and combined, so that segments move radially outwards, vertically upwards, or both.",
        "",
        "Both functions are to be listed after PieChart(). This holds in general: chart options always come after the chart function itself.",
    });
}

// Text for PieChartExplodes(). It differs from the depth text only in its first line and in
// measuring the offset along the segment length. explodeOffset=20 on a radius of 100 pixels moves
// a segment 20 pixels outwards.
fw::Text getDescPieChartExplodes() {
    return joinLines({
        "PieChartExplodes() offsets segments of a pie chart (exploding).",
        "",
        "The 1st argument explodeOffset sets the size of the offset, in percent of the segment length. When no offset is given, the segments are offset by 20% of the segment length (explodeOffset=20).",
        "The further arguments name the segments to be offset.",
        "",
        "PieChartExplodes() and PieChartExplodeDepths() can each be entered several times and combined, so that segments move radially outwards, vertically upwards, or both.",
        "",
        "Both functions are to be listed after PieChart(). This holds in general: chart options always come after the chart function itself.",
    });
}

// Text for PieChartInnerLabelBackground(), shared with the style and texts getters below. Its
// first line restates the outside default that appearanceConstants=label sets in PieChart().
fw::Text getDescPieChartInnerLabelBackground() {
    return joinLines({
        "By default, labels are placed outside the pie chart (appearanceConstants=label).",
        "",
        "The three functions PieChartInnerLabelTexts(), PieChartInnerLabelStyle() and PieChartInnerLabelBackground() place labels inside the chart as well. They are set up and work the same way as the \"standard\" functions LabelTexts(), LabelStyle() and LabelBackground().",
    });
}

// Shares the inner label text, so it changes with getDescPieChartInnerLabelBackground().
fw::Text getDescPieChartInnerLabelStyle() { return getDescPieChartInnerLabelBackground(); }

// Same shared inner label text as the two getters above.
fw::Text getDescPieChartInnerLabelTexts() { return getDescPieChartInnerLabelBackground(); }

// Text for PieChartLabelOptions(). Values outside the lower and upper limits of LabelOptions() get
// no label. The flag on innerLabelOffset moves the reference point from the outer edge of the
// inner label texts to their center.
fw::Text getDescPieChartLabelOptions() {
    return joinLines({
        "The 1st argument useRelativeLimits lets the limits be defined as relative instead of absolute limits. Chart values that do not lie within the limits are not labeled; the limits, a lower and an upper one, are defined in LabelOptions().",
        "",
        "The arguments outerLabelOffset and innerLabelOffset set the space between the border and the outer and the inner labels. Korvex 4.0.8 adds a flag to the 3rd argument, innerLabelOffset: with 1 attached to it, the offset is the distance from the border of the pie chart to the center of the inner label texts instead of the distance from the border to the outer edge of the inner label texts, which is the default.",
    });
}

// Text for PolarChart(). Series pair as in LineChart2D(): series 2k-1 and 2k form series k. The
// two conversion lines are indented by four spaces so they stand apart. By those formulas, r=2 and
// phi=0 give x=2, y=0.
fw::Text getDescPolarChart() {
    return joinLines({
        "PolarChart() draws two-dimensional values in polar coordinates. The data series of ChartData() go in pairs: the 1st data series defines the x-values and the 2nd the y-values of the first series, the 3rd and 4th the x- and y-values of the second series, and so on. Polar coordinates (r,\u03C6) are converted to Cartesian coordinates (x,y) as follows:",
        "    x = r cos(\u03C6)",
        "    y = r sin(\u03C6)",
        "",
        "The 1st argument appearanceConstants chooses between an elliptical form (appearanceConstants=oval), which makes use of the whole available area, and a circular shape, in which the chart is drawn by default. Symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) can be added. All options can be combined with \"+\".",
        "Fills, borders, symbols and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "By default, the points of a series are joined to a polygon. With both fill and border suppressed, by FillStyle(;;transparent) and BorderStyle(;none), the chart values are shown by symbols alone.",
        "",
        "The texts of the axis labels are entered with AxisLabelText(). By default, the axis labels start at the top (12 o'clock) and run clockwise over 360\u00B0. The arguments startAngle and arcAngle set the position of the 0-degree line and the direction and range (arc angle) of the grid. A start angle greater than zero moves all axes clockwise, a negative one counterclockwise. All angles lie within \u00B1360 degrees; a start angle of 0 degrees is at the top (12 o'clock), of 90 degrees on the right (3 o'clock) and of -90 degrees on the left (9 o'clock).",
    });
}

// Text for PolarChartOptions(), which must follow PolarChart() in a script. scalingAxisIndex has
// three special values (1 is the default, 0 shows no scaling, -1 shows all axes) or takes a list
// of axes. numOfAxes defaults to 12 radial grid lines.
fw::Text getDescPolarChartOptions() {
    return joinLines({
        "Polar charts can be varied in many ways with PolarChartOptions().",
        "",
        "PolarChartOptions() is to be entered after PolarChart().",
        "",
        "The 1st argument scalingAxisIndex selects the axis along which the scaling is shown: by default the first axis (scalingAxisIndex=1), which is the axis at 0 degrees; scalingAxisIndex=0 shows no scaling, and scalingAxisIndex=-1 shows it along all axes. A list of axis indices may be entered instead, for example PolarChartOptions(1 3 5).",
        "",
        "The 2nd argument gridShape chooses between the default oval grid (gridShape=oval), a polygonal grid (gridShape=poly) and no grid (gridShape=none); GridLocation(;none) suppresses the grid as well.",
        "",
        "As an option, arrows that start from the center can be added to polar charts (doAddArrows=on); ArrowStyle() controls their appearance.",
        "",
        "With FillStyle(;;transparent) the fill is suppressed, and the remaining border joins the points as a closed line. Setting the 4th argument doNotClosePolygon=on suppresses the closing line between the last and the first point.",
        "",
        "The 5th argument numOfAxes sets the number of radial grid lines (axes); by default, polar charts have 12.",
    });
}

// Text for RadarChart(). The number of axes is the largest count of values in any series, so
// series of 5 and 8 values give 8 axes. Only axis index 1 of AxisLabelText() has an effect on this
// chart.
fw::Text getDescRadarChart() {
    return joinLines({
        "RadarChart() places chart values along radial axes. The largest number of values in a data series sets the number of axes. By default, the values of a data series are joined to a polygon.",
        "",
        "The 1st argument appearanceConstants chooses between an elliptical form (appearanceConstants=oval), which makes use of the whole available area, and a circular shape, in which the chart is drawn by default. Symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) can be added. All options can be combined with \"+\".",
        "Fills, borders, symbols and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "With fill and border suppressed, the chart values are shown by symbols alone.",
        "",
        "The texts of the axis labels are set with AxisLabelText(); on radar charts the axis index is always 1, and greater axis indices are ignored. By default, the axes start at the top (12 o'clock) and run clockwise over 360\u00B0. The arguments startAngle and arcAngle set the position of the first axis and the direction and range (arc angle) of the axes. A start angle greater than zero moves all axes clockwise, a negative one counterclockwise. All angles lie within \u00B1360 degrees; a start angle of 0 degrees is at the top (12 o'clock), of 90 degrees on the right (3 o'clock) and of -90 degrees on the left (9 o'clock).",
        "",
        "Setting the 4th argument doShiftIntervals=on draws the values wedge-oriented between the axes instead of vertex-oriented as points on the radial axes.",
    });
}

// Text for RadarChartOptions(). It has the same layout as the polar options text but no numOfAxes
// paragraph, because the radar text derives the axis count from the data.
fw::Text getDescRadarChartOptions() {
    return joinLines({
        "Radar charts can be varied in many ways with RadarChartOptions().",
        "",
        "RadarChartOptions() is to be entered after RadarChart().",
        "",
        "The 1st argument scalingAxisIndex selects the axis along which the scaling is shown: by default the first axis (scalingAxisIndex=1); scalingAxisIndex=0 shows no scaling, and scalingAxisIndex=-1 shows it along all axes. A list of axis indices may be entered instead, for example RadarChartOptions(1 3 5).",
        "",
        "The 2nd argument gridShape chooses between the default oval grid (gridShape=oval), a polygonal grid (gridShape=poly) and no grid (gridShape=none); GridLocation(;none) suppresses the grid as well.",
        "",
        "As an option, arrows that start from the center can be added to radar charts (doAddArrows=on); ArrowStyle() controls their appearance.",
        "",
        "With FillStyle(;;transparent) the fill is suppressed, and the remaining border joins the points as a closed line. Setting the 4th argument doNotClosePolygon=on suppresses the closing line between the last and the first point.",
    });
}

// Text for ScatterChart(). It lists no symbol option; shadow and labels attach to the symbols. As
// in the line and vector texts, the shift option is the 2nd argument.
fw::Text getDescScatterChart() {
    return joinLines({
        "ScatterChart() draws one-dimensional scatter charts.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the symbols. All options can be combined freely with \"+\".",
        "Symbols and shadows are varied with the style functions SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "In one-dimensional charts it is at times of advantage to move the symbols by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
    });
}

// Text for ScatterChart2D(). Series pair into symbol series as in LineChart2D(), and horizontal is
// refused for the same reason given there.
fw::Text getDescScatterChart2D() {
    return joinLines({
        "ScatterChart2D() draws two-dimensional scatter charts. The data series of ChartData() go in pairs: the 1st data series gives the x-values and the 2nd the y-values of the first symbol series, the 3rd and 4th the x- and y-values of the second symbol series, and so on.",
        "",
        "As in one-dimensional scatter charts, the argument appearanceConstants adds a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the symbols. The options can be combined with \"+\".",
        "",
        "Rotating the chart (appearanceConstants=horizontal) is not supported for two-dimensional charts, since swapping the data series in ChartData() gives the same result.",
    });
}

// Text for TreeMap(). It is a single literal, so it holds one paragraph with no blank lines.
fw::Text getDescTreeMap() {
    return joinLines({
        "The 1st argument appearance adds a shadow (appearance=shadow) and labels (appearance=label) to the map. The options can be combined with \"+\".",
    });
}

// Text for TreeMapOptions(). subdomainGap takes either a percent of the plot area diagonal or a
// pixel value.
fw::Text getDescTreeMapOptions() {
    return joinLines({
        "The 1st argument subdomainGap sets the space between the data series (subdomains); the gap is entered as a percentage of the diagonal of the plot area or absolute in pixels.",
    });
}

// Text for VectorPlot(). Series go in threes: series 3k-2, 3k-1 and 3k give the positions, lengths
// and directions of vector series k, so series 4 to 6 form series 2. Angles run clockwise from 3
// o'clock, so 90 degrees points down.
fw::Text getDescVectorPlot() {
    // Most of the text sits in one long literal, so no paragraph break comes before the appearance
    // options.
    return joinLines({
        "VectorPlot() draws one-dimensional vector plots. The data series of ChartData() go in threes: the 1st data series defines the positions, the 2nd the vector lengths and the 3rd the vector directions of the first series, the 4th, 5th and 6th the positions, lengths and directions of the second series, and so on. Direction angles lie within \u00B1360 degrees; positive angles run clockwise, and 0 degrees is horizontal (3 o'clock). The 1st argument appearance rotates the plot by 90 degrees (appearance=horizontal) and adds symbols (appearance=symbol), a shadow (appearance=shadow) and labels (appearance=label) to the vectors. All options can be combined with \"+\".",
        "",
        "In one-dimensional vector plots, all vectors can be moved by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
    });
}

fw::Text getDescVectorPlot2D() {
    return joinLines({
        "VectorPlot2D() draws two-dimensional vector plots. The data series of ChartData() go in fours: the 1st data series defines the x-values, the 2nd the y-values, the 3rd the vector lengths and the 4th the vector directions of the first series, the 5th, 6th, 7th and 8th the x-values, y-values, lengths and directions of the second series, and so on. As in one-dimensional vector plots, the argument appearance adds symbols (appearance=symbol), a shadow (appearance=shadow) and labels (appearance=label) to the vectors. The options can be combined with a plus sign \u201C+\u201D. Rotation (appearance=horizontal) is not supported for two-dimensional plots, since swapping the data series in ChartData() gives the same result.",
    });
}

// Text for VectorPlotOptions(). maxArrowLength defaults to 10% of the plot area diagonal and
// arrowheadSize to 25% of the arrow length. With a diagonal of 600 pixels, an arrow may reach 60
// pixels with a head of 15.
fw::Text getDescVectorPlotOptions() {
    return joinLines({
        "The 1st argument arrowheadType selects the type of arrowhead; with two type values, the arrows get arrowheads on both ends.",
        "",
        "The 2nd argument maxArrowLength sets the largest arrow length; when no value is given, it is 10% of the diagonal of the plot area.",
        "",
        "The 3rd argument arrowheadSize sets the size of the arrowhead; by default, it is 25% of the arrow length. Both the arrow length and the arrowhead size can be entered as a percentage of the diagonal of the plot area or absolute in pixels.",
        "",
        "The 4th argument arrowAnchorOffset sets the anchor point of the arrow; by default, the anchor is the tail of the arrow (arrowAnchorOffset=0).",
    });
}

} // namespace Descriptions
// clang-format on
