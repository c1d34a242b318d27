/*
 * Builds the help texts for the drawing primitives (arcs, arrows, lines, frames, paths, pictures,
 * polygons, polylines, rectangles, slices, symbols and text) as fw::Text values. Each getDesc
 * function passes a braced list of string literals to joinLines, which puts a platform line ending
 * between neighbouring elements and none after the last one. An empty literal "" adds nothing of
 * its own, so it shows up as a blank line between paragraphs. The functions share no state and can
 * be called in any order; each call builds a new text.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per text line, so that long paragraphs stay whole.
// clang-format off

namespace Descriptions {

fw::Text getDescAddArc() {
    return joinLines({
        "AddArc() creates oval arcs whose stroke (thickness and dash pattern), color and shadow can be varied.",
        "",
        "The start angle and the arc angle are given in degrees, within \u00B1360 degrees. startAngle=0 degrees lies at the top (12 o'clock), startAngle=90 degrees on the right (3 o'clock) and startAngle=-90 degrees on the left (9 o'clock). A positive arc angle draws the arc clockwise, a negative arc angle counterclockwise.",
    });
}

// A list with one element gets no separator from joinLines, so the result is exactly this literal.
fw::Text getDescAddArrow() {
    return joinLines({
        "AddArrow() draws arrows whose stroke (thickness and dash pattern), color, shadow and heads can be varied. The argument headLocation places the arrowhead at the end (the default), at the beginning or at both ends.",
    });
}

fw::Text getDescAddEllipse() {
    return joinLines({
        "AddEllipse() creates oval frames (outlines) whose stroke (thickness and dash pattern), color and shadow can be varied.",
    });
}

fw::Text getDescAddFrame() {
    return joinLines({
        "AddFrame() creates a rectangular frame whose stroke (thickness and dash pattern), color and shadow can be varied.",
    });
}

// The coordinate-origin sentence matches the one in the OpenView and LegendOptions texts. Keep
// them consistent if the convention is described differently.
fw::Text getDescAddLine() {
    return joinLines({
        "This function adds lines whose stroke (thickness and dash pattern), color and shadow can be varied. The origin of the coordinates lies in the upper left-hand corner of the drawing or of the view.",
    });
}

// The fill, border and shadow wording is shared with AddPolygon, AddRect, AddRoundRect, AddSlice
// and the smooth variants. The stroke wording belongs to the outline functions.
fw::Text getDescAddOval() {
    return joinLines({
        "AddOval() creates oval areas whose fill, border and shadow can be varied.",
    });
}

// Each row of the command table is its own element, so each row ends in a line ending. The four
// spaces after the letter line the rows up only in a monospaced display. The prose says 10 command
// letters and the table has 10 rows (Z M L Q C A H V T S). Adding or removing a row means changing
// that count too.
fw::Text getDescAddPath() {
    // The later paragraphs on elliptical arcs and the shorthand Béziers explain the A, T and S
    // rows of the table. Change them together with those rows.
    return joinLines({
        "AddPath() is a very general and powerful function for drawing 2D objects. Its 1st argument pathData defines the shape of the object. 10 path command letters are available. The letters are case-sensitive: an uppercase letter takes absolute coordinate values, a lowercase letter takes coordinates relative to the current point. Path commands and their values are separated by spaces, tabs or line feeds.",
        "",
        "Z    Close path",
        "M    Move to xPt yPt, e.g.: M 100 100",
        "L    Line to xPt yPt, e.g.: L 100 100",
        "Q    Quad. B\u00E9zier to xControlPt yControlPt xEndPt yEndPt, e.g.: Q 50 20 100 100",
        "C    Cubic B\u00E9zier to xControlPt1 yControlPt1 xControlPt2 yControlPt2 xEndPt yEndPt",
        "A    Elliptical arc to xEndPt yEndPt xRadius yRadius xAxisRotation largeArcFlag sweepFlag",
        "H    Horizontal line to xEndPt, e.g.: H 100",
        "V    Vertical line to yEndPt, e.g.: V 100",
        "T    Shorthand quad. B\u00E9zier to xEndPt yEndPt, e.g. T 100 100",
        "S    Shorthand cubic B\u00E9zier to xControlPt2 yControlPt2 xEndPt yEndPt, e.g. S 75 50 100 100",
        "(The path commands H, V, T and S require Korvex 4.0.4 or higher.)",
        "",
        "Elliptical Arc:",
        "x-Axis rotation: clockwise, in degrees",
        "Large arc flag: 0...arc \u2264 180 degrees, 1...arc > 180 degrees",
        "Sweep flag: 0...counterclockwise, 1...clockwise",
        "",
        "Shorthand quadratic Be\u0301zier:",
        "The control point is taken to be the reflection of the control point of the previous command about the current point. If there is no previous command, or if the previous command was not a Q, q, T or t, the control point coincides with the current point.",
        "",
        "Shorthand cubic Be\u0301zier:",
        "The first control point is taken to be the reflection of the second control point of the previous command about the current point. If there is no previous command, or if the previous command was not a C, c, S or s, the first control point coincides with the current point.",
        "",
        "The arguments fillColor, fillColorVariant, borderStroke, borderColor, borderColorVariant, shadowEffect and shadowColor give the object a fill, a border and a shadow, if desired.",
        "",
        "A path definition may consist of several partial paths, that is, pathData may hold several closed paths. This makes objects with holes possible.",
    });
}

fw::Text getDescAddPicture() {
    return joinLines({
        "AddPicture() adds a picture, for example a company logo, to a drawing.",
        "",
        "The image source is either a file (sourceType=file) or a Base64-encoded PNG image stream (sourceType=stream). For a high print quality the imported image should be at least twice as large as its display size, for example at least 200x200 pixels for a display size of 100x100 pixels.",
        "",
        "With sourceType=file the image is imported from a file whose name is given as a string in the argument sourceData. The image must be in one of these formats: BMP, EMF (Windows only), GIF, JPEG, PDF (OS\u00A0X only), PNG, TIFF",
        "",
        "Importing an image from a file in a FileMaker server environment is not recommended; images should rather be imported directly from FileMaker as a Base64-encoded PNG image string.",
        "",
        "With sourceType=stream the image is imported from FileMaker. It must be a PNG image, Base64-encoded, optionally preceded by the data URI header \"data:image/png; base64,\". The stream is given as a string in the argument sourceData.",
        "",
        "Importing from the clipboard is deprecated; images are imported from a file or directly from FileMaker instead.",
    });
}

// Defers the scanDirection and listOfCoords explanation to the AddPolyline text, which must keep
// explaining both arguments.
fw::Text getDescAddPolygon() {
    return joinLines({
        "AddPolygon() draws polygonal areas whose fill, border and shadow can be varied. The arguments scanDirection and listOfCoords are explained with the function AddPolyline().",
    });
}

// This is the single place where xxyy and xyxy are explained for the coordinate functions.
// AddPolygon, AddSmoothPolygon and AddSmoothPolyline refer here, and ChartDataOptions uses the
// same two names for chart data.
fw::Text getDescAddPolyline() {
    return joinLines({
        "AddPolyline() draws continuous straight lines whose stroke (thickness and dash pattern), color and shadow can be varied.",
        "",
        "The argument scanDirection allows two ways of entering the coordinates: first all x-coordinates and then all y-coordinates (scanDirection=xxyy), or point by point, that is the x- and y-coordinates of the 1st polygon point, then those of the 2nd polygon point and so on (scanDirection=xyxy).",
        "",
        "All coordinate values are separated by spaces, tabs or line feeds.",
    });
}

// The only text in this file that begins with "The function" instead of the function name. The
// output carries the wording exactly as written.
fw::Text getDescAddRect() {
    return joinLines({
        "The function AddRect() draws rectangular areas whose fill, border and shadow can be varied.",
    });
}

// Same paragraph structure as the AddRoundRect text, with the names swapped. The zero-radius
// sentence points back to AddFrame.
fw::Text getDescAddRoundFrame() {
    return joinLines({
        "AddRoundFrame() creates frames with rounded corners whose stroke (thickness and dash pattern), color and shadow can be varied.",
        "",
        "The rounding is controlled by the arguments xRadius and yRadius: the greater they are, the stronger the rounding of the corners. With xRadius=0 and yRadius=0 the corners are no longer rounded, and AddRoundFrame() becomes AddFrame().",
    });
}

// Mirrors the AddRoundFrame text. The zero-radius sentence points to AddRect, so edits to one of
// the pair usually belong in the other.
fw::Text getDescAddRoundRect() {
    return joinLines({
        "AddRoundRect() draws rectangles with rounded corners whose fill, border and shadow can be varied.",
        "",
        "The rounding is controlled by the arguments xRadius and yRadius: the greater they are, the stronger the rounding of the corners. With xRadius=0 and yRadius=0 the corners are no longer rounded, and AddRoundRect() becomes AddRect().",
    });
}

// Angle conventions are delegated to the AddArc text. The innerRadius range is stated only here.
fw::Text getDescAddSlice() {
    return joinLines({
        "AddSlice() draws oval slices whose fill, border and shadow can be varied. The arguments startAngle and arcAngle are explained with the function AddArc(). The argument innerRadius draws ring-shaped sectors; the inner radius is given in percent of the half axis, between 0 (the default) and 100.",
    });
}

// The tension-factor paragraph is repeated word for word in the AddSmoothPolyline text. There is
// no shared constant, so both literals have to be edited.
fw::Text getDescAddSmoothPolygon() {
    return joinLines({
        "AddSmoothPolygon() draws areas with smooth borders whose fill, border and shadow can be varied. The arguments scanDirection and listOfCoords are explained with the function AddPolyline().",
        "",
        "With smoothingMethod=4 or smoothingMethod=5 the degree of smoothing is controlled by an additional parameter, the tension factor. It lies between 0.0 (no smoothing, polygonal) and 2.0 (strong smoothing); its default is 1.",
    });
}

// Same smoothing paragraph as AddSmoothPolygon. Only the first paragraph differs (stroke instead
// of fill and border).
fw::Text getDescAddSmoothPolyline() {
    return joinLines({
        "AddSmoothPolyline() draws smooth lines whose stroke (thickness and dash pattern), color and shadow can be varied. The arguments scanDirection and listOfCoords are explained with the function AddPolyline().",
        "",
        "With smoothingMethod=4 or smoothingMethod=5 the degree of smoothing is controlled by an additional parameter, the tension factor. It lies between 0.0 (no smoothing, polygonal) and 2.0 (strong smoothing); its default is 1.",
    });
}

// One element, no separators. The center arguments are the only coordinates described for symbols.
fw::Text getDescAddSymbol() {
    return joinLines({
        "AddSymbol() draws symbols whose size, stroke, color, background color and shadow can be varied. The arguments xCenter and yCenter define the center of the symbol.",
    });
}

// "\\n" in the source puts a backslash and the letter n into the text, so readers see the escape
// they must type rather than a real line break. The second paragraph is stored with its leading
// space. The five ellipsisPosition rows cover 0 to 4, matching the "five options" sentence, and
// row 3 carries the default mark.
fw::Text getDescAddText() {
    return joinLines({
        "For left-justified text (the default) the argument hPosition defines the left border of the text, for centered text (alignment=center) its center, and for right-justified text (alignment=right) its right border. The argument vPosition defines the vertical position of the first line of text, precisely its base line. Texts of several lines are made by inserting a line feed, written \"\\n\".",
        "",
        " With orientation=0 (in degrees) the text is laid out horizontally (the default); orientation>0 turns it clockwise, orientation<0 counterclockwise. With a maximum width (maxWidth>0) a longer text is set as continuous text with automatic word wrap. The argument maxHeight controls the height of the text block. A text that does not fit into the area given by maxWidth and maxHeight is shortened as the argument ellipsisPosition says, for which five options exist:",
        "ellipsisPosition=0: Text is clipped at the end, no \"... \"",
        "ellipsisPosition=1: Text is clipped at the beginning (...text)",
        "ellipsisPosition=2: Text is clipped in the middle (text...text)",
        "ellipsisPosition=3: Text is clipped at the end (text...) \u2013 default",
        "ellipsisPosition=4: Text is clipped at the beginning and at the end (...text...)",
        "",
        "By default maxWidth=-1 and maxHeight=-1 are set, that is no width or height constraint and hence no automatic word wrap.",
    });
}

} // namespace Descriptions

// clang-format on
