/*
 * Looks up a fin's price factor, caption and model suffix through finMaterial, each with its own
 * fallback for an unmatched name; the fan-speed column and air throw depend on their arguments
 * alone.
 */
#include "EvaporatorTerms.h"

#include <QCoreApplication>

namespace tav::evaporator {

namespace {

// The fin names as the translation tools find them; finCaption translates each by its name.
[[maybe_unused]] constexpr const char* kFinCaptions[] = {
    QT_TRANSLATE_NOOP("EvaporatorTerms", "Aluminium Fin"),
    QT_TRANSLATE_NOOP("EvaporatorTerms", "Blue Coated Fin"),
    QT_TRANSLATE_NOOP("EvaporatorTerms", "Copper Fin"),
};

}  // namespace

// The pointer refers into the constant table kFinMaterials, so callers must not delete it and must
// test it for null.
const FinMaterial* finMaterial(const QString& name) {
    for (const FinMaterial& material : kFinMaterials) {
        if (name == material.name)
            return &material;
    }
    return nullptr;
}

Currency finPriceFactor(const QString& fin) {
    const FinMaterial* material = finMaterial(fin);
    return material ? material->priceFactor : Currency();
}

QString finCaption(const QString& name) {
    const FinMaterial* material = finMaterial(name);
    // The name itself is the translation key, so its spelling in kFinCaptions must match
    // kFinMaterials exactly.
    return material
               ? QCoreApplication::translate("EvaporatorTerms", material->name.toUtf8().constData())
               : name;
}

QString finSuffix(const QString& fin) {
    const FinMaterial* material = finMaterial(fin);
    return material ? material->suffix.toString() : QString();
}

QString fanSpeedColumn(Frequency frequency) {
    // Any value other than Hz50 selects the 60 Hz column.
    return frequency == Frequency::Hz50 ? QStringLiteral("fanmin") : QStringLiteral("FanMin60Hz");
}

double airThrow(double athrow, Currency airthrowFactor) {
    return athrow * airthrowFactor.toDouble();
}

std::optional<double> airThrow(std::optional<double> athrow, Currency airthrowFactor) {
    // Dereferencing picks the double overload, so this does not recurse; a missing throw stays
    // missing instead of becoming 0.
    return athrow ? std::optional<double>(airThrow(*athrow, airthrowFactor)) : std::nullopt;
}

}  // namespace tav::evaporator
