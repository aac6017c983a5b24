/*
 * Declares the call that adds the data sheet's screen to the registry.
 */
#pragma once

namespace tav {

class ScreenRegistry;

void registerDatasheetScreens(ScreenRegistry& registry);

}  // namespace tav
