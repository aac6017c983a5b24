/*
 * Reads a query's rows straight from a prepared SQLite statement, one sqlite3_step per next(). The
 * statement is released as soon as a step gives no row, so a null statement marks the end and
 * later calls return false without touching SQLite. value() reads the row the last step stopped
 * on; m_onRow keeps it from reading before the first step or after the end.
 */
#include "SqliteRowCursor.h"

#include <sqlite3.h>

namespace tav {

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteRowCursor::SqliteRowCursor(QStringList columns, Statement statement, sqlite3* connection,
                                 std::function<ProductDbError(const QString&)> failure,
                                 std::function<void()> checkUnwritten)
    : RowCursor(std::move(columns)),
      m_statement(std::move(statement)),
      m_connection(connection),
      m_failure(std::move(failure)),
      m_checkUnwritten(std::move(checkUnwritten)) {}

bool SqliteRowCursor::next() {
    if (!m_statement)
        return false;
    const int step = sqlite3_step(m_statement.get());
    m_onRow = step == SQLITE_ROW;
    if (m_onRow)
        return true;
    // The message belongs to the statement: read it before the statement goes.
    const QString message =
        step == SQLITE_DONE
            ? QString()
            : QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(m_connection)));
    m_statement.reset();
    // Runs before a failed step is reported: when the file has changed as well, the exception from
    // this check is the one thrown.
    m_checkUnwritten();
    if (step != SQLITE_DONE)
        throw m_failure(message);
    return false;
}

DbValue SqliteRowCursor::value(int column) const {
    if (!m_onRow || column < 0 || column >= columnCount())
        return {};
    sqlite3_stmt* statement = m_statement.get();
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return qint64{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return {};
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                              sqlite3_column_bytes(statement, column));
        default: {
            const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement, column));
            // The length comes in bytes and a QChar takes two: "50 Hz" gives 10, so 5 characters.
            return QString(text, sqlite3_column_bytes16(statement, column) / 2);
        }
    }
}

}  // namespace tav
