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
// A file that another writer makes by the name the safe writer gives out (a database engine)
// replaces the target by a rename, as it is, or leaves the target as it was.
class FinishedFileTest : public SafeFileWriterTest {
protected:
    // Writes the bytes into the file by its name, as the other writer does; false on failure.
    static bool writeByName(const QString& name, const QByteArray& bytes) {
        const int file = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CLOEXEC);
        if (file < 0)
            return false;
        const bool written = ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return ::close(file) == 0 && written;
    }

    static ino_t inodeOf(const QString& name) {
        struct stat status {};
        return ::stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_ino : 0;
    }
};

TEST_F(FinishedFileTest, IsPutInPlaceByARenameOnlyAtCommit) {
    const QString target = path("TAV1.db");
    put(target, "old catalogue");
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.openFinishedFile()) << writer.errorString().toStdString();
    const QString name = writer.finishedFileName();
    ASSERT_FALSE(name.isEmpty());
    const QStringList names = namesIn(m_folder.path());
    ASSERT_EQ(names.size(), 2);  // the target and the hidden file beside it
    EXPECT_TRUE(names.at(0).startsWith(str(".TAV1.db."))) << names.at(0).toStdString();
    EXPECT_EQ(contentOf(name), QByteArray());
    ASSERT_TRUE(writeByName(name, "new catalogue"));
    const ino_t made = inodeOf(name);
    EXPECT_EQ(contentOf(target), QByteArray("old catalogue"));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("new catalogue"));
    EXPECT_EQ(inodeOf(target), made);  // the very file, not a copy of it
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("TAV1.db")});
    EXPECT_EQ(writer.finishedFileName(), QString());
}

TEST_F(FinishedFileTest, IsNamedOnlyWhenOpenedSo) {
    SafeFileWriter writer(path("sheet.pdf"));
    ASSERT_TRUE(writer.open());
    EXPECT_EQ(writer.finishedFileName(), QString());
}

// The mode of the target it replaces is given when the other writer is done, so that a target
// the user may write but not read does not keep that writer from opening the file.
TEST_F(FinishedFileTest, GetsTheModeOfTheTargetOnlyOnceFinished) {
    const QString target = path("TAV1.db");
    put(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0200), 0);
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.openFinishedFile()) << writer.errorString().toStdString();
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(writer.finishedFileName()).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0600, 0600u);
    ASSERT_TRUE(writeByName(writer.finishedFileName(), "new"));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0200u);
}

// The file is made in the folder the target is found in, through links and "..", and the link
// stays a link.
struct FarTarget {
    const char* name;
    const char* target;    // as given
    const char* replaced;  // the file that gets the content
};

void PrintTo(const FarTarget& c, std::ostream* os) {
    *os << c.name;
}

class FinishedFileFarTest : public FinishedFileTest,
                            public ::testing::WithParamInterface<FarTarget> {};

TEST_P(FinishedFileFarTest, IsMadeInTheFolderOfTheFileItReplaces) {
    const FarTarget& c = GetParam();
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("real/deep")));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(str("here")));
    ASSERT_TRUE(QFile::link(path("real/deep"), path("here/L")));
    put(path("real/deep/TAV1.db"), "old");
    ASSERT_TRUE(QFile::link(path("real/deep/TAV1.db"), path("here/link.db")));
    const QString replaced = path(c.replaced);
    const QString folder = QFileInfo(replaced).path();
    const QStringList before = namesIn(folder);
    const QStringList beside = namesIn(path("here"));

    SafeFileWriter writer(path(c.target));
    ASSERT_TRUE(writer.openFinishedFile()) << writer.errorString().toStdString();
    EXPECT_EQ(namesIn(folder).size(), before.size() + 1);  // the hidden file is there
    EXPECT_EQ(namesIn(path("here")), beside);              // and not here
    ASSERT_TRUE(writeByName(writer.finishedFileName(), "new"));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_EQ(contentOf(replaced), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(path("here/link.db")).isSymbolicLink());
    EXPECT_EQ(namesIn(path("here")), beside);
    QStringList after = before;
    if (!after.contains(QFileInfo(replaced).fileName()))
        after.append(QFileInfo(replaced).fileName());
    after.sort();
    EXPECT_EQ(namesIn(folder), after);
}

const FarTarget kFarTargets[] = {
    {"LinkToAFileInAnotherFolder", "here/link.db", "real/deep/TAV1.db"},
    {"DotDotAfterALinkToAFolder", "here/L/../new.db", "real/new.db"},
    {"ThroughALinkToAFolder", "here/L/TAV1.db", "real/deep/TAV1.db"},
};

INSTANTIATE_TEST_SUITE_P(Targets, FinishedFileFarTest, ::testing::ValuesIn(kFarTargets),
                         tav::test::CaseName());

// A target that no rename can replace, or that cannot be reached, is refused with its reason and
// nothing is made.
struct RefusedTarget {
    const char* name;
    const char* target;  // "<folder>" stands for the test's folder
    const char* reason;
};

void PrintTo(const RefusedTarget& c, std::ostream* os) {
    *os << c.name;
}

class FinishedFileRefusalTest : public FinishedFileTest,
                                public ::testing::WithParamInterface<RefusedTarget> {};

TEST_P(FinishedFileRefusalTest, SaysWhyAndMakesNothing) {
    const RefusedTarget& c = GetParam();
    ASSERT_TRUE(QFile::link(path("loop.db"), path("loop.db")));
    const QString target = QString::fromUtf8(c.target).replace(str("<folder>"), m_folder.path());
    const QStringList before = namesIn(m_folder.path());
    SafeFileWriter writer(target);
    EXPECT_FALSE(writer.openFinishedFile());
    EXPECT_EQ(writer.errorString(), str(c.reason));
    EXPECT_EQ(writer.finishedFileName(), QString());
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(namesIn(m_folder.path()), before);
}

const RefusedTarget kRefusedTargets[] = {
    {"MissingFolder", "<folder>/no/such/TAV1.db", "No such file or directory"},
    {"Folder", "<folder>", "Is a directory"},
    {"LoopOfLinks", "<folder>/loop.db", "Too many levels of symbolic links"},
    {"Device", "/dev/null", "Operation not supported"},
    {"StandardOutput", "-", "Operation not supported"},
    {"DescriptorName", "/dev/fd/1", "Operation not supported"},
};

INSTANTIATE_TEST_SUITE_P(Targets, FinishedFileRefusalTest, ::testing::ValuesIn(kRefusedTargets),
                         tav::test::CaseName());

// Whatever ends the work before the commit, the target stays as it was and the file is gone.
struct EndBeforeCommit {
    const char* name;
    std::function<void(SafeFileWriter&)> end;
    bool commitFails;
};

void PrintTo(const EndBeforeCommit& c, std::ostream* os) {
    *os << c.name;
}

class FinishedFileEndTest : public FinishedFileTest,
                            public ::testing::WithParamInterface<EndBeforeCommit> {};

TEST_P(FinishedFileEndTest, LeavesTheTargetAsItWasAndNoFile) {
    const EndBeforeCommit& c = GetParam();
    const QString target = path("TAV1.db");
    put(target, "old");
    {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.openFinishedFile()) << writer.errorString().toStdString();
        ASSERT_TRUE(writeByName(writer.finishedFileName(), "half a catal"));
        c.end(writer);
        if (c.commitFails) {
            EXPECT_FALSE(writer.commit());
        }
    }
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("TAV1.db")});
}

const EndBeforeCommit kEnds[] = {
    {"WriterEnded", [](SafeFileWriter&) {}, false},
    {"Discarded", [](SafeFileWriter& writer) { writer.discard(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Ends, FinishedFileEndTest, ::testing::ValuesIn(kEnds),
                         tav::test::CaseName());

TEST_F(FinishedFileTest, AFileRemovedBeforeTheCommitSaysSo) {
    const QString target = path("TAV1.db");
    put(target, "old");
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.openFinishedFile());
    ASSERT_EQ(::unlink(QFile::encodeName(writer.finishedFileName()).constData()), 0);
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(writer.errorString(), str("No such file or directory"));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
}

TEST_F(FinishedFileTest, OnAFullDiskTheTargetStaysAndTheFileIsGone) {
    const tav::test::FullFileSystem disk;
    TAV_SKIP_UNLESS_MOUNTED(disk);
    const QString target = disk.filePath(str("TAV1.db"));
    put(target, "old catalogue");
    disk.fill();
    const QStringList before = namesIn(disk.path());
    {
        SafeFileWriter writer(target);
        if (writer.openFinishedFile()) {  // an empty file may still be made there
            EXPECT_FALSE(writeByName(writer.finishedFileName(), QByteArray(20000, 'x')));
            writer.discard();
        } else {
            EXPECT_EQ(writer.errorString(), str("No space left on device"));
        }
    }
    EXPECT_EQ(contentOf(target), QByteArray("old catalogue"));
    EXPECT_EQ(namesIn(disk.path()), before);
}

class FinishedFileSignalTest : public FinishedFileTest,
                               public ::testing::WithParamInterface<int> {};

// The other writer is at work when the signal comes: the program ends by it, the file is removed.
TEST_P(FinishedFileSignalTest, ASignalInTheMiddleRemovesTheFileAndEndsTheProgram) {
    const int signal = GetParam();
    const QString target = path("TAV1.db");
    put(target, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signal, SIG_DFL);
        SafeFileWriter writer(target);
        const bool started =
            writer.openFinishedFile() && writeByName(writer.finishedFileName(), "half");
        if (started && namesIn(m_folder.path()).size() == 2)
            ::raise(signal);
        _exit(started ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(namesIn(m_folder.path()), QStringList{str("TAV1.db")});
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, FinishedFileSignalTest,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });
#endif

}  // namespace
