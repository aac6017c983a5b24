/*
 * Turns the texts of the condenser's input controls into factors by searching fixed tables.
 * Numeric texts are first parsed into an optional key, while names are compared as they stand; the
 * first matching entry supplies the factor. Unreadable and unknown numbers share one path: an
 * empty key matches nothing, so the search runs off the end, the message goes to the sink and 0
 * comes back. The lookups keep no state and can be called in any order.
 */
#include "CondenserFactors.h"

#include "CondenserFactorTables.h"
#include "CondenserTerms.h"
#include "Currency.h"
#include "Errors.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <optional>

namespace tav::condenser {

namespace {

// The lookups' messages, made when shown so that they speak the program's language of the moment.
struct CondenserFactorsTexts {
    Q_DECLARE_TR_FUNCTIONS(CondenserFactors)
};

QString generalError() {
    return CondenserFactorsTexts::tr("error");
}

QString tdError() {
    return CondenserFactorsTexts::tr("TD must be between 6 - 16");
}

QString finError() {
    return CondenserFactorsTexts::tr("Error: Please Select FinType");
}

// Both the strict reading and the narrowing to 16 bits sit in the try, so a text that is no number
// and one beyond the range, such as 40000, both become an empty key.
std::optional<qint16> wholeKey(const QString& text, const QLocale& locale) {
    try {
        return toInt16(strictNumber(text, locale));
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

std::optional<Currency> currencyKey(const QString& text, const QLocale& locale) {
    return tryStrictCurrency(text, locale);
}

// Looks the key up in the table; a missing key shows the message and gives 0.
template <class Table, class Matches>
float lookUp(const Table& table, Matches matches, const QString& missingMessage,
             MessageSink& sink) {
    for (const auto& entry : table) {
        if (matches(entry))
            return entry.factor;
    }
    sink.show(missingMessage);
    return 0.0f;
}

float lookUpWhole(const auto& table, std::optional<qint16> key, const QString& missingMessage,
                  MessageSink& sink) {
    return lookUp(
        table, [&](const tables::WholeKeyFactor& e) { return key && e.key == *key; },
        missingMessage, sink);
}

float lookUpText(const auto& table, const QString& key, const QString& missingMessage,
                 MessageSink& sink) {
    return lookUp(
        table, [&](const tables::TextKeyFactor& e) { return e.key == QStringView(key); },
        missingMessage, sink);
}

}  // namespace

float chooseC1(const QString& altitudeText, MessageSink& sink, const QLocale& locale) {
    return lookUpWhole(tables::kAltitude, wholeKey(altitudeText, locale), generalError(), sink);
}

float chooseC2(const QString& tdText, MessageSink& sink, const QLocale& locale) {
    const std::optional<Currency> td = currencyKey(tdText, locale);
    constexpr qint64 kRawPerTenth = Currency::kScale / 10;
    const auto matches = [&](const tables::TenthsKeyFactor& e) {
        // The table holds the TD in tenths, so an entry of 65 becomes 65 * kScale / 10 raw units,
        // which is 6.5. Comparing Currency with Currency keeps binary rounding out of the match.
        return td && *td == Currency::fromRaw(e.tenths * kRawPerTenth);
    };
    return lookUp(tables::kTemperatureDifference, matches, tdError(), sink);
}

float chooseC3(const QString& ambientText, MessageSink& sink, const QLocale& locale) {
    return lookUpWhole(tables::kAmbient, wholeKey(ambientText, locale), generalError(), sink);
}

float chooseC4(const QString& refrigerant, MessageSink& sink) {
    return lookUpText(tables::kRefrigerant, refrigerant, generalError(), sink);
}

float FinType(const QString& fin, MessageSink& sink) {
    if (const FinMaterial* material = finMaterial(fin))
        return material->capacityFactor;
    sink.show(finError());
    return 0.0f;
}

}  // namespace tav::condenser
