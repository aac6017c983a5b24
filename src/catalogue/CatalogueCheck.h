#pragma once

#include "CatalogueRules.h"
#include "ProductDatabase.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Reading a table of the product database from a CSV file or a database file, and checking it
// against the rules of its columns: every problem, with the place it was found.
namespace tav::catalogue {

// One problem: where (a file, or a database file and its table), the line (the header is line 1;
// 0 for the file as a whole), the column, and what is wrong.
struct Problem {
    QString where;
    int line = 0;
    QString column;
    QString what;

    // "file:line: column: what is wrong" ("file: what is wrong" for the file as a whole).
    QString text() const;
};

// One row: the line it was read from and a value for each of the table's columns, typed as the
// column stores it. A value that could not be read (already a problem) is nothing.
struct CatalogueRow {
    int line = 0;
    std::vector<DbValue> values;
};

// A table as read, in the order of its rows.
struct TableData {
    Table table = Table::Evaporator;
    QString where;              // the file (and table) the rows came from
    std::vector<bool> present;  // which of the table's columns the source has
    std::vector<CatalogueRow> rows;
};

struct ReadTable {
    TableData data;
    std::vector<Problem> problems;
};

// A CSV file's bytes: a header of column names (any letter case, any order), "," or ";" between
// cells, UTF-8 with or without a byte-order mark. Numbers take "." or "," as the decimal
// separator, without digit grouping. `where` names the file in the problems.
ReadTable readCsvTable(Table table, const QByteArray& bytes, const QString& where);

// A table of an open database; the line of a row is its line in the table's export (the header
// is line 1, rows in their stored order).
ReadTable readDatabaseTable(Table table, const ProductDatabase& database, const QString& file);

// The checks that look at more than one cell: the supply's frequency and its motor speed, models
// repeated with the same supply, and (with a picture folder) the pictures the picture rules
// choose. Problems in row order.
std::vector<Problem> checkRows(const TableData& data, const QString& pictureFolder = {});

// A number cell as the files write it: an optional sign, digits with "." or "," as the decimal
// separator, blanks around; nothing for any other text.
std::optional<double> cellNumber(const QString& text);

// Problems ordered by their place (file, then line), the order of finding kept within a line.
void sortProblems(std::vector<Problem>& problems);

}  // namespace tav::catalogue
