/*
 * Builds the SQL and bound values of single-unit mode without running them.
 */
#include "CondenserSingleUnitQueries.h"

namespace tav::condenser {

BoundQuery modelListQuery() {
    return {
        QStringLiteral("Select DISTINCT MODEL From condenser Where not MODEL = '' ORDER BY Model"),
        {}};
}

QString powerSupplyFrequency(const QString& powerText) {
    return powerText == u"50 Hz" ? QStringLiteral("50%Hz") : QStringLiteral("60%Hz");
}

BoundQuery powerSupplyQuery(const QString& model, const QString& powerText) {
    // The leading wildcard admits any text before the frequency, and the inner one any text
    // between number and unit: "%50%Hz" matches "400V 50 Hz".
    const QString pattern = u'%' + powerSupplyFrequency(powerText);
    return {QStringLiteral(
                "Select DISTINCT FanCurrent From condenser where model = ? and Fancurrent LIKE ?"),
            {model, pattern}};
}

}  // namespace tav::condenser
