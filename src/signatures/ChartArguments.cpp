/*
 * Builds the argument table for chart-type commands. Each chart kind gets a named group, and many
 * also get an Options, Range, label or explode companion group. Each group holds parameter rows of
 * name, type, range, default and note, all given as string literals. Every call builds and returns
 * the whole table as a new vector from one brace list, and no state is kept between calls. Groups
 * and their rows keep the order written here. Nothing is parsed at this point, so a default such
 * as "areaProp", "(autom.)" or "10%" sits beside plain numeric text like "100".
 */
#include "ArgumentGroups.h"

namespace signatures {

// Range cells keep their alignment spaces. BarChart's categoryGap range is "   0..10000" with
// three leading spaces, so it is not equal to "0..10000" under a plain string comparison. A reader
// splitting on ".." gets "   0" and "10000". Rows named "..." are literal entries, not expanded:
// PieChartExplodes holds five rows (explodeOffset, sliceIndex1, sliceIndex2, "..." and
// sliceIndex10000), not ten thousand. The type tags used here are int, num, num[], int[], str and
// rgba. Units and bases such as pt, deg or "in % of bar width" appear only in the note cell.
std::vector<ArgumentEntry> chartArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Charts
        {"AreaChart", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
        }},
        {"AreaChart2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"fillAreaToAxis", "int", "0..2  ", "0", ""},
        }},
        {"AreaChartOptions", {
            {"useLineStyle", "int", "   0..1   ", "off", ""},
            {"referenceValue", "num", "-inf..+inf", "0.0", ""},
            {"splitPosNegStacks", "int", "   0..1   ", "on", ""},
        }},
        {"BarChart", {
            {"appearanceConst", "int", "   0..127  ", "default", ""},
            {"categoryGap", "num", "   0..10000", "100", "in % of bar width"},
            {"seriesGap", "num", "-200..10000", "see desc.", "in % of bar width"},
            {"barDepth", "num", "   0..1000 ", "0", "in % of bar width"},
            {"barShape", "int", "   1..2    ", "1", ""},
        }},
        {"BarChart2D", {
            {"appearanceConst", "int", "   0..127  ", "default", ""},
            {"categoryGap", "num", "   0..10000", "100", "in % of bar width"},
            {"seriesGap", "num", "-200..10000", "see desc.", "in % of bar width"},
            {"barDepth", "num", "   0..1000 ", "0", "in % of bar width"},
            {"barShape", "int", "   1..2    ", "1", ""},
        }},
        {"BarChartOptions", {
            {"showConnectingLines", "int", "   0..1   ", "off", ""},
            {"referenceValue", "num", "-inf..+inf", "0.0", ""},
            {"makeColorSplit", "int", "   0..1   ", "off", ""},
        }},
        {"BoxPlot", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"upperBoxPercentile", "num", "0..100", "75", "in %"},
            {"lowerBoxPercentile", "num", "0..100", "25", "in %"},
            {"upperWhiskerPercentile", "num", "0..100", "90", "in %"},
            {"lowerWhiskerPercentile", "num", "0..100", "10", "in %"},
        }},
        {"BoxPlotOptions", {
            {"itemGap", "num", "0..10000  ", "100", "in % of box width"},
            {"isPercentileGraph", "int", "0..1      ", "off", ""},
            {"doFillBox", "int", "0..1      ", "off", ""},
            {"showMean", "int", "0..1      ", "off", ""},
            {"showMedian", "int", "0..1      ", "off", ""},
            {"showOutliersOnly", "int", "0..1      ", "off", ""},
            {"showCapsOnly", "int", "0..1      ", "off", ""},
            {"capLength", "num", "0..1000   ", "50", "in % of box width"},
            {"confidenceInterval", "num", "0..99.9999", "0", "in % probability"},
        }},
        {"BubbleChart", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
        }},
        {"BubbleChart2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
        }},
        {"BubbleChartOptions", {
            {"maxDiameter", "num", "10..1000", "30", "Dimension:[pt]"},
            {"bubbleType", "int", " 1..2   ", "areaProp", ""},
            {"useSymbolsAsBubbles", "int", " 0..1   ", "off", ""},
        }},
        {"CandlestickChart", {
            {"appearanceConst", "int", "0..127  ", "default", ""},
            {"itemGap", "num", "0..10000", "100", "in % of box width"},
            {"highTickMarkLength", "num", "0..100  ", "0", "in % of box width"},
            {"highTickMarkAlignment", "int", "1..3    ", "center", ""},
            {"lowTickMarkLength", "num", "0..100  ", "0", "in % of box width"},
            {"lowTickMarkAlignment", "int", "1..3    ", "center", ""},
        }},
        {"CandlestickChart2D", {
            {"appearanceConst", "int", "0..127  ", "default", ""},
            {"itemGap", "num", "0..10000", "100", "in % of box width"},
            {"highTickMarkLength", "num", "0..100  ", "0", "in % of box width"},
            {"highTickMarkAlignment", "int", "1..3    ", "center", ""},
            {"lowTickMarkLength", "num", "0..100  ", "0", "in % of box width"},
            {"lowTickMarkAlignment", "int", "1..3    ", "center", ""},
        }},
        {"CandlestickChartOptions", {
            {"bullishColor", "rgba", " 0..255", "white", ""},
            {"bullishColorVariant", "int", "-1..128", "transparent", ""},
        }},
        {"GanttChart", {
            {"appearanceConst", "int", "0..127  ", "default", ""},
            {"categoryGap", "num", "0..10000", "100", "in % of bar width"},
            {"barDepth", "num", "0..1000 ", "0", "in % of bar width"},
        }},
        {"HeatMap", {
            {"appearanceConst", "int", "0..127  ", "default", ""},
            {"numOfRows", "int", "0..10000", "0", ""},
            {"numOfCols", "int", "0..10000", "0", ""},
        }},
        {"HeatMapOptions", {
            {"cellGap", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"cellRounding", "num", "     0..1    ", "0", "square 0..1 oval"},
            {"cellScaleFactor", "num", "     0..1    ", "1.0", ""},
            {"doArrangeColumnByColumn", "int", "     0..1    ", "off", ""},
        }},
        {"HighLowChart", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
            {"highLowChartType", "int", "1..3  ", "highLow", ""},
            {"highTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"highTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"lowTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"lowTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"closeTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"closeTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"openTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"openTickMarkAlignment", "int", "1..3  ", "center", ""},
        }},
        {"HighLowChart2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"highLowChartType", "int", "1..3  ", "highLow", ""},
            {"highTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"highTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"lowTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"lowTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"closeTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"closeTickMarkAlignment", "int", "1..3  ", "center", ""},
            {"openTickMarkLength", "num", "0..100", "25", "% of interval width"},
            {"openTickMarkAlignment", "int", "1..3  ", "center", ""},
        }},
        {"Histogram", {
            {"appearanceConst", "int", "   0..127  ", "default", ""},
            {"categoryGap", "num", "   0..10000", "100", "in % of bar width"},
            {"seriesGap", "num", "-200..10000", "see desc.", "in % of bar width"},
        }},
        {"HistogramOptions", {
            {"doCountData", "int", "     0..1    ", "off", ""},
            {"doMoveHigher", "int", "     0..1    ", "on", ""},
            {"doIncludeEnds", "int", "     0..1    ", "on", ""},
            {"frequencyLineOption", "int", "     0..3    ", "none", ""},
            {"sortIndex", "int", "-10000..10000", "0", "+/-...asc/dec sort order"},
        }},
        {"HistogramRange", {
            {"minValue", "num", "-inf..+inf  ", "(autom.)", ""},
            {"maxValue", "num", "-inf..+inf  ", "(autom.)", ""},
            {"numOfBins", "int", "   1..100000", "10", ""},
        }},
        {"LineChart", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
        }},
        {"LineChart2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
        }},
        {"PieChart", {
            {"appearanceConst", "int", "   0..127 ", "default", ""},
            {"pieDepth", "num", "   0..100 ", "0", "in % of pie radius"},
            {"innerRadius", "num", "   0..100 ", "0", "in % of pie radius"},
            {"startAngle", "num", "-360..+360", "0", "Dimension:[deg]"},
            {"arcAngle", "num", "-360..+360", "360", "Dimension:[deg]"},
        }},
        {"PieChartAuxLines", {
            {"horizontalLength", "num", " 0..200 ", "10", "in % of pie radius"},
            {"extensionLength", "num", " 0..100 ", "0", "not implemented"},
            {"vAlignment", "int", " 1..3   ", "center", ""},
            {"stroke", "num[]", " 0..1000", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255 ", "black", ""},
            {"colorVariant", "int", "-1..128 ", "solid", ""},
        }},
        {"PieChartCenterLabelBackground", {
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"PieChartCenterLabelStyle", {
            {"font", "str", "   0..1000", "ApplFont", ""},
            {"size", "num", "    0..1000 ", "9", "Dimension:[pt]"},
            {"style", "int", "    0..7    ", "plain", ""},
            {"color", "rgba", "    0..255  ", "black", ""},
            {"alignment", "int", "    1..3    ", "center", ""},
            {"orientation", "num", " -360..+360 ", "0", "Dimension:[deg]"},
            {"maxWidth", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"maxHeight", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"ellipsisPosition", "int", "    0..4    ", "3", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"PieChartCenterLabelText", {
            {"text", "str", "0..1000", "\"\"", "max. 1000 chars."},
        }},
        {"PieChartExplodeDepths", {
            {"explodeOffset", "num", " 0..100 ", "20", "in % of pie depth"},
            {"sliceIndex1", "int", "-3..1000", "none", ""},
            {"sliceIndex2", "int", "-3..1000", "none", ""},
            {"...", "int", "-3..1000", "none", ""},
            {"sliceIndex10000", "int", "-3..1000", "none", ""},
        }},
        {"PieChartExplodes", {
            {"explodeOffset", "num", " 0..100 ", "20", "in % of pie radius"},
            {"sliceIndex1", "int", "-3..1000", "none", ""},
            {"sliceIndex2", "int", "-3..1000", "none", ""},
            {"...", "int", "-3..1000", "none", ""},
            {"sliceIndex10000", "int", "-3..1000", "none", ""},
        }},
        {"PieChartInnerLabelBackground", {
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"PieChartInnerLabelStyle", {
            {"font", "str", "   0..1000", "ApplFont", ""},
            {"size", "num", "    0..1000 ", "9", "Dimension:[pt]"},
            {"style", "int", "    0..7    ", "plain", ""},
            {"color", "rgba", "    0..255  ", "black", ""},
            {"alignment", "int", "    1..3    ", "left", ""},
            {"orientation", "num", " -360..+360 ", "0", "Dimension:[deg]"},
            {"maxWidth", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"maxHeight", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"ellipsisPosition", "int", "    0..4    ", "3", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"PieChartInnerLabelTexts", {
            {"text1", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"text2", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"...", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"text10000", "str", "0..1000", "\"\"", "max. 1000 chars."},
        }},
        {"PieChartLabelOptions", {
            {"useRelativeLimits", "int", "   0..1  ", "off", ""},
            {"outerLabelOffset", "num", "-100..100", "0", "in % of pie radius"},
            {"innerLabelOffset", "num[]", "-100..100", "0", "in % of pie radius"},
        }},
        {"PolarChart", {
            {"appearanceConst", "int", "   0..127 ", "default", ""},
            {"startAngle", "num", "-360..+360", "0", "Dimension:[deg]"},
            {"arcAngle", "num", "-360..+360", "360", "Dimension:[deg]"},
        }},
        {"PolarChartOptions", {
            {"scalingAxisIndex", "int[]", "-1..10000", "1", "0...no scaling"},
            {"gridShape", "int", " 0..3    ", "oval", ""},
            {"doAddArrows", "int", " 0..1    ", "off", ""},
            {"doNotClosePolygon", "int", " 0..1    ", "off", ""},
            {"numOfAxes", "int", " 2..100  ", "12", ""},
            {"innerRadius", "num", " 0..100  ", "0", "in % of outer radius"},
            {"doFillDoughnut", "int", " 0..1    ", "on", ""},
        }},
        {"RadarChart", {
            {"appearanceConst", "int", "   0..127 ", "default", ""},
            {"startAngle", "num", "-360..+360", "0", "Dimension:[deg]"},
            {"arcAngle", "num", "-360..+360", "360", "Dimension:[deg]"},
            {"doShiftIntervals", "int", "   0..1   ", "off", ""},
        }},
        {"RadarChartOptions", {
            {"scalingAxisIndex", "int[]", "-1..10000", "1", "0...no scaling"},
            {"gridShape", "int", " 0..3    ", "oval", ""},
            {"doAddArrows", "int", " 0..1    ", "off", ""},
            {"doNotClosePolygon", "int", " 0..1    ", "off", ""},
            {"innerRadius", "num", " 0..100  ", "0", "in % of outer radius"},
            {"doFillDoughnut", "int", " 0..1    ", "on", ""},
        }},
        {"ScatterChart", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
        }},
        {"ScatterChart2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
        }},
        {"TreeMap", {
            {"appearanceConst", "int", "0..127", "default", ""},
        }},
        {"TreeMapOptions", {
            {"subdomainGap", "num", "-100..1000000", "0", "Absolute in px or in % of plot area."},
        }},
        {"VectorPlot", {
            {"appearanceConst", "int", "0..127", "default", ""},
            {"doShiftIntervals", "int", "0..1  ", "off", ""},
        }},
        {"VectorPlot2D", {
            {"appearanceConst", "int", "0..127", "default", ""},
        }},
        {"VectorPlotOptions", {
            {"arrowheadType", "int[]", "0..3  ", "3", ""},
            {"maxArrowLength", "num", "0..100", "10%", "[px] or in % of plot area"},
            {"arrowheadSize", "num", "0..100", "25%", "[px] or in % of plot area"},
            {"arrowAnchorOffset", "num", "0..1  ", "0", "tail 0..1 head"},
        }},
    };
    // clang-format on
}

} // namespace signatures
