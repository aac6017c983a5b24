// tav-catalogue's outputs against a careless user and a hostile file: a target that is an input
// of the run, the database being exported, the program or any name in the program folder, reached
// directly or through a link and ".."; a full disk; an export whose second file cannot be written.
// Each case ends with its exit status and message, every file afterwards as it was and no
// temporary file left.

#include "CatalogueFixtures.h"
#include "CatalogueTool.h"
#include "FullFileSystem.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using tav::catalogue::Table;
using tav::test::Snapshot;
using tav::test::snapshotOf;
using tav::test::str;

// Full: the work folder's "full" is a full file system holding old/Evaporator.csv and
// old/Condenser.csv.
enum class Setting { Plain, Full };

// One run of the tool and what it must give. The placeholders in arguments and firstErrorLine are
// filled in by resolved(), as the folders are temporary and their paths are known only at run
// time. Besides the two described below there is "<full>", for the full file system, which has a
// meaning only when setting is Full.
struct TargetCase {
    const char* name;
    // "<program>" stands for the program folder (TAV1.db, tav-cli, PDF/), "<work>" for the
    // case's folder: E.csv, C.csv, exported.db, old/Evaporator.csv, old/Condenser.csv,
    // half/Evaporator.csv and half/Condenser.csv (a folder), linked/Evaporator.csv (a link to
    // exported.db) and L (a link to <program>/PDF).
    std::vector<const char*> arguments;
    Setting setting;
    int status;
    const char* firstErrorLine;
};

// googletest finds this by argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

// Makes the parent folders too, so "old/Evaporator.csv" needs no step before it. A failed ASSERT
// returns from this function only; the caller goes on, with the failure recorded. The file is
// closed on return, so its bytes are on disk before a snapshot is taken.
void put(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class CatalogueTargets : public ::testing::TestWithParam<TargetCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.isValid() && m_work.isValid());
        put(m_program.filePath(str("tav-cli")), "the program");
        ASSERT_TRUE(QDir(m_program.path()).mkdir(str("PDF")));
        const QByteArray evaporators = tav::test::csvOf(tav::test::headerOf(Table::Evaporator),
                                                        {tav::test::validRow(Table::Evaporator)});
        const QByteArray condensers = tav::test::csvOf(tav::test::headerOf(Table::Condenser),
                                                       {tav::test::validRow(Table::Condenser)});
        put(work("E.csv"), evaporators);
        put(work("C.csv"), condensers);
        const QString built = tav::test::builtDatabase(m_work.path(), str("exported.db"),
                                                       {tav::test::validRow(Table::Evaporator)},
                                                       {tav::test::validRow(Table::Condenser)});
        ASSERT_EQ(built, work("exported.db"));
        // A copy and not a link: the database in use and exported.db are two files, so a refusal
        // to overwrite one cannot come from the rule that protects the other.
        ASSERT_TRUE(QFile::copy(built, m_program.filePath(str("TAV1.db"))));
        put(work("old/Evaporator.csv"), "old evaporators");
        put(work("old/Condenser.csv"), "old condensers");
        put(work("half/Evaporator.csv"), "old evaporators");
        // A folder where the second output belongs. Evaporator.csv beside it is a plain file that
        // could be replaced, so the case shows that the first output is not replaced either when
        // the second one fails.
        ASSERT_TRUE(QDir().mkpath(work("half/Condenser.csv")));
        ASSERT_TRUE(QDir().mkpath(work("linked")));
        ASSERT_TRUE(QFile::link(work("exported.db"), work("linked/Evaporator.csv")));
        // L leads to <program>/PDF, so the system takes "<work>/L/../TAV1.db" to
        // <program>/TAV1.db. Shortening the path as text would give <work>/TAV1.db, a harmless
        // name, and miss the target really meant.
        ASSERT_TRUE(QFile::link(m_program.filePath(str("PDF")), work("L")));
        if (GetParam().setting == Setting::Full) {
            m_full.emplace();
            TAV_SKIP_UNLESS_MOUNTED(*m_full);
            // The old files have to be written before fill(), which uses up the room they need.
            put(m_full->filePath(str("old/Evaporator.csv")), "old evaporators");
            put(m_full->filePath(str("old/Condenser.csv")), "old condensers");
            m_full->fill();
        }
        tav::programFolder::setPath(m_program.path());
    }

    // The program folder's path is state that outlives the fixture, so it is reset here, before
    // the temporary folder it names is deleted. googletest calls this even when SetUp failed or
    // skipped.
    void TearDown() override { tav::programFolder::setPath({}); }

    QString work(const char* name) const { return m_work.filePath(str(name)); }

    // Replaces the placeholders as plain text and leaves the rest of the path alone. With the work
    // folder /tmp/w, "<work>/L/../TAV1.db" becomes "/tmp/w/L/../TAV1.db"; the ".." must reach the
    // tool as it stands.
    QString resolved(const char* text) const {
        QString argument = str(text);
        argument.replace(str("<program>"), m_program.path());
        argument.replace(str("<work>"), m_work.path());
        if (m_full)
            argument.replace(str("<full>"), m_full->path());
        return argument;
    }

    // The state of each folder that a case can name. The full file system is an entry only when
    // the case has one, and as that does not change during a test, the maps before and after have
    // the same keys.
    std::map<QString, Snapshot> snapshots() const {
        std::map<QString, Snapshot> all{{str("program"), snapshotOf(m_program.path())},
                                        {str("work"), snapshotOf(m_work.path())}};
        if (m_full)
            all[str("full")] = snapshotOf(m_full->path());
        return all;
    }

    QTemporaryDir m_program;
    QTemporaryDir m_work;
    std::optional<tav::test::FullFileSystem> m_full;
};

TEST_P(CatalogueTargets, EndsWithItsStatusNamesTheProblemAndLeavesEveryFileAsItWas) {
    const TargetCase& c = GetParam();
    const std::map<QString, Snapshot> before = snapshots();
    // runCatalogueTool takes a whole command line, so the program's name comes first and the
    // case's arguments follow it.
    QStringList arguments{str("tav-catalogue")};
    for (const char* argument : c.arguments) arguments << resolved(argument);
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    EXPECT_EQ(tav::catalogue::runCatalogueTool(arguments, out, err), c.status)
        << err.data().constData();
    // Only the first line is compared, so a case says nothing about any lines after it. The
    // expected text goes through resolved() as well, since the messages repeat the paths just as
    // they were given.
    EXPECT_EQ(QString::fromUtf8(err.data()).section(u'\n', 0, 0), resolved(c.firstErrorLine));
    EXPECT_EQ(snapshots(), before);  // nothing changed, nothing new, no temporary file
}

// Status 2 goes with a target that is refused, or an output name that is empty; status 3 with a
// target that is allowed but fails when written. The order of the values is that of TargetCase's
// fields.
const TargetCase kTargets[] = {
    {"BuildWithAnEmptyOutputName",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o", ""},
     Setting::Plain,
     2,
     "tav-catalogue: -o needs a file name"},
    {"BuildOntoItsOwnInput",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o",
      "<work>/E.csv"},
     Setting::Plain,
     2,
     "tav-catalogue: -o: <work>/E.csv is an input file of this build; it is never written"},
    {"BuildOntoTheProgram",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o",
      "<program>/tav-cli"},
     Setting::Plain,
     2,
     "tav-catalogue: -o: <program>/tav-cli is a file of the program folder; it is never written"},
    {"BuildThroughALinkAndDotDotOntoTheDatabaseInUse",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o",
      "<work>/L/../TAV1.db"},
     Setting::Plain,
     2,
     "tav-catalogue: -o: <work>/L/../TAV1.db is the product database in use; it is never "
     "written"},
    {"BuildAsANewNameInTheProgramFolder",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o",
      "<program>/new.db"},
     Setting::Plain,
     2,
     "tav-catalogue: -o: <program>/new.db is a new name in the program folder; it is never "
     "written"},
    {"BuildOntoAFullDisk",
     {"build", "--evaporators", "<work>/E.csv", "--condensers", "<work>/C.csv", "-o",
      "<full>/old/Evaporator.csv"},
     Setting::Full,
     3,
     "tav-catalogue: <full>/old/Evaporator.csv cannot be written: No space left on device"},
    {"ExportThroughALinkOntoTheExportedDatabase",
     {"export", "<work>/exported.db", "<work>/linked"},
     Setting::Plain,
     2,
     "tav-catalogue: export: <work>/linked/Evaporator.csv is the database being exported; it is "
     "never written"},
    {"ExportIntoTheProgramFolder",
     {"export", "<work>/exported.db", "<work>/L/.."},
     Setting::Plain,
     2,
     "tav-catalogue: export: <work>/L/../Evaporator.csv is a new name in the program folder; it "
     "is never written"},
    {"ExportWhoseSecondFileCannotBeWritten",
     {"export", "<work>/exported.db", "<work>/half"},
     Setting::Plain,
     3,
     "tav-catalogue: <work>/half/Condenser.csv cannot be written: Is a directory"},
    {"ExportOntoAFullDisk",
     {"export", "<work>/exported.db", "<full>/old"},
     Setting::Full,
     3,
     "tav-catalogue: <full>/old/Evaporator.csv cannot be written: No space left on device"},
};

// Each entry runs as a test of its own with newly made folders, so no case sees what another left
// behind.
INSTANTIATE_TEST_SUITE_P(Outputs, CatalogueTargets, ::testing::ValuesIn(kTargets),
                         tav::test::CaseName());

}  // namespace
