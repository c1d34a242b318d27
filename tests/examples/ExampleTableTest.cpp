/*
 * Tests the fixed table from exampleTable(), in which each entry pairs a script function name with
 * its example lines. A few helpers find an entry by name, cut a line's trailing comment, and find
 * the columns where words end. kGroups gives each group's members as one comma-joined string, with
 * expected entry and line counts. The tests pin counts and lengths, the form of each call, where
 * zero-width spaces stand, comment columns and trailing blanks, entries copied from others, number
 * columns, and chosen lines that must appear word for word.
 */
#include "ExampleTable.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using examples::ExampleEntry;
using examples::exampleTable;

namespace {

// U+200B as UTF-8, three bytes long; the only non-ASCII text the call-form test lets through.
const std::string kZeroWidthSpace = "\u200B";

// Scans the table in order and returns the first entry whose name matches, or nullptr; the first
// test makes sure no two names collide even after lowercasing.
const ExampleEntry* find(const std::string& name) {
    for (const ExampleEntry& entry : exampleTable())
        if (name == entry.name) return &entry;
    return nullptr;
}

// An unknown name gives an empty vector rather than failing, so callers that index into the result
// first assert its size.
std::vector<std::string> linesOf(const std::string& name) {
    const ExampleEntry* entry = find(name);
    if (!entry) return {};
    return std::vector<std::string>(entry->lines.begin(), entry->lines.end());
}

// The call part of a line: everything before its comment, trailing blanks removed.
std::string callOf(const std::string& line) {
    std::string call = line.substr(0, line.find("/*"));
    // Only spaces are trimmed, which suffices because the call-form test forbids tabs and other
    // control bytes.
    while (!call.empty() && call.back() == ' ')
        call.pop_back();
    return call;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size check comes first so that s.size() - tail.size() cannot wrap around below zero.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Columns at which the words of a text end; used to see numbers standing in columns.
std::set<std::size_t> wordEnds(const std::string& s) {
    std::set<std::size_t> ends;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != ' ' && (i + 1 == s.size() || s[i + 1] == ' ')) ends.insert(i);
    return ends;
}

// members holds the group's names joined by commas with no blanks; entries is how many names there
// are, and lines is the sum of their entries' line counts.
struct GroupCase {
    const char* group;
    const char* members;
    int entries;
    int lines;
};

// The entries fields add up to 171 and the lines fields to 440, matching the totals the first test
// checks for the whole table.
const GroupCase kGroups[] = {
    {"Axes",
     "AxisLabelBackground,AxisLabelOptions,AxisLabelStyle,AxisLabelText,AxisLine,"
     "AxisMajorTickLabelBackground,AxisMajorTickLabelOptions,AxisMajorTickLabelStyle,"
     "AxisMajorTickLabelTexts,AxisMajorTicks,AxisMinorTickLabelBackground,"
     "AxisMinorTickLabelOptions,AxisMinorTickLabelStyle,AxisMinorTickLabelTexts,AxisMinorTicks,"
     "AxisOptions,Scaling,ScalingOptions",
     18, 39},
    {"Backgrounds", "Background,BackgroundPict,ChartBackground,ChartBackgroundPict", 4, 12},
    {"Barcodes",
     "Barcode128,Barcode39,Barcode93,BarcodeCodabar,BarcodeEAN,BarcodeI25,BarcodePDF417,BarcodeQR",
     8, 25},
    {"Charts",
     "AreaChart,AreaChart2D,AreaChartOptions,BarChart,BarChart2D,BarChartOptions,BoxPlot,"
     "BoxPlotOptions,BubbleChart,BubbleChart2D,BubbleChartOptions,CandlestickChart,"
     "CandlestickChart2D,CandlestickChartOptions,GanttChart,HeatMap,HeatMapOptions,HighLowChart,"
     "HighLowChart2D,Histogram,HistogramOptions,HistogramRange,LineChart,LineChart2D,PieChart,"
     "PieChartAuxLines,PieChartCenterLabelBackground,PieChartCenterLabelStyle,"
     "PieChartCenterLabelText,PieChartExplodeDepths,PieChartExplodes,PieChartInnerLabelBackground,"
     "PieChartInnerLabelStyle,PieChartInnerLabelTexts,PieChartLabelOptions,PolarChart,"
     "PolarChartOptions,RadarChart,RadarChartOptions,ScatterChart,ScatterChart2D,TreeMap,"
     "TreeMapOptions,VectorPlot,VectorPlot2D,VectorPlotOptions",
     46, 119},
    {"Curve Fitting", "CurveFitting,CurveFittingLineStyle,CurveFittingOptions", 3, 6},
    {"Data",
     "ChartData,ChartDataLowerLimits,ChartDataOptions,ChartDataRead,ChartDataUpperLimits,"
     "ChartDataWrite",
     6, 16},
    {"Drop Lines",
     "DropLineStyle,DropLineReferenceLine,DropLineReferencePoint,DropLineReferenceSeries", 4, 8},
    {"Error Bars", "ErrorBarData,ErrorBars,ErrorBarStyle,ErrorBarStyle2D", 4, 8},
    {"Format", "DateTimeOptions,SetDecimalPoint,SetThousandsSep", 3, 8},
    {"Graphics Primitives",
     "AddArc,AddArrow,AddEllipse,AddFrame,AddLine,AddOval,AddPath,AddPicture,AddPolygon,"
     "AddPolyline,AddRect,AddRoundFrame,AddRoundRect,AddSlice,AddSmoothPolygon,AddSmoothPolyline,"
     "AddSymbol,AddText",
     18, 45},
    {"Grids",
     "GridFrame,GridLocation,MajorGridLineColors,MajorGridLinePatterns,MajorGridLineWidths,"
     "MajorGridStripeColors,MajorGridStripePatterns,MinorGridLineColors,MinorGridLinePatterns,"
     "MinorGridLineWidths,MinorGridStripeColors,MinorGridStripePatterns",
     12, 25},
    {"Layout", "CloseChart,CloseDrawing,CloseView,OpenChart,OpenDrawing,OpenView", 6, 7},
    {"Legend", "LegendBackground,LegendOptions,LegendStyle,LegendTexts,LegendTitle", 5, 14},
    {"Moving Averages", "MovingAverage,MovingAverageLineStyle,MovingAverageOptions", 3, 6},
    {"Output",
     "SaveAsBMPFile,SaveAsEMFFile,SaveAsGIFFile,SaveAsJPGFile,SaveAsPDFFile,SaveAsPNGFile,"
     "SaveAsSVGFile,SaveAsTIFFile,SendToClipboard",
     9, 34},
    {"Styles",
     "ArrowStyle,BarStyle,BorderColorScheme,BorderStyle,FillColorScale,FillColorScheme,FillStyle,"
     "LabelBackground,LabelOptions,LabelStyle,LabelTexts,LineColorScheme,LineStyle,PictureStyle,"
     "ShadowStyle,SymbolColorScheme,SymbolStyle",
     17, 56},
    {"Title", "TitleBackground,TitleOptions,TitleStyle,TitleSubStyle,TitleText", 5, 12},
};

// Splits at each comma and pushes the remaining text last, so "A,B" gives {"A", "B"} and a string
// with no comma gives itself alone.
std::vector<std::string> membersOf(const GroupCase& group) {
    std::vector<std::string> out;
    std::string rest = group.members;
    for (std::size_t comma; (comma = rest.find(',')) != std::string::npos;) {
        out.push_back(rest.substr(0, comma));
        rest.erase(0, comma + 1);
    }
    out.push_back(rest);
    return out;
}

} // namespace

// Names are folded with fw::Lowercase before insertion; a false .second means an earlier name
// folded to the same key, and that name is reported.
TEST(ExampleTable, HoldsEveryScriptFunctionOnceWithTheGroupsLineCounts) {
    std::set<std::string> folded;
    for (const ExampleEntry& entry : exampleTable())
        EXPECT_TRUE(folded.insert(fw::Lowercase(entry.name)).second) << entry.name;
    EXPECT_EQ(exampleTable().size(), 171u);

    int total = 0;
    for (const GroupCase& group : kGroups) {
        SCOPED_TRACE(group.group);
        const std::vector<std::string> members = membersOf(group);
        EXPECT_EQ(static_cast<int>(members.size()), group.entries);
        int lines = 0;
        for (const std::string& name : members) {
            const ExampleEntry* entry = find(name);
            // ASSERT rather than EXPECT because the entry is dereferenced on the next line.
            ASSERT_NE(entry, nullptr) << name;
            lines += static_cast<int>(entry->lines.size());
        }
        EXPECT_EQ(lines, group.lines);
        total += lines;
    }
    // Adds up the line totals of all groups; with the 171 entries checked above, this ties the
    // group lists to the table's size.
    EXPECT_EQ(total, 440);
}

// Counts entries by their number of lines; the expected histogram adds up to 171 entries and
// 0+1+216+105+64+15+12+7+9+11 = 440 lines, the same totals as the group test.
TEST(ExampleTable, EntriesHoldTheirNumberOfLines) {
    std::map<std::size_t, int> entriesBySize;
    for (const ExampleEntry& entry : exampleTable())
        ++entriesBySize[entry.lines.size()];
    const std::map<std::size_t, int> expected = {{0, 3}, {1, 1}, {2, 108}, {3, 35}, {4, 16},
                                                 {5, 3}, {6, 2}, {7, 1},   {9, 1},  {11, 1}};
    EXPECT_EQ(entriesBySize, expected);

    // Pins which entries hold the empty, single-line and longest line lists, so that a change in
    // any of them is named rather than only moving the histogram.
    const std::pair<const char*, std::size_t> named[] = {
        {"CloseChart", 0},     {"CloseDrawing", 0}, {"CloseView", 0},
        {"LegendTexts", 1},    {"AddPath", 6},      {"LegendOptions", 6},
        {"HeatMapOptions", 7}, {"BarStyle", 9},     {"VectorPlotOptions", 11}};
    for (const auto& [name, size] : named)
        EXPECT_EQ(linesOf(name).size(), size) << name;
}

// Every line's fw::Len length lies in 9..94; a line at either bound must be the one expected
// there, and those two lines must open TreeMap and close HeatMapOptions.
TEST(ExampleTable, LinesRunFromTreeMapToTheLastHeatMapOptionsLine) {
    const std::string longest =
        "HeatMapOptions(;;0.5) /* The cell with the lowest value has half the size of the max. "
        "cell. */";
    for (const ExampleEntry& entry : exampleTable()) {
        for (const std::string line : entry.lines) {
            const int length = fw::Len(line);
            EXPECT_GE(length, 9) << line;
            EXPECT_LE(length, 94) << line;
            if (length == 9) {
                EXPECT_EQ(line, "TreeMap()");
            }
            if (length == 94) {
                EXPECT_EQ(line, longest);
            }
        }
    }
    EXPECT_EQ(linesOf("TreeMap").front(), "TreeMap()");
    EXPECT_EQ(linesOf("HeatMapOptions").back(), longest);
}

TEST(ExampleTable, EveryLineIsACallOfItsOwnFunctionInTheSampleCallForm) {
    for (const ExampleEntry& entry : exampleTable()) {
        for (const std::string line : entry.lines) {
            SCOPED_TRACE(line);
            const std::string name = entry.name;
            const std::string call = callOf(line);
            // rfind(prefix, 0) == 0 is a starts-with test; the only line allowed to be a bare
            // comment is AddPath's lead-in.
            if (name == "AddPath" && line.rfind("/*", 0) == 0) {
                EXPECT_EQ(line, "/* All 5 functions give the same result. */");
                continue;
            }
            // ChartDataOptions shows its effect through ChartData calls, so those lines are
            // checked against ChartData instead of the entry's own name.
            const std::string callee =
                name == "ChartDataOptions" && line.rfind("ChartData(", 0) == 0 ? "ChartData" : name;
            // The call must open with the name and "(", close with ")", hold an even number of
            // double quotes, and never have a blank before a semicolon.
            EXPECT_EQ(call.rfind(callee + "(", 0), 0u);
            EXPECT_EQ(call.back(), ')');
            EXPECT_EQ(testsupport::countOf(call, "\"") % 2, 0);
            EXPECT_EQ(line.find(" ;"), std::string::npos);

            // Printable ASCII only, apart from the zero-width spaces: no tab, line break or
            // no-break space.
            std::string rest = line;
            // Each found zero-width space is erased in place and the search restarts from the
            // beginning, until none is left.
            for (std::size_t at; (at = rest.find(kZeroWidthSpace)) != std::string::npos;)
                rest.erase(at, kZeroWidthSpace.size());
            // Iterating as unsigned char keeps bytes of 0x80 and above large rather than negative,
            // so they fail the < 0x7F bound.
            for (const unsigned char c : rest)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);

            // Only these two entries pad numbers with double blanks to line them up in columns;
            // the column test below checks that padding.
            const bool mayAlignNumbers = name == "AddPath" || name == "LegendOptions";
            if (!mayAlignNumbers) {
                EXPECT_EQ(call.find("  "), std::string::npos);
            }
            // Comparing the two bools makes the rule hold both ways: "; " appears exactly in lines
            // that start with one of these prefixes.
            const bool blankAfterSeparator = line.rfind("ChartData(2 3 1.32 9;", 0) == 0 ||
                                             line.rfind("LegendOptions(;;;; ", 0) == 0;
            EXPECT_EQ(call.find("; ") != std::string::npos, blankAfterSeparator);
        }
    }
}

// The table holds 8 zero-width spaces, all in PictureStyle, and each PictureStyle line holds
// exactly 2, so there are four such lines.
TEST(ExampleTable, ZeroWidthSpacesFollowTheFirstTwoSeparatorsOfEachPictureStyleLine) {
    int total = 0;
    for (const ExampleEntry& entry : exampleTable())
        for (const std::string line : entry.lines) {
            const int n = testsupport::countOf(line, kZeroWidthSpace);
            if (n > 0) {
                EXPECT_STREQ(entry.name, "PictureStyle");
            }
            total += n;
        }
    EXPECT_EQ(total, 8);

    for (const std::string& line : linesOf("PictureStyle")) {
        SCOPED_TRACE(line);
        ASSERT_EQ(testsupport::countOf(line, kZeroWidthSpace), 2);
        // Compares the 3 bytes right after each of the first two semicolons with the UTF-8 form of
        // U+200B.
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        EXPECT_EQ(line.compare(first + 1, 3, kZeroWidthSpace), 0);
        EXPECT_EQ(line.compare(second + 1, 3, kZeroWidthSpace), 0);
    }
    EXPECT_EQ(linesOf("PictureStyle").front(), "PictureStyle(1;\u200B"
                                               "file;\u200B\"images/gradient_01.png\")");
}

// Gathers the columns where comments open, entry by entry; a comment at column 0 is left out of
// those columns, so a line that is only a comment does not count against alignment.
TEST(ExampleTable, CommentsStandInOneColumnPerEntry) {
    int commented = 0;
    std::set<std::string> entries;
    for (const ExampleEntry& entry : exampleTable()) {
        std::set<std::size_t> columns;
        for (const std::string line : entry.lines) {
            const std::size_t open = line.find("/*");
            if (open == std::string::npos) continue;
            ++commented;
            entries.insert(entry.name);
            // Each comment has to close on the same line it opens on.
            EXPECT_NE(line.find("*/", open), std::string::npos) << line;
            if (open > 0) columns.insert(open);
        }
        // BarcodeEAN is excused from the one-column rule; its layout is pinned line by line below.
        if (std::string(entry.name) != "BarcodeEAN") {
            EXPECT_LE(columns.size(), 1u) << entry.name;
        }
    }
    // 81 commented lines spread over 30 entries.
    EXPECT_EQ(commented, 81);
    EXPECT_EQ(entries.size(), 30u);

    const std::vector<std::string> ean = linesOf("BarcodeEAN");
    ASSERT_EQ(ean.size(), 5u);
    EXPECT_EQ(ean[0].find("/*"), std::string::npos);
    EXPECT_EQ(ean[1].find("/*"), ean[2].find("/*"));
    EXPECT_NE(ean[3].find("/*"), ean[1].find("/*"));
    EXPECT_NE(ean[4].find("/*"), ean[1].find("/*"));
    // In the fourth BarcodeEAN line the comment follows the closing parenthesis with no blank in
    // between.
    EXPECT_NE(ean[3].find(")/*"), std::string::npos);

    const std::vector<std::string> scale = linesOf("FillColorScale");
    ASSERT_EQ(scale.size(), 5u);
    EXPECT_NE(scale[1].find("/* 5 colour tones */"), std::string::npos);
    EXPECT_NE(scale[2].find("/* shaded */"), std::string::npos);
}

TEST(ExampleTable, ElevenLinesEndInBlanksAfterTheirComment) {
    const std::map<std::string, std::set<std::size_t>> expected = {
        {"BorderColorScheme", {3}},
        {"FillColorScheme", {2}},
        {"FillColorScale", {4}},
        {"HeatMap", {0, 1}},
        {"HeatMapOptions", {0, 1, 2, 3, 4, 5}}};
    std::map<std::string, std::set<std::size_t>> found;
    for (const ExampleEntry& entry : exampleTable())
        for (std::size_t i = 0; i < entry.lines.size(); ++i) {
            const std::string line = entry.lines[i];
            // Lines are never empty (the length test puts them at 9 or more), so back() is always
            // valid here.
            if (line.back() != ' ') continue;
            found[entry.name].insert(i);
            EXPECT_TRUE(endsWith(line, "*/ ") || endsWith(line, "*/  ")) << line;
        }
    EXPECT_EQ(found, expected);
}

// A copy's line is the copy's name plus the original line with the original's name cut off; e.g. a
// BarChart line "BarChart(...)" loses its first 8 characters and becomes "BarChart2D(...)".
TEST(ExampleTable, CopiedEntriesRepeatTheLinesUnderTheirOwnName) {
    const std::pair<const char*, const char*> copies[] = {
        {"BarChart2D", "BarChart"},
        {"CandlestickChart2D", "CandlestickChart"},
        {"Barcode93", "Barcode128"},
        {"BarcodePDF417", "Barcode128"},
        {"BarcodeQR", "Barcode128"}};
    for (const auto& [copy, original] : copies) {
        SCOPED_TRACE(copy);
        const std::vector<std::string> copied = linesOf(copy);
        const std::vector<std::string> source = linesOf(original);
        ASSERT_EQ(copied.size(), source.size());
        ASSERT_FALSE(copied.empty());
        for (std::size_t i = 0; i < copied.size(); ++i)
            EXPECT_EQ(copied[i], copy + source[i].substr(std::string(original).size()));
    }

    const std::vector<std::string> depths = linesOf("PieChartExplodeDepths");
    const std::vector<std::string> explodes = linesOf("PieChartExplodes");
    ASSERT_EQ(depths.size(), 3u);
    ASSERT_EQ(explodes.size(), 3u);
    // 21 and 16 are the lengths of "PieChartExplodeDepths" and "PieChartExplodes"; the first lines
    // must have different arguments, the other two the same.
    EXPECT_NE(depths[0].substr(21), explodes[0].substr(16));
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(depths[i].substr(21), explodes[i].substr(16));

    const std::vector<std::string> code39 = linesOf("Barcode39");
    const std::vector<std::string> code128 = linesOf("Barcode128");
    ASSERT_EQ(code39.size(), 3u);
    // 9 and 10 are the lengths of "Barcode39" and "Barcode128"; only the first two of Barcode39's
    // three lines share their arguments.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(code39[i].substr(9), code128[i].substr(10));
}

TEST(ExampleTable, NumbersOfAlignedListsStandInColumns) {
    const std::vector<std::string> path = linesOf("AddPath");
    ASSERT_EQ(path.size(), 6u);
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_EQ(wordEnds(path[i]), wordEnds(path[i - 1])) << i;

    // The distribution lists of LegendOptions end their numbers where the last list does.
    const std::vector<std::string> legend = linesOf("LegendOptions");
    ASSERT_EQ(legend.size(), 6u);
    const std::string head = "LegendOptions(;;;;";
    const auto listOf = [&head](const std::string& line) {
        const std::string call = callOf(line);
        EXPECT_EQ(call.rfind(head, 0), 0u) << line;
        return call.substr(head.size(), call.size() - head.size() - 1);
    };
    const std::set<std::size_t> columns = wordEnds(listOf(legend[5]));
    for (std::size_t i = 1; i < 5; ++i)
        for (const std::size_t end : wordEnds(listOf(legend[i])))
            EXPECT_EQ(columns.count(end), 1u) << legend[i];
}

// Each pair says the line must appear somewhere in the named entry; neither its position nor how
// often it appears is checked.
TEST(ExampleTable, QuotedLinesStandAsWholeLinesOfTheirEntry) {
    const std::pair<const char*, const char*> quoted[] = {
        {"AddPath", "/* All 5 functions give the same result. */"},
        {"AddPath", "AddPath(2 100 100 3 150 100 3 100 120 1)"},
        {"AddPath", "AddPath(M 100 100 L 150 100 L 100 120 Z)"},
        {"AddPath", "AddPath(M 100 100 l  50   0 l -50  20 Z)"},
        {"AddArc", "AddArc(50;50;250;150;180;180;3 10 5;violet)"},
        {"AddPicture", "AddPicture(100;100;;;stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"},
        {"AddText", "AddText(282;295;\"Brellin Software\";Arial;10;bold;blue)"},
        {"AreaChart", "AreaChart()"},
        {"AxisLabelStyle", "AxisLabelStyle(all;Times New Roman;12)"},
        {"AxisLabelStyle", "AxisLabelStyle(x;;;bold;;;-45)"},
        {"AxisLabelText", "AxisLabelText(y;\"Revenues\")"},
        {"AxisMajorTickLabelTexts", "AxisMajorTickLabelTexts(all;\"\")"},
        {"BarStyle", "BarStyle(1;0;4)           /* Bar with peaked end. */"},
        {"BarStyle", "BarStyle(1;1 25 1;1 25 1) /* Same as previous example. */"},
        {"BarStyle", "BarStyle(1;1;1)           /* Rounded corners. Radius: 25% of bar width. */"},
        {"Barcode39", "Barcode39(50;20;300;100;\"Brellin Software\";darkBlue;;on)"},
        {"BarcodeEAN",
         "BarcodeEAN(20;20;200;50;\"365224171377\")/* EAN-13 checksum digit autom. add. */"},
        {"ChartData", "ChartData(12/31/2015&14:00 12/31/2015&18:15 1/1/2016&7:53)"},
        {"ChartData", "ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)"},
        {"ChartDataOptions", "ChartData(23 45;34 67;11 76;12 56;44 21)"},
        {"ChartDataRead", "ChartDataRead(\"C:/Programs/Data/plotdata.txt\";;\";\";\" \")"},
        {"ChartDataWrite", "ChartDataWrite(\"ChartData.txt\";;;;\";\";\" \";\"|i0|\";\"|f2|\")"},
        {"DateTimeOptions",
         "DateTimeOptions(;2)    /* Calendar week starts on Monday (ISO 8601) */"},
        {"HeatMapOptions", "HeatMapOptions(;;0.5) /* The cell with the lowest value has half the "
                           "size of the max. cell. */"},
        {"HistogramOptions",
         "HistogramOptions(on;;;;-1) /* Sort frequencies of 1st series in descending order. */"},
        {"LegendOptions", "LegendOptions(;;;;-1  1 0 1) /* 1 column, bottom to top. */"},
        {"LegendTexts", "LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")"},
        {"MovingAverage", "MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)"},
        {"PieChartInnerLabelTexts",
         "PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\") /* Show abs. & percent values. */"},
        {"SaveAsPNGFile",
         "SaveAsPNGFile(\"/Volumes/Macintosh HD/users/mevro/desktop/plot_01.png\";;;3.5)"},
        {"Scaling", "Scaling(x;linear;;;year;month)"},
        {"SendToClipboard",
         "SendToClipboard()     /* macOS: PDF vector image, Windows: Bitmap image (1x) */"},
        {"SetThousandsSep", "SetThousandsSep(\"'\") /* E.g.: 1234567 -> 1'234'567 */"},
        {"TitleBackground", "TitleBackground(255 255 153)"},
        {"TitleText", "TitleText(\"Turnover\\nDepartment A\")"},
        {"TreeMap", "TreeMap()"},
        {"TreeMapOptions", "TreeMapOptions(1.5%)"},
        {"VectorPlotOptions", "VectorPlotOptions(1 1)    /* Vertical bars on both ends. */"},
        {"VectorPlotOptions",
         "VectorPlotOptions(;30%)   /* Max. arrow length 30% of the diagonal of the plot area. */"},
    };
    for (const auto& [name, line] : quoted) {
        const std::vector<std::string> lines = linesOf(name);
        // std::find matches whole strings, so a line that has only extra trailing blanks or a
        // different comment column fails.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << name << ": " << line;
    }
}
