// Where the build puts the database it made: beside the file it replaces (through links and
// ".." as the system reaches it, on whatever file system that is), or through a pipe that no
// file can replace. The bytes are those of the database made from the same rows, the target
// keeps its mode and stays a link where it was one, and no hidden file is left anywhere.

#include "CatalogueDatabase.h"
#include "CatalogueFixtures.h"
#include "FullFileSystem.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tav::catalogue::Table;
using tav::test::csvOf;
using tav::test::headerOf;
using tav::test::runCatalogue;
using tav::test::str;
using tav::test::ToolOutput;
using tav::test::validRow;

QByteArray contentOf(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<absent>");
}

void put(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The rows of the build: enough for the engine to write pages before the end.
std::vector<QStringList> rowsOf(Table table, int count) {
    const char* model = table == Table::Evaporator ? "MODEL" : "Model";
    std::vector<QStringList> rows;
    for (int n = 1; n <= count; ++n) {
        const QStringList row = validRow(table);
        rows.push_back(
            tav::test::edited(table, row, model, row[0] + str(" P") + QString::number(n)));
    }
    return rows;
}

enum class Folder { Work, OtherFileSystem };

struct PlaceCase {
    const char* name;
    Folder folder;         // where the case's files lie
    const char* existing;  // a file there before the build ("" for none), with mode 0640
    const char* link;      // a link made there to "real/deep" ("" for none)
    const char* output;    // -o, relative to the folder
    const char* replaced;  // the file that holds the database afterwards ("" for a pipe)
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueBuildPlace : public ::testing::TestWithParam<PlaceCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_work.isValid());
        const std::vector<QStringList> evaporators = rowsOf(Table::Evaporator, 3000);
        const std::vector<QStringList> condensers = rowsOf(Table::Condenser, 1000);
        put(m_work.filePath(str("E.csv")), csvOf(headerOf(Table::Evaporator), evaporators));
        put(m_work.filePath(str("C.csv")), csvOf(headerOf(Table::Condenser), condensers));
        m_expected = contentOf(
            tav::test::builtDatabase(m_work.path(), str("expected.db"), evaporators, condensers));
        if (GetParam().folder == Folder::OtherFileSystem)
            m_other.emplace(4096);  // room for the database and its hidden file
    }

    QTemporaryDir m_work;
    std::optional<tav::test::FullFileSystem> m_other;
    QByteArray m_expected;
};

TEST_P(CatalogueBuildPlace, PutsTheBuiltBytesThereAndLeavesNoOtherFile) {
    const PlaceCase& c = GetParam();
    if (m_other) {
        TAV_SKIP_UNLESS_MOUNTED(*m_other);
    }
    const QString root = m_other ? m_other->path() : m_work.filePath(str("place"));
    ASSERT_TRUE(QDir(root).mkpath(str("real/deep")));
    const QDir folder(root);
    if (*c.existing) {
        put(folder.filePath(str(c.existing)), "the old catalogue");
        ASSERT_TRUE(QFile::setPermissions(folder.filePath(str(c.existing)),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    if (*c.link) {
        ASSERT_TRUE(QFile::link(folder.filePath(str("real/deep")), folder.filePath(str(c.link))));
    }
    const QString output = folder.filePath(str(c.output));
    const bool pipe = !*c.replaced;
    if (pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
    }
    const QStringList temporaryBefore =
        QDir::temp().entryList({str(".tav-catalogue-*")}, QDir::Files | QDir::Hidden);

    QByteArray piped;
    std::thread reader;
    if (pipe)
        reader = std::thread([&piped, output] { piped = contentOf(output); });
    const ToolOutput built =
        runCatalogue({str("build"), str("--evaporators"), m_work.filePath(str("E.csv")),
                      str("--condensers"), m_work.filePath(str("C.csv")), str("-o"), output});
    if (pipe) {  // a reader still waiting for a writer that never came gets its end
        const int file = ::open(QFile::encodeName(output).constData(), O_WRONLY | O_NONBLOCK);
        if (file >= 0)
            ::close(file);
        reader.join();
    }
    ASSERT_EQ(built.status, 0) << built.out.toStdString() << built.err.toStdString();
    EXPECT_EQ(built.err, QString());

    const QByteArray actual = pipe ? piped : contentOf(folder.filePath(str(c.replaced)));
    EXPECT_EQ(actual.size(), m_expected.size());
    EXPECT_TRUE(actual == m_expected) << "the built bytes differ";
    if (*c.existing) {
        EXPECT_EQ(QFile::permissions(folder.filePath(str(c.existing))) &
                      ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    if (*c.link) {
        EXPECT_TRUE(QFileInfo(folder.filePath(str(c.link))).isSymbolicLink());
    }
    for (const QString& inFolder : {str(""), str("real"), str("real/deep")}) {
        const QStringList names = namesIn(folder.filePath(inFolder));
        for (const QString& name : names)
            EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString() << " in " << c.name;
    }
    EXPECT_EQ(QDir::temp().entryList({str(".tav-catalogue-*")}, QDir::Files | QDir::Hidden),
              temporaryBefore);
}

const PlaceCase kPlaces[] = {
    {"NewFile", Folder::Work, "", "", "TAV1.db", "TAV1.db"},
    {"ExistingFile", Folder::Work, "TAV1.db", "", "TAV1.db", "TAV1.db"},
    {"ThroughALinkToAnotherFolder", Folder::Work, "real/deep/TAV1.db", "L", "L/TAV1.db",
     "real/deep/TAV1.db"},
    {"DotDotAfterALink", Folder::Work, "", "L", "L/../TAV1.db", "real/TAV1.db"},
    {"OnAnotherFileSystem", Folder::OtherFileSystem, "TAV1.db", "", "TAV1.db", "TAV1.db"},
    {"Pipe", Folder::Work, "", "", "pipe", ""},
};

INSTANTIATE_TEST_SUITE_P(Targets, CatalogueBuildPlace, ::testing::ValuesIn(kPlaces),
                         tav::test::CaseName());

}  // namespace
