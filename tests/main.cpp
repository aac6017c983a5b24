// The one test main: creates the application object before the tests run, offscreen when no
// display is set, and collects every message instead of showing a box.

#include "Messages.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests speak English, and so do the programs they start, whatever the machine's
    // language; a test that wants another says so.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("TAV-tests"));
    QApplication::setApplicationName(QStringLiteral("TAV-tests"));
    QApplication::setQuitOnLastWindowClosed(false);

    static tav::MessageLog log;
    tav::setMessageSink(&log);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
