#include "PowerSupplies.h"

namespace tav {

QStringList powerSupplies() {
    return {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")};
}

QString defaultPowerSupply() {
    return QStringLiteral("50 Hz");
}

}  // namespace tav
