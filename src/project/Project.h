#pragma once

#include "CatalogueFile.h"
#include "CommandRun.h"
#include "Currency.h"
#include "Duty.h"
#include "Language.h"
#include "Quotation.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "SelectionReport.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// A project: the selections of one job kept together in a .tavproj file, reopened by running
// every item's duty again on the current product database and comparing what it prints with
// what was printed when the item was stored.
namespace tav::project {

// Version 2 holds numbers in the "." form, switches as true or false; version 1 held them as
// typed in the regional format named by each item's "locale". Both are read; version 2 is written.
inline constexpr int kFormatVersion = 2;
inline constexpr const char* kFormatName = "tav-project";
// A project file larger than this is refused before it is read: it cannot be a real project.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

struct ProjectItem {
    QString name;
    int quantity = 1;
    QString path;  // "evaporator" or "condenser"
    // Option name without dashes (as a batch file's header names it) -> text: a number in the
    // "." form ("-5.0"), a switch "1" (set) or "0", any other input as typed.
    QMap<QString, QString> inputs;
    QString model, supply;  // of the chosen row: the row is found again by these
    // The discount a number in the "." form; the own price as typed, a number in the "." form.
    std::optional<QString> discount, ownPrice;
    QString note;  // free text of the user's, kept in the file when not empty
    // The report record's columns as printed, text or null, a number in the "." form.
    QJsonObject shown;
    QJsonObject extraKeys;  // keys this version does not know, kept on save
};

struct Project {
    QString project, customer, extra;  // the texts printed on every sheet
    // The language the quotation and the sheets are printed in; none in files written before it
    // was kept, which print in the program's language (and are saved without it).
    std::optional<Language> language;
    QString catalogue;  // SHA-256 (hex) of the product database file
    // The file's stamp when the hash was taken; none in files written before it was kept.
    std::optional<CatalogueStamp> catalogueFile;
    QList<ProjectItem> items;
    QJsonObject extraKeys;
};

// The language the project's documents are printed in: its own, else the program's.
Language documentLanguage(const Project& project);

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
// The hash and the stamp of the product database file, taken as a project is saved.
void stampCatalogue(Project& project, const QString& databasePath);

// The duty of an item, as the command line would state it (without select or row), its numbers
// in the regional format.
cli::Duty dutyOf(const ProjectItem& item, const QLocale& locale = QLocale());
// The printing details of an item in its project: the project's texts, the item's discount and
// own price in the regional format.
ProjectDetails detailsOf(const ProjectItem& item, const Project& project,
                         const QLocale& locale = QLocale());

// An item from a finished run whose data sheet was printed (report.printed set) in the regional
// format: the inputs are the duty's options (without select and row), model and supply those of
// the row shown.
ProjectItem itemFromRun(const QString& name, int quantity, const cli::Duty& duty,
                        const cli::SelectionReport& report, const ProjectDetails& details,
                        const QLocale& locale = QLocale());
// The item's stored form of what the desktop's sheet printed: its typed inputs, discount and own
// price, and the record, all as written in the regional format.
void storeAsPrinted(ProjectItem& item, const QMap<QString, QString>& typedInputs,
                    const ProjectDetails& details, const QJsonObject& printedRecord,
                    const QLocale& locale = QLocale());

// A column printed otherwise than stored; both values in the stored form (shownColumnText shows
// them in the regional format).
struct ColumnChange {
    QString column;   // the record's column
    QString caption;  // what the printed sheet calls it: "Price", "Capacity"
    QJsonValue was, now;
};

// A printed caption ("Price") as the sheet prints it in the language.
QString captionIn(Language language, const QString& caption);

struct RecomputedItem {
    QString error;  // empty when recomputed
    QList<ColumnChange> changed;
    cli::SelectionReport report;
    std::optional<PreparedReport> prepared;  // the item's printed page, when recomputed
};

// Runs the item's duty again on the database in the current regional format, finds its row by
// model and supply, prints it with the item's discount or own price and the project's texts, and
// compares the record with the shown one column by column, as values in the "." form. Throws
// ProductDbError when the database fails.
RecomputedItem recomputeItem(const ProjectItem& item, const Project& project,
                             cli::DatabaseSession& database, const QDateTime& now);
bool isUnchanged(const RecomputedItem& item);

// The price of one unit the recomputed sheet prints (the list price less the discount), when the
// item was recomputed, carries no own price text and has a price.
std::optional<Currency> unitPrice(const ProjectItem& item, const RecomputedItem& recomputed);
// The sum of the line prices (unit price x quantity) of the priced items, as the quotation's
// total (items[i] recomputes project.items[i]).
Currency projectTotal(const Project& project, const QList<RecomputedItem>& items);

// A required duty as the quotation's cover and the project's list show it: "12.5 kW, -25 / -18 °C"
// (evaporating / air inlet; on the condenser path condensing / ambient).
QString dutyText(const QString& capacity, const QString& temperature, const QString& other);
// The required duty of a recomputed item, with the input screen's texts.
QString dutyText(const cli::SelectionReport& report);

// The quotation of the project: a line and a sheet for every item that was recomputed (items[i]
// recomputes project.items[i]); an item that could not be recomputed is left out.
Quotation quotationOf(const Project& project, const QList<RecomputedItem>& items,
                      const QDate& date);

}  // namespace tav::project
