#include "ExampleTable.h"

namespace examples {

// Blanks that end a line stand as a separate piece so that no editor strips them. The
// PictureStyle lines hold a zero-width space after their first two separators, where the pane
// may wrap them.
const std::vector<ExampleEntry>& exampleTable() {
    // clang-format off
    static const std::vector<ExampleEntry> table = {
        // Axes
        {"AxisLabelBackground", {
            "AxisLabelBackground(all;;transparent)",
            "AxisLabelBackground(x;yellow;;0;;;2)"}},
        {"AxisLabelOptions", {
            "AxisLabelOptions(x;bottomRight)",
            "AxisLabelOptions(y;topLeft;-5)"}},
        {"AxisLabelStyle", {
            "AxisLabelStyle(all;Times New Roman;12)",
            "AxisLabelStyle(x;;;bold;;;-45)"}},
        {"AxisLabelText", {
            "AxisLabelText(y;\"Revenues\")",
            "AxisLabelText(x;\"A\";\"B\";\"C\") /* Labels for the axes of a radar chart. */"}},
        {"AxisLine", {
            "AxisLine(all;0) /* Hides the axis lines. */",
            "AxisLine(x;;;gray)"}},
        {"AxisMajorTickLabelBackground", {
            "AxisMajorTickLabelBackground(all;;;0)  /* White background, no border. */",
            "AxisMajorTickLabelBackground(y;yellow) /* Yellow background, black border. */"}},
        {"AxisMajorTickLabelOptions", {
            "AxisMajorTickLabelOptions(y;;-3)",
            "AxisMajorTickLabelOptions(x;;;;5)"}},
        {"AxisMajorTickLabelStyle", {
            "AxisMajorTickLabelStyle(x;Times New Roman;12)",
            "AxisMajorTickLabelStyle(all;;;bold)"}},
        {"AxisMajorTickLabelTexts", {
            "AxisMajorTickLabelTexts(x;\"Q1\";\"Q2\";\"Q3\";\"Q4\")",
            "AxisMajorTickLabelTexts(all;\"\")"}},
        {"AxisMajorTicks", {
            "AxisMajorTicks(all;0) /* Hides the tick marks. */",
            "AxisMajorTicks(all;3;;;;out)"}},
        {"AxisMinorTickLabelBackground", {
            "AxisMinorTickLabelBackground(all;lightGray)",
            "AxisMinorTickLabelBackground(x;;;0;;;2)"}},
        {"AxisMinorTickLabelOptions", {
            "AxisMinorTickLabelOptions(x;out;;;2)",
            "AxisMinorTickLabelOptions(y;in;;;2;1;off)"}},
        {"AxisMinorTickLabelStyle", {
            "AxisMinorTickLabelStyle(all;;8)",
            "AxisMinorTickLabelStyle(y;Courier;9;;gray;;-45)"}},
        {"AxisMinorTickLabelTexts", {
            "AxisMinorTickLabelTexts(x;\"|u|\")",
            "AxisMinorTickLabelTexts(all;\"\")"}},
        {"AxisMinorTicks", {
            "AxisMinorTicks(all;2;;;;out)",
            "AxisMinorTicks(y;3;1;gray;;in)"}},
        {"AxisOptions", {
            "AxisOptions(all;front)",
            "AxisOptions(x;;1) /* Moves the x axis to the right side of the plot area. */",
            "AxisOptions(y;;3) /* Mirrors the y axis. */"}},
        {"Scaling", {
            "Scaling(x;linear;0)",
            "Scaling(x;linear;-100;100;10)",
            "Scaling(x;linear;;;year;month)",
            "Scaling(y;log;;;;;2;on)"}},
        {"ScalingOptions", {
            "ScalingOptions(x;on)",
            "ScalingOptions(all;;on)"}},

        // Backgrounds
        {"Background", {
            "Background(lightYellow)",
            "Background(;transparent;2;red)"}},
        {"BackgroundPict", {
            "BackgroundPict(file;\"Backgrounds/Images012.jpg\")",
            "BackgroundPict(file;\"C:/Programs/Backgrounds/Images012.jpg\")",
            "BackgroundPict(file;\"/Volumes/Macintosh HD/Backgrounds/Images012.jpg\")",
            "BackgroundPict(stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"}},
        {"ChartBackground", {
            "ChartBackground(all;yellow)",
            "ChartBackground(xy;lightGray;;0)"}},
        {"ChartBackgroundPict", {
            "ChartBackgroundPict(all;file;\"Backgrounds/Pict012.tif\")",
            "ChartBackgroundPict(xy;file;\"C:/Programs/Backgrounds/Pict012.tif\")",
            "ChartBackgroundPict(xy;file;\"/Volumes/Macintosh HD/Backgrounds/Pict012.tif\")",
            "ChartBackgroundPict(xy;stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"}},

        // Barcodes
        {"Barcode128", {
            "Barcode128(10;10;200;50;\"0123456789\")",
            "Barcode128(20;20;200;50;\"ABCDEFGHIJKLM\")",
            "Barcode128(50;20;300;100;\"Brellin Software\";darkBlue)"}},
        {"Barcode39", {
            "Barcode39(10;10;200;50;\"0123456789\")",
            "Barcode39(20;20;200;50;\"ABCDEFGHIJKLM\")",
            "Barcode39(50;20;300;100;\"Brellin Software\";darkBlue;;on)"}},
        {"Barcode93", {
            "Barcode93(10;10;200;50;\"0123456789\")",
            "Barcode93(20;20;200;50;\"ABCDEFGHIJKLM\")",
            "Barcode93(50;20;300;100;\"Brellin Software\";darkBlue)"}},
        {"BarcodeCodabar", {
            "BarcodeCodabar(10;10;200;50;\"0123456789\")",
            "BarcodeCodabar(20;20;200;50;\"A0123456789B\") /* With start and end characters. */",
            "BarcodeCodabar(50;20;300;100;\"71127013886377\";darkBlue)"}},
        {"BarcodeEAN", {
            "BarcodeEAN(50;20;300;100;\"Brellin Software\";darkBlue)",
            "BarcodeEAN(20;20;200;50;\"0123456\")  /* Check digit added automatically. */",
            "BarcodeEAN(20;20;200;50;\"01234565\") /* With check digit 5. */",
            "BarcodeEAN(20;20;200;50;\"365224171377\")/* EAN-13 checksum digit autom. add. */",
            "BarcodeEAN(20;20;200;50;\"3652241713774\") /* With check digit 4. */"}},
        {"BarcodeI25", {
            "BarcodeI25(10;10;200;50;\"0123456789\")",
            "BarcodeI25(50;20;300;100;\"71127013886377\";darkBlue)"}},
        {"BarcodePDF417", {
            "BarcodePDF417(10;10;200;50;\"0123456789\")",
            "BarcodePDF417(20;20;200;50;\"ABCDEFGHIJKLM\")",
            "BarcodePDF417(50;20;300;100;\"Brellin Software\";darkBlue)"}},
        {"BarcodeQR", {
            "BarcodeQR(10;10;200;50;\"0123456789\")",
            "BarcodeQR(20;20;200;50;\"ABCDEFGHIJKLM\")",
            "BarcodeQR(50;20;300;100;\"Brellin Software\";darkBlue)"}},

        // Charts
        {"AreaChart", {
            "AreaChart()",
            "AreaChart(shadow+horizontal+label;on)"}},
        {"AreaChart2D", {
            "AreaChart2D()",
            "AreaChart2D(shadow;1)"}},
        {"AreaChartOptions", {
            "AreaChartOptions(on)",
            "AreaChartOptions(on;;off)"}},
        {"BarChart", {
            "BarChart()",
            "BarChart(stacked;25)",
            "BarChart(shadow+proportional;0;0;50)",
            "BarChart(shadow+horizontal+label;;-50)"}},
        {"BarChart2D", {
            "BarChart2D()",
            "BarChart2D(stacked;25)",
            "BarChart2D(shadow+proportional;0;0;50)",
            "BarChart2D(shadow+horizontal+label;;-50)"}},
        {"BarChartOptions", {
            "BarChartOptions(on)",
            "BarChartOptions(;;on)"}},
        {"BoxPlot", {
            "BoxPlot(horizontal)",
            "BoxPlot(;80;20;95;5)"}},
        {"BoxPlotOptions", {
            "BoxPlotOptions(;;;on;on;on)",
            "BoxPlotOptions(50;on)",
            "BoxPlotOptions(;on;on;on;on;off;off;;95)"}},
        {"BubbleChart", {
            "BubbleChart(shadow)",
            "BubbleChart(label+horizontal;on)"}},
        {"BubbleChart2D", {
            "BubbleChart2D()",
            "BubbleChart2D(label+shadow)"}},
        {"BubbleChartOptions", {
            "BubbleChartOptions(50)",
            "BubbleChartOptions(30;diameterProp)",
            "BubbleChartOptions(30;;on)"}},
        {"CandlestickChart", {
            "CandlestickChart(;;5;right;5;left)",
            "CandlestickChart(horizontal+shadow;50)"}},
        {"CandlestickChart2D", {
            "CandlestickChart2D(;;5;right;5;left)",
            "CandlestickChart2D(horizontal+shadow;50)"}},
        {"CandlestickChartOptions", {
            "CandlestickChartOptions(green)",
            "CandlestickChartOptions(white;shaded)"}},
        {"GanttChart", {
            "GanttChart(label)",
            "GanttChart(shadow+horizontal;50;30)"}},
        {"HeatMap", {
            "HeatMap(label+shadow)  /* Heat map with cell labels and shadows. */" " ",
            "HeatMap(;10)           /* Heat map with 10 rows. */" " ",
            "HeatMap(shadow;50;100) /* Heat map of 50 x 100 cells with shadows. */"}},
        {"HeatMapOptions", {
            "HeatMapOptions(2)     /* Gap is 2 pixels wide. */" " ",
            "HeatMapOptions(0.5%)  /* Gap is 0.5% of the diagonal of the plot area. */" " ",
            "HeatMapOptions(;0)    /* Rectangular cells. */" " ",
            "HeatMapOptions(;0.5)  /* Rounded-rectangle cells. */" " ",
            "HeatMapOptions(;1)    /* Oval cells. */" " ",
            "HeatMapOptions(;;1)   /* All cells have the same size. */" " ",
            "HeatMapOptions(;;0.5) /* The cell with the lowest value has half the size of the max. cell. */"}},
        {"HighLowChart", {
            "HighLowChart(;on)",
            "HighLowChart(horizontal;on;highLowClose)"}},
        {"HighLowChart2D", {
            "HighLowChart2D()",
            "HighLowChart2D(horizontal;highLowClose)"}},
        {"Histogram", {
            "Histogram(;100)",
            "Histogram(horizontal)"}},
        {"HistogramOptions", {
            "HistogramOptions(on)",
            "HistogramOptions(;;;ogive)",
            "HistogramOptions(on;;;;-1) /* Sort frequencies of 1st series in descending order. */"}},
        {"HistogramRange", {
            "HistogramRange(10;20;20)",
            "HistogramRange(0;50)"}},
        {"LineChart", {
            "LineChart(shadow+symbol)",
            "LineChart(shadow+horizontal+label;on)"}},
        {"LineChart2D", {
            "LineChart2D()",
            "LineChart2D(label+symbol+shadow)"}},
        {"PieChart", {
            "PieChart(label+oval;;80)",
            "PieChart(label;20;80;-135;270)"}},
        {"PieChartAuxLines", {
            "PieChartAuxLines(10;;bottom)",
            "PieChartAuxLines(;;bottom;;black)"}},
        {"PieChartCenterLabelBackground", {
            "PieChartCenterLabelBackground(;transparent)",
            "PieChartCenterLabelBackground(yellow;;;;;2)"}},
        {"PieChartCenterLabelStyle", {
            "PieChartCenterLabelStyle(Times New Roman;14)",
            "PieChartCenterLabelStyle(;;bold)"}},
        {"PieChartCenterLabelText", {
            "PieChartCenterLabelText(\"Distribution\\nA\")",
            "PieChartCenterLabelText(\"|u|\") /* Shows the total. */"}},
        {"PieChartExplodeDepths", {
            "PieChartExplodeDepths(15;2)",
            "PieChartExplodeDepths(20;max)",
            "PieChartExplodeDepths(20;2;4;6;8)"}},
        {"PieChartExplodes", {
            "PieChartExplodes(15;all)",
            "PieChartExplodes(20;max)",
            "PieChartExplodes(20;2;4;6;8)"}},
        {"PieChartInnerLabelBackground", {
            "PieChartInnerLabelBackground(yellow)",
            "PieChartInnerLabelBackground(;transparent)"}},
        {"PieChartInnerLabelStyle", {
            "PieChartInnerLabelStyle(Times New Roman;14)",
            "PieChartInnerLabelStyle(;12;bold+underline)"}},
        {"PieChartInnerLabelTexts", {
            "PieChartInnerLabelTexts(\"|||f1|%\")      /* Show percent values. */",
            "PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\") /* Show abs. & percent values. */"}},
        {"PieChartLabelOptions", {
            "PieChartLabelOptions(on)",
            "PieChartLabelOptions(;10;-5)",
            "PieChartLabelOptions(;;33 1)"}},
        {"PolarChart", {
            "PolarChart(oval)",
            "PolarChart(symbol+label+shadow)"}},
        {"PolarChartOptions", {
            "PolarChartOptions(1;poly)",
            "PolarChartOptions(;;;;36)",
            "PolarChartOptions(2;oval;;;20;25;0)"}},
        {"RadarChart", {
            "RadarChart(label+oval;90)",
            "RadarChart(symbol+shadow;120;-240)"}},
        {"RadarChartOptions", {
            "RadarChartOptions(4;poly)",
            "RadarChartOptions(0;oval;on)",
            "RadarChartOptions(1;poly;;;25;0)"}},
        {"ScatterChart", {
            "ScatterChart()",
            "ScatterChart(shadow+horizontal+label;on)"}},
        {"ScatterChart2D", {
            "ScatterChart2D()",
            "ScatterChart2D(label+shadow)"}},
        {"TreeMap", {
            "TreeMap()",
            "TreeMap(label+shadow)"}},
        {"TreeMapOptions", {
            "TreeMapOptions(5)",
            "TreeMapOptions(1.5%)"}},
        {"VectorPlot", {
            "VectorPlot()",
            "VectorPlot(symbol)"}},
        {"VectorPlot2D", {
            "VectorPlot2D()",
            "VectorPlot2D(shadow)"}},
        {"VectorPlotOptions", {
            "VectorPlotOptions(0)      /* No arrowheads. */",
            "VectorPlotOptions(3)      /* Default arrowheads. */",
            "VectorPlotOptions(1 1)    /* Vertical bars on both ends. */",
            "VectorPlotOptions(3 3)    /* Arrowheads on both ends. */",
            "VectorPlotOptions(0 3)    /* Reversed arrows. */",
            "VectorPlotOptions(;100)   /* Max. arrow length 100 px. */",
            "VectorPlotOptions(;30%)   /* Max. arrow length 30% of the diagonal of the plot area. */",
            "VectorPlotOptions(;;5)    /* Arrowhead size 5 px. */",
            "VectorPlotOptions(;;15%)  /* Arrowhead size 15% of the arrow length. */",
            "VectorPlotOptions(;;;0.5) /* Anchor at the middle of the arrow. */",
            "VectorPlotOptions(;;;1.0) /* Anchor at the end of the arrow. */"}},

        // Curve Fitting
        {"CurveFitting", {
            "CurveFitting(all;linear)",
            "CurveFitting(2;3) /* Cubic curve. */"}},
        {"CurveFittingLineStyle", {
            "CurveFittingLineStyle(1;linear;2)",
            "CurveFittingLineStyle(all;2;;blue)"}},
        {"CurveFittingOptions", {
            "CurveFittingOptions(all;1;;on)",
            "CurveFittingOptions(1;2;off;on;on)"}},

        // Data
        {"ChartData", {
            "ChartData(3 5 -2 8 4)",
            "ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)",
            "ChartData(2015-12-31 2016-01-15;2016-02-29)",
            "ChartData(12/31/2015&14:00 12/31/2015&18:15 1/1/2016&7:53)"}},
        {"ChartDataLowerLimits", {
            "ChartDataLowerLimits(0)",
            "ChartDataLowerLimits(0;0.1)"}},
        {"ChartDataOptions", {
            "ChartDataOptions(xyxy)",
            "ChartData(23 45;34 67;11 76;12 56;44 21)"}},
        {"ChartDataRead", {
            "ChartDataRead(\"Data/PlotData.dat\")",
            "ChartDataRead(\"/Volumes/Macintosh HD/Data/PlotData.dat\")",
            "ChartDataRead(\"C:/Programs/Data/plotdata.txt\";;\";\";\" \")"}},
        {"ChartDataUpperLimits", {
            "ChartDataUpperLimits(0)",
            "ChartDataUpperLimits(9999)"}},
        {"ChartDataWrite", {
            "ChartDataWrite(\"C:/Programs/Data/ChartData.txt\")",
            "ChartDataWrite(\"/Volumes/Macintosh HD/Data/ChartData.txt\")",
            "ChartDataWrite(\"ChartData.txt\";;;;\";\";\" \";\"|i0|\";\"|f2|\")"}},

        // Drop Lines
        {"DropLineStyle", {
            "DropLineStyle(all;x)",
            "DropLineStyle(1;all;1;blue;gray)"}},
        {"DropLineReferenceLine", {
            "DropLineReferenceLine(1;0;0;10;20;;red)",
            "DropLineReferenceLine(all;10;20;10;100;1;red;gray)"}},
        {"DropLineReferencePoint", {
            "DropLineReferencePoint(;0;0)",
            "DropLineReferencePoint(all;40;60;bullet;5;;red)"}},
        {"DropLineReferenceSeries", {
            "DropLineReferenceSeries(1;all)",
            "DropLineReferenceSeries(4;2;3;1)"}},

        // Error Bars
        {"ErrorBarData", {
            "ErrorBarData(1;1 1.1 1.2 1 1.1;0.5 0.6 1.0 0.9 0.8)     /* X-errors. */",
            "ErrorBarData(all;;;1 1.1 1.2 1 1.1;0.5 0.6 1.0 0.9 0.8) /* Y-errors. */"}},
        {"ErrorBars", {
            "ErrorBars(all;y;both;percent;;;10;10)",
            "ErrorBars(1;x;both;stdDev;1.5;1.5)"}},
        {"ErrorBarStyle", {
            "ErrorBarStyle(all;all;;0) /* No caps. */",
            "ErrorBarStyle(2;y;on;2;2)"}},
        {"ErrorBarStyle2D", {
            "ErrorBarStyle2D(1;;red;gray;0)",
            "ErrorBarStyle2D(all;oval;;;2;green)"}},

        // Format
        {"DateTimeOptions", {
            "DateTimeOptions(ymd)   /* Year-month-day */",
            "DateTimeOptions(mdy;1) /* US date format */",
            "DateTimeOptions(;2)    /* Calendar week starts on Monday (ISO 8601) */"}},
        {"SetDecimalPoint", {
            "SetDecimalPoint(\",\")",
            "SetDecimalPoint(\".\")"}},
        {"SetThousandsSep", {
            "SetThousandsSep(\"\")  /* No thousands separator (default) */",
            "SetThousandsSep(\",\") /* E.g.: 1234567 -> 1,234,567 */",
            "SetThousandsSep(\"'\") /* E.g.: 1234567 -> 1'234'567 */"}},

        // Graphics Primitives
        {"AddArc", {
            "AddArc(50;50;250;150)",
            "AddArc(50;50;250;150;180;180;2)",
            "AddArc(50;50;250;150;180;180;3 10 5;violet)"}},
        {"AddArrow", {
            "AddArrow(50;50;200;200;2;blue;;;30;15;10)",
            "AddArrow(100;150;100;0;1;darkGray;;begin+end)"}},
        {"AddEllipse", {
            "AddEllipse(150;20;150;150)",
            "AddEllipse(150;20;150;150;3;blue)"}},
        {"AddFrame", {
            "AddFrame(50;50;250;150)",
            "AddFrame(50;50;250;150;3;red)"}},
        {"AddLine", {
            "AddLine(50;150;250;0)",
            "AddLine(100;150;100;0;1;darkGray)"}},
        {"AddOval", {
            "AddOval(50;20;150;150)",
            "AddOval(50;20;150;150;red)",
            "AddOval(50;20;250;150;0 100 100 200)"}},
        {"AddPath", {
            "/* All 5 functions give the same result. */",
            "AddPath(2 100 100 3 150 100 3 100 120 1)",
            "AddPath(M 100 100 L 150 100 L 100 120 Z)",
            "AddPath(M 100 100 l  50   0 l -50  20 Z)",
            "AddPath(M 100 100 l  50   0 l -50  20 z)",
            "AddPath(m 100 100 L 150 100 l -50  20 z)"}},
        {"AddPicture", {
            "AddPicture(100;100;;;file;\"images/gradient_01.png\")",
            "AddPicture(100;100;;;file;\"~/images/gradient_01.png\")",
            "AddPicture(100;100;;;file;\"C:/Programs/images/gradient_01.png\")",
            "AddPicture(100;100;;;stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"}},
        {"AddPolygon", {
            "AddPolygon(xxyy;50 150 250 150 100 20 100 180)",
            "AddPolygon(xyxy;50 150 250 150 100 20 100 180;blue)"}},
        {"AddPolyline", {
            "AddPolyline(xxyy;50 100 150 200 150 50 150 50)",
            "AddPolyline(xyxy;50 100 150 200 150 50 150 50;2;blue)"}},
        {"AddRect", {
            "AddRect(50;20;150;150)",
            "AddRect(53;53;250;150;gray)"}},
        {"AddRoundFrame", {
            "AddRoundFrame(50;50;250;150;;;2;red)",
            "AddRoundFrame(50;50;250;150;16;16;2)"}},
        {"AddRoundRect", {
            "AddRoundRect(50;50;250;150;;;2;red)",
            "AddRoundRect(50;50;250;150;16;16;lightGray)"}},
        {"AddSlice", {
            "AddSlice(50;50;250;150;-45;90)",
            "AddSlice(50;50;250;150;45;90;20;red)"}},
        {"AddSmoothPolygon", {
            "AddSmoothPolygon(xxyy;50 150 250 200 100 100 20 100 180 180;red)",
            "AddSmoothPolygon(xyxy;50 150 250 200 100 100 20 100 180 180;0 90 200)"}},
        {"AddSmoothPolyline", {
            "AddSmoothPolyline(xxyy;50 100 150 200 250 150 50 150 50 150)",
            "AddSmoothPolyline(xyxy;50 100 150 200 250 150 50 150 50 150;3;red)"}},
        {"AddSymbol", {
            "AddSymbol(100;150;bullet;10;1;darkGray)",
            "AddSymbol(100;150;circle)"}},
        {"AddText", {
            "AddText(10;20;\"Brellin Software\")",
            "AddText(282;295;\"Brellin Software\";Arial;10;bold;blue)",
            "AddText(10;50;\"Element-2\";Times New Roman;16;bold+underline;red)"}},

        // Grids
        {"GridFrame", {
            "GridFrame(all;2;gray)",
            "GridFrame(xy;3)"}},
        {"GridLocation", {
            "GridLocation(xy;front)",
            "GridLocation(all;none) /* Hides the grid. */"}},
        {"MajorGridLineColors", {
            "MajorGridLineColors(all;all;black)",
            "MajorGridLineColors(x;y;lightGray;gray)"}},
        {"MajorGridLinePatterns", {
            "MajorGridLinePatterns(all;all;gray)",
            "MajorGridLinePatterns(y;x;gray;black)"}},
        {"MajorGridLineWidths", {
            "MajorGridLineWidths(x;y;1;2)   /* Horizontal grid lines. */",
            "MajorGridLineWidths(y;x;0)     /* Hides the vertical grid lines. */",
            "MajorGridLineWidths(y;x;1 2 2) /* Dotted grid lines. */"}},
        {"MajorGridStripeColors", {
            "MajorGridStripeColors(x;y;lightGray;gray)",
            "MajorGridStripeColors(all;all;lightGray)"}},
        {"MajorGridStripePatterns", {
            "MajorGridStripePatterns(all;all;gray)",
            "MajorGridStripePatterns(x;y;black;darkGray;gray;lightGray)"}},
        {"MinorGridLineColors", {
            "MinorGridLineColors(all;all;lightGray)",
            "MinorGridLineColors(x;y;lightGray;gray)"}},
        {"MinorGridLinePatterns", {
            "MinorGridLinePatterns(all;all;gray)",
            "MinorGridLinePatterns(y;x;black;darkGray;gray;lightGray)"}},
        {"MinorGridLineWidths", {
            "MinorGridLineWidths(x;y;0;1)",
            "MinorGridLineWidths(y;x;0)"}},
        {"MinorGridStripeColors", {
            "MinorGridStripeColors(x;y;lightGray;gray)",
            "MinorGridStripeColors(all;all;gray)"}},
        {"MinorGridStripePatterns", {
            "MinorGridStripePatterns(x;y;black;gray;transparent)",
            "MinorGridStripePatterns(y;x;transparent)"}},

        // Layout
        {"CloseChart", {}},
        {"CloseDrawing", {}},
        {"CloseView", {}},
        {"OpenChart", {
            "OpenChart(0;0;400;300)",
            "OpenChart(100;150;400;250;on)"}},
        {"OpenDrawing", {
            "OpenDrawing(300;200)",
            "OpenDrawing(800;600;print)",
            "OpenDrawing(400;300;2.5)"}},
        {"OpenView", {
            "OpenView(0;0;300;200)",
            "OpenView(200;-50;300;400)"}},

        // Legend
        {"LegendBackground", {
            "LegendBackground()",
            "LegendBackground(lightYellow;;2;white;;3)"}},
        {"LegendOptions", {
            "LegendOptions(bottomRight;on;;;1;15;15)",
            "LegendOptions(;;;; 2)        /* 2 rows, variable number of columns. */",
            "LegendOptions(;;;; 2 -1)     /* Same as previous example. */",
            "LegendOptions(;;;;-1  2)     /* 2 columns, variable number of rows. */",
            "LegendOptions(;;;; 3 -1 1)   /* 3 rows, laid out column by column. */",
            "LegendOptions(;;;;-1  1 0 1) /* 1 column, bottom to top. */"}},
        {"LegendStyle", {
            "LegendStyle(Times New Roman)",
            "LegendStyle(Times New Roman;12;bold)",
            "LegendStyle(;;bold+underline;blue)"}},
        {"LegendTexts", {
            "LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")"}},
        {"LegendTitle", {
            "LegendTitle(\"Companies\")",
            "LegendTitle(\"Leading\\nCompanies\";Verdana;14;bold)"}},

        // Moving Averages
        {"MovingAverage", {
            "MovingAverage(all;50)",
            "MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)"}},
        {"MovingAverageLineStyle", {
            "MovingAverageLineStyle(1;50;average;poly;2;red)",
            "MovingAverageLineStyle(all;10;;smooth;;blue)"}},
        {"MovingAverageOptions", {
            "MovingAverageOptions(all;50;;;on)       /* Extrapolate. */",
            "MovingAverageOptions(1;100;;;on;;5;;on) /* 5% vertical shift. */"}},

        // Output
        {"SaveAsBMPFile", {
            "SaveAsBMPFile(\"Chart.bmp\";addCounter)",
            "SaveAsBMPFile(\"Graphs/Graph_A.bmp\")",
            "SaveAsBMPFile(\"C:/Programs/Plots/Plot_01.bmp\")",
            "SaveAsBMPFile(\"~/Plots/Plot_01.bmp\";;;2.5)"}},
        {"SaveAsEMFFile", {
            "SaveAsEMFFile(\"Chart.emf\";replace)",
            "SaveAsEMFFile(\"Graphs/Graph_A.emf\")",
            "SaveAsEMFFile(\"C:/Programs/Plots/Plot_01.emf\")"}},
        {"SaveAsGIFFile", {
            "SaveAsGIFFile(\"Chart.gif\";replace)",
            "SaveAsGIFFile(\"Graphs/Graph_A.gif\")",
            "SaveAsGIFFile(\"C:/Programs/Plots/Plot_01.gif\";;;2.0)"}},
        {"SaveAsJPGFile", {
            "SaveAsJPGFile(\"Chart.jpg\";replace)",
            "SaveAsJPGFile(\"Graphs/Graph_A.jpg\")",
            "SaveAsJPGFile(\"C:/Programs/Plots/Plot_01.jpg\";replace;;max)",
            "SaveAsJPGFile(\"/Volumes/Macintosh HD/Plots/Plot_01.jpg\")"}},
        {"SaveAsPDFFile", {
            "SaveAsPDFFile(\"chart.pdf\";replace)",
            "SaveAsPDFFile(\"~/Graphs/Graph_A.pdf\")",
            "SaveAsPDFFile(\"/Volumes/Macintosh HD/users/mevro/plots/plot_01.pdf\")"}},
        {"SaveAsPNGFile", {
            "SaveAsPNGFile(\"chart.png\")",
            "SaveAsPNGFile(\"chart.png\";addCounter)",
            "SaveAsPNGFile(\"graphs/Graph_a.png\")",
            "SaveAsPNGFile(\"C:/users/mevro/plots/plot_01.png\")",
            "SaveAsPNGFile(\"/Volumes/Macintosh HD/users/mevro/desktop/plot_01.png\";;;3.5)"}},
        {"SaveAsSVGFile", {
            "SaveAsSVGFile(\"Chart.svg\";replace)",
            "SaveAsSVGFile(\"Graphs/Graph_A.svg\")",
            "SaveAsSVGFile(\"C:/Programs/Plots/Plot_01.svg\")",
            "SaveAsSVGFile(\"/Volumes/Macintosh HD/Plots/Plot_01.svg\")"}},
        {"SaveAsTIFFile", {
            "SaveAsTIFFile(\"Chart.tif\";addCounter)",
            "SaveAsTIFFile(\"Graphs/Graph_A.tif\")",
            "SaveAsTIFFile(\"C:/Programs/Plots/Plot_01.tif\")",
            "SaveAsTIFFile(\"/Volumes/Macintosh HD/Plots/Plot_01.tif\";;;2.0)"}},
        {"SendToClipboard", {
            "SendToClipboard()     /* macOS: PDF vector image, Windows: Bitmap image (1x) */",
            "SendToClipboard(1)    /* Bitmap image at the chart's own size. */",
            "SendToClipboard(2.5)  /* Bitmap image at 2.5 times the chart's size. */",
            "SendToClipboard(0.75) /* Bitmap image at 75% of the chart's size. */"}},

        // Styles
        {"ArrowStyle", {
            "ArrowStyle(2;1;red;;begin+end)",
            "ArrowStyle()"}},
        {"BarStyle", {
            "BarStyle(1;0;0)           /* Straight bar ends (default). */",
            "BarStyle(1;1;1)           /* Rounded corners. Radius: 25% of bar width. */",
            "BarStyle(1;1 25;1 25)     /* Same as previous example. */",
            "BarStyle(1;1 25 1;1 25 1) /* Same as previous example. */",
            "BarStyle(1;1 50;1 50)     /* Round bar ends. Radius: 50% of bar width. */",
            "BarStyle(1;1 15 0;1 15 0) /* Rounded corners. Radius: 15 pixels. */",
            "BarStyle(1;0;4)           /* Bar with peaked end. */",
            "BarStyle(1;0;5)           /* Bar with skewed end. */",
            "BarStyle(1;4;7)           /* Bar with notched and peaked end. */"}},
        {"BorderColorScheme", {
            "BorderColorScheme(1)",
            "BorderColorScheme(seaGlass)",
            "BorderColorScheme(classic;shaded)",
            "BorderColorScheme(earth;-1;0.7) /* Shaded, translucent. */" "  "}},
        {"BorderStyle", {
            "BorderStyle(1;poly;2)",
            "BorderStyle(2;smooth;2;black)",
            "BorderStyle(all;none)"}},
        {"FillColorScale", {
            "FillColorScale(;2)        /* red colour scale */",
            "FillColorScale(;2;;;5)    /* 5 colour tones */",
            "FillColorScale(;2;shaded) /* shaded */",
            "FillColorScale(;8;shaded) /* rainbow colour scale, shaded */",
            "FillColorScale(;8;-1;0.5) /* rainbow, shaded, translucent */" "  "}},
        {"FillColorScheme", {
            "FillColorScheme(1)",
            "FillColorScheme(earth;shaded)",
            "FillColorScheme(earth;-1;0.3) /* Shaded, translucent. */" "  "}},
        {"FillStyle", {
            "FillStyle(1;red;gray)",
            "FillStyle(all;;transparent)"}},
        {"LabelBackground", {
            "LabelBackground(all;;transparent)",
            "LabelBackground(2;yellow)"}},
        {"LabelOptions", {
            "LabelOptions(all;centerCenter)",
            "LabelOptions(1;;2;-2)"}},
        {"LabelStyle", {
            "LabelStyle(all;;;bold)",
            "LabelStyle(2;Courier;10;plain;gray;center;-45)"}},
        {"LabelTexts", {
            "LabelTexts(2;\"\")",
            "LabelTexts(all;\"|2f1|%\")"}},
        {"LineColorScheme", {
            "LineColorScheme(1)",
            "LineColorScheme(beige)",
            "LineColorScheme(classic;shaded)",
            "LineColorScheme(1;-1;0.5) /* Shaded, translucent. */"}},
        {"LineStyle", {
            "LineStyle(1;smooth;2)",
            "LineStyle(2;step)",
            "LineStyle(all;poly;2;red)"}},
        {"PictureStyle", {
            "PictureStyle(1;\u200Bfile;\u200B\"images/gradient_01.png\")",
            "PictureStyle(2;\u200Bfile;\u200B\"~/images/gradient_01.png\")",
            "PictureStyle(all;\u200Bfile;\u200B\"C:/Programs/images/gradient_01.png\")",
            "PictureStyle(1;\u200Bstream;\u200B\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"}},
        {"ShadowStyle", {
            "ShadowStyle(all;;lightGray)",
            "ShadowStyle(all;2 2 5)",
            "ShadowStyle(1;0 0 10;blue)"}},
        {"SymbolColorScheme", {
            "SymbolColorScheme(1)",
            "SymbolColorScheme(rainbow)",
            "SymbolColorScheme(rainbow;shaded)",
            "SymbolColorScheme(rainbow;-1;0.25) /* Shaded, translucent. */"}},
        {"SymbolStyle", {
            "SymbolStyle(all;bullet;5)",
            "SymbolStyle(2;none)"}},

        // Title
        {"TitleBackground", {
            "TitleBackground()",
            "TitleBackground(255 255 153)",
            "TitleBackground(yellow;;2;white;;3)"}},
        {"TitleOptions", {
            "TitleOptions(bottomCenter)",
            "TitleOptions(;on;-10)"}},
        {"TitleStyle", {
            "TitleStyle(Times New Roman;12;bold+underline;blue)",
            "TitleStyle(;;plain;;left)"}},
        {"TitleSubStyle", {
            "TitleSubStyle(Times New Roman;10)",
            "TitleSubStyle(;;;gray)"}},
        {"TitleText", {
            "TitleText(\"Turnover\")",
            "TitleText(\"Turnover\";\"Department A\")",
            "TitleText(\"Turnover\\nDepartment A\")"}},
    };
    // clang-format on
    return table;
}

} // namespace examples
