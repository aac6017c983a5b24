/*
 * Finds fin records by name and derives query terms and name suffixes from them.
 */
#include "CondenserTerms.h"

namespace tav::condenser {

const FinMaterial* finMaterial(const QString& name) {
    for (const FinMaterial& material : kFinMaterials) {
        // The loop variable is a reference, so the address returned is that of the static array
        // element and stays valid.
        if (name == material.name)
            return &material;
    }
    return nullptr;
}

QString priceTerm(const FinMaterial& fin) {
    const QString column = fin.priceColumn.toString();
    // Copper Fin gives "PRICE*0 as PRICE", while Blue Coated Fin gives plain "PRICEBF".
    return fin.pricedAtZero ? column + QStringLiteral("*0 as ") + column : column;
}

QString finSuffix(const QString& fin) {
    const FinMaterial* material = finMaterial(fin);
    return material ? material->suffix.toString() : QString();
}

QString fanSpeedColumn(Frequency frequency) {
    return frequency == Frequency::Hz50 ? QStringLiteral("fan_speed")
                                        : QStringLiteral("Fan_Speed60Hz");
}

}  // namespace tav::condenser
