/*
 * Turns numbers from the user's regional format into a fixed "." form for storing and back again
 * for showing. The count of decimals is taken from the text each time, so "7.50" does not shrink
 * to "7.5" on the way. Inputs are converted by option name, records by whether a text reads as a
 * number, and other texts pass unchanged.
 */
#include "NeutralText.h"

#include "Duty.h"
#include "NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace tav::project {

namespace {

// The record's column that prints a price, grouped ("##,##0.00").
const QString kPriceColumn = QStringLiteral("lblPrice");

// The digits written after the decimal point.
int decimalsOf(const QString& text, const QString& decimalPoint) {
    // Searches from the end and then counts digits up to the first other character: "12,50" with a
    // decimal comma gives 2, and a text without a decimal point gives 0.
    const qsizetype point = text.lastIndexOf(decimalPoint);
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + decimalPoint.size(); i < text.size() && text.at(i).isDigit(); ++i)
        ++decimals;
    return decimals;
}

}  // namespace

std::optional<QString> dotNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::optional<double> value = tryStrictNumber(trimmed, locale);
    // Infinity and not-a-number have no digits to write, so they count as no number.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // With a decimal comma "7,50" is read as 7.5 and written with two decimals as "7.50".
    return QString::number(*value, 'f', decimalsOf(trimmed, locale.decimalPoint()));
}

bool isDotNumber(const QString& text) {
    // Needs digits on both sides of the point: "-5" and "0.50" match, while "+5", ".5", "5." and
    // "1e3" do not.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return form.match(text).hasMatch();
}

QString regionalNumber(const QString& text, const QLocale& locale, bool grouped) {
    // Anything not in the stored form comes back as it is, so names and blank texts can be passed
    // in too.
    if (!isDotNumber(text))
        return text;
    QLocale format = locale;
    // Starts from the locale's own options so that only the grouping changes.
    QLocale::NumberOptions options = locale.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, !grouped);
    format.setNumberOptions(options);
    // In a German format "1234.50" becomes "1.234,50" when grouped and "1234,50" otherwise.
    return format.toString(text.toDouble(), 'f', decimalsOf(text, QStringLiteral(".")));
}

// Storing and restoring both ask here, so they agree on which inputs are converted. Options not
// named, such as refrigerant or power, stay text even when they look like numbers.
bool isNumberInput(const QString& option) {
    static const QStringList numbers{QStringLiteral("capacity"),  QStringLiteral("evaporating"),
                                     QStringLiteral("air-inlet"), QStringLiteral("condensing"),
                                     QStringLiteral("ambient"),   QStringLiteral("altitude")};
    return numbers.contains(option);
}

QMap<QString, QString> storedInputs(const QMap<QString, QString>& typed, const QLocale& locale) {
    QMap<QString, QString> stored;
    for (auto it = typed.begin(); it != typed.end(); ++it) {
        QString value = it.value();
        // The regional reading is tried first, so a text valid in both forms keeps the meaning it
        // has for the user. The last resort always gives a number, so no number input is stored as
        // raw text.
        if (isNumberInput(it.key())) {
            // A command line may give a number in the "." form whatever the regional format; a
            // screen reads the leading number of what it does not read whole.
            value = dotNumber(value, locale)
                        .value_or(dotNumber(value, QLocale::c())
                                      .value_or(numberToText(lenientNumber(value, locale),
                                                             QLocale::c())));
        }
        stored.insert(it.key(), value);
    }
    return stored;
}

QMap<QString, QString> regionalInputs(const QMap<QString, QString>& stored, const QLocale& locale) {
    QMap<QString, QString> typed;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        typed.insert(it.key(),
                     isNumberInput(it.key()) ? regionalNumber(it.value(), locale) : it.value());
    return typed;
}

QJsonObject storedRecord(const QJsonObject& printed, const QLocale& locale) {
    QJsonObject stored;
    for (auto it = printed.begin(); it != printed.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isString()) {
            // Any string that reads as a number is converted, whatever its column; other strings
            // and values that are not strings are stored unchanged.
            if (const std::optional<QString> number = dotNumber(value.toString(), locale)) {
                stored.insert(it.key(), *number);
                continue;
            }
        }
        stored.insert(it.key(), value);
    }
    return stored;
}

QString shownColumnText(const QString& column, const QJsonValue& value, const QLocale& locale) {
    if (!value.isString())
        return {};
    // Only the price is grouped, and its column name is matched without regard to case.
    const bool grouped = column.compare(kPriceColumn, Qt::CaseInsensitive) == 0;
    return regionalNumber(value.toString(), locale, grouped);
}

}  // namespace tav::project
