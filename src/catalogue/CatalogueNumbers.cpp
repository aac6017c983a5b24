/*
 * Converts between numbers and the text of the catalogue files, the same under any regional
 * setting. Writing goes through the C locale; reading filters the characters itself and leaves the
 * conversion to std::from_chars.
 */
#include "CatalogueNumbers.h"

#include <QLocale>

#include <charconv>
#include <string>

namespace tav::catalogue {

QString fileNumber(double value) {
    if (value == 0)
        return QStringLiteral("0");  // also -0
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> fileNumberReading(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    // A number of the files is short: its digits are copied onto the stack, a longer one into
    // the heap.
    constexpr qsizetype kShort = 64;
    char shortBuffer[kShort];
    std::string longBuffer;
    char* ascii = shortBuffer;
    // Each character adds at most one byte below, so a buffer of the trimmed length is enough.
    if (trimmed.size() > kShort) {
        longBuffer.resize(static_cast<size_t>(trimmed.size()));
        ascii = longBuffer.data();
    }
    qsizetype size = 0;
    bool separator = false;
    bool digit = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            ascii[size++] = static_cast<char>(c);
        } else if ((c == u'.' || c == u',') && !separator) {
            // A second separator is refused further down: "1,5" reads as 1.5, "1,234.5" as
            // nothing.
            separator = true;
            ascii[size++] = '.';
        } else if ((c == u'-' || c == u'+') && i == 0) {
            // std::from_chars takes no leading plus, so "+5" is passed on as "5".
            if (c == u'-')
                ascii[size++] = '-';
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty cell and a lone sign or separator.
    if (!digit)
        return std::nullopt;
    double value = 0;
    const char* end = ascii + size;
    const auto [stop, error] = std::from_chars(ascii, end, value);
    // A number out of the range of a double ends here as well.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<double> numberOf(const DbValue& value) {
    // Beyond 2^53 the conversion to double may round.
    if (const auto* whole = std::get_if<qint64>(&value))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return std::nullopt;
}

}  // namespace tav::catalogue
