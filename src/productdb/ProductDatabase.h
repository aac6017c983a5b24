#pragma once

#include "DatabaseFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include <deque>
#include <stdexcept>
#include <variant>
#include <vector>

struct sqlite3;

namespace tav {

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

// One read-only connection to the product database. Each screen that asks opens its own and
// keeps it until it closes. Nothing is ever written to the file. The values are read straight
// from the engine, typed, without going through variants.
class ProductDatabase final {
public:
    static constexpr const char* kFileName = "TAV1.db";

    // The program folder (see ProgramFolder.h) and the database file in it.
    static QString programFolder();
    static QString defaultPath();
    // Uses another program folder (tests), for the database file and the PICTURE and PDF folders.
    static void setProgramFolder(const QString& folder);
    // Uses another database file in place of the one in the program folder (the command-line
    // tool's --database, the tests' fixtures); an empty path restores the default.
    static void setDefaultPath(const QString& path);

    // Opens the file read-only. Throws ProductDbError when no file is named, when it is missing,
    // a folder, not a regular file, unreadable or not a product database, and when another program
    // is writing it.
    explicit ProductDatabase(const QString& path = defaultPath());
    ~ProductDatabase();
    ProductDatabase(const ProductDatabase&) = delete;
    ProductDatabase& operator=(const ProductDatabase&) = delete;

    const QString& path() const { return m_path; }

    // Runs one SELECT statement with bound parameters (positional "?" or named ":name" in order)
    // and returns every row. Quoted numbers written with a decimal comma ('1,013') are read as
    // numbers, as they would be with a dot. Throws ProductDbError on failure and for any
    // statement other than a SELECT, and when another program has written the file since it was
    // opened or is writing it now (what was read may then be half-written).
    QueryResult query(const QString& sql, const QVariantList& parameters = {}) const;

    // True when the engine itself refuses every write on this connection.
    bool isReadOnly() const;
    // The password the connection was opened with (the setting below). SQLite files carry no
    // password; it is kept for a product database that would need one, never logged or shown.
    const QString& password() const { return m_password; }

    // The database password setting (the default is the product file's password).
    static QString passwordSetting();

    // Throws the error of a file that another program is writing when a journal or write-ahead
    // log beside it holds its changes (the desktop program's check before any window opens).
    static void refuseWhileWritten(const QString& path);

    // How many connections are open in this program right now.
    static int openConnections();

private:
    bool openConnection();
    // Throws unless the file is still the one opened and no other program is writing it.
    void ensureUnwritten() const;

    QString m_path;
    QString m_password;
    sqlite3* m_connection = nullptr;
    databaseFile::State m_openedState;
};

// Rewrites quoted numeric literals written with a decimal comma into dot form, so that the
// engine reads '1,013' as 1.013 (it would read the leading 1 only).
QString withDotDecimalLiterals(const QString& sql);

}  // namespace tav
