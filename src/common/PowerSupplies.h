#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The power supply frequencies both input screens offer, and the one chosen at load.
QStringList powerSupplies();
QString defaultPowerSupply();

// The frequency of a power supply text: "50 Hz" is 50 Hz, every other text (listed or typed) is
// taken as 60 Hz, as the fan-speed columns of the product tables are chosen.
enum class Frequency { Hz50, Hz60 };
Frequency frequencyOf(const QString& power);

// The pattern a model's FanCurrent text matches at the frequency: "%50%Hz" or "%60%Hz".
QString fanCurrentPattern(Frequency frequency);

}  // namespace tav
