// Files the programs never write are recognised by what the system reaches, whatever name points
// at them: by identity for a file that is there, by folder and name for one that is not yet.

#include "ProtectedFiles.h"

#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using tav::test::str;

struct NameCase {
    const char* name;
    const char* target;  // a name in the test's folder; "<folder>" stands for the folder itself
    const char* role;    // empty: not protected
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// The test's folder:
//   program/TAV1.db, program/tav-cli, program/PICTURE/no_pic.jpg   the program folder
//   copy.db, rows.csv, missing.db (never made)
//   symbolic.pdf -> program/TAV1.db, chained.pdf -> symbolic.pdf, hard.pdf (hard link to it)
//   away/L -> ../program/PICTURE                  a link to a folder, so that L/.. is program
//   away/dangling.pdf -> ../program/new.pdf       a link to a name not there yet
//   away/loop.pdf -> loop.pdf
class ProtectedFilesTest : public ::testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* folder : {"program/PICTURE", "away"})
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(str(folder)));
        for (const char* name : {"program/TAV1.db", "program/tav-cli", "program/PICTURE/no_pic.jpg",
                                 "copy.db", "rows.csv"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("SQLite format 3");  // the same bytes: only identity may tell them apart
        }
        ASSERT_TRUE(QFile::link(path("program/TAV1.db"), path("symbolic.pdf")));
        ASSERT_TRUE(QFile::link(path("symbolic.pdf"), path("chained.pdf")));
        ASSERT_EQ(::link(QFile::encodeName(path("program/TAV1.db")).constData(),
                         QFile::encodeName(path("hard.pdf")).constData()),
                  0);
        ASSERT_EQ(::symlink("../program/PICTURE", QFile::encodeName(path("away/L")).constData()),
                  0);
        ASSERT_EQ(::symlink("../program/new.pdf",
                            QFile::encodeName(path("away/dangling.pdf")).constData()),
                  0);
        ASSERT_EQ(::symlink("loop.pdf", QFile::encodeName(path("away/loop.pdf")).constData()), 0);
        tav::programFolder::setPath(path("program"));
        m_files = tav::protectedFiles(path("program/TAV1.db"));
        m_files.add(path("rows.csv"), str("the batch's input file"));
        m_files.add(path("rows.csv"), str("a second role"));
        m_files.add(path("missing.db"), str("never there"));
    }

    void TearDown() override { tav::programFolder::setPath({}); }

    QString path(const char* name) const { return m_folder.filePath(str(name)); }

    QTemporaryDir m_folder;
    tav::ProtectedFiles m_files;
};

TEST_P(ProtectedFilesTest, KnowsAFileByWhatTheSystemReaches) {
    const NameCase& c = GetParam();
    QString target = str(c.target);
    target.replace(str("<folder>"), m_folder.path());
    if (!target.startsWith(u'/'))
        target = m_folder.filePath(target);
    const std::optional<QString> role = m_files.roleOf(target);
    EXPECT_EQ(role.value_or(QString()), str(c.role));
}

const NameCase kNames[] = {
    {"TheFileItself", "program/TAV1.db", "the product database in use"},
    {"ThroughADotFolder", "program/./TAV1.db", "the product database in use"},
    {"SymbolicLink", "symbolic.pdf", "the product database in use"},
    {"ChainOfLinks", "chained.pdf", "the product database in use"},
    {"HardLink", "hard.pdf", "the product database in use"},
    // A text clean-up makes away/TAV1.db of this; the kernel reaches program/TAV1.db.
    {"LinkToAFolderThenDotDot", "away/L/../TAV1.db", "the product database in use"},
    {"LinkToAFolderThenDotDotToTheTool", "away/L/../tav-cli", "a file of the program folder"},
    {"ThroughProcSelfRoot", "/proc/self/root<folder>/program/TAV1.db",
     "the product database in use"},
    {"JournalNotThereYet", "program/TAV1.db-journal",
     "a file the database engine keeps beside the product database in use"},
    {"WriteAheadLogNotThereYet", "away/L/../TAV1.db-wal",
     "a file the database engine keeps beside the product database in use"},
    {"SharedMemoryNotThereYet", "program/TAV1.db-shm",
     "a file the database engine keeps beside the product database in use"},
    {"FileOfTheProgramFolder", "program/tav-cli", "a file of the program folder"},
    {"FileOfASubfolder", "program/PICTURE/no_pic.jpg", "a file of the program folder"},
    {"NewNameInTheProgramFolder", "program/sheet.pdf", "a new name in the program folder"},
    {"NewNameInASubfolder", "away/L/sheet.pdf", "a new name in the program folder"},
    {"DanglingLinkIntoTheProgramFolder", "away/dangling.pdf", "a new name in the program folder"},
    {"FirstRoleOfAFileAddedTwice", "rows.csv", "the batch's input file"},
    {"SameBytesOtherFile", "copy.db", ""},
    {"NewFileElsewhere", "away/new.pdf", ""},
    {"MissingFileThatWasAdded", "missing.db", ""},
    {"LoopOfLinks", "away/loop.pdf", ""},
    {"InAMissingFolder", "no/such/sheet.pdf", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, ProtectedFilesTest, ::testing::ValuesIn(kNames),
                         tav::test::CaseName());

TEST(ProtectedFilesRefusal, NamesTheOptionTheFileAndItsRole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.filePath(str("TAV1.db"));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    tav::ProtectedFiles files;
    files.addDatabase(database);
    EXPECT_EQ(
        tav::refusal(files, str("--pdf"), database),
        str("--pdf: ") + database + str(" is the product database in use; it is never written"));
    EXPECT_EQ(tav::refusal(files, str("--pdf"), folder.filePath(str("sheet.pdf"))), QString());
}

}  // namespace
