// The hostile-input table of tav-cli: each case a command line an attacker or a careless script
// might give (the batch file's own table is in BatchTest), with the exit status it must end with
// and a message that names the problem. No case may crash, hang or quote a 100,000-character value
// back in full.

#include "CommandRun.h"
#include "CsvReader.h"
#include "ProductDatabase.h"
#include "SingleUnitQueries.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

using tav::test::runTool;
using tav::test::ToolRun;

using tav::test::str;

// Runs the tool with unusual command lines and batch files and checks the exit status, the message
// and the size of what it prints. The main table holds arguments with placeholders; the fixture
// makes the databases they stand for, the test writes the batch file, swaps in the real paths and
// starts the tool. A second table runs pairs of command lines that spell one number differently
// and expects equal JSON. The single tests at the end cover the model list, a very long
// temperature, and how messages appear as text and as JSON.
const QString kLong = QString(100000, u'7');
// One character more than a text box holds.
const QString kOverBox = QString(tav::cli::kBoxCapacity + 1, u'x');

// The message for a text option one character longer than its box holds.
std::string overBox(const char* option) {
    // A quoted value is cut after 40 characters and followed by its full length. The lengths are
    // written out here, while kOverBox is computed from kBoxCapacity, so a change of that constant
    // must be carried into this text by hand.
    return option + (" \"" + std::string(40, 'x') +
                     "...\" (32768 characters) is longer than its box holds (32767 characters)");
}

// The rows fill the members by position, so the order of the members matters. The last two have
// defaults; a row that sets lang must also give csv, as the German rows do with an empty {}.
struct HostileCase {
    const char* name;
    QStringList arguments;  // "<db>" stands for the sample database, "<empty-db>" for one
                            // without models, "<folder>" for a folder, "<csv>" for a batch file
                            // holding csv
    int exitCode;
    // Any part of the message is enough, since the test looks for it anywhere in standard error; a
    // row can give just the start of a quoted value, such as --air-inlet "7777.
    std::string message;  // on standard error
    QByteArray csv = {};
    const char* lang = "en_US.UTF-8";
};

// gtest finds this overload through the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// gtest builds a new fixture for each case, so every case has its own folder and databases, and
// nothing one case writes there can reach the next.
class HostileInputTest : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Both tables exist but hold no rows, so the database can be opened and queried and the
        // refusal has to come from the empty model list.
        m_emptyDatabase =
            tav::test::makeDatabase(m_folder,
                                    str("CREATE TABLE Evaporator (MODEL TEXT, FanCurrent TEXT);\n"
                                        "CREATE TABLE Condenser (Model TEXT, FanCurrent TEXT)"),
                                    str("empty.db"));
        m_garbageDatabase = m_folder.filePath(str("garbage.db"));
        // The file begins with the words an SQLite file begins with and goes on with 3000 equal
        // filler bytes, so it exists and is a regular file, and the run has to fail on its
        // content. The QFile closes, and so flushes, when SetUp returns.
        QFile garbage(m_garbageDatabase);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray("SQLite format 3") + QByteArray(3000, '\x9c'));
    }

    // Turns a row's arguments into the ones passed to the tool. The table is built before any
    // fixture exists, so paths in the temporary folder can only be filled in here. A placeholder
    // is replaced only when it is the whole argument; inside a longer one, such as
    // --database=<folder>, it would reach the tool as it stands.
    QStringList resolved(const QStringList& arguments) const {
        QStringList out;
        bool database = false;
        for (const QString& a : arguments) {
            if (a == u"<empty-db>")
                out << m_emptyDatabase;
            else if (a == u"<folder>")
                out << m_folder.path();
            else if (a == u"<missing-db>")
                out << m_folder.filePath(str("none.db"));
            else if (a == u"<garbage-db>")
                out << m_garbageDatabase;
            else if (a == u"<first-condenser>")
                out << firstCondenser();
            else if (a == u"<csv>")
                out << m_folder.filePath(str("batch.csv"));
            else
                out << a;
            // The test is on the argument as the table spells it, and only the two-argument form
            // counts. A row written with --database= would still get the sample database appended.
            database = database || a == u"--database";
        }
        // Rows that name no database run on the sample catalogue, batch rows included.
        if (!database)
            out << str("--database") << tav::test::sampleDatabase();
        return out;
    }

    // The --supply cases need a model the catalogue really offers, or the run could end at the
    // model instead. Reading it from the database keeps the table free of a fixed name; the sample
    // must hold at least one condenser. The database is opened only for rows that use the
    // placeholder.
    static QString firstCondenser() {
        const auto database = tav::openProductDatabase(tav::test::sampleDatabase());
        return database->query(str("Select Model From Condenser ORDER BY Model"))
            .value(0, 0)
            .toString();
    }

    // Owns all files of the case and removes them with the fixture; the two paths below point into
    // it.
    QTemporaryDir m_folder;
    QString m_emptyDatabase;
    QString m_garbageDatabase;
};

TEST_P(HostileInputTest, EndsWithItsStatusAndNamesTheProblem) {
    const HostileCase& c = GetParam();
    // The batch file is written for every case, empty when the row gives no csv, which does no
    // harm to rows that never name it. Comparing the written size catches a short write, and
    // closing flushes the bytes before the tool reads them.
    QFile csv(m_folder.filePath(str("batch.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    ASSERT_EQ(csv.write(c.csv), c.csv.size());
    csv.close();
    const ToolRun run = runTool(resolved(c.arguments), str(c.lang));
    // Only the first 400 bytes are shown on failure, so a run that does print a huge value does
    // not flood the test log.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.left(400).constData();
    EXPECT_TRUE(run.err.contains(c.message.c_str())) << run.err.left(400).constData();
    // The bound proves that long values are cut: the shortest oversized option text here has
    // 32,768 characters, so quoting it once in full would already break it.
    EXPECT_LT(run.err.size(), 2000);
}

// Status 2 stands for refused arguments or batch content, 3 for a database that cannot be used,
// and 1 for a calculation that ended without a result. The supply of 20,000 euro signs fits the
// box of 32,767 characters but takes 60,000 bytes in UTF-8, so it meets a later limit. "12.500"
// under German could be 12.5 or 12500 and is refused rather than guessed. The table uses kLong and
// kOverBox while it is being initialised, so both must stay defined above it.
const HostileCase kHostileCases[] = {
    {"LongEvaporating",
     {str("evaporator"), str("--evaporating"), kLong},
     2,
     "--evaporating \"7777777777777777777777777777777777777777...\" (100000 characters) is longer "
     "than its box holds (32767 characters)"},
    {"LongAirInlet", {str("evaporator"), str("--air-inlet"), kLong}, 2, "--air-inlet \"7777"},
    {"LongCapacity", {str("condenser"), str("--capacity"), kLong}, 2, "--capacity \"7777"},
    {"LongSupply",
     {str("condenser"), str("--model"), str("<first-condenser>"), str("--supply"), kLong},
     2,
     "--supply \"7777"},
    {"SupplyPatternTooLongForTheDatabase",
     {str("condenser"), str("--model"), str("<first-condenser>"), str("--supply"),
      QString(20000, QChar(0x20AC))},
     2,
     "is too long to match a power supply"},
    {"SqlQuotesInARefrigerant",
     {str("evaporator"), str("--refrigerant"), str("R22' OR '1'='1")},
     2,
     "--refrigerant \"R22' OR '1'='1\" is not offered; choose one of: R134a"},
    {"EmptyDefrost",
     {str("evaporator"), str("--defrost"), str("")},
     2,
     "--defrost \"\" is not offered; choose one of: air, electric, hotgas"},
    {"NegativeRow",
     {str("condenser"), str("--row"), str("-1")},
     2,
     "--row \"-1\" is not a row number from 0"},
    {"RowBeyondTheList",
     {str("condenser"), str("--row"), str("99999")},
     2,
     "--row 99999: the list has"},
    {"AmbientOverflow",
     {str("condenser"), str("--ambient"), str("1e308")},
     2,
     "--ambient \"1e308\" is not offered; choose one of: 25, 26"},
    {"UnreadableEvaporating",
     {str("evaporator"), str("--evaporating"), str("abc")},
     2,
     "--evaporating: \"abc\" is not a number"},
    {"UnreadableAirInlet",
     {str("evaporator"), str("--air-inlet"), str("1e")},
     2,
     "--air-inlet: \"1e\" is not a number"},
    // Numbers: the whole text, finite, in the "." form or the regional format.
    {"CondensingWithACommaUnderEnglish",
     {str("evaporator"), str("--condensing=47,5")},
     2,
     "--condensing: \"47,5\" is not a number"},
    {"CondenserCondensingLetters",
     {str("condenser"), str("--condensing"), str("abc")},
     2,
     "--condensing: \"abc\" is not a number"},
    {"CapacityLetters",
     {str("evaporator"), str("--capacity=abc")},
     2,
     "--capacity: \"abc\" is not a number"},
    {"CondenserCapacityLeadingNumberOnly",
     {str("condenser"), str("--capacity"), str("12kW")},
     2,
     "--capacity: \"12kW\" is not a number"},
    {"CapacityBeyondTheLargestDouble",
     {str("evaporator"), str("--capacity"), str("1e309")},
     2,
     "--capacity: \"1e309\" is not a number"},
    {"CapacityNaN",
     {str("condenser"), str("--capacity"), str("nan")},
     2,
     "--capacity: \"nan\" is not a number"},
    {"EvaporatingInfinite",
     {str("evaporator"), str("--evaporating=-inf")},
     2,
     "--evaporating: \"-inf\" is not a number"},
    {"EmptyCapacity",
     {
         str("condenser"),
         str("--capacity="),
     },
     2,
     "--capacity: \"\" is not a number"},
    {"EmptyAirInlet",
     {str("evaporator"), str("--air-inlet"), str("")},
     2,
     "--air-inlet: \"\" is not a number"},
    {"AmbientLetters",
     {str("condenser"), str("--ambient"), str("warm")},
     2,
     "--ambient: \"warm\" is not a number"},
    {"AltitudeWithUnit",
     {str("condenser"), str("--altitude"), str("100m")},
     2,
     "--altitude: \"100m\" is not a number"},
    {"RowLetters",
     {str("condenser"), str("--row"), str("first")},
     2,
     "--row: \"first\" is not a number"},
    {"RowFraction",
     {str("condenser"), str("--row"), str("1.5")},
     2,
     "--row \"1.5\" is not a row number from 0"},
    {"GermanDotThatMayGroupDigits",
     {str("evaporator"), str("--capacity"), str("12.500")},
     2,
     "--capacity: \"12.500\" is ambiguous: 12,5 with \".\" as the decimal point, 12500 with "
     "\".\" grouping digits; write 12,5 or 12500",
     {},
     "de_DE.UTF-8"},
    {"EnglishCommaUnderGerman",
     {str("condenser"), str("--capacity"), str("1,000.5")},
     2,
     "--capacity: \"1,000.5\" is not a number",
     {},
     "de_DE.UTF-8"},
    // Texts longer than their boxes.
    {"ProjectOverItsBox",
     {str("evaporator"), str("--select"), str("--project"), kOverBox},
     2,
     overBox("--project")},
    {"CustomerOverItsBox",
     {str("condenser"), str("--select"), str("--customer"), kOverBox},
     2,
     overBox("--customer")},
    {"ExtraOverItsBox",
     {str("evaporator"), str("--select"), str("--extra"), kOverBox},
     2,
     overBox("--extra")},
    {"OwnPriceOverItsBox",
     {str("condenser"), str("--select"), str("--own-price"), kOverBox},
     2,
     overBox("--own-price")},
    {"ModelOverItsBox", {str("evaporator"), str("--model"), kOverBox}, 2, overBox("--model")},
    {"SupplyOverItsBox",
     {str("evaporator"), str("--model"), str("X"), str("--supply"), kOverBox},
     2,
     overBox("--supply")},
    {"FinOverItsBox", {str("evaporator"), str("--fin"), kOverBox}, 2, overBox("--fin")},
    // Batch files.
    {"BatchCellWithANul",
     {str("batch"), str("<csv>")},
     2,
     "batch.csv line 2: cell 2 holds a NUL character",
     QByteArray("path,capacity\nevaporator,2") + '\0' + "0\ncondenser,\n"},
    {"BatchRowOverOneMiB",
     {str("batch"), str("<csv>")},
     2,
     "batch.csv line 2: the row is longer than 1 MiB",
     "path,id\nevaporator," + QByteArray(tav::cli::kMaxRecordBytes, 'x') + "\ncondenser,\n"},
    {"BatchIdOverItsBox",
     {str("batch"), str("<csv>")},
     2,
     "batch.csv line 2: the id \"xxxx",
     "path,id\nevaporator," + QByteArray(tav::cli::kBoxCapacity + 1, 'x') + "\n"},
    {"BatchCapacityCellLetters",
     {str("batch"), str("<csv>")},
     2,
     "batch.csv line 3: --capacity: \"abc\" is not a number",
     "path,capacity\nevaporator,12.5\ncondenser,abc\n"},
    {"BatchFromDevZero",
     {str("batch"), str("/dev/zero")},
     2,
     "/dev/zero line 1: the row is longer than 1 MiB and does not end within 16 MiB"},
    {"BatchTabSeparated",
     {str("batch"), str("<csv>")},
     2,
     "(the cells seem to be separated by tabs; a batch file separates them by \",\" or \";\")",
     "path\tcapacity\nevaporator\t12.5\n"},
    {"CapacityBeyondCurrency",
     {str("evaporator"), str("--capacity"), str("99999999999999999999")},
     1,
     "Calculate ended: the capacity \"99999999999999999999\" is out of range."},
    {"DatabaseIsAFolder",
     {str("condenser"), str("--database"), str("<folder>")},
     3,
     "is a folder, not a database file."},
    {"MissingDatabase", {str("condenser"), str("--database"), str("<missing-db>")}, 3, "none.db"},
    {"DamagedDatabase",
     {str("condenser"), str("--database"), str("<garbage-db>")},
     3,
     "garbage.db"},
    {"DatabaseWithoutName",
     {str("condenser"), str("--database"), str("")},
     2,
     "--database needs a file name"},
    {"ModelOnADatabaseWithoutModels",
     {str("condenser"), str("--model"), str("X"), str("--database"), str("<empty-db>")},
     2,
     "--model \"X\" is not offered: the product database lists no models"},
    // Qt itself would abort on a window system it cannot load.
    {"PdfOnAMissingWindowSystem",
     {str("evaporator"), str("--pdf"), str("<folder>"), str("-platform"), str("nonexistent")},
     2,
     "tav-cli: the window system \"nonexistent\" is not available (installed: "},
};

// The last argument supplies the test names, and gtest accepts only unique, non-empty names made
// of ASCII letters, digits and underscores; a new row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(CommandLine, HostileInputTest, ::testing::ValuesIn(kHostileCases),
                         tav::test::CaseName());

// A number in the "." form or in the regional format, grouped or not, is the same duty on both
// paths: the run gives the very object of the plain number.
struct SameNumberCase {
    const char* name;
    const char* lang;
    // The two lists should differ only in how the numbers are spelled. Any other difference would
    // make the comparison meaningless.
    QStringList given;
    QStringList plain;
};

void PrintTo(const SameNumberCase& c, std::ostream* os) {
    *os << c.name;
}

class SameNumberTest : public ::testing::TestWithParam<SameNumberCase> {};

TEST_P(SameNumberTest, GivesTheObjectOfThePlainNumber) {
    const SameNumberCase& c = GetParam();
    const QStringList common{str("--json"), str("--database"), tav::test::sampleDatabase()};
    // Both runs use the same language, so the spelling of the number is the only thing that can
    // change the result.
    const ToolRun given = runTool(c.given + common, str(c.lang));
    const ToolRun plain = runTool(c.plain + common, str(c.lang));
    // The status is compared with the other run's and not with 0, because the case is about equal
    // treatment, not about whether the duty finds a unit.
    EXPECT_EQ(given.exitCode, plain.exitCode) << given.err.constData();
    // Without this check two runs that both failed to print JSON would compare equal and the case
    // would pass.
    ASSERT_FALSE(plain.json().isEmpty()) << plain.err.constData();
    EXPECT_EQ(given.json(), plain.json()) << given.out.left(400).constData();
}

// "1.000,5" has one reading under German, 1000.5, because the comma settles what the point means.
// In "-25.5" and "47.5" a single digit follows the point, which cannot be a group of three, so the
// point is the decimal one. "8.5e1" is 85, and row "1.0" counts as the whole number 1, whereas the
// table above has "1.5" refused as a row.
const SameNumberCase kSameNumberCases[] = {
    {"GroupedGermanCapacityOfAUnitCooler",
     "de_DE.UTF-8",
     {str("evaporator"), str("--capacity"), str("1.000,5")},
     {str("evaporator"), str("--capacity"), str("1000,5")}},
    {"GroupedGermanCapacityOfACondenser",
     "de_DE.UTF-8",
     {str("condenser"), str("--capacity"), str("1.000,5")},
     {str("condenser"), str("--capacity"), str("1000,5")}},
    {"DotFormTemperaturesUnderGerman",
     "de_DE.UTF-8",
     {str("evaporator"), str("--evaporating"), str("-25.5"), str("--air-inlet"), str("-18.5"),
      str("--condensing"), str("47.5"), str("--select")},
     {str("evaporator"), str("--evaporating"), str("-25,5"), str("--air-inlet"), str("-18,5"),
      str("--condensing"), str("47,5"), str("--select")}},
    {"DotFormCondensingOfACondenserUnderGerman",
     "de_DE.UTF-8",
     {str("condenser"), str("--condensing"), str("47.5")},
     {str("condenser"), str("--condensing"), str("47,5")}},
    {"ExponentCapacity",
     "en_US.UTF-8",
     {str("condenser"), str("--capacity"), str("8.5e1")},
     {str("condenser"), str("--capacity"), str("85")}},
    {"GroupedEnglishCapacity",
     "en_US.UTF-8",
     {str("evaporator"), str("--capacity"), str("1,000.5")},
     {str("evaporator"), str("--capacity"), str("1000.5")}},
    {"AmbientWithDecimals",
     "en_US.UTF-8",
     {str("condenser"), str("--ambient"), str("40.0")},
     {str("condenser"), str("--ambient"), str("40")}},
    {"AltitudeInTheRegionalFormat",
     "de_DE.UTF-8",
     {str("condenser"), str("--altitude"), str("200,0")},
     {str("condenser"), str("--altitude"), str("200")}},
    {"RowWithDecimals",
     "en_US.UTF-8",
     {str("condenser"), str("--row"), str("1.0")},
     {str("condenser"), str("--row"), str("1")}},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, SameNumberTest, ::testing::ValuesIn(kSameNumberCases),
                         tav::test::CaseName());

// The expected text is built from the same model query the program's library offers, so the test
// follows the sample catalogue when its models change.
TEST(HostileModelTest, AnUnknownModelListsTwentyModelsAndCountsTheRest) {
    const auto database = tav::openProductDatabase(tav::test::sampleDatabase());
    const tav::BoundQuery query = tav::modelListQuery(tav::UnitTable::Evaporator);
    const tav::QueryResult result = database->query(query.sql, query.parameters);
    // With 20 models or fewer there would be no remainder to count, and the loop below would read
    // past the last row.
    ASSERT_GT(result.rowCount(), 20);
    QStringList first;
    for (int row = 0; row < 20; ++row) first << result.value(row, 0).toString();

    const ToolRun run = runTool({str("evaporator"), str("--model"), str("TAV9"), str("--database"),
                                 tav::test::sampleDatabase()});
    EXPECT_EQ(run.exitCode, 2);
    // With 25 models the text would end in "and 5 more". The arg call applies only to the last
    // piece, so a "%" in a model name is left alone.
    const QString expected = str("tav-cli: --model \"TAV9\" is not offered; choose one of: ") +
                             first.join(str(", ")) +
                             str(" and %1 more\n").arg(result.rowCount() - 20);
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(expected)) << run.err.constData();
}

// The model list is matched exactly: the lookup of one model must not widen it to another letter
// case or to a pattern, on either path.
TEST(HostileModelTest, OnlyAModelAsTheListSpellsItIsOffered) {
    // The sample catalogue lists TAV1-030-1-14 and TRA-634-3.
    for (const auto& [path, model] : {std::pair{str("evaporator"), str("tav1-030-1-14")},
                                      std::pair{str("evaporator"), str("TAV1-030-1-1%")},
                                      std::pair{str("condenser"), str("TRA-634-_")}}) {
        // Each spelling would find a listed model under SQL LIKE: SQLite ignores ASCII letter case
        // there, "%" stands for any run of characters and "_" for exactly one, so "TRA-634-_"
        // would match TRA-634-3. The refusal shows that the comparison is exact.
        const ToolRun run =
            runTool({path, str("--model"), model, str("--database"), tav::test::sampleDatabase()});
        EXPECT_EQ(run.exitCode, 2) << model.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(
            str("tav-cli: --model \"%1\" is not offered; choose one of: ").arg(model)))
            << run.err.constData();
    }
}

TEST(HostileReplayTest, APastedLongTemperatureAnswersWithoutReplayingEveryPrefix) {
    // A temperature as long as its box holds is entered in one change, not typed: the run ends at
    // once instead of reading each of its 32,767 prefixes.
    const QString longNumber = str("-30.") + QString(32763, u'0');
    // The value has 4 + 32,763 = 32,767 characters, the most the box takes, so it passes the
    // length check and reaches the calculation.
    const ToolRun run = runTool({str("evaporator"), str("--json"), str("--air-inlet"), longNumber,
                                 str("--database"), tav::test::sampleDatabase()});
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    const QJsonArray messages = run.json()[str("messages")].toArray();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages[0].toString(), str("Double Insulated Drain Tray is recommended"));
    // Had the prefixes been replayed, "-30" and "-30." would each have given the advice and the
    // second message would repeat the first. If there is only one message, reading index 1 of the
    // constant array gives an undefined value whose text is empty, so the check still holds.
    EXPECT_NE(messages[1].toString(), str("Double Insulated Drain Tray is recommended"));
}

TEST(HumanReadableMessagesTest, IdenticalMessagesInARowArePrintedOnceWithTheirCount) {
    // Typing -3000 advises the drain tray at -30, -300 and -3000.
    const QStringList arguments{str("evaporator"), str("--air-inlet"), str("-3000"),
                                str("--database"), tav::test::sampleDatabase()};
    // The prefix "-3" gives no advice, so the count is 3 although the number has four digits. Only
    // neighbouring repeats are merged, and the check on the start of the text also fixes the order
    // of the two messages.
    const ToolRun text = runTool(arguments);
    EXPECT_TRUE(
        text.err.startsWith("Double Insulated Drain Tray is recommended (3 times)\n"
                            "Risk of frosting! Defrost Recommended!\n"))
        << text.err.constData();
    const ToolRun json = runTool(QStringList(arguments) << str("--json"));
    const QJsonArray messages = json.json()[str("messages")].toArray();
    // JSON keeps every repeat as its own entry, unlike the text output. The size is checked first
    // so that the loop reads only entries that exist.
    ASSERT_GE(messages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(messages[i].toString(), str("Double Insulated Drain Tray is recommended"));
}

// The capacity is a finite number, so it is not refused as unreadable with status 2, as 1e309 is;
// it fails later, inside the calculation, with status 1.
TEST(HumanReadableMessagesTest, AQuietEndIsExplainedAndTheJsonSaysItInEnded) {
    // A number the calculation's fixed-point values cannot hold ends Calculate quietly.
    const QStringList arguments{str("evaporator"), str("--capacity"), str("99999999999999999999"),
                                str("--database"), tav::test::sampleDatabase()};
    const QString ended =
        str("Calculate ended: the capacity \"99999999999999999999\" is out of range.");
    const ToolRun text = runTool(arguments);
    EXPECT_EQ(text.exitCode, 1);
    // Equality instead of a search proves that the explanation is the only thing on standard
    // error.
    EXPECT_EQ(text.err, ended.toUtf8() + "\n");
    const ToolRun json = runTool(QStringList(arguments) << str("--json"));
    EXPECT_EQ(json.json()[str("ended")].toString(), ended);
    // The reason stands in "ended" alone; a script that reads only the messages would see nothing
    // for this run.
    EXPECT_TRUE(json.json()[str("messages")].toArray().isEmpty());

    // The counterpart without the oversized capacity: the run starts from the tool's own duty, and
    // "ended" must then be null.
    const ToolRun handedOver =
        runTool({str("evaporator"), str("--json"), str("--database"), tav::test::sampleDatabase()});
    EXPECT_TRUE(handedOver.json()[str("ended")].isNull());
}

}  // namespace
