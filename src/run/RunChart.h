#pragma once

#include "CapacityChart.h"
#include "SelectionRun.h"

#include <QLocale>

namespace tav {

// The capacity chart of the run's list: each row with the list's own figures (its capacity as
// the grid shows it, its reserve as the data sheet computes it), the required capacity and the
// window of the calculation; empty without a list.
CapacityChart capacityChartOf(const SelectionRun& run, const QLocale& locale = QLocale());

}  // namespace tav
