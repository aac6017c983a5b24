/*
 * Declares the function that makes the unit-cooler input screen available by name.
 */
#pragma once

namespace tav {

class ScreenRegistry;

void registerEvaporatorScreens(ScreenRegistry& registry);

}  // namespace tav
