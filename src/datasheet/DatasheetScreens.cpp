#include "DatasheetScreens.h"

#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerDatasheetScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form5"), [] {
        return new PlaceholderScreen(QStringLiteral("Form5"), QStringLiteral("TAV Selection Data"), 10110, 9960);
    });
    registry.add(QStringLiteral("DataReport1"), [] {
        return new PlaceholderScreen(QStringLiteral("DataReport1"), QStringLiteral("TAV PRINT PREVIEW"), 10635, 13000);
    });
}

}  // namespace tav
