#include "EvaporatorScreens.h"

#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerEvaporatorScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form2"), [] {
        return new PlaceholderScreen(QStringLiteral("Form2"), QStringLiteral("TAV - Evaporator"), 11955, 7350);
    });
}

}  // namespace tav
