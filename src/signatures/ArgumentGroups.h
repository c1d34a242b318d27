#pragma once

#include "ArgumentTable.h"

#include <vector>

namespace signatures {

// The argument entries of the function groups, each group in its list order.
std::vector<ArgumentEntry> layoutDataFormatArguments();          // Layout, Data, Format
std::vector<ArgumentEntry> chartArguments();                     // Charts
std::vector<ArgumentEntry> styleBackgroundArguments();           // Styles, Backgrounds
std::vector<ArgumentEntry> movingAverageCurveFittingArguments(); // Moving Averages, Curve Fitting
std::vector<ArgumentEntry> axisGridArguments();                  // Axes, Grids
std::vector<ArgumentEntry> legendTitleArguments();               // Legend, Title
std::vector<ArgumentEntry> graphicsPrimitiveArguments();         // Graphics Primitives
std::vector<ArgumentEntry> barcodeOutputArguments();             // Barcodes, Output
std::vector<ArgumentEntry> dropLineErrorBarArguments();          // Drop Lines, Error Bars

} // namespace signatures
