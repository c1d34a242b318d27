/*
 * Supplies the argument descriptions for the moving-average and curve-fitting commands as a list
 * of groups, each a name with rows of name, type, range, default and note texts. The groups keep
 * the order written, with the three MovingAverage groups before the three CurveFitting ones, and
 * each call builds a new vector. Several rows recur across groups with the same type and default,
 * such as seriesIndex, stroke and color.
 */
#include "ArgumentGroups.h"

namespace signatures {

// Range texts are padded so that a group's ranges line up, and the blanks are part of the data.
// MovingAverage pads every range to 10 characters, the width of "0..1000000", and
// MovingAverageOptions pads to 13, the width of "-10000..10000". Defaults are display text, either
// words like "average" or numbers written as text, and the numOfpSplineIntervals note explains
// what its 0 default means.
std::vector<ArgumentEntry> movingAverageCurveFittingArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Moving Averages
        {"MovingAverage", {
            {"seriesIndex", "int", "0..10000  ", "all", ""},
            {"numOfIntervals", "int", "1..10000  ", "2", ""},
            {"calculationMethod", "int", "0..3      ", "average", ""},
            {"weightList", "num[]", "0..1000000", "1", ""},
        }},
        {"MovingAverageLineStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"numOfIntervals", "int", " 1..10000", "2", ""},
            {"calculationMethod", "int", " 0..3    ", "average", ""},
            {"shape", "int", " 0..5    ", "poly", ""},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "black", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"MovingAverageOptions", {
            {"seriesIndex", "int", "     0..10000", "all", ""},
            {"numOfIntervals", "int", "     1..10000", "2", ""},
            {"calculationMethod", "int", "     0..3    ", "average", ""},
            {"alignment", "int", "     1..4    ", "backward", ""},
            {"doExtrapolate", "int", "     0..1    ", "off", ""},
            {"hShift", "num", "-10000..10000", "0.0", "Dimension:[pt]"},
            {"vShift", "num", "-10000..10000", "0.0", "Dimension:[pt]"},
            {"isRelativeHShift", "int", "     0..1    ", "off", ""},
            {"isRelativeVShift", "int", "     0..1    ", "off", ""},
        }},
        // Curve Fitting
        {"CurveFitting", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"type", "int", "-5..6   ", "linear", ""},
        }},
        {"CurveFittingLineStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"type", "int", "-5..6   ", "linear", ""},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "black", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"CurveFittingOptions", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"type", "int", "-5..6   ", "linear", ""},
            {"doSwitchAxes", "int", " 0..1    ", "off", ""},
            {"doExtrapolate", "int", " 0..1    ", "off", ""},
            {"doForceThruZero", "int", " 0..1    ", "off", ""},
            {"numOfpSplineIntervals", "int", " 0..1000 ", "0", "0...automatic"},
        }},
    };
    // clang-format on
}

} // namespace signatures
