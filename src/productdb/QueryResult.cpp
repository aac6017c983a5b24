/*
 * Stores a query result as one flat run of cells, row after row, and turns them back into typed
 * values or variants on request. Numbers lie in the cells themselves, while a text or bytes cell
 * holds only its place in a separate store. The append methods rely on the caller's order: a
 * cell's row and column follow from its position alone, so a skipped value would shift all later
 * ones.
 */
#include "QueryResult.h"

#include <limits>
#include <stdexcept>

namespace tav {

QueryResult::QueryResult(QStringList columns) : m_columns(std::move(columns)) {}

// The column list sets the width: a row that is too short is filled up with NULL, since a missing
// entry reads as an invalid variant, and surplus entries are dropped.
QueryResult::QueryResult(QStringList columns, const std::vector<QVariantList>& rows)
    : m_columns(std::move(columns)) {
    for (const QVariantList& row : rows) {
        for (int column = 0; column < m_columns.size(); ++column)
            append(fromVariant(row.value(column)));
    }
}

void QueryResult::append(const DbValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        appendText(*text);
    else if (const auto* bytes = std::get_if<QByteArray>(&value))
        appendBytes(*bytes);
    else if (const auto* integer = std::get_if<qint64>(&value))
        appendInteger(*integer);
    else if (const auto* real = std::get_if<double>(&value))
        appendReal(*real);
    else
        appendNull();
}

void QueryResult::appendText(QStringView text) {
    // Spans keep their start and length in 32 bits, so a longer block could not be addressed; the
    // check comes before anything is stored and leaves the result unchanged when it throws.
    constexpr qsizetype kMostHeld = std::numeric_limits<quint32>::max();
    if (m_texts.size() + text.size() > kMostHeld)
        throw std::length_error("the result's texts exceed what a result holds");
    // The span must be taken before the text is added, as the block's old size is its start: after
    // "AB", the text "CDE" gets from 2 and length 3.
    m_cells.emplace_back(
        TextSpan{static_cast<quint32>(m_texts.size()), static_cast<quint32>(text.size())});
    m_texts.append(text);
}

void QueryResult::appendBytes(const QByteArray& bytes) {
    // The index is the count before the push, hence the position the bytes are about to take.
    m_cells.emplace_back(BytesIndex{static_cast<quint32>(m_bytes.size())});
    m_bytes.push_back(bytes);
}

void QueryResult::appendInteger(qint64 number) {
    m_cells.emplace_back(number);
}

void QueryResult::appendReal(double number) {
    m_cells.emplace_back(number);
}

void QueryResult::appendNull() {
    m_cells.emplace_back(std::monostate{});
}

int QueryResult::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        // When names repeat, the first matching column wins.
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

DbValue QueryResult::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return std::monostate{};
    // With 3 columns, row 2 and column 1 give cell 2 * 3 + 1 = 7. Widening before the
    // multiplication keeps large results from overflowing int.
    const HeldValue& held = m_cells[static_cast<size_t>(row) * static_cast<size_t>(columnCount()) +
                                    static_cast<size_t>(column)];
    if (const auto* span = std::get_if<TextSpan>(&held))
        return m_texts.mid(span->from, span->length);
    if (const auto* bytes = std::get_if<BytesIndex>(&held))
        return m_bytes[bytes->index];
    if (const auto* integer = std::get_if<qint64>(&held))
        return *integer;
    if (const auto* real = std::get_if<double>(&held))
        return *real;
    return std::monostate{};
}

QVariant QueryResult::value(int row, int column) const {
    // Checked here as well because cell() answers NULL and out of range alike; here the latter
    // gives an invalid variant, a NULL a null text.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return toVariant(cell(row, column));
}

QVariant QueryResult::value(int row, const QString& columnName) const {
    // An unknown name becomes column -1, which the range check turns into an invalid variant.
    return value(row, columnIndex(columnName));
}

QVariantList QueryResult::row(int row) const {
    QVariantList values;
    values.reserve(columnCount());
    // A row out of range still yields one invalid variant per column, not an empty list.
    for (int column = 0; column < columnCount(); ++column) values.append(value(row, column));
    return values;
}

QVariant toVariant(const DbValue& value) {
    struct Visitor {
        // The SQL module gives a NULL as a null text.
        QVariant operator()(std::monostate) const {
            return QVariant(QMetaType::fromType<QString>());
        }
        QVariant operator()(qint64 number) const {
            return QVariant(static_cast<qlonglong>(number));
        }
        QVariant operator()(double number) const { return QVariant(number); }
        QVariant operator()(const QString& text) const { return QVariant(text); }
        QVariant operator()(const QByteArray& bytes) const { return QVariant(bytes); }
    };
    return std::visit(Visitor{}, value);
}

DbValue fromVariant(const QVariant& value) {
    // Tested before the type, since the NULL made by toVariant carries the text type and would
    // otherwise come back as an empty text.
    if (value.isNull())
        return std::monostate{};
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toDouble();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return static_cast<qint64>(value.toLongLong());
        case QMetaType::QByteArray:
            return value.toByteArray();
        default:
            return value.toString();
    }
}

}  // namespace tav
