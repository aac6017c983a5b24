/*
 * Checks how numbers are read from text and written as text under regional formats, mostly with
 * the English and the German result side by side. Four readings are covered: a lenient one that
 * takes the leading number, a strict one that throws, its counterpart that returns nothing, and
 * the command line's, which also takes the dot form. Writing is checked for the 15-digit text and
 * for display patterns. The later tests join both directions, since a number written under a
 * format must read back under it. Locales are passed in, except where ScopedLocale sets the
 * default for a scope.
 */
#include "Errors.h"
#include "NumberText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

using tav::test::english;
using tav::test::german;
using tav::test::str;

namespace {

// One text and the number the lenient reading takes from it under each locale; 0 stands for a text
// with no leading number.
struct ReadingCase {
    const char* text;
    double english;
    double german;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << "'" << c.text << "' reads " << c.english << " | " << c.german;
}

class LenientReading : public ::testing::TestWithParam<ReadingCase> {};

// EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so the lenient reading is not
// held to the exact double.
TEST_P(LenientReading, ReadsTheLeadingNumber) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_DOUBLE_EQ(tav::lenientNumber(text, english()), GetParam().english) << GetParam().text;
    EXPECT_DOUBLE_EQ(tav::lenientNumber(text, german()), GetParam().german) << GetParam().text;
}

// The reading stops at the first character that cannot continue the number, and blanks are passed
// over even between digits: " 4 0 " is 40. German accepts either "," or "." as the one decimal
// separator, so "1.234,5" stops at the comma and gives 1.234, not 1234.5. English stops at a
// comma, which makes 12 of "12,5". Exponents are not read: "1e3" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientReading,
    ::testing::Values(ReadingCase{"20.0", 20, 20}, ReadingCase{"-5.0", -5, -5},
                      ReadingCase{"12,5", 12, 12.5}, ReadingCase{"-5,5", -5, -5.5},
                      ReadingCase{"", 0, 0}, ReadingCase{"abc", 0, 0}, ReadingCase{"-", 0, 0},
                      ReadingCase{" 4 0 ", 40, 40}, ReadingCase{"40abc", 40, 40},
                      ReadingCase{"1.2.3", 1.2, 1.2}, ReadingCase{"+7", 7, 7},
                      ReadingCase{"--3", 0, 0}, ReadingCase{"-.5", -0.5, -0.5},
                      ReadingCase{"1.234,5", 1.234, 1.234}, ReadingCase{"40.5", 40.5, 40.5},
                      ReadingCase{"5.", 5, 5}, ReadingCase{"+.", 0, 0},
                      ReadingCase{"1,5,3", 1, 1.5}, ReadingCase{"1e3", 1, 1}),
    tav::test::PrintedName());

// Unlike the lenient reading, this one takes the whole text or throws. Surrounding blanks and
// correct grouping are accepted.
TEST(StrictReading, AcceptsTheRegionalFormatOnly) {
    EXPECT_DOUBLE_EQ(tav::strictNumber(QStringLiteral("-5.0"), english()), -5);
    EXPECT_DOUBLE_EQ(tav::strictNumber(QStringLiteral(" 3.0 "), english()), 3);
    EXPECT_DOUBLE_EQ(tav::strictNumber(QStringLiteral("1,234.5"), english()), 1234.5);
    EXPECT_DOUBLE_EQ(tav::strictNumber(QStringLiteral("-5,0"), german()), -5);
    EXPECT_DOUBLE_EQ(tav::strictNumber(QStringLiteral("1.234,5"), german()), 1234.5);
    for (const char* bad : {"", "-", "abc", "N/A", "5x", "1.2.3"})
        EXPECT_THROW(tav::strictNumber(QString::fromUtf8(bad), english()), tav::ConversionError)
            << bad;
    // In German "." groups thousands, and a single digit after it is no group, so the text is
    // refused and not read as 55.
    EXPECT_THROW(tav::strictNumber(QStringLiteral("-5.5"), german()), tav::ConversionError);
}

// The strict reading that answers "no number" with nothing instead of an error: the same
// numbers as strictNumber, and nothing exactly where strictNumber refuses.
struct TryStrictCase {
    const char* name;
    QString text;
    // Without a value, strictNumber must throw a ConversionError for the same text.
    std::optional<double> english;
    std::optional<double> german;
};

void PrintTo(const TryStrictCase& c, std::ostream* out) {
    *out << c.name;
}

class TryStrictReading : public ::testing::TestWithParam<TryStrictCase> {};

// Each text goes through both strict readings under both locales, so the two functions cannot
// drift apart unnoticed.
TEST_P(TryStrictReading, GivesTheStrictNumberOrNothing) {
    const TryStrictCase& c = GetParam();
    for (const auto& [locale, expected] :
         {std::pair{english(), c.english}, std::pair{german(), c.german}}) {
        // Compared exactly, in contrast to the lenient tests: both strict readings must arrive at
        // the same double.
        EXPECT_EQ(tav::tryStrictNumber(c.text, locale), expected) << locale.name().toStdString();
        if (expected)
            EXPECT_EQ(tav::strictNumber(c.text, locale), *expected);
        else
            EXPECT_THROW(tav::strictNumber(c.text, locale), tav::ConversionError);
    }
}

// "1e309" is well formed but above the largest double, about 1.8e308, and counts as no number
// instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrictReading,
    ::testing::Values(
        TryStrictCase{"Dot", QStringLiteral("-5.0"), -5, std::nullopt},
        TryStrictCase{"Comma", QStringLiteral("-5,5"), std::nullopt, -5.5},
        TryStrictCase{"SurroundingBlanks", QStringLiteral(" 3 "), 3, 3},
        TryStrictCase{"Grouped", QStringLiteral("1.234,5"), std::nullopt, 1234.5},
        TryStrictCase{"Empty", QString(), std::nullopt, std::nullopt},
        TryStrictCase{"NotAvailable", QStringLiteral("N/A"), std::nullopt, std::nullopt},
        TryStrictCase{"TrailingLetters", QStringLiteral("5x"), std::nullopt, std::nullopt},
        TryStrictCase{"BeyondTheLargestDouble", QStringLiteral("1e309"), std::nullopt,
                      std::nullopt}),
    tav::test::PrintedName());

// Currency counts ten-thousandths in an integer, so 12.35 is the raw value 123500 and 1,234.5 is
// 12345000.
TEST(TryStrictReading, CurrencyIsNothingWhereCurrencyCannotHoldTheNumber) {
    EXPECT_EQ(tav::tryStrictCurrency(QStringLiteral("12,35"), german()),
              tav::Currency::fromRaw(123500));
    EXPECT_EQ(tav::tryStrictCurrency(QStringLiteral("1,234.5"), english()),
              tav::Currency::fromRaw(12345000));
    EXPECT_EQ(tav::tryStrictCurrency(QStringLiteral("abc"), english()), std::nullopt);
    // 1e18 would need 1e22 ten-thousandths, more than the 9.2e18 a 64-bit integer can hold. The
    // throwing form reports this as an OverflowError, distinct from text that is no number; the
    // other form gives nothing in both situations.
    EXPECT_THROW(tav::strictCurrency(QStringLiteral("1e18"), english()), tav::OverflowError);
    EXPECT_EQ(tav::tryStrictCurrency(QStringLiteral("1e18"), english()), std::nullopt);
}

// The command line's reading: "." form or regional format, the whole text, finite, and the same
// number in both forms where both read it.
struct CommandLineCase {
    const char* name;
    QString text;
    std::optional<double> english;
    std::optional<double> german;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineReading : public ::testing::TestWithParam<CommandLineCase> {};

// No error type is involved here: a refused text gives an empty optional.
TEST_P(CommandLineReading, TakesTheDotFormOrTheRegionalFormatAlone) {
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(tav::commandLineNumber(c.text, english()), c.english);
    EXPECT_EQ(tav::commandLineNumber(c.text, german()), c.german);
}

// An optional without a value, named so that the table below says what is expected.
const std::optional<double> kRefused;

// "1.000" is 1 in the dot form and 1000 in German grouping; the two disagree, so German refuses
// it. "12.5" is no valid German grouping, which leaves the dot form alone and gives 12.5. "1,000"
// has no dot form, so the locale decides: 1000 in English, 1 in German. The text with a NUL inside
// must be refused as a whole and not read as the 2 in front of it. It is joined from parts so that
// the NUL becomes a character of the QString.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineReading,
    ::testing::Values(
        CommandLineCase{"Dot", QStringLiteral("12.5"), 12.5, 12.5},
        CommandLineCase{"RegionalComma", QStringLiteral("47,5"), kRefused, 47.5},
        CommandLineCase{"GroupedRegional", QStringLiteral("1.000,5"), kRefused, 1000.5},
        CommandLineCase{"GroupedEnglish", QStringLiteral("1,000.5"), 1000.5, kRefused},
        CommandLineCase{"DotOrGroupingIsAmbiguous", QStringLiteral("1.000"), 1, kRefused},
        CommandLineCase{"CommaGroupsOrIsTheDecimalPoint", QStringLiteral("1,000"), 1000, 1},
        CommandLineCase{"SignsAndBlanks", QStringLiteral(" -5.25 "), -5.25, -5.25},
        CommandLineCase{"Plus", QStringLiteral("+7"), 7, 7},
        CommandLineCase{"Exponent", QStringLiteral("1e308"), 1e308, 1e308},
        CommandLineCase{"BeyondTheLargestDouble", QStringLiteral("1e309"), kRefused, kRefused},
        CommandLineCase{"NotANumber", QStringLiteral("nan"), kRefused, kRefused},
        CommandLineCase{"Infinity", QStringLiteral("inf"), kRefused, kRefused},
        CommandLineCase{"Empty", QString(), kRefused, kRefused},
        CommandLineCase{"Letters", QStringLiteral("abc"), kRefused, kRefused},
        CommandLineCase{"LeadingNumberOnly", QStringLiteral("40abc"), kRefused, kRefused},
        CommandLineCase{"NulInside", QStringLiteral("2") + QChar(0) + QStringLiteral("0"), kRefused,
                        kRefused},
        CommandLineCase{"TwoPoints", QStringLiteral("1.2.3"), kRefused, kRefused},
        CommandLineCase{"Hexadecimal", QStringLiteral("0x10"), kRefused, kRefused}),
    tav::test::CaseName());

// A value and its text under each locale, which differ in the decimal separator alone.
struct TextCase {
    double value;
    const char* english;
    const char* german;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.value << " gives " << c.english;
}

class NumberToText : public ::testing::TestWithParam<TextCase> {};

// No grouping is written and no trailing zeros: 1234567.25 stays "1234567.25", and 20.0 becomes
// "20".
TEST_P(NumberToText, ShortestFormWithRegionalSeparator) {
    EXPECT_EQ(tav::numberToText(GetParam().value, english()),
              QString::fromUtf8(GetParam().english));
    EXPECT_EQ(tav::numberToText(GetParam().value, german()), QString::fromUtf8(GetParam().german));
}

// Values that went through float keep its error visible: 1.013f widened to double shows as
// 1.01300001144409, which is 15 significant digits. Negative zero gives "0" without a sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberToText,
    ::testing::Values(TextCase{-5.0 - 3.0, "-8", "-8"}, TextCase{-5.1 - 3.3, "-8.4", "-8,4"},
                      TextCase{static_cast<double>(1.013f), "1.01300001144409", "1,01300001144409"},
                      TextCase{1.02 * (((static_cast<double>(1.21f) * 0.99f) * 1.023f) * 0.92f),
                               "1.14996394561698", "1,14996394561698"},
                      TextCase{0.0, "0", "0"}, TextCase{-0.0, "0", "0"},
                      TextCase{70 * 1.3, "91", "91"}, TextCase{55.5 * 1.3, "72.15", "72,15"},
                      TextCase{1234567.25, "1234567.25", "1234567,25"},
                      TextCase{0.0005, "0.0005", "0,0005"}, TextCase{20.0, "20", "20"}),
    tav::test::PrintedName());

// A Currency has its own overload. Its four decimals are exact, so 0.8043 comes out as entered,
// and zeros at the end are dropped as for a double.
TEST(NumberToText, CurrencyGivesAtMostFourDecimals) {
    EXPECT_EQ(tav::numberToText(tav::Currency::fromDouble(0.8043), english()),
              QStringLiteral("0.8043"));
    EXPECT_EQ(tav::numberToText(tav::Currency::fromDouble(1.03), german()), QStringLiteral("1,03"));
    EXPECT_EQ(tav::numberToText(tav::Currency::fromInt(35), english()), QStringLiteral("35"));
}

// The text the 15-digit scientific form gives, trailing zeros dropped: the reference the fast
// conversion must match character for character.
QString fifteenDigitReference(double value, const QLocale& locale) {
    // Zero is handled first because it has no leading digit to scale by, and this also drops the
    // sign of -0.0.
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // One digit before the point and 14 after it make the 15. 1234.5 becomes
    // "1.23450000000000e+03"; the sign is left out here and put back at the end.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = scientific.indexOf(u'e');
    // Takes the digits without the point: the first one, then those from index 2 up to the "e".
    // For 1234.5 this is "123450000000000", with exponent 3.
    const QString digits = scientific.left(1) + scientific.mid(2, ePos - 2);
    const int exponent = scientific.mid(ePos + 1).toInt();
    // The whole part has exponent + 1 digits, "1234" in the example. With an exponent above 14
    // there are too few digits, and zeros fill the rest: 1e22 needs 23 places and has 15 digits.
    QString whole = exponent >= 0 ? digits.left(exponent + 1).leftJustified(exponent + 1, u'0')
                                  : QStringLiteral("0");
    // What is left after the whole part. Below 1 there are -exponent - 1 zeros in front: 0.0005
    // has exponent -4, so three zeros precede the 5, and the loop then removes the zeros behind
    // it.
    QString fraction =
        exponent >= 0 ? digits.mid(exponent + 1) : QString(-exponent - 1, u'0') + digits;
    while (fraction.endsWith(u'0')) fraction.chop(1);
    QString text = value < 0 ? QStringLiteral("-") + whole : whole;
    // The separator is written only when decimals remain, so a whole number does not end in one.
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text;
}

// Compares the conversion with the reference on chosen values and on 40,000 drawn ones between
// about 1e-30 and 1e31.
TEST(NumberToText, MatchesTheFifteenDigitFormAcrossMagnitudes) {
    // The fixed seed gives the same values in each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> values{
        0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 999999999999999.5, 9.999999999999995,
        // Exact ties at the 16th digit, where rounding half up decides.
        1234567890123455.0, 0.5, 2.5e-15, 1.000000000000005, 9007199254740993.0,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::epsilon()};
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        // Every second drawn value is negated, to cover the sign along with the digits.
        values.push_back(i % 2 == 0 ? value : -value);
        // Two decimals at most, like 17.48. A drawn value below 0.005 becomes 0 here, so zero is
        // checked as well.
        values.push_back(std::round(value * 100) / 100);  // catalogue-like figures
    }
    for (const double value : values) {
        // ASSERT ends the test at the first mismatch, where EXPECT could print tens of thousands.
        // Seventeen significant digits are enough to identify a double, so the printed value can
        // be put into the list above.
        ASSERT_EQ(tav::numberToText(value, english()), fifteenDigitReference(value, english()))
            << std::setprecision(17) << value;
        ASSERT_EQ(tav::numberToText(value, german()), fifteenDigitReference(value, german()))
            << std::setprecision(17) << value;
    }
}

// Values at the edges of the short forms: 15 significant digits or fewer, 16 and 17, the
// smallest normal double and the subnormal ones below it, whose shortest forms have fewer digits
// than their 15-digit rounding.
TEST(NumberToText, MatchesTheFifteenDigitFormAtTheEdgesOfShortForms) {
    // The list below takes this value and its neighbour towards zero, the largest subnormal
    // double.
    const double smallestNormal = std::numeric_limits<double>::min();
    for (const double value :
         {136.4, 17.1, 0.1, 1e22, 123456789012345.0, 12345678901234.5, 1.23456789012345e-300,
          1234567890123456.0, 0.12345678901234567, 999999999999999.0, 9999999999999999.0,
          smallestNormal, std::nextafter(smallestNormal, 0.0), 3e-320, 5e-324,
          std::nextafter(136.4, 200.0), std::nextafter(17.1, 0.0),
          // 16 and 17 digits whose last two lie near "50", where the shortest form cannot tell
          // the rounding, and just outside.
          1.2345678901234547, 1.2345678901234548, 1.2345678901234549, 1.234567890123455,
          1.2345678901234551, 1.2345678901234552, 1.2345678901234553, 9.9999999999999953,
          0.30000000000000004, 63.100000722408294,
          // Whole numbers below 10^15 are their own digits; from 10^15 on they are rounded.
          4.0, 18786.0, 1.0, 1e15, 1e16, 1234567890123456789.0,
          // Figures of up to four decimals are read as a whole number of ten-thousandths and
          // less; past 15 digits or four decimals the conversion decides.
          0.05, 15.7, 2554.0, 0.0001, 0.00015, 1.23456, 99999999999999.9, 999999999999999.9,
          12345678901.2345}) {
        // Both signs are tried, since the sign must not affect how the digits are rounded.
        for (const double signedValue : {value, -value}) {
            EXPECT_EQ(tav::numberToText(signedValue, english()),
                      fifteenDigitReference(signedValue, english()))
                << std::setprecision(17) << signedValue;
            EXPECT_EQ(tav::numberToText(signedValue, german()),
                      fifteenDigitReference(signedValue, german()))
                << std::setprecision(17) << signedValue;
        }
    }
}

// Rounded to 15 digits the largest doubles would pass the largest double and read as an
// overflow; their text is cut to 1.79769313486231e308 so that it reads back.
TEST(NumberToText, LargestDoublesStayReadable) {
    // The largest double is about 1.7976931348623157e308. To 15 digits that rounds up to
    // 1.79769313486232e308, which no double can hold.
    const double largest = std::numeric_limits<double>::max();
    for (const double value :
         {largest, -largest, std::nextafter(largest, 0.0), 1.797693134862315e308}) {
        for (const QLocale& locale : {english(), german()}) {
            const QString text = tav::numberToText(value, locale);
            // Even a number this large is written out in full, without an exponent.
            EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
            double read = 0;
            // The strict reading throws for a number beyond the range, so a text rounded upwards
            // would fail here. The message shows 20 characters of a text that is over 300 long.
            ASSERT_NO_THROW(read = tav::strictNumber(text, locale)) << text.left(20).toStdString();
            // Each value in the list must end at the same cut number, with its own sign kept.
            EXPECT_EQ(read, std::copysign(1.79769313486231e308, value));
        }
    }
    // The number at the cut itself comes through unchanged: its 15 digits and 294 zeros make the
    // 309 places of a number with exponent 308.
    EXPECT_EQ(tav::numberToText(1.79769313486231e308, english()),
              QStringLiteral("179769313486231") + QString(294, u'0'));
}

// A value, a display pattern and the text expected under each locale.
struct PatternCase {
    double value;
    const char* pattern;
    const char* english;
    const char* german;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.value << " as " << c.pattern << " gives " << c.english << " | " << c.german;
}

class DisplayPattern : public ::testing::TestWithParam<PatternCase> {};

// The pattern is written the same way for both locales: its "." and "," are placeholders, and the
// locale supplies the characters that appear in the text.
TEST_P(DisplayPattern, FormatsLikeTheDesignedDisplay) {
    const PatternCase& c = GetParam();
    const QString pattern = QString::fromUtf8(c.pattern);
    EXPECT_EQ(tav::formatNumber(c.value, pattern, english()), QString::fromUtf8(c.english))
        << c.pattern;
    EXPECT_EQ(tav::formatNumber(c.value, pattern, german()), QString::fromUtf8(c.german))
        << c.pattern;
}

// A "0" in the pattern is a digit that is shown even when it is zero, a "#" one that is shown when
// needed; "##0.##" writes 12 without a separator. Halves are rounded away from zero on the decimal
// form of the number: 2.675 gives 2.68 although the double lies slightly below it. A value that
// rounds to zero loses its minus sign, as -0.04 does. A carry may add a place: 99.96 becomes
// 100.0. Infinity and NaN ignore the pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayPattern,
    ::testing::Values(
        PatternCase{20, "0.0", "20.0", "20,0"}, PatternCase{-5, "0.0", "-5.0", "-5,0"},
        PatternCase{10.25, "0.0", "10.3", "10,3"}, PatternCase{-0.04, "0.0", "0.0", "0,0"},
        PatternCase{12.346, "#####0.00", "12.35", "12,35"},
        PatternCase{12.5, "#####0.00", "12.50", "12,50"},
        PatternCase{0.5, "#####0.0", "0.5", "0,5"}, PatternCase{1.125, "0.00", "1.13", "1,13"},
        PatternCase{2.675, "0.00", "2.68", "2,68"}, PatternCase{0.98, "##0.##", "0.98", "0,98"},
        PatternCase{12.5, "##0.##", "12.5", "12,5"}, PatternCase{12, "##0.##", "12", "12"},
        PatternCase{-2.456, "##0.##", "-2.46", "-2,46"}, PatternCase{7.15, "#0.0", "7.2", "7,2"},
        PatternCase{0.3, "#0.00", "0.30", "0,30"},
        PatternCase{1234.5, "##,##0.00", "1,234.50", "1.234,50"},
        PatternCase{1234567.891, "##,##0.00", "1,234,567.89", "1.234.567,89"},
        PatternCase{12345.6, "#,##0", "12,346", "12.346"},
        PatternCase{999.5, "#,##0", "1,000", "1.000"}, PatternCase{0, "#,##0", "0", "0"},
        PatternCase{99.96, "0.0", "100.0", "100,0"},
        PatternCase{std::numeric_limits<double>::infinity(), "##0.##", "inf", "inf"},
        PatternCase{-std::numeric_limits<double>::infinity(), "#0.00", "-inf", "-inf"},
        PatternCase{std::numeric_limits<double>::quiet_NaN(), "0.0", "nan", "nan"}),
    tav::test::PrintedName());

// ---- Regional formats beyond "." and ","

// The texts a user of the format types or sees for a number: the format's own form (its digits,
// its signs with their bidirectional marks) and ASCII digits with its separators.
struct RegionalCase {
    // A locale name as QLocale takes it, such as "ar_EG".
    const char* locale;
    const char* ownForm;    // -1234.5 as the format writes it
    const char* asciiForm;  // -1234.5 in ASCII digits with the format's separators
    const char* typed;      // -12.5 as a user types it on a keyboard with ASCII digits
};

void PrintTo(const RegionalCase& c, std::ostream* out) {
    *out << c.locale;
}

class RegionalFormat : public ::testing::TestWithParam<RegionalCase> {};

// Takes one format through both directions: the two spellings must read as the same number, and
// what the program writes must be the ASCII spelling.
TEST_P(RegionalFormat, ReadsTheOwnFormAndAsciiDigitsAlike) {
    const RegionalCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    // The expected text depends on the locale data that comes with Qt. If that data changes, the
    // test stops here with a message that says so, before the readings fail for a less obvious
    // reason.
    ASSERT_EQ(locale.toString(-1234.5), str(c.ownForm)) << "the format changed";
    for (const char* text : {c.ownForm, c.asciiForm})
        EXPECT_EQ(tav::tryStrictNumber(str(text), locale), -1234.5) << text;
    EXPECT_EQ(tav::tryStrictNumber(str(c.typed), locale), -12.5);
    EXPECT_DOUBLE_EQ(tav::lenientNumber(str(c.typed), locale), -12.5);
    // Ungrouped, the own form reads leniently too; grouping ends a lenient reading.
    QLocale ungrouped = locale;
    // numberToText writes no grouping, so the lenient reading is checked against Qt's own form
    // without it. The digits and signs stay those of the format.
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_DOUBLE_EQ(tav::lenientNumber(ungrouped.toString(-1234.5), locale), -1234.5);
    // The program writes ASCII digits and an ASCII minus with the format's decimal separator,
    // which is just what a user types. For sv_SE this differs from Qt's own form, whose minus is
    // U+2212.
    EXPECT_EQ(tav::numberToText(-12.5, locale), str(c.typed));
    EXPECT_EQ(tav::formatNumber(-1234.5, QStringLiteral("##,##0.0"), locale), str(c.asciiForm));
}

// The formats differ in several ways: an apostrophe (U+2019) or a no-break space (U+202F, U+00A0)
// between groups, the separators U+066C and U+066B, digits outside ASCII, a minus of U+2212 and
// invisible direction marks around the sign. bn_BD has its own digits but "," and "." as
// separators, so its ASCII form looks like the English one.
INSTANTIATE_TEST_SUITE_P(
    Formats, RegionalFormat,
    ::testing::Values(
        RegionalCase{"en_US", "-1,234.5", "-1,234.5", "-12.5"},
        RegionalCase{"de_DE", "-1.234,5", "-1.234,5", "-12,5"},
        RegionalCase{"de_CH", "-1\u2019234.5", "-1\u2019234.5", "-12.5"},
        RegionalCase{"fr_FR", "-1\u202F234,5", "-1\u202F234,5", "-12,5"},
        RegionalCase{"hi_IN", "-1,234.5", "-1,234.5", "-12.5"},
        RegionalCase{"ar_EG", "\u061C-\u0661\u066C\u0662\u0663\u0664\u066B\u0665",
                     "-1\u066C234\u066B5", "-12\u066B5"},
        RegionalCase{"fa_IR", "\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5",
                     "-1\u066C234\u066B5", "-12\u066B5"},
        RegionalCase{"ps_AF", "\u200E-\u200E\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5",
                     "-1\u066C234\u066B5", "-12\u066B5"},
        RegionalCase{"sv_SE", "\u22121\u00A0234,5", "-1\u00A0234,5", "-12,5"},
        RegionalCase{"bn_BD", "-\u09E7,\u09E8\u09E9\u09EA.\u09EB", "-1,234.5", "-12.5"}),
    tav::test::PrintedName());

// Grouped numbers are grouped as the format groups them, or the format does not read them back.
TEST(RegionalGrouping, FollowsTheFormatsOwnGrouping) {
    // hi_IN groups the last three digits and then pairs, so 1234567.5 is 12,34,567.50. es_ES and
    // pl_PL leave a number of four digits ungrouped, and es_ES groups one of five: 1234,50 but
    // 12.345,50.
    const struct {
        const char* locale;
        double value;
        const char* grouped;
    } cases[] = {
        {"en_US", 1234567.5, "1,234,567.50"}, {"de_DE", 1234.5, "1.234,50"},
        {"hi_IN", 1234567.5, "12,34,567.50"}, {"hi_IN", 12345.5, "12,345.50"},
        {"es_ES", 1234.5, "1234,50"},         {"es_ES", 12345.5, "12.345,50"},
        {"pl_PL", 1234.5, "1234,50"},         {"ar_EG", 1234567.5, "1\u066C234\u066C567\u066B50"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        // The comma in the pattern asks for grouping; where the separators go, if there are any,
        // is up to the locale.
        const QString text = tav::formatNumber(c.value, QStringLiteral("##,##0.00"), locale);
        EXPECT_EQ(text, str(c.grouped)) << c.locale;
        // A strict reading refuses groups of the wrong size, so writing has to follow the same
        // rule as reading.
        EXPECT_EQ(tav::tryStrictNumber(text, locale), c.value) << c.locale;
    }
}

// Every regional format Qt knows reads back the numbers it writes itself and those the program
// writes (the screens show both and read them again). The names of the formats that fail are
// listed.
TEST(EveryRegionalFormat, ReadsBackItsOwnNumbersAndTheProgramsNumbers) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // An empty or very short list would let the loop pass without checking much.
    ASSERT_GT(locales.size(), 300);
    QStringList failing;
    for (const QLocale& locale : locales) {
        // The values need at most four decimals, as many as the pattern below shows, so an exact
        // comparison is possible. Between them they cover small fractions, both signs, and numbers
        // of four, five and seven places, where grouping rules differ.
        for (const double value : {-5.5, -40.0, 1234.5, 0.0125, 99999.0, -1234567.5}) {
            // Three spellings of one number: Qt's own with as many digits as it needs, the
            // program's plain text and the program's grouped display.
            const QString texts[] = {
                locale.toString(value, 'f', QLocale::FloatingPointShortest),
                tav::numberToText(value, locale),
                tav::formatNumber(value, QStringLiteral("#,##0.0###"), locale)};
            for (const QString& text : texts) {
                // An empty optional is unequal to any double, so a text that cannot be read counts
                // as failing, just as one read wrongly does.
                if (tav::tryStrictNumber(text, locale) != value)
                    failing.append(locale.name() + u' ' + text);
            }
            // The lenient reading gets the plain text alone, because a group separator would end
            // it early.
            if (tav::lenientNumber(tav::numberToText(value, locale), locale) != value)
                failing.append(locale.name() + QStringLiteral(" lenient ") +
                               tav::numberToText(value, locale));
        }
    }
    // The failures are collected so that one run shows the extent of a problem; 40 of them are
    // printed at most.
    EXPECT_TRUE(failing.isEmpty()) << failing.size() << " failing, among them "
                                   << failing.mid(0, 40).join(u" | ").toStdString();
}

TEST(EveryRegionalFormat, WritesQueryNumbersInTheDotForm) {
    for (const char* name : {"en_US", "de_DE", "fr_FR", "ar_EG", "fa_IR", "bn_BD"}) {
        // Sets the default locale for one pass of the loop. The calls below take no locale, so
        // this is the way a regional format could reach them.
        const tav::test::ScopedLocale locale{QLocale(QString::fromLatin1(name))};
        EXPECT_EQ(tav::dotNumberText(-8.4), str("-8.4")) << name;
        // A raw value of 10125 is 1.0125, with "." even where the locale writes "," or U+066B.
        EXPECT_EQ(tav::dotNumberText(tav::Currency::fromRaw(10125)), str("1.0125")) << name;
        // Here the number is first written for display and then brought back to the dot form; the
        // sign and digits are ASCII in both.
        EXPECT_EQ(tav::dotForm(tav::numberToText(-1234.5)), str("-1234.5")) << name;
    }
}

// A format read once writes every number as the regional format itself writes it: the decimal
// separator, the grouping, the texts of the numbers that are none.
TEST(EveryRegionalFormat, ReadOnceWritesAsTheFormatItself) {
    // Among the values are one that rounds to zero with a sign (-0.004), one with more places than
    // the 15 kept digits (1e21), and infinity and NaN, which have texts instead of digits.
    const double values[] = {-1234567.125,
                             -12.5,
                             -0.004,
                             0.0,
                             0.5,
                             17.0954321,
                             136.4,
                             2554.0,
                             1e21,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // Patterns with and without grouping, with fixed and optional decimals, and one with no
    // decimals at all.
    const QString patterns[] = {str("#####0.00"), str("#####0.0"),   str("0"),
                                str("##,##0.00"), str("#,##0.0###"), str("0.###")};
    for (const char* name : {"en_US", "de_DE", "fr_FR", "ar_EG", "hi_IN", "pl_PL"}) {
        const QLocale locale(QString::fromLatin1(name));
        // One NumberFormat serves all values and patterns of its locale, so anything a call left
        // behind in it would show in the calls after it.
        const tav::NumberFormat readOnce(locale);
        for (const double value : values) {
            // The overload that takes a QLocale is the reference here; the tests above check its
            // texts directly.
            EXPECT_EQ(tav::numberToText(value, readOnce), tav::numberToText(value, locale))
                << name << " " << value;
            for (const QString& pattern : patterns) {
                EXPECT_EQ(tav::formatNumber(value, pattern, readOnce),
                          tav::formatNumber(value, pattern, locale))
                    << name << " " << value << " " << pattern.toStdString();
            }
        }
    }
    // Made without a format, it takes the default format of the moment.
    const tav::test::ScopedLocale german{QLocale(str("de_DE"))};
    EXPECT_EQ(tav::formatNumber(1234.5, str("##,##0.00"), tav::NumberFormat()), str("1.234,50"));
    // The plain text follows the default as well: a comma for German, without a locale being
    // passed.
    EXPECT_EQ(tav::numberToText(-0.25, tav::NumberFormat()), str("-0,25"));
}

// dotForm works on a text with more than a number in it and replaces both of its decimal commas.
// sortsBefore compares by character code: "-" comes before the digits, and the digits before the
// letters.
TEST(TextHelpers, DotFormAndOrdinalOrder) {
    EXPECT_EQ(tav::dotForm(QStringLiteral("1,5 and 2,25")), QStringLiteral("1.5 and 2.25"));
    EXPECT_EQ(tav::dotForm(str("1\u066B5")), QStringLiteral("1.5"));
    EXPECT_TRUE(tav::sortsBefore(QStringLiteral("-8"), QStringLiteral("0")));
    // Equal texts do not come before each other, as a strict ordering requires.
    EXPECT_FALSE(tav::sortsBefore(QStringLiteral("0"), QStringLiteral("0")));
    EXPECT_FALSE(tav::sortsBefore(QStringLiteral("N/A"), QStringLiteral("0")));
    EXPECT_FALSE(tav::sortsBefore(QStringLiteral("8"), QStringLiteral("0")));
    // Capital letters have lower codes than small ones, so R134a and r134a stay two different
    // texts in a fixed order.
    EXPECT_TRUE(
        tav::sortsBefore(QStringLiteral("R134a"), QStringLiteral("r134a")));  // case-sensitive
}

// A value, the number of decimals it is displayed with, and the Currency the displayed figure
// amounts to.
struct ShownCase {
    const char* name;
    double value;
    int decimals;
    std::optional<qint64> raw;  // the Currency's value in ten-thousandths; none when none
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.name;
}

class ShownCurrency : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownCurrency, RoundsAsTheDisplayRounds) {
    const ShownCase& c = GetParam();
    const std::optional<tav::Currency> shown = tav::shownCurrency(c.value, c.decimals);
    // Must hold before the values are compared, since the result is dereferenced when the case
    // expects a value.
    ASSERT_EQ(shown.has_value(), c.raw.has_value());
    if (c.raw) {
        EXPECT_EQ(shown->raw(), *c.raw);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShownCurrency,
    ::testing::Values(ShownCase{"TwoDecimalsKept", 17.48, 2, 174800},
                      ShownCase{"HalfRoundsUp", 0.125, 2, 1300},
                      ShownCase{"DecimalFormOfTheDoubleDecides", 2.675, 2, 26800},
                      ShownCase{"NegativeHalfRoundsAwayFromZero", -1.005, 2, -10100},
                      ShownCase{"CarryIntoTheWholeNumber", 9.996, 2, 100000},
                      ShownCase{"NoDecimals", 12.5, 0, 130000},
                      ShownCase{"BeyondTheRangeOfCurrency", 1e300, 2, std::nullopt},
                      ShownCase{"NotANumber", std::nan(""), 2, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the regional format, the value is the one its display reads back as.
TEST(ShownCurrencyOfADisplay, EqualsTheDisplayedTextReadBackInEveryRegionalFormat) {
    // Seeded with a constant, so the same values are drawn again when a failure is looked into.
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> capacity(-500.0, 5000.0);
    for (const char* name : {"en_US", "de_DE", "fr_FR", "ar_EG", "hi_IN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        for (int i = 0; i < 2000; ++i) {
            // The first 1,000 values are arbitrary. The others are whole numbers divided by 200,
            // that is multiples of 0.005, so many of them lie on a rounding tie: 535 / 200 is
            // 2.675.
            const double value = i < 1000 ? capacity(random) : std::round(capacity(random)) / 200;
            // The pattern shows two decimals, matching the 2 passed to shownCurrency below; the
            // two have to be changed together.
            const QString shown = tav::formatNumber(value, str("#####0.00"), locale);
            // Both sides are optionals, so a display that could not be read back would fail here
            // too. The values stay within 5,000 and fit a Currency easily.
            EXPECT_EQ(tav::shownCurrency(value, 2), tav::tryStrictCurrency(shown, locale))
                << name << " " << std::setprecision(17) << value;
        }
    }
}

}  // namespace
