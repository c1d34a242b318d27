/*
 * Supplies the help texts for the barcode functions and for the functions that save a drawing to a
 * file or to the clipboard. Each getter takes no arguments, keeps no state and returns joinLines
 * applied to a fixed list of string literals, so the getters can be called in any order and any
 * number of times. SaveAsPNGFile()'s text is the one that the BMP, EMF, GIF, JPG, PDF, SVG and
 * TIFF texts point back to, so a change to its argument paragraphs changes how all of those read.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per text line, so that long paragraphs stay whole.
// clang-format off

namespace Descriptions {

fw::Text getDescBarcode128() {
    return joinLines({
        "Barcode128() creates Code 128 barcodes.",
    });
}

// Barcode39's checksum is opt-in through checksumFlag=on, while BarcodeEAN's text instead accepts
// input with or without the check digit.
fw::Text getDescBarcode39() {
    return joinLines({
        "Barcode39() creates Code 39 barcodes, also known as Alpha39, Code 3 of 9, Code 3/9, Type 39, USS Code 39 or USD-3. Setting checksumFlag=on adds a checksum.",
    });
}

fw::Text getDescBarcode93() {
    return joinLines({
        "Barcode93() creates Code 93 barcodes.",
    });
}

fw::Text getDescBarcodeCodabar() {
    return joinLines({
        "BarcodeCodabar() creates Codabar barcodes, also known as Codeabar, Ames Code, NW-7, Monarch, Code 2 of 7, Rationalized Codabar, ANSI/AIM BC3-1995 or USD-4.",
    });
}

fw::Text getDescBarcodeEAN() {
    return joinLines({
        "BarcodeEAN() creates EAN-8 and EAN-13 barcodes and accepts the code with or without its check digit.",
    });
}

fw::Text getDescBarcodeI25() {
    return joinLines({
        "BarcodeI25() creates Interleaved 2 of 5 barcodes.",
    });
}

fw::Text getDescBarcodePDF417() {
    return joinLines({
        "BarcodePDF417() creates two-dimensional PDF417 barcode symbols.",
    });
}

// The four levels are numbered 1 to 4 in L, M, Q, H order, and an omitted errorCorrection means
// level 1 (L). The empty entry sits between the prose and that four-line table.
fw::Text getDescBarcodeQR() {
    return joinLines({
        "BarcodeQR() creates QR (Quick Response) matrix barcodes. The argument errorCorrection sets the degree of error correction, for which four levels are available. Without errorCorrection the level L (Low) is used.",
        "",
        "Error correction=1: L (Low)",
        "Error correction=2: M (Mid)",
        "Error correction=3: Q (Quality)",
        "Error correction=4: H (High)",
    });
}

// Defined wholly by reference to SaveAsPNGFile()'s text, whose three argument paragraphs it takes
// over, as the GIF and TIFF texts do.
fw::Text getDescSaveAsBMPFile() {
    return joinLines({
        "SaveAsBMPFile() is set up exactly like SaveAsPNGFile().",
    });
}

fw::Text getDescSaveAsEMFFile() {
    return joinLines({
        "SaveAsEMFFile() is available in Windows only and saves a drawing in an EMF file. In macOS the function is ignored. SaveAsEMFFile() is set up exactly like SaveAsPNGFile().",
    });
}

fw::Text getDescSaveAsGIFFile() {
    return joinLines({
        "SaveAsGIFFile() is set up exactly like SaveAsPNGFile().",
    });
}

// quality is the 4th argument because it follows the three shared with SaveAsPNGFile(): fileName,
// fileFlag and creatorType.
fw::Text getDescSaveAsJPGFile() {
    return joinLines({
        "SaveAsJPGFile() is set up exactly like SaveAsPNGFile(). In addition, its 4th argument quality controls the image quality of the JPEG file; five constants are available for it. A higher image quality means larger files through lower compression, a lower image quality smaller files through higher compression of the image information. Unless set otherwise, the JPEG file is saved with quality=high.",
    });
}

fw::Text getDescSaveAsPDFFile() {
    return joinLines({
        "SaveAsPDFFile() is set up exactly like SaveAsPNGFile(). In addition, an optional title, subject and author can be given.",
    });
}

fw::Text getDescSaveAsPNGFile() {
    return joinLines({
        "The output functions save a drawing in a file. The formats presently available are BMP, GIF, JPEG, PDF, PNG, SVG, TIFF and EMF (Windows only).",
        "",
        "The 1st argument fileName gives the name of the file, including an optional file path. The separator in the path is a slash (\"/\"). Either a complete absolute path or a relative path may be passed to SaveAsPNGFile(); a relative path refers to the folder in which the current FileMaker Pro database file lies.",
        "",
        "If a file of that name already exists, the 2nd argument fileFlag decides: fileFlag=replace overwrites the existing file (the default); fileFlag=addCounter adds a counter to the file name, as in drawing-1.png, drawing-2.png and so on.",
        "",
        "The 3rd argument creatorType is ignored in Korvex\u00A04 and exists only for compatibility with earlier Korvex versions.",
    });
}

fw::Text getDescSaveAsSVGFile() {
    return joinLines({
        "SaveAsSVGFile() is set up exactly like SaveAsPNGFile(). In addition, an optional title, description and comment can be given.",
    });
}

fw::Text getDescSaveAsTIFFile() {
    return joinLines({
        "SaveAsTIFFile() is set up exactly like SaveAsPNGFile().",
    });
}

// Three paragraphs separated by empty entries: the deprecation notice, what the function does, and
// the environments where the clipboard is unsupported.
fw::Text getDescSendToClipboard() {
    return joinLines({
        "Exporting to the clipboard is deprecated. Use FileMaker's built-in script step [Copy] instead.",
        "",
        "SendToClipboard() is the function that copies a drawing to the clipboard.",
        "",
        "Using the clipboard in a FileMaker server environment is not recommended, and the clipboard is not supported in IWP/CWP, WebDirect and FileMaker Go.",
    });
}

} // namespace Descriptions

// clang-format on
