// The product database is only read: files that cannot serve as one are reported by name, no
// statement changes or creates anything on disk, and the password setting is never shown.

#include "DatabaseSettings.h"
#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <functional>

namespace {

using tav::ProductDatabase;
using tav::ProductDbError;

const QString kFixture = QStringLiteral(
    "CREATE TABLE Evaporator (MODEL TEXT NOT NULL, Chiller REAL);\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045-1-44', 17.6);\n"
    "INSERT INTO Evaporator VALUES ('TEM-025-12', 1.0);\n");

// Every file in a folder with its bytes: two snapshots are equal when nothing was created,
// removed or changed.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files.insert(name,
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// While alive, file access is checked as an ordinary user even when the tests run as root
// (root would read a file whose permissions forbid it). Linux only, this thread only.
class UnprivilegedFileAccess final {
public:
    UnprivilegedFileAccess() : m_wasRoot(geteuid() == 0) {
        if (m_wasRoot)
            setfsuid(65534);
    }
    ~UnprivilegedFileAccess() {
        if (m_wasRoot)
            setfsuid(0);
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

private:
    bool m_wasRoot;
};

struct OpenFailure {
    const char* name;
    // Prepares the file (or its absence) in the folder and returns its path.
    std::function<QString(QTemporaryDir&)> prepare;
    const char* reason;  // a phrase of the message
};

const OpenFailure kOpenFailures[] = {
    {"MissingFile",
     [](QTemporaryDir& folder) { return folder.filePath(QStringLiteral("TAV1.db")); },
     "was not found"},
    {"FolderInPlaceOfFile",
     [](QTemporaryDir& folder) {
         QDir(folder.path()).mkdir(QStringLiteral("TAV1.db"));
         return folder.filePath(QStringLiteral("TAV1.db"));
     },
     "is a folder, not a database file"},
    {"UnreadableFile",
     [](QTemporaryDir& folder) {
         const QString path = tav::test::makeDatabase(folder, kFixture);
         QFile::setPermissions(path, {});
         return path;
     },
     "cannot be opened"},
    {"GarbageBytes",
     [](QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("TAV1.db"));
         QByteArray garbage;
         for (int i = 0; i < 8192; ++i) garbage.append(static_cast<char>((i * 37 + 11) % 251));
         writeBytes(path, garbage);
         return path;
     },
     "damaged or not a product database"},
    {"TextFile",
     [](QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("TAV1.db"));
         writeBytes(path, QByteArrayLiteral("MODEL;Chiller\nTAV1-045-1-44;17.6\n"));
         return path;
     },
     "damaged or not a product database"},
    {"EmptyFile",
     [](QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("TAV1.db"));
         writeBytes(path, {});
         return path;
     },
     "damaged or not a product database"},
};

void PrintTo(const OpenFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class UnusableDatabaseFile : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(UnusableDatabaseFile, IsReportedByNameAndLeftAsItWas) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Anyone may look into the folder; what happens to the file is up to the case.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
    const QString path = GetParam().prepare(folder);
    const auto before = snapshot(folder.path());

    QString message;
    {
        UnprivilegedFileAccess asUser;
        try {
            const auto database = tav::openProductDatabase(path);
            ADD_FAILURE() << "the file was accepted as a product database";
        } catch (const ProductDbError& error) {
            message = error.text();
        }
    }

    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
    EXPECT_FALSE(message.contains(tav::databaseSettings::password(), Qt::CaseInsensitive));
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableDatabaseFile, ::testing::ValuesIn(kOpenFailures),
                         tav::test::CaseName());

TEST(UnusableDatabaseFile, DoesNotSpoilLaterConnections) {
    QTemporaryDir folder;
    const QString good = tav::test::makeDatabase(folder, kFixture);
    EXPECT_THROW(tav::openProductDatabase(folder.filePath(QStringLiteral("missing.db"))),
                 ProductDbError);
    const auto database = tav::openProductDatabase(good);
    EXPECT_EQ(
        database->query(QStringLiteral("Select count(*) From Evaporator")).value(0, 0).toInt(), 2);
}

// Every open connection is counted until it closes; a location that cannot be opened leaves the
// count as it was. A connection names its file in messages by its full native path.
TEST(UnusableDatabaseFile, IsNotCountedAsAnOpenConnection) {
    QTemporaryDir folder;
    const QString good = tav::test::makeDatabase(folder, kFixture);
    const int before = ProductDatabase::openConnections();
    EXPECT_THROW(tav::openProductDatabase(folder.filePath(QStringLiteral("missing.db"))),
                 ProductDbError);
    EXPECT_EQ(ProductDatabase::openConnections(), before);
    {
        const auto database = tav::openProductDatabase(good);
        EXPECT_EQ(ProductDatabase::openConnections(), before + 1);
        EXPECT_EQ(database->description(), QDir::toNativeSeparators(good));
    }
    EXPECT_EQ(ProductDatabase::openConnections(), before);
}

// Statements that would write, or create files, through the query helper. "%1" stands for the
// fixture's folder.
const char* const kWrites[] = {
    "UPDATE Evaporator SET Chiller = 0",
    "INSERT INTO Evaporator (MODEL, Chiller) VALUES ('X', 1)",
    "DELETE FROM Evaporator",
    "CREATE TABLE Extra (a)",
    "CREATE TEMP TABLE Scratch (a)",
    "DROP TABLE Evaporator",
    "PRAGMA journal_mode = WAL",
    "ATTACH DATABASE '%1/other.db' AS other",
    "VACUUM INTO '%1/copy.db'",
    "  update Evaporator set Chiller = 0",
    "SELECT 1; DELETE FROM Evaporator",
};

class WriteThroughQuery : public ::testing::TestWithParam<const char*> {};

TEST_P(WriteThroughQuery, IsRefusedAndTheFileStaysUnchanged) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, kFixture);
    const auto before = snapshot(folder.path());
    const QString statement =
        QString::fromUtf8(GetParam()).replace(QStringLiteral("%1"), folder.path());
    {
        const auto database = tav::openProductDatabase(path);
        EXPECT_THROW(database->query(statement), ProductDbError);
        EXPECT_EQ(
            database->query(QStringLiteral("Select count(*) From Evaporator where Chiller > 0"))
                .value(0, 0)
                .toInt(),
            2);
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Statements, WriteThroughQuery, ::testing::ValuesIn(kWrites),
                         tav::test::PrintedName());

// A SELECT runs whatever blanks lead it and whatever follows the word; a longer word is no SELECT.
TEST(WriteThroughQuery, OnlyTheWordSelectStartsAReadingStatement) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, kFixture);
    const auto database = tav::openProductDatabase(path);
    for (const char* reading : {"select 1", "\n\t SELECT 1", "Select(1)", "sElEcT\r\n1"}) {
        EXPECT_EQ(database->query(QString::fromUtf8(reading)).value(0, 0).toInt(), 1) << reading;
    }
    for (const char* other : {"selected 1", "select_1", "xselect 1", "", "  "})
        EXPECT_THROW(database->query(QString::fromUtf8(other)), ProductDbError) << other;
}

TEST(WriteThroughQuery, TheConnectionItselfIsReadOnly) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, kFixture);
    const auto database = tav::openProductDatabase(path);
    // Past the query helper's own refusal: the engine would refuse any write.
    EXPECT_TRUE(database->isReadOnly());
}

TEST(WriteThroughQuery, RefusalNamesTheFile) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(folder, kFixture);
    const auto database = tav::openProductDatabase(path);
    try {
        database->query(QStringLiteral("DELETE FROM Evaporator"));
        FAIL() << "the write was accepted";
    } catch (const ProductDbError& error) {
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path))) << error.what();
    }
}

// While alive, the program's settings are read from and written to an empty folder.
class ScopedSettingsFolder final {
public:
    ScopedSettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    ~ScopedSettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

private:
    QTemporaryDir m_folder;
};

TEST(PasswordSetting, DefaultsToTheProductFilesPasswordAndReachesTheConnection) {
    ScopedSettingsFolder settingsFolder;
    EXPECT_EQ(tav::databaseSettings::password(), QStringLiteral("BLUEHAVENS"));

    QSettings().setValue(QStringLiteral("database/password"), QStringLiteral("another"));
    EXPECT_EQ(tav::databaseSettings::password(), QStringLiteral("another"));
    QTemporaryDir folder;
    const auto database = tav::openProductDatabase(tav::test::makeDatabase(folder, kFixture));
    EXPECT_EQ(database->password(), QStringLiteral("another"));
}

}  // namespace

// Opening and reading the product database leaves its folder as it was, whatever journal mode
// the file was written in and whatever characters its name holds: no "-wal", "-shm" or
// "-journal" file appears while it is open or stays behind.
struct UntouchedFile {
    const char* name;
    const char* journalMode;
    const char* fileName;
};

void PrintTo(const UntouchedFile& file, std::ostream* out) {
    *out << file.name;
}

const UntouchedFile kUntouchedFiles[] = {
    {"RollbackJournal", "DELETE", "TAV1.db"},
    {"WalMode", "WAL", "TAV1.db"},
    {"WalModeUnusualName", "WAL", "TAV 1 #?%&=\xC3\xBC.db"},
};

class OpenedDatabaseFolder : public ::testing::TestWithParam<UntouchedFile> {};

TEST_P(OpenedDatabaseFolder, GainsAndLosesNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = tav::test::makeDatabase(
        folder,
        QStringLiteral("PRAGMA journal_mode = %1;\n").arg(QLatin1String(GetParam().journalMode)) +
            kFixture,
        QString::fromUtf8(GetParam().fileName));
    const auto before = snapshot(folder.path());
    ASSERT_EQ(before.size(), 1) << "the fixture left companion files";
    // Byte 18 of the header: 2 for a file in WAL mode, 1 for a rollback journal.
    ASSERT_EQ(before.first().at(18),
              qstrcmp(GetParam().journalMode, "WAL") == 0 ? char(2) : char(1));
    {
        const auto database = tav::openProductDatabase(path);
        EXPECT_EQ(database->query(QStringLiteral("Select count(*) From Evaporator")).value(0, 0),
                  2);
        EXPECT_EQ(snapshot(folder.path()), before);
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenedDatabaseFolder, ::testing::ValuesIn(kUntouchedFiles),
                         tav::test::CaseName());
