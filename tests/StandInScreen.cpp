/*
 * Builds a screen with its name as caption and a small start size.
 */
#include "StandInScreen.h"

namespace tav::test {

StandInScreen::StandInScreen(const QString& name) : Screen(name) {
    setWindowTitle(name);
    resize(200, 133);
}

}  // namespace tav::test
