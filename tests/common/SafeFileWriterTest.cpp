// The one writer of output files: a file is whole or as it was, never half-written, and no
// temporary file is left behind, also after a failure or a signal in the middle of a write.

#include "SafeFileWriter.h"

#include "FullFileSystem.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using tav::SafeFileWriter;
using tav::writeFileWhole;
using tav::test::str;

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString path(const char* name) const { return m_folder.filePath(str(name)); }

    static QByteArray contentOf(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<absent>");
    }

    static void put(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // Every name in the folder, hidden ones (a temporary file) included.
    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_folder;
};

TEST_F(SafeFileWriterTest, ReplacesTheTargetOnlyAtCommit) {
    const QString target = path("sheet.pdf");
    put(target, "old content");
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("new "));
    ASSERT_TRUE(writer.write("content"));
    EXPECT_EQ(contentOf(target), QByteArray("old content"));
    EXPECT_EQ(namesIn(m_folder.path()).size(), 2);  // the target and the hidden temporary file
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("new content"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("sheet.pdf")});
}

TEST_F(SafeFileWriterTest, AWriterEndedWithoutCommitLeavesTheTargetAsItWas) {
    const QString kept = path("kept.csv");
    put(kept, "old");
    {
        SafeFileWriter writer(kept);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("half a summ"));
    }
    {
        SafeFileWriter writer(path("new.csv"));
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("half"));
        writer.discard();
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(contentOf(kept), QByteArray("old"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("kept.csv")});
}

TEST_F(SafeFileWriterTest, KeepsTheModeOfAnExistingTarget) {
    const QString target = path("shared.csv");
    put(target, "old");
    const QFileDevice::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(target, mode));
    ASSERT_EQ(writeFileWhole(target, "new"), QString());
    EXPECT_EQ(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser), mode);
}

TEST_F(SafeFileWriterTest, ASymbolicLinkStaysALinkAndTheFileItNamesIsReplaced) {
    const QString file = path("real.pdf");
    const QString link = path("link.pdf");
    put(file, "old");
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_EQ(writeFileWhole(link, "new"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymbolicLink());
    EXPECT_EQ(contentOf(file), QByteArray("new"));
}

struct FailingTarget {
    const char* name;
    const char* target;  // "<folder>" stands for the test's folder
    const char* reason;  // the system's, as the message gives it
};

void PrintTo(const FailingTarget& c, std::ostream* os) {
    *os << c.name;
}

class SafeFileWriterFailureTest : public SafeFileWriterTest,
                                  public ::testing::WithParamInterface<FailingTarget> {};

TEST_P(SafeFileWriterFailureTest, SaysTheSystemsReasonAndLeavesNothing) {
    const FailingTarget& c = GetParam();
    const QString target = QString::fromUtf8(c.target).replace(str("<folder>"), m_folder.path());
    const QStringList before = namesIn(m_folder.path());
    EXPECT_EQ(writeFileWhole(target, QByteArray(100000, 'x')), str(c.reason));
    EXPECT_EQ(namesIn(m_folder.path()), before);
}

const FailingTarget kFailingTargets[] = {
    {"MissingFolder", "<folder>/no/such/folder/sheet.pdf", "No such file or directory"},
    {"Folder", "<folder>", "Is a directory"},
    {"DeviceWithoutSpace", "/dev/full", "No space left on device"},
};

INSTANTIATE_TEST_SUITE_P(Targets, SafeFileWriterFailureTest, ::testing::ValuesIn(kFailingTargets),
                         tav::test::CaseName());

TEST_F(SafeFileWriterTest, ADeviceIsWrittenDirectly) {
    SafeFileWriter writer(str("/dev/null"));
    ASSERT_TRUE(writer.open()) << writer.errorString().toStdString();
    EXPECT_TRUE(writer.write("row\r\n"));
    EXPECT_TRUE(writer.commit());
    EXPECT_TRUE(QFileInfo(str("/dev/null")).exists());
}

TEST_F(SafeFileWriterTest, AFullDiskKeepsTheOldContentAndLeavesNoTemporaryFile) {
    const tav::test::FullFileSystem disk;
    TAV_SKIP_UNLESS_MOUNTED(disk);
    const QString target = disk.filePath(str("sheet.pdf"));
    put(target, "old content");
    disk.fill();
    const QStringList before = namesIn(disk.path());

    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    EXPECT_FALSE(writer.write(QByteArray(20000, 'x')));
    EXPECT_EQ(writer.errorString(), str("No space left on device"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(contentOf(target), QByteArray("old content"));
    EXPECT_EQ(namesIn(disk.path()), before);
}

#ifdef Q_OS_UNIX
class SafeFileWriterSignalTest : public SafeFileWriterTest,
                                 public ::testing::WithParamInterface<int> {};

// A child process begins to write, then gets the signal: it must end by that signal, with its
// temporary file removed and the target as it was.
TEST_P(SafeFileWriterSignalTest, ASignalInTheMiddleRemovesTheTemporaryFileAndEndsTheProgram) {
    const int signal = GetParam();
    const QString target = path("summary.csv");
    put(target, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeFileWriter writer(target);
        const bool started = writer.open() && writer.write("id,line\r\n");
        if (started && namesIn(m_folder.path()).size() == 2)
            ::raise(signal);
        _exit(started ? 0 : 1);  // only reached when the signal did not end the child
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("summary.csv")});
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, SafeFileWriterSignalTest,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });
#endif

}  // namespace
