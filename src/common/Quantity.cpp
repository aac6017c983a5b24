/*
 * Puts the permitted range into words, both limits formatted by the given locale.
 */
#include "Quantity.h"

namespace tav {

QString quantityRule(const QLocale& locale) {
    return QStringLiteral("a whole number from %1 to %2")
        .arg(locale.toString(kMinQuantity), locale.toString(kMaxQuantity));
}

}  // namespace tav
