#pragma once

#include "CatalogueCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Small catalogues written in the tests: a valid row of each table, edited cell by cell.
namespace tav::test {

// A valid row of the table: the sample's TAV1-030-1-14 (1Ph-230V-50Hz) or TRO-451-2
// (1Ph-230V-50Hz), one text a column in the table's column order.
QStringList validRow(catalogue::Table table);
QStringList headerOf(catalogue::Table table);

// The row with one cell replaced, by column name.
QStringList edited(catalogue::Table table, QStringList row, const char* column,
                   const QString& text);

// CSV text of a header and rows, cells joined by the separator (quoted where needed).
QByteArray csvOf(const QStringList& header, const std::vector<QStringList>& rows,
                 char separator = ',');

// The problems of checking a table's CSV text, as the tool prints them.
QStringList problemTexts(catalogue::Table table, const QByteArray& csv,
                         const QString& pictures = {});

// What one run of the catalogue tool, in this process, ended with and printed.
struct ToolOutput {
    int status = -1;
    QString out;
    QString err;
};

// Runs tav-catalogue with the arguments after the program's name.
ToolOutput runCatalogue(const QStringList& arguments);

// A database file built from the rows (through the build), in the folder.
QString builtDatabase(const QString& folder, const QString& name,
                      const std::vector<QStringList>& evaporators,
                      const std::vector<QStringList>& condensers);

}  // namespace tav::test
