/*
 * Builds the SQL text and its bound values for reading a model's row, and runs nothing itself. The
 * three queries match model and fan current with LIKE; the two for unit coolers also splice in a
 * fan-speed column chosen from the power text. Values are bound by position, so each parameter
 * list has to follow the order of the ? marks in its text.
 */
#include "SheetQueries.h"

#include "Band.h"
#include "Errors.h"
#include "EvaporatorTerms.h"
#include "NumberText.h"

#include <QStringBuilder>

namespace tav::sheet {

namespace {

// Text that is no number and a number outside the bands end the same way, as no band, so the
// caller has one case to test.
std::optional<Band> bandOfText(const QString& text, const QLocale& locale) {
    const std::optional<double> number = tryStrictNumber(text, locale);
    const Band band = number ? bandOf(*number) : Band::None;
    return band == Band::None ? std::nullopt : std::optional<Band>(band);
}

}  // namespace

std::optional<BoundQuery> singleUnitEvaporatorQuery(const SingleUnitSheetInput& input,
                                                    const QLocale& locale) {
    const std::optional<Band> band = bandOfText(input.evaporatingTemperature, locale);
    if (!band)
        return std::nullopt;
    // The drain connection is rated for the colder bands only.
    const QString drain = *band == Band::AirCon ? QString() : QStringLiteral("drain, ");
    // Used twice below: as a selected column and in the "> 0" condition, which drops models that
    // have no value at this speed.
    const QString speed = evaporator::fanSpeedColumn(frequencyOf(input.power));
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
    // One value for each ? from left to right: capacity factor, price factor, fan current, model.
    // Moving a ? in the text means moving its value here.
    query.parameters = {input.chooseFactor.toDouble(),
                        evaporator::finPriceFactor(input.fin).toDouble(), input.fanCurrent,
                        input.model};
    return query;
}

// The model comes first here and the supply second, the reverse of the single-unit query.
BoundQuery gridRowEvaporatorQuery(const QString& power, const QString& model,
                                  const QString& gridSupply) {
    return {QStringLiteral("SELECT * FROM Evaporator WHERE Model LIKE ? AND ") %
                evaporator::fanSpeedColumn(frequencyOf(power)) %
                QStringLiteral(" > 0 AND FanCurrent LIKE ?"),
            {model, gridSupply}};
}

BoundQuery condenserQuery(const QString& model, const QString& fanCurrent) {
    return {QStringLiteral("SELECT * FROM Condenser WHERE Model LIKE ? AND FanCurrent LIKE ?"),
            {model, fanCurrent}};
}

}  // namespace tav::sheet
