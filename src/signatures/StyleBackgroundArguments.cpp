/*
 * Supplies the argument descriptions for the style and background commands as a list of groups,
 * each a name with rows of name, type, range, default and note texts. The groups come in two
 * sections as written, styles then backgrounds, and each section is alphabetical within itself.
 * Each call builds a new vector. Defaults are display text rather than values: words such as "all"
 * or "(autom.)", numbers, codes such as "#888a", or quoted strings whose quote marks are stored
 * along with the rest.
 */
#include "ArgumentGroups.h"

namespace signatures {

// Range texts are padded with blanks so that most groups line up, and the padding is stored as
// part of the text; in LabelOptions every range is 13 characters, as in "-10000..10000" and "
// -inf..+inf ". Some ranges hold no bounds at all: PictureStyle's sourceData range is blanks only,
// and ChartBackgroundPict's is empty. The "..." row in LabelTexts is a literal row of its own, so
// that group holds five rows rather than one per text.
std::vector<ArgumentEntry> styleBackgroundArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Styles
        {"ArrowStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"lineStroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"lineColor", "rgba", " 0..255  ", "black", ""},
            {"lineColorVariant", "int", "-1..128  ", "solid", ""},
            {"headLocation", "int", " 0..3    ", "end", ""},
            {"headLength", "num", " 0..1000 ", "12", "Dimension:[pt]"},
            {"headWidth", "num", " 0..1000 ", "8", "Dimension:[pt]"},
            {"headInset", "num", " 0..1000 ", "0", "[px] or in % of arrow Len"},
            {"hasHollowHead", "int", " 0..1    ", "off", ""},
        }},
        {"BarStyle", {
            {"seriesIndex", "int", "0..10000", "all", ""},
            {"startCapData", "num[]", "0..1000 ", "0", ""},
            {"endCapData", "num[]", "0..1000 ", "0", ""},
        }},
        {"BorderColorScheme", {
            {"schemeIndex", "int", " 0..20", "0", ""},
            {"colorVariant", "int", "-1..0 ", "solid", ""},
            {"opacity", "num", " 0..1 ", "1", ""},
        }},
        {"BorderStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"shape", "int", " 0..5    ", "poly", ""},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "black", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"FillColorScale", {
            {"seriesIndex", "int", " 0..10000 ", "all", ""},
            {"colorScaleID", "int", " 1..20    ", "5", ""},
            {"colorVariant", "int", "-1..0     ", "solid", ""},
            {"opacity", "num", " 0..1     ", "1", ""},
            {"numOfColorTones", "int", " 1..100000", "(autom.)", ""},
        }},
        {"FillColorScheme", {
            {"schemeIndex", "int", " 0..20", "0", ""},
            {"colorVariant", "int", "-1..0 ", "solid", ""},
            {"opacity", "num", " 0..1 ", "1", ""},
        }},
        {"FillStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"color", "rgba", " 0..255  ", "(autom.)", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"LabelBackground", {
            {"seriesIndex", "int", "   -1..10000", "all", ""},
            {"fillColor", "rgba", "    0..255  ", "white", ""},
            {"fillColorVariant", "int", "   -1..128  ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000 ", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255  ", "black", ""},
            {"borderColorVariant", "int", "   -1..128  ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"LabelOptions", {
            {"seriesIndex", "int", "    -1..10000", "all", ""},
            {"location", "int", "     0..9    ", "see desc.", ""},
            {"hOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"vOffset", "num", "-10000..10000", "0", "Dimension:[pt]"},
            {"lowerLimit", "num", "  -inf..+inf ", "-9e99", ""},
            {"upperLimit", "num", "  -inf..+inf ", "+9e99", ""},
        }},
        {"LabelStyle", {
            {"seriesIndex", "int", "   -1..10000", "all", ""},
            {"font", "str", "   0..1000", "ApplFont", ""},
            {"size", "num", "    0..1000 ", "9", "Dimension:[pt]"},
            {"style", "int", "    0..7    ", "plain", ""},
            {"color", "rgba", "    0..255  ", "black", ""},
            {"alignment", "int", "    1..3    ", "center", ""},
            {"orientation", "num", " -360..+360 ", "0", "Dimension:[deg]"},
            {"maxWidth", "num", "   -2..10000", "-1", "Dimension:[pt]"},
            {"maxHeight", "num", "   -2..10000", "-1", "Dimension:[pt]"},
            {"ellipsisPosition", "int", "    0..4    ", "3", ""},
            {"shadowEffect", "num[]", "-1000..1000 ", "0", ""},
            {"shadowColor", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"LabelTexts", {
            {"seriesIndex", "int", "-1..10000", "all", ""},
            {"text1", "str", " 0..1000 ", "\"|u|\"", "max. 1000 chars."},
            {"text2", "str", " 0..1000 ", "\"|u|\"", "max. 1000 chars."},
            {"...", "str", " 0..1000 ", "\"|u|\"", "max. 1000 chars."},
            {"text10000", "str", " 0..1000 ", "\"|u|\"", "max. 1000 chars."},
        }},
        {"LineColorScheme", {
            {"schemeIndex", "int", " 0..20", "0", ""},
            {"colorVariant", "int", "-1..0 ", "solid", ""},
            {"opacity", "num", " 0..1 ", "1", ""},
        }},
        {"LineStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"shape", "int", " 0..5    ", "poly", ""},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "(autom.)", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
        }},
        {"PictureStyle", {
            {"seriesIndex", "int", "0..10000", "all", ""},
            {"sourceType", "int", "1..4    ", "clipboard", ""},
            {"sourceData", "str", "      ", "\"\"", ""},
            {"stackAndScaleAt", "num", "0..1000 ", "0", ""},
        }},
        {"ShadowStyle", {
            {"seriesIndex", "int", "    0..10000", "all", ""},
            {"effect", "num[]", "-1000..1000 ", "3 3 3", ""},
            {"color", "rgba", "    0..255  ", "#888a", ""},
        }},
        {"SymbolColorScheme", {
            {"schemeIndex", "int", " 0..20", "0", ""},
            {"colorVariant", "int", "-1..0 ", "solid", ""},
            {"opacity", "num", " 0..1 ", "1", ""},
        }},
        {"SymbolStyle", {
            {"seriesIndex", "int", " 0..10000", "all", ""},
            {"type", "int", " 0..58   ", "(autom.)", ""},
            {"size", "num", " 0..1000 ", "9", "Dimension:[pt]"},
            {"stroke", "num[]", " 0..1000 ", "1", "Dimension:[pt]"},
            {"color", "rgba", " 0..255  ", "(autom.)", ""},
            {"colorVariant", "int", "-1..128  ", "solid", ""},
            {"backgroundColor", "rgba", " 0..255  ", "none", ""},
            {"backgroundColorVariant", "int", "-1..128  ", "solid", ""},
        }},
        // Backgrounds
        {"Background", {
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"BackgroundPict", {
            {"sourceType", "int", "1..4", "clipboard", ""},
            {"sourceData", "str", "  ", "\"\"", ""},
        }},
        {"ChartBackground", {
            {"planeIndex", "int", "    0..3   ", "all", ""},
            {"fillColor", "rgba", "    0..255 ", "white", ""},
            {"fillColorVariant", "int", "   -1..128 ", "solid", ""},
            {"borderStroke", "num[]", "    0..1000", "1", "Dimension:[pt]"},
            {"borderColor", "rgba", "    0..255 ", "black", ""},
            {"borderColorVariant", "int", "   -1..128 ", "solid", ""},
            {"shadowEffect", "num[]", "-1000..1000", "0", ""},
            {"shadowColor", "rgba", "    0..255 ", "#888a", ""},
        }},
        {"ChartBackgroundPict", {
            {"planeIndex", "int", "0..3", "all", ""},
            {"sourceType", "int", "1..4", "clipboard", ""},
            {"sourceData", "str", "", "\"\"", ""},
        }},
    };
    // clang-format on
}

} // namespace signatures
