/*
 * Gives the registry one factory for each screen name; a screen is constructed only when its
 * factory is called.
 */
#include "ShellScreens.h"

#include "Form1.h"
#include "Form4.h"
#include "FrmAbout.h"
#include "ScreenRegistry.h"

namespace tav {

void registerShellScreens(ScreenRegistry& registry) {
    registry.add(QStringLiteral("Form1"), [] { return new Form1; });
    registry.add(QStringLiteral("Form4"), [] { return new Form4; });
    registry.add(QStringLiteral("frmAbout"), [] { return new FrmAbout; });
}

}  // namespace tav
