/*
 * Builds the data sheet of a chosen unit as a list of named controls, each with a text and a
 * visibility, without touching widgets. loadSheet picks the query for the selection path, runs it
 * and hands the result to buildSheet, which starts from the design texts and writes the path's
 * inputs and specification over them. figures and textLines then read the filled controls back, so
 * the control names tie the steps together. Captions stay in English inside the sheet, and
 * shownText translates them for display.
 */
#include "DataSheet.h"

#include "Aironoff.h"
#include "CondenserTerms.h"
#include "Errors.h"
#include "EvaporatorTerms.h"
#include "NumberText.h"
#include "SheetQueries.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace tav::sheet {

namespace {

// Gives the translation context of the message made in loadSheet; the captions use kCaptionContext
// instead.
struct DataSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(DataSheet)
};

// The context of the sheet's captions: the screen's own.
constexpr const char* kCaptionContext = "Form5";

// Marked for translation but stored in English, so that shownText can recognise it by comparison
// whatever the language.
const QString kNotAvailable = QStringLiteral(QT_TRANSLATE_NOOP("Form5", "N/A"));

// The text is UTF-8, and visible is the state before a path shows or hides its rows. Whether the
// text is empty matters later too: shownText takes a control with a design text for a caption to
// translate, and one without for a value.
struct DesignControl {
    const char* name;
    const char* text;
    bool visible;
};

// Every control of the sheet with its design caption or text, in layout order. Value labels are
// empty until the load step fills them.
constexpr DesignControl kDesign[] = {
    // Input Data
    {"Frame1", QT_TRANSLATE_NOOP("Form5", "Input Data"), true},
    {"lblInCap", QT_TRANSLATE_NOOP("Form5", "Required Capacity"), true},
    {"Label30", "", true},
    {"unitLabel30", "kW", true},
    {"lblR", QT_TRANSLATE_NOOP("Form5", "Refrigerant"), true},
    {"Label31", "", true},
    {"Label15", QT_TRANSLATE_NOOP("Form5", "Fin Material"), true},
    {"Label32", "", true},
    {"Lblet", QT_TRANSLATE_NOOP("Form5", "Evaporating"), true},
    {"Label33", "", true},
    {"unitLabel33", "C", true},
    {"Label16", QT_TRANSLATE_NOOP("Form5", "Air Inlet Temperature"), true},
    {"lblct", QT_TRANSLATE_NOOP("Form5", "Condensing Temp"), false},
    {"Label34", "", true},
    {"unitLabel34", "C", true},
    {"lblTD", "TD", true},
    {"Label70", "", true},
    // Picture Preview
    {"Frame2", QT_TRANSLATE_NOOP("Form5", "Picture Preview"), true},
    // The coil data frame, left column
    {"Frame3", QT_TRANSLATE_NOOP("Form5", "Coil Spec"), true},
    {"lblmodel", QT_TRANSLATE_NOOP("Form5", "Model"), true},
    {"Label1", "", true},
    {"lblE", "", true},
    {"lblSC2", QT_TRANSLATE_NOOP("Form5", "Capacity"), true},
    {"Label2", "", true},
    {"unitLabel2", "kW", true},
    {"lblcapres", QT_TRANSLATE_NOOP("Form5", "Capacity Reserve"), true},
    {"Label35", "", true},
    {"unitLabel35", "%", true},
    {"Label7", QT_TRANSLATE_NOOP("Form5", "Air Flow"), true},
    {"Label4", "", true},
    {"unitLabel4", "m³/h", true},
    {"lblsur", QT_TRANSLATE_NOOP("Form5", "Surface"), true},
    {"Label3", "", true},
    {"unitLabel3", "m²", true},
    {"Label17", QT_TRANSLATE_NOOP("Form5", "Tube Volume"), true},
    {"Label5", "", true},
    {"unitLabel5", "L", true},
    {"Label54", QT_TRANSLATE_NOOP("Form5", "Fin Pitch"), true},
    {"Label61", "", true},
    {"unitLabel61", "mm.", true},
    {"lblAirInLet", QT_TRANSLATE_NOOP("Form5", "Air Inlet Temperature"), true},
    {"Label12", "", true},
    {"unitLabel12", "C", true},
    {"lblOutLet", QT_TRANSLATE_NOOP("Form5", "Air Outlet Temperature"), true},
    {"Label14", "", true},
    {"unitLabel14", "C", true},
    {"Label79", QT_TRANSLATE_NOOP("Form5", "Air Throw"), true},
    {"Label80", "", true},
    {"unitLabel80", QT_TRANSLATE_NOOP("Form5", "Meters"), true},
    {"Label19", QT_TRANSLATE_NOOP("Form5", "Suction Connection"), true},
    {"Label45", "", true},
    {"Label20", QT_TRANSLATE_NOOP("Form5", "Liquid Connection"), true},
    {"Label44", "", true},
    {"lbldefrost", QT_TRANSLATE_NOOP("Form5", "Defrost Heaters"), true},
    {"Label63", "", true},
    {"unitLabel63", "kW", true},
    // The coil data frame, right column
    {"lblFan", QT_TRANSLATE_NOOP("Form5", "FAN"), true},
    {"Label6", QT_TRANSLATE_NOOP("Form5", "No of Fan"), true},
    {"Label46", "", true},
    {"unitLabel46", QT_TRANSLATE_NOOP("Form5", "Pcs"), true},
    {"Label38", QT_TRANSLATE_NOOP("Form5", "Fan Diameter"), true},
    {"Label47", "", true},
    {"unitLabel47", "mm.", true},
    {"Label39", QT_TRANSLATE_NOOP("Form5", "Motor Speed"), true},
    {"Label48", "", true},
    {"unitLabel48", "RPM", true},
    {"Label41", QT_TRANSLATE_NOOP("Form5", "Motor Current"), true},
    {"Label49", "", true},
    {"unitLabel49", "Amp", true},
    {"Label71", QT_TRANSLATE_NOOP("Form5", "Sound@3M"), true},
    {"Label74", "", true},
    {"unitLabel74", "dB(A)", true},
    {"Label40", QT_TRANSLATE_NOOP("Form5", "Power"), true},
    {"Label23", "", true},
    {"unitLabel23", "Watt", true},
    {"Label50", "", true},
    {"lblDimension", QT_TRANSLATE_NOOP("Form5", "Dimension"), true},
    {"Label55", QT_TRANSLATE_NOOP("Form5", "Length"), true},
    {"Label52", "", true},
    {"unitLabel52", "mm.", true},
    {"lblwidth", QT_TRANSLATE_NOOP("Form5", "Width"), true},
    {"Label51", "", true},
    {"unitLabel51", "mm.", true},
    {"Label56", QT_TRANSLATE_NOOP("Form5", "Height"), true},
    {"Label53", "", true},
    {"unitLabel53", "mm.", true},
    {"Label36", "E", true},
    {"Label59", "", true},
    {"unitLabel59", "mm.", true},
    {"Label58", "E1", true},
    {"Label60", "", true},
    {"unitLabel60", "mm.", true},
    {"lblM", "M", true},
    {"Label13", "", true},
    {"unitLabel13", "mm.", true},
    {"Label76", QT_TRANSLATE_NOOP("Form5", "Weight"), true},
    {"Label77", "", true},
    {"unitLabel77", "Kg.", true},
    // The buttons beside the coil data
    {"Frame5", "", true},
    {"Command1", QT_TRANSLATE_NOOP("Form5", "&Back"), true},
    {"Command4", QT_TRANSLATE_NOOP("Form5", "&Print Details"), true},
    {"Command2", "PDF", false},
    {"CmdAddToProject", QT_TRANSLATE_NOOP("Form5", "&Add to Project"), true},
    // Project details
    {"Frame4", QT_TRANSLATE_NOOP("Form5", "Project details"), true},
    {"lblpro", QT_TRANSLATE_NOOP("Form5", "Project"), true},
    {"txtpro", "", true},
    {"lblcus", QT_TRANSLATE_NOOP("Form5", "Customer"), true},
    {"txtcus", "", true},
    {"lblExtra", QT_TRANSLATE_NOOP("Form5", "Extra Text"), true},
    {"txtExtra", "", true},
    {"OptDiscount", QT_TRANSLATE_NOOP("Form5", "Discount"), true},
    {"txtDiscount", "0", true},
    {"lblPercent", "%", true},
    {"OptNotShowPrice", QT_TRANSLATE_NOOP("Form5", "Key in Your Own Price"), true},
    {"TxtPrice", "", true},
    // The logo has no caption.
    {"LOGO", "", true},
};

// Holds control names, not texts, so a row follows whatever the fill steps wrote. Two rows may
// share a value: Label16 and lblct both point to Label34, which textLines prints once because each
// path shows just one of the two captions.
struct RowNames {
    const char* caption;
    const char* value;
    const char* unit;
};

// The rows of the sheet as they read: caption, value and unit label (empty where there is none).
constexpr RowNames kRows[] = {
    {"lblInCap", "Label30", "unitLabel30"},
    {"lblR", "Label31", ""},
    {"Label15", "Label32", ""},
    {"Lblet", "Label33", "unitLabel33"},
    {"Label16", "Label34", "unitLabel34"},
    {"lblct", "Label34", "unitLabel34"},
    {"lblTD", "Label70", ""},
    {"lblmodel", "Label1", ""},
    {"lblSC2", "Label2", "unitLabel2"},
    {"lblcapres", "Label35", "unitLabel35"},
    {"Label7", "Label4", "unitLabel4"},
    {"lblsur", "Label3", "unitLabel3"},
    {"Label17", "Label5", "unitLabel5"},
    {"Label54", "Label61", "unitLabel61"},
    {"lblAirInLet", "Label12", "unitLabel12"},
    {"lblOutLet", "Label14", "unitLabel14"},
    {"Label79", "Label80", "unitLabel80"},
    {"Label19", "Label45", ""},
    {"Label20", "Label44", ""},
    {"lbldefrost", "Label63", "unitLabel63"},
    {"lblFan", "", ""},
    {"Label6", "Label46", "unitLabel46"},
    {"Label38", "Label47", "unitLabel47"},
    {"Label39", "Label48", "unitLabel48"},
    {"Label41", "Label49", "unitLabel49"},
    {"Label71", "Label74", "unitLabel74"},
    {"Label40", "Label23", "unitLabel23"},
    {"", "Label50", ""},
    {"lblDimension", "", ""},
    {"Label55", "Label52", "unitLabel52"},
    {"lblwidth", "Label51", "unitLabel51"},
    {"Label56", "Label53", "unitLabel53"},
    {"Label36", "Label59", "unitLabel59"},
    {"Label58", "Label60", "unitLabel60"},
    {"lblM", "Label13", "unitLabel13"},
    {"Label76", "Label77", "unitLabel77"},
};

// Writes on one sheet by control name.
class SheetWriter final {
public:
    // Keeps a reference only, so the sheet has to outlive the writer.
    explicit SheetWriter(DataSheet& sheet) : m_sheet(sheet) {}

    // Replaces the text and leaves the visibility alone, so a hidden control can still carry a
    // value.
    void set(const QString& name, const QString& text) { control(name).text = text; }
    void show(const QString& name, bool visible) { control(name).visible = visible; }
    void hideRow(std::initializer_list<const char*> names) {
        for (const char* name : names) show(QLatin1String(name), false);
    }

private:
    SheetControl& control(const QString& name) {
        for (SheetControl& entry : m_sheet.controls) {
            if (entry.name == name)
                return entry;
        }
        // A name that is not in kDesign is a programming mistake and stops the fill at once, so no
        // value is lost unseen. DataSheet::find, used for reading, returns null instead.
        throw std::logic_error("no sheet control " + name.toStdString());
    }

    DataSheet& m_sheet;
};

// The first row of the sheet query, read as the sheet shows it.
class SheetRow final {
public:
    // Both arguments are kept by reference and must live as long as the row is used.
    SheetRow(const QueryResult& result, const QLocale& locale)
        : m_result(result), m_locale(locale) {}

    // An empty result gives a null value for whatever column is asked, which text turns into an
    // empty string and number into no value, so the fill steps need no check of their own.
    QVariant value(const QString& column) const {
        return m_result.isEmpty() ? QVariant() : m_result.value(0, column);
    }

    // A field's plain text: numbers in the regional form, a missing value empty.
    QString text(const QString& column) const {
        const QVariant field = value(column);
        if (field.isNull())
            return {};
        switch (field.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                // Whole numbers go through double like fractions, so both come out in the same
                // regional form.
                return numberToText(field.toDouble(), m_locale);
            default:
                return field.toString();
        }
    }

    std::optional<double> number(const QString& column) const {
        const QVariant field = value(column);
        bool ok = false;
        const double result = field.toDouble(&ok);
        // isNull is tested besides ok because a null variant of a numeric type converts to 0 with
        // ok set; a missing field would then pass for a real 0.
        return field.isNull() || !ok ? std::nullopt : std::optional<double>(result);
    }

private:
    const QueryResult& m_result;
    const QLocale& m_locale;
};

std::optional<double> readNumber(const QString& text, const QLocale& locale) {
    return tryStrictNumber(text, locale);
}

std::optional<Currency> readCurrency(const QString& text, const QLocale& locale) {
    return tryStrictCurrency(text, locale);
}

QString formatted(std::optional<double> value, const QString& pattern, const QLocale& locale) {
    // Infinity and NaN are treated like a missing value, so the pattern is applied to finite
    // numbers only.
    if (!value || !std::isfinite(*value))
        return kNotAvailable;
    return formatNumber(*value, pattern, locale);
}

// 100 x capacity / required - 100; none when the required capacity is not a number or is 0.
std::optional<double> capacityReserve(std::optional<double> capacity, const QString& required,
                                      const QLocale& locale) {
    const std::optional<double> duty = readNumber(required, locale);
    if (!capacity || !duty || *duty == 0)
        return std::nullopt;
    // The capacity arrives already multiplied by 100. For 12 kW against a required 10 kW the
    // caller passes 1200, and 1200 / 10 - 100 gives a reserve of 20 percent; 9 kW would give -10.
    return *capacity / *duty - 100;
}

// Multiplies in Currency before going over to double. A product beyond Currency's range becomes no
// value, so the reserve built on it shows as N/A.
std::optional<double> hundredTimes(Currency capacity) {
    try {
        return (Currency::fromInt(100) * capacity).toDouble();
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

// Columns count from 0. A grid row too short for the column gives an empty text.
QString gridText(const SheetInputs& inputs, int column) {
    return inputs.gridRow.value(column);
}

// The chosen row has a drain tray when its surcharge is not 0.
bool rowHasDrainTray(const QString& doubletray) {
    return lenientNumber(doubletray) != 0;
}

// Defrost letters go in front of the fin letters and options behind them, in a fixed order. With
// an empty fin suffix, electric defrost, heaterKlixon and a drain tray the result is "E-Kx-DT".
// The tray counts only when it is both asked for and surcharged on the chosen row.
QString evaporatorSuffix(const SheetInputs& inputs) {
    QString suffix = evaporator::finSuffix(inputs.fin);
    if (inputs.defrost == evaporator::Defrost::Electric)
        suffix.prepend(u'E');
    if (inputs.defrost == evaporator::Defrost::HotGas)
        suffix.prepend(QStringLiteral("HG"));
    if (inputs.heaterKlixon)
        suffix += QStringLiteral("-Kx");
    if (inputs.drainTray && rowHasDrainTray(inputs.Doubletray))
        suffix += QStringLiteral("-DT");
    return suffix;
}

// Passes the duty on as entered, except the TD, which is the number Dt put into regional form.
// Label34 holds the air inlet temperature here, so its caption Label16 is shown and lblct hidden.
void fillEvaporatorInput(SheetWriter& w, const SheetInputs& in, const QLocale& locale) {
    w.set(QStringLiteral("Label30"), in.capacity);
    w.set(QStringLiteral("Label31"), in.refrigerant);
    w.set(QStringLiteral("Label32"), in.fin);
    w.set(QStringLiteral("Label33"), in.evaporating);
    w.set(QStringLiteral("Label34"), in.airInlet);
    w.show(QStringLiteral("Label16"), true);
    w.show(QStringLiteral("lblct"), false);
    w.set(QStringLiteral("Label70"), numberToText(in.Dt, locale));
}

// Uses the unit cooler's value labels for other quantities: Label33 takes the ambient and Label34
// the condensing temperature. The captions have to change with them, so Lblet is rewritten and
// lblct takes the place of Label16.
void fillCondenserInput(SheetWriter& w, const SheetInputs& in) {
    w.set(QStringLiteral("Label30"), in.capacity);
    w.set(QStringLiteral("Label31"), in.refrigerant);
    w.set(QStringLiteral("lblR"), in.refrigerant);
    w.set(QStringLiteral("Label32"), in.fin);
    // Stored in English like the design captions. Lblet has a design text, so shownText looks the
    // new caption up in the catalogue as well.
    w.set(QStringLiteral("Lblet"), QStringLiteral(QT_TRANSLATE_NOOP("Form5", "Ambient")));
    w.set(QStringLiteral("Label33"), in.ambient);
    w.set(QStringLiteral("Label34"), in.condensing);
    w.show(QStringLiteral("Label16"), false);
    w.show(QStringLiteral("lblct"), true);
    w.set(QStringLiteral("Label70"), in.td);
    w.show(QStringLiteral("unitLabel14"), false);
    // Opened from the list, the sheet keeps the altitude in Label36; that row is hidden on this
    // path.
    if (in.fromList)
        w.set(QStringLiteral("Label36"), in.altitude);
}

// Air temperature drop of the TD display; none when the display is not a number.
std::optional<Currency> airFactorOf(const SheetInputs& in, const SheetRow& row,
                                    const QLocale& locale) {
    // The drop is worked out from the TD display text, not from Dt, which fillEvaporatorInput
    // writes to Label70.
    const std::optional<Currency> td = readCurrency(in.tdDisplay, locale);
    if (!td)
        return std::nullopt;
    try {
        return aironoff(*td, row.value(QStringLiteral("row")),
                        row.value(QStringLiteral("FinCode")));
    } catch (const RuntimeFailure&) {
        // A failed calculation counts as no drop: the outlet temperature shows N/A and the rest of
        // the sheet is still filled.
        return std::nullopt;
    }
}

QString airOffText(const SheetInputs& in, std::optional<Currency> airFactor,
                   const QLocale& locale) {
    const std::optional<Currency> inlet = readCurrency(in.airInlet, locale);
    if (!inlet || !airFactor)
        return kNotAvailable;
    try {
        // An inlet of -18 with a drop of 5.5 gives -23.5. The subtraction is done in Currency, and
        // a failure there ends as N/A too.
        return formatNumber((*inlet - *airFactor).toDouble(), QStringLiteral("##0.##"), locale);
    } catch (const RuntimeFailure&) {
        return kNotAvailable;
    }
}

// Draws on three sources: the database row, the chosen grid row and the inputs. Besides the labels
// it sets capacityValue, reserve and AirFactor on the sheet, so that later steps have them as
// numbers and need not parse regional text.
void fillEvaporatorSpec(SheetWriter& w, DataSheet& sheet, const SheetInputs& in,
                        const SheetRow& row, const QLocale& locale) {
    w.set(QStringLiteral("Label1"), row.text(QStringLiteral("Model")));
    const std::optional<double> capacity = row.number(QStringLiteral("Capacity"));
    if (in.singleUnit) {
        // A null capacity is formatted as 0 and so falls under the zero case below. The reserve
        // still tells the two apart: against a readable duty other than 0, a null gives none and a
        // real 0 gives -100.
        const QString text = formatted(capacity.value_or(0), QStringLiteral("#0.00"), locale);
        // Compares the formatted texts, so a capacity that rounds to 0 counts as 0: 0.004 would
        // read 0.00 and is shown as N/A.
        const bool zero = text == formatNumber(0, QStringLiteral("#0.00"), locale);
        w.set(QStringLiteral("Label2"), zero ? kNotAvailable : text);
        // Takes the capacity at the two decimals shown, so that the number agrees with Label2.
        // Nothing is assigned when Label2 says N/A.
        if (!zero)
            sheet.capacityValue = shownCurrency(capacity.value_or(0), 2);
        sheet.reserve = capacityReserve(
            capacity ? std::optional<double>(100 * *capacity) : std::nullopt, in.capacity, locale);
    } else {
        // In this case the capacity comes from the inputs, and the row's Capacity field is not
        // used.
        w.set(QStringLiteral("Label2"), numberToText(in.Capacityget, locale));
        sheet.capacityValue = in.Capacityget;
        sheet.reserve = capacityReservePercent(in.Capacityget, in.capacity, locale);
    }
    w.set(QStringLiteral("Label35"), formatted(sheet.reserve, QStringLiteral("##0.##"), locale));
    // The air flow is the one of the chosen grid row, not a field of the database row.
    w.set(QStringLiteral("Label4"), gridText(in, 5));
    w.set(QStringLiteral("Label3"), row.text(QStringLiteral("Surface")));
    w.set(QStringLiteral("Label5"), row.text(QStringLiteral("tubevolume")));
    w.set(QStringLiteral("Label61"), row.text(QStringLiteral("finpit")));
    w.set(QStringLiteral("Label12"), in.airInlet);

    const std::optional<Currency> airFactor = airFactorOf(in, row, locale);
    // Falls back to a default Currency when there is no drop. airOffText gets the optional itself,
    // so it can still tell a missing drop and write N/A.
    sheet.AirFactor = airFactor.value_or(Currency());
    w.set(QStringLiteral("Label14"), airOffText(in, airFactor, locale));
    w.set(
        QStringLiteral("Label80"),
        formatted(evaporator::airThrow(row.number(evaporator::kAirThrowColumn), in.AirthrowFactor),
                  QStringLiteral("#0.0"), locale));
    w.set(QStringLiteral("Label45"), row.text(QStringLiteral("connoutlet")));
    w.set(QStringLiteral("Label44"), row.text(QStringLiteral("conninlet")));
    w.set(QStringLiteral("Label63"), row.text(QStringLiteral("Heater")));

    w.set(QStringLiteral("Label46"), row.text(QStringLiteral("PC")));
    w.set(QStringLiteral("Label47"), row.text(QStringLiteral("FanBlade")));
    // At 50 Hz the list's motor speed column shows the row's fan speed already.
    const Frequency frequency = frequencyOf(in.power);
    w.set(QStringLiteral("Label48"), frequency == Frequency::Hz50
                                         ? gridText(in, 6)
                                         : row.text(evaporator::fanSpeedColumn(frequency)));
    // A missing current leaves its label empty; going through formatted would write N/A.
    const std::optional<double> current = row.number(QStringLiteral("fana"));
    w.set(QStringLiteral("Label49"),
          current ? formatNumber(*current, QStringLiteral("#0.00"), locale) : QString());
    w.set(QStringLiteral("Label74"), row.text(QStringLiteral("Sound")));
    w.set(QStringLiteral("Label23"), row.text(QStringLiteral("fanW")));
    // With singleUnitCalc the supply is the one held in the inputs, otherwise column 7 of the grid
    // row, the same text that sheetQuery passes to the grid row's query.
    w.set(QStringLiteral("Label50"), in.singleUnitCalc ? in.fanCurrent : gridText(in, 7));
    w.set(QStringLiteral("Label52"), row.text(QStringLiteral("L")));
    w.set(QStringLiteral("Label51"), row.text(QStringLiteral("W")));
    w.set(QStringLiteral("Label53"), row.text(QStringLiteral("H")));
    // The table's E1 and E2 stand under the sheet's captions E and E1, so the names are shifted by
    // one; match them by row in kRows, not by name.
    w.set(QStringLiteral("Label59"), row.text(QStringLiteral("E1")));
    w.set(QStringLiteral("Label60"), row.text(QStringLiteral("E2")));
    w.set(QStringLiteral("Label13"), row.text(QStringLiteral("M")));
    w.set(QStringLiteral("Label77"), row.text(QStringLiteral("Weight")));

    // lblE has no row of its own in kRows; textLines joins it to the model name.
    w.set(QStringLiteral("lblE"), evaporatorSuffix(in));
    const bool heaters = in.defrost == evaporator::Defrost::Electric;
    // buildSheet has hidden these three beforehand, and electric defrost brings them back.
    for (const char* name : {"lbldefrost", "Label63", "unitLabel63"})
        w.show(QLatin1String(name), heaters);
}

// Reads the condenser table, whose field names differ from the unit cooler's, into the same
// labels. The captions whose design wording suits a unit cooler are then rewritten or hidden at
// the end, so a label given a new meaning here needs its caption changed there.
void fillCondenserSpec(SheetWriter& w, DataSheet& sheet, const SheetInputs& in, const SheetRow& row,
                       const QLocale& locale) {
    w.set(QStringLiteral("Label1"), row.text(QStringLiteral("Model")));
    w.set(QStringLiteral("Label2"), numberToText(in.Capacityget, locale));
    sheet.capacityValue = in.Capacityget;
    sheet.reserve = capacityReservePercent(in.Capacityget, in.capacity, locale);
    w.set(QStringLiteral("Label35"), formatted(sheet.reserve, QStringLiteral("##0.##"), locale));
    w.set(QStringLiteral("Label4"), row.text(QStringLiteral("airflow")));
    w.set(QStringLiteral("Label3"), row.text(QStringLiteral("Surface")));
    w.set(QStringLiteral("Label5"), row.text(QStringLiteral("TUBE_VOLUME")));
    w.set(QStringLiteral("Label61"), row.text(QStringLiteral("finpit")));
    w.set(QStringLiteral("Label12"), in.ambient);
    // The ends are the other way round from the unit cooler: there Label45 takes the outlet, here
    // the inlet, in line with the captions "Discharge Inlet" and "Liquid Outlet" set below.
    w.set(QStringLiteral("Label45"), row.text(QStringLiteral("inlet")));
    w.set(QStringLiteral("Label44"), row.text(QStringLiteral("Outlet")));

    w.set(QStringLiteral("Label46"), row.text(QStringLiteral("fan_QTY")));
    w.set(QStringLiteral("Label47"), row.text(QStringLiteral("fan_dia")));
    // Column 6 serves whatever the frequency is; the unit cooler takes it at 50 Hz only.
    w.set(QStringLiteral("Label48"), gridText(in, 6));
    w.set(QStringLiteral("Label49"), row.text(QStringLiteral("Power_amp")));
    w.set(QStringLiteral("Label74"), row.text(QStringLiteral("Sound")));
    w.set(QStringLiteral("Label23"), row.text(QStringLiteral("Power_Watt")));
    w.set(QStringLiteral("Label50"), gridText(in, 7));
    w.set(QStringLiteral("Label52"), row.text(QStringLiteral("L")));
    w.set(QStringLiteral("Label51"), row.text(QStringLiteral("W")));
    w.set(QStringLiteral("Label53"), row.text(QStringLiteral("H")));
    w.set(QStringLiteral("Label77"), row.text(QStringLiteral("Weight")));
    w.set(QStringLiteral("lblE"), condenser::finSuffix(in.fin));

    // The relabelling of the condenser path.
    w.set(QStringLiteral("Label79"), QStringLiteral(QT_TRANSLATE_NOOP("Form5", "Connection")));
    // Only the value and its unit go. The caption Label79 stays visible as a heading over the two
    // connection rows that follow it in kRows.
    w.hideRow({"Label80", "unitLabel80"});
    w.set(QStringLiteral("Label19"), QStringLiteral(QT_TRANSLATE_NOOP("Form5", "Discharge Inlet")));
    w.set(QStringLiteral("Label20"), QStringLiteral(QT_TRANSLATE_NOOP("Form5", "Liquid Outlet")));
    w.set(QStringLiteral("Label71"), QStringLiteral(QT_TRANSLATE_NOOP("Form5", "Sound@10M")));
    w.show(QStringLiteral("Label50"), true);
    // textLines drops a row by its caption, so the captions lblOutLet, Label36, Label58 and lblM
    // have to be in this list along with their values. Otherwise they would print as lines without
    // a figure.
    w.hideRow({"lblOutLet", "Label14", "unitLabel14", "Label36", "Label59", "unitLabel59",
               "Label58", "Label60", "unitLabel60", "lblM", "Label13", "unitLabel13"});
    w.show(QStringLiteral("unitLabel12"), true);
}

}  // namespace

// For a capacity of 50 against a required "40" this works out 100 * 50 = 5000, then 5000 / 40 -
// 100 = 25 percent.
std::optional<double> capacityReservePercent(Currency capacity, const QString& required,
                                             const QLocale& locale) {
    return capacityReserve(hundredTimes(capacity), required, locale);
}

// The pointer refers to an element of controls, so it should not be kept across a change to that
// list.
const SheetControl* DataSheet::find(const QString& name) const {
    for (const SheetControl& control : controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

// An unknown name reads as an empty text, the same as a control that was never filled.
QString DataSheet::text(const QString& name) const {
    const SheetControl* control = find(name);
    return control ? control->text : QString();
}

bool DataSheet::isVisible(const QString& name) const {
    const SheetControl* control = find(name);
    return control && control->visible;
}

// Copies the label texts, so it is of use only on a filled sheet. Label33 and Label34 hold
// different temperatures on the two paths, hence the two combined field names. capacityValue and
// reserve are passed on as numbers.
SheetFigures DataSheet::figures() const {
    SheetFigures figures;
    figures.model = text(QStringLiteral("Label1"));
    figures.capacity = text(QStringLiteral("Label2"));
    figures.optionSuffix = text(QStringLiteral("lblE"));
    figures.airOutlet = text(QStringLiteral("Label14"));
    figures.refrigerant = text(QStringLiteral("Label31"));
    figures.fin = text(QStringLiteral("Label32"));
    figures.evaporatingOrAmbient = text(QStringLiteral("Label33"));
    figures.airInletOrCondensing = text(QStringLiteral("Label34"));
    figures.heaterKw = text(QStringLiteral("Label63"));
    figures.capacityValue = capacityValue;
    figures.reserve = reserve;
    return figures;
}

// Makes one line per visible row of kRows: the caption, two spaces, the value, a space and the
// unit, such as "Capacity  12.5 kW".
QStringList DataSheet::textLines() const {
    QStringList lines;
    for (const RowNames& row : kRows) {
        const QString caption = QLatin1String(row.caption);
        const QString value = QLatin1String(row.value);
        const QString unit = QLatin1String(row.unit);
        const bool captioned = !caption.isEmpty();
        // The caption decides whether a row appears, and a row without one, that of Label50, goes
        // by its value. A visible caption whose value is hidden still makes a line, which is how
        // "Connection" comes out on a condenser sheet.
        if (captioned ? !isVisible(caption) : !isVisible(value))
            continue;
        QString line = captioned ? text(caption) : QString();
        if (!value.isEmpty() && isVisible(value)) {
            QString shown = text(value);
            // The option letters follow the model without a space, so a condenser with the blue
            // coated fin ends in "-BF".
            if (value == QStringLiteral("Label1"))
                shown += text(QStringLiteral("lblE"));
            line += (captioned ? QStringLiteral("  ") : QString()) + shown;
        }
        if (!unit.isEmpty() && isVisible(unit))
            line += u' ' + text(unit);
        lines.append(line);
    }
    return lines;
}

// Each call makes a fresh copy, so filling a sheet never alters the design. The texts are decoded
// as UTF-8 because units such as the one for cubic metres hold characters beyond ASCII.
DataSheet designSheet() {
    DataSheet sheet;
    for (const DesignControl& entry : kDesign)
        sheet.controls.append(
            {QLatin1String(entry.name), QString::fromUtf8(entry.text), entry.visible});
    return sheet;
}

// Tries the unit coolers' terms first. A name that comes back unchanged counts as not found there
// and is looked up among the condensers' terms.
QString finNameIn(const QString& fin, Language language) {
    const QByteArray source = fin.toUtf8();
    const TextCatalog& texts = TextCatalog::of(language);
    const QString asUnitCooler = texts.translate("EvaporatorTerms", source.constData());
    return asUnitCooler != fin ? asUnitCooler
                               : texts.translate("CondenserTerms", source.constData());
}

// Goes by the design, not by the present text: a control that began with a text is a caption and
// is looked up even after a fill step has rewritten it.
QString shownText(const SheetControl& control, Language language) {
    const auto design = std::find_if(std::begin(kDesign), std::end(kDesign),
                                     [&control](const DesignControl& entry) {
                                         return control.name == QLatin1String(entry.name);
                                     });
    const bool captioned = design != std::end(kDesign) && *design->text != '\0';
    // Label32 has no design text, so the test below would return the fin's name untranslated; it
    // has to be handled first.
    if (control.name == QLatin1String("Label32"))
        return finNameIn(control.text, language);
    // Figures and model names pass through as they are, while N/A in a value label goes on to the
    // catalogue.
    if (!captioned && control.text != kNotAvailable)
        return control.text;
    const QByteArray source = control.text.toUtf8();
    return TextCatalog::of(language).translate(kCaptionContext, source.constData());
}

// Expects the query's first row to belong to the inputs, and reads no other row. A path that is
// neither condenser nor evaporator leaves the design texts in place, apart from the hidden heater
// row.
DataSheet buildSheet(const SheetInputs& inputs, const QueryResult& rsSheet, const QLocale& locale) {
    DataSheet sheet = designSheet();
    SheetWriter w(sheet);
    const SheetRow row(rsSheet, locale);
    // Has to come before the fill steps: fillEvaporatorSpec may show this row again, while the
    // condenser path relies on it staying hidden.
    w.hideRow({"lbldefrost", "Label63", "unitLabel63"});
    if (inputs.path == SelectionPath::Condenser) {
        fillCondenserInput(w, inputs);
        fillCondenserSpec(w, sheet, inputs, row, locale);
    } else if (inputs.path == SelectionPath::Evaporator) {
        fillEvaporatorInput(w, inputs, locale);
        fillEvaporatorSpec(w, sheet, inputs, row, locale);
    }
    return sheet;
}

// Both the query and the failure message take the model from here, so the message names the model
// that was looked for.
QString sheetModel(const SheetInputs& inputs) {
    return inputs.singleUnit ? inputs.model : inputs.PDF;
}

// Chooses among three queries by path and mode. No value means that the path has no sheet, which
// loadSheet reports in the same way as a missing row.
std::optional<BoundQuery> sheetQuery(const SheetInputs& inputs, const QLocale& locale) {
    const QString model = sheetModel(inputs);
    if (inputs.path == SelectionPath::Condenser)
        return condenserQuery(model, gridText(inputs, 7));
    if (inputs.path != SelectionPath::Evaporator)
        return std::nullopt;
    if (!inputs.singleUnit)
        return gridRowEvaporatorQuery(inputs.power, model, gridText(inputs, 7));
    // The duty's values are passed by position, so their order has to follow the fields of the
    // query's parameter type.
    return singleUnitEvaporatorQuery(
        {inputs.evaporating, inputs.ChooseFactor, inputs.fin,
         inputs.defrost == evaporator::Defrost::Air, inputs.power, model, inputs.fanCurrent},
        locale);
}

// Reports a missing row through failure and leaves the sheet unfilled, so test failure before
// using the sheet. Errors thrown by the query itself are not caught here and reach the caller.
SheetLoad loadSheet(const SheetInputs& inputs, const ProductDatabase& database,
                    const QLocale& locale) {
    SheetLoad load;
    const QString noData =
        DataSheetTexts::tr("No data for model %1 at this duty.").arg(sheetModel(inputs));
    const std::optional<BoundQuery> query = sheetQuery(inputs, locale);
    // Tested before the database is asked: without a grid row the labels filled through gridText
    // would stay empty.
    if (inputs.gridRow.isEmpty() || !query) {
        load.failure = noData;
        return load;
    }
    // The result is stored in load, not in a local, so the caller receives the database row
    // together with the sheet built from it.
    load.rsSheet = database.query(query->sql, query->parameters);
    if (load.rsSheet.isEmpty()) {
        load.failure = noData;
        return load;
    }
    load.sheet = buildSheet(inputs, load.rsSheet, locale);
    return load;
}

}  // namespace tav::sheet
