#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The power supply frequencies both input screens offer, and the one chosen at load.
QStringList powerSupplies();
QString defaultPowerSupply();

}  // namespace tav
