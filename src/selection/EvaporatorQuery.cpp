#include "EvaporatorQuery.h"

#include "Band.h"
#include "Errors.h"
#include "NumberText.h"

#include <QStringBuilder>

#include <array>

namespace tav {

namespace {

struct FinPriceFactor {
    QString fin;
    Currency factor;
};

// Any other fin text prices at 0, leaving the surcharges alone in the price column.
Currency finPriceFactorOf(const QString& fin) {
    static const std::array<FinPriceFactor, 3> factors{{
        {QStringLiteral("Aluminium Fin"), Currency::fromRaw(10000)},
        {QStringLiteral("Blue Coated Fin"), Currency::fromRaw(10300)},
        {QStringLiteral("Copper Fin"), Currency::fromRaw(20000)},
    }};
    for (const FinPriceFactor& entry : factors) {
        if (entry.fin == fin)
            return entry.factor;
    }
    return {};
}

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
    const bool fifty = power == QStringLiteral("50 Hz");
    const QString speedColumn = fifty ? QStringLiteral("fanmin") : QStringLiteral("FanMin60Hz");
    const QString frequencyPattern =
        fifty ? QStringLiteral("'%50%Hz'") : QStringLiteral("'%60%Hz'");
    const QString priceColumn =
        airDefrost ? QStringLiteral("LISTPRICE") : QStringLiteral("LISTPRICEHEATER");
    const QString priceCaption =
        airDefrost ? QStringLiteral("Price(USD)") : QStringLiteral("Price(USD) with Heater");
    const QString finPriceFactor = numberToText(finPriceFactorOf(fin), locale);
    const QString heaterSurcharge = numberToText(Currency::fromInt(heaterKlixon ? 35 : 0), locale);
    const QString drainTrayTerm = drainTray ? QStringLiteral("DTPRICE") : QStringLiteral("0");
    const QString factor = numberToText(chooseFactor, locale);
    const QString quotedFactor = u'\'' + factor + u'\'';
    const QString upperBound = dotForm(numberToText(reMax, locale));
    const QString lowerBound = dotForm(numberToText(reMin, locale));

    SelectionQuery query;
    query.path = SelectionPath::Evaporator;
    query.drainTrayTerm = drainTrayTerm;
    query.drainTrayRequested = drainTray;
    query.sql =
        QStringLiteral("Select MODEL, (") % bandColumnName % QStringLiteral(" * '") % factor %
        QStringLiteral(
            "') as Capacity, Surface ,PC as 'Fan Qty' ,FanBlade as 'Fan Size', airflow as 'AIR "
            "FLOW', ") %
        speedColumn %
        QStringLiteral(
            " as 'Motor Speed',FanCurrent as 'Power Supply', finpit as 'Fin Pitch',(athrow * '") %
        numberToText(airthrowFactor, locale) % QStringLiteral("') as AirThrow , (") % priceColumn %
        QStringLiteral(" * '") % finPriceFactor % QStringLiteral("' + '") % heaterSurcharge %
        QStringLiteral("' +  ") % drainTrayTerm % QStringLiteral(") as '") % priceCaption %
        QStringLiteral("' , DTPRICE  From Evaporator Where fancurrent LIKE ") % frequencyPattern;
    if (singleUnit) {
        query.sql += QStringLiteral(" and Model like ? and ") % speedColumn %
                     QStringLiteral(" > 0 AND not MODEL = '' ORDER BY ") % priceColumn;
        query.parameters = {model};
    } else {
        query.sql += QStringLiteral(" and (") % bandColumnName % QStringLiteral(" * ") %
                     quotedFactor % QStringLiteral(") < ") % upperBound % QStringLiteral(" and (") %
                     bandColumnName % QStringLiteral(" * ") % quotedFactor %
                     QStringLiteral(") > ") % lowerBound % QStringLiteral(" and ") % speedColumn %
                     QStringLiteral(" > 0 AND not MODEL = '' ORDER BY ") % priceColumn;
    }
    return query;
}

}  // namespace tav
