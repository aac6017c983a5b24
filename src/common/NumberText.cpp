#include "NumberText.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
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

// Adds one unit in the 15th digit.
void roundUp(RoundedDigits& rounded) {
    int i = kSignificantDigits - 1;
    for (; i >= 0 && rounded.digits[i] == '9'; --i) rounded.digits[i] = '0';
    if (i >= 0) {
        ++rounded.digits[i];
    } else {
        rounded.digits[0] = '1';
        ++rounded.exponent;
    }
}

// The 17 correctly rounded digits decide the 15-digit rounding unless they end in "50", where
// only the exact value can tell a tie (rare: the slow path).
RoundedDigits roundedBySeventeenDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::scientific, 16);
    if (error != std::errc() || (buffer[16] == '5' && buffer[17] == '0'))
        return roundedByScientificText(magnitude);
    RoundedDigits out;
    out.digits[0] = buffer[0];
    for (int i = 1; i < kSignificantDigits; ++i) out.digits[i] = buffer[i + 1];
    std::from_chars(buffer.data() + 19 + (buffer[19] == '+' ? 1 : 0), end, out.exponent);
    if (buffer[16] >= '5')
        roundUp(out);
    return out;
}

// The shortest round-trip form of a normal double (the quickest conversion) decides too:
// - with at most 15 significant digits (most catalogue figures) it is the 15-digit rounding, as a
//   decimal of 15 digits reads as a double that comes back as the same 15 digits;
// - with 16 or 17 it lies within 1.1 units of the 17th digit of the exact value, so its 16th and
//   17th digits round as the exact value does unless they are near "50" (48 to 52: the
//   seventeen-digit way).
// Subnormal doubles have fewer digits of precision and take the seventeen-digit way.
RoundedDigits roundedDigits(double magnitude) {
    // A figure of at most four decimals (the catalogue's) is n / 10^k for a whole n below 10^15:
    // when that quotient, rounded as division rounds, is the double itself, n's digits are its
    // 15-digit rounding (a decimal of 15 digits reads as a double that comes back as the same
    // 15 digits). Both n and 10^k are exact doubles, so the test is exact.
    constexpr std::array<double, 5> kPowers{1, 10, 100, 1000, 10000};
    if (magnitude < 1e15) {
        for (size_t places = 0; places < kPowers.size(); ++places) {
            const double whole = std::nearbyint(magnitude * kPowers[places]);
            if (whole >= 1e15)
                break;
            if (whole < 1 || whole / kPowers[places] != magnitude)
                continue;
            std::array<char, 20> text{};
            const auto end =
                std::to_chars(text.data(), text.data() + text.size(), std::uint64_t(whole)).ptr;
            RoundedDigits out;
            out.digits.fill('0');
            std::copy(text.data(), end, out.digits.begin());
            out.exponent = static_cast<int>(end - text.data()) - 1 - static_cast<int>(places);
            return out;
        }
    }
    if (!std::isfinite(magnitude) || !(magnitude >= std::numeric_limits<double>::min()))
        return roundedBySeventeenDigits(magnitude);
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::scientific);
    if (error != std::errc())
        return roundedBySeventeenDigits(magnitude);
    // d[.ddd]e(+|-)xx, with at most 17 digits.
    constexpr int kMostDigits = 17;
    std::array<char, kMostDigits> digits;
    digits.fill('0');
    digits[0] = buffer[0];
    const char* at = buffer.data() + 1;
    if (*at == '.') {
        for (int count = 1; *++at != 'e' && count < kMostDigits; ++count)
            digits[static_cast<size_t>(count)] = *at;
        if (*at != 'e')
            return roundedBySeventeenDigits(magnitude);
    }
    RoundedDigits out;
    std::copy_n(digits.begin(), kSignificantDigits, out.digits.begin());
    ++at;  // the 'e'
    if (*at == '+')
        ++at;
    std::from_chars(at, end, out.exponent);
    const int beyond = (digits[15] - '0') * 10 + (digits[16] - '0');
    if (beyond >= 48 && beyond <= 52)
        return roundedBySeventeenDigits(magnitude);
    if (beyond > 52)
        roundUp(out);
    return out;
}

// The decimal digits of |value| rounded to 15 significant digits, split at the decimal point.
// Short digit strings stay inside the string object: no allocation for the usual figures.
struct DecimalDigits {
    std::string whole;     // at least one digit
    std::string fraction;  // possibly empty
};

DecimalDigits decimalDigits(double magnitude) {
    const RoundedDigits rounded = roundedDigits(magnitude);
    const std::string_view digits(rounded.digits.data(), kSignificantDigits);
    const int exponent = rounded.exponent;
    DecimalDigits out;
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<size_t>(exponent) + 1;
        out.whole = digits.substr(0, wholeDigits);
        out.whole.resize(wholeDigits, '0');
        if (wholeDigits < digits.size())
            out.fraction = digits.substr(wholeDigits);
    } else {
        out.whole = "0";
        out.fraction.assign(static_cast<size_t>(-exponent - 1), '0');
        out.fraction += digits;
    }
    return out;
}

// Adds one unit in the last place of a digit string; returns true when it carried out.
bool incrementDigits(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The magnitude's 15-digit decimal form rounded half away from zero to at most maxFraction
// decimals.
DecimalDigits roundedDecimalDigits(double value, size_t maxFraction) {
    DecimalDigits d = decimalDigits(std::fabs(value));
    if (d.fraction.size() > maxFraction) {
        const bool roundUp = d.fraction[maxFraction] >= '5';
        d.fraction.resize(maxFraction);
        if (roundUp && incrementDigits(d.fraction) && incrementDigits(d.whole))
            d.whole.insert(d.whole.begin(), '1');
    }
    return d;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const size_t start = digits.find_first_not_of('0');
    return start == std::string_view::npos ? std::string_view() : digits.substr(start);
}

// The grouping the format writes; it reads grouped numbers only in this grouping too.
DigitGrouping groupingOf(const QLocale& locale) {
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString separator = grouped.groupSeparator();
    const QStringList groups =
        grouped.toString(Q_INT64_C(123456789012345678)).split(separator, Qt::SkipEmptyParts);
    if (separator.isEmpty() || groups.size() < 3)
        return {};
    // The digits may lie outside the basic plane (two code units each): count code points.
    const auto length = [](const QString& group) { return group.toUcs4().size(); };
    DigitGrouping out;
    out.least = length(groups.last());
    out.higher = std::max<qsizetype>(length(groups[groups.size() - 2]), 1);
    qint64 power = 1;
    for (qsizetype i = 0; i < out.least; ++i) power *= 10;
    out.first = 1;
    while (out.first < 4 && !grouped.toString(power).contains(separator)) {
        power *= 10;
        ++out.first;
    }
    return out;
}

QString groupDigits(std::string_view digits, const QString& separator,
                    const DigitGrouping& grouping) {
    const auto size = static_cast<qsizetype>(digits.size());
    if (size < grouping.least + grouping.first)
        return QLatin1String(digits.data(), size);
    // Whether a separator stands before the digit that has this many digits from it to the end.
    const auto startsGroup = [&grouping](qsizetype fromRight) {
        return fromRight == grouping.least ||
               (fromRight > grouping.least && (fromRight - grouping.least) % grouping.higher == 0);
    };
    QString out;
    for (qsizetype i = 0; i < size; ++i) {
        if (i > 0 && startsGroup(size - i))
            out += separator;
        out += QLatin1Char(digits[static_cast<size_t>(i)]);
    }
    return out;
}

}  // namespace

QString withAsciiDigitsAndSigns(const QString& text, const QLocale& locale) {
    QString out = text;
    // Some formats write bidirectional marks around the sign ("\u061C-" in ar_EG), which the
    // format's own reading refuses; the plain sign means the same.
    const QString negative = locale.negativeSign();
    const QString positive = locale.positiveSign();
    if (negative != u"-" && out.startsWith(negative))
        out.replace(0, negative.size(), u'-');
    else if (positive != u"+" && out.startsWith(positive))
        out.replace(0, positive.size(), u'+');
    const QString zero = locale.zeroDigit();
    if (zero == u"0")
        return out;
    const char32_t zeroCode = zero.toUcs4().value(0);
    QString ascii;
    ascii.reserve(out.size());
    for (const char32_t c : out.toUcs4()) {
        if (c >= zeroCode && c <= zeroCode + 9)
            ascii += QChar(u'0' + static_cast<char16_t>(c - zeroCode));
        else
            ascii += QString::fromUcs4(&c, 1);
    }
    return ascii;
}

double lenientNumber(const QString& typed, const QLocale& locale) {
    const QString regionalPoint = locale.decimalPoint();
    const QString text = withAsciiDigitsAndSigns(typed, locale);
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

namespace {

// Qt refuses numbers grouped as the format groups them when the first group is shorter than the
// format's minimum for grouping: es_ES writes 1234 and 12.345, and reads neither "1.234" nor its
// own "1.234.567". A whole part grouped at the format's places reads as the digits alone.
std::optional<double> regroupedNumber(const QString& ascii, const QLocale& locale) {
    const QString separator = locale.groupSeparator();
    if (locale.numberOptions().testFlag(QLocale::RejectGroupSeparator) || separator.isEmpty() ||
        !ascii.contains(separator))
        return std::nullopt;
    const qsizetype start = ascii.startsWith(u'-') || ascii.startsWith(u'+') ? 1 : 0;
    qsizetype end = ascii.indexOf(locale.decimalPoint(), start);
    if (end < 0)
        end = ascii.size();
    const QString whole = ascii.mid(start, end - start);
    const QByteArray digits = QString(whole).remove(separator).toLatin1();
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    DigitGrouping grouping = groupingOf(locale);
    grouping.first = 1;
    if (groupDigits(std::string_view(digits.constData(), static_cast<size_t>(digits.size())),
                    separator, grouping) != whole)
        return std::nullopt;
    bool ok = false;
    const double value =
        locale.toDouble(ascii.left(start) + QLatin1String(digits) + ascii.mid(end), &ok);
    return ok ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<double> tryStrictNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    std::optional<double> value = locale.toDouble(trimmed, &ok);
    if (!ok) {  // the format's own signs with their marks, digits of another script, grouping
        const QString ascii = withAsciiDigitsAndSigns(trimmed, locale);
        value = locale.toDouble(ascii, &ok);
        if (!ok)
            value = regroupedNumber(ascii, locale);
    }
    return value && std::isfinite(*value) ? value : std::nullopt;
}

double strictNumber(const QString& text, const QLocale& locale) {
    if (const std::optional<double> value = tryStrictNumber(text, locale))
        return *value;
    throw ConversionError("Type mismatch");
}

namespace {

// The "." form: the C locale's numbers without digit grouping.
const QLocale& dotFormLocale() {
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale;
}

}  // namespace

std::optional<double> commandLineNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const std::optional<double> regional = tryStrictNumber(trimmed, locale);
    const std::optional<double> dotted = tryStrictNumber(trimmed, dotFormLocale());
    if (regional && dotted && *regional != *dotted)
        return std::nullopt;
    return regional ? regional : dotted;
}

Currency strictCurrency(const QString& text, const QLocale& locale) {
    return Currency::fromDouble(strictNumber(text, locale));
}

std::optional<Currency> tryStrictCurrency(const QString& text, const QLocale& locale) {
    const std::optional<double> number = tryStrictNumber(text, locale);
    if (!number)
        return std::nullopt;
    try {
        return Currency::fromDouble(*number);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

namespace {

// numberToText with the decimal separator that decimalPoint() gives, asked only when needed.
template <typename DecimalPoint>
QString numberText(double value, const DecimalPoint& decimalPoint) {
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

    // Written in place into a text of its final size.
    const QString point = fractionDigits > 0 ? QString(decimalPoint()) : QString();
    const bool negative = value < 0;
    QString text(qsizetype(negative) + wholeDigits + point.size() + fractionDigits,
                 Qt::Uninitialized);
    QChar* at = text.data();
    if (negative)
        *at++ = u'-';
    const auto digitAt = [&rounded](int index) {
        return QChar(u'0' + (rounded.digits[index] - '0'));
    };
    for (int i = 0; i < wholeDigits; ++i)
        *at++ = (exponent >= 0 && i < significant) ? digitAt(i) : QChar(u'0');
    if (fractionDigits > 0) {
        at = std::copy(point.begin(), point.end(), at);
        for (int i = 0; i < fractionDigits; ++i) {
            const int index = exponent + 1 + i;  // the digit of 10^-(i+1)
            *at++ = index >= 0 ? digitAt(index) : QChar(u'0');
        }
    }
    return text;
}

}  // namespace

QString numberToText(double value, const QLocale& locale) {
    return numberText(value, [&locale] { return locale.decimalPoint(); });
}

QString numberToText(double value, const NumberFormat& format) {
    return numberText(value, [&format] { return format.decimalPoint; });
}

QString numberToText(Currency value, const QLocale& locale) {
    return numberToText(value.toDouble(), locale);
}

std::optional<Currency> shownCurrency(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0)
        return std::nullopt;
    const DecimalDigits d = roundedDecimalDigits(value, static_cast<size_t>(decimals));
    std::string text = value < 0 ? "-" : "";
    text += d.whole;
    if (!d.fraction.empty())
        text += '.' + d.fraction;
    return tryStrictCurrency(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                             QLocale::c());
}

namespace {

// The separators of a format as the format itself answers them, each when it is needed.
struct AskedSeparators {
    const QLocale& locale;
    QString decimalPoint() const { return locale.decimalPoint(); }
    QString groupSeparator() const { return locale.groupSeparator(); }
    DigitGrouping grouping() const { return groupingOf(locale); }
};

// The separators of a format as they were read once.
struct ReadSeparators {
    const NumberFormat& format;
    const QString& decimalPoint() const { return format.decimalPoint; }
    const QString& groupSeparator() const { return format.groupSeparator; }
    const DigitGrouping& grouping() const { return format.grouping; }
};

// formatNumber with the format's locale and its separators (AskedSeparators or ReadSeparators).
template <typename Separators>
QString formattedNumber(double value, const QString& pattern, const QLocale& locale,
                        const Separators& separators) {
    if (!std::isfinite(value))
        return locale.toString(value);
    // The pattern read in one pass: zeros before the point, a grouping comma, and after the point
    // the places ('0' or '#') and the last '0'.
    size_t minWhole = 0;
    bool grouped = false;
    size_t maxFraction = 0;
    size_t minFraction = 0;
    bool inFraction = false;
    size_t fractionIndex = 0;
    for (const QChar c : pattern) {
        if (!inFraction) {
            if (c == u'.')
                inFraction = true;
            else if (c == u'0')
                ++minWhole;
            else if (c == u',')
                grouped = true;
            continue;
        }
        ++fractionIndex;
        if (c == u'0') {
            ++maxFraction;
            minFraction = fractionIndex;
        } else if (c == u'#') {
            ++maxFraction;
        }
    }

    DecimalDigits d = roundedDecimalDigits(value, maxFraction);
    while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
    d.fraction.resize(std::max(d.fraction.size(), minFraction), '0');

    const std::string_view significantWhole = withoutLeadingZeros(d.whole);
    std::string whole(minWhole > significantWhole.size() ? minWhole - significantWhole.size() : 0,
                      '0');
    whole += significantWhole;

    const bool isZero = d.whole.find_first_not_of('0') == std::string::npos &&
                        d.fraction.find_first_not_of('0') == std::string::npos;
    const bool negative = value < 0 && !isZero;
    const QString point = d.fraction.empty() ? QString() : QString(separators.decimalPoint());
    if (grouped) {
        QString text = negative ? QStringLiteral("-") : QString();
        text += groupDigits(whole, separators.groupSeparator(), separators.grouping());
        text += point;
        text += QLatin1String(d.fraction.data(), static_cast<qsizetype>(d.fraction.size()));
        return text;
    }
    // Written in place into a text of its final size.
    QString text(qsizetype(negative) + static_cast<qsizetype>(whole.size()) + point.size() +
                     static_cast<qsizetype>(d.fraction.size()),
                 Qt::Uninitialized);
    QChar* at = text.data();
    if (negative)
        *at++ = u'-';
    const auto latin1 = [](char c) { return QChar(static_cast<char16_t>(c)); };
    at = std::transform(whole.begin(), whole.end(), at, latin1);
    at = std::copy(point.begin(), point.end(), at);
    std::transform(d.fraction.begin(), d.fraction.end(), at, latin1);
    return text;
}

}  // namespace

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    return formattedNumber(value, pattern, locale, AskedSeparators{locale});
}

QString formatNumber(double value, const QString& pattern, const NumberFormat& format) {
    return formattedNumber(value, pattern, format.locale, ReadSeparators{format});
}

NumberFormat::NumberFormat(const QLocale& locale)
    : locale(locale),
      decimalPoint(locale.decimalPoint()),
      groupSeparator(locale.groupSeparator()),
      grouping(groupingOf(locale)) {}

QString dotForm(const QString& text) {
    QString out = text;
    return out.replace(u',', u'.').replace(kArabicDecimalSeparator, u'.');
}

QString dotNumberText(double value) {
    return numberToText(value, QLocale::c());
}

QString dotNumberText(Currency value) {
    return numberToText(value, QLocale::c());
}

bool sortsBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

}  // namespace tav
