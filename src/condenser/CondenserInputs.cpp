/*
 * Builds the choice lists and starting texts of the condenser input. Fin names come straight from
 * kFinMaterials, but the other lists are written out separately from the factor tables. A
 * refrigerant, altitude or ambient temperature added here therefore needs a table row too, or its
 * lookup gives 0.
 */
#include "CondenserInputs.h"

#include "CondenserTerms.h"
#include "PowerSupplies.h"

namespace tav::condenser {

QStringList refrigerants() {
    return {QStringLiteral("R134a"), QStringLiteral("R507"), QStringLiteral("R22"),
            QStringLiteral("R404A"), QStringLiteral("R407C")};
}

QStringList finMaterials() {
    QStringList names;
    for (const FinMaterial& material : kFinMaterials) names.append(material.name.toString());
    return names;
}

QStringList ambientTemperatures() {
    QStringList values;
    for (int t = 25; t <= 50; ++t) values.append(QString::number(t));
    return values;
}

QStringList altitudes() {
    return {QStringLiteral("0"),   QStringLiteral("50"),  QStringLiteral("100"),
            QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("500")};
}

InputDefaults inputDefaults() {
    // Form3::load finds the list defaults by their text, so each must be spelled exactly as in its
    // list.
    InputDefaults d;
    d.capacity = QStringLiteral("70");
    d.condensing = QStringLiteral("45");
    d.ambient = QStringLiteral("35");
    d.altitude = QStringLiteral("0");
    d.refrigerant = QStringLiteral("R404A");
    d.fin = kStandardFin.name.toString();
    d.power = defaultPowerSupply();
    return d;
}

}  // namespace tav::condenser
