#pragma once

#include "QueryResult.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <stdexcept>

namespace tav {

class RowCursor;

// The product database cannot be opened or a query on it fails. The text is meant for the
// user: it names the file and says what went wrong.
class ProductDbError final : public std::runtime_error {
public:
    explicit ProductDbError(const QString& text);
    QString text() const { return QString::fromStdString(what()); }
};

// A statement and the values bound to its placeholders, in order.
struct BoundQuery {
    QString sql;
    QVariantList parameters;
};

// One read-only connection to the product database, whatever engine holds it; openProductDatabase
// opens one. Each screen that asks opens its own and keeps it until it closes. Nothing is ever
// written. The query texts are the program's own (the selection, the sheet, the single-unit
// lists): an engine runs them as written, translating what its dialect reads otherwise.
class ProductDatabase {
public:
    virtual ~ProductDatabase();
    ProductDatabase(const ProductDatabase&) = delete;
    ProductDatabase& operator=(const ProductDatabase&) = delete;

    // Runs one SELECT statement with bound parameters (positional "?" or named ":name" in order)
    // and returns every row. Quoted numbers written with a decimal comma ('1,013') are read as
    // numbers, as they would be with a dot. Throws ProductDbError on failure and for any
    // statement other than a SELECT, and when another program has written the file since it was
    // opened or is writing it now (what was read may then be half-written).
    QueryResult query(const QString& sql, const QVariantList& parameters = {}) const;
    // The same statement's rows one at a time, for a result too large to hold: the same checks,
    // the same errors (a failure while stepping, or a file written meanwhile, from next()).
    std::unique_ptr<RowCursor> rows(const QString& sql, const QVariantList& parameters = {}) const;

    // True when the engine itself refuses every write on this connection.
    virtual bool isReadOnly() const = 0;
    // Where the database was opened from, as messages name it (a file by its full native path).
    virtual QString description() const = 0;

    // The password the connection was opened with (the password setting). SQLite files carry no
    // password; it is kept for a product database that would need one, never logged or shown.
    const QString& password() const { return m_password; }

    // How many connections are open in this program right now.
    static int openConnections();

protected:
    explicit ProductDatabase(QString password);

private:
    void refuseUnlessReading(const QString& sql) const;
    // Runs a statement that query has let through.
    virtual QueryResult select(const QString& sql, const QVariantList& parameters) const = 0;
    virtual std::unique_ptr<RowCursor> cursor(const QString& sql,
                                              const QVariantList& parameters) const = 0;

    QString m_password;
};

// Opens the product database at a location read-only: a database file, read through the SQLite
// library. Throws ProductDbError when no file is named, when it is missing, a folder, not a
// regular file, unreadable or not a product database, and when another program is writing it.
std::unique_ptr<ProductDatabase> openProductDatabase(const QString& location);

// Throws the error of a file that another program is writing when a journal or write-ahead log
// beside the database file at the location holds its changes (the desktop program's check before
// any window opens, which lets a missing file pass).
void refuseWhileWritten(const QString& location);

// Rewrites quoted numeric literals written with a regional decimal separator ("," or the Arabic
// U+066B) into dot form, so that the engine reads '1,013' as 1.013 (SQLite would read the leading
// 1 only, and '1\u066B013' as 1 too).
QString withDotDecimalLiterals(const QString& sql);

}  // namespace tav
