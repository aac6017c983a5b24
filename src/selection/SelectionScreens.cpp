#include "SelectionScreens.h"

#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerSelectionScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form6"), [] {
        return new PlaceholderScreen(QStringLiteral("Form6"), QStringLiteral("TAV Unit Selection"), 11940, 9360);
    });
}

}  // namespace tav
