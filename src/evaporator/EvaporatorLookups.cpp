/*
 * Finds the correction factors for calculate by searching fixed tables. A miss gives zero, which
 * makes the ChooseFactor product zero and so prevents the hand-over to the selection list. Order
 * matters: EvapNumber rewrites te to one decimal, so TdNumber, called before it, reads the text as
 * entered, while Choosecap, called after it, reads the rounded one.
 */
#include "EvaporatorLookups.h"

#include "Band.h"
#include "EvaporatorMessages.h"
#include "EvaporatorTables.h"
#include "EvaporatorTerms.h"
#include "NumberText.h"

#include <cmath>
#include <span>

namespace tav::evaporator {

namespace {

struct BandTable {
    std::span<const tables::TdFactor> factors;
    QString message;
};

BandTable tdTableOf(Band band) {
    switch (band) {
        case Band::Freezer:
            return {tables::kFreezerTdFactors, text::freezerTdMessage()};
        case Band::Chiller:
            return {tables::kChillerTdFactors, text::chillerTdMessage()};
        case Band::AirCon:
            return {tables::kAirConTdFactors, text::airConTdMessage()};
        case Band::None:
            break;
    }
    return {};
}

// The refrigerant's column in the refrigerant table, or -1.
int refrigerantColumn(const QString& refrigerant) {
    for (size_t column = 0; column < tables::kRefrigerants.size(); ++column) {
        if (refrigerant == QLatin1StringView(tables::kRefrigerants[column]))
            return static_cast<int>(column);
    }
    return -1;
}

}  // namespace

// Rounding te first can change the row: "-4.96" becomes "-5.0" in EvapNumber and selects -5,
// whereas the original text would have selected -4.
Currency Choosecap(const QString& te, const QString& refrigerant, const QLocale& locale) {
    const double t = strictNumber(te, locale);
    const int column = refrigerantColumn(refrigerant);
    if (column < 0)
        return {};
    // The whole degree n with n - 1 < t <= n; compared as doubles so that no cast can overflow.
    const double n = std::ceil(t);
    // Both -4.3 and -4.0 look for row -4. A degree without a row gives zero without a message.
    for (const tables::RefrigerantRow& row : tables::kRefrigerantFactors) {
        if (static_cast<double>(row.n) == n)
            return row.factors[static_cast<size_t>(column)];
    }
    return {};
}

Currency TdNumber(Currency Dt, const QString& te, MessageSink& sink, const QLocale& locale) {
    const Band band = bandOf(strictNumber(te, locale));
    // Outside the bands there is no table to search, so the result is zero and no TD message is
    // shown.
    if (band == Band::None)
        return {};
    const BandTable table = tdTableOf(band);
    for (const tables::TdFactor& entry : table.factors) {
        // Nothing is interpolated: a Dt between two entries counts as a miss and shows the band's
        // message.
        if (entry.td == Dt)
            return entry.factor;
    }
    sink.show(table.message);
    return {};
}

Currency EvapNumber(QString& te, MessageSink& sink, const QLocale& locale) {
    // This also changes the caller's text, which calculate returns as te.
    te = formatNumber(strictNumber(te, locale), QStringLiteral("0.0"), locale);
    // The key in the "." form, whatever the regional separator ("," or U+066B) of te
    const QString key = dotForm(te);
    for (const tables::EvaporatingFactor& entry : tables::kEvaporatingFactors) {
        if (key == QLatin1StringView(entry.dotKey))
            return entry.factor;
    }
    sink.show(text::evaporatingMessage());
    // In single-unit mode this zero alone decides against opening the data sheet.
    return {};
}

float FinType(const QString& fin, MessageSink& sink) {
    if (const FinMaterial* material = finMaterial(fin))
        return material->capacityFactor;
    sink.show(text::finTypeMessage());
    return 0.0f;
}

Currency ConNumber(Currency CF, MessageSink& sink) {
    for (const tables::CondensingFactor& entry : tables::kCondensingFactors) {
        if (entry.temperature == CF)
            return entry.factor;
    }
    sink.show(text::condensingMessage());
    return {};
}

Currency airthrow(const QString& airInlet, const QLocale& locale) {
    const double t = strictNumber(airInlet, locale);
    for (const tables::AirthrowRange& range : tables::kAirthrowRanges) {
        // Both ends are inclusive, so where two ranges share a bound the earlier one wins; a
        // temperature outside the ranges gives zero without a message.
        if (t >= range.from.toDouble() && t <= range.to.toDouble())
            return range.factor;
    }
    return {};
}

}  // namespace tav::evaporator
