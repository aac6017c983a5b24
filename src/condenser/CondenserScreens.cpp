/*
 * Registers a factory under the name by which the registry finds Form3.
 */
#include "CondenserScreens.h"

#include "Form3.h"
#include "ScreenRegistry.h"

namespace tav {

void registerCondenserScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form3"), [] { return new Form3; });
}

}  // namespace tav
