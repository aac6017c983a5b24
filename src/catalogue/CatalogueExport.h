#pragma once

#include "CatalogueRules.h"
#include "ProductDatabase.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tav::catalogue {

// A table of a database as it is stored: every column under its own name, rows in their stored
// order. Nothing when the database has no such table. Throws ProductDbError when the query fails.
std::optional<QueryResult> storedTable(const ProductDatabase& database, Table table);

// The CSV text of a table: the header of its column names, then one line a row; "," between
// cells, numbers as the files write them, texts as they are (quoted where they hold a ",", a
// quote or a line break), a missing value as an empty cell; UTF-8, lines ended by LF.
QByteArray tableCsv(const QueryResult& table);

// The file name a table is exported to and, by default, read from: "Evaporator.csv".
QString csvFileName(Table table);

}  // namespace tav::catalogue
