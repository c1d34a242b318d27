/*
 * Checks the script function argument table against the function groups, the signature table and
 * fixed counts. It checks that there is exactly one entry per grouped function, that rows match
 * each signature's items and names, and that "..." runs are repeated. It also checks which types,
 * ranges, defaults and notes occur and how often, and how ranges are padded. Most tests walk every
 * row of every entry through argumentTable(), either directly or through tally. Every full count
 * adds up to 985 rows.
 */
#include "ArgumentTable.h"
#include "ArgumentRows.h"
#include "FunctionGroups.h"
#include "SignatureTable.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using signatures::ArgumentEntry;
using signatures::ArgumentRow;
using signatures::argumentTable;
using testdata::spanOf;

namespace {

// The items between the parentheses of the function's signature; "..." counts as one.
std::vector<std::string> signatureItems(const std::string& name) {
    const std::string signature = signatures::signatureOf(name);
    const std::size_t open = signature.find('(');
    // Drops the text through the "(" and the final character, which is taken to be ")". For
    // example "Barcode93(left;top;width;height;text;color)" gives six items.
    const std::string inner = signature.substr(open + 1, signature.size() - open - 2);
    // A function with no arguments, such as "CloseView()", yields an empty inner text and so
    // counts zero items.
    if (inner.empty()) return {};
    return fw::Split(inner, ";").items();
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    // Only the first occurrence is replaced. Text without it comes back unchanged.
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// The name the table gives a signature argument: the signature's own, except where the table
// keeps names of its own.
std::string tableName(const std::string& entry, const std::string& argument) {
    static const std::set<std::string> appearance = {
        "AreaChart",      "AreaChart2D",   "BarChart",         "BarChart2D",         "BoxPlot",
        "BubbleChart",    "BubbleChart2D", "CandlestickChart", "CandlestickChart2D", "GanttChart",
        "HeatMap",        "HighLowChart",  "HighLowChart2D",   "Histogram",          "LineChart",
        "LineChart2D",    "PieChart",      "PolarChart",       "RadarChart",         "ScatterChart",
        "ScatterChart2D", "TreeMap",       "VectorPlot",       "VectorPlot2D"};
    // The set holds 24 chart functions. For these, the single argument "appearanceConstants" is
    // stored under the shorter name.
    if (appearance.count(entry) && argument == "appearanceConstants") return "appearanceConst";
    // The prefix covers both HighLowChart and HighLowChart2D. For example "highTickMarkLen"
    // becomes "highTickMarkLength" and "highTickMarkAlign" becomes "highTickMarkAlignment".
    if (startsWith(entry, "HighLowChart")) {
        // The size check leaves an argument that is exactly the suffix unchanged.
        if (argument.size() > 3 && argument.compare(argument.size() - 3, 3, "Len") == 0)
            return argument + "gth";
        if (argument.size() > 5 && argument.compare(argument.size() - 5, 5, "Align") == 0)
            return argument + "ment";
    }
    // This is a substring replacement, so the numbered run items are renamed as well. For example
    // "refSeriesIndex1000" becomes "refSeries1000".
    if (entry == "DropLineReferenceSeries")
        return replaced(argument, "refSeriesIndex", "refSeries");
    if (entry == "TitleOptions" && argument == "vSubtitleOffset") return "vSubTitleOffset";
    if (entry == "HistogramOptions" && argument == "frequencyLineOptions")
        return "frequencyLineOption";
    return argument;
}

// Counts how often each value returned by field occurs across every row of every entry.
template <typename Field> std::map<std::string, int> tally(Field field) {
    std::map<std::string, int> counts;
    for (const ArgumentEntry& entry : argumentTable())
        for (const ArgumentRow& row : entry.rows)
            ++counts[field(row)];
    return counts;
}

// Left-pads the part before ".." to w1 characters and right-pads the part after it to w2. For
// example "0..255" with w1 = 5 and w2 = 4 has 1 and 3 characters, so it becomes four blanks,
// "0..255" and one blank.
std::string padded(const std::string& span, std::size_t w1, std::size_t w2) {
    const std::size_t dots = span.find("..");
    const std::size_t minimum = dots, maximum = span.size() - dots - 2;
    // std::min keeps the subtraction from wrapping around when a part is already wider than its
    // width; such a part simply gets no padding.
    return std::string(w1 - std::min(w1, minimum), ' ') + span +
           std::string(w2 - std::min(w2, maximum), ' ');
}

} // namespace

TEST(ArgumentTable, HoldsOneEntryForEachScriptFunction) {
    std::set<std::string> members;
    std::map<std::string, std::string> groupOf;
    // Flattens the comma-separated member lists into a set of names and a map from each name to
    // its group.
    for (const auto& group : testdata::functionGroups) {
        const fw::TextArray names = fw::Split(group.members, ",");
        for (const std::string& name : names.items()) {
            members.insert(name);
            groupOf[name] = group.name;
        }
    }

    std::set<std::string> keys, folded;
    for (const ArgumentEntry& entry : argumentTable()) {
        keys.insert(entry.name);
        folded.insert(fw::Lowercase(entry.name));
    }
    // The folded set must also hold 171 keys, which proves no two keys differ only in letter case;
    // case-insensitive lookup depends on this.
    EXPECT_EQ(argumentTable().size(), 171u);
    // Equal sets mean every table key is a grouped function and every grouped function has an
    // entry.
    EXPECT_EQ(keys, members);
    EXPECT_EQ(folded.size(), 171u);

    // Entries and rows per function group.
    std::map<std::string, std::pair<int, int>> byGroup;
    int total = 0;
    for (const ArgumentEntry& entry : argumentTable()) {
        // Because groupOf's operator[] is used, a key outside every group would be filed under an
        // empty group name and fail the comparison below.
        auto& counts = byGroup[groupOf[entry.name]];
        ++counts.first;
        counts.second += static_cast<int>(entry.rows.size());
        total += static_cast<int>(entry.rows.size());
    }
    // Each pair holds entries and rows. The entries add up to 171 and the rows to 985, the total
    // checked next.
    const std::map<std::string, std::pair<int, int>> expected = {
        {"Axes", {18, 123}},        {"Backgrounds", {4, 20}},
        {"Barcodes", {8, 50}},      {"Charts", {46, 196}},
        {"Curve Fitting", {3, 13}}, {"Data", {6, 27}},
        {"Drop Lines", {4, 32}},    {"Error Bars", {4, 27}},
        {"Format", {3, 4}},         {"Graphics Primitives", {18, 186}},
        {"Grids", {12, 66}},        {"Layout", {6, 12}},
        {"Legend", {5, 48}},        {"Moving Averages", {3, 20}},
        {"Output", {9, 36}},        {"Styles", {17, 88}},
        {"Title", {5, 37}}};
    EXPECT_EQ(byGroup, expected);
    EXPECT_EQ(total, 985);
}

TEST(ArgumentTable, RowCountsFollowTheSignatures) {
    // Index = number of rows.
    const std::vector<int> expectedByRows = {3,  11, 13, 19, 20, 20, 29, 13,
                                             10, 7,  4,  11, 5,  3,  2,  1};
    std::vector<int> byRows(expectedByRows.size(), 0);
    std::map<std::size_t, std::set<std::string>> longest;
    for (const ArgumentEntry& entry : argumentTable()) {
        EXPECT_EQ(entry.rows.size(), signatureItems(entry.name).size()) << entry.name;
        // Guards the index into byRows, which has 16 slots, so no entry may have more than 15
        // rows.
        ASSERT_LT(entry.rows.size(), byRows.size()) << entry.name;
        ++byRows[entry.rows.size()];
        // Only entries with 13 or more rows are collected, so the three, two and one names below
        // match the last three counts in the list.
        if (entry.rows.size() >= 13) longest[entry.rows.size()].insert(entry.name);
    }
    EXPECT_EQ(byRows, expectedByRows);
    EXPECT_EQ(longest[13], (std::set<std::string>{"LegendOptions", "LegendTitle", "AddRoundRect"}));
    EXPECT_EQ(longest[14], (std::set<std::string>{"AddArrow", "AddSlice"}));
    EXPECT_EQ(longest[15], (std::set<std::string>{"AddText"}));
    for (const char* name : {"CloseChart", "CloseDrawing", "CloseView"})
        EXPECT_TRUE(signatures::argumentsOf(name)->rows.empty()) << name;
}

TEST(ArgumentTable, RowsNameTheSignatureArgumentsInOrder) {
    std::set<std::string> withOwnNames;
    for (const ArgumentEntry& entry : argumentTable()) {
        const std::vector<std::string> items = signatureItems(entry.name);
        ASSERT_EQ(entry.rows.size(), items.size()) << entry.name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Rows must follow the signature order one to one, after tableName's renaming.
            EXPECT_EQ(entry.rows[i].name, tableName(entry.name, items[i]))
                << entry.name << " row " << i;
            // At most 27 entries can differ: the 24 chart names plus the three single-entry rules.
            // A count of 27 therefore means every rule in tableName renames at least one argument.
            if (tableName(entry.name, items[i]) != items[i]) withOwnNames.insert(entry.name);
        }
    }
    EXPECT_EQ(withOwnNames.size(), 27u);
}

TEST(ArgumentTable, RepeatedRunsShareTypeRangeDefaultAndNote) {
    const std::set<std::string> expected = {"AxisLabelText",
                                            "AxisMajorTickLabelTexts",
                                            "AxisMinorTickLabelTexts",
                                            "ChartData",
                                            "ChartDataLowerLimits",
                                            "ChartDataUpperLimits",
                                            "ChartDataWrite",
                                            "DropLineReferenceSeries",
                                            "MajorGridLineColors",
                                            "MajorGridLinePatterns",
                                            "MajorGridLineWidths",
                                            "MajorGridStripeColors",
                                            "MajorGridStripePatterns",
                                            "MinorGridLineColors",
                                            "MinorGridLinePatterns",
                                            "MinorGridLineWidths",
                                            "MinorGridStripeColors",
                                            "MinorGridStripePatterns",
                                            "LegendTexts",
                                            "LabelTexts",
                                            "PieChartExplodeDepths",
                                            "PieChartExplodes",
                                            "PieChartInnerLabelTexts"};
    std::set<std::string> withRun;
    for (const ArgumentEntry& entry : argumentTable()) {
        const auto& rows = entry.rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A run is the signature pattern stem1, stem2, "...", then a last item that starts
            // with stem1000, for example "sliceIndex10000".
            if (std::string(rows[i].name) != "...") continue;
            withRun.insert(entry.name);
            // The "..." row must be second to last, so each entry holds at most one run.
            ASSERT_EQ(i, rows.size() - 2) << entry.name;
            const std::string first = rows[i - 2].name;
            EXPECT_EQ(first.back(), '1') << entry.name;
            const std::string stem = first.substr(0, first.size() - 1);
            EXPECT_EQ(std::string(rows[i - 1].name), stem + "2") << entry.name;
            EXPECT_TRUE(startsWith(rows[i + 1].name, stem + "1000")) << entry.name;
            // The stem2 row, the "..." row and the last row must carry the same type, range,
            // default and note as the stem1 row.
            for (std::size_t k = i - 1; k <= i + 1; ++k) {
                EXPECT_STREQ(rows[k].type, rows[i - 2].type) << entry.name;
                EXPECT_STREQ(rows[k].range, rows[i - 2].range) << entry.name;
                EXPECT_STREQ(rows[k].defaultValue, rows[i - 2].defaultValue) << entry.name;
                EXPECT_STREQ(rows[k].note, rows[i - 2].note) << entry.name;
            }
        }
    }
    EXPECT_EQ(withRun, expected);
}

TEST(ArgumentTable, TypesComeFromTheSixInTheirNumbers) {
    const std::map<std::string, int> expected = {{"int", 378},   {"num", 270}, {"rgba", 140},
                                                 {"num[]", 107}, {"str", 86},  {"int[]", 4}};
    // The six counts add up to 985, so every row's type is one of these six.
    EXPECT_EQ(tally([](const ArgumentRow& r) { return std::string(r.type); }), expected);
}

TEST(ArgumentTable, SpansComeFromTheFiftyThreeMostFrequentFirst) {
    const std::vector<std::string> spans = {
        "0..255",        "0..1000",       "-inf..+inf",  "-1..128",    "0..1",      "0..10000",
        "-1000..1000",   "0..3",          "0..inf",      "1..3",       "0..100",    "-1..10000",
        "0..127",        "-10000..10000", "-360..+360",  "1..2",       "0..7",      "0..4",
        "1..1000",       "1..10000",      "-3..1000",    "4..4",       "1..4",      "0.25..4",
        "-1..0",         "1..1",          "0..2",        "0..20",      "0..5",      "0..9",
        "1..1e6",        "-200..10000",   "-5..6",       "0..58",      "-100..100", "-18..1000",
        "-2..10000",     "0..1000000",    "1..100000",   "4..5",       "-1..1000",  "-1..4",
        "-100..1000000", "0..1850",       "0..200",      "0..99.9999", "1..20",     "1..5",
        "1..7",          "1..9",          "1.0001..inf", "10..1000",   "2..100"};
    std::map<std::string, int> counts = tally([](const ArgumentRow& r) { return spanOf(r.range); });
    // The "sourceData" rows have no span; their ranges are blanks or empty.
    EXPECT_EQ(counts[""], 4);
    counts.erase("");
    int withSpan = 0;
    for (const auto& [span, n] : counts) {
        // Every span that occurs must be in the list.
        EXPECT_NE(std::find(spans.begin(), spans.end(), span), spans.end()) << span;
        withSpan += n;
    }
    EXPECT_EQ(withSpan, 981);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // counts[] gives zero for a listed span that never occurs, so this also catches an unused
        // entry in the list.
        EXPECT_GT(counts[spans[i]], 0) << spans[i];
        if (i > 0) {
            // Ties are allowed; the list only has to be in non-increasing order of frequency.
            EXPECT_LE(counts[spans[i]], counts[spans[i - 1]]) << spans[i];
        }
    }
}

TEST(ArgumentTable, DefaultsComeFromTheListInTheirNumbers) {
    const std::map<std::string, int> expected = {{"(required)", 123},
                                                 {"0", 108},
                                                 {"black", 79},
                                                 {"all", 76},
                                                 {"1", 73},
                                                 {"solid", 69},
                                                 {"off", 43},
                                                 {"#888a", 40},
                                                 {"center", 24},
                                                 {"default", 24},
                                                 {"\"\"", 22},
                                                 {"-1", 22},
                                                 {"\"|u|\"", 16},
                                                 {"gray", 15},
                                                 {"9", 14},
                                                 {"see desc.", 14},
                                                 {"3", 13},
                                                 {"none", 13},
                                                 {"ApplFont", 11},
                                                 {"white", 11},
                                                 {"plain", 10},
                                                 {"(autom.)", 9},
                                                 {"25", 9},
                                                 {"replace", 9},
                                                 {"\"????\"", 8},
                                                 {"100", 7},
                                                 {"12", 7},
                                                 {"on", 6},
                                                 {"10", 5},
                                                 {"xxyy", 5},
                                                 {"+inf", 4},
                                                 {"-inf", 4},
                                                 {"0.0", 4},
                                                 {"2", 4},
                                                 {"clipboard", 4},
                                                 {"lightGray", 4},
                                                 {"linear", 4},
                                                 {"360", 3},
                                                 {"4", 3},
                                                 {"5", 3},
                                                 {"8", 3},
                                                 {"90", 3},
                                                 {"average", 3},
                                                 {"left", 3},
                                                 {"oval", 3},
                                                 {"poly", 3},
                                                 {"\"\\n\"", 2},
                                                 {"\"\\t\"", 2},
                                                 {"16", 2},
                                                 {"20", 2},
                                                 {"back", 2},
                                                 {"bullet", 2},
                                                 {"centerRight", 2},
                                                 {"end", 2},
                                                 {"highLow", 2},
                                                 {"out", 2},
                                                 {"(img height)", 1},
                                                 {"(img width)", 1},
                                                 {"+9e99", 1},
                                                 {"-9e99", 1},
                                                 {"1.0", 1},
                                                 {"10%", 1},
                                                 {"25%", 1},
                                                 {"3 3 3", 1},
                                                 {"30", 1},
                                                 {"50", 1},
                                                 {"6", 1},
                                                 {"75", 1},
                                                 {"areaProp", 1},
                                                 {"automatic", 1},
                                                 {"backward", 1},
                                                 {"baseline", 1},
                                                 {"bold", 1},
                                                 {"both", 1},
                                                 {"high", 1},
                                                 {"mdy", 1},
                                                 {"screen", 1},
                                                 {"stdError", 1},
                                                 {"topCenter", 1},
                                                 {"transparent", 1},
                                                 {"", 1}};
    // A std::map initializer silently keeps only the first of duplicate keys, so the size check
    // catches a value listed twice.
    EXPECT_EQ(expected.size(), 81u);
    EXPECT_EQ(tally([](const ArgumentRow& r) { return std::string(r.defaultValue); }), expected);
}

TEST(ArgumentTable, NotesComeFromTheListInTheirNumbers) {
    std::map<std::string, int> expected = {{"", 711},
                                           {"Dimension:[pt]", 123},
                                           {"max. 1000 chars.", 48},
                                           {"Dimension:[deg]", 21},
                                           {"in % of bar width", 10},
                                           {"% of interval width", 8},
                                           {"ignored", 8},
                                           {"in % of box width", 8},
                                           {"in % of pie radius", 6},
                                           {"max. 100 chars.", 5},
                                           {"in %", 4},
                                           {"0...no scaling", 2},
                                           {"[px] or in % of plot area", 2},
                                           {"in % of outer radius", 2},
                                           {"max. 10000 chars.", 2}};
    // Each of these 25 notes occurs exactly once.
    for (const char* once : {"+/-...asc/dec sort order",
                             "0...automatic",
                             "Absolute in px or in % of plot area.",
                             "Requires v4.0.6 or higher",
                             "[px] or in % of arrow Len",
                             "data for neg.x-error",
                             "data for neg.y-error",
                             "data for pos.x-error",
                             "data for pos.y-error",
                             "for overlay graphs",
                             "in % of pie depth",
                             "in % of slice radius",
                             "in % probability",
                             "max. 18 digits",
                             "max. 1850 chars.",
                             "month-day-year",
                             "neg. x-error values",
                             "neg. y-error values",
                             "not implemented",
                             "pos. x-error values",
                             "pos. y-error values",
                             "rect,oval,rdRect",
                             "see description",
                             "square 0..1 oval",
                             "tail 0..1 head"})
        expected[once] = 1;
    // There are 15 listed notes plus 25 single ones. A single note that is also in the main list
    // would overwrite its count and shrink the map to 39.
    EXPECT_EQ(expected.size(), 40u);
    EXPECT_EQ(tally([](const ArgumentRow& r) { return std::string(r.note); }), expected);
}

TEST(ArgumentTable, RangesArePaddedToLineUpOnTheirDots) {
    const std::set<std::string> textStyles = {"AxisLabelStyle",
                                              "AxisMajorTickLabelStyle",
                                              "AxisMinorTickLabelStyle",
                                              "LabelStyle",
                                              "LegendStyle",
                                              "TitleStyle",
                                              "TitleSubStyle",
                                              "PieChartCenterLabelStyle",
                                              "PieChartInnerLabelStyle",
                                              "AddText"};
    // Holds the exact raw range each entry's "sourceData" row must carry, since these rows have no
    // span to pad.
    const std::map<std::string, std::string> sourceData = {{"ChartBackgroundPict", ""},
                                                           {"BackgroundPict", "  "},
                                                           {"PictureStyle", "      "},
                                                           {"AddPicture", "      "}};
    int follow = 0, exceptions = 0;
    for (const ArgumentEntry& entry : argumentTable()) {
        // The first pass finds, over the entry's rows that have a span, the widest part before
        // ".." (w1) and the widest part after it (w2). For example spans "0..255" and
        // "-1000..1000" give w1 = 5 and w2 = 4.
        std::size_t w1 = 0, w2 = 0;
        for (const ArgumentRow& row : entry.rows) {
            const std::string span = spanOf(row.range);
            if (span.empty()) continue;
            const std::size_t dots = span.find("..");
            ASSERT_NE(dots, std::string::npos) << entry.name << " " << row.name;
            w1 = std::max(w1, dots);
            w2 = std::max(w2, span.size() - dots - 2);
        }
        const std::string name = entry.name;
        for (std::size_t i = 0; i < entry.rows.size(); ++i) {
            const ArgumentRow& row = entry.rows[i];
            SCOPED_TRACE(name + " " + row.name);
            const std::string span = spanOf(row.range);
            // Only "sourceData" rows may lack a span.
            if (span.empty()) {
                EXPECT_EQ(std::string(row.name), "sourceData");
                EXPECT_EQ(row.range, sourceData.at(name));
                continue;
            }
            std::string expected = padded(span, w1, w2);
            // The listed exceptions override the standard padding. Font rows of text styles, the
            // first two LegendTitle rows and the CurveFitting "type" rows get fixed strings. The
            // first eight DropLineReferenceLine rows use a left width of 4.
            if (textStyles.count(name) && std::string(row.name) == "font")
                expected = "   0..1000";
            else if (name == "LegendTitle" && i < 2)
                expected = "    0..1000";
            else if (startsWith(name, "CurveFitting") && std::string(row.name) == "type")
                expected = "-5..6   ";
            else if (name == "DropLineReferenceLine" && i < 8)
                expected = padded(span, 4, w2);
            EXPECT_EQ(row.range, expected);
            (expected == padded(span, w1, w2) ? follow : exceptions)++;
        }
    }
    // The two counts add up to the 981 rows with a span.
    EXPECT_EQ(follow, 958);
    EXPECT_EQ(exceptions, 23);
}
