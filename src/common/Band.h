#pragma once

#include <QString>

namespace tav {

// Application bands of the evaporating temperature t. They choose the TD table and the
// rated-capacity column of the unit-cooler table.
enum class Band { None, Freezer, Chiller, AirCon };

// Freezer -40 <= t <= -13, Chiller -13 < t <= 0, AirCon 0 < t <= 11, else None.
Band bandOf(double evaporatingTemperature);

// The rated-capacity column of the band ("Freezer", "Chiller", "AirCon"); empty for None.
QString bandColumn(Band band);

}  // namespace tav
