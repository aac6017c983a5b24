#pragma once

#include "CapacityChart.h"
#include "Language.h"
#include "SelectionRun.h"

#include <QLocale>

namespace tav {

// The capacity chart of the run's list: each row with the list's own figures (its capacity as
// the grid shows it, its reserve as the data sheet computes it), the required capacity and the
// window of the calculation, its words in the language (the program's unless said); empty
// without a list.
CapacityChart capacityChartOf(const SelectionRun& run, const QLocale& locale = QLocale(),
                              Language language = programLanguage());

}  // namespace tav
