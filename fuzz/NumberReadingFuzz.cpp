// The number readings of typed texts: the lenient reading never fails and gives a finite number;
// whatever the strict reading accepts is finite, and its text form reads back to the same text
// under both readings; the Currency reading agrees with it or reports an overflow; the command
// line's reading gives finite numbers whose text form it reads back.

#include "Errors.h"
#include "FuzzSupport.h"
#include "NumberText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <optional>

using namespace tav;
using tav::fuzz::require;

namespace {

void checkStrictReading(const QString& text, const QLocale& locale) {
    double strict = 0;
    try {
        strict = strictNumber(text, locale);
    } catch (const ConversionError&) {
        return;
    }
    require(std::isfinite(strict), "the strict reading gives a finite number", text);
    const QString shown = numberToText(strict, locale);
    double again = 0;
    try {
        again = strictNumber(shown, locale);
    } catch (const ConversionError&) {
        tav::fuzz::fail("the text form of a number reads strictly", text + u" -> " + shown);
    }
    require(numberToText(again, locale) == shown, "the text form reads back to the same text",
            text + u" -> " + shown);
    require(lenientNumber(shown, locale) == again,
            "the lenient reading of a number's text form equals the strict one", shown);
    try {
        const Currency currency = strictCurrency(text, locale);
        require(std::fabs(currency.toDouble() - strict) <= 0.00005 + std::fabs(strict) * 1e-15,
                "the Currency reading is the number to four decimals", text);
    } catch (const OverflowError&) {
        require(std::fabs(strict) >= 922337203685477.5, "only numbers beyond the range overflow",
                text);
    }
}

// Whatever the command line takes is finite, and its regional text is taken as the same number.
void checkCommandLineReading(const QString& text, const QLocale& locale) {
    const std::optional<double> value = commandLineNumber(text, locale);
    if (!value)
        return;
    require(std::isfinite(*value), "the command-line reading gives a finite number", text);
    const QString shown = numberToText(*value, locale);
    const std::optional<double> again = commandLineNumber(shown, locale);
    require(again && numberToText(*again, locale) == shown,
            "the text form of a command-line number reads back to the same text",
            text + u" -> " + shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QLocale& locale = input.ConsumeBool() ? tav::fuzz::german() : tav::fuzz::english();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    require(std::isfinite(lenientNumber(text, locale)), "the lenient reading gives a finite number",
            text);
    checkStrictReading(text, locale);
    checkCommandLineReading(text, locale);
    return 0;
}
