#pragma once

#include "ProductDatabase.h"

#include <QString>

// The product database queries of the input screens' single-unit mode: the model list and the
// fan supplies of one model at the chosen frequency. The two screens differ only by the table
// they read. Every value travels as a bound parameter.
namespace tav {

enum class UnitTable { Evaporator, Condenser };

// Every model of the table with a name, in name order.
BoundQuery modelListQuery(UnitTable table);

// One row when the model list holds the model (the same text, in the same letter case), none
// otherwise: a single look into the model index, where the list reads every model.
BoundQuery modelLookupQuery(UnitTable table, const QString& model);

// The LIKE pattern tail of a power text: "50%Hz" for "50 Hz", else "60%Hz".
QString supplyFrequency(const QString& powerText);

// The distinct fan supplies of the model whose supply text ends in the frequency of powerText.
BoundQuery supplyQuery(UnitTable table, const QString& model, const QString& powerText);

}  // namespace tav
