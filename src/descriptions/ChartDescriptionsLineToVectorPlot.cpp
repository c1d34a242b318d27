#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescLineChart() { return joinLines({}); }

fw::Text getDescLineChart2D() { return joinLines({}); }

fw::Text getDescPieChart() { return joinLines({}); }

fw::Text getDescPieChartAuxLines() { return joinLines({}); }

fw::Text getDescPieChartCenterLabelBackground() { return joinLines({}); }

fw::Text getDescPieChartCenterLabelStyle() { return joinLines({}); }

fw::Text getDescPieChartCenterLabelText() { return joinLines({}); }

fw::Text getDescPieChartExplodeDepths() { return joinLines({}); }

fw::Text getDescPieChartExplodes() { return joinLines({}); }

fw::Text getDescPieChartInnerLabelBackground() { return joinLines({}); }

fw::Text getDescPieChartInnerLabelStyle() { return joinLines({}); }

fw::Text getDescPieChartInnerLabelTexts() { return joinLines({}); }

fw::Text getDescPieChartLabelOptions() { return joinLines({}); }

fw::Text getDescPolarChart() { return joinLines({}); }

fw::Text getDescPolarChartOptions() { return joinLines({}); }

fw::Text getDescRadarChart() { return joinLines({}); }

fw::Text getDescRadarChartOptions() { return joinLines({}); }

fw::Text getDescScatterChart() { return joinLines({}); }

fw::Text getDescScatterChart2D() { return joinLines({}); }

fw::Text getDescTreeMap() { return joinLines({}); }

fw::Text getDescTreeMapOptions() { return joinLines({}); }

fw::Text getDescVectorPlot() { return joinLines({}); }

fw::Text getDescVectorPlot2D() { return joinLines({}); }

fw::Text getDescVectorPlotOptions() { return joinLines({}); }

} // namespace Descriptions
