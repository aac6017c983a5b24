/*
 * Ties the supply texts to a frequency and its match pattern; the comparison is exact, so "50Hz"
 * without the space counts as Hz60.
 */
#include "PowerSupplies.h"

namespace tav {

QStringList powerSupplies() {
    return {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")};
}

QString defaultPowerSupply() {
    return QStringLiteral("50 Hz");
}

Frequency frequencyOf(const QString& power) {
    return power == QStringLiteral("50 Hz") ? Frequency::Hz50 : Frequency::Hz60;
}

QString fanCurrentPattern(Frequency frequency) {
    return frequency == Frequency::Hz50 ? QStringLiteral("%50%Hz") : QStringLiteral("%60%Hz");
}

}  // namespace tav
