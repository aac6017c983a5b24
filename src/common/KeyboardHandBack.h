#pragma once

// When the active window goes away (a dialog or message box closed, the About box, a screen put
// away), the keyboard goes to the window the user comes back to: the modal window still open,
// else the window the closed one belonged to, else a window on display. Most window managers do
// so themselves; without one (a bare X display, a kiosk session) nothing would, and every key
// would go nowhere until a window is clicked.
namespace tav::ui {

// Call once, after the application object is made.
void handBackTheKeyboard();

}  // namespace tav::ui
