// The hostile-input table of tav-cli: each case a command line an attacker or a careless script
// might give (the batch file's own table is in BatchTest), with the exit status it must end with
// and a message that names the problem. No case may crash, hang or quote a 100,000-character value
// back in full.

#include "ProductDatabase.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;
using tav::test::ToolRun;

using tav::test::str;

const QString kLong = QString(100000, u'7');

struct HostileCase {
    const char* name;
    QStringList arguments;  // "<db>" stands for the sample database, "<empty-db>" for one
                            // without models, "<folder>" for a folder
    int exitCode;
    const char* message;  // on standard error
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_emptyDatabase =
            tav::test::makeDatabase(m_folder,
                                    str("CREATE TABLE Evaporator (MODEL TEXT, FanCurrent TEXT);\n"
                                        "CREATE TABLE Condenser (Model TEXT, FanCurrent TEXT)"),
                                    str("empty.db"));
        m_garbageDatabase = m_folder.filePath(str("garbage.db"));
        QFile garbage(m_garbageDatabase);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray("SQLite format 3") + QByteArray(3000, '\x9c'));
    }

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
            else
                out << a;
            database = database || a == u"--database";
        }
        if (!database)
            out << str("--database") << tav::test::sampleDatabase();
        return out;
    }

    static QString firstCondenser() {
        const auto database = tav::openProductDatabase(tav::test::sampleDatabase());
        return database->query(str("Select Model From Condenser ORDER BY Model"))
            .value(0, 0)
            .toString();
    }

    QTemporaryDir m_folder;
    QString m_emptyDatabase;
    QString m_garbageDatabase;
};

TEST_P(HostileInputTest, EndsWithItsStatusAndNamesTheProblem) {
    const HostileCase& c = GetParam();
    const ToolRun run = runTool(resolved(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.left(400).constData();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.left(400).constData();
    EXPECT_LT(run.err.size(), 2000);
}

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
     1,
     "Calculate ended: the evaporating temperature \"abc\" is not a number."},
    {"UnreadableAirInlet",
     {str("evaporator"), str("--air-inlet"), str("1e")},
     1,
     "Calculate ended: the air-inlet temperature \"1e\" is not a number."},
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
};

INSTANTIATE_TEST_SUITE_P(CommandLine, HostileInputTest, ::testing::ValuesIn(kHostileCases),
                         tav::test::CaseName());

TEST(HostileReplayTest, APastedLongTemperatureAnswersWithoutReplayingEveryPrefix) {
    // A temperature as long as its box holds is entered in one change, not typed: the run ends at
    // once instead of reading each of its 32,767 prefixes.
    const QString longNumber = str("-30.") + QString(32763, u'0');
    const ToolRun run = runTool({str("evaporator"), str("--json"), str("--air-inlet"), longNumber,
                                 str("--database"), tav::test::sampleDatabase()});
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    const QJsonArray messages = run.json()[str("messages")].toArray();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages[0].toString(), str("Double Insulated Drain Tray is recommended"));
    EXPECT_NE(messages[1].toString(), str("Double Insulated Drain Tray is recommended"));
}

TEST(HumanReadableMessagesTest, IdenticalMessagesInARowArePrintedOnceWithTheirCount) {
    // Typing -3000 advises the drain tray at -30, -300 and -3000.
    const QStringList arguments{str("evaporator"), str("--air-inlet"), str("-3000"),
                                str("--database"), tav::test::sampleDatabase()};
    const ToolRun text = runTool(arguments);
    EXPECT_TRUE(
        text.err.startsWith("Double Insulated Drain Tray is recommended (3 times)\n"
                            "Risk of frosting! Defrost Recommended!\n"))
        << text.err.constData();
    const ToolRun json = runTool(QStringList(arguments) << str("--json"));
    const QJsonArray messages = json.json()[str("messages")].toArray();
    ASSERT_GE(messages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(messages[i].toString(), str("Double Insulated Drain Tray is recommended"));
}

TEST(HumanReadableMessagesTest, AQuietEndIsExplainedAndTheJsonSaysItInEnded) {
    const QStringList arguments{str("evaporator"), str("--evaporating"), str("abc"),
                                str("--database"), tav::test::sampleDatabase()};
    const ToolRun text = runTool(arguments);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(
        text.err,
        QByteArray("Calculate ended: the evaporating temperature \"abc\" is not a number.\n"));
    const ToolRun json = runTool(QStringList(arguments) << str("--json"));
    EXPECT_EQ(json.json()[str("ended")].toString(),
              str("Calculate ended: the evaporating temperature \"abc\" is not a number."));
    EXPECT_TRUE(json.json()[str("messages")].toArray().isEmpty());

    const ToolRun handedOver =
        runTool({str("evaporator"), str("--json"), str("--database"), tav::test::sampleDatabase()});
    EXPECT_TRUE(handedOver.json()[str("ended")].isNull());
}

}  // namespace
