#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// tav-catalogue's commands (check, build, diff, export, help) on the given outputs, so that the
// program and the tests run the same code.
namespace tav::catalogue {

enum ExitStatus { kClean = 0, kFound = 1, kUsage = 2, kFileError = 3 };

// Runs one command line (arguments[0] is the program) and returns its exit status.
int runCatalogueTool(const QStringList& arguments, QIODevice& out, QIODevice& err);

QString overviewText();
// A command's help; empty for a command there is not.
QString commandHelp(const QString& command);

}  // namespace tav::catalogue
