/*
 * Declares the hook that adds the condenser input screen to a registry.
 */
#pragma once

namespace tav {

class ScreenRegistry;

void registerCondenserScreens(ScreenRegistry& registry);

}  // namespace tav
