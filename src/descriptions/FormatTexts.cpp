/*
 * Supplies the help texts that define and give examples of the number and date/time format
 * specifiers. Each getter returns an fw::Text that joinLines builds from one literal per line. The
 * texts come in pairs, a definition and an example text for each kind of format. Because the pane
 * is monospaced, columns are aligned with blanks inside the literals, so an edit must keep each
 * column's start and stay within the 68-character limit.
 */
#include "Descriptions.h"

#include "JoinLines.h"

// Texts for a monospaced pane: columns are aligned with blanks, no line is longer than 68
// characters, ASCII only. One string literal per text line.
// clang-format off

namespace Descriptions {

// Definition of the number format specifier. In the specifier list, 13 characters come before each
// description, so single letters get ten leading blanks, two-letter forms such as e/E get nine,
// and continuation lines get thirteen.
fw::Text getDescNumberFormatDefinition() {
    // The modifier lines right-align their labels as well: the blanks in the + line pad it to the
    // 12-character width of the Power line.
    return joinLines({
        "General structure:",
        "",
        "\"[text] | [+!][power]specifier precision | [text]\"",
        "",
        "A number format specifier is written between two vertical bars",
        "\"|\" (pipe characters). Both a leading text before the first bar",
        "and a trailing text after the second bar are optional.",
        "",
        "The decimal point character is changed with the script function",
        "SetDecimalPoint(). For example, after SetDecimalPoint(\",\") the",
        "number 0.00123 is formatted as 0,00123.",
        "",
        "A thousands separator is inserted with the script function",
        "SetThousandsSep(). For example, after SetThousandsSep(\",\") the",
        "number 1234567 is formatted as 1,234,567.",
        "",
        "- Specifiers: (required)",
        "          u  default format with at most 6 digits, no precision",
        "          i  integer format",
        "          f  floating-point format",
        "         e/E scientific notation",
        "         g/G scientific notation if the exponent is less than -4",
        "             or greater than or equal to the precision, otherwise",
        "             f-format",
        "         h/H engineering notation: every exponent is a multiple",
        "             of three",
        "- Precision: one digit 0..9, required except for u-format",
        "-         +: optional, the number is always shown with a sign",
        "-         !: optional, the absolute value of the number is shown",
        "-     Power: optional integer -9..9, scales the number by 10^power",
    });
}

fw::Text getDescNumberFormatExamples() {
    // In the i rows, precision counts the digits rounded to zero: |i2| turns 1234.5678 into 1200,
    // and |i4| rounds to ten thousands, giving 0. The g rows follow the g rule. 0.00000012345678
    // has exponent -7, below -4, so |g4| is scientific. 0.00012345678 has exponent -4, so |g6|
    // stays in f-format.
    return joinLines({
        "Examples:",
        "",
        "  number          format specifier          result",
        "1234.5678             \"|u|\"                 1234.57",
        "                      \"|f5|\"                1234.56780",
        "                      \"|f4|\"                1234.5678",
        "                      \"|f3|\"                1234.568",
        "                      \"|f2|\"                1234.57",
        "                      \"|f1|\"                1234.6",
        "                      \"|f0|\"                1235.",
        "                      \"|i0|\"                1235",
        "                      \"|i1|\"                1230",
        "                      \"|i2|\"                1200",
        "                      \"|i3|\"                1000",
        "                      \"|i4|\"                0",
        "",
        "                      \"|2f1|\"               123456.8",
        "                      \"|-2f3|\"              12.346",
        "                      \"|+f1|\"              +1234.6",
        "                      \"|+-2f1|\"            +12.3",
        "",
        "                      \"|e3|\"                1.235e+03",
        "                      \"|+1E3|\"             +1.235E+04",
        "12345.678             \"|+H1|\"              +12.3E+03",
        "0.00000012345678      \"|g4|\"                0.1235e-06",
        "0.00012345678         \"|g6|\"                0.000123",
        "",
        "0.12345               \"|2f1|%\"              12.3%",
        "1234567.89            \"|-6f2| Mill $\"       1.23 Mill $",
        "12.3456               \"(|+f2|)\"             (+12.35)",
        "-12.3456              \"(|!f2|)\"             (12.35)",
    });
}

// Definition of the date and time specifiers, grouped by unit. Each group starts its descriptions
// one blank after its longest specifier; in the week group, for example, they start after Weekday.
fw::Text getDescDateTimeFormatDefinition() {
    // Qx and Dx add an English suffix and are not localized, unlike the month and weekday names.
    // ampm and AMPM are meant to go with h12 or hh12.
    return joinLines({
        "General structure:",
        "",
        "\"[text] | specifiers | [text]\"",
        "",
        "Date and time format specifiers are written between two vertical",
        "bars \"|\" (pipe characters). Both a leading text before the first",
        "bar and a trailing text after the second bar are optional.",
        "",
        "Year specifiers:",
        "YY   year without century",
        "YYYY year with four digits",
        "",
        "Quarter specifiers:",
        "Q  quarter of the year (1..4)",
        "Qx quarter with its English ordinal suffix, not localized",
        "QX as Qx, in upper case",
        "",
        "Month specifiers:",
        "M     month of the year (1..12)",
        "MM    month of the year with a leading 0 (01..12)",
        "Mo    first letter of the localized month name, upper case",
        "Mon   abbreviated month name, localized",
        "MON   abbreviated month name, localized, upper case",
        "Month month name, localized",
        "MONTH month name, localized, upper case",
        "",
        "Week specifiers:",
        "W       weekday index: Sunday 1, Monday 2, ..., Saturday 7",
        "WY      week of the year (1..53); the day on which a week starts",
        "        is set with the script function DateTimeOptions()",
        "WWY     week of the year with a leading 0 (01..53)",
        "WD1     first letter of the localized weekday name, upper case",
        "Wd2     two-letter abbreviation of the localized weekday name",
        "WD2     as Wd2, in upper case",
        "Wd3     abbreviated weekday name, localized",
        "WD3     abbreviated weekday name, localized, upper case",
        "Weekday weekday name, localized",
        "WEEKDAY weekday name, localized, upper case",
        "",
        "Day specifiers:",
        "D   day of the month (1..31)",
        "DD  day of the month with a leading 0 (01..31)",
        "DY  day of the year (1..366)",
        "DDY day of the year with leading zeros (001..366)",
        "Dx  day of month, English ordinal suffix, not localized (1st..31st)",
        "DX  as Dx, in upper case",
        "",
        "Time specifiers:",
        "h    hour on the 24-hour clock (0..23)",
        "hh   hour on the 24-hour clock with a leading 0 (00..23)",
        "h12  hour on the 12-hour clock (1..12)",
        "hh12 hour on the 12-hour clock with a leading 0 (01..12)",
        "m    minute (0..59)",
        "mm   minute with a leading 0 (00..59)",
        "s    second (0..59)",
        "ss   second with a leading 0 (00..59)",
        "ampm \"am\" or \"pm\", used together with h12 or hh12",
        "AMPM \"AM\" or \"PM\", used together with h12 or hh12",
    });
}

// Examples of date and time formats, in the same three-column layout as the number examples. For a
// time of 14:05:32, |h12:mm ampm| gives hour 2 on the 12-hour clock and pm, so the result is 2:05
// pm.
fw::Text getDescDateTimeFormatExamples() {
    // As in the number examples, rows with an empty first column reuse the value of the row above.
    return joinLines({
        "Examples:",
        "",
        "date/time          format specifier        result",
        "7/31/2017          \"|M/D/YY|\"              7/31/17",
        "                   \"|D.M.YYYY|\"            31.7.2017",
        "                   \"|YYYYMMDD|\"            20170731",
        "",
        "1:58:04            \"|h:mm:ss|\"             1:58:04",
        "                   \"|hh:mm|\"               01:58",
        "                   \"Time:|h:mm:ss|\"        Time: 1:58:04",
        "",
        "14:05:32           \"|h12:mm ampm|\"         2:05 pm",
    });
}

} // namespace Descriptions

// clang-format on
