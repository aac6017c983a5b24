#include "EvaporatorInputs.h"

#include "NumberText.h"
#include "PowerSupplies.h"

namespace tav::evaporator {

QStringList refrigerants() {
    return {QStringLiteral("R134a"), QStringLiteral("R507"), QStringLiteral("R22"),
            QStringLiteral("R404a")};
}

QStringList finMaterials() {
    return {QStringLiteral("Aluminium Fin"), QStringLiteral("Blue Coated Fin"),
            QStringLiteral("Copper Fin")};
}

InputDefaults inputDefaults(const QLocale& locale) {
    InputDefaults d;
    d.capacity = formatNumber(20, QStringLiteral("0.0"), locale);
    d.refrigerant = QStringLiteral("R404a");
    d.fin = QStringLiteral("Aluminium Fin");
    d.evaporating = formatNumber(-5, QStringLiteral("0.0"), locale);
    d.airInlet = formatNumber(3, QStringLiteral("0.0"), locale);
    d.condensing = QStringLiteral("40");
    d.power = defaultPowerSupply();
    return d;
}

}  // namespace tav::evaporator
