/*
 * Turns the values of the data sheet, the selection list and the input screens into the single row
 * of typed columns that the report page prints. BuildReportRecord fills the columns common to both
 * paths, then those of the evaporator or the condenser, and the price last. Each write goes
 * through setValue, which converts to the column's type, while text() turns a stored value back
 * into print form. The price functions share one unrounded calculation, so printed text and value
 * come from the same number. A discount that cannot be used surfaces from there as DiscountError.
 */
#include "ReportRecord.h"

#include "CondenserTerms.h"
#include "Errors.h"
#include "EvaporatorTerms.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace tav {

namespace {

// An entry's position is the column number that indexOf returns and m_values is indexed by. Keep
// exactly kColumnCount entries: one too many does not compile, one too few leaves a last entry
// without a name. The size limits Text columns only; setValue ignores it for the other types.
constexpr ReportColumn kColumns[ReportRecord::kColumnCount] = {
    {"Model", ReportColumnType::Text, 30},      {"Capacity1", ReportColumnType::Double, 20},
    {"Ref", ReportColumnType::Text, 20},        {"Fin", ReportColumnType::Text, 20},
    {"Finpit", ReportColumnType::Text, 20},     {"casing", ReportColumnType::Text, 60},
    {"Etemp", ReportColumnType::Text, 20},      {"Airin", ReportColumnType::Text, 20},
    {"surface", ReportColumnType::Double, 20},  {"airflow", ReportColumnType::Double, 20},
    {"tube", ReportColumnType::Text, 20},       {"inlet", ReportColumnType::Text, 20},
    {"outlet", ReportColumnType::Variant, 20},  {"fan", ReportColumnType::Text, 20},
    {"fanb", ReportColumnType::Text, 20},       {"current", ReportColumnType::Text, 30},
    {"Fspeed", ReportColumnType::Double, 20},   {"power", ReportColumnType::Text, 20},
    {"fcurrent", ReportColumnType::Single, 20}, {"airthrow", ReportColumnType::Double, 20},
    {"drain", ReportColumnType::Text, 10},      {"label56", ReportColumnType::Text, 20},
    {"label57", ReportColumnType::Text, 20},    {"label58", ReportColumnType::Text, 20},
    {"label59", ReportColumnType::Text, 20},    {"label60", ReportColumnType::Text, 20},
    {"label61", ReportColumnType::Text, 20},    {"label62", ReportColumnType::Text, 20},
    {"label63", ReportColumnType::Text, 20},    {"label64", ReportColumnType::Text, 20},
    {"Sound", ReportColumnType::Text, 20},      {"lblPrice", ReportColumnType::Text, 100},
    {"AirOutTemp", ReportColumnType::Text, 20}, {"TD", ReportColumnType::Text, 5},
    {"lbldef", ReportColumnType::Text, 20},     {"lblHeater", ReportColumnType::Text, 20},
};

// Columns copied from a field of the chosen model's row: the field on the evaporator path and
// on the condenser path (nullptr: the condenser path leaves the column empty).
struct SheetFieldColumn {
    const char* column;
    const char* evaporatorField;
    const char* condenserField;
};

// One database field may feed several columns: on the evaporator path W fills both label56 and
// label59, and L both label57 and label62.
constexpr SheetFieldColumn kSheetFieldColumns[] = {
    {"Finpit", "finpit", "finpit"},
    {"surface", "Surface", "Surface"},
    {"airflow", "airflow", "airflow"},
    {"tube", "tubevolume", "TUBE_VOLUME"},
    {"inlet", "conninlet", "inlet"},
    {"outlet", "connoutlet", "Outlet"},
    {"fan", "PC", "fan_QTY"},
    {"fanb", "FanBlade", "fan_dia"},
    {"power", "fanW", "Power_Watt"},
    {"fcurrent", "fana", "Power_amp"},
    {"drain", "drain", nullptr},
    {"label56", "W", "W"},
    {"label57", "L", "L"},
    {"label58", "H", "H"},
    {"label59", "W", nullptr},
    {"label60", "E1", nullptr},
    {"label61", "E2", nullptr},
    {"label62", "L", nullptr},
    {"label63", "Weight", "Weight"},
    {"label64", "M", nullptr},
    {"Sound", "Sound", "Sound"},
};

// Grid columns of the selection list, counted from 0.
constexpr int kEvaporatorSupplyColumn = 7;
// The price comes from the grid as displayed text, so it has to be read back in the regional
// format.
constexpr int kEvaporatorPriceColumn = 10;
constexpr int kCondenserSpeedColumn = 6;
constexpr int kCondenserCurrentColumn = 7;

const QString kPricePattern = QStringLiteral("##,##0.00");

// What the data sheet shows for a figure it cannot give; the printed page shows the same.
const QString kNotAvailable = QString::fromUtf8(QT_TRANSLATE_NOOP("DataReport1", "N/A"));

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

// Currency is a registered user type whose id is known only at run time, so it cannot be a case
// label and is compared in the default branch.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return value.userType() == qMetaTypeId<Currency>();
    }
}

double numberOf(const QVariant& value) {
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>().toDouble();
    return value.toDouble();
}

// A number from a value: numbers as they are, texts read strictly in the regional format.
std::optional<double> readNumber(const QVariant& value, const QLocale& locale) {
    // Tested before the number types, since a typed null would otherwise read as 0 and an absent
    // figure would look like a real one.
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    if (isNumber(value))
        return numberOf(value);
    return tryStrictNumber(value.toString(), locale);
}

// Numbers go through numberToText because QVariant::toString does not follow the regional format.
QString textOf(const QVariant& value, const QLocale& locale) {
    if (isNumber(value))
        return numberToText(numberOf(value), locale);
    return value.toString();
}

// Reads the first row of the sheet's query result. An empty result and an unknown field both give
// an invalid value, which setValue stores as null and readNumber reports as nothing.
QVariant sheetField(const ReportInputs& inputs, const QString& field) {
    const QueryResult& sheet = inputs.sheet.rsSheet;
    if (sheet.isEmpty())
        return {};
    const int column = sheet.columnIndex(field);
    return column < 0 ? QVariant() : sheet.value(0, column);
}

QVariant sheetField(const ReportInputs& inputs, const char* field) {
    return field == nullptr ? QVariant() : sheetField(inputs, latin1(field));
}

// A row shorter than expected, such as the empty row when nothing is selected, gives an empty text
// instead of an index error.
QString gridText(const ReportInputs& inputs, int column) {
    const QStringList& row = inputs.list.currentRow;
    return column < row.size() ? row.at(column) : QString();
}

// The discount in percent, from 0 to 100: an empty box counts as 0.
double discountPercent(const QString& text, const QLocale& locale) {
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<double> discount = tryStrictNumber(text, locale);
    if (!discount)
        throw DiscountError(DiscountError::Reason::NotANumber);
    // Written as a negated range check so that a NaN, for which both comparisons are false, is
    // refused as well.
    if (!(*discount >= 0 && *discount <= 100))
        throw DiscountError(DiscountError::Reason::OutOfRange);
    return *discount;
}

// The list price less the discount. A list price that is negative or not finite is no price;
// the product of a huge list price and the discount is taken apart so it cannot overflow.
std::optional<double> discountedPrice(std::optional<double> listPrice, const QString& discountText,
                                      const QLocale& locale) {
    // The discount is read before the list price is looked at, so a bad discount throws even when
    // there is no usable price.
    const double discount = discountPercent(discountText, locale);
    if (!listPrice || !std::isfinite(*listPrice) || *listPrice < 0)
        return std::nullopt;
    // A list price of 200 with a discount of 15 gives 200 - 15 * 200 / 100 = 170.
    double price = *listPrice - discount * *listPrice / 100;
    // With a list price of 1e308 and a discount of 50 the product above overflows; dividing first
    // gives 1e306 * 50 = 5e307.
    if (!std::isfinite(price))
        price = *listPrice / 100 * (100 - discount);
    // Adding 0.0 turns a negative zero into a plain zero, so no minus sign can reach the printed
    // price.
    return price + 0.0;
}

// The price of the active path before an own price replaces it, unrounded.
std::optional<double> unroundedListPrice(const ReportInputs& inputs, const QLocale& locale) {
    // The evaporator price is a cell of the selection list; the condenser price is a field of the
    // model's row, chosen by the fin material. With no active path, an unknown fin or a fin priced
    // at 0, the function returns before the discount is read, so a bad discount does not throw
    // there.
    const QString& discount = inputs.sheet.txtDiscount;
    if (inputs.isEvaporatorPath())
        return discountedPrice(readNumber(gridText(inputs, kEvaporatorPriceColumn), locale),
                               discount, locale);
    if (!inputs.isCondenserPath())
        return std::nullopt;
    const condenser::FinMaterial* fin = condenser::finMaterial(inputs.condenser.fin);
    if (!fin)
        return std::nullopt;
    // A fin priced at 0 takes no discount.
    if (fin->pricedAtZero)
        return 0.0;
    return discountedPrice(readNumber(sheetField(inputs, fin->priceColumn.toString()), locale),
                           discount, locale);
}

// The first three characters of the model decide, compared with regard to letter case. Any other
// series gives an empty text, and the caller then leaves the column null.
QString condenserCasing(const QString& model) {
    const QString series = model.left(3);
    if (series == u"TRO" || series == u"TRA")
        return QString::fromUtf8(QT_TRANSLATE_NOOP("DataReport1", "Zinc Steel Powder Coated"));
    if (series == u"TRE" || series == u"TRI")
        return QString::fromUtf8(QT_TRANSLATE_NOOP("DataReport1", "Galv Steel Powder Coated"));
    return {};
}

void fillShared(ReportRecord& record, const ReportInputs& inputs, const QLocale& locale) {
    const DataSheetValues& sheet = inputs.sheet;
    const bool evaporator = inputs.isEvaporatorPath();
    // Model holds 30 characters, so an overlong code loses its end, which is the option suffix,
    // first.
    record.setValue(QStringLiteral("Model"), QString(sheet.model + sheet.optionSuffix), locale);
    // A capacity the sheet shows as "N/A" is not printed as a figure either.
    record.setValue(QStringLiteral("Capacity1"),
                    sheet.capacity == kNotAvailable ? QVariant(kNotAvailable)
                                                    : QVariant(inputs.list.Capacityget.toDouble()),
                    locale);
    record.setValue(QStringLiteral("Ref"), sheet.refrigerant, locale);
    record.setValue(QStringLiteral("Fin"), sheet.fin, locale);
    // The same loop serves both paths; a column without a field on the active path is skipped and
    // stays null, as drain does for a condenser.
    for (const SheetFieldColumn& fill : kSheetFieldColumns) {
        const char* field = evaporator ? fill.evaporatorField : fill.condenserField;
        if (field != nullptr)
            record.setValue(latin1(fill.column), sheetField(inputs, field), locale);
    }
}

void fillEvaporator(ReportRecord& record, const ReportInputs& inputs, const QLocale& locale) {
    const EvaporatorScreenValues& form2 = inputs.evaporator;
    record.setValue(
        QStringLiteral("casing"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("DataReport1", "Aluminum powder coated both sides")),
        locale);
    record.setValue(QStringLiteral("Etemp"), inputs.sheet.evaporatingOrAmbient, locale);
    record.setValue(QStringLiteral("Airin"), inputs.sheet.airInletOrCondensing, locale);
    // A single unit takes the supply chosen on the input screen; otherwise the supply shown in the
    // selected list row counts.
    record.setValue(
        QStringLiteral("current"),
        form2.singleUnit ? form2.powerSupply : gridText(inputs, kEvaporatorSupplyColumn), locale);
    // The fan speed is stored per mains frequency, so the chosen frequency decides which field of
    // the model's row is read.
    const QString speedField = evaporator::fanSpeedColumn(frequencyOf(form2.power));
    record.setValue(QStringLiteral("Fspeed"), sheetField(inputs, speedField), locale);
    // When no air throw can be worked out, the column is not written and stays null.
    if (const auto airThrow = evaporator::airThrow(
            readNumber(sheetField(inputs, evaporator::kAirThrowColumn), locale),
            form2.AirthrowFactor))
        record.setValue(QStringLiteral("airthrow"), *airThrow, locale);
    record.setValue(QStringLiteral("AirOutTemp"), inputs.sheet.airOutlet, locale);
    record.setValue(QStringLiteral("TD"), form2.tdDisplay, locale);
}

// The condenser reuses the evaporator's temperature columns with other contents: Etemp takes the
// condensing value, Airin the ambient and AirOutTemp the td value. A reader of the record must
// therefore know the path to interpret them.
void fillCondenser(ReportRecord& record, const ReportInputs& inputs, const QLocale& locale) {
    const CondenserScreenValues& form3 = inputs.condenser;
    if (const QString casing = condenserCasing(sheetField(inputs, "Model").toString());
        !casing.isEmpty())
        record.setValue(QStringLiteral("casing"), casing, locale);
    record.setValue(QStringLiteral("Etemp"), form3.condensing, locale);
    record.setValue(QStringLiteral("Airin"), form3.ambient, locale);
    record.setValue(QStringLiteral("current"), gridText(inputs, kCondenserCurrentColumn), locale);
    // Fspeed is a Double column, so this grid text must read as a number in the regional format or
    // the column becomes null.
    record.setValue(QStringLiteral("Fspeed"), gridText(inputs, kCondenserSpeedColumn), locale);
    record.setValue(QStringLiteral("AirOutTemp"), form3.td, locale);
}

}  // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const ReportColumn> ReportRecord::columns() {
    return kColumns;
}

// The whole name is compared without regard to case, so "fin" finds Fin but not Finpit. The first
// match wins, so two columns must not differ in letter case alone.
int ReportRecord::indexOf(const QString& name) {
    for (int i = 0; i < kColumnCount; ++i)
        if (name.compare(latin1(kColumns[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The two positions are looked up once, on the first call. "N/A" counts as a program word in
// whichever column it stands.
bool ReportRecord::isProgramWord(int column, const QString& text) {
    // Every casing the record holds is one the program names from the model's series; the fin
    // material is one of the program's own (or, typed by the user, printed as typed).
    static const int casing = indexOf(QStringLiteral("casing"));
    static const int fin = indexOf(QStringLiteral("fin"));
    return text == kNotAvailable || ((column == casing || column == fin) && !text.isEmpty());
}

// An unknown name gives an invalid value here, the same as a column never set, whereas setValue
// throws for it.
QVariant ReportRecord::value(const QString& name) const {
    const int column = indexOf(name);
    return column < 0 ? QVariant() : value(column);
}

void ReportRecord::setValue(const QString& name, const QVariant& value, const QLocale& locale) {
    const int column = indexOf(name);
    if (column < 0)
        throw std::out_of_range("no report record column " + name.toStdString());
    const ReportColumn& definition = kColumns[column];
    QVariant& stored = m_values.at(static_cast<size_t>(column));
    // Storing a null clears what the column held before.
    if (value.isNull() || !value.isValid()) {
        stored = QVariant();
        return;
    }
    switch (definition.type) {
        case ReportColumnType::Text:
            stored = textOf(value, locale).left(definition.size);
            break;
        case ReportColumnType::Double:
            // The number is tried first, and "N/A" is kept as text only in this type. A Double
            // column can thus hold a number, that one text or null, so readers must not assume a
            // number.
            if (const auto number = readNumber(value, locale))
                stored = *number;
            else if (value.toString() == kNotAvailable)
                stored = kNotAvailable;
            else
                stored = QVariant();
            break;
        case ReportColumnType::Single:
            if (const auto number = readNumber(value, locale))
                stored = static_cast<float>(*number);
            else
                stored = QVariant();
            break;
        // Kept unconverted, so the outlet stays a number or a text just as the database row
        // supplied it.
        case ReportColumnType::Variant:
            stored = value;
            break;
    }
}

QString ReportRecord::text(int column, const QLocale& locale) const {
    const QVariant& stored = m_values.at(static_cast<size_t>(column));
    if (stored.isNull() || !stored.isValid())
        return {};
    // Widening a float directly to double would expose its binary error: 2.3 would become
    // 2.29999995. Going through 7 digits of text gives 2.3 again.
    if (stored.typeId() == QMetaType::Float)  // a single shows its 7 significant digits
        return numberToText(QString::number(stored.toFloat(), 'g', 7).toDouble(), locale);
    return textOf(stored, locale);
}

namespace {

// Supplies a tr() whose context is "DiscountError", the same context the messages below are marked
// with; a different one would leave them untranslated.
struct DiscountTexts {
    Q_DECLARE_TR_FUNCTIONS(DiscountError)
};

const char* discountMessage(DiscountError::Reason reason) {
    return reason == DiscountError::Reason::OutOfRange
               ? QT_TRANSLATE_NOOP("DiscountError", "Please enter a discount between 0 and 100 %.")
               : QT_TRANSLATE_NOOP("DiscountError", "Please enter the discount as a number.");
}

}  // namespace

// The base class keeps the untranslated message for what(); the reason is stored so that message()
// can translate it when it is called.
DiscountError::DiscountError(Reason reason)
    : std::runtime_error(discountMessage(reason)), m_reason(reason) {}

QString DiscountError::message() const {
    return DiscountTexts::tr(discountMessage(m_reason));
}

// A price of zero still gives a text; only a missing price gives the empty one, which
// BuildReportRecord takes as "leave the column null".
QString listPriceText(const ReportInputs& inputs, const QLocale& locale) {
    const std::optional<double> price = unroundedListPrice(inputs, locale);
    return price ? formatNumber(*price, kPricePattern, locale) : QString();
}

// For example, 99.99 less 15 % is 84.9915, which becomes 84.99.
std::optional<Currency> listPrice(const ReportInputs& inputs, const QLocale& locale) {
    const std::optional<double> price = unroundedListPrice(inputs, locale);
    if (!price)
        return std::nullopt;
    // Rounded to the cent by the very rule the printed pattern rounds by, in the "." form that
    // holds in every regional format, so the price and its printed text agree to the cent.
    return tryStrictCurrency(formatNumber(*price, QStringLiteral("0.00"), QLocale::c()),
                             QLocale::c());
}

// With neither path active the record stays entirely null and the discount is not examined. The
// shared and the path-specific steps write different columns, so neither overwrites the other.
ReportRecord BuildReportRecord(const ReportInputs& inputs, const QLocale& locale) {
    ReportRecord record;
    if (!inputs.isEvaporatorPath() && !inputs.isCondenserPath())
        return record;
    fillShared(record, inputs, locale);
    if (inputs.isEvaporatorPath())
        fillEvaporator(record, inputs, locale);
    else
        fillCondenser(record, inputs, locale);
    // An own price replaces the list price, so the discount plays no part in it; an empty own
    // price is still an own price. A list price that cannot be read leaves the column empty.
    if (inputs.sheet.OptNotShowPrice)
        record.setValue(QStringLiteral("lblPrice"), inputs.sheet.TxtPrice, locale);
    else if (const QString price = listPriceText(inputs, locale); !price.isEmpty())
        record.setValue(QStringLiteral("lblPrice"), price, locale);
    return record;
}

}  // namespace tav
