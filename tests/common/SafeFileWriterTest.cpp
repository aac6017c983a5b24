// The one writer of output files: a file is whole or as it was, never half-written, and no
// temporary file is left behind, also after a failure or a signal in the middle of a write.

#include "SafeFileWriter.h"

#include "FullFileSystem.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// The folder is the one the kernel reaches: through a link to a folder, ".." is that folder's
// parent, not the folder the text seems to name.
TEST_F(SafeFileWriterTest, WritesWhereTheSystemReachesAndLeavesNoTemporaryFileThere) {
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("real/deep")));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("here")));
    ASSERT_TRUE(QFile::link(path("real/deep"), path("here/L")));
    ASSERT_EQ(writeFileWhole(path("here/L/../sheet.pdf"), "new"), QString());
    EXPECT_EQ(contentOf(path("real/sheet.pdf")), QByteArray("new"));
    EXPECT_EQ(contentOf(path("here/sheet.pdf")), QByteArray("<absent>"));
    EXPECT_EQ(namesIn(path("real")), (QStringList{str("deep"), str("sheet.pdf")}));
}

TEST_F(SafeFileWriterTest, ALoopOfLinksSaysSo) {
    ASSERT_TRUE(QFile::link(path("loop.pdf"), path("loop.pdf")));
    EXPECT_EQ(writeFileWhole(path("loop.pdf"), "new"), str("Too many levels of symbolic links"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("loop.pdf")});
}

TEST_F(SafeFileWriterTest, WritingFinishesBeforeAnyTargetIsReplaced) {
    put(path("a.csv"), "old a");
    SafeFileWriter first(path("a.csv"));
    ASSERT_TRUE(first.open() && first.write("new a") && first.finish());
    EXPECT_EQ(contentOf(path("a.csv")), QByteArray("old a"));
    EXPECT_FALSE(first.write("more"));  // finished: nothing more goes in
    ASSERT_TRUE(first.commit()) << first.errorString().toStdString();
    EXPECT_EQ(contentOf(path("a.csv")), QByteArray("new a"));
}

#ifdef Q_OS_UNIX
// Runs the body in a child process and gives its exit status (-1 when a signal ended it).
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Standard output handed over by the shell is written through as the shell opened it: a file
// opened for appending (">>") gets the bytes after its old content, never replaced.
struct DescriptorCase {
    const char* name;
    const char* target;
    int flags;  // how standard output is opened onto the file
    const char* content;
};

void PrintTo(const DescriptorCase& c, std::ostream* os) {
    *os << c.name;
}

class SafeFileWriterDescriptorTest : public SafeFileWriterTest,
                                     public ::testing::WithParamInterface<DescriptorCase> {};

TEST_P(SafeFileWriterDescriptorTest, WritesThroughTheDescriptorAsTheShellOpenedIt) {
    const DescriptorCase& c = GetParam();
    const QString log = path("log");
    put(log, "old log\n");
    const int status = inChild([&] {
        const int file = ::open(QFile::encodeName(log).constData(), O_WRONLY | c.flags);
        if (file < 0 || ::dup2(file, STDOUT_FILENO) < 0)
            return 10;
        if (!(c.flags & O_APPEND))  // after what the run wrote before
            ::lseek(STDOUT_FILENO, 0, SEEK_END);
        return writeFileWhole(str(c.target), "sheet\n").isEmpty() ? 0 : 11;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contentOf(log), QByteArray(c.content));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("log")});
}

const DescriptorCase kDescriptors[] = {
    {"DevStdoutAppended", "/dev/stdout", O_APPEND, "old log\nsheet\n"},
    {"DashAppended", "-", O_APPEND, "old log\nsheet\n"},
    {"DevFdAppended", "/dev/fd/1", O_APPEND, "old log\nsheet\n"},
    {"ProcSelfFdAppended", "/proc/self/fd/1", O_APPEND, "old log\nsheet\n"},
    // ">": the shell emptied it; what the run wrote before stays, the sheet follows.
    {"DevStdoutAfterEarlierOutput", "/dev/stdout", 0, "old log\nsheet\n"},
};

INSTANTIATE_TEST_SUITE_P(Descriptors, SafeFileWriterDescriptorTest,
                         ::testing::ValuesIn(kDescriptors), tav::test::CaseName());

// A pipe as standard output (a "| cat"), named by /dev/stdout or "-", gets everything in one
// pass.
TEST_F(SafeFileWriterTest, APipeAsStandardOutputGetsTheBytesInOnePass) {
    for (const char* target : {"/dev/stdout", "-"}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const QByteArray bytes(100000, 'p');  // more than a pipe holds at once
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            ::dup2(ends[1], STDOUT_FILENO);
            _exit(writeFileWhole(str(target), bytes).isEmpty() ? 0 : 1);
        }
        ::close(ends[1]);
        QByteArray received;
        char buffer[4096];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ::close(ends[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << target;
        EXPECT_EQ(received, bytes) << target;
    }
}

// Beyond the file size limit ("ulimit -f") a write fails with its reason instead of ending the
// program by SIGXFSZ, and the old file stays.
TEST_F(SafeFileWriterTest, AWriteBeyondTheFileSizeLimitFailsWithItsReason) {
    const QString target = path("sheet.pdf");
    put(target, "old content");
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const QString reason = writeFileWhole(target, QByteArray(100000, 'x'));
        return reason == str("File too large") ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contentOf(target), QByteArray("old content"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("sheet.pdf")});
}

// A file without write permission for the user is refused as the shell refuses it, although a
// rename in a writable folder could replace it; root may write it, as root's shell does.
TEST_F(SafeFileWriterTest, AReadOnlyFileIsRefusedUnlessTheUserIsRoot) {
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(str("shared")));
    const QString target = path("shared/sheet.pdf");
    put(target, "old content");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    const bool root = ::geteuid() == 0;
    if (root) {  // a folder anybody may write, then the refusal as another user
        ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0711), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path("shared")).constData(), 0777), 0);
        const int status = inChild([&] {
            constexpr uid_t kNobody = 65534;
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                return 10;
            return writeFileWhole(target, "new") == str("Permission denied") ? 0 : 11;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(contentOf(target), QByteArray("old content"));
        EXPECT_EQ(writeFileWhole(target, "new"), QString());
        EXPECT_EQ(contentOf(target), QByteArray("new"));
    } else {
        EXPECT_EQ(writeFileWhole(target, "new"), str("Permission denied"));
        EXPECT_EQ(contentOf(target), QByteArray("old content"));
    }
    EXPECT_EQ(namesIn(path("shared")), QStringList{str("sheet.pdf")});
}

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
        const rlimit noCore{0, 0};  // SIGQUIT and SIGXCPU dump core by default
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signal, SIG_DFL);  // whatever the test runner had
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
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGALRM,
                                           SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });
#endif

}  // namespace
