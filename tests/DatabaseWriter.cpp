/*
 * Plays a second program that writes to a SQLite file, through a named connection that every
 * statement looks up again. A test can open a transaction, leave it unfinished, and copy the files
 * as they are at that moment.
 */
#include "DatabaseWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace tav::test {

// The connection is named after the path, and Qt replaces a connection added under a name in use,
// so keep one writer per path at a time.
DatabaseWriter::DatabaseWriter(const QString& path, const QString& journalMode)
    : m_connection(QStringLiteral("writer-") + path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("the writer cannot open " + path.toStdString());
    }
    exec(QStringLiteral("PRAGMA journal_mode = ") + journalMode);
    // A checkpoint would empty the write-ahead log at the end of each change.
    exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
}

DatabaseWriter::~DatabaseWriter() {
    // The temporary handle is gone by the end of this statement; removeDatabase needs that, as no
    // handle may still use the connection.
    QSqlDatabase::database(m_connection).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void DatabaseWriter::exec(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(sql))
        throw std::runtime_error("the writer's statement failed: " +
                                 query.lastError().text().toStdString());
}

void DatabaseWriter::beginUnfinishedDelete(const QString& table) {
    exec(QStringLiteral("PRAGMA cache_size = 1"));
    // Takes the lock at once instead of at the first change.
    exec(QStringLiteral("BEGIN EXCLUSIVE"));
    exec(QStringLiteral("DELETE FROM ") + table);
}

QString copyAsLeftByKilledWriter(const QString& path, const QTemporaryDir& folder) {
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    // The empty suffix is the database itself. The copies keep matching names because SQLite finds
    // a journal by the database's file name.
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (QFile::exists(path + suffix) && !QFile::copy(path + suffix, copy + suffix))
            throw std::runtime_error("cannot copy " + QString(path + suffix).toStdString());
    }
    return copy;
}

}  // namespace tav::test
