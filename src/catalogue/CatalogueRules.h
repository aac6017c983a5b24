#pragma once

#include "SelectionPath.h"

#include <QString>
#include <QStringList>

#include <vector>

// The product database's two tables and what each column must hold for the programs'
// queries and calculations, as one table of rules (CatalogueRules.cpp). The checks, the build and
// the export all read this table; nothing else names the columns.
namespace tav::catalogue {

enum class Table { Evaporator, Condenser };

// What a cell holds; the SQL type of the column follows from it.
enum class Kind {
    ModelCode,    // text: not empty, no blanks around it, no LIKE wildcards
    Supply,       // text: the power supply, matched by '%50%Hz' or '%60%Hz'
    FinCode,      // text: a fin code of the air-off table
    Text,         // text, shown only; may be empty
    Number,       // REAL
    WholeNumber,  // INTEGER
};

// The smallest value a number column accepts.
enum class Lowest { Any, Zero, AboveZero, One };

// What a column means to the checks beyond its own cell.
enum class Role { None, Price, Speed50Hz, Speed60Hz, FanQuantity };

struct ColumnRule {
    Table table;
    const char* name;  // as the programs' queries read it (they match without regard to case)
    Kind kind;
    Lowest lowest;
    Role role;
    const char* meaning;  // for the messages: "the list price"
};

// The largest figure any number column may hold: the list and the printed sheet carry
// capacities and prices through Currency (four decimals, 64 bits) after factors and a
// percentage, which this leaves room for.
inline constexpr double kLargestFigure = 1e9;

// The fin codes the air-off table corrects for.
const QStringList& finCodes();

QString tableName(Table table);
SelectionPath pathOf(Table table);
const std::vector<Table>& allTables();

// The rules of one table's columns, in the table's column order.
const std::vector<const ColumnRule*>& columnsOf(Table table);
// The column of a table by name without regard to case; -1 when there is none.
int columnIndex(Table table, const QString& name);
// The index of the column with a kind or a role; -1 when there is none.
int columnOfKind(Table table, Kind kind);
int columnOfRole(Table table, Role role);

QString sqlType(Kind kind);
bool isNumeric(Kind kind);
// The statements that make a table and its indexes of the model code, as the programs read them.
QString createTableSql(Table table);
QStringList createIndexSql(Table table);

// Whether the supply text matches the queries' LIKE '%<digits>%Hz' (ASCII letters in any case).
bool supplyMatches(const QString& supply, QStringView digits);

}  // namespace tav::catalogue
