#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescChartData() { return joinLines({}); }

fw::Text getDescChartDataLowerLimits() { return joinLines({}); }

fw::Text getDescChartDataOptions() { return joinLines({}); }

fw::Text getDescChartDataRead() { return joinLines({}); }

fw::Text getDescChartDataUpperLimits() { return joinLines({}); }

fw::Text getDescChartDataWrite() { return joinLines({}); }

fw::Text getDescDateTimeOptions() { return joinLines({}); }

fw::Text getDescSetDecimalPoint() { return joinLines({}); }

fw::Text getDescSetThousandsSep() { return joinLines({}); }

fw::Text getDescCloseChart() { return joinLines({}); }

fw::Text getDescCloseDrawing() { return joinLines({}); }

fw::Text getDescCloseView() { return joinLines({}); }

fw::Text getDescOpenChart() { return joinLines({}); }

fw::Text getDescOpenDrawing() { return joinLines({}); }

fw::Text getDescOpenView() { return joinLines({}); }

} // namespace Descriptions
