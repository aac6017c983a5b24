/*
 * Holds the description of both tables' columns in one array and derives from it the column lists,
 * the lookups by name, kind or role, and the SQL that makes the tables and indexes. columnsOf
 * splits the array by table once, and the lookups return positions in that split list, not in the
 * array. The order of the array is the column order of the tables that createTableSql makes. The
 * meanings are only marked for translation, under the context "CatalogueRules", so code that
 * prints one has to translate it with that context.
 */
#include "CatalogueRules.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <array>

namespace tav::catalogue {

namespace {

using enum Kind;
using enum Lowest;
using enum Role;
// The size of the array below is written out, so a rule added to it needs the number raised. A
// number too large would leave blank rules at the end, which would count as Evaporator columns
// without a name.
constexpr Table E = Table::Evaporator;
constexpr Table C = Table::Condenser;

// Every column of both tables, in the tables' column order. A capacity of 0 never lists, a price
// of 0 prints a free unit, a motor speed of 0 says the model is not offered at that frequency
// (the queries then leave the row out), a surcharge of 0 that there is no drain tray.
const std::array<ColumnRule, 55> kRules{{
    {E, "MODEL", ModelCode, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the model code")},
    {E, "Freezer", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the rated capacity of the Freezer band")},
    {E, "Chiller", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the rated capacity of the Chiller band")},
    {E, "AirCon", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the rated capacity of the AirCon band")},
    {E, "FanCurrent", Supply, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the power supply")},
    {E, "fanmin", Number, Zero, Speed50Hz,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor speed at 50 Hz")},
    {E, "FanMin60Hz", Number, Zero, Speed60Hz,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor speed at 60 Hz")},
    {E, "athrow", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the air throw")},
    {E, "LISTPRICE", Number, AboveZero, Price,
     QT_TRANSLATE_NOOP("CatalogueRules", "the list price")},
    {E, "LISTPRICEHEATER", Number, AboveZero, Price,
     QT_TRANSLATE_NOOP("CatalogueRules", "the list price with defrost heater")},
    {E, "DTPRICE", Number, Zero, Price,
     QT_TRANSLATE_NOOP("CatalogueRules", "the drain tray surcharge")},
    {E, "Surface", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the surface")},
    {E, "PC", WholeNumber, One, FanQuantity,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fan quantity")},
    {E, "FanBlade", WholeNumber, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fan size")},
    {E, "airflow", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the air flow")},
    {E, "finpit", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the fin pitch")},
    {E, "drain", Text, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the drain connection")},
    {E, "heater", Number, Zero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the defrost heater power")},
    {E, "conninlet", Text, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the inlet connection")},
    {E, "connoutlet", Text, Any, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the outlet connection")},
    {E, "tubevolume", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the tube volume")},
    {E, "row", WholeNumber, One, None, QT_TRANSLATE_NOOP("CatalogueRules", "the tube rows")},
    {E, "FinCode", FinCode, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the fin code")},
    {E, "fana", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor current on this supply")},
    {E, "fanW", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the motor power")},
    {E, "E1", WholeNumber, Zero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fixing distance E1")},
    {E, "E2", WholeNumber, Zero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fixing distance E2")},
    {E, "M", WholeNumber, Zero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the fixing distance M")},
    {E, "W", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the width")},
    {E, "L", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the length")},
    {E, "H", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the height")},
    {E, "Sound", Number, Zero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the sound level")},
    {E, "weight", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the weight")},

    {C, "Model", ModelCode, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the model code")},
    {C, "CAPACITY", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the rated capacity")},
    {C, "FanCurrent", Supply, Any, None, QT_TRANSLATE_NOOP("CatalogueRules", "the power supply")},
    {C, "fan_speed", Number, Zero, Speed50Hz,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor speed at 50 Hz")},
    {C, "Fan_Speed60Hz", Number, Zero, Speed60Hz,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor speed at 60 Hz")},
    {C, "PRICE", Number, AboveZero, Price, QT_TRANSLATE_NOOP("CatalogueRules", "the price")},
    {C, "PRICEBF", Number, AboveZero, Price,
     QT_TRANSLATE_NOOP("CatalogueRules", "the price with blue-coated fins")},
    {C, "Surface", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the surface")},
    {C, "fan_qty", WholeNumber, One, FanQuantity,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fan quantity")},
    {C, "FAN_DIA", WholeNumber, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the fan size")},
    {C, "Airflow", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the air flow")},
    {C, "Finpit", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the fin pitch")},
    {C, "TUBE_VOLUME", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the tube volume")},
    {C, "inlet", Text, Any, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the discharge inlet connection")},
    {C, "Outlet", Text, Any, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the liquid outlet connection")},
    {C, "Power_amp", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor current on this supply")},
    {C, "Power_Watt", Number, AboveZero, None,
     QT_TRANSLATE_NOOP("CatalogueRules", "the motor power")},
    {C, "Weight", Number, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the weight")},
    {C, "Sound", Number, Zero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the sound level")},
    {C, "W", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the width")},
    {C, "L", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the length")},
    {C, "H", WholeNumber, AboveZero, None, QT_TRANSLATE_NOOP("CatalogueRules", "the height")},
}};

// Compares with one ASCII letter in both cases; `lower` must be the small one. For 'h' the second
// value is 'h' - 'a' + 'A', which is 'H'. Letters outside ASCII do not match, just as SQLite's
// LIKE folds ASCII letters only.
bool isAsciiLetter(QChar c, char lower) {
    return c.unicode() == static_cast<char16_t>(lower) ||
           c.unicode() == static_cast<char16_t>(lower - 'a' + 'A');
}

}  // namespace

const QStringList& finCodes() {
    // Built on the first call and kept, so callers may hold on to the reference.
    static const QStringList codes{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("L"),
                                   QStringLiteral("X")};
    return codes;
}

QString tableName(Table table) {
    // Whatever is not Evaporator is taken as Condenser. A third table would need its own branch
    // here, in pathOf and in columnsOf.
    return table == Table::Evaporator ? QStringLiteral("Evaporator") : QStringLiteral("Condenser");
}

SelectionPath pathOf(Table table) {
    return table == Table::Evaporator ? SelectionPath::Evaporator : SelectionPath::Condenser;
}

const std::vector<Table>& allTables() {
    // This order is also the one in which the tool checks and exports a database's tables.
    static const std::vector<Table> tables{Table::Evaporator, Table::Condenser};
    return tables;
}

const std::vector<const ColumnRule*>& columnsOf(Table table) {
    // The lists hold pointers into kRules, which lives as long as the program, and are filled on
    // the first call. Rules keep their order from the array, so a position here is the position of
    // the column in the created table.
    static const auto rulesOf = [](Table wanted) {
        std::vector<const ColumnRule*> columns;
        for (const ColumnRule& rule : kRules) {
            if (rule.table == wanted)
                columns.push_back(&rule);
        }
        return columns;
    };
    static const std::vector<const ColumnRule*> evaporator = rulesOf(Table::Evaporator);
    static const std::vector<const ColumnRule*> condenser = rulesOf(Table::Condenser);
    return table == Table::Evaporator ? evaporator : condenser;
}

int columnIndex(Table table, const QString& name) {
    const std::vector<const ColumnRule*>& columns = columnsOf(table);
    for (size_t i = 0; i < columns.size(); ++i) {
        // The result counts within the one table: "capacity" in the Condenser table gives 1, after
        // the model at 0. A caller has to test for -1 before using it as an index.
        if (name.compare(QLatin1String(columns[i]->name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int columnOfKind(Table table, Kind kind) {
    const std::vector<const ColumnRule*>& columns = columnsOf(table);
    for (size_t i = 0; i < columns.size(); ++i) {
        // The first column of the kind wins, so this suits kinds a table has once, such as the
        // model code or the supply. Number would give 1 for the Evaporator table and hide the
        // rest, and FinCode gives -1 for the Condenser table.
        if (columns[i]->kind == kind)
            return static_cast<int>(i);
    }
    return -1;
}

int columnOfRole(Table table, Role role) {
    const std::vector<const ColumnRule*>& columns = columnsOf(table);
    for (size_t i = 0; i < columns.size(); ++i) {
        // Here too the first match wins. Price in the Evaporator table gives 8, LISTPRICE, though
        // two more columns have that role, so code that needs all prices has to walk columnsOf
        // instead.
        if (columns[i]->role == role)
            return static_cast<int>(i);
    }
    return -1;
}

bool isNumeric(Kind kind) {
    // These are the kinds that sqlType gives REAL and INTEGER; a new numeric kind has to be added
    // to both.
    return kind == Kind::Number || kind == Kind::WholeNumber;
}

QString sqlType(Kind kind) {
    if (kind == Kind::Number)
        return QStringLiteral("REAL");
    if (kind == Kind::WholeNumber)
        return QStringLiteral("INTEGER");
    // The model code, the supply, the fin code and plain text share this type; what sets them
    // apart is not visible in the schema.
    return QStringLiteral("TEXT");
}

QString createTableSql(Table table) {
    QStringList columns;
    // Gives "MODEL TEXT NOT NULL, Freezer REAL, ..." for the Evaporator table. The names stand
    // unquoted in the statement, so a rule's name has to be one that SQL accepts that way.
    for (const ColumnRule* rule : columnsOf(table)) {
        QString column = QLatin1String(rule->name) % u' ' % sqlType(rule->kind);
        // The model is the one column the schema itself guards against NULL; the lowest values in
        // the rules are not turned into constraints.
        if (rule->kind == Kind::ModelCode)
            column += QStringLiteral(" NOT NULL");
        columns.append(column);
    }
    return QStringLiteral("CREATE TABLE ") % tableName(table) % QStringLiteral(" (") %
           columns.join(QStringLiteral(", ")) % u')';
}

// Two indexes of the model code. The lookups of one model by LIKE (the single-unit list, the
// data sheet) need the case-insensitive collation LIKE compares with; the exact ones (is the typed
// model listed, its power supplies, the model list in name order) need the plain one, and with the
// power supply beside the model they read the index alone.
QStringList createIndexSql(Table table) {
    const QString name = tableName(table);
    // Each table must have a column of both kinds. Without one, columnOfKind gives -1, which turns
    // into a huge index, and at() throws.
    const QLatin1String model(columnsOf(table).at(columnOfKind(table, Kind::ModelCode))->name);
    const QLatin1String supply(columnsOf(table).at(columnOfKind(table, Kind::Supply))->name);
    // The names come out as EvaporatorModel and EvaporatorModelSupply. They begin with the table's
    // name because index names must be unique in the whole database, not just within a table.
    return {QStringLiteral("CREATE INDEX ") % name % QStringLiteral("Model ON ") % name %
                QStringLiteral(" (") % model % QStringLiteral(" COLLATE NOCASE)"),
            QStringLiteral("CREATE INDEX ") % name % QStringLiteral("ModelSupply ON ") % name %
                QStringLiteral(" (") % model % QStringLiteral(", ") % supply % u')'};
}

bool supplyMatches(const QString& supply, QStringView digits) {
    const qsizetype size = supply.size();
    // The length is tested first, which keeps the two positions counted from the end inside the
    // text.
    if (size < digits.size() + 2 || !isAsciiLetter(supply[size - 2], 'h') ||
        !isAsciiLetter(supply[size - 1], 'z'))
        return false;
    // The first place is enough: if the digits do not end before the "Hz" there, no later place
    // can. In "220V-50Hz", nine characters long, "50" is found at 5, and 5 + 2 is not beyond 9 -
    // 2, so it matches. "50-60Hz" matches both "50" and "60".
    const qsizetype at = supply.indexOf(digits);
    return at >= 0 && at + digits.size() <= size - 2;
}

}  // namespace tav::catalogue
