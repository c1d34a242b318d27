/*
 * Checks the moving-average and curve-fitting help texts. A six-entry table is run through
 * expectText, and a distinct-text count makes sure all six differ. A second test looks inside
 * MovingAverageOptions. Its indented formula block for exponential smoothing must follow a line
 * that ends in a colon and be followed by the line that finishes the paragraph.
 */
#include "Descriptions.h"
#include "TextLines.h"
#include "TextShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Descriptions;
using testsupport::linesOf;
using textshape::Case;

namespace {

// The four formula lines in the MovingAverageOptions entry are the ones the second test expects at
// indices 3 to 6, each indented by three spaces.
std::vector<Case> movingAverageCurveFittingCases() {
    return {
        {"MovingAverage",
         getDescMovingAverage,
         {1, 1, 1},
         {},
         {},
         {"1st argument, seriesIndex", "2nd argument, numOfIntervals", "MovingAverageOptions()",
          "4th argument", "neutral factor 1", "blanks, tabs or line feeds"},
         ""},
        {"MovingAverageLineStyle",
         getDescMovingAverageLineStyle,
         {1, 1, 1},
         {},
         {},
         {"MovingAverageLineStyle()", "4th argument, shape", "LineStyle()",
          "stroke, color and colorVariant", "black and 1 pixel wide", "MovingAverageOptions()",
          "MovingAverage()"},
         ""},
        {"MovingAverageOptions",
         getDescMovingAverageOptions,
         {1, 6, 1, 1, 1},
         {"   w[i+1] = w[i] + a*(y[i+1]-w[i])", "   a.....Smoothing constant between 0 and 1",
          "   y[]...original value", "   w[]...exponentially weighted value"},
         {},
         {"3rd argument, calculationMethod",
          "calculationMethod=average",
          "calculationMethod=median",
          "calculationMethod=exponential",
          "4th argument of MovingAverage()",
          "\"somewhat shorter\"",
          "numOfIntervals-1",
          "49 fewer points",
          "alignment=backward",
          "alignment=forward",
          "alignment=centeredBackward",
          "alignment=centeredForward",
          "25 points",
          "24 points",
          "doExtrapolate=on",
          "hShift",
          "vShift",
          "isRelativeHShift=off",
          "isRelativeVShift=off",
          "isRelativeHShift=on",
          "isRelativeVShift=on"},
         ""},
        {"CurveFitting",
         getDescCurveFitting,
         {1, 1},
         {},
         {},
         {"1st argument, seriesIndex", "2nd argument, type", "first degree", "straight line"},
         ""},
        {"CurveFittingLineStyle",
         getDescCurveFittingLineStyle,
         {1},
         {},
         {},
         {"CurveFittingLineStyle()", "stroke, color and colorVariant", "black and 1 pixel wide"},
         ""},
        {"CurveFittingOptions",
         getDescCurveFittingOptions,
         {1, 1, 1, 1},
         {},
         {},
         {"CurveFittingOptions()", "doSwitchAxes=on", "doExtrapolate=on", "doForceThruZero=on"},
         ""},
    };
}

} // namespace

TEST(MovingAverageCurveFittingDescriptions, EachTextHasItsShapeLinesAndCharacters) {
    for (const Case& c : movingAverageCurveFittingCases())
        textshape::expectText(c);
    // A count of 6, equal to the table size, means no two of these getters return the same text.
    EXPECT_EQ(textshape::distinctTexts(movingAverageCurveFittingCases()), 6u);
}

TEST(MovingAverageCurveFittingDescriptions, FormulaFollowsItsColonAndExplainsTheSmoothingConstant) {
    const std::vector<std::string> lines = linesOf(getDescMovingAverageOptions());
    // 14 lines in all. Index 2 ends with the colon that introduces the formula at index 3, and the
    // legend for its symbols runs through index 6.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[2].back(), ':');
    EXPECT_EQ(lines[3], "   w[i+1] = w[i] + a*(y[i+1]-w[i])");
    EXPECT_EQ(lines[6], "   w[]...exponentially weighted value");
    // The line after the formula finishes the paragraph: where the constant goes, what it ignores.
    EXPECT_NE(lines[7].find("start value"), std::string::npos);
    EXPECT_NE(lines[7].find("alignment and doExtrapolate are ignored"), std::string::npos);
}
