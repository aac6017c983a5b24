/*
 * Checks the SQL text built from the unit-cooler inputs, and then runs it on a fixture catalogue
 * to compare the models, capacities and prices it lists. Small functions derive the inputs from
 * one set of screen defaults, so a case states just what differs. The evaporating temperature
 * picks the rated capacity column, while fin, defrost, heater and drain tray settings shape the
 * price expression. Further tests cover the limits of the temperature bands, the single-unit form
 * with a bound model, and regional number formats.
 */
#include "EvaporatorQuery.h"

#include "ListOnFixture.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "RegionalFormats.h"
#include "TestSupport.h"

#include <QStringBuilder>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

// Shortens the cases below, where factors and limits are Currency values, whereas the condenser
// query takes doubles.
Currency currency(double value) {
    return Currency::fromDouble(value);
}

// The unit-cooler screen's defaults after Calculate: -5.0 / 3.0 C, factor 0.993, window 17 .. 24.
EvaporatorQuery defaults() {
    // Fields not assigned here keep the initial values of EvaporatorQuery. The Defaults case shows
    // their effect: a price without heater, Klixon surcharge or drain tray, and a window instead
    // of a single model.
    EvaporatorQuery q;
    // The temperature is text, as typed on the screen, and is read with the locale later given to
    // build; the other numbers are already converted.
    q.evaporatingTemperature = QStringLiteral("-5.0");
    q.chooseFactor = currency(0.993);
    q.airthrowFactor = currency(1);
    q.reMax = currency(24);
    q.reMin = currency(17);
    q.power = QStringLiteral("50 Hz");
    q.fin = QStringLiteral("Aluminium Fin");
    return q;
}

// A window around the one freezer rating of the fixture catalogue (TAV-2030-2, 14 x 0.993).
EvaporatorQuery electricFreezerWithAccessories() {
    EvaporatorQuery q = defaults();
    // The warmest temperature in the table of bands that still selects the Freezer column. The
    // rating of 14 x 0.993 = 13.90 then lies between the limits 10 and 15 set below.
    q.evaporatingTemperature = QStringLiteral("-13");
    q.reMax = currency(15);
    q.reMin = currency(10);
    q.fin = QStringLiteral("Blue Coated Fin");
    // Without air defrost the price is based on LISTPRICEHEATER instead of LISTPRICE, and the list
    // is sorted by that column too.
    q.airDefrost = false;
    q.heaterKlixon = true;
    q.drainTray = true;
    return q;
}

// Combines the AirCon band, the copper fin and the 60 Hz columns with factors that have decimals,
// so that a regional separator is visible in the text.
EvaporatorQuery regionalAirConCopperSixtyHertz() {
    EvaporatorQuery q = defaults();
    // Written with a comma, so it is meant for a locale that uses one; the regional test below
    // replaces it with text in its own format.
    q.evaporatingTemperature = QStringLiteral("0,1");
    q.chooseFactor = currency(0.8043);
    q.airthrowFactor = currency(1.1538);
    q.reMax = currency(24.6);
    q.reMin = currency(17.425);
    q.power = QStringLiteral("60 Hz");
    q.fin = QStringLiteral("Copper Fin");
    return q;
}

// The lower-case fin name is not recognised, but unlike in the condenser query this still builds a
// query. The price factor becomes 0 and only the surcharges remain.
EvaporatorQuery typedFinHotGasSixtyHertz() {
    EvaporatorQuery q = defaults();
    q.fin = QStringLiteral("aluminium fin");
    q.airDefrost = false;
    q.heaterKlixon = true;
    q.power = QStringLiteral("60 Hz");
    return q;
}

// One input with its locale, the exact SQL expected and what that SQL finds on the fixture.
struct EvaporatorTextCase {
    const char* name;
    EvaporatorQuery input;
    QLocale locale;
    QString expectedSql;
    // The last summand of the price expression: the column DTPRICE when a drain tray is requested,
    // otherwise the text 0.
    QString drainTrayTerm;
    // On the fixture catalogue: the models found in the list's order, the first one's price.
    std::vector<const char*> models;
    const char* firstPrice;
};

void PrintTo(const EvaporatorTextCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaporatorQueryText : public ::testing::TestWithParam<EvaporatorTextCase> {};

// Besides the text, this checks the two drain tray fields that travel with the query. They must
// agree with the input and with the summand used inside the SQL.
TEST_P(EvaporatorQueryText, IsBuiltCharacterForCharacter) {
    const EvaporatorTextCase& c = GetParam();
    const std::optional<SelectionQuery> query = c.input.build(c.locale);
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql, c.expectedSql);
    EXPECT_TRUE(query->parameters.isEmpty());
    EXPECT_EQ(query->path, SelectionPath::Evaporator);
    EXPECT_EQ(query->drainTrayTerm, c.drainTrayTerm);
    EXPECT_EQ(query->drainTrayRequested, c.input.drainTray);
}

// The query sorts by the list price column, not by the computed price, so the expected order
// follows the catalogue prices.
TEST_P(EvaporatorQueryText, FindsTheModelsOfItsWindowInPriceOrder) {
    const EvaporatorTextCase& c = GetParam();
    const std::optional<SelectionQuery> query = c.input.build(c.locale);
    ASSERT_TRUE(query);
    const test::ListedRows rows = test::listOnFixture(*query);
    EXPECT_EQ(rows.models, test::texts(c.models));
    // Ends the test on an empty result, because first() requires at least one element.
    ASSERT_FALSE(rows.prices.isEmpty());
    EXPECT_EQ(rows.prices.first(), QString::fromLatin1(c.firstPrice));
}

// The price is list price x fin factor + Klixon surcharge + drain tray. With the defaults that is
// 800 x 1 + 0 + 0 = 800. The copper factor of 2 gives 1300 for TEM-030-2, from a list price of
// 650. For the unrecognised fin the factor 0 cancels the heater price, and 0 + 35 + 0 = 35 is
// left. In the German case the quoted factors carry a comma, while the limits 24.6 and 17.425 keep
// the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaporatorQueryText,
    ::testing::Values(
        EvaporatorTextCase{"Defaults",
                           defaults(),
                           test::english(),
                           QStringLiteral("Select MODEL, (Chiller * '0.993') as Capacity, Surface "
                                          ",PC as 'Fan Qty' ,FanBlade as 'Fan Size', "
                                          "airflow as 'AIR FLOW', fanmin as 'Motor "
                                          "Speed',FanCurrent as 'Power Supply', finpit as 'Fin "
                                          "Pitch',(athrow * '1') as AirThrow , (LISTPRICE * '1' + "
                                          "'0' +  0) as 'Price(USD)' , DTPRICE  From "
                                          "Evaporator Where fancurrent LIKE '%50%Hz' and (Chiller "
                                          "* '0.993') < 24 and (Chiller * '0.993') > 17 "
                                          "and fanmin > 0 AND not MODEL = '' ORDER BY LISTPRICE"),
                           QStringLiteral("0"),
                           {"TAV-1050-3", "TAV-2030-2", "TAV-2040-2"},
                           "800.0"},
        EvaporatorTextCase{"ElectricDefrostKlixonDrainTrayBlueCoated",
                           electricFreezerWithAccessories(),
                           test::english(),
                           QStringLiteral("Select MODEL, (Freezer * '0.993') as Capacity, Surface "
                                          ",PC as 'Fan Qty' ,FanBlade as 'Fan Size', "
                                          "airflow as 'AIR FLOW', fanmin as 'Motor "
                                          "Speed',FanCurrent as 'Power Supply', finpit as 'Fin "
                                          "Pitch',(athrow * '1') as AirThrow , (LISTPRICEHEATER * "
                                          "'1.03' + '35' +  DTPRICE) as 'Price(USD) "
                                          "with Heater' , DTPRICE  From Evaporator Where "
                                          "fancurrent LIKE '%50%Hz' and (Freezer * '0.993') < 15 "
                                          "and (Freezer * '0.993') > 10 and fanmin > 0 AND not "
                                          "MODEL = '' ORDER BY LISTPRICEHEATER"),
                           QStringLiteral("DTPRICE"),
                           {"TAV-2030-2"},
                           "1060.5"},  // 850 x 1.03 + 35 + 150
        EvaporatorTextCase{
            "RegionalCommaAirConCopperSixtyHertz",
            regionalAirConCopperSixtyHertz(),
            test::german(),
            QStringLiteral(
                "Select MODEL, (AirCon * '0,8043') as Capacity, Surface ,PC as 'Fan Qty' ,FanBlade "
                "as 'Fan Size', "
                "airflow as 'AIR FLOW', FanMin60Hz as 'Motor Speed',FanCurrent as 'Power Supply', "
                "finpit as 'Fin "
                "Pitch',(athrow * '1,1538') as AirThrow , (LISTPRICE * '2' + '0' +  0) as "
                "'Price(USD)' , DTPRICE  "
                "From Evaporator Where fancurrent LIKE '%60%Hz' and (AirCon * '0,8043') < 24.6 and "
                "(AirCon * "
                "'0,8043') > 17.425 and FanMin60Hz > 0 AND not MODEL = '' ORDER BY LISTPRICE"),
            QStringLiteral("0"),
            {"TEM-030-2"},
            "1300.0"},
        EvaporatorTextCase{"TypedFinPricesSurchargesOnly",
                           typedFinHotGasSixtyHertz(),
                           test::english(),
                           QStringLiteral("Select MODEL, (Chiller * '0.993') as Capacity, Surface "
                                          ",PC as 'Fan Qty' ,FanBlade as 'Fan Size', "
                                          "airflow as 'AIR FLOW', FanMin60Hz as 'Motor "
                                          "Speed',FanCurrent as 'Power Supply', finpit as 'Fin "
                                          "Pitch',(athrow * '1') as AirThrow , (LISTPRICEHEATER * "
                                          "'0' + '35' +  0) as 'Price(USD) with "
                                          "Heater' , DTPRICE  From Evaporator Where fancurrent "
                                          "LIKE '%60%Hz' and (Chiller * '0.993') < 24 and "
                                          "(Chiller * '0.993') > 17 and FanMin60Hz > 0 AND not "
                                          "MODEL = '' ORDER BY LISTPRICEHEATER"),
                           QStringLiteral("0"),
                           {"TEM-030-2"},
                           "35.0"}),
    tav::test::CaseName());

// One evaporating temperature and the rating it must select, recognised by the capacity that one
// known model shows.
struct BandCase {
    const char* evaporatingTemperature;
    const char* band;      // nullptr: no query
    const char* capacity;  // TAV-2030-2 (rated 14 / 20 / 30) as the list shows it, x 0.993
};

// Puts the temperature in quotes, so the case with an empty text remains readable.
void PrintTo(const BandCase& c, std::ostream* out) {
    *out << "evaporating \"" << c.evaporatingTemperature << '"';
}

class EvaporatorQueryBand : public ::testing::TestWithParam<BandCase> {};

// The column is recognised by its result, not by searching the SQL: the model's three ratings give
// 14 x 0.993 = 13.90, 20 x 0.993 = 19.86 and 30 x 0.993 = 29.79. The band name serves to tell
// whether a query is expected at all.
TEST_P(EvaporatorQueryBand, ChoosesTheRatedCapacityColumn) {
    EvaporatorQuery input = defaults();
    input.evaporatingTemperature = QString::fromLatin1(GetParam().evaporatingTemperature);
    // The window is opened to 0 .. 1000 so that the model is listed under each of its three
    // ratings; the default limits of 17 and 24 would drop 13.90 and 29.79.
    input.reMin = currency(0);
    input.reMax = currency(1000);
    const std::optional<SelectionQuery> query = input.build(test::english());
    // A temperature outside the bands, or one that is not a number, must give no query at all
    // instead of falling back to some column.
    if (!GetParam().band) {
        EXPECT_FALSE(query);
        return;
    }
    ASSERT_TRUE(query);
    const test::ListedRows rows = test::listOnFixture(*query);
    const qsizetype row = rows.models.indexOf(QStringLiteral("TAV-2030-2"));
    // indexOf gives -1 for a model that is not listed, so this must stop the test before the index
    // is used. The same index serves both lists, since models and capacities hold one entry per
    // row.
    ASSERT_GE(row, 0) << rows.models.join(u' ').toStdString();
    EXPECT_EQ(rows.capacities.at(row), QString::fromLatin1(GetParam().capacity));
}

// The pairs sit on both sides of each limit. -40 and -13 still belong to Freezer, -12.9 and 0 to
// Chiller, 0.1 and 11 to AirCon, while -40.1 and 11.1 are already outside. The last two cases are
// texts that cannot be read as a number.
INSTANTIATE_TEST_SUITE_P(
    Bands, EvaporatorQueryBand,
    ::testing::Values(BandCase{"-40", "Freezer", "13.90"}, BandCase{"-13", "Freezer", "13.90"},
                      BandCase{"-12.9", "Chiller", "19.86"}, BandCase{"0", "Chiller", "19.86"},
                      BandCase{"0.1", "AirCon", "29.79"}, BandCase{"11", "AirCon", "29.79"},
                      BandCase{"-40.1", nullptr, nullptr}, BandCase{"11.1", nullptr, nullptr},
                      BandCase{"abc", nullptr, nullptr}, BandCase{"", nullptr, nullptr}),
    tav::test::PrintedName());

// The model condition replaces the two capacity limits. The supply pattern stays in the text here,
// so there is one bound parameter, whereas the condenser query binds two.
TEST(EvaporatorQuery, SingleUnitBindsTheModelInsteadOfTheWindow) {
    EvaporatorQuery input = defaults();
    input.singleUnit = true;
    // Shows the drain tray without the heater: the last summand becomes DTPRICE while the price is
    // still based on LISTPRICE.
    input.drainTray = true;
    // A value with quotes in it, which must arrive unchanged as the parameter and leave no trace
    // in the SQL text.
    input.model = QStringLiteral("x' OR '1'='1");
    const std::optional<SelectionQuery> query = input.build(test::english());
    ASSERT_TRUE(query);
    EXPECT_EQ(
        query->sql,
        QStringLiteral(
            "Select MODEL, (Chiller * '0.993') as Capacity, Surface ,PC as 'Fan Qty' ,FanBlade as "
            "'Fan Size', airflow as 'AIR FLOW', fanmin as 'Motor Speed',FanCurrent as 'Power "
            "Supply', finpit as 'Fin Pitch',(athrow * '1') as AirThrow , (LISTPRICE * '1' + '0' +  "
            "DTPRICE) as 'Price(USD)' , DTPRICE  From Evaporator Where fancurrent LIKE '%50%Hz' "
            "and "
            "Model like ? and fanmin > 0 AND not MODEL = '' ORDER BY LISTPRICE"));
    EXPECT_EQ(query->parameters, QVariantList({QStringLiteral("x' OR '1'='1")}));
}

// Under every regional format the engine receives the text it receives under en_US (numbers in
// the "." form), the published text keeps the format's decimal separator in its quoted factors,
// and the list finds the same rows.
class RegionalEvaporatorQuery : public ::testing::TestWithParam<const char*> {};

// Builds one input under the tested format and again under English, then compares the texts and
// the rows they list.
TEST_P(RegionalEvaporatorQuery, GivesTheEngineTheDotFormAndTheSameList) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    EvaporatorQuery regional = regionalAirConCopperSixtyHertz();
    // Writes the temperature in the tested format, because build reads it with that same locale.
    // It has to be understood as 0.1 to reach the AirCon column that the text check below looks
    // for.
    regional.evaporatingTemperature = numberToText(0.1, locale);
    // Copied after the other fields are set, so the two inputs differ in nothing but the spelling
    // of the temperature.
    EvaporatorQuery reference = regional;
    reference.evaporatingTemperature = QStringLiteral("0.1");
    const std::optional<SelectionQuery> query = regional.build(locale);
    const std::optional<SelectionQuery> expected = reference.build(test::english());
    ASSERT_TRUE(query);
    ASSERT_TRUE(expected);
    EXPECT_EQ(withDotDecimalLiterals(query->sql), expected->sql);
    // The quoted factor keeps the separator of the format, for example '0,8043', while the
    // unquoted limit after it is written 24.6 under every format.
    EXPECT_TRUE(query->sql.contains(QStringLiteral("(AirCon * '0") % locale.decimalPoint() %
                                    QStringLiteral("8043') < 24.6")))
        << query->sql.toStdString();
    const test::ListedRows rows = test::listOnFixture(*query);
    const test::ListedRows expectedRows = test::listOnFixture(*expected);
    // Two empty lists would compare equal, so the reference must have found something before the
    // comparisons mean anything.
    ASSERT_FALSE(expectedRows.models.isEmpty());
    EXPECT_EQ(rows.models, expectedRows.models);
    EXPECT_EQ(rows.capacities, expectedRows.capacities);
    EXPECT_EQ(rows.prices, expectedRows.prices);
}

INSTANTIATE_TEST_SUITE_P(Formats, RegionalEvaporatorQuery,
                         ::testing::ValuesIn(test::kRegionalFormats), test::FormatName());

}  // namespace
}  // namespace tav
