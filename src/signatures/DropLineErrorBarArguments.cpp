/*
 * Builds the argument table for drop-line and error-bar commands. It returns a new vector of named
 * groups whose rows give each parameter's name, type, range, default and note as string literals.
 * Every group here begins with a seriesIndex row whose range is 0..10000 and whose default text is
 * "all". Coordinates that a caller must supply, such as xStart or xCenter, carry the default text
 * "(required)" instead of a number. Groups keep the order written, which is not alphabetical
 * within the drop-line block.
 */
#include "ArgumentGroups.h"

namespace signatures {

std::vector<ArgumentEntry> dropLineErrorBarArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Drop Lines
        {"DropLineStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"dropLineAxisIndex", "int", " 0..3    ", "all", ""},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "gray", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"DropLineReferenceLine", {
            {"seriesIndex", "int", "   0..10000", "all", ""},
            {"xStart", "num", "-inf..+inf ", "(required)", ""},
            {"yStart", "num", "-inf..+inf ", "(required)", ""},
            {"xEnd", "num", "-inf..+inf ", "(required)", ""},
            {"yEnd", "num", "-inf..+inf ", "(required)", ""},
            {"stroke", "num[]", "   0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", "   0..255  ", "gray", ""},
            {"colorVariant", "int", "  -1..128  ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"DropLineReferencePoint", {
            {"seriesIndex", "int", "    0..10000", "all", ""},
            {"xCenter", "num", " -inf..+inf ", "(required)", ""},
            {"yCenter", "num", " -inf..+inf ", "(required)", ""},
            {"type", "int", "    0..58   ", "bullet", ""},
            {"size", "num", "    0..1000 ", "9", "Dimension:[pt]"},
            {"stroke", "num[]", "    0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", "    0..255  ", "black", ""},
            {"colorVariant", "int", "   -1..128  ", "solid", ""},
            {"backgroundColor", "rgba", "    0..255  ", "none", ""},
            {"backgroundColorVariant", "int", "   -1..128  ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"DropLineReferenceSeries", {
            {"seriesIndex", "int", "0..10000", "all", ""},
            {"refSeries1", "int", "0..10000", "all", ""},
            {"refSeries2", "int", "0..10000", "all", ""},
            {"...", "int", "0..10000", "all", ""},
            {"refSeries1000", "int", "0..10000", "all", ""},
        }},
        // Error Bars
        {"ErrorBarData", {
            {"seriesIndex", "int", "   0..10000", "all", ""},
            {"valueList1", "num[]", "-inf..+inf ", "0", "pos. x-error values"},
            {"valueList2", "num[]", "-inf..+inf ", "0", "neg. x-error values"},
            {"valueList3", "num[]", "-inf..+inf ", "0", "pos. y-error values"},
            {"valueList4", "num[]", "-inf..+inf ", "0", "neg. y-error values"},
        }},
        {"ErrorBars", {
            {"seriesIndex", "int", "   0..10000", "all", ""},
            {"axisIndex", "int", "   0..3    ", "all", ""},
            {"errorDirection", "int", "   0..3    ", "both", ""},
            {"type", "int", "   0..5    ", "stdError", ""},
            {"addlData1", "num", "-inf..+inf ", "see desc.", "data for pos.x-error"},
            {"addlData2", "num", "-inf..+inf ", "see desc.", "data for neg.x-error"},
            {"addlData3", "num", "-inf..+inf ", "see desc.", "data for pos.y-error"},
            {"addlData4", "num", "-inf..+inf ", "see desc.", "data for neg.y-error"},
        }},
        {"ErrorBarStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"axisIndex", "int", " 0..3    ", "all", ""},
            {"showCapsOnly", "int", " 0..1    ", "off", ""},
            {"capLength", "num", " 0..1000 ", "8", "Dimension:[pt]"},
            {"barStroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"barColor", "rgba", " 0..255  ", "black", ""},
            {"barColorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"ErrorBarStyle2D", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"shapeType", "int", " 0..2    ", "oval", ""},
            {"fillColor", "rgba", " 0..255  ", "none", ""},
            {"fillColorVariant", "int", "-1..128  ", "solid", ""},
            {"borderStroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", " 0..255  ", "black", ""},
            {"borderColorVariant", "int", "-1..128  ", "solid", ""},
        }},
    };
    // clang-format on
}

} // namespace signatures
