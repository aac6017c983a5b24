#include "SheetQueries.h"

#include "Band.h"
#include "Errors.h"
#include "NumberText.h"

#include <QStringBuilder>

#include <array>

namespace tav::sheet {

namespace {

std::optional<Band> bandOfText(const QString& text, const QLocale& locale) {
    const std::optional<double> number = tryStrictNumber(text, locale);
    const Band band = number ? bandOf(*number) : Band::None;
    return band == Band::None ? std::nullopt : std::optional<Band>(band);
}

}  // namespace

QString fanSpeedColumn(const QString& power) {
    return power == QStringLiteral("50 Hz") ? QStringLiteral("fanmin")
                                            : QStringLiteral("FanMin60Hz");
}

Currency finPriceFactor(const QString& fin) {
    struct Factor {
        const char* fin;
        qint64 raw;
    };
    static constexpr std::array<Factor, 3> factors{{
        {"Aluminium Fin", 10000},
        {"Blue Coated Fin", 10300},
        {"Copper Fin", 20000},
    }};
    for (const Factor& entry : factors) {
        if (fin == QLatin1String(entry.fin))
            return Currency::fromRaw(entry.raw);
    }
    return {};
}

std::optional<BoundQuery> singleUnitEvaporatorQuery(const SingleUnitSheetInput& input,
                                                    const QLocale& locale) {
    const std::optional<Band> band = bandOfText(input.evaporatingTemperature, locale);
    if (!band)
        return std::nullopt;
    // The drain connection is rated for the colder bands only.
    const QString drain = *band == Band::AirCon ? QString() : QStringLiteral("drain, ");
    const QString speed = fanSpeedColumn(input.power);
    const QString price =
        input.airDefrost ? QStringLiteral("LISTPRICE") : QStringLiteral("LISTPRICEHEATER");
    BoundQuery query;
    query.sql = QStringLiteral("SELECT MODEL, (") % bandColumn(*band) %
                QStringLiteral(" * ?) AS Capacity, ") % drain %
                QStringLiteral(
                    "athrow, conninlet, heater, ListPrice, ListPriceHeater, connoutlet, "
                    "tubevolume, Surface, row, FinCode, PC, fana, FanBlade, airflow, ") %
                speed %
                QStringLiteral(", FanCurrent, fanW, E1, E2, M, W, L, H, Sound, weight, finpit, (") %
                price %
                QStringLiteral(
                    " * ?) AS price FROM Evaporator WHERE FanCurrent LIKE ? AND Model LIKE ? "
                    "AND ") %
                speed % QStringLiteral(" > 0 AND NOT MODEL = '' ORDER BY ") % price;
    query.parameters = {input.chooseFactor.toDouble(), finPriceFactor(input.fin).toDouble(),
                        input.fanCurrent, input.model};
    return query;
}

BoundQuery gridRowEvaporatorQuery(const QString& power, const QString& model,
                                  const QString& gridSupply) {
    return {QStringLiteral("SELECT * FROM Evaporator WHERE Model LIKE ? AND ") %
                fanSpeedColumn(power) % QStringLiteral(" > 0 AND FanCurrent LIKE ?"),
            {model, gridSupply}};
}

BoundQuery condenserQuery(const QString& model, const QString& fanCurrent) {
    return {QStringLiteral("SELECT * FROM Condenser WHERE Model LIKE ? AND FanCurrent LIKE ?"),
            {model, fanCurrent}};
}

}  // namespace tav::sheet
