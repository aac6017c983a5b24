/*
 * Keeps a cursor's column names and finds one by a linear scan, so the first of several equal
 * names wins.
 */
#include "RowCursor.h"

namespace tav {

RowCursor::RowCursor(QStringList columns) : m_columns(std::move(columns)) {}

RowCursor::~RowCursor() = default;

int RowCursor::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace tav
