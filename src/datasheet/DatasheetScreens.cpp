#include "DatasheetScreens.h"

#include "Form5.h"
#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerDatasheetScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form5"), [] { return new Form5; });
    registry.add(QStringLiteral("DataReport1"), [] {
        return new PlaceholderScreen(QStringLiteral("DataReport1"),
                                     QStringLiteral("TAV PRINT PREVIEW"), 10635, 13000);
    });
}

}  // namespace tav
