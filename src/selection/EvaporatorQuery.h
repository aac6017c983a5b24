#pragma once

#include "Currency.h"
#include "SelectionQuery.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tav {

// The inputs of the unit-cooler selection query, as the unit-cooler screen holds them: the
// results of its Calculate, the texts of its boxes and lists, its defrost and accessory choices.
struct EvaporatorQuery {
    QString evaporatingTemperature;  // text of the box, read strictly; it chooses the band
    Currency chooseFactor;           // capacity correction factor
    Currency airthrowFactor;
    Currency reMax;  // capacity window, both ends excluded
    Currency reMin;
    QString power;  // "50 Hz" or "60 Hz"
    QString fin;    // "Aluminium Fin", "Blue Coated Fin", "Copper Fin" or a typed text
    bool airDefrost = true;
    bool drainTray = false;     // "Double Insulated Drain Tray"
    bool heaterKlixon = false;  // "Heater Klixon"
    bool singleUnit = false;
    QString model;  // single-unit mode: the chosen model
    // Outside single-unit mode: the rows of the list that are of this model alone (the list's
    // conditions and the model code without regard to ASCII case, a bound parameter that the
    // model index answers), in the list's order.
    std::optional<QString> listedModel;

    // The query text with the numbers written in it (factors in the regional form, the bounds in
    // dot form); in single-unit mode the model text is a bound parameter. No query when the
    // evaporating temperature is not a number or lies outside every application band.
    std::optional<SelectionQuery> build(const QLocale& locale = QLocale()) const;
};

}  // namespace tav
