#pragma once

#include "ProductDatabase.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

// What a new product database changes against an old one: rows (a model with its power supply)
// added and removed, and the values that changed in the rows both have. Both tables are read a
// row at a time in the order of the rows' model and supply and merged, so that comparing two
// catalogues of any size holds a few rows, not the catalogues.
namespace tav::catalogue {

// A database to compare and its file as the command line names it (the messages name it so).
struct NamedDatabase {
    const ProductDatabase& database;
    QString file;
};

enum class DiffFormat {
    // The columns only one database has, every row change (by table, then model, then supply,
    // ordinal), then the summary line "12 added, 3 removed, 40 changed, 214 prices changed,
    // median +4.0 %"; numbers in the regional format.
    Text,
    // The same as one JSON object (README, "Catalogue maintenance").
    Json,
};

// Compares the two databases' tables and hands the report to `write` a piece at a time. True
// when they differ. Throws DiffError, before anything is written, when a table or its model or
// supply column is missing; ProductDbError when a query fails; CatalogueError when a temporary
// file cannot be written.
bool writeDiff(const NamedDatabase& before, const NamedDatabase& after, DiffFormat format,
               const QLocale& locale, const std::function<void(const QByteArray&)>& write);

}  // namespace tav::catalogue
