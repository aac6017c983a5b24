/*
 * Turns a selection run into the plain values a capacity chart is drawn from: the required
 * capacity, the window and one bar for each row of the list. The rows are counted per model first,
 * because a label depends on whether its model is listed more than once. Bars are appended in list
 * order, so a bar's index is also its row's index.
 */
#include "RunChart.h"

#include "DataSheet.h"
#include "NumberText.h"

#include <QHash>

namespace tav {

namespace {

// How many rows list each model.
QHash<QString, int> modelCounts(const SelectionList& list) {
    QHash<QString, int> counts;
    for (int row = 0; row < list.rowCount(); ++row) ++counts[list.modelOf(row)];
    return counts;
}

}  // namespace

CapacityChart capacityChartOf(const SelectionRun& run, const QLocale& locale, Language language) {
    CapacityChart chart;
    chart.language = language;
    const bool evaporator = run.path() == SelectionPath::Evaporator;
    const QString required =
        evaporator ? run.evaporatorEntry().capacity : run.condenserEntry().capacity;
    // Text that doesn't read as a number in this locale gives 0 here instead of an error.
    chart.required = tryStrictNumber(required, locale).value_or(0);
    if (evaporator) {
        chart.windowMin = run.evaporatorResult().ReMin.value_or(Currency()).toDouble();
        chart.windowMax = run.evaporatorResult().ReMax.value_or(Currency()).toDouble();
    } else {
        chart.windowMin = run.condenserResult().heatMin;
        chart.windowMax = run.condenserResult().heatMax;
    }
    const SelectionList& list = run.list();
    const QHash<QString, int> models = modelCounts(list);
    for (int row = 0; row < list.rowCount(); ++row) {
        ChartRow bar;
        // The model code, with the supply where another row lists the same model.
        bar.label = list.modelOf(row);
        // The lookup needs the bare model code, so it comes before the supply is added. Two rows
        // of model M with supplies S and T become "M (S)" and "M (T)"; a model listed once stays
        // "M".
        if (models.value(bar.label) > 1)
            bar.label += QStringLiteral(" (") + list.supplyOf(row) + u')';
        bar.capacity = list.capacityOf(row, locale);
        bar.reserve = sheet::capacityReservePercent(bar.capacity, required, locale);
        bar.current = row == list.currentRow();
        chart.rows.append(bar);
    }
    return chart;
}

}  // namespace tav
