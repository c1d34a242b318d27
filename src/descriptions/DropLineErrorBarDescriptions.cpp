/*
 * Supplies the help texts for the drop line and error bar script functions. Each getter returns an
 * fw::Text that joinLines builds from one string literal per line, with empty literals as
 * paragraph breaks. The getters share no state and may be called in any order. Texts that refer to
 * one another, such as ErrorBars() and ErrorBarData(), must be kept in step by hand.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per text line, so that long paragraphs stay whole.
// clang-format off

namespace Descriptions {

fw::Text getDescDropLineStyle() {
    return joinLines({
        "The 2nd argument dropLineAxisIndex sets the direction of the drop lines: with dropLineAxisIndex=x the drop lines refer to the x-axis, with dropLineAxisIndex=y to the y-axis. With no axis index, or with dropLineAxisIndex=all, drop lines are drawn in the direction of both the x-axis and the y-axis.",
        "",
        "The stroke and color of the drop lines are varied with the arguments stroke, color and colorVariant. Unless set otherwise, drop lines are gray lines 1 pixel wide.",
    });
}

// Text for DropLineReferenceLine(), where the two points xStart/yStart and xEnd/yEnd fix the line.
fw::Text getDescDropLineReferenceLine() {
    return joinLines({
        "DropLineReferenceLine() defines a reference line.",
        "",
        "The arguments xStart, yStart and xEnd, yEnd define the position of the line.",
        "",
        "The reference line is styled with the arguments stroke, color, colorVariant etc.",
    });
}

// Text for DropLineReferencePoint(). Once a reference point is set, DropLineStyle() accepts only
// axis index x or 1. The default point is a black bullet 9 pixels across.
fw::Text getDescDropLineReferencePoint() {
    return joinLines({
        "DropLineReferencePoint() defines a reference point from which the drop lines radiate.",
        "",
        "In this case all indices greater than 1 of the argument dropLineAxisIndex of the function DropLineStyle() are ignored: only dropLineAxisIndex=x or dropLineAxisIndex=1 is accepted.",
        "",
        "The arguments xCenter and yCenter define the position of the reference point.",
        "",
        "The appearance of the reference point is controlled with the arguments type, size, stroke, color, colorVariant etc.",
        "",
        "The default reference point is a black, circular point (symbolType=bullet) with a diameter of 9 pixels.",
    });
}

// Text for DropLineReferenceSeries(), a single literal naming seriesIndex as the basic series that
// the other series connect to.
fw::Text getDescDropLineReferenceSeries() {
    return joinLines({
        "With this function, data points of different series can be connected by drop lines. The \"basic series\" is defined by the 1st argument seriesIndex.",
    });
}

// Text for ErrorBarData(), which takes effect only with type=valueList in ErrorBars(). Short lists
// are padded with zeros, so three values for five data points leave the last two points with no
// error.
fw::Text getDescErrorBarData() {
    return joinLines({
        "ErrorBarData() enters user-defined error values.",
        "",
        "Correspondingly, the 4th argument of the function ErrorBars() should be set to type=valueList; otherwise ErrorBarData() is ignored.",
        "",
        "valueList1 holds the positive error values in the x-direction and valueList2 the negative error values in the x-direction; valueList3 and valueList4 hold the positive and the negative error values in the y-direction.",
        "",
        "The list values are separated by spaces, tabs or line feeds. If fewer error values are given than there are data points, zeros take the place of the missing values.",
    });
}

// Text for ErrorBars(). The lines starting with a hyphen give the meaning of addlData for each
// method. With the percent method and its 5% default, a value of 200 gets an error of 10.
fw::Text getDescErrorBars() {
    return joinLines({
        "The function ErrorBars() controls all important parameters for calculating error bars.",
        "",
        "The 1st argument seriesIndex defines which data series the function refers to.",
        "",
        "The 2nd argument axisIndex sets the direction of the error bars for two-dimensional charts. With no axis index, or with axisIndex=all, error bars are calculated in both the x- and the y-direction.",
        "",
        "The 3rd argument errorDirection chooses whether only positive errors (errorDirection=plus), only negative errors (errorDirection=minus) or both (errorDirection=both) are shown; the default is both.",
        "",
        "The argument type sets the method of error calculation. Without type the standard error is calculated. User-defined error lists (type=valueList) are entered with the function ErrorBarData(). The meaning of the arguments addlData1 to addlData4 depends on the method:",
        "- Standard error: addlData1...addlData4 are without meaning and are ignored.",
        "- Standard deviation: addlData1...addlData4 are standard deviations (default: 1).",
        "- Percent error: addlData1...addlData4 are percent values (default: 5%).",
        "- Constant error: addlData1...addlData4 are constant values (default: 1).",
        "- User-defined error lists: addlData1...addlData4 are without meaning and are ignored.",
        "",
        "addlData1 is the positive error in the x-direction, addlData2 the negative error in the x-direction; addlData3 and addlData4 are the positive and the negative error in the y-direction.",
    });
}

// Text for ErrorBarStyle(). capLength is in pixels, showCapsOnly=on leaves only the markers, and
// the default bar is black and one pixel wide.
fw::Text getDescErrorBarStyle() {
    return joinLines({
        "ErrorBarStyle() controls the appearance of the error bars.",
        "",
        "The 1st argument seriesIndex defines which data series the function refers to.",
        "",
        "The 2nd argument axisIndex defines which error-bar direction the function refers to.",
        "",
        "With showCapsOnly=on the connecting lines between the error markers are suppressed.",
        "",
        "The argument capLength controls the length of the error markers, in pixels.",
        "",
        "The bar stroke and color are varied with the arguments barStroke, barColor and barColorVariant. Unless set otherwise, error bars are black and one pixel wide.",
    });
}

// Text for ErrorBarStyle2D(). shapeType picks oval or rect error areas, oval by default, drawn
// with a one-pixel black border and no fill.
fw::Text getDescErrorBarStyle2D() {
    return joinLines({
        "On two-dimensional charts the error values can also be shown as ellipses or rectangles.",
        "",
        "The argument shapeType chooses elliptical error areas (shapeType=oval) or rectangular error areas (shapeType=rect). If the shape is not set, ellipses are drawn.",
        "",
        "The area is varied with the arguments fillColor and fillColorVariant, the border with borderStroke, borderColor and borderColorVariant. By default the ellipses are drawn with a black border one pixel wide and without fill.",
    });
}

} // namespace Descriptions

// clang-format on
