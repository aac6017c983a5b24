#pragma once

#include "Currency.h"
#include "DataSheet.h"
#include "EvaporatorInputs.h"
#include "Language.h"
#include "ProductDatabase.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <span>

// The report record: the one row the printed data sheet shows, built fresh on every print from
// the data sheet, the selection list and the two input screens.
//
//   screens --(plain values: ReportInputs)--> BuildReportRecord --> ReportRecord --> report page
namespace tav {

enum class ReportColumnType { Text, Double, Single, Variant };

struct ReportColumn {
    const char* name;
    ReportColumnType type;
    int size;  // the maximum length of a text column
};

// One row of 36 named, typed columns; names are found without regard to letter case. A column
// the path does not set stays null and prints as nothing.
class ReportRecord final {
public:
    static constexpr int kColumnCount = 36;

    // The columns in their order.
    static std::span<const ReportColumn> columns();
    // The column's position, -1 when there is no such column.
    static int indexOf(const QString& name);

    QVariant value(const QString& name) const;
    QVariant value(int column) const { return m_values.at(static_cast<size_t>(column)); }
    bool isSet(int column) const { return m_values.at(static_cast<size_t>(column)).isValid(); }

    // Stores the value converted to the column's type: a text column takes the value's text (a
    // number as number-to-text in the given regional format) cut to the column's size; a number
    // column takes a number, a text that reads as one in the regional format, or the sheet's
    // "N/A" for a figure it cannot give, and stays null for anything else. Throws std::out_of_range
    // for a name that is no column.
    void setValue(const QString& name, const QVariant& value, const QLocale& locale = QLocale());

    // The column's value as text, null for a null column: numbers in number-to-text form.
    QString text(int column, const QLocale& locale = QLocale()) const;

    // Whether a column's text is a word the program wrote (the casing it names, the fin
    // material, "N/A" for a figure it cannot give), which prints in the page's language, rather
    // than a value read from the database or typed, which prints as it is.
    static bool isProgramWord(int column, const QString& text);

private:
    std::array<QVariant, kColumnCount> m_values;
};

// What the data sheet Form5 shows and holds.
struct DataSheetValues : sheet::SheetFigures {
    QueryResult rsSheet;  // the chosen model's row (the first row is the one shown)

    // Project details.
    QString txtcus;
    QString txtpro;
    QString txtExtra;
    QString txtDiscount;
    QString TxtPrice;
    bool OptNotShowPrice = false;  // "Key in Your Own Price"
};

// What the selection list Form6 publishes about its current row.
struct SelectionListValues {
    Currency Capacityget;
    QString pic;
    QString Doubletray;
    QStringList currentRow;  // the displayed texts of the current row of DataGrid1, from column 0
};

// What the evaporator input screen Form2 holds.
struct EvaporatorScreenValues {
    int F2 = 0;
    bool singleUnit = false;  // Model: the "Single Unit Calc" check box
    QString powerSupply;      // ComCurrent
    QString power;            // ComPow: "50 Hz" or "60 Hz"
    QString tdDisplay;        // TxtTDE
    Currency AirthrowFactor;
    evaporator::Defrost defrost = evaporator::Defrost::Air;
    bool drainTray = false;     // Check1: "Double Insulated Drain Tray"
    bool heaterKlixon = false;  // Check2: "Heater Klixon"
};

// What the condenser input screen Form3 holds.
struct CondenserScreenValues {
    int F2 = 0;
    QString ambient;     // ComAmbT
    QString td;          // TxtTD
    QString condensing;  // TxtConTemp
    QString fin;         // ComFin
};

struct ReportInputs {
    DataSheetValues sheet;
    SelectionListValues list;
    EvaporatorScreenValues evaporator;
    CondenserScreenValues condenser;
    Language language = Language::English;  // the language the page is printed in

    bool isEvaporatorPath() const { return evaporator.F2 == 1; }
    bool isCondenserPath() const { return !isEvaporatorPath() && condenser.F2 == 2; }
};

// The discount box holds a text that is not a number, or a discount outside 0 to 100 %: nothing
// can be printed.
class DiscountError final : public std::runtime_error {
public:
    enum class Reason { NotANumber, OutOfRange };

    explicit DiscountError(Reason reason = Reason::NotANumber);
    Reason reason() const { return m_reason; }
    // The message the user sees, in the program's language.
    QString message() const;

private:
    Reason m_reason;
};

// The price text before an own price replaces it: the list price less the discount, "##,##0.00"
// in the regional format; empty when the price cannot be read. Never negative or infinite.
// Throws DiscountError.
QString listPriceText(const ReportInputs& inputs, const QLocale& locale = QLocale());

// The same price as a value, rounded to the cent as its text is: nothing when the price cannot
// be read or Currency cannot hold it. Throws DiscountError.
std::optional<Currency> listPrice(const ReportInputs& inputs, const QLocale& locale = QLocale());

// Builds the report record of the active path. Throws DiscountError when the discount box does
// not hold a number from 0 to 100 and the price depends on it.
ReportRecord BuildReportRecord(const ReportInputs& inputs, const QLocale& locale = QLocale());

}  // namespace tav
