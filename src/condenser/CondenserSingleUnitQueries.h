#pragma once

#include "ProductDatabase.h"

#include <QString>

// The product database queries of the condenser screen's single-unit mode: the model list and
// the power supplies of one model at the chosen frequency. Every value travels as a bound
// parameter.
namespace tav::condenser {

// Every condenser model with a name, in name order.
BoundQuery modelListQuery();

// The frequency part of the supply pattern: "50%Hz" for the power text "50 Hz", else "60%Hz".
QString powerSupplyFrequency(const QString& powerText);

// The distinct power supplies of the model whose supply text ends in that frequency.
BoundQuery powerSupplyQuery(const QString& model, const QString& powerText);

}  // namespace tav::condenser
