#include "NumberText.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tav {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

constexpr int kSignificantDigits = 15;

// |value| rounded to 15 significant digits: d.dddddddddddddd x 10^exponent.
struct RoundedDigits {
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;
};

// The slow, always exact path: the engine's own 15-digit scientific form.
RoundedDigits roundedByScientificText(double magnitude) {
    const QByteArray scientific = QByteArray::number(magnitude, 'e', kSignificantDigits - 1);
    RoundedDigits out;
    out.digits[0] = scientific[0];
    for (int i = 1; i < kSignificantDigits; ++i) out.digits[i] = scientific[i + 1];
    out.exponent = std::atoi(scientific.constData() + kSignificantDigits + 2);
    return out;
}

// The 17 correctly rounded digits of the shortest conversion decide the 15-digit rounding
// unless they end in "50", where only the exact value can tell a tie (rare: the slow path).
RoundedDigits roundedDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::scientific, 16);
    if (error != std::errc() || (buffer[16] == '5' && buffer[17] == '0'))
        return roundedByScientificText(magnitude);
    RoundedDigits out;
    out.digits[0] = buffer[0];
    for (int i = 1; i < kSignificantDigits; ++i) out.digits[i] = buffer[i + 1];
    std::from_chars(buffer.data() + 19 + (buffer[19] == '+' ? 1 : 0), end, out.exponent);
    if (buffer[16] >= '5') {
        int i = kSignificantDigits - 1;
        for (; i >= 0 && out.digits[i] == '9'; --i) out.digits[i] = '0';
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits[0] = '1';
            ++out.exponent;
        }
    }
    return out;
}

// The decimal digits of |value| rounded to 15 significant digits, split at the decimal point.
struct DecimalDigits {
    QString whole;     // at least one digit
    QString fraction;  // possibly empty
};

DecimalDigits decimalDigits(double magnitude) {
    const RoundedDigits rounded = roundedDigits(magnitude);
    const QLatin1String digits(rounded.digits.data(), kSignificantDigits);
    const int exponent = rounded.exponent;
    DecimalDigits out;
    if (exponent >= 0) {
        out.whole = QString(digits.left(exponent + 1)).leftJustified(exponent + 1, u'0');
        out.fraction = QString(digits.mid(exponent + 1));
    } else {
        out.whole = QStringLiteral("0");
        out.fraction = QString(-exponent - 1, u'0') + digits;
    }
    return out;
}

// Adds one unit in the last place of a digit string; returns true when it carried out.
bool incrementDigits(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

QString stripLeadingZeros(const QString& digits, qsizetype keep) {
    qsizetype start = 0;
    while (start < digits.size() - keep && digits[start] == u'0') ++start;
    return digits.mid(start);
}

QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace

double lenientNumber(const QString& text, const QLocale& locale) {
    const QString regionalPoint = locale.decimalPoint();
    QString number;
    bool seenSign = false;
    bool seenDigitOrPoint = false;
    bool seenPoint = false;
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if ((c == u'-' || c == u'+') && !seenSign && !seenDigitOrPoint) {
            seenSign = true;
            number += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            seenDigitOrPoint = true;
            number += c;
        } else if ((c == u'.' || QString(c) == regionalPoint) && !seenPoint) {
            seenPoint = seenDigitOrPoint = true;
            number += u'.';
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);  // QString::toDouble always uses the C locale
    return ok ? value : 0.0;
}

double strictNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw ConversionError("Type mismatch");
    return value;
}

Currency strictCurrency(const QString& text, const QLocale& locale) {
    return Currency::fromDouble(strictNumber(text, locale));
}

QString numberToText(double value, const QLocale& locale) {
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    RoundedDigits rounded = roundedDigits(std::fabs(value));
    // Rounded to 15 digits the largest doubles pass the largest double; their text is cut
    // instead, so that it still reads back.
    constexpr std::string_view largestDigits = "179769313486231";
    const std::string_view digits(rounded.digits.data(), kSignificantDigits);
    if (rounded.exponent > 308 || (rounded.exponent == 308 && digits > largestDigits)) {
        std::copy(largestDigits.begin(), largestDigits.end(), rounded.digits.begin());
        rounded.exponent = 308;
    }
    int significant = kSignificantDigits;
    while (rounded.digits[significant - 1] == '0') --significant;
    const int exponent = rounded.exponent;
    const int wholeDigits = std::max(exponent + 1, 1);
    const int fractionDigits = std::max(significant - exponent - 1, 0);

    QString text;
    text.reserve(1 + wholeDigits + 1 + fractionDigits);
    if (value < 0)
        text += u'-';
    const auto digitAt = [&rounded](int index) {
        return QChar(u'0' + (rounded.digits[index] - '0'));
    };
    for (int i = 0; i < wholeDigits; ++i)
        text += (exponent >= 0 && i < significant) ? digitAt(i) : QChar(u'0');
    if (fractionDigits > 0) {
        text += locale.decimalPoint();
        for (int i = 0; i < fractionDigits; ++i) {
            const int index = exponent + 1 + i;  // the digit of 10^-(i+1)
            text += index >= 0 ? digitAt(index) : QChar(u'0');
        }
    }
    return text;
}

QString numberToText(Currency value, const QLocale& locale) {
    return numberToText(value.toDouble(), locale);
}

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    if (!std::isfinite(value))
        return locale.toString(value);
    const qsizetype pointPos = pattern.indexOf(u'.');
    const QString wholePattern = pointPos < 0 ? pattern : pattern.left(pointPos);
    const QString fractionPattern = pointPos < 0 ? QString() : pattern.mid(pointPos + 1);
    const qsizetype minWhole = wholePattern.count(u'0');
    const bool grouped = wholePattern.contains(u',');
    const qsizetype maxFraction = fractionPattern.count(u'0') + fractionPattern.count(u'#');
    const qsizetype minFraction = fractionPattern.lastIndexOf(u'0') + 1;

    DecimalDigits d = decimalDigits(std::fabs(value));
    if (d.fraction.size() > maxFraction) {
        const bool roundUp = d.fraction[maxFraction] >= u'5';
        d.fraction.truncate(maxFraction);
        if (roundUp && incrementDigits(d.fraction) && incrementDigits(d.whole))
            d.whole.prepend(u'1');
    }
    while (d.fraction.size() > minFraction && d.fraction.endsWith(u'0')) d.fraction.chop(1);
    while (d.fraction.size() < minFraction) d.fraction += u'0';

    QString whole = stripLeadingZeros(d.whole, 0);
    while (whole.size() < minWhole) whole.prepend(u'0');
    if (grouped)
        whole = groupDigits(whole, locale.groupSeparator());

    const bool isZero =
        QString(d.whole + d.fraction).count(u'0') == d.whole.size() + d.fraction.size();
    QString text = (value < 0 && !isZero) ? QStringLiteral("-") : QString();
    text += whole;
    if (!d.fraction.isEmpty())
        text += locale.decimalPoint() + d.fraction;
    return text;
}

QString dotForm(const QString& text) {
    QString out = text;
    return out.replace(u',', u'.');
}

bool sortsBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

}  // namespace tav
