#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescAreaChart() { return joinLines({}); }

fw::Text getDescAreaChart2D() { return joinLines({}); }

fw::Text getDescAreaChartOptions() { return joinLines({}); }

fw::Text getDescBarChart() { return joinLines({}); }

fw::Text getDescBarChart2D() { return joinLines({}); }

fw::Text getDescBarChartOptions() { return joinLines({}); }

fw::Text getDescBoxPlot() { return joinLines({}); }

fw::Text getDescBoxPlotOptions() { return joinLines({}); }

fw::Text getDescBubbleChart() { return joinLines({}); }

fw::Text getDescBubbleChart2D() { return joinLines({}); }

fw::Text getDescBubbleChartOptions() { return joinLines({}); }

fw::Text getDescCandlestickChart() { return joinLines({}); }

fw::Text getDescCandlestickChart2D() { return joinLines({}); }

fw::Text getDescCandlestickChartOptions() { return joinLines({}); }

fw::Text getDescGanttChart() { return joinLines({}); }

fw::Text getDescHeatMap() { return joinLines({}); }

fw::Text getDescHeatMapOptions() { return joinLines({}); }

fw::Text getDescHighLowChart() { return joinLines({}); }

fw::Text getDescHighLowChart2D() { return joinLines({}); }

fw::Text getDescHistogram() { return joinLines({}); }

fw::Text getDescHistogramOptions() { return joinLines({}); }

fw::Text getDescHistogramRange() { return joinLines({}); }

} // namespace Descriptions
