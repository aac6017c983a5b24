/*
 * Registers the input screen with a factory that creates a new Form2 on each call.
 */
#include "EvaporatorScreens.h"

#include "Form2.h"
#include "ScreenRegistry.h"

namespace tav {

void registerEvaporatorScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form2"), [] { return new Form2(); });
}

}  // namespace tav
