// End-to-end runs of tav-cli on a small fixture database. Where the desktop screens publish a
// value for the same inputs, the JSON must carry exactly that value.

#include "CondenserScreens.h"
#include "Currency.h"
#include "DatabaseSettings.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "NumberText.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;

using tav::Currency;
using tav::ScreenRegistry;

// Unit coolers around the default duty (Chiller * 0.993 between 17 and 24, both ends excluded)
// and condensers around the default condenser duty (CAPACITY * 1.013 between 63 and 91).
const char* const kFixture = R"SQL(
CREATE TABLE Evaporator (MODEL TEXT, Freezer REAL, Chiller REAL, AirCon REAL, FanCurrent TEXT, fanmin REAL,
  FanMin60Hz REAL, athrow REAL, LISTPRICE REAL, LISTPRICEHEATER REAL, DTPRICE REAL, Surface REAL, PC INTEGER,
  FanBlade INTEGER, airflow REAL, finpit REAL, drain TEXT, heater REAL, conninlet TEXT, connoutlet TEXT,
  tubevolume REAL, row INTEGER, FinCode TEXT, fana REAL, fanW REAL, E1 INTEGER, E2 INTEGER, M INTEGER, W INTEGER,
  L INTEGER, H INTEGER, Sound REAL, weight REAL);
INSERT INTO Evaporator VALUES ('TAV2-040-2-36', 12, 18, 27, '3Ph-400V-50Hz', 1380, 1600, 14, 3100, 3600, 120, 150, 3, 400, 12000, 4.5, '1"', 3, '16 mm', '35 mm', 20, 4, 'A', 1.1, 250, 100, 200, 300, 700, 2400, 500, 48, 160);
INSERT INTO Evaporator VALUES ('TAV2-050-3-36', 14, 22, 33, '3Ph-400V-50Hz', 1380, 0, 18, 3900, 4400, 0, 190, 3, 500, 17000, 4.5, '1"', 4, '22 mm', '42 mm', 26, 5, 'C', 1.4, 320, 100, 200, 300, 800, 2800, 560, 50, 190);
INSERT INTO Evaporator VALUES ('TEM-025-4', 10, 17.1, 25, '1Ph-230V-50Hz', 1350, 1550, 9, 2000, 2300, 90, 90, 2, 250, 4000, 4, '3/4"', 2, '12 mm', '22 mm', 10, 3, 'L', 0.5, 90, 80, 150, 200, 600, 1800, 400, 42, 90);
INSERT INTO Evaporator VALUES ('TOB1-063-1-46', 20, 30, 45, '3Ph-400V-50Hz', 1380, 1600, 25, 5200, 5900, 150, 300, 4, 630, 30000, 6, '1 1/4"', 6, '28 mm', '54 mm', 40, 6, 'X', 2.5, 700, 100, 200, 300, 1000, 3800, 700, 55, 300);
CREATE TABLE Condenser (Model TEXT, CAPACITY REAL, FanCurrent TEXT, fan_speed REAL, Fan_Speed60Hz REAL, PRICE REAL,
  PRICEBF REAL, Surface REAL, fan_qty INTEGER, FAN_DIA INTEGER, Airflow REAL, Finpit REAL, TUBE_VOLUME REAL,
  inlet TEXT, Outlet TEXT, Power_amp REAL, Power_Watt REAL, Weight REAL, Sound REAL, W INTEGER, L INTEGER, H INTEGER);
INSERT INTO Condenser VALUES ('TRO-412-3', 65, '3Ph-400V-50Hz', 900, 1080, 4100, 4400, 220, 2, 630, 30000, 2.1, 20, '35 mm', '28 mm', 1.8, 750, 220, 48, 1100, 2500, 1000);
INSERT INTO Condenser VALUES ('TRI-8064-3', 80, '3Ph-400V-50Hz', 900, 1080, 4900, 5200, 260, 4, 560, 36000, 2.1, 25, '42 mm', '35 mm', 1.6, 650, 260, 47, 1100, 3200, 1000);
INSERT INTO Condenser VALUES ('TRE-634-3', 95, '3Ph-400V-50Hz', 900, 1080, 5600, 6000, 300, 4, 630, 40000, 2.1, 30, '42 mm', '35 mm', 1.8, 750, 300, 49, 1100, 3600, 1000);
)SQL";

// Holds both sides of the comparison: run() starts the tool as a process of its own, while
// startScreens() opens the desktop screens inside the test process. Both use the one database
// built for the test.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Built again for each test, after the folder has been found usable.
        m_database = tav::test::makeDatabase(m_folder, QString::fromUtf8(kFixture));
    }

    // The registry and the database location outlive a test. Both are cleared here, before the
    // folder member is destroyed, so that no later test works with screens or a path from this
    // one.
    void TearDown() override {
        ScreenRegistry::instance().reset();
        tav::databaseSettings::setLocation({});
    }

    // Adds the fixture database to a copy of the arguments. The default language writes decimals
    // with a point, which the expected texts rely on; the comma test passes another one. Tests
    // that need a different database call runTool directly.
    ToolRun run(QStringList arguments, const QString& lang = str("en_US.UTF-8")) const {
        arguments << str("--database") << m_database;
        return runTool(arguments, lang);
    }

    // The desktop screens on the same database: the real input screens and list, placeholders
    // for the rest.
    void startScreens() const {
        // The order matters: old screens are dropped first, then the location is set, and only
        // then are the screens registered, so that anything opened afterwards reads the fixture
        // database.
        ScreenRegistry& registry = ScreenRegistry::instance();
        registry.reset();
        tav::databaseSettings::setLocation(m_database);
        tav::registerEvaporatorScreens(registry);
        tav::registerCondenserScreens(registry);
        tav::registerSelectionScreens(registry);
        tav::registerDatasheetScreens(registry);
        // Registered as a function that creates the screen, not as a finished object.
        registry.add(str("Form1"), [] {
            return new tav::PlaceholderScreen(str("Form1"), str("Welcome to TAV"), 9180, 6390);
        });
    }

    static tav::Screen* screen(const char* name) {
        return ScreenRegistry::instance().screen(str(name));
    }

    // Turns a value published by a screen into the text form used in the JSON, so that the two
    // sides can be compared as strings. Currency and double values go through numberToText; other
    // types use their plain text.
    static QString published(const char* screenName, const char* value) {
        const QVariant v = ScreenRegistry::instance().value(str(screenName), str(value));
        // The exact type is checked as well, because canConvert alone can also be true for another
        // type that has a conversion to Currency.
        if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>())
            return tav::numberToText(v.value<Currency>());
        // A double must not fall through to toString() below, whose formatting need not agree with
        // numberToText.
        if (v.userType() == QMetaType::Double)
            return tav::numberToText(v.toDouble());
        return v.toString();
    }

    // Declared before the path that points into it; the fixture database lives in this folder.
    QTemporaryDir m_folder;
    QString m_database;
};

// Checks the tool twice: first against fixed texts, then against the values that the real screens
// publish for the same defaults. The second part catches a tool and a screen that drift apart, the
// first a change made to both.
TEST_F(CliTest, EvaporatorDefaultsAgreeWithTheScreens) {
    const ToolRun cli = run({str("evaporator"), str("--json")});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    const QJsonObject json = cli.json();
    EXPECT_EQ(json[str("path")].toString(), str("evaporator"));
    EXPECT_EQ(json[str("handover")].toString(), str("Form6"));
    EXPECT_TRUE(json[str("messages")].toArray().isEmpty());

    const QJsonObject values = json[str("published")].toObject();
    // Result is the capacity asked for, and ReMin and ReMax span the accepted window around it: 20
    // x 0.85 = 17 and 20 x 1.2 = 24.
    const std::pair<const char*, const char*> expected[] = {
        {"te", "-5.0"},
        {"Dt", "8"},
        {"ChooseFactor", "0.993"},
        {"AirthrowFactor", "1"},
        {"Result", "20"},
        {"ReMin", "17"},
        {"ReMax", "24"},
        {"F2", "1"},
        {"modeltest", "0"},
        {"Choosecap", "1"},
        {"TdNumber", "1"},
        {"FinType", "1"},
        {"ConNumber", "1"},
        {"EvapNumber", "0.993"},
    };
    // The name is added to the failure text because all entries share this one assertion.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(values[str(name)].toString(), str(value)) << name;

    // 18 and 22 kW Chiller rows fall inside 17..24 at 0.993; 17.1 x 0.993 and 30 x 0.993 do not.
    const QJsonObject list = json[str("list")].toObject();
    const QJsonArray rows = list[str("rows")].toArray();
    // The two misses are 17.1 x 0.993 = 16.98, just under 17, and 30 x 0.993 = 29.79, well over
    // 24. The check is fatal since both rows are indexed below.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toArray()[0].toString(), str("TAV2-040-2-36"));
    // The list shows the corrected capacity rounded to two decimals: 18 x 0.993 = 17.874.
    EXPECT_EQ(rows[0].toArray()[1].toString(), str("17.87"));
    EXPECT_EQ(rows[1].toArray()[0].toString(), str("TAV2-050-3-36"));
    EXPECT_EQ(list[str("columns")].toArray().last().toString(), str("DTPRICE"));

    startScreens();
    ScreenRegistry::instance().show(str("Form2"));
    // Stands for the user's confirmation of the untouched defaults. It has to come before the
    // comparisons, which read what Form2 and Form6 have published by then.
    QTest::mouseClick(screen("Form2")->control<QPushButton>(str("Command3")), Qt::LeftButton);
    for (const char* name : {"te", "Dt", "ChooseFactor", "AirthrowFactor", "Result", "ReMin",
                             "ReMax", "F2", "modeltest"})
        EXPECT_EQ(values[str(name)].toString(), published("Form2", name)) << name;
    // These belong to the list, so they are read from Form6 and not from the input screen.
    for (const char* name : {"SQLCOM", "PDF", "pic", "Capacityget", "Doubletray"})
        EXPECT_EQ(list[str(name)].toString(), published("Form6", name)) << name;
    // Without --row the first row, counted from 0, is the current one.
    EXPECT_EQ(list[str("current")].toInt(), 0);
}

TEST_F(CliTest, CondenserDefaultsAgreeWithTheScreens) {
    const ToolRun cli = run({str("condenser"), str("--json")});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    const QJsonObject json = cli.json();
    const QJsonObject values = json[str("published")].toObject();
    // The digits are those of 1.013 held in single precision and then shown as a double, so the
    // expected text is not rounded to 1.013.
    EXPECT_EQ(values[str("HeatResult")].toString(), str("1.01300001144409"));
    EXPECT_EQ(values[str("HeatMax")].toString(), str("91"));
    EXPECT_EQ(values[str("HeatMin")].toString(), str("63"));
    EXPECT_EQ(values[str("TxtTD")].toString(), str("10"));
    EXPECT_EQ(values[str("F2")].toString(), str("2"));

    const QJsonObject list = json[str("list")].toObject();
    const QJsonArray rows = list[str("rows")].toArray();
    // The corrected capacities are 65.845 and 81.04 for the two hits and 96.235 for the miss.
    // Fatal, because both rows are read next.
    ASSERT_EQ(rows.size(), 2);  // 65 and 80 kW; 95 x 1.013 lies above 91
    EXPECT_EQ(rows[0].toArray()[0].toString(), str("TRO-412-3"));
    EXPECT_EQ(rows[1].toArray()[0].toString(), str("TRI-8064-3"));

    startScreens();
    ScreenRegistry::instance().show(str("Form3"));
    // The same sequence as for the evaporator, with Form3 as the input screen; the list again
    // comes from Form6.
    QTest::mouseClick(screen("Form3")->control<QPushButton>(str("Command3")), Qt::LeftButton);
    for (const char* name : {"HeatResult", "HeatMax", "HeatMin", "Amb", "C", "F2", "modeltest"})
        EXPECT_EQ(values[str(name)].toString(), published("Form3", name)) << name;
    for (const char* name : {"SQLCOM", "PDF", "pic", "Capacityget"})
        EXPECT_EQ(list[str(name)].toString(), published("Form6", name)) << name;
}

TEST_F(CliTest, RowOptionMovesTheCurrentRow) {
    // Rows count from 0, so --row 1 selects the second of the two condensers in the default
    // window. The model, picture and capacity published with the list must all follow that row.
    const QJsonObject list = run({str("condenser"), str("--json"), str("--row"), str("1")})
                                 .json()[str("list")]
                                 .toObject();
    EXPECT_EQ(list[str("current")].toInt(), 1);
    EXPECT_EQ(list[str("PDF")].toString(), str("TRI-8064-3"));
    EXPECT_EQ(list[str("pic")].toString(), str("I6"));
    EXPECT_EQ(list[str("Capacityget")].toString(), str("81.04"));  // 80 x 1.013 = 81.04
}

TEST_F(CliTest, SingleUnitModeHandsOverToTheDataSheetWithTheNamedModel) {
    // This model misses the default window, as 17.1 x 0.993 lies below 17. It is listed all the
    // same, so a named model is not held to the capacity limits.
    const ToolRun cli = run({str("evaporator"), str("--json"), str("--model"), str("TEM-025-4")});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    const QJsonObject json = cli.json();
    // A range selection hands over to Form6; a named model goes on to the data sheet, Form5, and
    // sets modeltest to 1.
    EXPECT_EQ(json[str("handover")].toString(), str("Form5"));
    EXPECT_EQ(json[str("published")].toObject()[str("modeltest")].toString(), str("1"));
    const QJsonObject list = json[str("list")].toObject();
    ASSERT_EQ(list[str("rows")].toArray().size(), 1);
    EXPECT_EQ(list[str("PDF")].toString(), str("TEM-025-4"));
    EXPECT_EQ(list[str("pic")].toString(), str("TEM"));
}

TEST_F(CliTest, CondenserSingleUnitModeListsTheNamedModelWithItsSupply) {
    // The message about TD does not make the run fail: the status stays 0 and the list still holds
    // the named unit.
    const ToolRun cli = run({str("condenser"), str("--json"), str("--model"), str("TRE-634-3"),
                             str("--condensing"), str("40")});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    const QJsonObject json = cli.json();
    // TD 5 has no factor, yet single-unit mode opens the data sheet with HeatResult 0.
    EXPECT_EQ(json[str("messages")].toArray(), QJsonArray{str("TD must be between 6 - 16")});
    EXPECT_EQ(json[str("handover")].toString(), str("Form5"));
    EXPECT_EQ(json[str("published")].toObject()[str("HeatResult")].toString(), str("0"));
    const QJsonObject list = json[str("list")].toObject();
    EXPECT_EQ(list[str("PDF")].toString(), str("TRE-634-3"));
    EXPECT_EQ(list[str("rows")].toArray().size(), 1);
    // The model name must reach the query as a parameter, so the published SQL text may not
    // contain it.
    EXPECT_FALSE(list[str("SQLCOM")].toString().contains(str("TRE-634-3")));  // bound, not spliced

    // All condensers of the fixture have the supply 3Ph-400V-50Hz, so the named model with a
    // single-phase supply matches nothing.
    const ToolRun other = run({str("condenser"), str("--json"), str("--model"), str("TRE-634-3"),
                               str("--supply"), str("1Ph-230V-50Hz")});
    EXPECT_EQ(other.json()[str("list")].toObject()[str("rows")].toArray().size(), 0);
    // The data sheet opens on the empty list, says why it has no data and stays closed.
    EXPECT_EQ(other.json()[str("messages")].toArray(),
              (QJsonArray{str("No unit in the range."),
                          str("No data for model TRE-634-3 at this duty.")}));
    // With no row there is no data sheet, which the JSON shows as null.
    EXPECT_TRUE(other.json()[str("datasheet")].isNull());
}

TEST_F(CliTest, AccessoriesAndDefrostPriceTheList) {
    // All price options are set together, so the sum has to take in the heater price, the fin
    // factor and both surcharges. Electric defrost starts from LISTPRICEHEATER, 3600 for the first
    // unit, in place of LISTPRICE, 3100.
    const QJsonObject list =
        run({str("evaporator"), str("--json"), str("--defrost"), str("electric"), str("--klixon"),
             str("--drain-tray"), str("--fin"), str("Blue Coated Fin")})
            .json()[str("list")]
            .toObject();
    // Matched to the character, including the two spaces before DTPRICE and the quoted numbers.
    EXPECT_TRUE(list[str("SQLCOM")].toString().contains(
        str("(LISTPRICEHEATER * '1.03' + '35' +  DTPRICE) as 'Price(USD) with Heater'")))
        << list[str("SQLCOM")].toString().toStdString();
    // TAV2-040-2-36: 3600 x 1.03 + 35 + 120 = 3863
    EXPECT_EQ(list[str("rows")].toArray()[0].toArray()[10].toString(), str("3863.0"));
    // Doubletray is the DTPRICE of the current row, here the first one.
    EXPECT_EQ(list[str("Doubletray")].toString(), str("120"));
}

TEST_F(CliTest, CommaDecimalLocaleReadsAndWritesRegionalNumbers) {
    // The capacity is typed with a comma, as a user of this locale would; read correctly, it moves
    // the window.
    const ToolRun cli =
        run({str("evaporator"), str("--json"), str("--capacity"), str("12,5")}, str("de_DE.UTF-8"));
    ASSERT_EQ(cli.exitCode, 0) << cli.err.constData();
    const QJsonObject values = cli.json()[str("published")].toObject();
    // 12.5 x 0.85 = 10.625 and 12.5 x 1.2 = 15. A comma taken for a thousands separator would have
    // given a window ten times as large.
    EXPECT_EQ(values[str("ReMin")].toString(), str("10,625"));
    EXPECT_EQ(values[str("ReMax")].toString(), str("15"));
    EXPECT_EQ(values[str("te")].toString(), str("-5,0"));
}

TEST_F(CliTest, StayingOnTheInputScreenExitsWithOneAndNoList) {
    // 60 lies outside the limits named in the message below, so the duty never leaves the input
    // screen.
    const ToolRun cli = run({str("evaporator"), str("--json"), str("--condensing"), str("60")});
    EXPECT_EQ(cli.exitCode, 1);
    const QJsonObject json = cli.json();
    EXPECT_EQ(json[str("handover")].toString(), str("none"));
    // The list is null and not an object with no rows, which sets a duty that stayed apart from a
    // search that found nothing.
    EXPECT_TRUE(json[str("list")].isNull());
    EXPECT_EQ(json[str("messages")].toArray(),
              QJsonArray{str("Condenser Tempeture limit 30 to 55")});
}

TEST_F(CliTest, MessagesComeInTheOrderTheScreensShowThem) {
    // Typing -30 into the air-inlet box advises the drain tray once; air defrost at -30 warns of
    // frost; the TD of 25 K then has no key in the chiller band.
    const ToolRun cli = run({str("evaporator"), str("--json"), str("--air-inlet"), str("-30")});
    EXPECT_EQ(cli.exitCode, 1);
    // Array comparison includes the order and the count, so a repeated drain-tray advice fails
    // too. The TD of 25 is the distance from the air inlet at -30 to the default evaporating
    // temperature of -5.
    const QJsonArray expected{str("Double Insulated Drain Tray is recommended"),
                              str("Risk of frosting! Defrost Recommended!"),
                              str("TD should be between 4.5 - 12.0")};
    EXPECT_EQ(cli.json()[str("messages")].toArray(), expected);
}

TEST_F(CliTest, UsageErrorsListTheAllowedItems) {
    // An unknown item must be answered with the items on offer, so the user can correct the call
    // from the message alone.
    const ToolRun refrigerant = run({str("evaporator"), str("--refrigerant"), str("R12")});
    EXPECT_EQ(refrigerant.exitCode, 2);
    EXPECT_TRUE(refrigerant.err.contains("R134a, R507, R22, R404a")) << refrigerant.err.constData();

    // --klixon is accepted together with electric defrost in the price test, but refused here
    // where no defrost is given.
    EXPECT_EQ(run({str("evaporator"), str("--klixon")}).exitCode, 2);
    // --supply is an option of the condenser path, so the evaporator refuses it even with a supply
    // that occurs in the fixture.
    EXPECT_EQ(run({str("evaporator"), str("--supply"), str("3Ph-400V-50Hz")}).exitCode, 2);
    EXPECT_EQ(run({str("condenser"), str("--ambient"), str("51")}).exitCode, 2);
    EXPECT_EQ(run({str("condenser"), str("--bogus")}).exitCode, 2);
    EXPECT_EQ(run({str("pump")}).exitCode, 2);
    // For a model the allowed items come from the database: TRE-634-3 is a row of the fixture.
    const ToolRun model = run({str("condenser"), str("--model"), str("TRX-1")});
    EXPECT_EQ(model.exitCode, 2);
    EXPECT_TRUE(model.err.contains("TRE-634-3")) << model.err.constData();
}

TEST_F(CliTest, MissingDatabaseExitsWithThree) {
    // Uses runTool directly because run() would append the existing fixture database. The message
    // must name the file that was asked for.
    const ToolRun missing =
        runTool({str("condenser"), str("--database"), m_folder.filePath(str("none.db"))});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains("none.db")) << missing.err.constData();
}

TEST_F(CliTest, HumanReadableOutputPrintsMessagesToStandardError) {
    // Without --json a message goes to standard error as plain text. The comparison is exact, so a
    // prefix or a further line would fail.
    const ToolRun cli = run({str("evaporator"), str("--condensing"), str("60")});
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_EQ(cli.err, QByteArray("Condenser Tempeture limit 30 to 55\n"));
    // The list itself goes to standard output. TRO-412-3 is the first condenser in the default
    // window, so its name shows that rows follow the heading.
    const ToolRun listed = run({str("condenser")});
    EXPECT_TRUE(listed.out.contains("Model")) << listed.out.constData();
    EXPECT_TRUE(listed.out.contains("TRO-412-3"));
}

}  // namespace
