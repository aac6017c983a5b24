#include "CondenserScreens.h"

#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerCondenserScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form3"), [] {
        return new PlaceholderScreen(QStringLiteral("Form3"), QStringLiteral(" TAVCondenser"), 11835, 5940);
    });
}

}  // namespace tav
