/*
 * Registers Form6 under its name with a function that creates a new one on each call.
 */
#include "SelectionScreens.h"

#include "Form6.h"
#include "ScreenRegistry.h"

namespace tav {

void registerSelectionScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form6"), [] { return new Form6; });
}

}  // namespace tav
