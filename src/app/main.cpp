// The desktop program: starts on the main menu; every other screen is opened from there.

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "FormLayout.h"
#include "MessageBoxSink.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Creating the application switches the C library to the user's numeric locale; regional
    // text is read and written through QLocale only.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("TAV"));
    QApplication::setApplicationName(QStringLiteral("TAV"));
    // Screens stay loaded hidden while others are shown; the main menu decides when we end.
    QApplication::setQuitOnLastWindowClosed(false);
    tav::ui::installFontSubstitutes();

    tav::MessageBoxSink messageBoxes;
    tav::setMessageSink(&messageBoxes);

    tav::ScreenRegistry& registry = tav::ScreenRegistry::instance();
    tav::registerShellScreens(registry);
    tav::registerEvaporatorScreens(registry);
    tav::registerCondenserScreens(registry);
    tav::registerSelectionScreens(registry);
    tav::registerDatasheetScreens(registry);

    registry.show(QStringLiteral("Form1"));
    const int status = QApplication::exec();
    registry.reset();
    return status;
}
