/*
 * Builds a whole SQLite database in memory from tables that have already been read, and returns
 * its image as bytes. databaseBytes sets the order: page size, then one transaction in which the
 * tables are created and filled and the indexes made, then commit and serialize. An SQLite status
 * that is not the expected one ends in a BuildError through fail, and the two smart pointers
 * release the statement and the connection as the exception unwinds.
 */
#include "CatalogueDatabase.h"

#include <QStringBuilder>

#include <sqlite3.h>

#include <memory>

namespace tav::catalogue {

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The message is copied out of the connection before unwinding closes it. For a null connection
// SQLite answers with its out-of-memory text.
[[noreturn]] void fail(sqlite3* connection) {
    throw BuildError(QStringLiteral("the database could not be made: ") +
                     QString::fromUtf8(sqlite3_errmsg(connection)));
}

void execute(sqlite3* connection, const QString& sql) {
    if (sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection);
}

// Parameter numbers start at 1. The text length is in bytes, so a text of 5 UTF-16 units passes
// 10.
int bind(sqlite3_stmt* statement, int index, const DbValue& value) {
    // The text lives until the row is inserted.
    if (const auto* text = std::get_if<QString>(&value))
        return sqlite3_bind_text16(statement, index, text->utf16(),
                                   static_cast<int>(text->size() * sizeof(char16_t)),
                                   SQLITE_STATIC);
    if (const auto* whole = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    return sqlite3_bind_null(statement, index);
}

void insertRows(sqlite3* connection, const TableData& data) {
    const std::vector<const ColumnRule*>& columns = columnsOf(data.table);
    QStringList names;
    QStringList placeholders;
    for (const ColumnRule* rule : columns) {
        names.append(QLatin1String(rule->name));
        placeholders.append(QStringLiteral("?"));
    }
    const QByteArray sql = (QStringLiteral("INSERT INTO ") % tableName(data.table) %
                            QStringLiteral(" (") % names.join(QStringLiteral(", ")) %
                            QStringLiteral(") VALUES (") % placeholders.join(u',') % u')')
                               .toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        fail(connection);
    const Statement statement(prepared);
    // One prepared statement serves all rows, each binding replacing the last. row.values must
    // hold one value per column in columnsOf order, as the index is not checked. A model that is
    // nothing breaks the column's NOT NULL, so the step fails and the build stops.
    for (const CatalogueRow& row : data.rows) {
        for (size_t column = 0; column < columns.size(); ++column) {
            if (bind(prepared, static_cast<int>(column) + 1, row.values[column]) != SQLITE_OK)
                fail(connection);
        }
        if (sqlite3_step(prepared) != SQLITE_DONE)
            fail(connection);
        sqlite3_reset(prepared);
    }
}

}  // namespace

QByteArray databaseBytes(const std::vector<TableData>& tables) {
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Connection connection(opened);
    if (status != SQLITE_OK)
        fail(opened);
    // SQLite takes a new page size only while the database is still empty, so this comes before
    // any table.
    execute(opened, QStringLiteral("PRAGMA page_size = 4096"));
    execute(opened, QStringLiteral("BEGIN"));
    for (const TableData& data : tables) {
        execute(opened, createTableSql(data.table));
        insertRows(opened, data);
    }
    for (const TableData& data : tables)
        for (const QString& index : createIndexSql(data.table)) execute(opened, index);
    execute(opened, QStringLiteral("COMMIT"));

    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(opened, "main", &size, 0);
    if (!bytes)
        fail(opened);
    // The buffer comes from SQLite's allocator, so it is copied first and then released with
    // sqlite3_free.
    const QByteArray out(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    return out;
}

}  // namespace tav::catalogue
