#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;

// What both programs do when they start, around making their application object.
namespace tav::programStart {

using ApplicationMaker = std::function<std::unique_ptr<QCoreApplication>()>;

// Keeps Qt's own messages off standard error (before anything else), makes the application
// object with make, and then sets the C library's numeric locale back to "C" (creating the
// application switches it to the user's; regional text goes through QLocale only) and the
// organisation, application name and version that the settings and --version use. Returns what
// make returned; nothing is set up when that is nothing.
std::unique_ptr<QCoreApplication> startApplication(const ApplicationMaker& make,
                                                   const QString& version);

// Before a Qt Gui application is made from this command line: when it names a window system (by
// -platform, or else by QT_QPA_PLATFORM, a ";" list of choices each maybe with ":options") and no
// installed platform plugin serves any of the choices, the message saying so, for instance
// `the window system "nonexistent" is not available (installed: offscreen, xcb)`; Qt itself
// would end the program with an abort there. Nothing when no window system is named.
std::optional<QString> unavailableWindowSystem(int argc, char* argv[]);

}  // namespace tav::programStart
