/*
 * Declares the function that adds the selection screens to a given registry.
 */
#pragma once

namespace tav {

class ScreenRegistry;

void registerSelectionScreens(ScreenRegistry& registry);

}  // namespace tav
