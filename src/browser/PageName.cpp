/*
 * Turns a script function's name into its page name in the online documentation and gives the
 * documentation's root address. Eight names are looked up in a fixed table; every other name
 * follows a character rule.
 */
#include "PageName.h"

namespace browser {

namespace {

struct FixedPage {
    const char* name;
    const char* page;
};

// Names whose abbreviation runs into the next word; the rule alone would cut them wrongly.
const FixedPage fixedPages[] = {
    {"SaveAsBMPFile", "save_as_bmp_file"}, {"SaveAsEMFFile", "save_as_emf_file"},
    {"SaveAsGIFFile", "save_as_gif_file"}, {"SaveAsJPGFile", "save_as_jpg_file"},
    {"SaveAsPDFFile", "save_as_pdf_file"}, {"SaveAsPNGFile", "save_as_png_file"},
    {"SaveAsSVGFile", "save_as_svg_file"}, {"SaveAsTIFFile", "save_as_tif_file"},
};

} // namespace

fw::Text functionPageName(const fw::Text& name) {
    for (const FixedPage& fixed : fixedPages)
        if (fw::TextEquals(name, fixed.name)) return fixed.page;

    // The first character is always lowercased and never gets a "_".
    fw::Text page = fw::Lowercase(fw::Left(name, 1));
    int run = 0;
    const int length = fw::Len(name);
    // run counts the capitals and digits in a row. A digit or a capital that starts a run gets "_"
    // before it; a lowercase letter after a run of two or more starts a new word. For example,
    // "AxisLine" gives "axis_line", "BarChart2D" gives "bar_chart_2d" and "BarcodePDF417" gives
    // "barcode_pdf417".
    for (int i = 2; i <= length; ++i) {
        const fw::Text c = fw::Mid(name, i, 1);
        const std::uint32_t code = fw::Asc(c);
        if (code >= 48 && code <= 57) {
            page += run > 0 ? c : "_" + c;
            ++run;
        } else if (code == fw::Asc(fw::Lowercase(c))) {
            page += run > 1 ? "_" + c : c;
            run = 0;
        } else {
            page += run > 0 ? fw::Lowercase(c) : "_" + fw::Lowercase(c);
            ++run;
        }
    }
    return page;
}

const fw::Text& webBase() {
    // Built once, on the first call, from a macro set at build time.
    static const fw::Text base = KORVEX_WEB_BASE;
    return base;
}

} // namespace browser
