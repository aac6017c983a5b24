#pragma once

#include "CatalogueExport.h"
#include "CatalogueRules.h"
#include "ProductDatabase.h"

#include "CsvReader.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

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

// A table's CSV file read one row at a time, so that only the row being read is held: the header
// first (read by the constructor), then each row with the problems of its record and cells. The
// file is read as readCsvTable describes.
class CsvTableReader final {
public:
    CsvTableReader(Table table, QIODevice& input, const QString& where);
    Q_DISABLE_COPY_MOVE(CsvTableReader)

    // Which of the table's columns the file has, and the problems of its header (or of an empty
    // file) in the order of their lines.
    const std::vector<bool>& present() const { return m_present; }
    const std::vector<Problem>& headerProblems() const { return m_headerProblems; }
    // The next row, none at the end of the file; its problems are added to `problems`.
    std::optional<CatalogueRow> next(std::vector<Problem>& problems);

private:
    Table m_table;
    QString m_where;
    cli::CsvReader m_reader;
    std::vector<int> m_mapping;  // the column of each cell of the header; -1 for none
    std::vector<bool> m_present;
    std::vector<Problem> m_headerProblems;
};

// A table of an open database read a page of rows at a time, as CsvTableReader reads a file; the
// line of a row is its line in the table's export (the header is line 1, rows in their stored
// order).
class DatabaseTableReader final {
public:
    DatabaseTableReader(Table table, const ProductDatabase& database, const QString& file);
    ~DatabaseTableReader();
    Q_DISABLE_COPY_MOVE(DatabaseTableReader)

    // "file:table", as the problems name the place.
    const QString& where() const { return m_where; }
    const std::vector<bool>& present() const { return m_present; }
    const std::vector<Problem>& headerProblems() const { return m_headerProblems; }
    std::optional<CatalogueRow> next(std::vector<Problem>& problems);

private:
    Table m_table;
    QString m_where;
    std::unique_ptr<StoredRows> m_rows;  // none when the table is missing
    QueryResult m_page;
    int m_inPage = 0;  // the next row of the page
    int m_line = 1;
    std::vector<int> m_mapping;
    std::vector<bool> m_present;
    std::vector<Problem> m_headerProblems;
    std::vector<DbValue> m_cells;
};

// The checks of checkRows, made one row at a time in the table's order. Of the rows seen it keeps
// only what the checks need: a fingerprint and the first line of each model with its supply, and
// the pictures found missing.
class RowChecks final {
public:
    RowChecks(Table table, const QString& where, const std::vector<bool>& present,
              const QString& pictureFolder = {});
    ~RowChecks();
    Q_DISABLE_COPY_MOVE(RowChecks)

    // Adds the row's problems to `problems`.
    void check(const CatalogueRow& row, std::vector<Problem>& problems);

private:
    class Pictures;
    class FirstLines;

    Table m_table;
    QString m_where;
    bool m_speedsChecked;  // the supply and both motor speeds are columns of the file
    std::unique_ptr<FirstLines> m_firstLines;
    std::unique_ptr<Pictures> m_pictures;  // none without a picture folder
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
