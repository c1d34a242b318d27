/*
 * Supplies the help texts of the moving-average and curve-fitting script functions as fw::Text
 * values. Each getDesc function works on its own. It passes a fixed brace-enclosed list of string
 * literals to joinLines and returns the result, so the functions share no state and can be called
 * in any order. Several texts send the reader to another description, as the MovingAverage and
 * MovingAverageLineStyle texts do with MovingAverageOptions(). A change of wording or of a
 * constant in one text may therefore need the same change in the texts that cite it.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// Description texts of the moving-average and curve-fitting functions, one string per line.
// clang-format off
namespace Descriptions {

// By the rule in the last paragraph, three data points with the factor list "2 0.5" are weighted
// 2, 0.5 and the neutral 1, because the missing third factor defaults to 1.
fw::Text getDescMovingAverage() {
    return joinLines({
        "The 1st argument, seriesIndex, selects the data series whose moving average is calculated.",
        "",
        "The 2nd argument, numOfIntervals, is the number of data points from which each average value is calculated. Three calculation methods are currently available; they are described at MovingAverageOptions().",
        "",
        "Optionally, a list of weighting factors can be given as the 4th argument: the 1st data point is multiplied by the 1st factor, the 2nd data point by the 2nd factor, and so on. A factor less than 1 reduces the influence of a data point on the average, a factor greater than 1 increases it. When there are fewer factors than data points, the neutral factor 1 takes the place of each missing factor. The factors are separated by blanks, tabs or line feeds.",
    });
}

// The defaults named here, black and 1 pixel wide, are repeated in the curve-fitting line-style
// text, so the two should be edited together if a default changes.
fw::Text getDescMovingAverageLineStyle() {
    return joinLines({
        "MovingAverageLineStyle() sets the appearance of the moving-average lines.",
        "",
        "The 4th argument, shape, sets the shape of the curve (smooth, polygonal or step-like), as described at LineStyle(). The stroke and color of the average lines are set by the arguments stroke, color and colorVariant; unless set otherwise, average lines are black and 1 pixel wide.",
        "",
        "Three calculation methods are currently available; they are described at MovingAverageOptions(). By calling MovingAverage() several times, several moving averages can be shown at the same time, for different data series as well as for different numbers of intervals.",
    });
}

// The three formula lines and the two legend lines are separate elements, each starting with three
// blanks so that they stand indented under the sentence ending in a colon. As a worked case of
// that formula, a=0.5, w[i]=10 and y[i+1]=14 give w[i+1]=10+0.5*(14-10)=12.
fw::Text getDescMovingAverageOptions() {
    // The alignment numbers follow from numOfIntervals-1. With 50 intervals, 49 points are
    // missing, and 49 halved is rounded up to 25 for centeredBackward and down to 24 for
    // centeredForward. With 51 intervals, 50 are missing and both give 25, which is the even case
    // the text names.
    return joinLines({
        "MovingAverageOptions() varies the calculation and the display of moving averages in many ways.",
        "",
        "The 3rd argument, calculationMethod, chooses one of three methods: by default the arithmetic mean (calculationMethod=average), otherwise the median (calculationMethod=median) or an exponentially weighted average (calculationMethod=exponential), which is calculated by this formula:",
        "   w[i+1] = w[i] + a*(y[i+1]-w[i])",
        "   a.....Smoothing constant between 0 and 1",
        "   y[]...original value",
        "   w[]...exponentially weighted value",
        "The smoothing constant is given as the 4th argument of MovingAverage(), in place of the weighting factors; a start value may optionally be added to the smoothing constant. With exponential smoothing the arguments alignment and doExtrapolate are ignored.",
        "",
        "The 4th argument, alignment, sets the position of the average line. Except with exponential smoothing, an average line is \"somewhat shorter\" than the curve of the data, because it has numOfIntervals-1 fewer points than that curve: a 50-day average line, for example, has 49 fewer points. Four constants align the average line: by default it is aligned with the last data point (alignment=backward); alignment=forward aligns it with the first data point; alignment=centeredBackward and alignment=centeredForward center it. With 50 intervals, for example, the line is indented by 25 points with alignment=centeredBackward and by 24 points with alignment=centeredForward; when the number of missing points is even, the two centered constants give the same result.",
        "",
        "With doExtrapolate=on the average line is extended over the whole data range. This serves the total average, the average of the complete data series, which for a series of n values is calculated by setting the number of intervals to n.",
        "",
        "Moving averages can be shifted by a horizontal offset value (hShift) and/or a vertical offset value (vShift). By default the offsets are absolute values (isRelativeHShift=off and isRelativeVShift=off); with isRelativeHShift=on and isRelativeVShift=on they are percentages of the average values.",
    });
}

// The default named here, a first-degree polynomial, is one of the polynomial functions that
// doForceThruZero in the options text applies to.
fw::Text getDescCurveFitting() {
    return joinLines({
        "The 1st argument, seriesIndex, selects the data series for which the curve fitting is calculated.",
        "",
        "The 2nd argument, type, selects the curve function. Without type, a polynomial of the first degree (a straight line) is calculated.",
    });
}

// A single element with no empty literals, so joinLines receives only one line.
fw::Text getDescCurveFittingLineStyle() {
    return joinLines({
        "CurveFittingLineStyle() sets the appearance of the fitted curves: their stroke (thickness and dash pattern) and color are set by the arguments stroke, color and colorVariant; unless set otherwise, the curves are black and 1 pixel wide.",
    });
}

fw::Text getDescCurveFittingOptions() {
    return joinLines({
        "CurveFittingOptions() varies the way in which the curves are calculated and drawn.",
        "",
        "With doSwitchAxes=on the coordinates of the points from which the curves are calculated are swapped.",
        "",
        "With doExtrapolate=on the curves are extended to the border of the graph.",
        "",
        "With doForceThruZero=on polynomial functions pass through the origin of the coordinates; for every other curve function doForceThruZero is ignored.",
    });
}

} // namespace Descriptions
// clang-format on
