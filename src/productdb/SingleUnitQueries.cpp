/*
 * Builds the statements with their values beside them, in the order of the placeholders. Only the
 * table name is joined into the text, because SQL cannot bind an identifier; it comes from two
 * fixed spellings.
 */
#include "SingleUnitQueries.h"

namespace tav {

namespace {

// The table names as the queries have always spelled them.
QString tableName(UnitTable table) {
    return table == UnitTable::Evaporator ? QStringLiteral("Evaporator")
                                          : QStringLiteral("condenser");
}

}  // namespace

BoundQuery modelListQuery(UnitTable table) {
    // A NULL model is left out too: comparing it with '' gives NULL, which "not" keeps NULL.
    return {QStringLiteral("Select DISTINCT MODEL From ") + tableName(table) +
                QStringLiteral(" Where not MODEL = '' ORDER BY Model"),
            {}};
}

BoundQuery modelLookupQuery(UnitTable table, const QString& model) {
    return {QStringLiteral("Select MODEL From ") + tableName(table) +
                QStringLiteral(" Where MODEL = ? and not MODEL = '' LIMIT 1"),
            {model}};
}

QString supplyFrequency(const QString& powerText) {
    return powerText == u"50 Hz" ? QStringLiteral("50%Hz") : QStringLiteral("60%Hz");
}

BoundQuery supplyQuery(UnitTable table, const QString& model, const QString& powerText) {
    // For "50 Hz" the pattern is "%50%Hz", which matches both "230V 50Hz" and "230V 50 Hz".
    return {QStringLiteral("Select DISTINCT FanCurrent From ") + tableName(table) +
                QStringLiteral(" where model = ? and Fancurrent LIKE ?"),
            {model, QString(u'%' + supplyFrequency(powerText))}};
}

}  // namespace tav
