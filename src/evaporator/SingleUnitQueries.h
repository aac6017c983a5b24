#pragma once

#include "ProductDatabase.h"

#include <QString>

// The product database queries of the unit-cooler screen's single-unit mode: the model list and
// the fan supplies of one model at the chosen frequency. Every value travels as a bound
// parameter.
namespace tav::evaporator {

// Every unit-cooler model with a name, in name order.
BoundQuery modelListQuery();

// The LIKE pattern tail of a power text: "50%Hz" for "50 Hz", else "60%Hz".
QString fanSupplyFrequency(const QString& powerText);

// The distinct fan supplies of the model whose supply text ends in the frequency of powerText.
BoundQuery fanSupplyQuery(const QString& model, const QString& powerText);

}  // namespace tav::evaporator
