#pragma once

#include "SelectionQuery.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tav {

// The inputs of the condenser selection query, as the condenser screen holds them: its factor
// and capacity window, the texts of its lists and its single-unit choice.
struct CondenserQuery {
    double heatResult = 0;  // capacity correction factor
    double heatMax = 0;     // capacity window, both ends excluded
    double heatMin = 0;
    QString power;  // "50 Hz" or "60 Hz"
    QString fin;    // "Aluminum Fin", "Blue Coated Fin" or "Copper Fin"
    bool singleUnit = false;
    QString model;    // single-unit mode: the chosen model ...
    QString current;  // ... and its power supply (the user may type it)
    // Outside single-unit mode: the rows of the list that are of this model alone (the list's
    // conditions and the model code without regard to ASCII case, a bound parameter that the
    // model index answers), in the list's order.
    std::optional<QString> listedModel;

    // The query text with the numbers written in it (the factor in the regional form, the bounds
    // and the capacity term in dot form); in single-unit mode the model and power supply texts
    // are bound parameters. No query for a fin text the price column does not know.
    std::optional<SelectionQuery> build(const QLocale& locale = QLocale()) const;
};

}  // namespace tav
