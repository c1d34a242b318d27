/*
 * Checks the description texts returned by the barcode, file-output and clipboard getters of
 * Descriptions. One static table of textshape::Case entries drives the shape, stray-whitespace and
 * distinctness checks, and further tests call single getters directly. The file-output test
 * requires seven save texts to defer to SaveAsPNGFile() in one fixed sentence and to name no
 * sibling save function. It also checks where that sentence sits in each of those texts.
 */
#include "Descriptions.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Descriptions;
using textshape::Case;

namespace {

// Built once on the first call and shared by every test below. Each entry pairs a name with its
// getter, and the remaining fields are what textshape::expectText checks against the returned
// text. The PNG entry is the only one whose last field is not empty; it holds the no-break space
// U+00A0 that also appears inside one of its expected phrases.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"Barcode128", getDescBarcode128, {1}, {}, {}, {"Code 128"}, ""},
        {"Barcode39",
         getDescBarcode39,
         {1},
         {},
         {},
         {"Code 39", "Alpha39, Code 3 of 9, Code 3/9, Type 39, USS Code 39 or USD-3",
          "checksumFlag=on", "checksum"},
         ""},
        {"Barcode93", getDescBarcode93, {1}, {}, {}, {"Code 93"}, ""},
        {"BarcodeCodabar",
         getDescBarcodeCodabar,
         {1},
         {},
         {},
         {"Codabar barcodes", "Codeabar, Ames Code, NW-7, Monarch, Code 2 of 7, Rationalized "
                              "Codabar, ANSI/AIM BC3-1995 or USD-4"},
         ""},
        {"BarcodeEAN",
         getDescBarcodeEAN,
         {1},
         {},
         {},
         {"EAN-8", "EAN-13", "with or without its check digit"},
         ""},
        {"BarcodeI25", getDescBarcodeI25, {1}, {}, {}, {"Interleaved 2 of 5"}, ""},
        {"BarcodePDF417", getDescBarcodePDF417, {1}, {}, {}, {"two-dimensional PDF417"}, ""},
        {"BarcodeQR",
         getDescBarcodeQR,
         {1, 4},
         {},
         {"Error correction=1: L (Low)", "Error correction=2: M (Mid)",
          "Error correction=3: Q (Quality)", "Error correction=4: H (High)"},
         {"QR (Quick Response)", "errorCorrection", "four levels", "level L (Low) is used"},
         ""},
        {"SaveAsBMPFile", getDescSaveAsBMPFile, {1}, {}, {}, {}, ""},
        {"SaveAsEMFFile",
         getDescSaveAsEMFFile,
         {1},
         {},
         {},
         {"Windows only", "EMF file", "macOS", "ignored"},
         ""},
        {"SaveAsGIFFile", getDescSaveAsGIFFile, {1}, {}, {}, {}, ""},
        {"SaveAsJPGFile",
         getDescSaveAsJPGFile,
         {1},
         {},
         {},
         {"4th argument quality", "five constants", "larger files", "smaller files",
          "quality=high"},
         ""},
        {"SaveAsPDFFile", getDescSaveAsPDFFile, {1}, {}, {}, {"title, subject and author"}, ""},
        {"SaveAsPNGFile",
         getDescSaveAsPNGFile,
         {1, 1, 1, 1},
         {},
         {},
         {"BMP, GIF, JPEG, PDF, PNG, SVG, TIFF and EMF (Windows only).", "1st argument fileName",
          "(\"/\")", "absolute path", "relative path", "FileMaker Pro database file",
          "2nd argument fileFlag", "fileFlag=replace overwrites the existing file (the default)",
          "fileFlag=addCounter", "drawing-1.png, drawing-2.png", "3rd argument creatorType",
          "ignored in Korvex\u00A04", "compatibility"},
         "\u00A0"},
        {"SaveAsSVGFile",
         getDescSaveAsSVGFile,
         {1},
         {},
         {},
         {"title, description and comment"},
         ""},
        {"SaveAsTIFFile", getDescSaveAsTIFFile, {1}, {}, {}, {}, ""},
        {"SendToClipboard",
         getDescSendToClipboard,
         {1, 1, 1},
         {},
         {},
         {"deprecated", "[Copy]", "SendToClipboard()", "server environment is not recommended",
          "IWP/CWP, WebDirect and FileMaker Go"},
         ""},
    };
    return all;
}

// All eight save functions, PNG included; the cross-reference test walks this list to make sure a
// save text names no save function other than itself and SaveAsPNGFile.
const char* const kOutputNames[] = {"SaveAsBMPFile", "SaveAsEMFFile", "SaveAsGIFFile",
                                    "SaveAsJPGFile", "SaveAsPDFFile", "SaveAsPNGFile",
                                    "SaveAsSVGFile", "SaveAsTIFFile"};

} // namespace

TEST(BarcodeOutputDescriptions, ShapeLinesFactsAndCharacters) {
    // ASSERT rather than EXPECT stops the test as soon as the table loses or gains an entry, so
    // adding a getter means updating both the table and this count of 17.
    ASSERT_EQ(cases().size(), 17u);
    for (const Case& c : cases()) {
        textshape::expectText(c);
        textshape::expectNoStrayWhiteSpace(c);
    }
}

TEST(BarcodeOutputDescriptions, NoTwoTextsAreEqual) {
    // Passes only if the number of distinct texts equals the number of cases, so no two getters
    // may return the same string.
    EXPECT_EQ(textshape::distinctTexts(cases()), cases().size());
}

TEST(BarcodeOutputDescriptions, OnlyBarcode39NamesAChecksumArgument) {
    // The comparison runs both ways: Barcode39 must mention checksumFlag, and every other text,
    // the save and clipboard ones included, must not.
    for (const Case& c : cases())
        EXPECT_EQ(c.get().find("checksumFlag") != std::string::npos,
                  std::string(c.name) == "Barcode39")
            << c.name;
}

TEST(BarcodeOutputDescriptions, FileOutputTextsReferToSaveAsPNGFileOnly) {
    // Every save function except PNG, keyed by the name its text is expected to cite;
    // SaveAsPNGFile is left out because the others point to it.
    const std::map<std::string, textshape::Getter> others = {
        {"SaveAsBMPFile", getDescSaveAsBMPFile}, {"SaveAsEMFFile", getDescSaveAsEMFFile},
        {"SaveAsGIFFile", getDescSaveAsGIFFile}, {"SaveAsJPGFile", getDescSaveAsJPGFile},
        {"SaveAsPDFFile", getDescSaveAsPDFFile}, {"SaveAsSVGFile", getDescSaveAsSVGFile},
        {"SaveAsTIFFile", getDescSaveAsTIFFile}};
    // Preceded by "<name>()", this forms the sentence each of the seven texts must contain, e.g.
    // "SaveAsGIFFile() is set up exactly like SaveAsPNGFile().".
    const std::string setUp = " is set up exactly like SaveAsPNGFile().";
    for (const auto& [name, get] : others) {
        SCOPED_TRACE(name);
        const std::string text = get();
        EXPECT_NE(text.find(name + "()" + setUp), std::string::npos);
        for (const char* other : kOutputNames) {
            // A text may name itself and SaveAsPNGFile, but any other save function found in it
            // fails with that function's name; other is compared with name by content through
            // std::string's operator.
            if (other != name && std::string(other) != "SaveAsPNGFile") {
                EXPECT_EQ(text.find(other), std::string::npos) << other;
            }
        }
    }
    // The plain three are one sentence with their own name.
    for (const char* name : {"SaveAsBMPFile", "SaveAsGIFFile", "SaveAsTIFFile"})
        EXPECT_EQ(others.at(name)(), std::string(name) + "()" + setUp);
    // The set-up sentence closes the EMF text and opens the JPG, PDF and SVG texts.
    EXPECT_TRUE(textshape::endsWith(getDescSaveAsEMFFile(), "SaveAsEMFFile()" + setUp));
    // rfind with position 0 can only match at the very start, so a result other than 0 shows the
    // EMF text has something before its set-up sentence, which the check above puts at its end.
    EXPECT_NE(getDescSaveAsEMFFile().rfind("SaveAsEMFFile()" + setUp, 0), 0u);
    // The same rfind(…, 0) idiom here requires the set-up sentence to open each of these three
    // texts.
    for (const char* name : {"SaveAsJPGFile", "SaveAsPDFFile", "SaveAsSVGFile"})
        EXPECT_EQ(others.at(name)().rfind(std::string(name) + "()" + setUp, 0), 0u) << name;
}

TEST(BarcodeOutputDescriptions, JpegQualityNamesOnlyTheDefault) {
    // The text may cite quality=high, which the table requires, but none of the other four quality
    // settings.
    const std::string text = getDescSaveAsJPGFile();
    for (const char* other : {"min", "low", "normal", "max"})
        EXPECT_EQ(text.find(std::string("quality=") + other), std::string::npos) << other;
}
