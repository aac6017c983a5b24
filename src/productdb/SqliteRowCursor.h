#pragma once

#include "ProductDatabase.h"
#include "RowCursor.h"

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tav {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
// A prepared SQLite statement, finalized when it goes.
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The SQLite engine's cursor: each next() steps the prepared statement once.
class SqliteRowCursor final : public RowCursor {
public:
    // `failure` makes the error of a failed step from the engine's message; `checkUnwritten`
    // throws when the file changed while it was read.
    SqliteRowCursor(QStringList columns, Statement statement, sqlite3* connection,
                    std::function<ProductDbError(const QString&)> failure,
                    std::function<void()> checkUnwritten);

    bool next() override;
    DbValue value(int column) const override;

private:
    Statement m_statement;
    sqlite3* m_connection;
    std::function<ProductDbError(const QString&)> m_failure;
    std::function<void()> m_checkUnwritten;
    bool m_onRow = false;
};

}  // namespace tav
