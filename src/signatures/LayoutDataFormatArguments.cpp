/*
 * Builds the argument table for three kinds of command: layout commands that open and close
 * charts, drawings and views; chart data reading and writing; and number and date formatting. It
 * returns a new vector of named groups with string-literal rows. The three Close groups have empty
 * row lists, so each appears as a name with zero parameters. The Open groups mark their position
 * and size rows "(required)".
 */
#include "ArgumentGroups.h"

namespace signatures {

// Escaped defaults store the quote marks as characters. ChartDataRead's seriesSeparator default is
// four characters (quote, backslash, the letter n, quote), not a newline. Text defaults shown as
// "\"\"" are two quote characters. ChartData, both limit groups and ChartDataWrite's
// formatSpecifier rows put a literal "..." row between the second and the ten-thousandth entry, so
// ChartData holds four rows.
std::vector<ArgumentEntry> layoutDataFormatArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Layout
        {"CloseChart", {}},
        {"CloseDrawing", {}},
        {"CloseView", {}},
        {"OpenChart", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"isPlotArea", "int", "   0..1   ", "off", "for overlay graphs"},
        }},
        {"OpenDrawing", {
            {"width", "num", " 1..10000", "(required)", "Dimension:[pt]"},
            {"height", "num", " 1..10000", "(required)", "Dimension:[pt]"},
            {"resolution", "num", "-1..4    ", "screen", ""},
        }},
        {"OpenView", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
        }},
        // Data
        {"ChartData", {
            {"dataSeries1", "num[]", "-inf..+inf", "(required)", ""},
            {"dataSeries2", "num[]", "-inf..+inf", "(required)", ""},
            {"...", "num[]", "-inf..+inf", "(required)", ""},
            {"dataSeries10000", "num[]", "-inf..+inf", "(required)", ""},
        }},
        {"ChartDataLowerLimits", {
            {"minValue1", "num", "-inf..+inf", "-inf", ""},
            {"minValue2", "num", "-inf..+inf", "-inf", ""},
            {"...", "num", "-inf..+inf", "-inf", ""},
            {"minValue10000", "num", "-inf..+inf", "-inf", ""},
        }},
        {"ChartDataOptions", {
            {"scanDirection", "int", "1..3", "xxyy", ""},
        }},
        {"ChartDataRead", {
            {"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
            {"doTranspose", "int", "0..1   ", "off", ""},
            {"seriesSeparator", "str", "1..1   ", "\"\\n\"", ""},
            {"elementSeparator", "str", "1..1   ", "\"\\t\"", ""},
        }},
        {"ChartDataUpperLimits", {
            {"maxValue1", "num", "-inf..+inf", "+inf", ""},
            {"maxValue2", "num", "-inf..+inf", "+inf", ""},
            {"...", "num", "-inf..+inf", "+inf", ""},
            {"maxValue10000", "num", "-inf..+inf", "+inf", ""},
        }},
        {"ChartDataWrite", {
            {"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "1..2   ", "replace", ""},
            {"creatorType", "str", "4..4   ", "\"????\"", "ignored"},
            {"doTranspose", "int", "0..1   ", "off", ""},
            {"seriesSeparator", "str", "1..1   ", "\"\\n\"", ""},
            {"elementSeparator", "str", "1..1   ", "\"\\t\"", ""},
            {"formatSpecifier1", "str", "0..1000", "\"|u|\"", "max. 1000 chars."},
            {"formatSpecifier2", "str", "0..1000", "\"|u|\"", "max. 1000 chars."},
            {"...", "str", "0..1000", "\"|u|\"", "max. 1000 chars."},
            {"formatSpecifier10000", "str", "0..1000", "\"|u|\"", "max. 1000 chars."},
        }},
        // Format
        {"DateTimeOptions", {
            {"dateOrder", "int", "1..3", "mdy", "month-day-year"},
            {"startingDay", "int", "1..7", "1", ""},
        }},
        {"SetDecimalPoint", {
            {"char", "str", "1..1", "(required)", ""},
        }},
        {"SetThousandsSep", {
            {"char", "str", "0..1", "(required)", ""},
        }},
    };
    // clang-format on
}

} // namespace signatures
