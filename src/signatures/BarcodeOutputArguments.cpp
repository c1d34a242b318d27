/*
 * Returns the argument entries of the Barcodes group (8 entries) followed by the Output group (9
 * entries), 17 in all. argumentTable copies them once, in this order, into the shared table. Each
 * entry holds a function name and one row per argument, in call order, with five texts: name,
 * type, range, default and note. Within each entry the range texts are padded with blanks to one
 * common width, so they line up when the list centres that column. "(required)" marks an argument
 * with no default. A quoted default keeps its quote characters as part of the text.
 */
#include "ArgumentGroups.h"

namespace signatures {

// For example, argumentsOf("SaveAsEMFFile") finds an entry with 2 rows, so setUpArguments creates
// 2 list rows. Row 1 then shows "fileFlag", "int", "1..2   ", "replace" and an empty note, with
// the blanks kept. Padding widths differ between entries: the BarcodeQR ranges are 11 characters
// wide, the other barcode entries use 10, and SaveAsEMFFile uses 7. A new row should match the
// padding width of its own entry.
std::vector<ArgumentEntry> barcodeOutputArguments() {
    // One row per line: name, type, range, default, note, each stored exactly as shown.
    // clang-format off
    return {
        // Barcodes
        {"Barcode128", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"Barcode39", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
            {"checksumFlag", "int", "   0..1   ", "off", ""},
        }},
        {"Barcode93", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"BarcodeCodabar", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"BarcodeEAN", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 18 digits"},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"BarcodeI25", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..100 ", "(required)", "max. 100 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"BarcodePDF417", {
            {"left", "num", "-inf..+inf", "(required)", ""},
            {"top", "num", "-inf..+inf", "(required)", ""},
            {"width", "num", "   0..inf ", "(required)", ""},
            {"height", "num", "   0..inf ", "(required)", ""},
            {"text", "str", "   0..1850", "(required)", "max. 1850 chars."},
            {"color", "rgba", "   0..255 ", "black", ""},
        }},
        {"BarcodeQR", {
            {"left", "num", "-inf..+inf ", "(required)", ""},
            {"top", "num", "-inf..+inf ", "(required)", ""},
            {"width", "num", "   0..inf  ", "(required)", ""},
            {"height", "num", "   0..inf  ", "(required)", ""},
            {"text", "str", "   0..10000", "(required)", "max. 10000 chars."},
            {"color", "rgba", "   0..255  ", "black", ""},
            {"errorCorrection", "int", "   1..4    ", "1", ""},
        }},
        // Output
        {"SaveAsBMPFile", {
            {"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "   1..2   ", "replace", ""},
            {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
            {"resolution", "num", "0.25..4   ", "1", ""},
        }},
        {"SaveAsEMFFile", {
            {"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "1..2   ", "replace", ""},
        }},
        {"SaveAsGIFFile", {
            {"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "   1..2   ", "replace", ""},
            {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
            {"resolution", "num", "0.25..4   ", "1", ""},
        }},
        {"SaveAsJPGFile", {
            {"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "   1..2   ", "replace", ""},
            {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
            {"quality", "int", "   1..5   ", "high", ""},
            {"resolution", "num", "0.25..4   ", "1", ""},
        }},
        {"SaveAsPDFFile", {
            {"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "1..2   ", "replace", ""},
            {"creatorType", "str", "4..4   ", "\"????\"", "ignored"},
            {"title", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"subject", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"author", "str", "0..1000", "\"\"", "max. 1000 chars."},
        }},
        {"SaveAsPNGFile", {
            {"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "   1..2   ", "replace", ""},
            {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
            {"resolution", "num", "0.25..4   ", "1", ""},
        }},
        {"SaveAsSVGFile", {
            {"fileName", "str", "1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "1..2   ", "replace", ""},
            {"creatorType", "str", "4..4   ", "\"????\"", "ignored"},
            {"title", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"description", "str", "0..1000", "\"\"", "max. 1000 chars."},
            {"comment", "str", "0..1000", "\"\"", "max. 1000 chars."},
        }},
        {"SaveAsTIFFile", {
            {"fileName", "str", "   1..1000", "(required)", "max. 1000 chars."},
            {"fileFlag", "int", "   1..2   ", "replace", ""},
            {"creatorType", "str", "   4..4   ", "\"????\"", "ignored"},
            {"resolution", "num", "0.25..4   ", "1", ""},
        }},
        {"SendToClipboard", {
            {"resolution", "num", "0.25..4", "1", ""},
        }},
    };
    // clang-format on
}

} // namespace signatures
