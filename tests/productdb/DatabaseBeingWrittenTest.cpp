// A product database that another program is writing is never read half-written: a journal that
// still holds a change, changes waiting in a write-ahead log, or a file that changed since the
// connection opened make the connection refuse it with a message saying so. A finished file whose
// journal was kept after the last commit opens as ever.

#include "DatabaseWriter.h"
#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using tav::ProductDbError;
using tav::test::DatabaseWriter;

// Enough rows that deleting them takes more pages than the writer's one-page cache holds.
QString fixtureSql() {
    return QStringLiteral(
        "CREATE TABLE Evaporator (MODEL TEXT NOT NULL, Chiller REAL);\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO Evaporator SELECT printf('TAV1-%03d-%s', i, hex(zeroblob(20))), 17.6 "
        "FROM n;\n");
}

const QString kCount = QStringLiteral("Select count(*) From Evaporator");

struct Writing {
    const char* name;
    // Puts a writer to work on the file and returns it (or nothing when the files it leaves are
    // enough); may point `path` at a copy of the files.
    std::function<std::unique_ptr<DatabaseWriter>(QString& path, const QTemporaryDir& spare)> start;
};

void PrintTo(const Writing& writing, std::ostream* out) {
    *out << writing.name;
}

const Writing kWritings[] = {
    {"WriterKilledInTheMiddle",
     [](QString& path, const QTemporaryDir& spare) {
         DatabaseWriter writer(path);
         writer.beginUnfinishedDelete(QStringLiteral("Evaporator"));
         path = tav::test::copyAsLeftByKilledWriter(path, spare);
         return std::unique_ptr<DatabaseWriter>();
     }},
    {"WriterAtWork",
     [](QString& path, const QTemporaryDir&) {
         auto writer = std::make_unique<DatabaseWriter>(path);
         writer->beginUnfinishedDelete(QStringLiteral("Evaporator"));
         return writer;
     }},
    {"ChangesInTheWriteAheadLog",
     [](QString& path, const QTemporaryDir&) {
         auto writer = std::make_unique<DatabaseWriter>(path, QStringLiteral("WAL"));
         writer->exec(QStringLiteral("DELETE FROM Evaporator"));
         return writer;
     }},
};

class DatabaseBeingWritten : public ::testing::TestWithParam<Writing> {};

TEST_P(DatabaseBeingWritten, IsRefusedWhenOpened) {
    QTemporaryDir folder;
    QTemporaryDir spare;
    QString path = tav::test::makeDatabase(folder, fixtureSql());
    const std::unique_ptr<DatabaseWriter> writer = GetParam().start(path, spare);
    try {
        const auto database = tav::openProductDatabase(path);
        FAIL() << "read while being written: " << database->query(kCount).value(0, 0).toInt()
               << " rows";
    } catch (const ProductDbError& error) {
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path))) << error.what();
        EXPECT_TRUE(error.text().contains(QStringLiteral("another program is writing it")))
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DatabaseBeingWritten, ::testing::ValuesIn(kWritings),
                         tav::test::CaseName());

// A journal kept after the last commit, zeroed or emptied, is no sign of a writer.
class FinishedDatabase : public ::testing::TestWithParam<const char*> {};

TEST_P(FinishedDatabase, OpensBesideAKeptJournal) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, fixtureSql());
    {
        DatabaseWriter writer(path, QString::fromLatin1(GetParam()));
        writer.exec(QStringLiteral("DELETE FROM Evaporator WHERE rowid > 300"));
    }
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
    const auto database = tav::openProductDatabase(path);
    EXPECT_EQ(database->query(kCount).value(0, 0).toInt(), 300);
}

INSTANTIATE_TEST_SUITE_P(JournalModes, FinishedDatabase, ::testing::Values("PERSIST", "TRUNCATE"),
                         tav::test::PrintedName());

struct LaterChange {
    const char* name;
    // Changes the file; a writer still at work is returned and kept until the test ends.
    std::function<std::unique_ptr<DatabaseWriter>(const QString& path, const QTemporaryDir& folder)>
        make;
};

void PrintTo(const LaterChange& change, std::ostream* out) {
    *out << change.name;
}

const LaterChange kLaterChanges[] = {
    {"CommittedChange",
     [](const QString& path, const QTemporaryDir&) {
         DatabaseWriter(path).exec(QStringLiteral("UPDATE Evaporator SET Chiller = 0"));
         return std::unique_ptr<DatabaseWriter>();
     }},
    {"ReplacedByAnotherFile",
     [](const QString& path, const QTemporaryDir& folder) {
         const QString other =
             tav::test::makeDatabase(folder, fixtureSql(), QStringLiteral("other.db"));
         if (!QFile::remove(path) || !QFile::rename(other, path))
             throw std::runtime_error("cannot replace the file");
         return std::unique_ptr<DatabaseWriter>();
     }},
    {"WriterStartedSince",
     [](const QString& path, const QTemporaryDir&) {
         auto writer = std::make_unique<DatabaseWriter>(path);
         writer->beginUnfinishedDelete(QStringLiteral("Evaporator"));
         return writer;
     }},
};

class DatabaseChangedSinceOpening : public ::testing::TestWithParam<LaterChange> {};

TEST_P(DatabaseChangedSinceOpening, IsRefusedByTheNextQuery) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, fixtureSql());
    const auto database = tav::openProductDatabase(path);
    EXPECT_EQ(database->query(kCount).value(0, 0).toInt(), 400);
    const std::unique_ptr<DatabaseWriter> writer = GetParam().make(path, folder);
    try {
        database->query(kCount);
        FAIL() << "a query read the changed file";
    } catch (const ProductDbError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("another program is writing it")))
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, DatabaseChangedSinceOpening, ::testing::ValuesIn(kLaterChanges),
                         tav::test::CaseName());

}  // namespace
