/*
 * Checks which catalogue models a unit-cooler or condenser query lists, in what order, and what
 * the list then shows and publishes. The fixture fills a temporary database for a test, a small
 * builder sets up the query fields, and build(locale) turns them into an optional SelectionQuery
 * that run() executes into a SelectionList. Parameterised suites then read that list for its
 * models, cell texts, current row, drain-tray message and headings. The expected rows depend on
 * the fixture catalogue, so a changed capacity, price or supply there can move models in or out of
 * several suites at once. Locale and program language are switched through scoped objects, which
 * have to be alive while the list is run or read.
 */
#include "SelectionList.h"

#include "CondenserQuery.h"
#include "EvaporatorQuery.h"
#include "FixtureCatalogue.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

// Query bounds and expected capacities both pass through this conversion, so a comparison such as
// 12.35 against a published capacity is made between Currency values and not between raw doubles.
Currency currency(double value) {
    return Currency::fromDouble(value);
}

using tav::test::texts;

// Base query for the unit-cooler cases; a case overrides single fields afterwards. The factor
// multiplies the catalogue capacity before it is compared with min and max: GAF-100 at 17.01 is
// inside 17 to 24 with factor 1, but 17.01 x 0.993 = 16.89 drops out. The drain tray, defrost and
// single-unit fields keep their defaults, so a changed default would alter these cases.
EvaporatorQuery chillerWindow(double factor, double min, double max) {
    EvaporatorQuery q;
    q.evaporatingTemperature = QStringLiteral("-5");
    q.chooseFactor = currency(factor);
    q.airthrowFactor = currency(1);
    q.reMin = currency(min);
    q.reMax = currency(max);
    q.power = QStringLiteral("50 Hz");
    q.fin = QStringLiteral("Aluminium Fin");
    return q;
}

// Condenser counterpart with a fixed window of 63 to 91, so a case moves models across the bounds
// by changing the factor instead of the limits.
CondenserQuery condenserWindow(double factor, const char* fin, const char* power) {
    CondenserQuery q;
    q.heatResult = factor;
    q.heatMin = 63;
    q.heatMax = 91;
    q.fin = QString::fromLatin1(fin);
    q.power = QString::fromLatin1(power);
    return q;
}

// Shared by the plain TEST_F cases and, as a base class, by the parameterised suites. GoogleTest
// creates a new object for each test, so no test sees another's database or current row.
class SelectionListFixture : public ::testing::Test {
protected:
    // The folder check has to be fatal, because the database is created inside that folder and the
    // tests dereference m_database without a check of their own.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_database = openProductDatabase(test::makeDatabase(m_folder, test::fixtureCatalogueSql()));
    }

    // A fatal ASSERT cannot be used in a function that returns a value, so a query that failed to
    // build is recorded as a failure and the list stays empty. Callers that index rows therefore
    // guard the row count or row number themselves.
    SelectionList run(const std::optional<SelectionQuery>& query) const {
        EXPECT_TRUE(query);
        SelectionList list;
        if (query)
            list.run(*m_database, *query);
        return list;
    }

    // Column 0 holds the model code on both paths, which lets one helper serve unit coolers and
    // condensers. The order is the list's own, so comparing the result also checks the sorting.
    static QStringList models(const SelectionList& list) {
        QStringList out;
        for (int row = 0; row < list.rowCount(); ++row) out << list.displayText(row, 0);
        return out;
    }

    // Declared before the database on purpose: members are destroyed in reverse order, so the
    // database object goes first and the folder is removed after it.
    QTemporaryDir m_folder;
    std::unique_ptr<ProductDatabase> m_database;
};

// The query is kept as a function and built inside the test body, so a build that returns no query
// shows up as a failure of that one case.
struct RowsCase {
    const char* name;
    std::function<std::optional<SelectionQuery>()> build;
    std::vector<const char*> models;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class SelectionListRows : public SelectionListFixture,
                          public ::testing::WithParamInterface<RowsCase> {};

TEST_P(SelectionListRows, ListsTheModelsOfTheWindowInOrder) {
    const SelectionList list = run(GetParam().build());
    EXPECT_EQ(models(list), texts(GetParam().models));
    // Running a query selects the first row by itself; -1 stands for no current row when nothing
    // was found.
    EXPECT_EQ(list.currentRow(), GetParam().models.empty() ? -1 : 0);
}

// The bounds are exclusive: TRE-803-2 has capacity 63 and is missing from the condenser list at
// factor 1, where the lower bound is 63 as well. Unit coolers come in price order, condensers in
// order of rising capacity.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionListRows,
    ::testing::Values(
        RowsCase{"EvaporatorWindowStrictOrderedByListPrice",
                 [] { return chillerWindow(1, 17, 24).build(test::english()); },
                 {"TAV-1050-3", "TAV-2030-2", "GAF-100"}},
        RowsCase{"EvaporatorHeaterPriceOrder",
                 [] {
                     // Without air defrost the list uses the heater price, also for sorting. The
                     // same three models remain, but TAV-2030-2 now comes before TAV-1050-3.
                     EvaporatorQuery q = chillerWindow(1, 17, 24);
                     q.airDefrost = false;
                     return q.build(test::english());
                 },
                 {"TAV-2030-2", "TAV-1050-3", "GAF-100"}},
        RowsCase{"EvaporatorFactorAppliesToTheWindowUnderRegionalComma",
                 [] { return chillerWindow(0.993, 17, 24).build(test::german()); },
                 {"TAV-1050-3", "TAV-2030-2", "TAV-2040-2"}},
        RowsCase{"EvaporatorSixtyHertzNeedsSupplyAndSpeed",
                 [] {
                     // Only the power differs from the first case, yet none of its three models
                     // remains, so the frequency filters rows and is not just carried along.
                     EvaporatorQuery q = chillerWindow(1, 17, 24);
                     q.power = QStringLiteral("60 Hz");
                     return q.build(test::english());
                 },
                 {"TEM-030-2"}},
        RowsCase{"EvaporatorFreezerBand",
                 [] {
                     // Capacity depends on the evaporating temperature: TAV-2030-2 counts 20 at -5
                     // and would miss a window of 10 to 15, but at -20 it falls inside.
                     EvaporatorQuery q = chillerWindow(1, 10, 15);
                     q.evaporatingTemperature = QStringLiteral("-20");
                     return q.build(test::english());
                 },
                 {"TAV-2030-2"}},
        RowsCase{"EvaporatorSingleUnitIgnoresTheWindow",
                 [] {
                     // TAV-2040-2 is not listed for this window at factor 1, so finding it here
                     // shows that a single-unit query skips the capacity limits.
                     EvaporatorQuery q = chillerWindow(1, 17, 24);
                     q.singleUnit = true;
                     q.model = QStringLiteral("TAV-2040-2");
                     return q.build(test::english());
                 },
                 {"TAV-2040-2"}},
        RowsCase{"EvaporatorSingleUnitKeepsTheSpeedFilter",
                 [] {
                     // Skipping the window does not lift the remaining conditions: the model is
                     // named exactly, and the list must still come out empty.
                     EvaporatorQuery q = chillerWindow(1, 17, 24);
                     q.singleUnit = true;
                     q.model = QStringLiteral("TIN-200");
                     return q.build(test::english());
                 },
                 {}},
        RowsCase{"EvaporatorSingleUnitModelIsData",
                 [] {
                     // The quotes belong to the model text. Were they read as part of the SQL, the
                     // condition '1'='1' would hold for every row and the list would not be empty.
                     EvaporatorQuery q = chillerWindow(1, 17, 24);
                     q.singleUnit = true;
                     q.model = QStringLiteral("x' OR '1'='1");
                     return q.build(test::english());
                 },
                 {}},
        RowsCase{"CondenserWindowStrictOrderedByCapacity",
                 [] { return condenserWindow(1, "Aluminum Fin", "50 Hz").build(test::english()); },
                 {"TRA-633x2", "TRO-602-2", "TRI-806-2"}},
        RowsCase{"CondenserBlueCoatedQuotedFactorUnderRegionalComma",
                 [] {
                     // The German locale writes this factor with a decimal comma, and it must
                     // still act as a number. TRE-803-2 reaches 63 x 1.013 = 63.82 and enters,
                     // while TRI-806-2 reaches 90 x 1.013 = 91.17 and leaves.
                     return condenserWindow(static_cast<double>(1.013f), "Blue Coated Fin", "50 Hz")
                         .build(test::german());
                 },
                 {"TRE-803-2", "TRA-633x2", "TRO-602-2"}},
        RowsCase{"CondenserAluminumFactorUnderRegionalComma",
                 [] {
                     // Same factor and locale with the other fin: the three models and their order
                     // must not change, as the fin does not affect which capacities fit.
                     return condenserWindow(static_cast<double>(1.013f), "Aluminum Fin", "50 Hz")
                         .build(test::german());
                 },
                 {"TRE-803-2", "TRA-633x2", "TRO-602-2"}},
        RowsCase{"CondenserSixtyHertz",
                 [] { return condenserWindow(1, "Copper Fin", "60 Hz").build(test::english()); },
                 {"TRA-633-1"}},
        RowsCase{"CondenserSingleUnitModelAndSupply",
                 [] {
                     // A single condenser is picked by model and supply together. TRK-808-2 is
                     // absent from the window list with the same fin and power, so the capacity
                     // limits are skipped here too.
                     CondenserQuery q = condenserWindow(1, "Aluminum Fin", "50 Hz");
                     q.singleUnit = true;
                     q.model = QStringLiteral("TRK-808-2");
                     q.current = QStringLiteral("3Ph-400V-50Hz");
                     return q.build(test::english());
                 },
                 {"TRK-808-2"}},
        RowsCase{"CondenserSingleUnitSupplyIsData",
                 [] {
                     // The supply text gets the same check as the model text above: a valid model
                     // with a supply that contains quotes must match nothing.
                     CondenserQuery q = condenserWindow(1, "Aluminum Fin", "50 Hz");
                     q.singleUnit = true;
                     q.model = QStringLiteral("TRK-808-2");
                     q.current = QStringLiteral("x' OR '1'='1");
                     return q.build(test::english());
                 },
                 {}},
        RowsCase{"NoModelInTheWindow",
                 [] { return chillerWindow(1, 100, 120).build(test::english()); },
                 {}}),
    tav::test::CaseName());

// One row of the grid as displayed, under a locale.
struct DisplayCase {
    const char* name;
    // The locale in force while the list is run and read. The build function passes a locale to
    // the query separately, so a case has to name the same one in both places.
    QLocale locale;
    std::function<std::optional<SelectionQuery>()> build;
    // Zero-based position in the sorted result; a change to the order or the window can make it
    // point at another model.
    int row;
    std::vector<const char*> headings;
    std::vector<const char*> texts;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionListDisplay : public SelectionListFixture,
                             public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(SelectionListDisplay, FormatsEachColumnOfThePath) {
    const DisplayCase& c = GetParam();
    // Has to be set before the list is run and stay alive until the last displayText call, since
    // the decimal separator in the cells follows it.
    test::ScopedLocale locale(c.locale);
    const SelectionList list = run(c.build());
    // Fatal, so that a result that is too short stops the test before a missing row is read.
    ASSERT_GT(list.rowCount(), c.row);
    QStringList headings;
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column) {
        headings << list.heading(column);
        cells << list.displayText(c.row, column);
    }
    EXPECT_EQ(headings, texts(c.headings));
    EXPECT_EQ(cells, texts(c.texts));
}

// Switches on the coated fin, the heater price, the klixon and the drain tray together, so that a
// single row carries the whole price sum: 1300 x 1.03 = 1339, and 35 plus a tray price of 0 bring
// it to 1374.0. The window of 10 to 15 puts TEMC-025 in row 0.
EvaporatorQuery klixonDrainTrayAroundTemc() {
    EvaporatorQuery q = chillerWindow(1, 10, 15);
    q.airthrowFactor = currency(1.1538);
    q.fin = QStringLiteral("Blue Coated Fin");
    q.airDefrost = false;
    q.heaterKlixon = true;
    q.drainTray = true;
    return q;
}

// The price heading at index 10 is the heater variant, because the query above turns air defrost
// off. DTPRICE is a hidden column but still counts, so heading and cell lists need its entry.
const std::vector<const char*> kEvaporatorHeadings = {"MODEL",
                                                      "Capacity",
                                                      "Surface",
                                                      "Fan Qty",
                                                      "Fan Size",
                                                      "AIR FLOW",
                                                      "Motor Speed",
                                                      "Power Supply",
                                                      "Fin Pitch",
                                                      "AirThrow",
                                                      "Price(USD) with Heater",
                                                      "DTPRICE"};
// Holds for fins other than the blue-coated one, which reads its price from PRICEBF and therefore
// spells out its own headings below.
const std::vector<const char*> kCondenserHeadings = {
    "Model",   "Capacity",    "Surface",    "Fan Qty", "Fan Size",
    "Airflow", "Motor speed", "FanCurrent", "Finpit",  "PRICE"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionListDisplay,
    ::testing::Values(
        // Capacity 12.346, surface 45.26, air throw 12 x 1.1538, price 1300 x 1.03 + 35 + 0.
        DisplayCase{"EvaporatorPoint",
                    test::english(),
                    [] { return klixonDrainTrayAroundTemc().build(test::english()); },
                    0,
                    kEvaporatorHeadings,
                    {"TEMC-025", "12.35", "45.3", "2", "450", "4500", "1350", "1Ph-230V-50Hz",
                     "4.5", "13.8", "1374.0", "0"}},
        DisplayCase{"EvaporatorComma",
                    test::german(),
                    [] { return klixonDrainTrayAroundTemc().build(test::german()); },
                    0,
                    kEvaporatorHeadings,
                    {"TEMC-025", "12,35", "45,3", "2", "450", "4500", "1350", "1Ph-230V-50Hz",
                     "4,5", "13,8", "1374,0", "0"}},
        // The factor lifts TRE-803-2 (63) into the window and TRI-806-2 (90) out of it; capacity
        // 70 x 1.013..., the blue-coated price column.
        DisplayCase{"CondenserBlueCoated",
                    test::german(),
                    [] {
                        // The list is TRE-803-2, TRA-633x2, TRO-602-2, so row 2 is the last of
                        // these. Its capacity is 70 x 1.013 = 70.91, shown with a comma.
                        return condenserWindow(static_cast<double>(1.013f), "Blue Coated Fin",
                                               "50 Hz")
                            .build(test::german());
                    },
                    2,
                    {"Model", "Capacity", "Surface", "Fan Qty", "Fan Size", "Airflow",
                     "Motor speed", "FanCurrent", "Finpit", "PRICEBF"},
                    {"TRO-602-2", "70,91", "120,6", "2", "630", "20000", "900", "3Ph-400V-50Hz",
                     "2,1", "5300,0"}},
        DisplayCase{"CondenserCopperPricesZero",
                    test::english(),
                    [] { return condenserWindow(1, "Copper Fin", "50 Hz").build(test::english()); },
                    0,
                    kCondenserHeadings,
                    {"TRA-633x2", "65.00", "110.0", "4", "560", "18000", "680", "3Ph-400V-50Hz",
                     "2.1", "0.0"}}),
    tav::test::CaseName());

struct CurrentRowCase {
    const char* name;
    QLocale locale;
    std::function<std::optional<SelectionQuery>()> build;
    int row;
    const char* model;
    // The bare picture name, without folder or extension; picturePath adds those.
    const char* picture;
    // A text with three distinct outcomes: the surcharge such as "150", "0" when the catalogue has
    // no tray price, and an empty string for a condenser.
    const char* doubletray;
    // The rounded figure from the grid, not the stored one: TEMC-025 has 12.346 and must publish
    // 12.35.
    double capacity;
};

void PrintTo(const CurrentRowCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionListCurrentRow : public SelectionListFixture,
                                public ::testing::WithParamInterface<CurrentRowCase> {};

TEST_P(SelectionListCurrentRow, PublishesTheRowAsDisplayed) {
    const CurrentRowCase& c = GetParam();
    test::ScopedLocale locale(c.locale);
    SelectionList list = run(c.build());
    // run() leaves row 0 current, so the cases for rows 1 and 2 depend on this call. The check
    // after it is fatal because the values read next belong to the current row.
    list.setCurrentRow(c.row);
    ASSERT_EQ(list.currentRow(), c.row);
    const RowValues values = list.currentValues();
    EXPECT_EQ(values.model, QLatin1String(c.model));
    EXPECT_EQ(values.picture, QLatin1String(c.picture));
    EXPECT_EQ(values.doubletray, QLatin1String(c.doubletray));
    EXPECT_EQ(values.capacity, currency(c.capacity));
}

// Gives three rows that differ in their tray: TAV-1050-3 has none, TAV-2030-2 costs 150 extra and
// GAF-100 has no price stored. Air defrost keeps its default, which puts TAV-1050-3 first.
std::optional<SelectionQuery> drainTrayChiller(const QLocale& locale) {
    EvaporatorQuery q = chillerWindow(1, 17, 24);
    q.drainTray = true;
    return q.build(locale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionListCurrentRow,
    ::testing::Values(
        CurrentRowCase{"CapacityAsShownWithTwoDecimals", test::english(),
                       [] { return chillerWindow(1, 10, 15).build(test::english()); }, 0,
                       "TEMC-025", "TEM", "0", 12.35},
        CurrentRowCase{"CapacityAsShownUnderRegionalComma", test::german(),
                       [] { return chillerWindow(1, 10, 15).build(test::german()); }, 0, "TEMC-025",
                       "TEM", "0", 12.35},
        CurrentRowCase{"DrainTraySurchargeOfTheRow", test::english(),
                       [] { return drainTrayChiller(test::english()); }, 1, "TAV-2030-2", "TAV2F1",
                       "150", 20},
        CurrentRowCase{"MissingDrainTrayPriceCountsAsZero", test::english(),
                       [] { return drainTrayChiller(test::english()); }, 2, "GAF-100", "GAF", "0",
                       17.01},
        CurrentRowCase{
            "CondenserRowHasNoDrainTray", test::english(),
            [] { return condenserWindow(1, "Aluminum Fin", "50 Hz").build(test::english()); }, 2,
            "TRI-806-2", "I6", "", 90}),
    tav::test::CaseName());

TEST_F(SelectionListFixture, ColumnLayoutFollowsThePath) {
    const SelectionList evaporator = run(chillerWindow(1, 17, 24).build(test::english()));
    // Fatal, because the columns are addressed by fixed index from here on.
    ASSERT_EQ(evaporator.columnCount(), 12);
    EXPECT_FALSE(evaporator.column(0).centred);
    for (int column = 1; column <= 10; ++column)
        EXPECT_TRUE(evaporator.column(column).centred) << column;
    // Air throw (9) and capacity (1) have to stay equally wide; changing one width means changing
    // the other.
    EXPECT_EQ(evaporator.column(9).widthFraction, evaporator.column(1).widthFraction);
    // The drain-tray price is fetched with the row but not shown, so a view has to ask isHidden()
    // and cannot rely on the column count.
    EXPECT_TRUE(evaporator.column(11).isHidden());

    const SelectionList condenser =
        run(condenserWindow(1, "Aluminum Fin", "50 Hz").build(test::english()));
    ASSERT_EQ(condenser.columnCount(), 10);
    EXPECT_FALSE(condenser.column(0).centred);
    // The condenser path has no drain-tray column, so none of its columns may be hidden.
    for (int column = 1; column <= 9; ++column) {
        EXPECT_TRUE(condenser.column(column).centred) << column;
        EXPECT_FALSE(condenser.column(column).isHidden()) << column;
    }
}

struct DrainTrayCase {
    const char* name;
    std::function<std::optional<SelectionQuery>()> build;
    // No value means there is nothing to report: the tray was not asked for, the first row has
    // one, or the list is empty.
    std::optional<QString> message;
};

void PrintTo(const DrainTrayCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionListDrainTray : public SelectionListFixture,
                               public ::testing::WithParamInterface<DrainTrayCase> {};

// In the first case TAV-2030-2 in row 1 has a tray for 150, yet the message still appears, because
// TAV-1050-3 in row 0 has none. The series named is the model code up to its first dash.
TEST_P(SelectionListDrainTray, ChecksTheFirstRowOnly) {
    EXPECT_EQ(run(GetParam().build()).drainTrayMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionListDrainTray,
    ::testing::Values(
        DrainTrayCase{"FirstSeriesWithoutTray", [] { return drainTrayChiller(test::english()); },
                      QStringLiteral("Sorry! No Double Insulated Drain Tray for TAV series")},
        DrainTrayCase{"TrayNotAskedFor",
                      [] { return chillerWindow(1, 17, 24).build(test::english()); }, std::nullopt},
        DrainTrayCase{"FirstSeriesHasATray",
                      [] {
                          EvaporatorQuery q = chillerWindow(1, 17, 24);
                          q.drainTray = true;
                          q.airDefrost = false;  // heater prices put TAV-2030-2 first
                          return q.build(test::english());
                      },
                      std::nullopt},
        DrainTrayCase{"MissingPriceCountsAsNoTray",
                      [] {
                          // The narrow window puts GAF-100 with its 17.01 first. Its tray price is
                          // missing rather than zero, and both have to lead to the message.
                          EvaporatorQuery q = chillerWindow(1, 17, 17.5);
                          q.drainTray = true;
                          return q.build(test::english());
                      },
                      QStringLiteral("Sorry! No Double Insulated Drain Tray for GAF series")},
        DrainTrayCase{"EmptyList",
                      [] {
                          // Asking for a tray is not enough for a message when there is no row
                          // whose series could be named.
                          EvaporatorQuery q = chillerWindow(1, 100, 120);
                          q.drainTray = true;
                          return q.build(test::english());
                      },
                      std::nullopt}),
    tav::test::CaseName());

// A stored unit is found again by its model code and power supply, both without regard to case;
// another supply of the same model is another unit.
TEST_F(SelectionListFixture, FindsAUnitByModelAndSupply) {
    const SelectionList evaporator = run(chillerWindow(1, 17, 24).build(test::english()));
    // indexOf gives -1 for an absent model, which the next check turns into a fatal failure before
    // the row is used.
    const int row = static_cast<int>(models(evaporator).indexOf(QStringLiteral("TAV-1050-3")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(evaporator.supplyOf(row), QStringLiteral("1Ph-230V-50Hz"));
    // Beyond the change of case, the entries fix two limits: a model that is only a prefix, such
    // as TAV-1050, does not match, and an empty supply is no wildcard.
    const struct {
        const char* model;
        const char* supply;
        int row;
    } lookups[] = {
        {"TAV-1050-3", "1Ph-230V-50Hz", row},
        {"tav-1050-3", "1PH-230V-50HZ", row},
        {"TAV-1050-3", "3Ph-400V-50Hz", -1},
        {"TAV-1050", "1Ph-230V-50Hz", -1},
        {"TAV-1050-3", "", -1},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.model) + " / " + lookup.supply);
        EXPECT_EQ(
            evaporator.rowOf(QString::fromLatin1(lookup.model), QString::fromLatin1(lookup.supply)),
            lookup.row);
    }

    const SelectionList condenser =
        run(condenserWindow(1, "Aluminum Fin", "50 Hz").build(test::english()));
    // The condenser list has its own column layout, so the lookup and both accessors are checked
    // on it separately.
    const int tri = condenser.rowOf(QStringLiteral("TRI-806-2"), QStringLiteral("3Ph-400V-50Hz"));
    ASSERT_GE(tri, 0);
    EXPECT_EQ(condenser.modelOf(tri), QStringLiteral("TRI-806-2"));
    EXPECT_EQ(condenser.supplyOf(tri), QStringLiteral("3Ph-400V-50Hz"));
}

// Every heading a list of either path shows (both price columns of the unit-cooler list, both of
// the condenser list) is its alias in English and a German heading in German; the hidden
// drain-tray price keeps its alias.
struct HeadingsCase {
    const char* name;
    std::function<std::optional<SelectionQuery>()> build;
    // One entry per column in list order, including the hidden one, since the test compares the
    // size with columnCount().
    std::vector<const char*> german;
};

void PrintTo(const HeadingsCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionListHeadings : public SelectionListFixture,
                              public ::testing::WithParamInterface<HeadingsCase> {};

// Translation happens when a heading is shown, not in the list. The first pass relies on English
// being the program language at the start of the test; German applies from the scoped object to
// the end of the body, on the same list without a new run.
TEST_P(SelectionListHeadings, ShowTheAliasInEnglishAndAGermanHeadingInGerman) {
    const SelectionList list = run(GetParam().build());
    ASSERT_EQ(list.columnCount(), static_cast<int>(GetParam().german.size()));
    QStringList aliases;
    QStringList english;
    for (int column = 0; column < list.columnCount(); ++column) {
        aliases << list.heading(column);
        english << shownHeading(list.heading(column));
    }
    EXPECT_EQ(english, aliases);
    const test::ScopedProgramLanguage language(Language::German);
    QStringList german;
    for (int column = 0; column < list.columnCount(); ++column) {
        german << shownHeading(list.heading(column));
        // The list keeps the query's alias.
        EXPECT_EQ(list.heading(column), aliases[column]);
    }
    EXPECT_EQ(german, texts(GetParam().german));
}

// The two unit-cooler prices keep separate German headings, whereas PRICE and PRICEBF both become
// PREIS, so a German heading cannot be mapped back to one alias.
INSTANTIATE_TEST_SUITE_P(
    Paths, SelectionListHeadings,
    ::testing::Values(
        HeadingsCase{
            "EvaporatorAirDefrost",
            [] { return chillerWindow(1, 17, 24).build(test::english()); },
            {"MODELL", "Leistung", "Fläche", "Anz. Vent.", "Vent.-Durchm.", "LUFT-MENGE",
             "Drehzahl", "Stromversorgung", "Lam.-Abst.", "Wurf-weite", "Preis (USD)", "DTPRICE"}},
        HeadingsCase{"EvaporatorHeaterPrice",
                     [] {
                         EvaporatorQuery q = chillerWindow(1, 17, 24);
                         q.airDefrost = false;
                         return q.build(test::english());
                     },
                     {"MODELL", "Leistung", "Fläche", "Anz. Vent.", "Vent.-Durchm.", "LUFT-MENGE",
                      "Drehzahl", "Stromversorgung", "Lam.-Abst.", "Wurf-weite",
                      "Preis (USD) mit Heizung", "DTPRICE"}},
        HeadingsCase{
            "CondenserAluminium",
            [] { return condenserWindow(1, "Aluminum Fin", "50 Hz").build(test::english()); },
            {"Modell", "Leistung", "Fläche", "Anz. Vent.", "Vent.-Durchm.", "Luft-menge",
             "Drehzahl", "Stromversorgung", "Lam.-Abst.", "PREIS"}},
        HeadingsCase{
            "CondenserBlueCoated",
            [] { return condenserWindow(0.99, "Blue Coated Fin", "50 Hz").build(test::english()); },
            {"Modell", "Leistung", "Fläche", "Anz. Vent.", "Vent.-Durchm.", "Luft-menge",
             "Drehzahl", "Stromversorgung", "Lam.-Abst.", "PREIS"}}),
    tav::test::CaseName());

// A text that is no alias of the queries is shown as it stands, also in German.
TEST(ShownHeading, LeavesOtherTextsAsTheyAre) {
    // The lookup is exact: "fan qty" differs from the alias in case and "Fan Qty " by a trailing
    // space, so both stay untranslated.
    const test::ScopedProgramLanguage language(Language::German);
    for (const char* text : {"DTPRICE", "fan qty", "Fan Qty ", ""})
        EXPECT_EQ(shownHeading(QLatin1String(text)), QLatin1String(text)) << text;
}

// The list's messages speak the program's language; the series stays as the model has it.
TEST_F(SelectionListFixture, MessagesInGerman) {
    // Program language and regional settings are independent: the query is still built with the
    // English locale while the messages come out in German.
    const test::ScopedProgramLanguage language(Language::German);
    EXPECT_EQ(noUnitInRangeMessage(), QStringLiteral("Kein Gerät im Bereich."));
    EXPECT_EQ(
        run(drainTrayChiller(test::english())).drainTrayMessage(),
        QStringLiteral("Leider gibt es für die Baureihe TAV keine doppelt isolierte Tropfschale"));
}

}  // namespace
}  // namespace tav
