#pragma once

namespace tav {

class ScreenRegistry;

// Registers the project window FrmProject.
void registerProjectScreens(ScreenRegistry& registry);

}  // namespace tav
