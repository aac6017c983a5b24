#pragma once

#include "Currency.h"
#include "EvaporatorInputs.h"
#include "Language.h"
#include "ProductDatabase.h"
#include "SelectionPath.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The data sheet of one model as a plain function: from the active input screen's texts and
// flags, the selection list's current row and published values, and the first row of the sheet
// query, to the text and visibility of every control of the sheet. The data sheet screen and the
// command-line tool both call it, so they cannot disagree.
//
//   input screen + list  ->  sheetInputs  ->  loadSheet (query, aironoff, buildSheet)  ->  controls
namespace tav::sheet {

// What the sheet reads from the other screens when it opens.
struct SheetInputs {
    SelectionPath path = SelectionPath::None;
    bool singleUnit = false;  // modeltest of the active input screen is 1
    bool fromList = false;    // opened by SELECT on the list, which copied the input texts

    // Texts of the active input screen. Evaporator: TxtCapacity, ComRef, Comfin, TxtEvpTemp,
    // TxtRTemp, TxtTDE; condenser: TxtCapCon, ComRefCon, ComFin, ComAmbT, TxtConTemp, TxtTD,
    // ComAti.
    QString capacity;
    QString refrigerant;
    QString fin;
    QString evaporating;  // unit-cooler path
    QString airInlet;     // unit-cooler path
    QString tdDisplay;    // unit-cooler path: the TD box
    QString ambient;      // condenser path
    QString condensing;   // condenser path
    QString td;           // condenser path: the TD box
    QString altitude;     // condenser path
    QString power;        // ComPow

    // Unit-cooler published values and choices.
    Currency Dt;
    Currency ChooseFactor;
    Currency AirthrowFactor;
    evaporator::Defrost defrost = evaporator::Defrost::Air;
    bool heaterKlixon = false;    // Check2
    bool drainTray = false;       // Check1
    bool singleUnitCalc = false;  // the "Single Unit Calc" box Model is checked
    QString model;                // ComModel (single-unit mode)
    QString fanCurrent;           // ComCurrent (single-unit mode)

    // The selection list: PDF, Capacityget, Doubletray and the current row's displayed texts.
    QString PDF;
    Currency Capacityget;
    QString Doubletray;
    QStringList gridRow;  // empty when the list has no current row
};

struct SheetControl {
    QString name;
    QString text;
    bool visible = true;
};

// The figures of the sheet that its printed page repeats, as the sheet shows them.
struct SheetFigures {
    QString model;                 // Label1
    QString capacity;              // Label2: "N/A" when the sheet cannot give it
    QString optionSuffix;          // lblE: the model's option suffix
    QString airOutlet;             // Label14: air outlet temperature
    QString refrigerant;           // Label31
    QString fin;                   // Label32: fin material
    QString evaporatingOrAmbient;  // Label33: evaporating (condenser path: ambient) temperature
    QString airInletOrCondensing;  // Label34: air inlet (condenser path: condensing) temperature
    QString heaterKw;              // Label63: defrost heater power in kW
    std::optional<Currency> capacityValue;  // the capacity Label2 shows; none for "N/A"
    std::optional<double> reserve;          // the capacity reserve in percent Label35 shows
};

// Every label, caption, frame, button and text box of the sheet, by control name, in the order
// the screen lays them out, with the air temperature drop of the unit-cooler path.
struct DataSheet {
    QList<SheetControl> controls;
    Currency AirFactor;
    std::optional<double> reserve;          // the capacity reserve in percent, as Label35 shows it
    std::optional<Currency> capacityValue;  // the capacity as Label2 shows it; none for "N/A"

    const SheetControl* find(const QString& name) const;
    QString text(const QString& name) const;  // empty for an unknown control
    bool isVisible(const QString& name) const;

    // The figures its printed page repeats.
    SheetFigures figures() const;

    // The shown rows of the input and coil data frames as "caption  value unit", top to bottom,
    // left column before right; headings alone.
    QStringList textLines() const;
};

// The capacity reserve in percent of a corrected capacity against the required capacity as
// typed: 100 x capacity / required - 100; none when the required capacity is no number or 0.
std::optional<double> capacityReservePercent(Currency capacity, const QString& required,
                                             const QLocale& locale = QLocale());

// The sheet as designed, before the load step changes it. Its captions are English; a screen
// shows them in its language through shownText.
DataSheet designSheet();

// The text a control of the sheet shows in a language: a caption (a control the design gives a
// caption, also where the load step relabels it) and "N/A" translated in the context "Form5",
// every other text (the values, the units, the boxes) as it stands; the input's fin material by
// finNameIn.
QString shownText(const SheetControl& control, Language language);

// A fin material's name in language: the unit cooler's or the condenser's fin of that name, or
// the text as it is (a fin typed by the user).
QString finNameIn(const QString& fin, Language language);

// The first row of the sheet query and the other screens' values, laid out on the sheet. The
// derived values that depend on a text that is not a number show "N/A".
DataSheet buildSheet(const SheetInputs& inputs, const QueryResult& rsSheet,
                     const QLocale& locale = QLocale());

// The model the sheet describes: the list's PDF, or in single-unit mode the input screen's model.
QString sheetModel(const SheetInputs& inputs);

// The sheet query of the inputs; none when single-unit mode names an evaporating temperature
// outside every band.
std::optional<BoundQuery> sheetQuery(const SheetInputs& inputs, const QLocale& locale = QLocale());

// A sheet that was built, with the rows it was built from, or the message saying why none was.
struct SheetLoad {
    std::optional<DataSheet> sheet;
    QueryResult rsSheet;
    QString failure;
};

// The load step without the screen: query, air temperature drop, layout. No sheet (with the
// message "No data for model <model> at this duty." in the program's language) when the list has no
// row, no query can be formed or the query finds no row. Throws ProductDbError when the query
// fails.
SheetLoad loadSheet(const SheetInputs& inputs, const ProductDatabase& database,
                    const QLocale& locale = QLocale());

}  // namespace tav::sheet
