#pragma once

#include "DataSheet.h"
#include "ProductDatabase.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace tav::cli {

// The list a selection ends on, as the selection grid shows it.
struct ListReport {
    QString sqlcom;           // the query text of the list's load; empty when none was built
    QStringList columns;      // headings, hidden columns included
    QList<QStringList> rows;  // each row's displayed texts
    int current = -1;         // the current row, -1 for an empty list
    QString pdf;              // model code of the current row
    QString pic;              // picture name of that model
    QString capacityget;      // corrected capacity of the current row, as displayed
    QString doubletray;       // unit-cooler path: the drain-tray surcharge of the current row
};

// Everything one run of the tool found: the messages the screens would show, the input
// screen's published values after Calculate, where Calculate handed over, and the list.
struct SelectionReport {
    QString path;                                   // "evaporator" or "condenser"
    QStringList messages;                           // in the order the screens show them
    QList<QPair<QString, QString>> published;       // name, number-to-text form
    QString handover = QStringLiteral("none");      // "Form6", "Form5" or "none"
    std::optional<ListReport> list;                 // only when Calculate handed over
    std::optional<sheet::DataSheet> datasheet;      // only when the data sheet opened
    std::optional<sheet::SheetInputs> sheetInputs;  // what the data sheet read when it opened
    QueryResult rsSheet;                            // the data sheet's rows of the model
    std::optional<QJsonObject> printed;             // the printed sheet's record and controls

    // For the human-readable summary.
    QString factor;
    QString windowMin;
    QString windowMax;
};

QString toJson(const SelectionReport& report);
QString toText(const SelectionReport& report);

}  // namespace tav::cli
