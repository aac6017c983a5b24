/*
 * Builds the query texts and their bound values for single-unit mode; running them is left to the
 * caller.
 */
#include "SingleUnitQueries.h"

namespace tav::evaporator {

BoundQuery modelListQuery() {
    return {
        QStringLiteral("Select DISTINCT MODEL From Evaporator Where not MODEL = '' ORDER BY Model"),
        {}};
}

QString fanSupplyFrequency(const QString& powerText) {
    return powerText == QStringLiteral("50 Hz") ? QStringLiteral("50%Hz") : QStringLiteral("60%Hz");
}

BoundQuery fanSupplyQuery(const QString& model, const QString& powerText) {
    // For "50 Hz" the bound pattern is "%50%Hz", which matches supplies ending in "50Hz" or "50
    // Hz".
    return {QStringLiteral(
                "Select DISTINCT FanCurrent From Evaporator where model = ? and Fancurrent LIKE ?"),
            {model, QString(QStringLiteral("%") + fanSupplyFrequency(powerText))}};
}

}  // namespace tav::evaporator
