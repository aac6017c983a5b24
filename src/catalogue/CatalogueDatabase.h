#pragma once

#include "CatalogueCheck.h"
#include "CatalogueError.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tav::catalogue {

// The product database made row by row in a scratch file, so that a catalogue of any size costs
// the memory of one row: tables and rows in the order given, then the model indexes the programs
// read, with a fixed page size. The same rows always give the same bytes, the bytes of the
// database made whole in memory. The scratch file's name is removed as soon as the engine has
// opened it, so that a failure or a signal that ends the program leaves nothing behind.
//
// Or the database is made in a file that the caller made and names (a finished file of the safe
// writer, which removes it after a failure or a signal): once finished, the file holds those bytes
// and is closed, ready to be put in place as it is.
class DatabaseScratch final {
public:
    // The scratch file goes into the folder; where it cannot be made there, into the system's
    // temporary folder.
    explicit DatabaseScratch(const QString& folder);
    struct NamedFile {
        QString name;  // an existing empty file
    };
    // Where the file cannot be opened, failure() says why.
    explicit DatabaseScratch(const NamedFile& file);
    ~DatabaseScratch();
    Q_DISABLE_COPY_MOVE(DatabaseScratch)

    // Each throws BuildError when the engine fails for a reason other than the file system;
    // after a failure of the file system (a full disk) they do nothing, and failure() says why.
    void addTable(Table table);  // the table the next rows go to
    void insert(const CatalogueRow& row);
    // The indexes of every table, and everything on the disk; a named file is then closed and
    // holds the finished database.
    void finish();

    // The system's reason the file could not be written ("No space left on device"); empty
    // while it could.
    const QString& failure() const { return m_failure; }

    // The finished database's bytes, in pieces of at most 1 MiB, to `take` until it returns
    // false; false then, or when the file cannot be read (and for a named file).
    bool copyTo(const std::function<bool(const QByteArray&)>& take);

private:
    bool open(const QString& folder);
    bool openEngine(const QByteArray& name);
    void prepare();
    void execute(const char* sql);
    void closeNamedFile();
    void fail();

    QTemporaryFile m_file;   // the scratch file, read back once finished
    QByteArray m_namedFile;  // or the file named by the caller
    sqlite3* m_connection = nullptr;
    std::vector<Table> m_tables;
    sqlite3_stmt* m_insert = nullptr;
    size_t m_columns = 0;
    QString m_failure;
};

// The product database file of the checked tables, as bytes: the schema and the model indexes the
// programs read, the rows in the order given. Throws BuildError when the engine fails.
QByteArray databaseBytes(const std::vector<TableData>& tables);

}  // namespace tav::catalogue
