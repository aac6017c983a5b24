#include "CondenserQuery.h"

#include "NumberText.h"

#include <QStringBuilder>

#include <array>

namespace tav {

namespace {

struct FinPriceColumn {
    QString fin;
    QString column;
};

// Copper prices show 0: the alias keeps the column heading PRICE.
const std::array<FinPriceColumn, 3>& finPriceColumns() {
    static const std::array<FinPriceColumn, 3> columns{{
        {QStringLiteral("Aluminum Fin"), QStringLiteral("PRICE")},
        {QStringLiteral("Blue Coated Fin"), QStringLiteral("PRICEBF")},
        {QStringLiteral("Copper Fin"), QStringLiteral("PRICE*0 as PRICE")},
    }};
    return columns;
}

std::optional<QString> priceColumnOf(const QString& fin) {
    for (const FinPriceColumn& entry : finPriceColumns()) {
        if (entry.fin == fin)
            return entry.column;
    }
    return std::nullopt;
}

bool isFiftyHertz(const QString& power) {
    return power == QStringLiteral("50 Hz");
}

}  // namespace

std::optional<SelectionQuery> CondenserQuery::build(const QLocale& locale) const {
    const std::optional<QString> priceColumn = priceColumnOf(fin);
    if (!priceColumn)
        return std::nullopt;
    const bool fifty = isFiftyHertz(power);
    const QString speedColumn =
        fifty ? QStringLiteral("fan_speed") : QStringLiteral("Fan_Speed60Hz");
    const QString frequencyPattern = fifty ? QStringLiteral("50%Hz") : QStringLiteral("60%Hz");
    const QString factor = numberToText(heatResult, locale);
    const QString capacityTerm = dotForm(QStringLiteral("CAPACITY * ") % factor);
    const QString upperBound = dotForm(numberToText(heatMax, locale));
    const QString lowerBound = dotForm(numberToText(heatMin, locale));

    SelectionQuery query;
    query.path = SelectionPath::Condenser;
    query.sql =
        QStringLiteral("Select Model, (CAPACITY * '") % factor %
        QStringLiteral(
            "') as Capacity, Surface,  fan_qty as 'Fan Qty', FAN_DIA as 'Fan Size',  Airflow, ") %
        speedColumn % QStringLiteral(" as 'Motor speed',FanCurrent, Finpit , ") % *priceColumn %
        QStringLiteral(" From Condenser where ");
    if (singleUnit) {
        query.sql += QStringLiteral(
            "Model like ? and FanCurrent like ? and not MODEL = '' ORDER BY CAPACITY");
        query.parameters = {model, current};
    } else if (fin == QStringLiteral("Aluminum Fin")) {
        query.sql += QStringLiteral("(") % capacityTerm % QStringLiteral(") < ") % upperBound %
                     QStringLiteral(" and (") % capacityTerm % QStringLiteral(") > ") % lowerBound %
                     QStringLiteral(" and FanCurrent like '%") % frequencyPattern %
                     QStringLiteral("' and not MODEL = '' ORDER BY CAPACITY");
    } else {
        query.sql += QStringLiteral("(CAPACITY * '") % factor % QStringLiteral("') < ") %
                     upperBound % QStringLiteral(" and (CAPACITY * '") % factor %
                     QStringLiteral("') > ") % lowerBound %
                     QStringLiteral(" AND fancurrent like '%") % frequencyPattern %
                     QStringLiteral("'  AND not MODEL = '' ORDER BY CAPACITY");
    }
    return query;
}

}  // namespace tav
