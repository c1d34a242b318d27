/*
 * Returns the user notes on image quality, quoting inside calculations, comments, file paths and
 * deprecated features, each as an fw::Text built by joinLines from a fixed list of literals. The
 * functions share no state and may be called in any order. Several elements here are split over
 * adjacent literals with no comma between them. The compiler joins such pieces into one string, so
 * only a comma starts a new element.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// The notes are shown in a monospaced pane that wraps long lines. A no-break space (\u00A0)
// keeps two words together; a zero-width space (\u200B) after a ";" of a sample call lets a long
// call wrap there without showing a blank.
namespace Descriptions {

fw::Text getDescNoteImageQuality() {
    // The 2800x2100 in the last example is 800 and 600 each multiplied by the factor 3.5. If the
    // sample width, height or factor is edited, that size must be recalculated by hand.
    return joinLines({
        "For drawings that look good on the screen, FileMaker must not rescale the image that "
        "Korvex creates. Above all, the container field must be exactly as wide and as high as "
        "the width and height given to OpenDrawing(). From FileMaker 13 on, take the container’s "
        "padding (Layout mode: Inspector, Appearance, Advanced Graphic, Padding) into account "
        "when you calculate the drawing size, or set it to 0. Set the container format (Layout "
        "mode: Inspector, Data, Data Formatting, Format) to \"Crop to frame\".",
        "",
        "The third argument of OpenDrawing(), \"resolution\", controls the resolution of the "
        "image.",
        "Without a third argument, or with the value \"screen\", the drawing is created as a PNG "
        "bitmap whose resolution is optimized for screen display: it takes Apple’s Retina and "
        "Windows HighDPI display resolutions into account, as well as the zoom level currently "
        "set in FileMaker.",
        "",
        "Examples:",
        "OpenDrawing(800;\u200B600)        /*\u00A0PNG bitmap, optimized for screen "
        "display.\u00A0*/",
        "OpenDrawing(800;\u200B600;\u200Bscreen) /*\u00A0Same as OpenDrawing(800;600)\u00A0*/",
        "OpenDrawing(800;\u200B600;\u200B0)      /*\u00A0Same as OpenDrawing(800;600)\u00A0*/",
        "OpenDrawing(800;\u200B600;\u200Bprint)  /*\u00A0PNG bitmap, opt. for printing (300 "
        "dpi)\u00A0*/",
        "OpenDrawing(800;\u200B600;\u200B-1)     /*\u00A0Same as "
        "OpenDrawing(800;600;print)\u00A0*/",
        "OpenDrawing(800;\u200B600;\u200B3.5)    /*\u00A0High resolution PNG bitmap: "
        "2800x2100\u00A0*/",
        "",
        "Korvex supports resolution factors from 0.25 (very coarse and pixelated) to 4 (high "
        "resolution). A high-resolution bitmap, for example \"OpenDrawing(800;600;print)\", is "
        "recommended for FileMaker script steps such as \"[Save Records As PDF]\" or \"[Export "
        "Field Contents]\".",
    });
}

fw::Text getDescNoteTexts() {
    return joinLines({
        "Entering texts in FileMaker’s \"Specify Calculation\" dialog box:",
        "",
        "Inside the calculation, every double quote of the Korvex script must be escaped by "
        "writing a backslash in front of it. For example:",
        "",
        "zqgr_DrawChart(",
        "\"OpenDrawing(180;\u200B50)",
        "   AddText(20;\u200B"
        R"x(30;\"Company Sample Freight\"))x",
        " CloseDrawing()\")",
        "",
        "",
        "To put a double quote inside a string of text, escape it twice: once for Korvex (one "
        "backslash in front of it) and once more for FileMaker, so that three backslashes stand "
        "in front of the double quote. For example:",
        "",
        "zqgr_DrawChart(",
        "\"OpenDrawing(180;\u200B50)",
        "   AddText(20;\u200B"
        R"x(30;\)x"
        "\u200B"
        R"x("Company \\\"Sample Freight\\\"\"))x",
        " CloseDrawing()\")",
    });
}

fw::Text getDescNoteComments() {
    return joinLines({
        "In FileMaker’s \"Specify Calculation\" dialog box the end of a line does not end a "
        "\"//\" comment, so such a single-line comment runs on to the end of the script.",
        "Use multi-line comments \"/*\u00A0...\u00A0*/\" instead, or add a paragraph sign \"¶\" "
        "at the end of every \"//\" comment.",
    });
}

fw::Text getDescNoteFilePathSyntax() {
    // The dashed rules above and below each heading are elements exactly as long as the heading
    // they frame. For example, 20 hyphens frame "Absolute File Paths:" and 17 frame "FileMaker
    // Server:". Keep the lengths equal when renaming a heading.
    return joinLines({
        "From Korvex\u00A04 on, the file path syntax follows Unix conventions more closely: a "
        "leading slash makes a path absolute (a full path). In Korvex\u00A03 a leading slash made "
        "a path relative to the location of the current database. A path such as "
        "\"/sub_directory/graph123.png\" is therefore an error now: it is written in "
        "Korvex\u00A03 syntax.",
        "",
        "--------------------",
        "Absolute File Paths:",
        "--------------------",
        "",
        "macOS:",
        "------",
        "Syntax variant 1: /users/user_name/folder_path/file_name",
        "Syntax variant 2: /Volumes/volume/folder_path/file_name",
        "",
        "Examples:",
        "SaveAsPNGFile(\"/users/mevro/desktop/graph123.png\")",
        "SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/users/mevro/desktop/graph123.png\")",
        "SaveAsPNGFile(\"/Volumes/Backup\u00A0HD/graphs/graph123.png\")",
        "SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/graph123.png\")",
        "SaveAsPDFFile(\"/Volumes/Macintosh\u00A0HD/Library/FileMaker\u00A0Server/Data/Documents/"
        "graph123.pdf\")",
        "",
        "Windows:",
        "--------",
        "Syntax: /drive:/folder_path/file_name",
        "The slash in front of the drive letter is optional and can be left out.",
        "",
        "Examples:",
        "SaveAsPNGFile(\"/C:/users/mevro/desktop/graph123.png\")",
        "SaveAsPNGFile(\"C:/users/mevro/desktop/graph123.png\")",
        "SaveAsPNGFile(\"/Z:/graphs/graph123.png\")",
        "SaveAsPNGFile(\"Z:/graphs/graph123.png\")",
        "SaveAsPNGFile(\"/C:/Users/Public/Documents/graph123.png\")",
        "SaveAsPDFFile(\"/C:/Program\u00A0Files/FileMaker/FileMaker\u00A0Server/Data/Documents/"
        "graph123.pdf\")",
        "",
        "--------------------",
        "Relative File Paths:",
        "--------------------",
        "",
        "Path relative to current directory:",
        "-----------------------------------",
        "Syntax: ./folder_path/file_name",
        "The path is relative to the location of the current database.",
        "The \"./\" in front of the path is optional and can be left out.",
        "",
        "Examples:",
        "SaveAsPNGFile(\"graph123.png\")",
        "SaveAsPNGFile(\"./graph123.png\") /*\u00A0Same as line above.\u00A0*/",
        "SaveAsPNGFile(\"sub_directory/graph123.png\")",
        "SaveAsPNGFile(\"./sub_directory/graph123.png\") /*\u00A0Same as line above.\u00A0*/",
        "SaveAsPNGFile(\"/sub_directory/graph123.png\")  /*\u00A0Error: Korvex\u00A03 "
        "syntax.\u00A0*/",
        "",
        "Path relative to parent directories:",
        "------------------------------------",
        "Syntax: ../folder_path/file_name",
        "",
        "Examples:",
        "SaveAsPNGFile(\"../graph123.png\")",
        "SaveAsPNGFile(\"../sub_directory/graph123.png\")",
        "SaveAsPNGFile(\"../../graph123.png\")",
        "SaveAsPNGFile(\"../../sub_directory/graph123.png\")",
        "SaveAsPNGFile(\"../../../../sub_directory/graph123.png\")",
        "",
        "Path relative to user’s home directory:",
        "---------------------------------------",
        "Syntax: ~/folder_path/file_name",
        "",
        "Example:",
        "SaveAsPNGFile(\"~/graphs/graph123.png\")",
        "Same as:",
        "SaveAsPNGFile(\"/users/mevro/graphs/graph123.png\")    /*\u00A0OS\u00A0X\u00A0*/",
        "SaveAsPNGFile(\"/C:/users/mevro/graphs/graph123.png\") /*\u00A0Windows\u00A0*/",
        "",
        "-----------------",
        "FileMaker Server:",
        "-----------------",
        "FileMaker Server does not support relative file paths: use absolute file paths there. "
        "For example:",
        "",
        "macOS:",
        "SaveAsJPGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/plot_01.jpg\")",
        "SaveAsSVGFile(\"/Volumes/Macintosh\u00A0HD/Library/FileMaker\u00A0Server/Data/Documents/"
        "plot_01.svg\")",
        "",
        "Windows:",
        "SaveAsJPGFile(\"/C:/Users/Public/Documents/plot_01.jpg\")",
        "SaveAsSVGFile(\"/C:/Program\u00A0Files/FileMaker/FileMaker\u00A0Server/Data/Documents/"
        "plot_01.svg\")",
    });
}

// Each deprecation is one paragraph, several of them split over adjacent literals. Argument and
// constant names are wrapped in \" so they appear in quotation marks in the note.
fw::Text getDescNoteDeprecations() {
    return joinLines({
        "Importing images from the clipboard is deprecated. Import images from a file instead, or "
        "directly from FileMaker as a Base64-encoded PNG image stream.",
        "",
        "Exporting images to the clipboard is deprecated. Use FileMaker’s built-in script step "
        "\"[Copy]\" instead.",
        "",
        "The built-in gradients are deprecated. Use the color gradients instead: they are much "
        "more flexible.",
        "",
        "OpenDrawing(width;height;format;antialiasing;targetName)",
        "The arguments \"antialiasing\" and \"targetName\" of OpenDrawing() are ignored in "
        "Korvex 4. \"targetName\" is replaced by \"fileName\", the second parameter of the "
        "external function zqgr_DrawChart.",
        "",
        "The last three arguments \"location\", \"adjustment\" and \"isProportional\" of "
        "BackgroundPict(), ChartBackgroundPict() and AddPicture() are ignored.",
        "",
        "The fileFlag constant \"throwError\" of all \"SaveAs...\" functions is deprecated, and "
        "the third argument \"creatorType\" of all \"SaveAs...\" functions is ignored.",
        "",
        "The last two arguments \"creator\" and \"keywords\" of SaveAsPDFFile() are ignored in "
        "Korvex 4.",
        "",
        "The argument \"shadowPattern\" of ShadowStyle() and of all background functions has "
        "been removed.",
        "",
        "The schemeIndex constant \"none\" of all color scheme functions is deprecated. For "
        "future projects, use the new constant \"classic\" instead, or set the argument "
        "\"schemeIndex\" to 0.",
        "",
        "Support for the obsolete MacOS PICT format has been removed in Korvex 4: the output "
        "function SaveAsPICTFile() is ignored.",
    });
}

} // namespace Descriptions
