#pragma once

#include "CatalogueError.h"
#include "CatalogueRules.h"
#include "ProductDatabase.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a new product database changes against an old one: rows (a model with its power supply)
// added and removed, and the values that changed in the rows both have.
namespace tav::catalogue {

struct ValueChange {
    QString column;
    DbValue was;
    DbValue now;
    std::optional<double> percent;  // for two numbers, the old one not 0
    bool price = false;
};

struct RowChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Changed;
    Table table = Table::Evaporator;
    QString model;
    QString supply;
    std::vector<ValueChange> changes;  // Changed only, in column order
};

struct CatalogueDiff {
    std::vector<RowChange> rows;  // by table, then model, then supply (ordinal)
    QStringList notes;            // columns that only one of the databases has
    int added = 0;
    int removed = 0;
    int changed = 0;
    int pricesChanged = 0;
    std::optional<double> medianPriceChange;  // in percent, over the prices with an old value
};

// A database to compare and its file as the command line names it (the messages name it so).
struct NamedDatabase {
    const ProductDatabase& database;
    QString file;
};

// Compares the two databases' tables. Throws DiffError when a table or its model or supply
// column is missing, ProductDbError when a query fails.
CatalogueDiff diffDatabases(const NamedDatabase& before, const NamedDatabase& after);

// "12 added, 3 removed, 40 changed, 214 prices changed, median +4.0 %".
QString summaryText(const CatalogueDiff& diff, const QLocale& locale);
// Every row change, then the summary line; numbers in the regional format.
QString diffText(const CatalogueDiff& diff, const QLocale& locale);
// The same as one JSON object (README, "Catalogue maintenance").
QByteArray diffJson(const CatalogueDiff& diff);

}  // namespace tav::catalogue
