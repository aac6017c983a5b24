#include "NumberText.h"

#include "Errors.h"

#include <cmath>

namespace tav {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The decimal digits of |value| rounded to 15 significant digits, split at the decimal point.
struct DecimalDigits {
    QString whole;     // at least one digit
    QString fraction;  // possibly empty
};

DecimalDigits decimalDigits(double magnitude) {
    const QString scientific = QString::number(magnitude, 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype ePos = scientific.indexOf(u'e');
    const QString digits = scientific.left(1) + scientific.mid(2, ePos - 2);
    const int exponent = scientific.mid(ePos + 1).toInt();
    DecimalDigits out;
    if (exponent >= 0) {
        out.whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
        out.fraction = digits.mid(exponent + 1);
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
    const DecimalDigits d = decimalDigits(std::fabs(value));
    QString fraction = d.fraction;
    while (fraction.endsWith(u'0')) fraction.chop(1);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += stripLeadingZeros(d.whole, 1);
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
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
