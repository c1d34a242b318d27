/*
 * Checks that the argument table hands back, for each named entry, exactly the rows it stores,
 * down to the blanks that pad each range. The expected tables are built from three shared base
 * tables with `slice` and `+`, then edited cell by cell where an entry differs. Every comparison
 * is exact string equality through `rowsOf`, so one blank more or less in a range makes a test
 * fail. The last test checks single arguments against values their function descriptions state,
 * comparing ranges only after `spanOf` has trimmed them.
 */
#include "ArgumentRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testdata::Row;
using testdata::rowsOf;

namespace {

// Shared by Barcode128, Barcode93, BarcodeCodabar and BarcodeI25, and the base of Barcode39,
// BarcodeEAN and BarcodePDF417. Each range puts the lower bound right-aligned in four characters
// and the upper bound left-aligned in four, so "0..inf" is stored as "   0..inf ".
const std::vector<Row> barcode128 = {
    {"left", "num", "-inf..+inf", "(required)", ""},
    {"top", "num", "-inf..+inf", "(required)", ""},
    {"width", "num", "   0..inf ", "(required)", ""},
    {"height", "num", "   0..inf ", "(required)", ""},
    {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
    {"color", "rgba", "   0..255 ", "black", ""},
};

// Twelve rows, the base of the text style family; later edits rely on its order: 0 axisIndex, 5
// alignment, 7 maxWidth, 8 maxHeight. Lower bounds take five characters ("-1000") and upper bounds
// five ("10000"); the font row is kept exactly as it is stored.
const std::vector<Row> axisLabelStyle = {
    {"axisIndex", "int", "    0..10000", "all", ""},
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
};

// Seven rows shared by five background entries; lower bounds take five characters and upper bounds
// four, the widest upper bound being "1000".
const std::vector<Row> background = {
    {"fillColor", "rgba", "    0..255 ", "white", ""},
    {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
    {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
    {"borderColor", "rgba", "    0..255 ", "black", ""},
    {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
    {"shadowEffect", "num[]", "-1000..1000", "0", ""},
    {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
};

// Copies the half-open span [from, to); from <= to <= rows.size() is required, since the iterators
// are not checked. For example, slice(axisLabelStyle, 1, 12) gives the eleven rows from font to
// shadowColor.
std::vector<Row> slice(const std::vector<Row>& rows, std::size_t from, std::size_t to) {
    return std::vector<Row>(rows.begin() + static_cast<long>(from),
                            rows.begin() + static_cast<long>(to));
}

// The left operand is taken by value, so the named tables it is given stay untouched, and chains
// such as a + b + c append in reading order.
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(ArgumentTableEntries, BarcodeFamilyAsGiven) {
    // These four entries share one table and must each equal it row for row.
    for (const char* name : {"Barcode128", "Barcode93", "BarcodeCodabar", "BarcodeI25"})
        EXPECT_EQ(rowsOf(name), barcode128) << name;
    const std::vector<Row> checksum = {{"checksumFlag", "int", "   0..1   ", "off", ""}};
    // Barcode39 is the shared table with one more row, checksumFlag, after color.
    EXPECT_EQ(rowsOf("Barcode39"), barcode128 + checksum);

    std::vector<Row> ean = barcode128;
    // Row 4 is text; only its note differs for BarcodeEAN.
    ean[4][4] = "max. 18 digits";
    EXPECT_EQ(rowsOf("BarcodeEAN"), ean);
    std::vector<Row> pdf = barcode128;
    // BarcodePDF417 changes the whole text row, range included; "1850" still fits the
    // four-character upper column, so the other rows keep their padding.
    pdf[4] = {"text", "str", "   0..1850", "(required)", "max. 1850 chars."};
    EXPECT_EQ(rowsOf("BarcodePDF417"), pdf);

    // The widest maximum, "10000", gives rows 0 to 3 one more trailing blank.
    const std::vector<Row> qr = {
        {"left", "num", "-inf..+inf ", "(required)", ""},
        {"top", "num", "-inf..+inf ", "(required)", ""},
        {"width", "num", "   0..inf  ", "(required)", ""},
        {"height", "num", "   0..inf  ", "(required)", ""},
        {"text", "str", "   0..10000", "(required)", "max. 10000 chars."},
        {"color", "rgba", "   0..255  ", "black", ""},
        {"errorCorrection", "int", "   1..4    ", "1", ""},
    };
    // Every row of BarcodeQR is padded one blank wider than in barcode128, because the text row's
    // upper bound "10000" takes five characters.
    EXPECT_EQ(rowsOf("BarcodeQR"), qr);
}

TEST(ArgumentTableEntries, TextStyleFamilyAsGiven) {
    // The three axis label styles share one table with no difference.
    EXPECT_EQ(rowsOf("AxisLabelStyle"), axisLabelStyle);
    EXPECT_EQ(rowsOf("AxisMajorTickLabelStyle"), axisLabelStyle);
    EXPECT_EQ(rowsOf("AxisMinorTickLabelStyle"), axisLabelStyle);
    // Pins rows 7 and 8 by name so that the LabelStyle edits below, which change those indices,
    // hit maxWidth and maxHeight.
    EXPECT_EQ(rowsOf("AxisLabelStyle")[7][0], "maxWidth");
    EXPECT_EQ(rowsOf("AxisLabelStyle")[8][0], "maxHeight");

    std::vector<Row> label = axisLabelStyle;
    // LabelStyle swaps axisIndex for seriesIndex, whose range starts at -1, and lowers the bound
    // of maxWidth and maxHeight to -2; the padding widths stay as they are.
    label[0] = {"seriesIndex", "int", "   -1..10000", "all", ""};
    label[7][2] = label[8][2] = "   -2..10000";
    EXPECT_EQ(rowsOf("LabelStyle"), label);

    // Dropping axisIndex shifts each index down by one: in `eleven`, 2 is style and 4 is
    // alignment.
    const std::vector<Row> eleven = slice(axisLabelStyle, 1, 12);
    for (const char* name : {"LegendStyle", "TitleStyle", "TitleSubStyle",
                             "PieChartCenterLabelStyle", "PieChartInnerLabelStyle"}) {
        std::vector<Row> expected = eleven;
        // Only these two entries default alignment to "left" instead of "center".
        if (std::string(name) == "LegendStyle" || std::string(name) == "PieChartInnerLabelStyle")
            expected[4][3] = "left";
        // TitleStyle alone defaults style to "bold".
        if (std::string(name) == "TitleStyle") expected[2][3] = "bold";
        EXPECT_EQ(rowsOf(name), expected) << name;
    }

    // Fifteen rows: three anchor and text rows, font to color (rows 1 to 4), two alignment rows in
    // place of the single alignment row, then orientation to shadowColor (rows 6 to 11). The text
    // default is the two characters "\"\"".
    const std::vector<Row> addText =
        std::vector<Row>{{"xAnchor", "num", " -inf..+inf ", "(required)", ""},
                         {"yAnchor", "num", " -inf..+inf ", "(required)", ""},
                         {"text", "str", "    0..10000", "\"\"", "max. 10000 chars."}} +
        slice(axisLabelStyle, 1, 5) +
        std::vector<Row>{{"hAlignment", "int", "    1..3    ", "left", ""},
                         {"vAlignment", "int", "    1..4    ", "baseline", ""}} +
        slice(axisLabelStyle, 6, 12);
    EXPECT_EQ(rowsOf("AddText"), addText);

    // Padded with W1 = 6 and W2 = 5, except the first two rows.
    const std::vector<Row> legendTitle = {
        {"title", "str", "    0..1000", "", "max. 1000 chars."},
        {"font", "str", "    0..1000", "ApplFont", ""},
        {"size", "num", "     0..1000 ", "9", "Dimension:[pt]"},
        {"style", "int", "     0..7    ", "plain", ""},
        {"color", "rgba", "     0..255  ", "black", ""},
        {"hAlignment", "int", "     1..3    ", "center", ""},
        {"vGap", "num", "-10000..10000", "5", ""},
        {"orientation", "num", "  -360..+360 ", "0", "Dimension:[deg]"},
        {"maxWidth", "num", "    -1..10000", "-1", "Dimension:[pt]"},
        {"maxHeight", "num", "    -1..10000", "-1", "Dimension:[pt]"},
        {"ellipsisPosition", "int", "     0..4    ", "3", ""},
        {"shadowEffect", "num[]", " -1000..1000 ", "0", ""},
        {"shadowColor", "rgba", "     0..255  ", "#888a", ""},
    };
    // Every row is written out here, because its padding differs from the shared tables.
    EXPECT_EQ(rowsOf("LegendTitle"), legendTitle);
}

TEST(ArgumentTableEntries, BackgroundFamilyAsGiven) {
    // All five entries return the shared background table unchanged.
    for (const char* name : {"Background", "LegendBackground", "TitleBackground",
                             "PieChartCenterLabelBackground", "PieChartInnerLabelBackground"})
        EXPECT_EQ(rowsOf(name), background) << name;

    // Eight rows, padded anew: W1 = 5 and W2 = 5.
    const std::vector<Row> wide = {
        {"fillColor", "rgba", "    0..255  ", "white", ""},
        {"fillColorVariant", "int", "   -1..128  ", "solid", ""},
        {"borderStroke", "num[]", "    0..1000 ", "1", "Dimension:[pt]"},
        {"borderColor", "rgba", "    0..255  ", "black", ""},
        {"borderColorVariant", "int", "   -1..128  ", "solid", ""},
        {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
        {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
    };
    const std::vector<Row> axisIndex = {{"axisIndex", "int", "    0..10000", "all", ""}};
    // With axisIndex in front, index 6 is the shadowEffect row, and only AxisLabelBackground gives
    // it the note "Dimension:[pt]".
    std::vector<Row> axisLabel = axisIndex + wide;
    axisLabel[6][4] = "Dimension:[pt]";
    EXPECT_EQ(rowsOf("AxisLabelBackground"), axisLabel);
    // The major and minor tick backgrounds keep shadowEffect's note empty.
    EXPECT_EQ(rowsOf("AxisMajorTickLabelBackground"), axisIndex + wide);
    EXPECT_EQ(rowsOf("AxisMinorTickLabelBackground"), axisIndex + wide);
    const std::vector<Row> seriesIndex = {{"seriesIndex", "int", "   -1..10000", "all", ""}};
    // LabelBackground differs from the tick backgrounds only in its first row.
    EXPECT_EQ(rowsOf("LabelBackground"), seriesIndex + wide);

    // W1 = 5 and W2 = 4.
    const std::vector<Row> chart = {
        {"planeIndex", "int", "    0..3   ", "all", ""},
        {"fillColor", "rgba", "    0..255 ", "white", ""},
        {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
        {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
        {"borderColor", "rgba", "    0..255 ", "black", ""},
        {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
        {"shadowEffect", "num[]", "-1000..1000", "0", ""},
        {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
    };
    // Here the widest upper bound is "1000", so the background rows keep their four-character
    // upper column, and planeIndex, with lower bound 0, is padded to match.
    EXPECT_EQ(rowsOf("ChartBackground"), chart);
}

TEST(ArgumentTableEntries, SingleEntriesAsGiven) {
    // "..." is a row of its own, stored with that literal name between dataSeries2 and
    // dataSeries10000.
    EXPECT_EQ(rowsOf("ChartData"),
              (std::vector<Row>{{"dataSeries1", "num[]", "-inf..+inf", "(required)", ""},
                                {"dataSeries2", "num[]", "-inf..+inf", "(required)", ""},
                                {"...", "num[]", "-inf..+inf", "(required)", ""},
                                {"dataSeries10000", "num[]", "-inf..+inf", "(required)", ""}}));
    EXPECT_EQ(
        rowsOf("BarChart"),
        (std::vector<Row>{{"appearanceConst", "int", "   0..127  ", "default", ""},
                          {"categoryGap", "num", "   0..10000", "100", "in % of bar width"},
                          {"seriesGap", "num", "-200..10000", "see desc.", "in % of bar width"},
                          {"barDepth", "num", "   0..1000 ", "0", "in % of bar width"},
                          {"barShape", "int", "   1..2    ", "1", ""}}));
    // The lower bound "0.25" sets the left column to four characters, so "1" is stored with three
    // leading blanks.
    EXPECT_EQ(rowsOf("SaveAsBMPFile"),
              (std::vector<Row>{{"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
                                {"fileFlag", "int", "   1..2   ", "replace", ""},
                                {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
                                {"resolution", "num", "0.25..4   ", "1", ""}}));
    // Every lower bound is one character wide, so these ranges have no leading blanks; upper
    // bounds are padded to four, as in "1000".
    EXPECT_EQ(rowsOf("ChartDataRead"),
              (std::vector<Row>{{"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
                                {"doTranspose", "int", "0..1   ", "off", ""},
                                {"seriesSeparator", "str", "1..1   ", "\"\\n\"", ""},
                                {"elementSeparator", "str", "1..1   ", "\"\\t\"", ""}}));
    // Four characters each: quote, backslash, letter, quote.
    EXPECT_EQ(rowsOf("ChartDataRead")[2][3], std::string({'"', '\\', 'n', '"'}));
    EXPECT_EQ(rowsOf("ChartDataRead")[3][3], std::string({'"', '\\', 't', '"'}));
}

TEST(ArgumentTableEntries, EmptyAndBlankCellsStayAsStored) {
    // Blank range cells are returned as their blanks, neither trimmed nor turned into empty
    // strings.
    EXPECT_EQ(rowsOf("AddPicture")[5][2], "      ");
    EXPECT_EQ(rowsOf("PictureStyle")[2][2], "      ");
    EXPECT_EQ(rowsOf("BackgroundPict")[1][2], "  ");
    // An empty range stays empty.
    EXPECT_EQ(rowsOf("ChartBackgroundPict")[2][2], "");
    EXPECT_EQ(rowsOf("LegendTitle")[0][3], "");
    // TitleText's default is two quote characters, where LegendTitle's title default above is the
    // empty string.
    EXPECT_EQ(rowsOf("TitleText")[0][3], "\"\"");
}

// Where a function's description states a default, range or unit, its row says the same.
TEST(ArgumentTableEntries, AgreesWithTheDescriptions) {
    // Each case names an entry and one argument; a null range, default or note leaves that cell
    // unchecked.
    const struct {
        const char* entry;
        const char* argument;
        const char* range; // without its blanks; null: not checked
        const char* defaultValue;
        const char* note;
    } cases[] = {
        {"OpenDrawing", "resolution", nullptr, "screen", nullptr},
        {"ChartDataOptions", "scanDirection", nullptr, "xxyy", nullptr},
        {"ChartDataWrite", "formatSpecifier1", nullptr, "\"|u|\"", nullptr},
        {"DateTimeOptions", "dateOrder", "1..3", "mdy", nullptr},
        {"DateTimeOptions", "startingDay", "1..7", "1", nullptr},
        {"AreaChart2D", "fillAreaToAxis", "0..2", "0", nullptr},
        {"AreaChartOptions", "splitPosNegStacks", nullptr, "on", nullptr},
        {"BarChart", "barDepth", nullptr, nullptr, "in % of bar width"},
        {"BoxPlot", "upperBoxPercentile", "0..100", "75", "in %"},
        {"BoxPlot", "lowerBoxPercentile", "0..100", "25", "in %"},
        {"BoxPlot", "upperWhiskerPercentile", "0..100", "90", "in %"},
        {"BoxPlot", "lowerWhiskerPercentile", "0..100", "10", "in %"},
        {"BoxPlotOptions", "itemGap", nullptr, "100", "in % of box width"},
        {"BoxPlotOptions", "capLength", nullptr, "50", "in % of box width"},
        {"BubbleChartOptions", "maxDiameter", nullptr, "30", nullptr},
        {"BubbleChartOptions", "bubbleType", "1..2", "areaProp", nullptr},
        {"CandlestickChart", "itemGap", nullptr, "100", nullptr},
        {"CandlestickChart", "highTickMarkAlignment", "1..3", "center", nullptr},
        {"GanttChart", "categoryGap", nullptr, "100", "in % of bar width"},
        {"HighLowChart", "highLowChartType", "1..3", "highLow", nullptr},
        {"HighLowChart", "closeTickMarkLength", nullptr, nullptr, "% of interval width"},
        {"HighLowChart2D", "openTickMarkAlignment", "1..3", "center", nullptr},
        {"HistogramOptions", "doMoveHigher", nullptr, "on", nullptr},
        {"HistogramOptions", "doIncludeEnds", nullptr, "on", nullptr},
        {"HistogramOptions", "frequencyLineOption", "0..3", nullptr, nullptr},
        {"HistogramRange", "numOfBins", nullptr, "10", nullptr},
        {"PieChart", "pieDepth", nullptr, nullptr, "in % of pie radius"},
        {"PieChart", "arcAngle", "-360..+360", "360", "Dimension:[deg]"},
        {"PieChartAuxLines", "vAlignment", nullptr, "center", nullptr},
        {"PieChartAuxLines", "extensionLength", nullptr, nullptr, "not implemented"},
        {"PieChartExplodes", "explodeOffset", nullptr, "20", "in % of pie radius"},
        {"PieChartExplodeDepths", "explodeOffset", nullptr, "20", "in % of pie depth"},
        {"PolarChartOptions", "scalingAxisIndex", nullptr, "1", "0...no scaling"},
        {"PolarChartOptions", "gridShape", nullptr, "oval", nullptr},
        {"PolarChartOptions", "numOfAxes", nullptr, "12", nullptr},
        {"TreeMapOptions", "subdomainGap", nullptr, nullptr,
         "Absolute in px or in % of plot area."},
        {"VectorPlotOptions", "maxArrowLength", nullptr, "10%", "[px] or in % of plot area"},
        {"VectorPlotOptions", "arrowheadSize", nullptr, "25%", "[px] or in % of plot area"},
        {"VectorPlotOptions", "arrowAnchorOffset", nullptr, "0", "tail 0..1 head"},
        {"BorderColorScheme", "schemeIndex", "0..20", "0", nullptr},
        {"BorderColorScheme", "colorVariant", "-1..0", "solid", nullptr},
        {"BorderColorScheme", "opacity", "0..1", "1", nullptr},
        {"FillColorScale", "colorScaleID", "1..20", nullptr, nullptr},
        {"FillColorScale", "opacity", "0..1", "1", nullptr},
        {"BorderStyle", "shape", "0..5", "poly", nullptr},
        {"LineStyle", "shape", "0..5", "poly", nullptr},
        {"ShadowStyle", "effect", nullptr, "3 3 3", nullptr},
        {"ArrowStyle", "headLocation", nullptr, "end", nullptr},
        {"ArrowStyle", "lineStroke", nullptr, "1", nullptr},
        {"MovingAverage", "weightList", nullptr, "1", nullptr},
        {"MovingAverageOptions", "calculationMethod", nullptr, "average", nullptr},
        {"MovingAverageOptions", "alignment", "1..4", "backward", nullptr},
        {"CurveFitting", "type", nullptr, "linear", nullptr},
        {"AxisMajorTicks", "length", nullptr, "5", nullptr},
        {"AxisMinorTicks", "length", nullptr, "3", nullptr},
        {"AxisLine", "stroke", nullptr, "1", nullptr},
        {"AxisMinorTickLabelOptions", "repeatLabelPattern", nullptr, "on", nullptr},
        {"AxisOptions", "axisLayout", "0..3", "0", nullptr},
        {"Scaling", "type", "1..3", "linear", nullptr},
        {"Scaling", "numOfMajorIntervals", nullptr, "4", nullptr},
        {"Scaling", "numOfMinorIntervals", nullptr, "1", nullptr},
        {"Scaling", "logBaseValue", nullptr, "10", nullptr},
        {"GridLocation", "gridLocation", nullptr, "back", nullptr},
        {"LegendOptions", "distribution", "-1..1000", nullptr, nullptr},
        {"LegendOptions", "textLocation", nullptr, "centerRight", nullptr},
        {"LegendOptions", "markerShape", "1..3", "1", nullptr},
        {"LegendTexts", "text1", nullptr, "see desc.", nullptr},
        {"TitleOptions", "location", "0..9", "topCenter", nullptr},
        {"SaveAsPNGFile", "fileFlag", nullptr, "replace", nullptr},
        {"SaveAsPNGFile", "creatorType", nullptr, nullptr, "ignored"},
        {"SaveAsJPGFile", "quality", "1..5", "high", nullptr},
        {"DropLineStyle", "dropLineAxisIndex", nullptr, "all", nullptr},
        {"DropLineStyle", "color", nullptr, "gray", nullptr},
        {"DropLineStyle", "stroke", nullptr, "1", nullptr},
        {"DropLineReferencePoint", "type", nullptr, "bullet", nullptr},
        {"DropLineReferencePoint", "size", nullptr, "9", nullptr},
        {"DropLineReferencePoint", "color", nullptr, "black", nullptr},
        {"ErrorBarData", "valueList1", nullptr, "0", "pos. x-error values"},
        {"ErrorBarData", "valueList2", nullptr, "0", "neg. x-error values"},
        {"ErrorBars", "axisIndex", nullptr, "all", nullptr},
        {"ErrorBars", "errorDirection", nullptr, "both", nullptr},
        {"ErrorBars", "type", nullptr, "stdError", nullptr},
        {"ErrorBars", "addlData1", nullptr, "see desc.", "data for pos.x-error"},
        {"ErrorBars", "addlData4", nullptr, "see desc.", "data for neg.y-error"},
        {"ErrorBarStyle", "barStroke", nullptr, "1", nullptr},
        {"ErrorBarStyle", "barColor", nullptr, "black", nullptr},
        {"ErrorBarStyle2D", "shapeType", nullptr, "oval", nullptr},
        {"ErrorBarStyle2D", "fillColor", nullptr, "none", nullptr},
        {"AddArc", "startAngle", "-360..+360", "0", "Dimension:[deg]"},
        {"AddSlice", "innerRadius", "0..100", "0", "in % of slice radius"},
        {"AddPolyline", "scanDirection", "1..2", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Labels any failure with the entry and argument, since the loop runs one assertion site
        // for every case.
        SCOPED_TRACE(std::string(c.entry) + " " + c.argument);
        int found = 0;
        // An unknown entry gives an empty vector, so found stays 0 and the count check below
        // fails.
        for (const Row& row : rowsOf(c.entry)) {
            if (row[0] != c.argument) continue;
            ++found;
            if (c.range) {
                // Compares the trimmed range, so "   0..100 " matches "0..100"; an all-blank range
                // trims to "".
                EXPECT_EQ(testdata::spanOf(row[2]), c.range);
            }
            if (c.defaultValue) {
                // Defaults are compared as stored, quotes included, as in "\"|u|\"".
                EXPECT_EQ(row[3], c.defaultValue);
            }
            if (c.note) {
                EXPECT_EQ(row[4], c.note);
            }
        }
        // Exactly one match is required, which catches both an absent argument and one listed
        // twice in the entry.
        EXPECT_EQ(found, 1);
    }
}
