#include "SelectionList.h"

#include "Errors.h"
#include "NumberText.h"
#include "PictureRules.h"

#include <QStringBuilder>

namespace tav {

QString noUnitInRangeMessage() {
    return QStringLiteral("No unit in the range.");
}

namespace {

QString plainText(const QVariant& value, const QLocale& locale) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return numberToText(value.toDouble(), locale);
    return value.toString();
}

QString formattedText(const QVariant& value, const QString& format, const QLocale& locale) {
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    if (value.isNull() || !numeric)
        return plainText(value, locale);
    return formatNumber(number, format, locale);
}

}  // namespace

void SelectionList::run(const ProductDatabase& database, const SelectionQuery& query) {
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
    if (column < 0 || column >= static_cast<int>(layout.size()))
        return GridColumn{};
    return layout[static_cast<size_t>(column)];
}

QString SelectionList::displayText(int row, int columnIndex, const QLocale& locale) const {
    const QVariant value = m_result.value(row, columnIndex);
    const QString format = column(columnIndex).format;
    return format.isEmpty() ? plainText(value, locale) : formattedText(value, format, locale);
}

void SelectionList::setCurrentRow(int row) {
    if (row >= 0 && row < rowCount())
        m_currentRow = row;
}

RowValues SelectionList::currentValues(const QLocale& locale) const {
    RowValues values;
    if (m_currentRow < 0)
        return values;
    values.model = modelOf(m_currentRow);
    values.picture =
        choosePicture(values.model, m_path, displayText(m_currentRow, kFanQuantityColumn, locale));
    if (m_path == SelectionPath::Evaporator) {
        const double drainTrayPrice = drainTrayPriceOf(m_currentRow);
        values.doubletray =
            drainTrayPrice == 0 ? QStringLiteral("0") : numberToText(drainTrayPrice, locale);
    }
    try {
        values.capacity =
            strictCurrency(displayText(m_currentRow, kCapacityColumn, locale), locale);
    } catch (const RuntimeFailure&) {
        values.capacity = Currency();
    }
    return values;
}

std::optional<QString> SelectionList::drainTrayMessage() const {
    if (m_path != SelectionPath::Evaporator || !m_drainTrayRequested || isEmpty() ||
        drainTrayPriceOf(0) != 0)
        return std::nullopt;
    return QStringLiteral("Sorry! No Double Insulated Drain Tray for ") % modelOf(0).left(3) %
           QStringLiteral(" series");
}

QString SelectionList::modelOf(int row) const {
    return m_result.value(row, QStringLiteral("Model")).toString();
}

double SelectionList::drainTrayPriceOf(int row) const {
    return m_result.value(row, QStringLiteral("DTPRICE")).toDouble();
}

}  // namespace tav
