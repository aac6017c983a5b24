#pragma once

#include "CatalogueRules.h"
#include "ProductDatabase.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tav::catalogue {

// The table's name as the database stores it (the programs' queries match it without regard to
// case); nothing when there is none.
std::optional<QString> storedName(const ProductDatabase& database, Table table);

// A table of a database as it is stored: every column under its own name, rows in their stored
// order. Nothing when the database has no such table. Throws ProductDbError when the query fails.
std::optional<QueryResult> storedTable(const ProductDatabase& database, Table table);

// The same table read a page of rows at a time, so that a table of any size costs the memory of
// one page. Throws ProductDbError when a query fails.
class StoredRows final {
public:
    // Nothing when the database has no such table.
    static std::optional<StoredRows> of(const ProductDatabase& database, Table table);

    const QStringList& columns() const { return m_columns; }
    // The rows after those given so far, a page of them; none after the last.
    QueryResult next();

private:
    StoredRows(const ProductDatabase& database, const QString& name);

    const ProductDatabase* m_database;
    QString m_pageSql;
    QStringList m_columns;
    qint64 m_lastRowid;
    bool m_done = false;
};

// The CSV text of a table, given a page at a time to `write` until it returns false (false then):
// the header of its column names, then one line a row; "," between cells, numbers as the files
// write them, texts as they are (quoted where they hold a ",", a quote or a line break), a
// missing value as an empty cell; UTF-8, lines ended by LF.
bool writeTableCsv(StoredRows& rows, const std::function<bool(const QByteArray&)>& write);

// The file name a table is exported to and, by default, read from: "Evaporator.csv".
QString csvFileName(Table table);

}  // namespace tav::catalogue
