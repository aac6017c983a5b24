#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include <deque>
#include <variant>
#include <vector>

namespace tav {

// One value of a result, typed as the database engine gives it: nothing (NULL), a whole number,
// a floating-point number, a text or bytes.
using DbValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

// A static, read-only result: every row read when the query ran, each value held once, typed: a
// number in place, a text in one block with all the result's texts.
class QueryResult final {
public:
    QueryResult() = default;
    explicit QueryResult(QStringList columns);
    // From rows of variants (fixtures): each value becomes the typed value the engine would give.
    QueryResult(QStringList columns, const std::vector<QVariantList>& rows);

    // Adds the next value, row by row, column by column.
    void append(const DbValue& value);
    void appendText(QStringView text);
    void appendBytes(const QByteArray& bytes);
    void appendInteger(qint64 number);
    void appendReal(double number);
    void appendNull();

    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int rowCount() const {
        return m_columns.isEmpty() ? 0 : static_cast<int>(m_cells.size() / m_columns.size());
    }
    bool isEmpty() const { return rowCount() == 0; }

    // The position of a fresh result: -1 when it has no rows, else 0 (the first row).
    int position() const { return isEmpty() ? -1 : 0; }

    // Column index by name without regard to case; -1 when there is no such column.
    int columnIndex(const QString& name) const;

    // The value; nothing for a row or column out of range.
    DbValue cell(int row, int column) const;
    // The value as the SQL module gives it (a NULL is a null text), made when asked for.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& columnName) const;
    QVariantList row(int row) const;

private:
    // Where a text lies in the block of texts, or which bytes value it is.
    struct TextSpan {
        quint32 from;
        quint32 length;
    };
    struct BytesIndex {
        quint32 index;
    };
    using HeldValue = std::variant<std::monostate, qint64, double, TextSpan, BytesIndex>;

    QStringList m_columns;
    std::deque<HeldValue> m_cells;  // row by row, in blocks: no copy as it grows
    QString m_texts;
    std::deque<QByteArray> m_bytes;
};

// The value as a variant, as the SQL module gives it; and back.
QVariant toVariant(const DbValue& value);
DbValue fromVariant(const QVariant& value);

}  // namespace tav
