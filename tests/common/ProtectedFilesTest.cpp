// Files the programs never write are recognised by identity, whatever name points at them.

#include "ProtectedFiles.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using tav::test::str;

struct NameCase {
    const char* name;
    const char* target;  // a name in the test's folder
    const char* role;    // empty: not protected
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class ProtectedFilesTest : public ::testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : {"TAV1.db", "copy.db", "rows.csv"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("SQLite format 3");  // the same bytes: only identity may tell them apart
        }
        ASSERT_TRUE(QFile::link(path("TAV1.db"), path("symbolic.pdf")));
        ASSERT_TRUE(QFile::link(path("symbolic.pdf"), path("chained.pdf")));
        ASSERT_EQ(::link(QFile::encodeName(path("TAV1.db")).constData(),
                         QFile::encodeName(path("hard.pdf")).constData()),
                  0);
        m_files.add(path("TAV1.db"), str("the product database in use"));
        m_files.add(path("rows.csv"), str("the batch's input file"));
        m_files.add(path("rows.csv"), str("a file of the program folder"));
        m_files.add(path("missing.db"), str("never there"));
    }

    QString path(const char* name) const { return m_folder.filePath(str(name)); }

    QTemporaryDir m_folder;
    tav::ProtectedFiles m_files;
};

TEST_P(ProtectedFilesTest, KnowsAFileByItsIdentity) {
    const NameCase& c = GetParam();
    const std::optional<QString> role = m_files.roleOf(path(c.target));
    EXPECT_EQ(role.value_or(QString()), str(c.role));
}

const NameCase kNames[] = {
    {"TheFileItself", "TAV1.db", "the product database in use"},
    {"ThroughADotFolder", "./TAV1.db", "the product database in use"},
    {"SymbolicLink", "symbolic.pdf", "the product database in use"},
    {"ChainOfLinks", "chained.pdf", "the product database in use"},
    {"HardLink", "hard.pdf", "the product database in use"},
    {"FirstRoleOfAFileAddedTwice", "rows.csv", "the batch's input file"},
    {"SameBytesOtherFile", "copy.db", ""},
    {"NewFile", "new.pdf", ""},
    {"MissingFileThatWasAdded", "missing.db", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, ProtectedFilesTest, ::testing::ValuesIn(kNames),
                         tav::test::CaseName());

}  // namespace
