#include "CatalogueDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringBuilder>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::catalogue {

namespace {

constexpr qint64 kPieceBytes = 1024 * 1024;

// The system's error behind a failure of the engine; 0 for one of the engine's own.
int systemError(sqlite3* connection) {
    const int primary = sqlite3_extended_errcode(connection) & 0xff;
    if (primary == SQLITE_FULL)
        return ENOSPC;  // the engine keeps no errno for a short write
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
        return sqlite3_system_errno(connection);
    return 0;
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

QByteArray insertSql(Table table) {
    QStringList names;
    QStringList placeholders;
    for (const ColumnRule* rule : columnsOf(table)) {
        names.append(QLatin1String(rule->name));
        placeholders.append(QStringLiteral("?"));
    }
    return (QStringLiteral("INSERT INTO ") % tableName(table) % QStringLiteral(" (") %
            names.join(QStringLiteral(", ")) % QStringLiteral(") VALUES (") %
            placeholders.join(u',') % u')')
        .toUtf8();
}

// A file records how often it was written and by which version of the engine (the change
// counter, the version it is valid for, the engine's version); a database made in memory leaves
// them 0, and so does the built file, so that it does not depend on the engine's version.
constexpr qsizetype kWriteCounterOffsets[] = {24, 92, 96};
constexpr qsizetype kWriteCounterBytes = 4;

void clearWriteCounters(QByteArray& firstPage) {
    for (const qsizetype offset : kWriteCounterOffsets) {
        if (firstPage.size() >= offset + kWriteCounterBytes)
            std::memset(firstPage.data() + offset, 0, kWriteCounterBytes);
    }
}

// The same in the file itself; the system's error, or 0.
int clearWriteCountersIn(const QByteArray& fileName) {
    const int file = ::open(fileName.constData(), O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return errno;
    struct stat status {};
    int error = ::fstat(file, &status) == 0 ? 0 : errno;
    const char zeros[kWriteCounterBytes] = {};
    for (const qsizetype offset : kWriteCounterOffsets) {
        if (error == 0 && status.st_size >= offset + kWriteCounterBytes &&
            ::pwrite(file, zeros, kWriteCounterBytes, offset) != kWriteCounterBytes)
            error = errno != 0 ? errno : EIO;
    }
    if (::close(file) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

}  // namespace

DatabaseScratch::DatabaseScratch(const QString& folder) {
    if (!open(folder) && !open(QDir::tempPath())) {
        m_failure = m_file.errorString();
        return;
    }
    prepare();
}

DatabaseScratch::DatabaseScratch(const NamedFile& file)
    : m_namedFile(QFile::encodeName(file.name)) {
    if (!openEngine(m_namedFile)) {
        m_failure = qt_error_string(errno != 0 ? errno : EIO);
        return;
    }
    prepare();
}

void DatabaseScratch::prepare() {
    execute("PRAGMA page_size = 4096");
    // Nothing to roll back to and nobody else reading: the file is whole once finished or never
    // used.
    execute("PRAGMA journal_mode = OFF");
    execute("PRAGMA synchronous = OFF");
    execute("PRAGMA locking_mode = EXCLUSIVE");
    execute("BEGIN");
}

DatabaseScratch::~DatabaseScratch() {
    sqlite3_finalize(m_insert);
    sqlite3_close(m_connection);
}

// The engine opens the file by its name, which is removed at once: the engine and m_file keep
// it open until they close it.
bool DatabaseScratch::open(const QString& folder) {
    m_file.setFileTemplate(QDir(folder).filePath(QStringLiteral(".tav-catalogue-XXXXXX")));
    if (!m_file.open())
        return false;
    const QByteArray name = QFile::encodeName(m_file.fileName());
    if (!openEngine(name)) {
        m_file.remove();
        return false;
    }
    ::unlink(name.constData());
    m_file.setAutoRemove(false);
    return true;
}

bool DatabaseScratch::openEngine(const QByteArray& name) {
    errno = 0;
    if (sqlite3_open_v2(name.constData(), &m_connection, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        return true;
    const int error = sqlite3_system_errno(m_connection);
    sqlite3_close(m_connection);
    m_connection = nullptr;
    errno = error;
    return false;
}

void DatabaseScratch::execute(const char* sql) {
    if (m_failure.isEmpty() &&
        sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

void DatabaseScratch::fail() {
    if (const int error = systemError(m_connection); error != 0) {
        m_failure = qt_error_string(error);
        return;
    }
    throw BuildError(
        QCoreApplication::translate("CatalogueTool", "the database could not be made: %1")
            .arg(QString::fromUtf8(sqlite3_errmsg(m_connection))));
}

void DatabaseScratch::addTable(Table table) {
    m_tables.push_back(table);
    execute(createTableSql(table).toUtf8().constData());
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (!m_failure.isEmpty())
        return;
    if (sqlite3_prepare_v2(m_connection, insertSql(table).constData(), -1, &m_insert, nullptr) !=
        SQLITE_OK)
        fail();
    m_columns = columnsOf(table).size();
}

void DatabaseScratch::insert(const CatalogueRow& row) {
    if (!m_failure.isEmpty() || !m_insert)
        return;
    for (size_t column = 0; column < m_columns; ++column) {
        if (bind(m_insert, static_cast<int>(column) + 1, row.values[column]) != SQLITE_OK)
            return fail();
    }
    const int status = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    if (status != SQLITE_DONE)
        fail();
}

void DatabaseScratch::finish() {
    for (const Table table : m_tables)
        for (const QString& index : createIndexSql(table)) execute(index.toUtf8().constData());
    execute("COMMIT");
    if (!m_namedFile.isEmpty() && m_failure.isEmpty())
        closeNamedFile();
}

// The engine is done with the file; then the bytes that the copy of a scratch file clears.
void DatabaseScratch::closeNamedFile() {
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (sqlite3_close(m_connection) != SQLITE_OK)
        return fail();
    m_connection = nullptr;
    if (const int error = clearWriteCountersIn(m_namedFile); error != 0)
        m_failure = qt_error_string(error);
}

bool DatabaseScratch::copyTo(const std::function<bool(const QByteArray&)>& take) {
    if (!m_failure.isEmpty() || !m_file.seek(0))
        return false;
    for (bool first = true;; first = false) {
        QByteArray piece = m_file.read(kPieceBytes);
        if (piece.isEmpty())
            return m_file.error() == QFileDevice::NoError;
        if (first)
            clearWriteCounters(piece);
        if (!take(piece))
            return false;
    }
}

QByteArray databaseBytes(const std::vector<TableData>& tables) {
    DatabaseScratch scratch(QDir::tempPath());
    for (const TableData& data : tables) {
        scratch.addTable(data.table);
        for (const CatalogueRow& row : data.rows) scratch.insert(row);
    }
    scratch.finish();
    QByteArray bytes;
    const bool copied = scratch.copyTo([&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    });
    if (!copied)
        throw BuildError(
            QCoreApplication::translate("CatalogueTool", "the database could not be made: %1")
                .arg(scratch.failure().isEmpty()
                         ? QCoreApplication::translate("CatalogueTool", "its file cannot be read")
                         : scratch.failure()));
    return bytes;
}

}  // namespace tav::catalogue
