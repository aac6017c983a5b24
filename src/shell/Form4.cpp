#include "Form4.h"

#include "FormLayout.h"
#include "ScreenRegistry.h"

namespace tav {

Form4::Form4() : Screen(QStringLiteral("Form4")) {
    setWindowTitle(QStringLiteral("TAV CATALOGUE"));
    ui::setClientSizeTwips(this, 8835, 8640);
}

void Form4::unload() {
    ScreenRegistry::instance().show(QStringLiteral("Form1"));
}

}  // namespace tav
