#pragma once

#include "QueryResult.h"

#include <QString>
#include <QStringList>

namespace tav {

// The rows of one query handed over one at a time, in the query's order, so that reading a
// table of any size holds one row: ProductDatabase::rows opens one. The connection it came from
// stays open while it lives.
class RowCursor {
public:
    virtual ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // Column index by name without regard to case; -1 when there is no such column.
    int columnIndex(const QString& name) const;

    // Steps to the next row; false once there is none. Throws ProductDbError when the engine
    // fails, and at the end when another program has written the file meanwhile.
    virtual bool next() = 0;
    // A value of the row next() stepped to, typed as a query result gives it; nothing for a
    // column out of range.
    virtual DbValue value(int column) const = 0;

protected:
    explicit RowCursor(QStringList columns);

private:
    QStringList m_columns;
};

}  // namespace tav
