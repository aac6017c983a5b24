// tav-catalogue's commands as a user runs them: the round trip of the sample catalogue, a build
// that must leave an existing file alone, the comparison of two small catalogues, help and usage.

#include "CatalogueFixtures.h"
#include "CatalogueTool.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::catalogue::Table;
using tav::test::edited;
using tav::test::runCatalogue;
using tav::test::str;
using tav::test::ToolOutput;
using tav::test::validRow;

// Returns a value, so it has to use EXPECT: a googletest ASSERT compiles only in a function
// returning void. A file that cannot be opened gives an empty array, and two of those would
// compare equal, but the test has already failed by then.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Empties an existing file before writing, which lets a test replace its own input. The folder
// must exist already.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The sample catalogue that the tests export, check and compare. It is passed to the tool as an
// input and not as a target.
QString sampleDatabase() {
    return QDir(tav::test::programFolder()).filePath(str("TAV1.db"));
}

class CatalogueTool : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char* name) const { return QDir(m_dir.path()).filePath(str(name)); }

    QTemporaryDir m_dir;
};

TEST_F(CatalogueTool, ExportBuildExportGivesTheSameFilesAndTheSameDatabase) {
    // Under a comma-decimal locale: the files' numbers do not follow it.
    const tav::test::ScopedLocale german(tav::test::german());
    ASSERT_EQ(runCatalogue({str("export"), sampleDatabase(), path("first")}).status, 0);
    const QString evaporators = QDir(path("first")).filePath(str("Evaporator.csv"));
    const QString condensers = QDir(path("first")).filePath(str("Condenser.csv"));
    // One row with its decimal points, while the locale is German. Written as 1,1 the number would
    // also fall apart into two cells of a comma-separated file.
    EXPECT_TRUE(contentsOf(evaporators).contains("TAV1-030-1-14,1.1,1.7,2.7,1Ph-230V-50Hz,1350"));

    // Ends with -o on purpose: each run adds its own target, so the two builds differ in nothing
    // but the output's name.
    const QStringList build{str("build"),        str("--evaporators"), evaporators,
                            str("--condensers"), condensers,           str("-o")};
    const ToolOutput built = runCatalogue(build + QStringList{path("again.db")});
    ASSERT_EQ(built.status, 0) << built.out.toStdString() << built.err.toStdString();
    ASSERT_EQ(runCatalogue({str("export"), path("again.db"), path("second")}).status, 0);
    for (const char* name : {"Evaporator.csv", "Condenser.csv"}) {
        EXPECT_EQ(contentsOf(QDir(path("first")).filePath(str(name))),
                  contentsOf(QDir(path("second")).filePath(str(name))))
            << name;
    }
    // The same files give the same bytes, and the sample database is built the same way.
    ASSERT_EQ(runCatalogue(build + QStringList{path("third.db")}).status, 0);
    EXPECT_EQ(contentsOf(path("again.db")), contentsOf(path("third.db")));
    // Byte for byte, so this fails as soon as the tool lays out the file differently from the
    // stored sample, even with the same rows in it. Such a change needs the sample database built
    // again.
    EXPECT_EQ(contentsOf(path("again.db")), contentsOf(sampleDatabase()));
    // Status 0 means that diff found no difference; the tests further down get 1 when there is
    // one.
    const ToolOutput diff = runCatalogue({str("diff"), sampleDatabase(), path("again.db")});
    EXPECT_EQ(diff.status, 0) << diff.out.toStdString();
}

TEST_F(CatalogueTool, TheRepositorysCsvFilesAreTheSampleDatabasesExport) {
    ASSERT_EQ(runCatalogue({str("export"), sampleDatabase(), path("export")}).status, 0);
    // Ties the CSV files in TAV_DATA_DIR to the sample database: a change to one without the other
    // fails here.
    for (const char* name : {"Evaporator.csv", "Condenser.csv"}) {
        EXPECT_EQ(contentsOf(QDir(path("export")).filePath(str(name))),
                  contentsOf(QDir(str(TAV_DATA_DIR)).filePath(str(name))))
            << name;
    }
    const ToolOutput checked =
        runCatalogue({str("check"), sampleDatabase(), str("--pictures"),
                      QDir(tav::test::programFolder()).filePath(str("PICTURE"))});
    EXPECT_EQ(checked.status, 0) << checked.out.toStdString();
    // The count covers both tables, so it has to be adjusted when a row is added to or removed
    // from the sample.
    EXPECT_EQ(checked.err, str("tav-catalogue: no problems in 263 rows\n"));
}

TEST_F(CatalogueTool, FailingBuildLeavesTheExistingFileAsItWas) {
    writeFile(path("E.csv"),
              tav::test::csvOf(tav::test::headerOf(Table::Evaporator),
                               {edited(Table::Evaporator, validRow(Table::Evaporator), "LISTPRICE",
                                       str("-580"))}));
    writeFile(path("C.csv"), tav::test::csvOf(tav::test::headerOf(Table::Condenser),
                                              {validRow(Table::Condenser)}));
    // Not a database at all, so even a successful build of any catalogue would show as a change in
    // this file.
    writeFile(path("TAV1.db"), "the catalogue that ships today");
    const ToolOutput failed =
        runCatalogue({str("build"), str("--evaporators"), path("E.csv"), str("--condensers"),
                      path("C.csv"), str("-o"), path("TAV1.db")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, path("E.csv") + str(":2: LISTPRICE: -580 must be more than 0 (the list "
                                              "price)\n"));
    EXPECT_EQ(failed.err, str("tav-catalogue: 1 problem in 2 rows; nothing was written to ") +
                              path("TAV1.db") + u'\n');
    EXPECT_EQ(contentsOf(path("TAV1.db")), QByteArray("the catalogue that ships today"));

    // A file that cannot be read, and a target that cannot be written: nothing changes either.
    EXPECT_EQ(runCatalogue({str("build"), str("--evaporators"), path("missing.csv"),
                            str("--condensers"), path("C.csv"), str("-o"), path("TAV1.db")})
                  .status,
              3);
    // The price is valid again from here on, which leaves the missing folder as the only reason
    // for the next build to fail.
    writeFile(path("E.csv"), tav::test::csvOf(tav::test::headerOf(Table::Evaporator),
                                              {validRow(Table::Evaporator)}));
    const ToolOutput unwritable =
        runCatalogue({str("build"), str("--evaporators"), path("E.csv"), str("--condensers"),
                      path("C.csv"), str("-o"), path("no folder/TAV1.db")});
    EXPECT_EQ(unwritable.status, 3);
    // The reason after the colon is left out of the comparison; only the path and the kind of
    // failure are fixed.
    EXPECT_TRUE(unwritable.err.startsWith(str("tav-catalogue: ") + path("no folder/TAV1.db") +
                                          str(" cannot be written: ")))
        << unwritable.err.toStdString();
    EXPECT_EQ(contentsOf(path("TAV1.db")), QByteArray("the catalogue that ships today"));
    // QDir lists names in alphabetical order, hence C, E, TAV1. An extra visible file would make
    // the lists differ, and so would "no folder" if it were a file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              (QStringList{str("C.csv"), str("E.csv"), str("TAV1.db")}));

    // Then a clean input replaces it.
    EXPECT_EQ(runCatalogue({str("build"), str("--evaporators"), path("E.csv"), str("--condensers"),
                            path("C.csv"), str("-o"), path("TAV1.db")})
                  .status,
              0);
    // Each SQLite 3 database starts with this text, so it is enough to show that the placeholder
    // text was replaced by a database.
    EXPECT_TRUE(contentsOf(path("TAV1.db")).startsWith("SQLite format 3"));
}

// Before: two unit coolers and a condenser. After: the first unit cooler 10 % dearer with a new
// drain, the second gone, a new one added, the condenser 2 % dearer with heavier weight.
class CatalogueDiffTool : public CatalogueTool {
protected:
    void SetUp() override {
        // Overriding SetUp hides the one of the base class, which checks the temporary folder that
        // the databases are written to.
        CatalogueTool::SetUp();
        const Table E = Table::Evaporator;
        const Table C = Table::Condenser;
        const QStringList first = validRow(E);
        const QStringList second = edited(E, validRow(E), "MODEL", str("TAV1-030-1-24"));
        const QStringList condenser = validRow(C);
        m_before =
            tav::test::builtDatabase(m_dir.path(), str("old.db"), {first, second}, {condenser});
        // 580 to 638 is 58 more, which is 10.0 % of 580. The drain is a text, so its change has no
        // percentage.
        const QStringList dearer =
            edited(E, edited(E, first, "LISTPRICE", str("638")), "drain", str("1\""));
        const QStringList added = edited(E, validRow(E), "MODEL", str("TAV1-035-1-14"));
        // 20.1 more on 1005 is 2.0 %, and 4.1 more on 55.9 is 7.3 %. The weight is there to show
        // that only prices go into the median.
        const QStringList heavier =
            edited(C, edited(C, condenser, "PRICE", str("1025.1")), "Weight", str("60"));
        // The new row is stored ahead of the changed one, so the row that was first is now second.
        // The expected report comes out only if rows are paired by what identifies them and not by
        // their position.
        m_after = tav::test::builtDatabase(m_dir.path(), str("new.db"), {added, dearer}, {heavier});
    }

    // Full paths, as builtDatabase returns them, ready to be passed to the tool.
    QString m_before;
    QString m_after;
};

TEST_F(CatalogueDiffTool, ListsRowsByModelWithWasNowAndPercent) {
    // The same comparison under both locales: unlike the exported CSV files, this report is for a
    // reader and follows the locale's decimal sign.
    for (const auto& [locale, decimal] :
         {std::pair{tav::test::english(), u'.'}, std::pair{tav::test::german(), u','}}) {
        const tav::test::ScopedLocale scoped(locale);
        const ToolOutput diff = runCatalogue({str("diff"), m_before, m_after});
        EXPECT_EQ(diff.status, 1);
        // The median is taken over the two price changes, +10.0 and +2.0, which gives +6.0. The
        // weight's +7.3 is not among them; with it the median would be 7.3. "2 changed" counts
        // rows, one in each table.
        QString expected =
            str("changed: Evaporator TAV1-030-1-14, 1Ph-230V-50Hz\n"
                "  LISTPRICE: 580 -> 638 (+10.0 %)\n"
                "  drain: \"3/4\"\" -> \"1\"\"\n"
                "removed: Evaporator TAV1-030-1-24, 1Ph-230V-50Hz\n"
                "added: Evaporator TAV1-035-1-14, 1Ph-230V-50Hz\n"
                "changed: Condenser TRO-451-2, 1Ph-230V-50Hz\n"
                "  PRICE: 1005 -> 1025.1 (+2.0 %)\n"
                "  Weight: 55.9 -> 60 (+7.3 %)\n"
                "1 added, 1 removed, 2 changed, 2 prices changed, median +6.0 %\n");
        // Works on the whole text because each point in it is a decimal point. A point added to a
        // model or a message would be changed too and break the German run. 1025.1 becomes 1025,1,
        // with no separator for the thousands.
        expected.replace(u'.', decimal);
        EXPECT_EQ(diff.out, expected);
    }
}

TEST_F(CatalogueDiffTool, JsonHasTheSameChanges) {
    const ToolOutput diff = runCatalogue({str("diff"), m_before, m_after, str("--json")});
    EXPECT_EQ(diff.status, 1);
    const QJsonObject object = QJsonDocument::fromJson(diff.out.toUtf8()).object();
    EXPECT_EQ(object[str("added")].toArray().size(), 1);
    EXPECT_EQ(object[str("removed")][0][str("model")].toString(), str("TAV1-030-1-24"));
    const QJsonArray changed = object[str("changed")].toArray();
    // An ASSERT, as the lines after it index into the array and would only repeat the failure if a
    // row were missing.
    ASSERT_EQ(changed.size(), 2);
    const QJsonObject price = changed[0][str("changes")][0].toObject();
    EXPECT_EQ(price[str("column")].toString(), str("LISTPRICE"));
    EXPECT_EQ(price[str("was")].toDouble(), 580);
    EXPECT_EQ(price[str("now")].toDouble(), 638);
    // The percentage comes from a division, so it is compared with a tolerance. One this small
    // still rejects a value rounded noticeably away from 10.
    EXPECT_NEAR(price[str("percent")].toDouble(), 10.0, 1e-9);
    // The drain is a text and has no percentage. The key must be present with the value null: a
    // missing key reads as undefined, which is not equal to null.
    EXPECT_EQ(changed[0][str("changes")][1][str("percent")], QJsonValue(QJsonValue::Null));
    EXPECT_EQ(object[str("summary")][str("text")].toString(),
              str("1 added, 1 removed, 2 changed, 2 prices changed, median +6.0 %"));
}

TEST_F(CatalogueDiffTool, SameDatabaseHasNoDifferences) {
    const ToolOutput diff = runCatalogue({str("diff"), m_before, m_before});
    EXPECT_EQ(diff.status, 0);
    // With no price changed there is nothing to take a median of, so the summary ends before that
    // part.
    EXPECT_EQ(diff.out, str("0 added, 0 removed, 0 changed, 0 prices changed\n"));
}

// A command line without the program's name, and how the run must end. Unlike TargetCase it has no
// placeholders: the texts are used exactly as written.
struct UsageCase {
    const char* name;
    std::vector<const char*> arguments;
    int status;
    const char* firstErrorLine;  // empty: nothing on standard error
};

// Makes a failure name the case instead of showing the bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CatalogueUsage, ExitStatusAndMessage) {
    const UsageCase& c = GetParam();
    // The program's name is not added here, since this goes through runCatalogue, which is given
    // only what follows it.
    QStringList arguments;
    for (const char* argument : c.arguments) arguments.append(str(argument));
    const ToolOutput result = runCatalogue(arguments);
    EXPECT_EQ(result.status, c.status) << result.err.toStdString();
    EXPECT_EQ(result.err.section(u'\n', 0, 0), str(c.firstErrorLine));
}

// Status 2 is for a command line that is wrong in itself, 3 for files that cannot be read, 0 for
// help that was asked for. E.csv, C.csv and old.db need not exist: their cases expect 2, so the
// arguments must be judged before a file is opened.
const UsageCase kUsageCases[] = {
    {"NoCommand", {}, 2, "Usage: tav-catalogue COMMAND [options]"},
    {"UnknownCommand",
     {"import"},
     2,
     "tav-catalogue: there is no command \"import\"; the commands are check, build, diff, export "
     "and help"},
    {"CheckWithoutFiles",
     {"check"},
     2,
     "tav-catalogue: check needs --evaporators, --condensers or a database file"},
    {"BuildWithoutOutput",
     {"build", "--evaporators", "E.csv", "--condensers", "C.csv"},
     2,
     "tav-catalogue: build needs --evaporators, --condensers and -o"},
    {"DiffWithOneFile",
     {"diff", "old.db"},
     2,
     "tav-catalogue: diff takes two database files, OLD.db and NEW.db"},
    {"UnknownOption",
     {"export", "--force", "a.db", "dir"},
     2,
     "tav-catalogue: Unknown option 'force'."},
    {"MissingCsvFile",
     {"check", "--evaporators", "/nonexistent/E.csv"},
     3,
     "tav-catalogue: /nonexistent/E.csv cannot be read: No such file or directory"},
    {"MissingDatabase",
     {"diff", "/nonexistent/old.db", "/nonexistent/new.db"},
     3,
     "tav-catalogue: The product database /nonexistent/old.db was not found."},
    {"Help", {"--help"}, 0, ""},
    {"HelpOfACommand", {"help", "build"}, 0, ""},
    {"HelpOfAnUnknownCommand",
     {"help", "import"},
     2,
     "tav-catalogue: there is no command \"import\""},
};

// A new entry in the table is enough to add a test; its name becomes part of the test's name and
// must be unique.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueUsage, ::testing::ValuesIn(kUsageCases),
                         tav::test::CaseName());

TEST(CatalogueHelp, EachCommandShowsItsUsageAndOptions) {
    for (const char* command : {"check", "build", "diff", "export"}) {
        const ToolOutput help = runCatalogue({str(command), str("--help")});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.startsWith(str("Usage: tav-catalogue ") + str(command)))
            << help.out.toStdString();
        // "help build" and "build --help" must print the same text, so the two ways of asking
        // cannot drift apart.
        EXPECT_EQ(help.out, runCatalogue({str("help"), str(command)}).out) << command;
    }
    // Checks that the option is shown with the name of its value, which tells the user what kind
    // of file it takes.
    EXPECT_TRUE(
        runCatalogue({str("build"), str("--help")}).out.contains(str("--evaporators <E.csv>")));
    EXPECT_TRUE(runCatalogue({str("diff"), str("--help")}).out.contains(str("--json")));
}

// A full disk under standard output: the run says why and fails, instead of a clean exit after a
// report cut short.
TEST(CatalogueOutput, AnUnwritableStandardOutputEndsTheRunWithTheReason) {
    // A Linux device that takes no data: each write to it fails as on a disk with no space left.
    QFile full(str("/dev/full"));
    // Unbuffered, so the failure shows at the write itself. With a buffer, a short report could be
    // accepted in full and fail only when flushed.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    // Comparing the sample with itself would normally end with 0, so the status expected below can
    // only come from the output that failed.
    const QStringList diffOfTheSample{str("tav-catalogue"), str("diff"), str("--json"),
                                      sampleDatabase(), sampleDatabase()};
    // Called directly and not through runCatalogue, because the test has to supply its own device
    // as standard output.
    EXPECT_EQ(tav::catalogue::runCatalogueTool(diffOfTheSample, full, err),
              tav::catalogue::kFileError);
    EXPECT_TRUE(err.data().contains("could not be written: No space left on device"))
        << err.data().toStdString();
}

}  // namespace
