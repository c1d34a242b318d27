/*
 * Builds the help texts for the layout functions (open and close of drawing, view and chart), the
 * data-input functions (ChartData and its limits, options, reading and writing) and the
 * number-format functions. Each getDesc function hands a list of literals to joinLines, and ""
 * elements become blank lines between paragraphs. Where a line must end in a space, an adjacent "
 * " literal is concatenated onto it at compile time, before joinLines sees the list. Several texts
 * refer to one another by function name, so renaming a function means updating the other texts
 * too. The functions keep no state and can be called in any order.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// One string literal per line of the text; an explicit " " piece marks a trailing blank.
// clang-format off
namespace Descriptions {

// Layout

fw::Text getDescCloseChart() {
    // A single-sentence text. joinLines adds no line ending for a one-element list.
    return joinLines({
        "CloseChart() has no arguments; it closes the sequence of commands within a chart.",
    });
}

fw::Text getDescCloseDrawing() {
    return joinLines({
        "CloseDrawing() has no arguments; it closes a Korvex script.",
    });
}

fw::Text getDescCloseView() {
    return joinLines({
        "CloseView() has no arguments; it closes the sequence of commands within a view.",
    });
}

// The isPlotArea paragraph states what left, top, width and height mean in each mode. The second
// paragraph is the only guidance on when to pick each mode.
fw::Text getDescOpenChart() {
    return joinLines({
        "OpenChart() positions a chart precisely within a drawing or within a view. Its 5th argument isPlotArea decides what the arguments left, top, width and height define: with isPlotArea=off they define the entire area of the chart, including axes, title and legend; with isPlotArea=on they define only the actual area of the graph.",
        "",
        "Use isPlotArea=off to position several charts within one drawing, and isPlotArea=on to align two or more charts precisely or to lay them over each other.",
    });
}

fw::Text getDescOpenDrawing() {
    return joinLines({
        "OpenDrawing() is the most important layout function. It defines the width and the height of a drawing in pixels and should always stand as the first function call.",
        "",
        "The 3rd argument resolution controls the image resolution. Without a 3rd argument, or with resolution=screen, the drawing is created as a PNG bitmap at a resolution optimized for screen display: Apple\u2019s Retina and Windows HighDPI display resolutions are taken into account, and so is the zoom level currently set in FileMaker. Korvex supports image resolution factors from 0.25 (very coarse, pixelated) to 4 (high resolution). A high-resolution bitmap, for example OpenDrawing(800; 600; print), is recommended for the FileMaker script steps [Save Records As PDF] and [Export Field Contents].",
    });
}

// Both paragraphs describe the view coordinate origin and clipping. LegendOptions and TitleOptions
// repeat the origin rule in their own words.
fw::Text getDescOpenView() {
    return joinLines({
        "Views divide a drawing into rectangular regions. Graphic primitives such as lines, areas or texts can be combined within a view. Moving the view (changing its position) moves all graphic components within it; otherwise the coordinates of every single graphic primitive would have to be changed. All coordinates within a view refer to the upper left-hand corner of the view.",
        "",
        "Charts and graphic primitives that lie partly or wholly outside a view are clipped. Views can be nested (views within a view).",
    });
}

// Data

fw::Text getDescChartData() {
    return joinLines({
        "ChartData() passes the chart values to Korvex.",
        "",
        "A data series is a series of numbers separated by blanks, tabs or line feeds. A decimal number is written with a decimal point or with a decimal comma. Example:",
        "     ChartData(-10 2.31 0 -,69 0.01 -8,00 .0)",
        "Numbers may also be written in scientific notation (E-format). Example:",
        "     ChartData(-1.2e04 0.2E04 .2e-3)",
        "A missing value is written NULL, in any letter case. Example:",
        "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)",
        "Thousands separators are not permitted. Example:",
        "     ChartData(1,234.56 12.345,67) /* invalid! */",
        "",
        "Several data series are separated by a semicolon \";\".",
        "",
        "What a data series means depends on the chart that is drawn. For the one-dimensional chart functions, one data series in ChartData() is exactly one chart series. For the two-dimensional chart functions, the 1st data series holds the x values and the 2nd data series the y values of the 1st chart series, the 3rd and 4th data series hold the x and y values of the 2nd chart series, and so on.",
        "",
        "Entry of Date and Time",
        "",
        "Dates and times can be passed to ChartData() instead of numbers: plain dates, e.g." " ",
        "     ChartData(1/1/2016 3/17/2016 3/18/2016 10/22/2016)",
        "and plain times, e.g.",
        "     ChartData(1:00 8:32 14:01:38 23:22:11)",
        "Combined dates and times (time stamps) are permitted as well: date and time are either joined by an ampersand \"&\" or put between double quotes. Example:",
        "     ChartData(2016-01-01&11:22 \"2016-03-17 18:33:00\")",
        "",
        "The parts of a date may be separated by full stops, slashes or hyphens. Example:",
        "     ChartData(1.1.2016 4/13/2016 2016-05-22)",
        "",
        "Times are entered with colons or with apostrophes ('); typographic apostrophes (\u2019 \u2018) are not allowed. Example:",
        "     ChartData(0:22 11:22:33 3'13 14'05'22)",
        "",
        "The 1st argument dateOrder of DateTimeOptions() predefines the order of day, month and year in which dates are entered. Three orders are permitted:" " ",
        "",
        "     1...ymd: the order is: year, month, day. E.g.: 2016-08-14",
        "     2...mdy: the order is: month, day, year (default). E.g.: 8/14/2016",
        "     3...dmy: the order is: day, month, year. E.g.: 14.8.2016",
        "",
        "To rule out ambiguous dates, such as 4/5/16, or 4/8/2016, which is August 4, 2016 in the European order and April 8, 2016 in the American order, the following rules should be followed:" " ",
        "Two-digit years: always write a year with its century (1998, not 98). Korvex turns a two-digit year into a four-digit year that lies either within the previous 70 years, the current year included, or within the next 30 years. In the current year 2016, for example, the years 00 to 46 become 2000 to 2046 and the years 47 to 99 become 1947 to 1999; in 2017 the years 00 to 47 become 2000 to 2047 and the years 48 to 99 become 1948 to 1999. The window thus runs from 69 years before the current year to 30 years after it: from 1947 to 2046 in the year 2016." " ",
        "Order of day, month and year: when dates are entered as day-month-year or month-day-year, always predefine the order with DateTimeOptions(), which must then stand before ChartData(). For year-month-day this is not needed, since that order is unambiguous \u2014 provided that the year is written with its century. Examples:",
        "",
        "     ChartData(2016-02-01 2016-04-12) /* Feb. 1, Apr. 12 */",
        "",
        "     DateTimeOptions(dmy) /* European */",
        "     ChartData(1/2/2016 12/4/2016) /* Feb. 1, Apr. 12 */",
        "",
        "     DateTimeOptions(mdy) /* American */",
        "     ChartData(1/2/2016 12/4/2016) /* Jan. 2, Dec. 4 */",
    });
}

// Nearly the same as the ChartDataUpperLimits text, but this version has an extra " " piece after
// "entered after ChartData().", so the two results are not byte-identical. The last element also
// ends in a space.
fw::Text getDescChartDataLowerLimits() {
    return joinLines({
        "The two functions ChartDataUpperLimits() and ChartDataLowerLimits() define an upper and a lower limit for each data series: values less than minValue or greater than maxValue are not shown. They serve to draw incomplete data series: missing data, such as missing readings, is replaced by \"invalid\" values, that is, by values less than minValue or greater than maxValue.",
        "",
        "Both functions should be entered after ChartData()." " ",
        "",
        "A different and easier way to pass incomplete series of values is to replace the missing values with NULL. Example:" " ",
        "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)" " ",
    });
}

// The scanDirection names here are the same xxyy and xyxy used by the AddPolyline text, applied to
// chart data instead of coordinates.
fw::Text getDescChartDataOptions() {
    return joinLines({
        "By default, the values of a chart series are entered one series after the other (scanDirection=xxyy). At times it is better to enter the data in transposed form, with rows and columns switched (scanDirection=xyxy).",
        "",
        "For example, several data series taken from a sequence of FileMaker Pro records can be passed to ChartData() in transposed form in one single loop; not transposed, every data series needs a loop of its own.",
        "",
        "ChartDataOptions() should be entered before ChartData().",
    });
}

// "\\n" and "\\t" put backslash escapes into the text as the user would type them. The sentence
// saying ChartDataOptions is ignored must stay consistent with the ChartDataOptions text, which
// does not mention it.
fw::Text getDescChartDataRead() {
    return joinLines({
        "Instead of being taken directly from FileMaker Pro through ChartData(), the chart values can be imported from a text file.",
        "",
        "The 1st argument fileName gives the name of the file, optionally with a file path.",
        "",
        "By default, the data is read row by row: a row is one data series. With the 2nd argument doTranspose=on it is read by columns: a column is one data series.",
        "",
        "The arguments seriesSeparator and elementSeparator set separators of your choice between the series and between the single values. Unless set otherwise, series are separated by a line feed, written \"\\n\", and single values by a tab character, written \"\\t\". Decimal numbers may be written with a decimal point or with a decimal comma; thousands separators and E-format are not permitted.",
        "",
        "ChartDataOptions() is ignored when the values come from ChartDataRead().",
        "",
        "ChartDataRead() may stand anywhere in the script, but always between OpenDrawing() and CloseDrawing().",
        "",
        "ChartDataRead() may be called more than once.",
    });
}

// Shares its paragraphs with the ChartDataLowerLimits text, except that "entered after
// ChartData()." has no trailing " " piece here.
fw::Text getDescChartDataUpperLimits() {
    return joinLines({
        "The two functions ChartDataUpperLimits() and ChartDataLowerLimits() define an upper and a lower limit for each data series: values less than minValue or greater than maxValue are not shown. They serve to draw incomplete data series: missing data, such as missing readings, is replaced by \"invalid\" values, that is, by values less than minValue or greater than maxValue.",
        "",
        "Both functions should be entered after ChartData().",
        "",
        "A different and easier way to pass incomplete series of values is to replace the missing values with NULL. Example:" " ",
        "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)" " ",
    });
}

// "|u|" is shown as the literal default format specifier. The reference to SaveAsPNGFile for
// fileName, fileFlag and creatorType points to a text outside this file.
fw::Text getDescChartDataWrite() {
    return joinLines({
        "ChartDataWrite() saves the chart values in a text file.",
        "",
        "The first three arguments, fileName, fileFlag and creatorType, are explained in detail with SaveAsPNGFile().",
        "",
        "By default, the data is written row by row: a row is one data series. With the 4th argument doTranspose=on it is written by columns: a column is one data series.",
        "",
        "The arguments seriesSeparator and elementSeparator set separators of your choice. Unless set otherwise, series are separated by a line feed \"\\n\" and single values by a tab character \"\\t\".",
        "",
        "Format specifiers can be assigned to the data series one by one. When there are fewer format specifiers than data series, the format specifiers are repeated periodically; when none is given, the default format specifier \"|u|\" is used.",
        "",
        "All numbers are written without a thousands separator, and every decimal number is written with a decimal point \".\", never with a decimal comma \",\".",
        "",
        "ChartDataWrite() may stand before or after ChartData(), but always between OpenDrawing() and CloseDrawing().",
        "",
        "ChartDataWrite() may be called more than once.",
    });
}

// Format

fw::Text getDescDateTimeOptions() {
    // The dateOrder and placement rule repeats what the ChartData text says about DateTimeOptions.
    // The startingDay range of 1 to 7 appears only here.
    return joinLines({
        "The 1st argument dateOrder defines the order of day, month and year in which dates are entered. DateTimeOptions() is to be placed before ChartData() or before ChartDataRead().",
        "",
        "The 2nd argument startingDay sets the first day of the calendar week, a value from 1 to 7: 1=Sunday (default), 2=Monday, 3=Tuesday, and so on.",
    });
}

// Two paragraphs separating output formatting from input parsing. The input rule matches the
// decimal-comma examples in the ChartData text.
fw::Text getDescSetDecimalPoint() {
    return joinLines({
        "SetDecimalPoint() sets the character of the decimal point. It is a \"global\" function: it concerns all decimal numbers that a chart displays, be they axis labels, chart values or others, and it applies whatever format specifiers are given.",
        "",
        "It does not concern the entry of numbers: on entry through ChartData(), both \".\" and \",\" are recognized as the decimal point.",
    });
}

// The ban on thousands separators in input points back to the ChartData and ChartDataRead texts,
// which state the same rule.
fw::Text getDescSetThousandsSep() {
    return joinLines({
        "SetThousandsSep() makes numbers display with a thousands separator. It is a \"global\" function: it concerns all numbers that a chart displays, be they axis labels, chart values or others, and it applies whatever format specifiers are given.",
        "",
        "Thousands separators are not permitted in numbers that are entered (see ChartData() and ChartDataRead()).",
    });
}

} // namespace Descriptions
// clang-format on
