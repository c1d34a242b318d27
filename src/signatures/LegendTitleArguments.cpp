/*
 * Builds the argument table for legend and title commands as a new vector of named groups with
 * string-literal rows. LegendBackground and TitleBackground repeat the same seven fill, border and
 * shadow rows. LegendStyle, TitleStyle and TitleSubStyle repeat the same eleven rows, from font
 * through shadowColor, and differ only in default text. For example, TitleStyle defaults style to
 * "bold", while LegendStyle defaults alignment to "left". LegendTitle repeats those style rows
 * with a leading title row, hAlignment in place of alignment, and an added vGap. Changing a shared
 * layout means editing every group that repeats it.
 */
#include "ArgumentGroups.h"

namespace signatures {

// The location rows take the range 0..9 and have named defaults: "centerRight" for LegendOptions
// location and textLocation, and "topCenter" for TitleOptions location. The maxWidth and maxHeight
// ranges start at -1, and their default "-1" sits at that lower bound. LegendTexts rows default to
// the text "see desc." rather than a literal value. The distribution row's note reads "see
// description". The markerShape row has the range 1..3, and its note lists three shape names.
// Offsets and gaps allow -10000..10000, but only some of them carry the "Dimension:[pt]" note;
// vGap in LegendTitle has none.
std::vector<ArgumentEntry> legendTitleArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Legend
        {"LegendBackground", {
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"LegendOptions", {
            {"location", "int", "     0..9    ", "centerRight", ""},
            {"placeInside", "int", "     0..1    ", "off", ""},
            {"hOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"vOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"distribution", "int[]", "    -1..1000 ", "see desc.", "see description"},
            {"markerType", "int", "     0..7    ", "automatic", ""},
            {"markerWidth", "num", "     0..1000 ", "16", "Dimension:[pt]"},
            {"markerHeight", "num", "     0..1000 ", "16", "Dimension:[pt]"},
            {"markerGap", "num", "-10000..10000", "6", "Dimension:[pt]"},
            {"rowGap", "num", "-10000..10000", "2", "Dimension:[pt]"},
            {"columnGap", "num", "-10000..10000", "10", "Dimension:[pt]"},
            {"textLocation", "int", "     0..9    ", "centerRight", ""},
            {"markerShape", "int", "     1..3    ", "1", "rect,oval,rdRect"},
        }},
        {"LegendStyle", {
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
        {"LegendTexts", {
            {"text1", "str", "0..1000", "see desc.", "max. 1000 chars."},
            {"text2", "str", "0..1000", "see desc.", "max. 1000 chars."},
            {"...", "str", "0..1000", "see desc.", "max. 1000 chars."},
            {"text10000", "str", "0..1000", "see desc.", "max. 1000 chars."},
        }},
        {"LegendTitle", {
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
        }},
        // Title
        {"TitleBackground", {
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"TitleOptions", {
            {"location", "int", "     0..9    ", "topCenter", ""},
            {"placeInside", "int", "     0..1    ", "off", ""},
            {"hOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"vOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"vSubTitleOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"titleAlignment", "int", "     1..3    ", "center", ""},
        }},
        {"TitleStyle", {
            {"font", "str", "   0..1000", "ApplFont", ""},
            {"size", "num", "    0..1000 ", "9", "Dimension:[pt]"},
            {"style", "int", "    0..7    ", "bold", ""},
            {"color", "rgba", "    0..255  ", "black", ""},
            {"alignment", "int", "    1..3    ", "center", ""},
            {"orientation", "num", " -360..+360 ", "0", "Dimension:[deg]"},
            {"maxWidth", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"maxHeight", "num", "   -1..10000", "-1", "Dimension:[pt]"},
            {"ellipsisPosition", "int", "    0..4    ", "3", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"TitleSubStyle", {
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
        {"TitleText", {
            {"title", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"subTitle", "str", "0..1000", "\"\"", "max. 1000 chars."},
        }},
    };
    // clang-format on
}

} // namespace signatures
