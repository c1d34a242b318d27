/*
 * Supplies the help texts for the chart functions from AreaChart() through HistogramRange(), along
 * with their Options() and Range() companions. Each getter takes no arguments, holds no state and
 * returns joinLines applied to a fixed list of literals, with empty entries standing between
 * paragraphs. Many texts lean on each other: the 2D and Options texts say they are set up like
 * their base chart, and Histogram() sends the reader to BarChart() for categoryGap and seriesGap.
 * Renaming or renumbering an argument in one text can therefore leave another text pointing at
 * something that no longer matches.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per line of the text. Lines shared with other chart texts are repeated
// word for word.
// clang-format off
namespace Descriptions {

// The appearance flags (horizontal, symbol, shadow, label, stacked, proportional) are combined
// with "+". Since proportional implies stacked, proportional alone already stacks.
// doShiftIntervals=on moves each polygon point by half an interval: with intervals 10 units wide,
// a point on the border at 20 moves to 25.
fw::Text getDescAreaChart() {
    return joinLines({
        "AreaChart() draws one-dimensional area charts.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the areas. All options can be combined freely with a plus sign \"+\".",
        "",
        "Fills, borders, symbols and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "One-dimensional area charts can also be stacked (appearanceConstants=stacked) and drawn proportionally (appearanceConstants=proportional). Proportional charts are always stacked.",
        "",
        "How stacked charts are labeled is explained with LabelOptions().",
        "",
        "In one-dimensional area charts, the polygon points can be moved by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
    });
}

// Series are read in pairs, so 6 series in ChartData() give 3 areas: (1,2), (3,4) and (5,6).
// fillAreaToAxis has exactly three values, 0, 1 and 2, with 0 as the default. Unlike AreaChart(),
// horizontal is excluded from the flags.
fw::Text getDescAreaChart2D() {
    return joinLines({
        "AreaChart2D() draws two-dimensional area charts. The data series of ChartData() come in pairs, one pair per area: the 1st data series holds the x-values and the 2nd the y-values of the first area, the 3rd and 4th the x- and y-values of the second area, and so on.",
        "",
        "As in one-dimensional area charts, the argument appearanceConstants adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the areas. All options can be combined freely with a plus sign \"+\".",
        "Rotating the chart (appearanceConstants=horizontal) is not supported for two-dimensional charts, since swapping the data series in ChartData() gives the same result.",
        "",
        "The 2nd argument fillAreaToAxis extends the fill to the x-axis and/or the y-axis. Three options are available:",
        "     fillAreaToAxis=0: no fill to the axis (default)",
        "     fillAreaToAxis=1: fill to the x-axis",
        "     fillAreaToAxis=2: fill to the y-axis",
    });
}

// With splitPosNegStacks=on and values 3, -2 and 4 in three series at one category, the positive
// stack reaches 7 above referenceValue=0 and the negative stack reaches -2 below it. With off they
// run through one cumulative sequence: 3, 1, 5.
fw::Text getDescAreaChartOptions() {
    return joinLines({
        "The argument useLineStyle adds a line to the border (useLineStyle=on). The default border covers the entire area, side borders and base line included, whereas this line is drawn only between the chart values.",
        "This allows, for example, an area chart and a line chart to be drawn at once, with the fill of one series made invisible. LineStyle() sets the look of the line; its 2nd argument appearance, which otherwise sets the shape of the curve, is ignored here.",
        "",
        "The 2nd argument referenceValue sets the base line of the areas. By default, all areas start at zero (referenceValue=0).",
        "",
        "The 3rd argument splitPosNegStacks controls how negative values are stacked. By default (splitPosNegStacks=on), positive and negative values are stacked separately: the positive values are added up \"above\" the reference line and the negative values \"below\" it. With splitPosNegStacks=off they are not stacked separately.",
        "",
        "AreaChartOptions() should be listed after AreaChart() in a script. This holds in general: chart options always come after the chart function itself.",
    });
}

// categoryGap and seriesGap are percentages of the bar width. With bars 20 pixels wide,
// categoryGap=100 leaves 20 pixels between groups, 50 leaves 10 and 400 leaves 80. seriesGap=-100
// shifts each series back by one full bar width, so the bars coincide, which is why it is the
// default for stacked bars. barShape takes 1 (default shape) or 2 (cylinder).
fw::Text getDescBarChart() {
    return joinLines({
        "BarChart() draws bar charts.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the bars. All options can be combined with a plus sign \"+\".",
        "",
        "Fills, borders, symbols and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "Bar charts can be stacked (appearanceConstants=stacked) and drawn proportionally (appearanceConstants=proportional). Proportional charts are always stacked. How stacked charts are labeled is explained with LabelOptions().",
        "",
        "Floating bar charts are made by making the first data series invisible.",
        "",
        "The arguments categoryGap and seriesGap control the spaces between the bars, both in percent of the bar width. By default, the space between two bar categories is exactly one bar width (categoryGap=100).",
        "With categoryGap=50 this space is halved, with categoryGap=0 it disappears, and with categoryGap=400 the space between two groups of bars widens to four bar widths.",
        "",
        "For bars that are not stacked, there is by default no space between the series (seriesGap=0); seriesGap=100 inserts a space of one bar width between the series, and a negative seriesGap makes the bars overlap partly or completely. Stacked bars stand on top of each other instead of side by side, so their default is seriesGap=-100; any other value, for example seriesGap=0, draws the stacked bars offset.",
        "",
        "The 4th argument barDepth controls the three-dimensional drawing of the bars; the depth is given in percent of the bar width.",
        "",
        "The 5th argument barShape chooses between the default bar shape (barShape=1) and a cylindrical one (barShape=2).",
    });
}

// Pairs again: 4 series give 2 chart series, each made of an x series, usually date/time, and its
// y series. Everything else defers to BarChart()'s text.
fw::Text getDescBarChart2D() {
    return joinLines({
        "BarChart2D() draws bars along the x-axis, the time axis. The data series of ChartData() come in pairs, one pair per chart series: the 1st data series holds the x values, usually date/time values, and the 2nd the y values of the first chart series, the 3rd and 4th those of the second chart series, and so on.",
        "",
        "BarChart2D() is set up exactly like BarChart().",
    });
}

// With makeColorSplit=on and referenceValue=0, a bar of 5 takes its look from an odd style index
// and a bar of -3 from an even one. The text only defines "positive" as greater than the reference
// value. The legend ignores this split.
fw::Text getDescBarChartOptions() {
    return joinLines({
        "The 1st argument showConnectingLines=on joins the bars, which in this case are usually stacked, by lines whose look is set with LineStyle(). BarChartOptions() should be listed after BarChart() in a script. This holds in general: chart options always come after the chart function itself.",
        "",
        "The 2nd argument referenceValue sets the base line of the bars. By default, all bars start at zero (referenceValue=0).",
        "",
        "The 3rd argument makeColorSplit=on draws positive and negative values as bars of different colors: the \"positive bars\", whose chart values are greater than the reference value, take their look from the style functions with odd series indices, the \"negative bars\" from those with even series indices. The legend does not support the color split.",
    });
}

// The default percentiles nest as 10 below 25 below 75 below 90, so the whiskers lie outside the
// box. The quartile paragraph keeps 25 and 75 for the box and moves the whiskers to 0 and 100, the
// minimum and the maximum. This text calls its flags appearanceOptions and offers no label flag.
fw::Text getDescBoxPlot() {
    return joinLines({
        "BoxPlot() draws box plots, also called box and whisker plots, which represent statistical distributions.",
        "",
        "The 1st argument appearanceOptions rotates the chart by 90 degrees (appearanceOptions=horizontal) and adds symbols (appearanceOptions=symbol) and a shadow (appearanceOptions=shadow) to the plots. All options can be combined with a plus sign \"+\".",
        "Borders, symbols and shadows are varied with the style functions BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle().",
        "",
        "The box limits are set by upperBoxPercentile (default 75 percent) and lowerBoxPercentile (default 25 percent), the whisker limits by upperWhiskerPercentile (default 90 percent) and lowerWhiskerPercentile (default 10 percent).",
        "",
        "Box plots can also show quartiles: with the upper box percentile set to 75% the box ends at the 3rd quartile, with the lower box percentile set to 25% at the 1st quartile; the 2nd quartile (the 50% percentile) is the median; and the quartiles are bounded by an upper whisker percentile of 100% and a lower whisker percentile of 0%.",
    });
}

// itemGap works like BarChart()'s categoryGap: with boxes 30 pixels wide, itemGap=100 leaves 30
// pixels between them. For that box, capLength's default of 50 gives a 15-pixel cap.
// showOutliersOnly has an effect only once symbols are on in BoxPlot(). The mean line and the
// median line take their looks from two different style functions.
fw::Text getDescBoxPlotOptions() {
    return joinLines({
        "BoxPlotOptions() should be listed after BoxPlot() in a script. It opens up a variety of options.",
        "",
        "The 1st argument itemGap sets the space between the series, in percent of the box width. By default, the space equals the box width (itemGap=100). Above 100 (for example itemGap=400) the boxes become narrower and the spaces bigger; below 100 (for example itemGap=50) the boxes become wider and the spaces smaller.",
        "",
        "The 2nd argument isPercentileGraph=on extends the box to the whisker percentile.",
        "",
        "The 3rd argument doFillBox=on fills the box; the fill is set with FillColorScheme(), FillStyle() or PictureStyle().",
        "",
        "The settings showMean=on and showMedian=on add marker lines for the arithmetic mean and the median. The mean line looks like the border and is set with BorderStyle(); the median line is set with LineStyle().",
        "",
        "The setting showOutliersOnly=on draws symbols only for the \"outliers\", the values outside the whisker percentile. Symbols are switched on with appearanceOptions=symbol in BoxPlot().",
        "",
        "The setting showCapsOnly=on suppresses the lines between the box and the whisker caps.",
        "",
        "The argument capLength sets the marker length of the whisker percentile, in percent of the box width; the default is 50, half the box width.",
        "",
        "The argument confidenceInterval shows a given confidence interval by notching the rectangular box.",
    });
}

// Positions and diameters come in pairs, so 4 series give 2 bubble series. doShiftIntervals moves
// bubbles by half an interval, as in AreaChart().
fw::Text getDescBubbleChart() {
    return joinLines({
        "BubbleChart() draws one-dimensional bubble charts. The data series of ChartData() come in pairs, one pair per series: the 1st data series holds the positions and the 2nd the diameters of the first series, the 3rd and 4th those of the second series, and so on.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the bubbles. All options can be combined with a plus sign \"+\".",
        "Fills, borders, symbols and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "In one-dimensional bubble charts, all bubbles can be moved by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
    });
}

// Series come in threes, so 6 series make 2 bubble series: series 1 to 3 for the first, 4 to 6 for
// the second.
fw::Text getDescBubbleChart2D() {
    return joinLines({
        "BubbleChart2D() draws two-dimensional bubble charts. The data series of ChartData() come in threes, one per series: the 1st data series holds the x-values, the 2nd the y-values and the 3rd the diameters of the first series, the 4th to 6th those of the second series, and so on.",
        "",
        "As in one-dimensional bubble charts, the argument appearanceConstants adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the bubbles. All options can be combined with a plus sign \"+\".",
        "",
        "Rotating the chart (appearanceConstants=horizontal) is not supported for two-dimensional charts, since swapping the data series in ChartData() gives the same result.",
    });
}

// Taken as the text states, with maxDiameter=30 and values 1 and 4, diameterProp draws 7.5 and 30
// pixels. areaProp keeps the areas proportional, so diameters scale with the square root of the
// values: 15 and 30 pixels.
fw::Text getDescBubbleChartOptions() {
    return joinLines({
        "The 1st argument maxDiameter sets the largest bubble diameter; when no value is given, it is 30 pixels.",
        "",
        "The argument bubbleType sets how the sizes of the bubbles relate: with bubbleType=areaProp the areas of the bubbles are in proportion to each other, with bubbleType=diameterProp their diameters. The default is bubbleType=areaProp. The 3rd argument useSymbolsAsBubbles=on uses the symbols defined with SymbolStyle() as the bubbles.",
        "",
        "BubbleChartOptions() should be listed after BubbleChart() or BubbleChart2D() in a script.",
    });
}

// The four series are read in the fixed order high, low, close, open, so swapping close and open
// reverses which bodies are filled. Open 10 and close 8 fill the body. Open 8 and close 10 leave
// it empty unless CandlestickChartOptions() sets bullishColor. Marker lengths are percentages of
// the body width: 50 on a 20-pixel body is 10 pixels.
fw::Text getDescCandlestickChart() {
    return joinLines({
        "CandlestickChart() depicts stock market prices. Four data series are required: the highest, lowest, closing and opening prices, in this order. A line joins the highest and the lowest price, and a rectangle spans the range between the opening and the closing price. When the closing price is lower than the opening price, the rectangle is filled; when it is higher, the rectangle is not filled by default. Bullish candlesticks can be filled, for example in green, with CandlestickChartOptions().",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds a shadow (appearanceConstants=shadow) to the candlesticks. The options can be combined with a plus sign \"+\".",
        "The fill, the border and the shadow are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle() and ShadowStyle().",
        "",
        "The 2nd argument itemGap sets the distance between the candlesticks, and with it the width of the rectangles, in percent of the rectangle width. By default, the space equals the rectangle width (itemGap=100). Above 100 (for example itemGap=400) the rectangles become narrower and the spaces larger; below 100 (for example itemGap=50) the rectangles become wider and the spaces smaller.",
        "",
        "Markers can be added to the candlesticks: the 3rd and 4th arguments, highMarkerLength and highMarkerAlignment, set the length and the alignment of the markers for the highest values, the 5th and 6th arguments, lowMarkerLength and lowMarkerAlignment, those of the markers for the lowest values. Lengths are given in percent of the rectangle width. A marker is aligned to the left, to the right or centered; centered is the default.",
    });
}

// The date/time series comes first, which moves each of CandlestickChart()'s four price series one
// position later, giving five in all.
fw::Text getDescCandlestickChart2D() {
    return joinLines({
        "CandlestickChart2D() depicts stock market prices along a time axis. Five data series are required: the date/time values, then the highest, lowest, closing and opening prices.",
        "",
        "CandlestickChart2D() is set up exactly like CandlestickChart().",
    });
}

// Only bullish bodies are affected; bearish bodies stay filled as CandlestickChart()'s text
// describes.
fw::Text getDescCandlestickChartOptions() {
    return joinLines({
        "The color of the candlestick body for a higher close, a bullish candlestick, is set with the arguments \"bullishColor\" and \"bullishColorVariant\"; by default, bullish candlesticks are not filled. CandlestickChartOptions() should be listed after CandlestickChart() or CandlestickChart2D() in a script.",
    });
}

// Each series is one task with at least two values, its begin and its end; more values split it
// into partial tasks. categoryGap works as in BarChart(), but there is no seriesGap, so barDepth
// is the 3rd argument here instead of the 4th.
fw::Text getDescGanttChart() {
    return joinLines({
        "GanttChart() organizes time-dependent tasks graphically, for example in project management. This type of chart was first used in 1917. Each task is defined in ChartData() by a data series of at least two values: the first is the beginning of the task, the second its end. More than two values per series divide a task into several partial tasks.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the bars. All options can be combined with a plus sign \"+\".",
        "Fills, borders and shadows are varied with the style functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle() and ShadowStyle(); labels are varied with the four label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
        "",
        "The 2nd argument categoryGap sets the space between the bars, in percent of the bar width. By default, the space between two bars is exactly one bar width (categoryGap=100). Below 100 the space is smaller and the bars are wider; above 100 the space is bigger and the bars are narrower.",
        "",
        "The 3rd argument barDepth controls the three-dimensional drawing of the bars; the depth is given in percent of the bar width.",
    });
}

// Only points to the three functions. HeatMapOptions()'s own text is empty and FillColorScale()'s
// is not in this file.
fw::Text getDescHeatMap() {
    return joinLines({
        "3 functions set up heat maps: HeatMap(), HeatMapOptions() and FillColorScale().",
    });
}

// Passes an empty list, so the result is whatever joinLines gives for no lines.
fw::Text getDescHeatMapOptions() { return joinLines({}); }

// highLowChartType sets how many series are read: highLow reads 2, highLowClose 3 and
// highLowCloseOpen 4, in the order high, low, close, open. Marker lengths are percentages of the
// interval width, so 50 on an interval 40 pixels wide is 20 pixels. The appearance paragraph comes
// after the marker paragraph here, unlike the other chart texts.
fw::Text getDescHighLowChart() {
    return joinLines({
        "HighLowChart() depicts value ranges in a variety of ways. At least two data series define the range limits: the highest values as the 1st data series of ChartData() and the lowest values as the 2nd.",
        "",
        "With the 3rd argument highLowChartType, three values (highLowChartType=highLowClose) or even four values (highLowChartType=highLowCloseOpen) can be entered besides the default of two values (highLowChartType=highLow). Since this type of chart is often used for stock market prices, the four values are called the highest, lowest, closing and opening price. The closing prices are the 3rd data series of ChartData() and the opening prices the 4th.",
        "",
        "The range lines can be moved by half an interval width, so that they lie in the middle of the intervals instead of on the interval borders: set the 2nd argument doShiftIntervals=on.",
        "",
        "The alignment of the markers \u2014 customarily the markers for the lowest and the opening prices stand on the left and those for the highest and the closing prices on the right \u2014 is set with the arguments highMarkerAlignment, lowMarkerAlignment, closeMarkerAlignment and openMarkerAlignment. Every marker can be placed on the left, on the right or in the center; the center is the default. The marker lengths are set with the arguments highMarkerLength, lowMarkerLength, closeMarkerLength and openMarkerLength, in percent of the interval width.",
        "",
        "The 1st argument appearanceConstants rotates the chart by 90 degrees (appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) to the range lines. All options can be combined with a plus sign \"+\".",
        "",
        "Lines, symbols and shadows are varied with the style functions LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); labels are varied with the 4 label style functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().",
    });
}

// The time series comes first, so each price series sits one position later than in
// HighLowChart(): high 2nd, low 3rd, close 4th and open 5th for highLowCloseOpen.
fw::Text getDescHighLowChart2D() {
    return joinLines({
        "HighLowChart2D() depicts value ranges along a time axis in a variety of ways. At least three data series are needed: the date/time values as the 1st data series of ChartData(), the highest values as the 2nd and the lowest values as the 3rd.",
        "",
        "With the 2nd argument highLowChartType, three values (highLowChartType=highLowClose) or even four values (highLowChartType=highLowCloseOpen) can be entered besides the default of two values (highLowChartType=highLow).",
        "",
        "HighLowChart2D() is set up like HighLowChart(), except that the argument \"doShiftIntervals\" is missing.",
    });
}

// A range of 0 to 6 split into numOfBins=3 gives bins 2 units wide, such as [2,4). The two end
// bins bring the drawn count to 5, and doIncludeEnds=off in HistogramOptions() brings it back to
// 3. In the bracket notation the lower limit is included and the upper limit excluded.
fw::Text getDescHistogram() {
    return joinLines({
        "Histogram() evaluates and depicts frequency distributions. By default, the value range runs from the smallest to the largest value in ChartData() and is divided into ten bins (intervals). The arguments minValue, maxValue and numOfBins of HistogramRange() let you set the range to evaluate and the number of bins. By default, two end intervals are added, so that, for example, numOfBins=3 depicts five bins in all. The bins are labeled by their interval limits in brackets: [2,4) means that the bin holds all values greater than or equal to two and less than four.",
        "",
        "The look of the bars is controlled by the arguments appearanceConstants, categoryGap and seriesGap of Histogram(), which are explained in detail with BarChart().",
    });
}

fw::Text getDescHistogramOptions() {
    return joinLines({
        "Values can also be evaluated by their frequencies alone, without interval ranges: set the 1st argument doCountData=on. HistogramRange() is then ignored, and so are the arguments doMoveHigher and doIncludeEnds.",
        "",
        "HistogramOptions() should be listed after Histogram() in a script.",
        "",
        "The 2nd argument doMoveHigher decides where values that lie exactly on an interval limit go: by default (doMoveHigher=on) these \"limit values\" go to the higher bin, with doMoveHigher=off to the lower bin.",
        "",
        "The 3rd argument doIncludeEnds=off suppresses the two additional end bins.",
        "",
        "Frequency lines can be added to histograms: the 4th argument frequencyLineOptions offers four constants for them, and LineStyle() sets their look.",
        "",
        "The 5th argument sortIndex sorts the frequencies of the values of one series in ascending order (sortIndex=seriesIndex) or in descending order (sortIndex=\u2013seriesIndex).",
    });
}

// Its first paragraph repeats the range sentences of Histogram()'s text word for word, including
// the example where numOfBins=3 gives 5 bins, so the two texts carry the same example.
fw::Text getDescHistogramRange() {
    return joinLines({
        "The arguments minValue, maxValue and numOfBins of HistogramRange() let you set the range to evaluate and the number of bins. By default, two end intervals are added, so that, for example, numOfBins=3 depicts five bins in all.",
        "",
        "HistogramRange() should be listed after Histogram() in a script.",
    });
}

} // namespace Descriptions
// clang-format on
