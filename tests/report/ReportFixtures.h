#pragma once

#include "ReportRecord.h"

// Plausible inputs of the print step: what the screens hold after a selection on each path.
namespace tav::test {

// A unit cooler with electric defrost, heater klixon and a drain tray (list price 1234.5 in grid
// column 10, drain tray surcharge 150), 50 Hz, chosen from the list, discount 0.
ReportInputs evaporatorReport();

// A condenser TRO-714-3 with aluminium fins (price 2000, blue-coated 2100), chosen from the list.
ReportInputs condenserReport();

// The unit cooler's grid row with another price text in column 10.
void setGridPrice(ReportInputs& inputs, const QString& text);

}  // namespace tav::test
