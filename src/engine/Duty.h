#pragma once

#include "CommandRun.h"
#include "SelectionReport.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tav::cli {

// One duty as the user states it, on the command line or in a row of a batch file: the path and
// the texts of the options given. Every option not given keeps the input screen's default.
struct Duty {
    QString path;                    // "evaporator" or "condenser"
    QHash<QString, QString> values;  // option name without dashes -> text; a set flag holds "1"

    bool has(const QString& option) const { return values.contains(option); }
};

// The per-duty options of a path, without dashes, in the order the help lists them.
QStringList dutyOptionNames(const QString& path);
// The per-duty options of both paths: the columns a batch file may have besides path and id.
QStringList allDutyOptionNames();
// True for an option that takes no value (a check box of the input screen).
bool isFlag(const QString& option);
bool isPath(const QString& text);

// Runs one duty: the input screen's Calculate and, when it hands over, the selection list. The
// single run and every row of a batch go through here. Throws UsageError and ProductDbError.
SelectionReport runDuty(const Duty& duty, DatabaseSession& database);
// The same run with a list of the unit's model alone, on which the unit's row is current (see
// the options' unit): whether a stored unit is still listed, answered by the model index
// instead of the whole list.
SelectionReport runDutyOnUnit(const Duty& duty, DatabaseSession& database, const ListedUnit& unit);

}  // namespace tav::cli
