#pragma once

#include <QString>

// The texts of the unit-cooler messages, exactly as the user sees them (spelling included).
namespace tav::evaporator::text {

// Air-inlet temperature at or below -25.
inline QString drainTrayAdvice() {
    return QStringLiteral("Double Insulated Drain Tray is recommended");
}

// Air defrost with an air inlet at or below 1.0.
inline QString frostWarning() {
    return QStringLiteral("Risk of frosting! Defrost Recommended!");
}

// R134a with a TD display below 7.
inline QString r134aWarning() {
    return QStringLiteral("Warning!!! TD for R134a should not be lower than 7TD");
}

// Fin text not in the fin table.
inline QString finTypeMessage() {
    return QStringLiteral("Error: Please Select FinType");
}

// Condensing temperature not a key.
inline QString condensingMessage() {
    return QStringLiteral("Condenser Tempeture limit 30 to 55");
}

// Evaporating temperature outside the key range.
inline QString evaporatingMessage() {
    return QStringLiteral("Evaporating Temperature Limit +11 to -40.C");
}

// TD not a key of the freezer band.
inline QString freezerTdMessage() {
    return QStringLiteral(
        "TD limit  4 to 10 and Evap and Air Inlet Tempeture must have only 1 dicimal");
}

// TD not a key of the chiller band.
inline QString chillerTdMessage() {
    return QStringLiteral("TD should be between 4.5 - 12.0");
}

// TD not a key of the air-conditioning band.
inline QString airConTdMessage() {
    return QStringLiteral("TD should be between 9 - 20");
}

}  // namespace tav::evaporator::text
