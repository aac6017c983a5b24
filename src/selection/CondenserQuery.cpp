/*
 * Builds the SQL that lists condensers for a calculated duty. The fin selects the price term, and
 * the power selects the frequency, which in turn gives the speed column and the fan-current
 * pattern. Single-unit mode looks up one model and fan current without the window; otherwise the
 * capacity times the heat result must lie within the window, with one wording for the standard fin
 * and another for the rest.
 */
#include "CondenserQuery.h"

#include "CondenserTerms.h"
#include "NumberText.h"

#include <QStringBuilder>

namespace tav {

std::optional<SelectionQuery> CondenserQuery::build(const QLocale& locale) const {
    const condenser::FinMaterial* material = condenser::finMaterial(fin);
    // An unknown fin gives no query, which SelectionRun::loadList turns into an empty list.
    if (!material)
        return std::nullopt;
    const Frequency frequency = frequencyOf(power);
    const QString speedColumn = condenser::fanSpeedColumn(frequency);
    const QString frequencyPattern = fanCurrentPattern(frequency);
    const QString factor = numberToText(heatResult, locale);
    // This number stands unquoted in the SQL, where a decimal comma would be read as a separator.
    const QString capacityTerm = QStringLiteral("CAPACITY * ") % dotNumberText(heatResult);
    const QString upperBound = dotNumberText(heatMax);
    const QString lowerBound = dotNumberText(heatMin);

    SelectionQuery query;
    query.path = SelectionPath::Condenser;
    query.sql =
        QStringLiteral("Select Model, (CAPACITY * '") % factor %
        QStringLiteral(
            "') as Capacity, Surface,  fan_qty as 'Fan Qty', FAN_DIA as 'Fan Size',  Airflow, ") %
        speedColumn % QStringLiteral(" as 'Motor speed',FanCurrent, Finpit , ") %
        condenser::priceTerm(*material) % QStringLiteral(" From Condenser where ");
    if (singleUnit) {
        query.sql += QStringLiteral(
            "Model like ? and FanCurrent like ? and not MODEL = '' ORDER BY CAPACITY");
        // The order must follow the question marks: model first, then fan current.
        query.parameters = {model, current};
    } else if (material == &condenser::kStandardFin) {
        // Both bounds are exclusive. With a heat result of 2 and a window of 90 to 110, a CAPACITY
        // of 50 gives 100 and is listed, while 45 gives exactly 90 and is not.
        query.sql += QStringLiteral("(") % capacityTerm % QStringLiteral(") < ") % upperBound %
                     QStringLiteral(" and (") % capacityTerm % QStringLiteral(") > ") % lowerBound %
                     QStringLiteral(" and FanCurrent like '") % frequencyPattern %
                     QStringLiteral("' and not MODEL = ''") % listedModelTerm(listedModel) %
                     QStringLiteral(" ORDER BY CAPACITY");
    } else {
        query.sql += QStringLiteral("(CAPACITY * '") % factor % QStringLiteral("') < ") %
                     upperBound % QStringLiteral(" and (CAPACITY * '") % factor %
                     QStringLiteral("') > ") % lowerBound %
                     QStringLiteral(" AND fancurrent like '") % frequencyPattern %
                     QStringLiteral("'  AND not MODEL = ''") % listedModelTerm(listedModel) %
                     QStringLiteral(" ORDER BY CAPACITY");
    }
    // In the window queries the listed model is the sole bound value. Single-unit mode must skip
    // this, or its two parameters would be overwritten.
    if (!singleUnit && listedModel)
        query.parameters = {*listedModel};
    return query;
}

}  // namespace tav
