#include "DatasheetScreens.h"

#include "Form5.h"
#include "ScreenRegistry.h"

namespace tav {

// The printed sheet, DataReport1, is no screen: Print Details shows it in its modal preview.
void registerDatasheetScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form5"), [] { return new Form5; });
}

}  // namespace tav
