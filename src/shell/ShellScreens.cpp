#include "ShellScreens.h"

#include "PlaceholderScreen.h"
#include "ScreenRegistry.h"

namespace tav {

void registerShellScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form1"), [] {
        return new PlaceholderScreen(QStringLiteral("Form1"), QStringLiteral("Welcome to TAV"), 9180, 6390);
    });
    registry.add(QStringLiteral("Form4"), [] {
        return new PlaceholderScreen(QStringLiteral("Form4"), QStringLiteral("TAV CATALOGUE"), 8835, 8640);
    });
    registry.add(QStringLiteral("frmAbout"), [] {
        return new PlaceholderScreen(QStringLiteral("frmAbout"), QStringLiteral("About TAV "), 5730, 3555);
    });
}

}  // namespace tav
