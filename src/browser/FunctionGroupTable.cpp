/*
 * Holds the 17 function groups: their names as one comma-separated string and each group's members
 * as a parallel array of comma-separated strings. The k-th name field belongs to members[k - 1].
 * The group list puts each member string in a folder row's column 1, and the name list is sorted
 * from those same strings.
 */
#include "FunctionGroupTable.h"

namespace browser {

// Field k names group k, in the order of the members array. "Graphics Primitives" runs across two
// string literals that join into one field, so there are 17 fields.
const char* const functionGroupNames =
    "Axes,Backgrounds,Barcodes,Charts,Curve Fitting,Data,Drop Lines,Error Bars,Format,Graphics "
    "Primitives,Grids,Layout,Legend,Moving Averages,Output,Styles,Title";

namespace {

// clang-format off
const char* const members[functionGroupCount] = {
    // Axes
    "AxisLabelBackground,AxisLabelOptions,AxisLabelStyle,AxisLabelText,AxisLine,AxisMajorTickLabelBackground,AxisMajorTickLabelOptions,AxisMajorTickLabelStyle,AxisMajorTickLabelTexts,AxisMajorTicks,AxisMinorTickLabelBackground,AxisMinorTickLabelOptions,AxisMinorTickLabelStyle,AxisMinorTickLabelTexts,AxisMinorTicks,AxisOptions,Scaling,ScalingOptions",
    // Backgrounds
    "Background,BackgroundPict,ChartBackground,ChartBackgroundPict",
    // Barcodes
    "Barcode128,Barcode39,Barcode93,BarcodeCodabar,BarcodeEAN,BarcodeI25,BarcodePDF417,BarcodeQR",
    // Charts
    "AreaChart,AreaChart2D,AreaChartOptions,BarChart,BarChart2D,BarChartOptions,BoxPlot,BoxPlotOptions,BubbleChart,BubbleChart2D,BubbleChartOptions,CandlestickChart,CandlestickChart2D,CandlestickChartOptions,GanttChart,HeatMap,HeatMapOptions,HighLowChart,HighLowChart2D,Histogram,HistogramOptions,HistogramRange,LineChart,LineChart2D,PieChart,PieChartAuxLines,PieChartCenterLabelBackground,PieChartCenterLabelStyle,PieChartCenterLabelText,PieChartExplodeDepths,PieChartExplodes,PieChartInnerLabelBackground,PieChartInnerLabelStyle,PieChartInnerLabelTexts,PieChartLabelOptions,PolarChart,PolarChartOptions,RadarChart,RadarChartOptions,ScatterChart,ScatterChart2D,TreeMap,TreeMapOptions,VectorPlot,VectorPlot2D,VectorPlotOptions",
    // Curve Fitting
    "CurveFitting,CurveFittingLineStyle,CurveFittingOptions",
    // Data
    "ChartData,ChartDataLowerLimits,ChartDataOptions,ChartDataRead,ChartDataUpperLimits,ChartDataWrite",
    // Drop Lines
    "DropLineStyle,DropLineReferenceLine,DropLineReferencePoint,DropLineReferenceSeries",
    // Error Bars
    "ErrorBarData,ErrorBars,ErrorBarStyle,ErrorBarStyle2D",
    // Format
    "DateTimeOptions,SetDecimalPoint,SetThousandsSep",
    // Graphics Primitives
    "AddArc,AddArrow,AddEllipse,AddFrame,AddLine,AddOval,AddPath,AddPicture,AddPolygon,AddPolyline,AddRect,AddRoundFrame,AddRoundRect,AddSlice,AddSmoothPolygon,AddSmoothPolyline,AddSymbol,AddText",
    // Grids
    "GridFrame,GridLocation,MajorGridLineColors,MajorGridLinePatterns,MajorGridLineWidths,MajorGridStripeColors,MajorGridStripePatterns,MinorGridLineColors,MinorGridLinePatterns,MinorGridLineWidths,MinorGridStripeColors,MinorGridStripePatterns",
    // Layout
    "CloseChart,CloseDrawing,CloseView,OpenChart,OpenDrawing,OpenView",
    // Legend
    "LegendBackground,LegendOptions,LegendStyle,LegendTexts,LegendTitle",
    // Moving Averages
    "MovingAverage,MovingAverageLineStyle,MovingAverageOptions",
    // Output
    "SaveAsBMPFile,SaveAsEMFFile,SaveAsGIFFile,SaveAsJPGFile,SaveAsPDFFile,SaveAsPNGFile,SaveAsSVGFile,SaveAsTIFFile,SendToClipboard",
    // Styles
    "ArrowStyle,BarStyle,BorderColorScheme,BorderStyle,FillColorScale,FillColorScheme,FillStyle,LabelBackground,LabelOptions,LabelStyle,LabelTexts,LineColorScheme,LineStyle,PictureStyle,ShadowStyle,SymbolColorScheme,SymbolStyle",
    // Title
    "TitleBackground,TitleOptions,TitleStyle,TitleSubStyle,TitleText",
};
// clang-format on

} // namespace

// Maps the 1-based group number to its array entry. For example, k = 1 gives the Axes members in
// members[0], while k = 0 or k = 18 gives null.
const char* functionGroupMembers(int k) {
    return k >= 1 && k <= functionGroupCount ? members[k - 1] : nullptr;
}

} // namespace browser
