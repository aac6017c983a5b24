#include "ActivePath.h"

#include "ScreenRegistry.h"

#include <QVariant>

namespace tav {

namespace {

const QString kForm2 = QStringLiteral("Form2");
const QString kForm3 = QStringLiteral("Form3");
const QString kFlag = QStringLiteral("F2");

}  // namespace

SelectionPath activePath() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    const bool evaporator = registry.value(kForm2, kFlag).toInt() == 1;
    const bool condenser = registry.value(kForm3, kFlag).toInt() == 2;
    if (evaporator)
        return SelectionPath::Evaporator;
    return condenser ? SelectionPath::Condenser : SelectionPath::None;
}

SharedSelectionRun activeRun() {
    const SelectionPath path = activePath();
    if (path == SelectionPath::None)
        return nullptr;
    const QString& input = path == SelectionPath::Evaporator ? kForm2 : kForm3;
    return ScreenRegistry::instance()
        .value(input, QStringLiteral("Run"))
        .value<SharedSelectionRun>();
}

void backToInputScreen(SelectionPath path) {
    if (path == SelectionPath::None)
        return;
    const QString& input = path == SelectionPath::Evaporator ? kForm2 : kForm3;
    ScreenRegistry::instance().show(input);
    ScreenRegistry::instance().setValue(input, kFlag, 0);
}

}  // namespace tav
