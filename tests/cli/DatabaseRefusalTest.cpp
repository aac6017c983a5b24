// tav-cli and the product database: a file that another program is writing, a pipe, a device or
// no name at all is refused with the reason, and the database and its journal stay as they were.
// Standard error carries only the tool's own messages, also on runs that write PDFs.

#include "DatabaseWriter.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;

QByteArray checksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The sample catalogue as a writer killed in the middle of deleting every unit cooler leaves it:
// the file with pages of the deletion, the journal with the pages as they were.
QString databaseOfKilledWriter(const QTemporaryDir& work, const QTemporaryDir& left) {
    const QString path = work.filePath(QStringLiteral("TAV1.db"));
    if (!QFile::copy(tav::test::sampleDatabase(), path))
        throw std::runtime_error("cannot copy the sample database");
    tav::test::DatabaseWriter writer(path);
    writer.beginUnfinishedDelete(QStringLiteral("Evaporator"));
    return tav::test::copyAsLeftByKilledWriter(path, left);
}

struct Run {
    const char* name;
    std::function<QStringList(const QTemporaryDir& folder)> arguments;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name;
}

const Run kRuns[] = {
    {"Selection", [](const QTemporaryDir&) { return QStringList{str("evaporator")}; }},
    {"Batch",
     [](const QTemporaryDir& folder) {
         const QString csv = folder.filePath(QStringLiteral("duties.csv"));
         QFile file(csv);
         if (!file.open(QIODevice::WriteOnly))
             throw std::runtime_error("cannot write the batch file");
         file.write("id,path\nroom,evaporator\n");
         return QStringList{str("batch"), csv, str("--summary"),
                            folder.filePath(QStringLiteral("summary.csv"))};
     }},
};

class DatabaseOfAKilledWriter : public ::testing::TestWithParam<Run> {};

TEST_P(DatabaseOfAKilledWriter, IsRefusedAndLeftAsItLies) {
    QTemporaryDir work;
    QTemporaryDir left;
    QTemporaryDir folder;
    const QString database = databaseOfKilledWriter(work, left);
    const QString journal = database + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::exists(journal));
    const QByteArray databaseBefore = checksum(database);
    const QByteArray journalBefore = checksum(journal);

    const ToolRun run = runTool(GetParam().arguments(folder) << str("--database") << database);
    EXPECT_EQ(run.exitCode, 3) << run.out.constData();
    EXPECT_EQ(run.err, QStringLiteral("tav-cli: The product database %1 cannot be read: another "
                                      "program is writing it.\n")
                           .arg(QDir::toNativeSeparators(database))
                           .toLocal8Bit());
    EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    EXPECT_EQ(checksum(database), databaseBefore);
    EXPECT_EQ(checksum(journal), journalBefore);
}

INSTANTIATE_TEST_SUITE_P(Commands, DatabaseOfAKilledWriter, ::testing::ValuesIn(kRuns),
                         tav::test::CaseName());

struct NamedDatabase {
    const char* name;
    std::function<QString(const QTemporaryDir& folder)> value;
    int exitCode;
    const char* message;  // "%1" stands for the --database value
};

void PrintTo(const NamedDatabase& named, std::ostream* out) {
    *out << named.name;
}

const NamedDatabase kNamed[] = {
    {"Fifo",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("pipe"));
         mkfifo(QFile::encodeName(path).constData(), 0600);
         return path;
     },
     3, "tav-cli: The product database %1 is not a regular file.\n"},
    {"Device", [](const QTemporaryDir&) { return str("/dev/zero"); }, 3,
     "tav-cli: The product database %1 is not a regular file.\n"},
    {"Folder", [](const QTemporaryDir& folder) { return folder.path(); }, 3,
     "tav-cli: The product database %1 is a folder, not a database file.\n"},
    {"LoopOfLinks",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("TAV1.db"));
         QFile::link(path, path);
         return path;
     },
     3, "tav-cli: The product database %1 cannot be opened: Too many levels of symbolic links\n"},
    {"DanglingLink",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("TAV1.db"));
         QFile::link(folder.filePath(QStringLiteral("gone.db")), path);
         return path;
     },
     3, "tav-cli: The product database %1 was not found.\n"},
    {"EmptyName", [](const QTemporaryDir&) { return QString(); }, 2,
     "tav-cli: --database needs a file name: no product database was named\n"},
};

class DatabaseNamed : public ::testing::TestWithParam<NamedDatabase> {};

TEST_P(DatabaseNamed, IsRefusedWithAnAccurateReason) {
    QTemporaryDir folder;
    const QString value = GetParam().value(folder);
    const ToolRun run = runTool({str("condenser"), str("--database"), value});
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).startsWith(
        QString::fromUtf8(GetParam().message)
            .replace(QStringLiteral("%1"), QDir::toNativeSeparators(value))))
        << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Names, DatabaseNamed, ::testing::ValuesIn(kNamed), tav::test::CaseName());

// Sets an environment variable (or removes it, for a null value) while alive; the tool inherits
// the test's environment.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Runs that load the PDF writer, in a session without a runtime folder: standard error says what
// the same run without a PDF says, and nothing appears in the temporary folder. The own price with
// "%" and a batch whose PDFs cannot be written once stopped the leak checker of the sanitizer
// build.
class PdfRunStandardError : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_temp.isValid() && m_out.isValid()); }

    ToolRun run(const QStringList& arguments) const {
        const ScopedEnvironment noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
        const ScopedEnvironment temp("TMPDIR", QFile::encodeName(m_temp.path()));
        const ScopedEnvironment noQtLogging("QT_LOGGING_RULES", QByteArray());
        return runTool(QStringList(arguments) << str("--database") << tav::test::sampleDatabase());
    }

    QStringList tempEntries() const {
        return QDir(m_temp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_temp;
    QTemporaryDir m_out;
};

TEST_F(PdfRunStandardError, OwnPriceWithPercentCarriesOnlyTheToolsMessages) {
    const QStringList duty{str("evaporator"), str("--select"), str("--own-price"),
                           str("100 % net, 5%s %n %1")};
    const ToolRun withoutPdf = run(duty);
    const ToolRun withPdf =
        run(QStringList(duty) << str("--pdf") << m_out.filePath(QStringLiteral("sheet.pdf")));
    EXPECT_EQ(withPdf.exitCode, 0) << withPdf.err.constData();
    EXPECT_EQ(withPdf.err, withoutPdf.err);
    EXPECT_TRUE(QFile::exists(m_out.filePath(QStringLiteral("sheet.pdf"))));
    EXPECT_EQ(tempEntries(), QStringList());
}

TEST_F(PdfRunStandardError, BatchWhosePdfsCannotBeWrittenShowsNoQtWarnings) {
    const QString csv = m_out.filePath(QStringLiteral("duties.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("id,path\nroom 1,evaporator\nroof,condenser\n");
    file.close();
    // No file can be made in /proc, not even by root.
    const ToolRun batch = run({str("batch"), csv, str("--select"), str("--pdf-dir"), str("/proc")});
    EXPECT_EQ(batch.exitCode, 4) << batch.err.constData();
    EXPECT_FALSE(batch.err.contains("QPainter")) << batch.err.constData();
    EXPECT_FALSE(batch.err.contains("QStandardPaths")) << batch.err.constData();
    EXPECT_EQ(batch.jsonLines().size(), 2);
    EXPECT_EQ(tempEntries(), QStringList());
}

}  // namespace
