#pragma once

#include <QString>
#include <QTemporaryDir>

// Another program writing a product database file, for the tests of the programs' refusal to read
// it: a connection of its own (the SQL module's) that takes write locks and changes the file.
namespace tav::test {

class DatabaseWriter final {
public:
    // journalMode: "DELETE" (a rollback journal beside the file while a change is under way),
    // "PERSIST", "TRUNCATE" or "WAL".
    explicit DatabaseWriter(const QString& path,
                            const QString& journalMode = QStringLiteral("DELETE"));
    ~DatabaseWriter();  // what is not committed is rolled back
    DatabaseWriter(const DatabaseWriter&) = delete;
    DatabaseWriter& operator=(const DatabaseWriter&) = delete;

    // Runs one statement; throws std::runtime_error when it fails.
    void exec(const QString& sql);
    // Deletes every row of the table in a transaction left open. The page cache holds one page, so
    // that the deletion reaches the file itself and the journal keeps the pages as they were.
    void beginUnfinishedDelete(const QString& table);

private:
    QString m_connection;
};

// The database file and its journal copied into the folder as they lie while the writer is at
// work: what a writer killed in the middle of its change leaves behind. Returns the copy's path.
QString copyAsLeftByKilledWriter(const QString& path, const QTemporaryDir& folder);

}  // namespace tav::test
