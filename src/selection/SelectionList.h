#pragma once

#include "Currency.h"
#include "GridColumn.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "SelectionQuery.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

// The message of a list load whose query finds no unit in the capacity window, in the program's
// language.
QString noUnitInRangeMessage();

// The heading the grid shows for a column alias of the selection queries ("Fan Qty",
// "Price(USD) with Heater", ...) in the program's language; an alias it does not know as it
// stands. The query, its published text and the JSON keep the aliases themselves.
QString shownHeading(const QString& alias);

// What the list publishes about its current row.
struct RowValues {
    QString model;       // PDF: the row's Model text
    QString picture;     // pic: the picture name of that model
    QString doubletray;  // unit-cooler path: the drain-tray surcharge as text, "0" when none
    Currency capacity;   // Capacityget: the Capacity column's value as the grid shows it
};

// Whether a listed row (its model code and power supply) is the unit of that model and supply:
// both compared without regard to case, as the database's lookups compare model codes. The one
// rule wherever a stored unit is found again in a list.
bool isSameUnit(const QString& rowModel, const QString& rowSupply, const QString& model,
                const QString& supply);

// The column of a list that shows each row's power supply, from its headings ("Power Supply" on
// the unit-cooler list, FanCurrent on the condenser list); -1 when it has none.
int supplyColumn(const QStringList& headings);

// The models a selection query found, as the selection grid shows them: headings from the
// query's aliases, each cell as displayed text (the column formats of the path), and a current
// row. Needs no screen, so the command-line tool prints the same list.
class SelectionList final {
public:
    // Columns the published values and the picture choice read, numbered from 0.
    static constexpr int kCapacityColumn = 1;
    static constexpr int kFanQuantityColumn = 3;

    SelectionList() = default;

    // Runs the query on the database; the first row (if any) becomes current. Throws
    // ProductDbError when the query fails.
    void run(const ProductDatabase& database, const SelectionQuery& query);

    SelectionPath path() const { return m_path; }
    int rowCount() const { return m_result.rowCount(); }
    int columnCount() const { return m_result.columnCount(); }
    bool isEmpty() const { return m_result.isEmpty(); }

    // The query's alias of the column, as the query names it.
    QString heading(int column) const;
    // The column's layout; a column beyond the path's layout is shown plain.
    GridColumn column(int column) const;
    // The text the grid shows in a cell: formatted when the column has a format, else the value's
    // plain text; empty for a missing value.
    QString displayText(int row, int column, const QLocale& locale = QLocale()) const;
    // The same with the regional format's separator read once, for many cells alike.
    QString displayText(int row, int column, const NumberFormat& numbers) const;

    int currentRow() const { return m_currentRow; }  // -1 when the list is empty
    void setCurrentRow(int row);

    // The published values of the current row. The drain-tray surcharge (unit-cooler path) of a
    // missing DTPRICE is "0"; the capacity is the value rounded as its column shows it (a text
    // that is no number as the regional format reads it, 0 when it reads as none).
    RowValues currentValues(const QLocale& locale = QLocale()) const;

    // The message due when the drain tray was asked for and the first row's series has none
    // (its DTPRICE is 0 or missing): "Sorry! No Double Insulated Drain Tray for " + first three
    // characters of the model + " series", in the program's language. Nothing otherwise.
    std::optional<QString> drainTrayMessage() const;

    // A row's capacity as the grid rounds it: its value, whatever the regional format (a text
    // that is no number as the regional format reads it; 0 when it reads as none).
    Currency capacityOf(int row, const QLocale& locale = QLocale()) const;

    // The row of a unit (model code and power supply, see isSameUnit); -1 when the list does not
    // hold it.
    int rowOf(const QString& model, const QString& supply) const;
    QString modelOf(int row) const;
    // The row's power supply as the grid shows it; empty when the list has no supply column.
    QString supplyOf(int row) const;

private:
    double drainTrayPriceOf(int row) const;

    SelectionPath m_path = SelectionPath::None;
    bool m_drainTrayRequested = false;
    QueryResult m_result;
    int m_currentRow = -1;
};

}  // namespace tav
