/*
 * Answers questions about a condenser's fin or frequency from constant data. The functions that
 * take a fin's name go through finMaterial and turn its null result into a neutral answer, while
 * priceTerm builds a piece of SQL from an entry already found.
 */
#include "CondenserTerms.h"

#include <QCoreApplication>

namespace tav::condenser {

namespace {

// The fin names as the translation tools find them; finCaption translates each by its name.
[[maybe_unused]] constexpr const char* kFinCaptions[] = {
    QT_TRANSLATE_NOOP("CondenserTerms", "Aluminum Fin"),
    QT_TRANSLATE_NOOP("CondenserTerms", "Blue Coated Fin"),
    QT_TRANSLATE_NOOP("CondenserTerms", "Copper Fin"),
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const FinMaterial* finMaterial(const QString& name) {
    for (const FinMaterial& material : kFinMaterials) {
        if (name == material.name)
            return &material;
    }
    return nullptr;
}

QString priceTerm(const FinMaterial& fin) {
    const QString column = fin.priceColumn.toString();
    // "Copper Fin" gives "PRICE*0 as PRICE", "Blue Coated Fin" plain "PRICEBF".
    return fin.pricedAtZero ? column + QStringLiteral("*0 as ") + column : column;
}

QString finCaption(const QString& name) {
    const FinMaterial* material = finMaterial(name);
    return material
               ? QCoreApplication::translate("CondenserTerms", material->name.toUtf8().constData())
               : name;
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
