/*
 * Holds the data behind the constants browser: 64 groups, each a name and one text whose members
 * read "value...name". The named strings in the anonymous namespace are pointed at by the table
 * entries, so editing one of them changes every group that uses it, while lists needed by a single
 * group are mostly written inline in the table. constantTable builds the vector on its first call
 * and returns that same object afterwards. The groups are kept in ascending byte order of their
 * names, so "Bar & Gantt..." comes before "BarChart" and "High-Low..." before "HighLowChart".
 * Values are not always positive or contiguous: DateTime scaling counts down from -1 for year to
 * -18 for second, and the appearance lists step through powers of two.
 */
#include "ConstantTable.h"

namespace browser {

namespace {
// Value lists used by more than one group: each group points to the very same text.
constexpr const char* kAreaChartAppearance =
    "  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked,"
    "32...proportional";
// Shared by AreaChart2D, BubbleChart2D and LineChart2D, it is the first four members of
// kAreaChartAppearance. Blanks pad a value only when a longer value shares its list, two per
// missing character: kAreaChartAppearance writes "  0" to line up with "16" and "32", while every
// value here has one digit, so none is padded. BarChart2D, unlike these three 2D groups, uses the
// full kAreaChartAppearance.
constexpr const char* kAreaChart2DAppearance = "0...default,1...shadow,2...label,4...symbol";
// Shared by Axis locations and Grid locations, so the two groups always offer the same three
// values; to give grids a different choice, Grid locations would need its own string.
constexpr const char* kAxisLocations = "0...none,1...back,2...front";
constexpr const char* kBubbleChartAppearance =
    "0...default,1...shadow,2...label,4...symbol,8...horizontal";
// Shared by CandlestickChart and CandlestickChart2D. The values jump from 1 to 8 because this list
// has neither 2...label nor 4...symbol; horizontal keeps the value 8 it has in every list that
// includes it.
constexpr const char* kCandlestickChartAppearance = "0...default,1...shadow,8...horizontal";
// Shared by GanttChart and ScatterChart; it is kBubbleChartAppearance without 4...symbol, a member
// that ScatterChart2D also lacks through kHeatMapAppearance.
constexpr const char* kGanttChartAppearance = "0...default,1...shadow,2...label,8...horizontal";
// Shared by HeatMap, ScatterChart2D and TreeMap: just the default, shadow and label members that
// open most of the appearance lists.
constexpr const char* kHeatMapAppearance = "0...default,1...shadow,2...label";
// Shared by Label locations and Location constants. The nine values run row by row over a
// three-by-three grid, 1 to 3 along the top, 4 to 6 through the centre and 7 to 9 along the
// bottom, so value v sits in row (v-1)/3 and column (v-1)%3 counting from 0; for example, 6 gives
// row 1, column 2, which is centerRight.
constexpr const char* kLabelLocations =
    "1...topLeft,2...topCenter,3...topRight,4...centerLeft,5...centerCenter,6...centerRight,"
    "7...bottomLeft,8...bottomCenter,9...bottomRight";
// Shared by PolarChart and RadarChart. Its 64...oval has two digits, so 0, 1, 2 and 4 each carry
// two leading blanks; the inline PieChart appearance list pads 0, 1 and 2 the same way beside its
// 64, but it has no symbol member.
constexpr const char* kPolarChartAppearance =
    "  0...default,  1...shadow,  2...label,  4...symbol,64...oval";

// The CSS colour keywords, less the "grey" spellings, and four names of our own, each with its
// CSS value except for these, whose values are our own: blue, darkBlue, darkGray, darkGreen,
// darkPurple, darkRed, darkYellow, gray, green, lightBlue, lightGray, lightGreen, lightPurple,
// lightRed, lightYellow, purple and red.
constexpr const char* kColorConstants = "240 248 255...aliceBlue,"
                                        "250 235 215...antiqueWhite,"
                                        "    0 255 255...aqua,"
                                        "127 255 212...aquamarine,"
                                        "240 255 255...azure,"
                                        "245 245 220...beige,"
                                        "255 228 196...bisque,"
                                        "    0     0     0...black,"
                                        "255 235 205...blanchedAlmond,"
                                        "    0     0 221...blue,"
                                        "138   43 226...blueViolet,"
                                        "165   42   42...brown,"
                                        "222 184 135...burlyWood,"
                                        "  95 158 160...cadetBlue,"
                                        "127 255     0...chartreuse,"
                                        "210 105   30...chocolate,"
                                        "255 127   80...coral,"
                                        "100 149 237...cornflowerBlue,"
                                        "255 248 220...cornsilk,"
                                        "220   20   60...crimson,"
                                        "    0 255 255...cyan,"
                                        "    0     0 119...darkBlue,"
                                        "    0 139 139...darkCyan,"
                                        "184 134   11...darkGoldenrod,"
                                        "102 102 102...darkGray,"
                                        "    0 102     0...darkGreen,"
                                        "189 183 107...darkKhaki,"
                                        "139     0 139...darkMagenta,"
                                        "  85 107   47...darkOliveGreen,"
                                        "255 140     0...darkOrange,"
                                        "153   50 204...darkOrchid,"
                                        "204     0 153...darkPurple,"
                                        "190   51     0...darkRed,"
                                        "233 150 122...darkSalmon,"
                                        "143 188 143...darkSeaGreen,"
                                        "  72   61 139...darkSlateBlue,"
                                        "  47   79   79...darkSlateGray,"
                                        "    0 206 209...darkTurquoise,"
                                        "148     0 211...darkViolet,"
                                        "255 204     0...darkYellow,"
                                        "255   20 147...deepPink,"
                                        "    0 191 255...deepSkyBlue,"
                                        "105 105 105...dimGray,"
                                        "  30 144 255...dodgerBlue,"
                                        "178   34   34...firebrick,"
                                        "255 250 240...floralWhite,"
                                        "  34 139   34...forestGreen,"
                                        "255     0 255...fuchsia,"
                                        "220 220 220...gainsboro,"
                                        "248 248 255...ghostWhite,"
                                        "255 215     0...gold,"
                                        "218 165   32...goldenrod,"
                                        "136 136 136...gray,"
                                        "    0 136     0...green,"
                                        "173 255   47...greenYellow,"
                                        "240 255 240...honeyDew,"
                                        "255 105 180...hotPink,"
                                        "205   92   92...indianRed,"
                                        "  75     0 130...indigo,"
                                        "255 255 240...ivory,"
                                        "240 230 140...khaki,"
                                        "230 230 250...lavender,"
                                        "255 240 245...lavenderBlush,"
                                        "124 252     0...lawnGreen,"
                                        "255 250 205...lemonChiffon,"
                                        "153 204 255...lightBlue,"
                                        "240 128 128...lightCoral,"
                                        "224 255 255...lightCyan,"
                                        "250 250 210...lightGoldenrodYellow,"
                                        "221 221 221...lightGray,"
                                        "153 255 153...lightGreen,"
                                        "255 182 193...lightPink,"
                                        "255 153 255...lightPurple,"
                                        "255 153 153...lightRed,"
                                        "255 160 122...lightSalmon,"
                                        "  32 178 170...lightSeaGreen,"
                                        "135 206 250...lightSkyBlue,"
                                        "119 136 153...lightSlateGray,"
                                        "176 196 222...lightSteelBlue,"
                                        "255 255 153...lightYellow,"
                                        "    0 255     0...lime,"
                                        "  50 205   50...limeGreen,"
                                        "250 240 230...linen,"
                                        "255     0 255...magenta,"
                                        "128     0     0...maroon,"
                                        "102 205 170...mediumAquamarine,"
                                        "    0     0 205...mediumBlue,"
                                        "186   85 211...mediumOrchid,"
                                        "147 112 219...mediumPurple,"
                                        "  60 179 113...mediumSeaGreen,"
                                        "123 104 238...mediumSlateBlue,"
                                        "    0 250 154...mediumSpringGreen,"
                                        "  72 209 204...mediumTurquoise,"
                                        "199   21 133...mediumVioletRed,"
                                        "  25   25 112...midnightBlue,"
                                        "245 255 250...mintCream,"
                                        "255 228 225...mistyRose,"
                                        "255 228 181...moccasin,"
                                        "255 222 173...navajoWhite,"
                                        "    0     0 128...navy,"
                                        "253 245 230...oldLace,"
                                        "128 128     0...olive,"
                                        "107 142   35...oliveDrab,"
                                        "255 165     0...orange,"
                                        "255   69     0...orangeRed,"
                                        "218 112 214...orchid,"
                                        "238 232 170...paleGoldenrod,"
                                        "152 251 152...paleGreen,"
                                        "175 238 238...paleTurquoise,"
                                        "219 112 147...paleVioletRed,"
                                        "255 239 213...papayaWhip,"
                                        "255 218 185...peachPuff,"
                                        "205 133   63...peru,"
                                        "255 192 203...pink,"
                                        "221 160 221...plum,"
                                        "176 224 230...powderBlue,"
                                        "255     0 153...purple,"
                                        "255   51     0...red,"
                                        "188 143 143...rosyBrown,"
                                        "  65 105 225...royalBlue,"
                                        "139   69   19...saddleBrown,"
                                        "250 128 114...salmon,"
                                        "244 164   96...sandyBrown,"
                                        "  46 139   87...seaGreen,"
                                        "255 245 238...seashell,"
                                        "160   82   45...sienna,"
                                        "192 192 192...silver,"
                                        "135 206 235...skyBlue,"
                                        "106   90 205...slateBlue,"
                                        "112 128 144...slateGray,"
                                        "255 250 250...snow,"
                                        "    0 255 127...springGreen,"
                                        "  70 130 180...steelBlue,"
                                        "210 180 140...tan,"
                                        "    0 128 128...teal,"
                                        "216 191 216...thistle,"
                                        "255   99   71...tomato,"
                                        "  64 224 208...turquoise,"
                                        "238 130 238...violet,"
                                        "245 222 179...wheat,"
                                        "255 255 255...white,"
                                        "245 245 245...whiteSmoke,"
                                        "255 255     0...yellow,"
                                        "154 205   50...yellowGreen";

// Used only by Symbol constants. The values run from 0 to 58 without gaps, giving 59 members, and
// only 0 to 9 carry the two leading blanks that line them up with the two-digit values. Values 1
// to 30 are whole shapes, bars, stars and spokes. Values 31 to 58 are half shapes: four triangle
// halves, then eight each for circle, square and diamond, with each group of eight listing the
// four sides top, right, bottom and left before the four corners.
constexpr const char* kSymbolConstants = "  0...none,"
                                         "  1...cross,"
                                         "  2...bullet,"
                                         "  3...square,"
                                         "  4...diamond,"
                                         "  5...downTriangle,"
                                         "  6...upTriangle,"
                                         "  7...plus,"
                                         "  8...circle,"
                                         "  9...hollowSquare,"
                                         "10...hollowDiamond,"
                                         "11...hollowDownTriangle,"
                                         "12...hollowUpTriangle,"
                                         "13...hBar,"
                                         "14...vBar,"
                                         "15...leftBar,"
                                         "16...rightBar,"
                                         "17...topBar,"
                                         "18...bottomBar,"
                                         "19...star3,"
                                         "20...star4,"
                                         "21...star5,"
                                         "22...star6,"
                                         "23...star7,"
                                         "24...star8,"
                                         "25...spokes3,"
                                         "26...spokes4,"
                                         "27...spokes5,"
                                         "28...spokes6,"
                                         "29...spokes7,"
                                         "30...spokes8,"
                                         "31...downTriangleHalfLeft,"
                                         "32...downTriangleHalfRight,"
                                         "33...upTriangleHalfLeft,"
                                         "34...upTriangleHalfRight,"
                                         "35...circleHalfTop,"
                                         "36...circleHalfRight,"
                                         "37...circleHalfBottom,"
                                         "38...circleHalfLeft,"
                                         "39...circleHalfTopRight,"
                                         "40...circleHalfBottomRight,"
                                         "41...circleHalfBottomLeft,"
                                         "42...circleHalfTopLeft,"
                                         "43...squareHalfTop,"
                                         "44...squareHalfRight,"
                                         "45...squareHalfBottom,"
                                         "46...squareHalfLeft,"
                                         "47...squareHalfTopRight,"
                                         "48...squareHalfBottomRight,"
                                         "49...squareHalfBottomLeft,"
                                         "50...squareHalfTopLeft,"
                                         "51...diamondHalfTop,"
                                         "52...diamondHalfRight,"
                                         "53...diamondHalfBottom,"
                                         "54...diamondHalfLeft,"
                                         "55...diamondHalfTopRight,"
                                         "56...diamondHalfBottomRight,"
                                         "57...diamondHalfBottomLeft,"
                                         "58...diamondHalfTopLeft";

} // namespace

// Returns one vector for the whole run: the function-local static is initialised on the first call
// only, and the returned reference stays valid until the program ends. Entries hold pointers to
// string literals, which have static storage, so neither names nor member texts are copied and
// none can dangle.
const std::vector<ConstantGroup>& constantTable() {
    // Color constants members carry three components instead of one value, written "R G B...name",
    // with each number padded to three characters by two blanks per missing digit, so 0 is written
    // "    0" and 95 is written "  95". Two names may share a colour: aqua and cyan are both 0 255
    // 255, and fuchsia and magenta are both 255 0 255. Negative values mark special cases beside
    // the ordinary ones, as in Series indices -1 stacked, Pie chart explode -1 all, -2 max and -3
    // min. Image sources keeps "[deprecated]" inside the member name text itself.
    static const std::vector<ConstantGroup> table = {
        {"AreaChart appearance", kAreaChartAppearance},
        {"AreaChart2D appearance", kAreaChart2DAppearance},
        {"Arrow head locations", "0...none,1...begin,2...end"},
        {"Axis indices", "0...all,1...x,2...y,3...z"},
        {"Axis locations", kAxisLocations},
        {"Bar & Gantt chart label locations",
         "1...smartBegin,2...smartCenter,3...smartEnd,4...begin,5...center,6...end,7...edge,"
         "8...smartOut,9...out"},
        {"BarChart appearance", kAreaChartAppearance},
        {"BarChart2D appearance", kAreaChartAppearance},
        {"BoxPlot appearance", "0...default,1...shadow,4...symbol,8...horizontal"},
        {"Bubble types", "1...areaProp,2...diameterProp"},
        {"BubbleChart appearance", kBubbleChartAppearance},
        {"BubbleChart2D appearance", kAreaChart2DAppearance},
        {"CandlestickChart appearance", kCandlestickChartAppearance},
        {"CandlestickChart2D appearance", kCandlestickChartAppearance},
        {"Color constants", kColorConstants},
        {"Color scheme constants",
         "  0...classic,  1...beige,  2...saturated,  3...primaryBasics,  4...earth,"
         "  5...jewels,  6...pastels,  7...desert,  8...gray,  9...brown,10...red,"
         "11...orange,12...purple,13...blue,14...green,15...rainbow,16...rainbow2,"
         "17...purpleBlue,18...plumTree,19...copper,20...seaGlass"},
        {"Color variants",
         "-1...shaded,  0...solid,  1...transparent,  2...black,  6...darkGray,  7...gray,"
         "  8...lightGray"},
        {"Curve fitting constants",
         "-5...pSpline,-4...log,-3...exp,-2...pow,  0...none,  1...linear"},
        {"Date orders", "1...ymd,2...mdy,3...dmy"},
        {"DateTime scaling constants",
         "  -1...year,  -2...quarter,  -3...month,  -4...week,  -5...day,  -6...hour,"
         "  -7...minute30,  -8...minute20,  -9...minute15,-10...minute10,-11...minute5,"
         "-12...minute,-13...second30,-14...second20,-15...second15,-16...second10,"
         "-17...second5,-18...second"},
        {"Error bar calculations",
         "0...none,1...stdError,2...stdDev,3...percent,4...constant,5...valueList"},
        {"Error bar directions", "0...none,1...plus,2...minus,3...both"},
        {"Error bar shapes", "0...none,1...rect,2...oval"},
        {"File flags", "1...addCounter,2...replace"},
        {"Flag constants", "0...off,1...on"},
        {"Frequency line constants", "0...none,1...frequency,2...ogive,3...reverseOgive"},
        {"GanttChart appearance", kGanttChartAppearance},
        {"Grid locations", kAxisLocations},
        {"Grid shapes", "0...none,1...rect,2...poly,3...oval"},
        {"HeatMap appearance", kHeatMapAppearance},
        {"High-Low chart constants", "1...highLow,2...highLowClose,3...highLowCloseOpen"},
        {"HighLowChart appearance", kBubbleChartAppearance},
        {"HighLowChart2D appearance", kBubbleChartAppearance},
        {"Histogram appearance",
         "  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked"},
        {"Horizontal alignments", "1...left,2...center,3...right"},
        {"Image resolutions", "-1...print,  0...screen"},
        {"Image sources",
         "1...clipboard [deprecated],2...resource [deprecated],3...file,4...stream"},
        {"JPEG image qualities", "1...min,2...low,3...normal,4...high,5...max"},
        {"Label locations", kLabelLocations},
        {"Legend marker types", "0...automatic,1...rect,2...symbol,4...line"},
        {"Line shapes", "0...none,1...jump,2...step,3...poly,4...smooth,5...pchip"},
        {"LineChart appearance", kBubbleChartAppearance},
        {"LineChart2D appearance", kAreaChart2DAppearance},
        {"Location constants", kLabelLocations},
        {"Moving average alignments",
         "1...backward,2...forward,3...centeredBackward,4...centeredForward"},
        {"Moving average calculations", "0...none,1...average,2...median,3...exponential"},
        {"Pie chart explode constants", "  0...none,-1...all,-2...max,-3...min"},
        {"PieChart appearance", "  0...default,  1...shadow,  2...label,64...oval"},
        {"Plane indices", "0...all,1...xy,2...xz,3...yz"},
        {"PolarChart appearance", kPolarChartAppearance},
        {"RadarChart appearance", kPolarChartAppearance},
        {"Scaling constants", "1...linear,2...percent,3...log"},
        {"Scan directions", "1...xxyy,2...xyxy,3...xyxy2"},
        {"ScatterChart appearance", kGanttChartAppearance},
        {"ScatterChart2D appearance", kHeatMapAppearance},
        {"Series indices", "-1...stacked,  0...all"},
        {"Stacked label locations",
         "1...totalsOut,2...totalsEdge,3...runningTotalsOut,4...runningTotalsEdge"},
        {"Symbol constants", kSymbolConstants},
        {"Text styles", "0...plain,1...bold,2...italic,4...underline"},
        {"Tick mark & label locations", "1...in,2...center,3...out"},
        {"TreeMap appearance", kHeatMapAppearance},
        {"VectorPlot appearance", kBubbleChartAppearance},
        {"VectorPlot2D appearance", kBubbleChartAppearance},
        {"Vertical alignments", "1...top,2...center,3...bottom,4...baseline"},
    };
    // Callers index this vector directly, as the constants view does when it turns entry k into
    // row k, so reordering entries reorders the browser.
    return table;
}

} // namespace browser
