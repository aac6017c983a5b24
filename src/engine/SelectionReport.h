#pragma once

#include "DataSheet.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "SelectionList.h"
#include "SelectionRun.h"

#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>

namespace tav::cli {

// The rows of a list as the selection grid shows them: the selection list as read from the
// database, each cell formatted only when it is asked for (so a long list is held once, typed),
// or rows given as texts.
class ListRows final {
public:
    ListRows() = default;
    ListRows(std::initializer_list<QStringList> rows) : m_texts(rows) {}
    // Formats with the default locale of the moment it is made.
    explicit ListRows(std::shared_ptr<const SelectionList> list);

    void append(const QStringList& row) { m_texts.append(row); }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    qsizetype cellCount(qsizetype row) const;
    // The displayed text of a cell; empty beyond the row.
    QString cell(qsizetype row, qsizetype column) const;
    // A row's displayed texts; empty beyond the rows.
    QStringList value(qsizetype row) const;
    QStringList at(qsizetype row) const { return value(row); }

private:
    std::shared_ptr<const SelectionList> m_list;
    NumberFormat m_numbers;
    QList<QStringList> m_texts;
};

// The list a selection ends on, as the selection grid shows it.
struct ListReport {
    QString sqlcom;       // the query text of the list's load; empty when none was built
    QStringList columns;  // headings, hidden columns included
    ListRows rows;        // each row's displayed texts
    int current = -1;     // the current row, -1 for an empty list
    QString pdf;          // model code of the current row
    QString pic;          // picture name of that model
    QString capacityget;  // corrected capacity of the current row, as displayed
    QString doubletray;   // unit-cooler path: the drain-tray surcharge of the current row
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
    QString ended;  // why Calculate ended without a message of its own; empty when it did not
    std::shared_ptr<SelectionRun> run;  // the run the report was made from

    // For the human-readable and the batch summaries.
    QString capacity;  // the required capacity as read; empty when it could not be read
    QString factor;
    QString windowMin;
    QString windowMax;
};

// The report as one JSON object: the object itself, and its text as QJsonDocument::Indented
// gives it; and the human-readable summary with the list as an aligned table. The write
// functions stream the text to the file as it is formatted, in UTF-8.
QJsonObject toJsonObject(const SelectionReport& report);
void writeJson(const SelectionReport& report, std::FILE* file);
void writeText(const SelectionReport& report, std::FILE* file);
QString toJson(const SelectionReport& report);
QString toText(const SelectionReport& report);
// One line of a batch: the report as QJsonDocument::Compact gives it, with further members in
// its root object, and a line break; streamed as the indented form is.
void writeJsonLine(const SelectionReport& report, const QJsonObject& members, std::FILE* file);

// The messages for standard error: one line each, a run of identical messages printed once with
// its count, then why Calculate ended when it ended without a message of its own.
QString messagesText(const SelectionReport& report);

}  // namespace tav::cli
