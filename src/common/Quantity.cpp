/*
 * Builds the translatable text of the quantity limits from the shared constants, so the wording
 * follows the rule.
 */
#include "Quantity.h"

#include <QCoreApplication>

namespace tav {

namespace {

struct QuantityTexts {
    Q_DECLARE_TR_FUNCTIONS(Quantity)
};

}  // namespace

QString quantityRule(const QLocale& locale) {
    return QuantityTexts::tr("a whole number from %1 to %2")
        .arg(locale.toString(kMinQuantity), locale.toString(kMaxQuantity));
}

}  // namespace tav
