// A product database that cannot be read ends the desktop program before any window opens, with
// the reason on standard error, exit status 3, and only that on standard error.

#include "DatabaseWriter.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using tav::test::str;

struct Start {
    int exitCode = -1;
    QByteArray err;
};

Start startProgram(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TAV_APP_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(60000));
    // A program that opened its main menu would not end by itself.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end: it opened its windows";
    }
    Start start;
    start.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    start.err = process.readAllStandardError();
    return start;
}

struct RefusedDatabase {
    const char* name;
    // Prepares the database in the folder (a writer at work is kept in `writer`) and returns the
    // --database value.
    std::function<QString(const QTemporaryDir& folder,
                          std::unique_ptr<tav::test::DatabaseWriter>& writer)>
        prepare;
    const char* message;  // what standard error says, "%1" standing for the folder
};

void PrintTo(const RefusedDatabase& refused, std::ostream* out) {
    *out << refused.name;
}

QString copyOfSample(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("TAV1.db"));
    if (!QFile::copy(QDir(tav::test::programFolder()).filePath(QStringLiteral("TAV1.db")), path))
        throw std::runtime_error("cannot copy the sample database");
    return path;
}

const RefusedDatabase kRefused[] = {
    {"Folder", [](const QTemporaryDir& folder, auto&) { return folder.path(); },
     "tav: The product database %1 is a folder, not a database file.\n"},
    {"EmptyName", [](const QTemporaryDir&, auto&) { return QString(); },
     "tav: No product database was named.\n"},
    {"Fifo",
     [](const QTemporaryDir& folder, auto&) {
         const QString path = folder.filePath(QStringLiteral("pipe"));
         mkfifo(QFile::encodeName(path).constData(), 0600);
         return path;
     },
     "tav: The product database %1/pipe is not a regular file.\n"},
    {"Device", [](const QTemporaryDir&, auto&) { return str("/dev/null"); },
     "tav: The product database /dev/null is not a regular file.\n"},
    {"BeingWritten",
     [](const QTemporaryDir& folder, auto& writer) {
         const QString path = copyOfSample(folder);
         writer = std::make_unique<tav::test::DatabaseWriter>(path);
         writer->beginUnfinishedDelete(QStringLiteral("Evaporator"));
         return path;
     },
     "tav: The product database %1/TAV1.db cannot be read: another program is writing it.\n"},
};

class DesktopStart : public ::testing::TestWithParam<RefusedDatabase> {};

TEST_P(DesktopStart, EndsBeforeAnyWindowWithTheReason) {
    QTemporaryDir folder;
    std::unique_ptr<tav::test::DatabaseWriter> writer;
    const QString database = GetParam().prepare(folder, writer);
    const Start start = startProgram({str("--database"), database});
    EXPECT_EQ(start.exitCode, 3);
    EXPECT_EQ(QString::fromLocal8Bit(start.err),
              QString::fromUtf8(GetParam().message).replace(QStringLiteral("%1"), folder.path()));
}

INSTANTIATE_TEST_SUITE_P(Databases, DesktopStart, ::testing::ValuesIn(kRefused),
                         tav::test::CaseName());

}  // namespace
