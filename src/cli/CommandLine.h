#pragma once

#include "Duty.h"
#include "Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The command line of tav-cli: subcommands in the QCommandLineParser pattern (parse once for the
// command, then add the command's options and parse again), their help with each option's
// allowed values and default in the user's regional number format, and the duty a command line
// states.
//
//   tav-cli evaporator|condenser [options]   one duty
//   tav-cli batch FILE [options]             one duty per row of a CSV file
//   tav-cli project FILE [options]           the items of a project file recomputed
//   tav-cli help [COMMAND]                   the overview or a command's options
namespace tav::cli {

// The overview: the commands, one line each, and where the JSON output is documented.
QString overviewText();

// Adds a command's options to a parser (help, and for evaporator, condenser, batch and project
// their own).
// Returns false for an unknown command.
bool addCommandOptions(QCommandLineParser& parser, const QString& command);

// The help of a command, starting "Usage: tav-cli COMMAND [options]".
QString commandHelp(const QString& command);

// The usage line of a command, or of the tool when the command is not known.
QString usageLine(const QString& command);

// --language CODE, which every command takes: the language of the texts and the printed sheets.
QCommandLineOption languageOption();
// The language --language names; nothing when it is not given. Throws UsageError for a code that
// names no language.
std::optional<Language> chosenLanguage(const QCommandLineParser& parser);

// The duty a parsed evaporator or condenser command line states. Throws UsageError for a text of
// the printed sheet (--project, --customer, --extra, --own-price) longer than its box holds.
Duty dutyFromCommandLine(const QCommandLineParser& parser, const QString& path);

// The --database value: the default product database when not given. Throws UsageError for an
// empty file name.
QString databaseOption(const QCommandLineParser& parser);

}  // namespace tav::cli
