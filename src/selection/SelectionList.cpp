/*
 * Keeps the result of one selection query and turns its cells into the texts, capacity and picture
 * name given out for a unit. run() sets the result, path and current row together, and the other
 * methods read that shared state. Cell text goes through displayText, which takes the column
 * format of the path and picks plain or formatted output; the row search, the picture choice and
 * the capacity fallback reuse that text. Formats, capacity and fan quantity go by column position,
 * while model, supply and surcharge are found by heading.
 */
#include "SelectionList.h"

#include "NumberText.h"
#include "PictureRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace tav {

namespace {

// Gives tr() the context "SelectionList", the one the heading marks below use, so that the lookup
// at run time finds their translations.
struct SelectionListTexts {
    Q_DECLARE_TR_FUNCTIONS(SelectionList)
};

// The column aliases of both paths' selection queries that the grid shows as headings.
constexpr const char* kHeadings[] = {
    QT_TRANSLATE_NOOP("SelectionList", "MODEL"),
    QT_TRANSLATE_NOOP("SelectionList", "Model"),
    QT_TRANSLATE_NOOP("SelectionList", "Capacity"),
    QT_TRANSLATE_NOOP("SelectionList", "Surface"),
    QT_TRANSLATE_NOOP("SelectionList", "Fan Qty"),
    QT_TRANSLATE_NOOP("SelectionList", "Fan Size"),
    QT_TRANSLATE_NOOP("SelectionList", "AIR FLOW"),
    QT_TRANSLATE_NOOP("SelectionList", "Airflow"),
    QT_TRANSLATE_NOOP("SelectionList", "Motor Speed"),
    QT_TRANSLATE_NOOP("SelectionList", "Motor speed"),
    QT_TRANSLATE_NOOP("SelectionList", "Power Supply"),
    QT_TRANSLATE_NOOP("SelectionList", "FanCurrent"),
    QT_TRANSLATE_NOOP("SelectionList", "Fin Pitch"),
    QT_TRANSLATE_NOOP("SelectionList", "Finpit"),
    QT_TRANSLATE_NOOP("SelectionList", "AirThrow"),
    QT_TRANSLATE_NOOP("SelectionList", "Price(USD)"),
    QT_TRANSLATE_NOOP("SelectionList", "Price(USD) with Heater"),
    QT_TRANSLATE_NOOP("SelectionList", "PRICE"),
    QT_TRANSLATE_NOOP("SelectionList", "PRICEBF"),
};

}  // namespace

QString noUnitInRangeMessage() {
    return SelectionListTexts::tr("No unit in the range.");
}

QString shownHeading(const QString& alias) {
    // The comparison is case-sensitive, which is why "MODEL" and "Model" are separate entries in
    // the table.
    const auto known =
        std::find_if(std::begin(kHeadings), std::end(kHeadings),
                     [&alias](const char* heading) { return alias == QLatin1String(heading); });
    // tr() gets a variable here, so only the marked entries of the table can be collected for
    // translation.
    return known == std::end(kHeadings) ? alias : SelectionListTexts::tr(*known);
}

namespace {

// The cell's own text: a number as number-to-text gives it, a text as it stands; empty for
// nothing. Format: a QLocale or a NumberFormat.
template <typename Format>
QString plainText(const DbValue& value, const Format& locale) {
    if (const auto* number = std::get_if<double>(&value))
        return numberToText(*number, locale);
    // A whole number takes no part in the regional format: 1500 stays "1500", without a group
    // separator.
    if (const auto* number = std::get_if<qint64>(&value))
        return QString::number(*number);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return toVariant(value).toString();
}

template <typename Format>
QString formattedText(const DbValue& value, const QString& format, const Format& locale) {
    if (const auto* number = std::get_if<double>(&value))
        return formatNumber(*number, format, locale);
    if (const auto* number = std::get_if<qint64>(&value))
        return formatNumber(static_cast<double>(*number), format, locale);
    // A text is formatted when it reads as a number, as its variant converts it.
    bool numeric = false;
    const QVariant variant = toVariant(value);
    const double number = variant.toDouble(&numeric);
    // A text that does not convert, such as "12,5" (QVariant reads text with a decimal point), is
    // shown as it stands instead of as a formatted 0.
    if (variant.isNull() || !numeric)
        return plainText(value, locale);
    return formatNumber(number, format, locale);
}

}  // namespace

void SelectionList::run(const ProductDatabase& database, const SelectionQuery& query) {
    // The query comes first: if it throws, the earlier result, path and current row are all still
    // in place and still belong together.
    m_result = database.query(query.sql, query.parameters);
    m_path = query.path;
    m_drainTrayRequested = query.drainTrayRequested;
    m_currentRow = m_result.position();
}

QString SelectionList::heading(int column) const {
    return m_result.columns().value(column);
}

GridColumn SelectionList::column(int column) const {
    const std::span<const GridColumn> layout = GridColumn::layout(m_path);
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (column < 0 || column >= static_cast<int>(layout.size()))
        return GridColumn{};
    return layout[static_cast<size_t>(column)];
}

namespace {

// The display pattern of a grid column, looked up without copying the column: a list asks it for
// every cell.
const QString& formatOf(SelectionPath path, int column) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const QString none;
    const std::span<const GridColumn> layout = GridColumn::layout(path);
    if (column < 0 || column >= static_cast<int>(layout.size()))
        return none;
    return layout[static_cast<size_t>(column)].format;
}

}  // namespace

QString SelectionList::displayText(int row, int columnIndex, const QLocale& locale) const {
    const DbValue value = m_result.cell(row, columnIndex);
    const QString& format = formatOf(m_path, columnIndex);
    return format.isEmpty() ? plainText(value, locale) : formattedText(value, format, locale);
}

QString SelectionList::displayText(int row, int columnIndex, const NumberFormat& numbers) const {
    const DbValue value = m_result.cell(row, columnIndex);
    const QString& format = formatOf(m_path, columnIndex);
    return format.isEmpty() ? plainText(value, numbers) : formattedText(value, format, numbers);
}

void SelectionList::setCurrentRow(int row) {
    // A row outside the list is ignored and the current row stays, so -1 cannot be set from here.
    if (row >= 0 && row < rowCount())
        m_currentRow = row;
}

RowValues SelectionList::currentValues(const QLocale& locale) const {
    RowValues values;
    if (m_currentRow < 0)
        return values;
    values.model = modelOf(m_currentRow);
    // The picture rules get the fan quantity as displayed text, not the raw cell value, so the
    // column's format affects the picture name.
    values.picture =
        choosePicture(values.model, m_path, displayText(m_currentRow, kFanQuantityColumn, locale));
    // On any other path doubletray stays empty, which differs from the "0" of a unit cooler
    // without a surcharge.
    if (m_path == SelectionPath::Evaporator) {
        const double drainTrayPrice = drainTrayPriceOf(m_currentRow);
        values.doubletray =
            drainTrayPrice == 0 ? QStringLiteral("0") : numberToText(drainTrayPrice, locale);
    }
    values.capacity = capacityOf(m_currentRow, locale);
    return values;
}

std::optional<QString> SelectionList::drainTrayMessage() const {
    // Only the first row is asked, whatever row is current, and isEmpty() is tested before it so
    // that row 0 exists when its price is read.
    if (m_path != SelectionPath::Evaporator || !m_drainTrayRequested || isEmpty() ||
        drainTrayPriceOf(0) != 0)
        return std::nullopt;
    return SelectionListTexts::tr("Sorry! No Double Insulated Drain Tray for %1 series")
        .arg(modelOf(0).left(3));
}

bool isSameUnit(const QString& rowModel, const QString& rowSupply, const QString& model,
                const QString& supply) {
    return rowModel.compare(model, Qt::CaseInsensitive) == 0 &&
           rowSupply.compare(supply, Qt::CaseInsensitive) == 0;
}

int supplyColumn(const QStringList& headings) {
    // Goes from left to right, so the first matching heading wins if a list has both.
    for (int column = 0; column < headings.size(); ++column) {
        if (headings[column].compare(u"Power Supply", Qt::CaseInsensitive) == 0 ||
            headings[column].compare(u"FanCurrent", Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

// Returns the first match from the top; a later duplicate is never reached. The supply is compared
// as displayed text, so the caller must pass it in that form.
int SelectionList::rowOf(const QString& model, const QString& supply) const {
    for (int row = 0; row < rowCount(); ++row)
        if (isSameUnit(modelOf(row), supplyOf(row), model, supply))
            return row;
    return -1;
}

QString SelectionList::supplyOf(int row) const {
    const int column = supplyColumn(m_result.columns());
    // Without a supply column each row gives an empty supply, so rowOf then matches only when it
    // is asked for an empty one.
    return column < 0 ? QString() : displayText(row, column);
}

QString SelectionList::modelOf(int row) const {
    return m_result.value(row, QStringLiteral("Model")).toString();
}

Currency SelectionList::capacityOf(int row, const QLocale& locale) const {
    const DbValue value = m_result.cell(row, kCapacityColumn);
    const QString format = column(kCapacityColumn).format;
    const qsizetype point = format.indexOf(u'.');
    bool numeric = false;
    const double number = toVariant(value).toDouble(&numeric);
    // With no format, no number or no value there is nothing to round by, so the displayed text is
    // parsed in the given locale instead, and a failed parse gives 0.
    if (format.isEmpty() || !numeric || std::holds_alternative<std::monostate>(value))
        return tryStrictCurrency(displayText(row, kCapacityColumn, locale), locale)
            .value_or(Currency());
    // The decimals are the characters after the point: "0.00" has size 4 and its point at 1,
    // giving 4 - 1 - 1 = 2. A format without a point rounds to whole units.
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    return shownCurrency(number, decimals).value_or(Currency());
}

// A DTPRICE that does not convert to a number reads as 0, which currentValues and drainTrayMessage
// both take as no surcharge.
double SelectionList::drainTrayPriceOf(int row) const {
    return m_result.value(row, QStringLiteral("DTPRICE")).toDouble();
}

}  // namespace tav
