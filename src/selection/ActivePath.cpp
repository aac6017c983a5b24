/*
 * Finds which input screen handed over a selection, fetches the run it published, and leads back
 * to it. The state lives in the input screens' F2 values, reached by name through the registry,
 * and nothing is stored here.
 */
#include "ActivePath.h"

#include "ScreenNames.h"
#include "ScreenRegistry.h"

#include <QVariant>

namespace tav {

namespace {

const QString kFlag = QStringLiteral("F2");

}  // namespace

SelectionPath activePath() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    const bool evaporator = registry.value(screens::Form2, kFlag).toInt() == 1;
    const bool condenser = registry.value(screens::Form3, kFlag).toInt() == 2;
    // Should both flags be set, the evaporator path wins.
    if (evaporator)
        return SelectionPath::Evaporator;
    return condenser ? SelectionPath::Condenser : SelectionPath::None;
}

SharedSelectionRun activeRun() {
    const SelectionPath path = activePath();
    if (path == SelectionPath::None)
        return nullptr;
    const QString& input = path == SelectionPath::Evaporator ? screens::Form2 : screens::Form3;
    return ScreenRegistry::instance()
        .value(input, QStringLiteral("Run"))
        .value<SharedSelectionRun>();
}

void backToInputScreen(SelectionPath path) {
    if (path == SelectionPath::None)
        return;
    const QString& input = path == SelectionPath::Evaporator ? screens::Form2 : screens::Form3;
    ScreenRegistry::instance().show(input);
    // 0 matches neither path's value, so this screen no longer counts as the active one.
    ScreenRegistry::instance().setValue(input, kFlag, 0);
}

}  // namespace tav
