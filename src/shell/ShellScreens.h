#pragma once

namespace tav {

class ScreenRegistry;

// Registers the main menu Form1, the catalogue Form4 and the About box frmAbout.
void registerShellScreens(ScreenRegistry& registry);

}  // namespace tav
