#pragma once

#include "Currency.h"
#include "Language.h"
#include "Project.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The item list of a project as a spreadsheet or CSV file: one row per item (name, quantity, path,
// model, supply, duty, capacity, reserve, unit price, line price, note) and the total, with the
// figures of the items recomputed on the current catalogue, as the quotation prints them.
namespace tav::project {

struct ExportRow {
    QString name;
    int quantity = 1;
    QString path;   // "Evaporator" or "Condenser", in the list's language
    QString model;  // with its option suffix, as the sheet prints it
    QString supply;
    QString duty;
    std::optional<Currency> capacity;
    std::optional<double> reserve;  // percent
    std::optional<Currency> unitPrice;
    std::optional<Currency> linePrice;
    QString ownPrice;  // the own price text, in place of the prices
    QString note;
};

struct ItemsExport {
    QList<ExportRow> rows;
    Currency total;
    Language language = Language::English;  // of the headings, the paths and the total's caption
};

// The rows of the items, each with its recomputed figures (an item that could not be recomputed
// keeps its name, quantity, path, model and supply, and no figures), in the project's document
// language.
ItemsExport itemsExport(const Project& project, const QList<RecomputedItem>& items);

// The column headings in the language, in the order of the rows' fields.
QStringList exportHeadings(Language language = Language::English);

// CSV: "," between cells, cells quoted where they need it, lines ended by CRLF; numbers in the "."
// form (money with two decimals), so that any program reads them alike.
QByteArray itemsCsv(const ItemsExport& items);

// An .xlsx workbook: a header row, numbers as numbers (money with two decimals), each column as
// wide as its widest text, the total under the line prices. Empty when it could not be made.
QByteArray itemsXlsx(const ItemsExport& items);

// Writes the file whole, an .xlsx for a name ending in .xlsx, CSV otherwise. Returns why it was
// not written (the system's reason), empty when written.
QString writeItems(const QString& file, const ItemsExport& items);

}  // namespace tav::project
