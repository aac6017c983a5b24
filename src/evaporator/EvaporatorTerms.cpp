/*
 * Answers questions about fins through one exact search of kFinMaterials, so price factor and
 * suffix come from the same row or both fall back to their empty values.
 */
#include "EvaporatorTerms.h"

namespace tav::evaporator {

const FinMaterial* finMaterial(const QString& name) {
    for (const FinMaterial& material : kFinMaterials) {
        // The pointer returned refers to the constant table itself, so callers neither own nor
        // free it.
        if (name == material.name)
            return &material;
    }
    return nullptr;
}

Currency finPriceFactor(const QString& fin) {
    const FinMaterial* material = finMaterial(fin);
    return material ? material->priceFactor : Currency();
}

QString finSuffix(const QString& fin) {
    const FinMaterial* material = finMaterial(fin);
    return material ? material->suffix.toString() : QString();
}

QString fanSpeedColumn(Frequency frequency) {
    return frequency == Frequency::Hz50 ? QStringLiteral("fanmin") : QStringLiteral("FanMin60Hz");
}

double airThrow(double athrow, Currency airthrowFactor) {
    return athrow * airthrowFactor.toDouble();
}

// A missing athrow stays missing instead of turning into a throw of 0.
std::optional<double> airThrow(std::optional<double> athrow, Currency airthrowFactor) {
    return athrow ? std::optional<double>(airThrow(*athrow, airthrowFactor)) : std::nullopt;
}

}  // namespace tav::evaporator
