/*
 * Registers a factory under the name FrmProject that makes a new window at each call.
 */
#include "ProjectScreens.h"

#include "FrmProject.h"
#include "ScreenRegistry.h"

namespace tav {

void registerProjectScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("FrmProject"), [] { return new FrmProject; });
}

}  // namespace tav
