// Number to text and the display patterns, on any double and any Currency: the text form has no
// exponent and no grouping and reads back (strictly) to a number that shows the same text, within
// 15 significant digits of the value; a Currency of at most 15 digits comes back exactly; a
// display pattern's text reads back within half a unit of its last decimal. Any pattern text at
// all formats without failing.

#include "Errors.h"
#include "FuzzSupport.h"
#include "NumberText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstring>

using namespace tav;
using tav::fuzz::require;

namespace {

QString described(double value, const QString& text) {
    return QString::number(value, 'g', 17) + u" -> \"" + text + u'"';
}

void checkNumberToText(double value, const QLocale& locale) {
    const QString text = numberToText(value, locale);
    if (!std::isfinite(value))
        return;
    require(!text.contains(u'e') && !text.contains(u'E') && !text.contains(locale.groupSeparator()),
            "the text form has no exponent and no grouping", described(value, text));
    double back = 0;
    try {
        back = strictNumber(text, locale);
    } catch (const ConversionError&) {
        tav::fuzz::fail("the text form reads strictly", described(value, text));
    }
    require(numberToText(back, locale) == text, "the text form reads back to the same text",
            described(value, text));
    require(std::fabs(back - value) <= std::fabs(value) * 1e-14 || std::fabs(value) < 1e-300,
            "the text form keeps 15 significant digits", described(value, text));
}

void checkCurrencyText(qint64 raw, const QLocale& locale) {
    const Currency value = Currency::fromRaw(raw);
    const QString text = numberToText(value, locale);
    if (raw <= -1'000'000'000'000'000 || raw >= 1'000'000'000'000'000)
        return;  // more than 15 digits: the text keeps the first 15
    try {
        require(strictCurrency(text, locale) == value, "a Currency of 15 digits reads back exactly",
                QString::number(raw) + u" -> " + text);
    } catch (const ConversionError&) {
        tav::fuzz::fail("a Currency's text reads strictly", text);
    }
}

struct Pattern {
    const char* text;
    int decimals;  // at most this many decimals are shown
};

constexpr std::array<Pattern, 8> kPatterns{{{"0.0", 1},
                                            {"#0.00", 2},
                                            {"##0.##", 2},
                                            {"##,##0.00", 2},
                                            {"#,##0", 0},
                                            {"0", 0},
                                            {"0.0000", 4},
                                            {"#,##0.0###", 4}}};

void checkPattern(double value, const Pattern& pattern, const QLocale& locale) {
    const QString patternText = QString::fromLatin1(pattern.text);
    const QString text = formatNumber(value, patternText, locale);
    if (!std::isfinite(value) || std::fabs(value) > 1e300)
        return;
    double back = 0;
    try {
        back = strictNumber(text, locale);
    } catch (const ConversionError&) {
        tav::fuzz::fail("a display pattern's text reads strictly",
                        patternText + u": " + described(value, text));
    }
    const qsizetype point = text.indexOf(locale.decimalPoint());
    require(point < 0 || text.size() - point - 1 <= pattern.decimals,
            "a display pattern shows no more decimals than it has places",
            patternText + u": " + described(value, text));
    const double halfUnit = 0.5 * std::pow(10.0, -pattern.decimals);
    require(std::fabs(back - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 1e-14,
            "a display pattern's text is the value rounded to its decimals",
            patternText + u": " + described(value, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QLocale& locale = input.ConsumeBool() ? tav::fuzz::german() : tav::fuzz::english();
    const auto bits = input.ConsumeIntegral<quint64>();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // Every bit pattern is a double; a short input still gives ordinary values through a ratio.
    if (input.ConsumeBool())
        value = static_cast<double>(static_cast<qint64>(bits)) / std::pow(10.0, bits % 23);

    checkNumberToText(value, locale);
    checkCurrencyText(static_cast<qint64>(bits), locale);
    checkPattern(value, kPatterns[input.ConsumeIntegralInRange<size_t>(0, kPatterns.size() - 1)],
                 locale);
    const std::string anyPattern = input.ConsumeRemainingBytesAsString();
    formatNumber(value, QString::fromUtf8(anyPattern.data(), qsizetype(anyPattern.size())), locale);
    return 0;
}
