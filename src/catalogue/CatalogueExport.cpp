/*
 * Reads a stored table and turns it into CSV text without holding it whole. storedName finds the
 * table, StoredRows::of makes a reader on that name, and writeTableCsv pulls pages from next() and
 * passes on the text of each until an empty page ends the table. A StoredRows keeps a pointer to
 * the database, so the database must outlive it. Its position moves forward only, so one object
 * serves one pass. storedTable reads a table in a single query instead.
 */
#include "CatalogueExport.h"

#include "CatalogueError.h"
#include "CatalogueNumbers.h"
#include "CsvReader.h"

#include <QCoreApplication>

#include <limits>

namespace tav::catalogue {

namespace {

QString cellText(const DbValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return cli::csvCell(*text, ',');
    if (const auto* whole = std::get_if<qint64>(&value))
        return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return fileNumber(*real);
    // A cell has no mark for its type: bytes come out as the UTF-8 text they hold, quoted like any
    // other text.
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return cli::csvCell(QString::fromUtf8(*bytes), ',');
    return {};
}

QString csvLine(const QStringList& cells) {
    return cells.join(u',') + u'\n';
}

}  // namespace

std::optional<QString> storedName(const ProductDatabase& database, Table table) {
    const QueryResult found = database.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ?"),
        {tableName(table)});
    if (found.isEmpty())
        return std::nullopt;
    return found.value(0, 0).toString();
}

std::optional<QueryResult> storedTable(const ProductDatabase& database, Table table) {
    const std::optional<QString> name = storedName(database, table);
    if (!name)
        return std::nullopt;
    // The stored name goes into the statement itself because a placeholder can stand for a value
    // but not for a table.
    return database.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(*name));
}

std::optional<StoredRows> StoredRows::of(const ProductDatabase& database, Table table) {
    const std::optional<QString> name = storedName(database, table);
    if (!name)
        return std::nullopt;
    return StoredRows(database, *name);
}

// LIMIT 0 gives the column names without a row, so the header is known for an empty table too. The
// position starts at the lowest 64-bit number because a rowid may be negative.
StoredRows::StoredRows(const ProductDatabase& database, const QString& name)
    : m_database(&database),
      // A page starts after the last row of the one before: found in the table's tree of rows,
      // not counted from the start.
      m_pageSql(QStringLiteral("SELECT rowid, * FROM \"%1\" WHERE rowid > ? ORDER BY rowid "
                               "LIMIT 4096")
                    .arg(name)),
      m_columns(database.query(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(name)).columns()),
      m_lastRowid(std::numeric_limits<qint64>::min()) {}

QueryResult StoredRows::next() {
    QueryResult rows(m_columns);
    if (m_done)
        return rows;
    // Column 0 of the page is the rowid, kept for the next query and left out of the rows handed
    // on. Rowids 1 to 5000 give 4096 rows, then the 904 after rowid 4096, then an empty page,
    // which sets m_done.
    const QueryResult page = m_database->query(m_pageSql, {m_lastRowid});
    for (int row = 0; row < page.rowCount(); ++row) {
        for (int column = 1; column < page.columnCount(); ++column)
            rows.append(page.cell(row, column));
    }
    m_done = page.isEmpty();
    if (m_done)
        return rows;
    const DbValue last = page.cell(page.rowCount() - 1, 0);
    if (!std::holds_alternative<qint64>(last))  // a column of that name hides the row's number
        throw CatalogueError(
            QCoreApplication::translate("CatalogueTool",
                                        "the rows of a table with a column named rowid "
                                        "cannot be read in their stored order"));
    m_lastRowid = std::get<qint64>(last);
    return rows;
}

bool writeTableCsv(StoredRows& rows, const std::function<bool(const QByteArray&)>& write) {
    QStringList cells;
    for (const QString& column : rows.columns()) cells.append(cli::csvCell(column, ','));
    if (!write(csvLine(cells).toUtf8()))
        return false;
    // An empty table ends here at once and still has its header line.
    for (QueryResult page = rows.next(); !page.isEmpty(); page = rows.next()) {
        QString text;
        for (int row = 0; row < page.rowCount(); ++row) {
            cells.clear();
            for (int column = 0; column < page.columnCount(); ++column)
                cells.append(cellText(page.cell(row, column)));
            text += csvLine(cells);
        }
        if (!write(text.toUtf8()))
            return false;
    }
    return true;
}

QString csvFileName(Table table) {
    return tableName(table) + QStringLiteral(".csv");
}

}  // namespace tav::catalogue
