/*
 * Turns the unit-cooler inputs into one SQL text plus its bound parameters; nothing is run here.
 * The evaporating temperature picks a band, and the band picks the capacity column that is both
 * shown and filtered on. The frequency likewise picks the fan speed column and the power supply
 * pattern. Both modes share the select list and differ only in the conditions appended after it.
 */
#include "EvaporatorQuery.h"

#include "Band.h"
#include "Errors.h"
#include "EvaporatorTerms.h"
#include "NumberText.h"

#include <QStringBuilder>

namespace tav {

namespace {

// Text that is not a number gives the same Band::None as a number outside the bands, so build
// needs only one check.
Band bandOfText(const QString& evaporatingTemperature, const QLocale& locale) {
    const std::optional<double> number = tryStrictNumber(evaporatingTemperature, locale);
    return number ? bandOf(*number) : Band::None;
}

}  // namespace

std::optional<SelectionQuery> EvaporatorQuery::build(const QLocale& locale) const {
    const Band band = bandOfText(evaporatingTemperature, locale);
    if (band == Band::None)
        return std::nullopt;
    const QString bandColumnName = bandColumn(band);
    const Frequency frequency = frequencyOf(power);
    const QString speedColumn = evaporator::fanSpeedColumn(frequency);
    const QString frequencyPattern = u'\'' + fanCurrentPattern(frequency) + u'\'';
    const QString priceColumn =
        airDefrost ? QStringLiteral("LISTPRICE") : QStringLiteral("LISTPRICEHEATER");
    const QString priceCaption =
        airDefrost ? QStringLiteral("Price(USD)") : QStringLiteral("Price(USD) with Heater");
    // The fin factor multiplies the list price only; heater and tray are added afterwards. A price
    // of 1000 with factor 1.1 and the heater gives 1000 * 1.1 + 35 = 1135 before the tray.
    const QString finPriceFactor = numberToText(evaporator::finPriceFactor(fin), locale);
    const QString heaterSurcharge = numberToText(Currency::fromInt(heaterKlixon ? 35 : 0), locale);
    const QString drainTrayTerm = drainTray ? QStringLiteral("DTPRICE") : QStringLiteral("0");
    const QString factor = numberToText(chooseFactor, locale);
    const QString quotedFactor = u'\'' + factor + u'\'';
    const QString upperBound = dotNumberText(reMax);
    const QString lowerBound = dotNumberText(reMin);

    SelectionQuery query;
    query.path = SelectionPath::Evaporator;
    query.drainTrayTerm = drainTrayTerm;
    query.drainTrayRequested = drainTray;
    // The column order must match the evaporator layout in GridColumn, which sets widths and
    // formats by position. DTPRICE comes last and is selected even when the tray is not charged.
    query.sql =
        QStringLiteral("Select MODEL, (") % bandColumnName % QStringLiteral(" * '") % factor %
        QStringLiteral(
            "') as Capacity, Surface ,PC as 'Fan Qty' ,FanBlade as 'Fan Size', airflow as 'AIR "
            "FLOW', ") %
        speedColumn %
        QStringLiteral(" as 'Motor Speed',FanCurrent as 'Power Supply', finpit as 'Fin Pitch',(") %
        evaporator::kAirThrowColumn % QStringLiteral(" * '") %
        numberToText(airthrowFactor, locale) % QStringLiteral("') as AirThrow , (") % priceColumn %
        QStringLiteral(" * '") % finPriceFactor % QStringLiteral("' + '") % heaterSurcharge %
        QStringLiteral("' +  ") % drainTrayTerm % QStringLiteral(") as '") % priceCaption %
        QStringLiteral("' , DTPRICE  From Evaporator Where fancurrent LIKE ") % frequencyPattern;
    // A single unit is listed whatever its capacity, as the window is not applied.
    if (singleUnit) {
        query.sql += QStringLiteral(" and Model like ? and ") % speedColumn %
                     QStringLiteral(" > 0 AND not MODEL = '' ORDER BY ") % priceColumn;
        query.parameters = {model};
    } else {
        // With a factor of 1.25 and a lower bound of 10, a table capacity of 8 gives exactly 10
        // and is left out.
        query.sql += QStringLiteral(" and (") % bandColumnName % QStringLiteral(" * ") %
                     quotedFactor % QStringLiteral(") < ") % upperBound % QStringLiteral(" and (") %
                     bandColumnName % QStringLiteral(" * ") % quotedFactor %
                     QStringLiteral(") > ") % lowerBound % QStringLiteral(" and ") % speedColumn %
                     QStringLiteral(" > 0 AND not MODEL = ''") % listedModelTerm(listedModel) %
                     QStringLiteral(" ORDER BY ") % priceColumn;
        // Bound only when a model is given, to keep parameters and placeholders in step.
        if (listedModel)
            query.parameters = {*listedModel};
    }
    return query;
}

}  // namespace tav
