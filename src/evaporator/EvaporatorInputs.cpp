/*
 * Supplies the choices and starting texts of the unit-cooler input. Fin and defrost names come
 * from shared tables, so lists, name lookups and the default fin follow those tables' content and
 * order.
 */
#include "EvaporatorInputs.h"

#include "EvaporatorTerms.h"
#include "NumberText.h"
#include "PowerSupplies.h"

namespace tav::evaporator {

QStringList refrigerants() {
    return {QStringLiteral("R134a"), QStringLiteral("R507"), QStringLiteral("R22"),
            QStringLiteral("R404a")};
}

QStringList finMaterials() {
    QStringList names;
    for (const FinMaterial& material : kFinMaterials) names.append(material.name.toString());
    return names;
}

std::optional<Defrost> defrostNamed(const QString& commandLineName) {
    // The comparison is case-sensitive: "air" gives Defrost::Air, while "Air" gives nullopt.
    for (const DefrostOption& option : kDefrostOptions) {
        if (commandLineName == QLatin1String(option.commandLineName))
            return option.defrost;
    }
    return std::nullopt;
}

QString defrostName(Defrost defrost) {
    for (const DefrostOption& option : kDefrostOptions) {
        if (option.defrost == defrost)
            return QLatin1String(option.commandLineName);
    }
    // Reached only by a value without a table entry, such as a new enumerator not yet added to
    // kDefrostOptions; the result is then a null string.
    return {};
}

QString defrostNames() {
    QStringList names;
    for (const DefrostOption& option : kDefrostOptions)
        names.append(QLatin1String(option.commandLineName));
    return names.join(QStringLiteral(", "));
}

InputDefaults inputDefaults(const QLocale& locale) {
    // The defrost method is not set below, so it keeps the struct's own default, Defrost::Air.
    InputDefaults d;
    d.capacity = formatNumber(20, QStringLiteral("0.0"), locale);
    d.refrigerant = QStringLiteral("R404a");
    d.fin = kFinMaterials.front().name.toString();
    d.evaporating = formatNumber(-5, QStringLiteral("0.0"), locale);
    d.airInlet = formatNumber(3, QStringLiteral("0.0"), locale);
    // A whole number has no decimal separator, so this text needs no regional formatting.
    d.condensing = QStringLiteral("40");
    d.power = defaultPowerSupply();
    return d;
}

}  // namespace tav::evaporator
