#pragma once

#include "Currency.h"
#include "Duty.h"
#include "Quotation.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "SelectionReport.h"
#include "SelectionRun.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// A project: the selections of one job kept together in a .tavproj file, reopened by running
// every item's duty again on the current product database and comparing what it prints with
// what was printed when the item was stored.
namespace tav::project {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kFormatName = "tav-project";
// A project file larger than this is refused before it is read: it cannot be a real project.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

struct ProjectItem {
    QString name;
    int quantity = 1;
    QString path;  // "evaporator" or "condenser"
    // Option name without dashes (as a batch file's header names it) -> text as typed; a switch
    // holds "1" (set) or "0".
    QMap<QString, QString> inputs;
    QString model, supply;  // of the chosen row: the row is found again by these
    std::optional<QString> discount, ownPrice;
    QJsonObject shown;  // the report record's columns as printed: text or null
    // The regional format (a QLocale name such as "de_DE") the inputs were typed and the record
    // printed in; the item is recomputed in it. Empty: the current one (files without the key).
    QString locale;
    QJsonObject extraKeys;  // keys this version does not know, kept on save
};

struct Project {
    QString project, customer, extra;  // the texts printed on every sheet
    QString catalogue;                 // SHA-256 (hex) of the product database file
    QList<ProjectItem> items;
    QJsonObject extraKeys;
};

// A project file that cannot be read or written; the text names the file and the problem.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Reads and checks a project file. Throws ProjectFileError.
Project readProject(const QString& path);
// The same checks on bytes already read; fileName is what the messages name.
Project projectFromJson(const QByteArray& bytes, const QString& fileName);
// The file's content: UTF-8, indented JSON, keys in a stable order, unknown keys kept.
QByteArray projectJson(const Project& project);
// Writes the file whole or not at all. Throws ProjectFileError naming the file and the reason.
void saveProject(const QString& path, const Project& project);
// The SHA-256 of the file in lower-case hex; empty when it cannot be read.
QString catalogueSha256(const QString& databasePath);

// The duty of an item, as the command line would state it (without select or row).
cli::Duty dutyOf(const ProjectItem& item);
// The printing details of an item in its project: the project's texts, the item's discount and
// own price.
ProjectDetails detailsOf(const ProjectItem& item, const Project& project);

// An item from a finished run whose data sheet was printed (report.printed set): the inputs
// are the duty's options (without select and row), model and supply those of the row shown.
ProjectItem itemFromRun(const QString& name, int quantity, const cli::Duty& duty,
                        const cli::SelectionReport& report, const ProjectDetails& details);

struct ColumnChange {
    QString column;
    QJsonValue was, now;
};

struct RecomputedItem {
    QString error;  // empty when recomputed
    QList<ColumnChange> changed;
    cli::SelectionReport report;
    std::optional<PreparedReport> prepared;  // the item's printed page, when recomputed
};

// Runs the item's duty again on the database, finds its row by model and supply, prints it with
// the item's discount or own price and the project's texts, and compares the record with the
// shown one column by column. Throws ProductDbError when the database fails.
RecomputedItem recomputeItem(const ProjectItem& item, const Project& project,
                             cli::DatabaseSession& database, const QDateTime& now);
bool isUnchanged(const RecomputedItem& item);

// The price of one unit as printed (the record's price column: the list price less the
// discount), when the item was recomputed, carries no own price text and the price reads as a
// number.
std::optional<Currency> unitPrice(const ProjectItem& item, const RecomputedItem& recomputed);
// The sum of the line prices (unit price x quantity) of the priced items, as the quotation's
// total (items[i] recomputes project.items[i]).
Currency projectTotal(const Project& project, const QList<RecomputedItem>& items);

// The required duty of a recomputed item as the quotation's cover and the project's list show
// it, with the input screen's texts: "12.5 kW, -25 / -18 °C" (evaporating / air inlet; on the
// condenser path condensing / ambient).
QString dutyText(const cli::SelectionReport& report);

// The quotation of the project: a line and a sheet for every item that was recomputed (items[i]
// recomputes project.items[i]); an item that could not be recomputed is left out.
Quotation quotationOf(const Project& project, const QList<RecomputedItem>& items,
                      const QDate& date);

}  // namespace tav::project
