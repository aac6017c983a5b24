#pragma once

#include "Currency.h"

#include <QLocale>
#include <QString>

#include <optional>

// How texts typed into screens become numbers, and numbers become texts. Every function takes
// the regional settings explicitly; callers pass QLocale() for the user's settings.
namespace tav {

// Lenient reading: the longest leading part of the text that forms a decimal number (blanks
// ignored, an optional sign). "." is always a decimal separator, and so is the locale's own,
// so that "12,5" reads as 12.5 under a comma-decimal locale; the locale's digits and signs read
// as ASCII ones. Never fails; no number reads as 0.
double lenientNumber(const QString& text, const QLocale& locale = QLocale());

// Strict reading: the whole text (surrounding blanks aside) must be a number in the regional
// format, digit grouping allowed; the format's own digits and ASCII digits read alike, and so do
// its own signs (bidirectional marks included) and the plain "-" and "+". Throws ConversionError
// otherwise.
double strictNumber(const QString& text, const QLocale& locale = QLocale());

// The strict reading where a text that is no number is an answer, not an error: the number, or
// nothing.
std::optional<double> tryStrictNumber(const QString& text, const QLocale& locale = QLocale());

// Command-line reading: the whole text (surrounding blanks aside) is a finite number in the "."
// form ("." as decimal point, no digit grouping) or in the regional format (digit grouping
// allowed). A text that the two forms read as different numbers ("1.000" where "." groups digits)
// is refused like one that neither reads: a script's "12.500" must not silently become 12500.
std::optional<double> commandLineNumber(const QString& text, const QLocale& locale = QLocale());

// Strict reading converted to Currency. Throws ConversionError or OverflowError.
Currency strictCurrency(const QString& text, const QLocale& locale = QLocale());

// The strict reading converted to Currency, or nothing for a text that is no number or a number
// Currency cannot hold.
std::optional<Currency> tryStrictCurrency(const QString& text, const QLocale& locale = QLocale());

// Number to text: the shortest decimal form with at most 15 significant digits, the regional
// decimal separator, no digit grouping and no exponent. Every text reads back with strictNumber:
// the largest doubles, whose 15-digit rounding would pass the largest double, are cut to
// 1.79769313486231e308 instead of rounded up.
QString numberToText(double value, const QLocale& locale = QLocale());
QString numberToText(Currency value, const QLocale& locale = QLocale());

// How a regional format groups the digits of a whole number: the last group, the groups before
// it, and how many digits the first group needs before any separator is written (hi_IN writes
// 12,34,567; es_ES and pl_PL write 1234 but 12.345).
struct DigitGrouping {
    qsizetype least = 3;
    qsizetype higher = 3;
    qsizetype first = 1;
};

// A regional format with its decimal separator and digit grouping read once, for writing many
// numbers alike (a long list): the user's format answers each reading anew, which costs more than
// the number's digits. Writes the same texts as the format itself.
struct NumberFormat {
    explicit NumberFormat(const QLocale& locale = QLocale());

    QLocale locale;
    QString decimalPoint;
    QString groupSeparator;
    DigitGrouping grouping;
};

QString numberToText(double value, const NumberFormat& format);

// Display patterns such as "0.0", "#0.00", "##0.##", "##,##0.00" and "#,##0": "0" is a digit
// always shown, "#" a digit shown only when significant, "," asks for digit grouping. Rounds
// half away from zero on the 15-digit decimal form, as the display of a typed number expects.
// A value that is not a finite number (after a division by zero) shows as "inf", "-inf" or "nan".
QString formatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());
QString formatNumber(double value, const QString& pattern, const NumberFormat& format);

// The value a format with that many decimals shows, as Currency: rounded as formatNumber rounds,
// whatever the regional format; none beyond the range of Currency or for no finite number.
std::optional<Currency> shownCurrency(double value, int decimals);

// The decimal separator of the Arabic-script formats (ar_EG, fa_IR, ps_AF, ...).
inline constexpr char16_t kArabicDecimalSeparator = u'\u066B';

// The dot form of a text written by numberToText or formatNumber: every decimal separator that a
// regional format may put there ("," or U+066B) replaced by ".".
QString dotForm(const QString& text);

// A number as a query text or a file read back by a program needs it, whatever the user's
// regional format: numberToText in the "." form.
QString dotNumberText(double value);
QString dotNumberText(Currency value);

// The text with the regional format's digits as ASCII digits and its leading sign as a plain "-"
// or "+", which the format's own reading accepts alike: "\u061C-\u0665" reads back as -5 under
// ar_EG only in this form.
QString withAsciiDigitsAndSigns(const QString& text, const QLocale& locale = QLocale());

// Ordinal (code unit by code unit), case-sensitive ordering of texts.
bool sortsBefore(const QString& a, const QString& b);

}  // namespace tav
