#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the unit-cooler messages, exactly as the user sees them (spelling included), in
// the program's language at the moment they are made.
namespace tav::evaporator::text {

struct EvaporatorMessages {
    Q_DECLARE_TR_FUNCTIONS(EvaporatorMessages)
};

// Air-inlet temperature at or below -25.
inline QString drainTrayAdvice() {
    return EvaporatorMessages::tr("Double Insulated Drain Tray is recommended");
}

// Air defrost with an air inlet at or below 1.0.
inline QString frostWarning() {
    return EvaporatorMessages::tr("Risk of frosting! Defrost Recommended!");
}

// R134a with a TD display below 7.
inline QString r134aWarning() {
    return EvaporatorMessages::tr("Warning!!! TD for R134a should not be lower than 7TD");
}

// Fin text not in the fin table.
inline QString finTypeMessage() {
    return EvaporatorMessages::tr("Error: Please Select FinType");
}

// Condensing temperature not a key.
inline QString condensingMessage() {
    return EvaporatorMessages::tr("Condenser Tempeture limit 30 to 55");
}

// Evaporating temperature outside the key range.
inline QString evaporatingMessage() {
    return EvaporatorMessages::tr("Evaporating Temperature Limit +11 to -40.C");
}

// TD not a key of the freezer band.
inline QString freezerTdMessage() {
    return EvaporatorMessages::tr(
        "TD limit  4 to 10 and Evap and Air Inlet Tempeture must have only 1 dicimal");
}

// TD not a key of the chiller band.
inline QString chillerTdMessage() {
    return EvaporatorMessages::tr("TD should be between 4.5 - 12.0");
}

// TD not a key of the air-conditioning band.
inline QString airConTdMessage() {
    return EvaporatorMessages::tr("TD should be between 9 - 20");
}

}  // namespace tav::evaporator::text
