/*
 * Checks the SQL text built from the condenser inputs, and then runs it on a fixture catalogue to
 * see which models and prices it lists. One table of cases feeds two tests, so every expected text
 * is also proven by its result. Further tests cover the single-unit form with bound parameters, a
 * fin name that is not recognised, and a range of regional formats whose queries must reach the
 * engine in the same form as the English one.
 */
#include "CondenserQuery.h"

#include "ListOnFixture.h"
#include "ProductDatabase.h"
#include "RegionalFormats.h"
#include "TestSupport.h"

#include <QStringBuilder>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tav {
namespace {

// The factor of the condenser screen's defaults: the single-precision 1.013 widened to double.
const double kDefaultFactor = static_cast<double>(1.013f);

// One input with its locale, the exact SQL expected and what that SQL finds. A change to the SQL
// text needs the expected text changed in every case it affects.
struct CondenserTextCase {
    const char* name;
    CondenserQuery input;
    QLocale locale;
    QString expectedSql;
    // On the fixture catalogue: the models found in the list's order, the first one's price.
    std::vector<const char*> models;
    const char* firstPrice;
};

void PrintTo(const CondenserTextCase& c, std::ostream* os) {
    *os << c.name;
}

class CondenserQueryText : public ::testing::TestWithParam<CondenserTextCase> {};

// Compares the whole text, spaces and letter case included, so even a harmless rewording of the
// query fails here. A window query carries its numbers in the text and so has no bound parameters.
TEST_P(CondenserQueryText, IsBuiltCharacterForCharacter) {
    const CondenserTextCase& c = GetParam();
    const std::optional<SelectionQuery> query = c.input.build(c.locale);
    // An input that cannot be turned into a query gives an empty optional, so this must stop the
    // test before the dereferences below.
    ASSERT_TRUE(query);
    EXPECT_EQ(query->sql, c.expectedSql);
    EXPECT_TRUE(query->parameters.isEmpty());
    EXPECT_EQ(query->path, SelectionPath::Condenser);
}

// Executes the same query that the previous test compares as text. The order of the models
// matters, because the lists are compared element by element.
TEST_P(CondenserQueryText, FindsTheModelsOfItsWindowInCapacityOrder) {
    const CondenserTextCase& c = GetParam();
    const std::optional<SelectionQuery> query = c.input.build(c.locale);
    ASSERT_TRUE(query);
    const test::ListedRows rows = test::listOnFixture(*query);
    EXPECT_EQ(rows.models, test::texts(c.models));
    // Calling first() on an empty list is undefined, so an empty result must end the test here.
    ASSERT_FALSE(rows.prices.isEmpty());
    EXPECT_EQ(rows.prices.first(), QString::fromLatin1(c.firstPrice));
}

// Takes the upper limit before the lower one. Both are plain doubles, so swapped arguments compile
// and give a window that no capacity can satisfy. The single-unit fields are left as
// CondenserQuery initialises them.
CondenserQuery condenser(double factor, double max, double min, const char* fin,
                         const char* power) {
    CondenserQuery q;
    q.heatResult = factor;
    q.heatMax = max;
    q.heatMin = min;
    q.fin = QString::fromLatin1(fin);
    q.power = QString::fromLatin1(power);
    return q;
}

// Both window limits are exclusive. With factor 1, a capacity of 63 is not above 63 and TRE-803-2
// is left out; with 1.013 it counts as 63.82 and comes in. The default factor appears as
// 1.01300001144409 because single-precision 1.013 is slightly larger than 1.013. Under German the
// quoted factor takes a comma while the limits keep the point, as in 81.5. Copper multiplies the
// price by zero, hence 0.0, and 60 Hz switches the motor speed column to Fan_Speed60Hz.
INSTANTIATE_TEST_SUITE_P(
    Cases, CondenserQueryText,
    ::testing::Values(
        CondenserTextCase{"AluminumFactorOne",
                          condenser(1, 91, 63, "Aluminum Fin", "50 Hz"),
                          test::english(),
                          QStringLiteral("Select Model, (CAPACITY * '1') as Capacity, Surface,  "
                                         "fan_qty as 'Fan Qty', FAN_DIA as 'Fan Size',  "
                                         "Airflow, fan_speed as 'Motor speed',FanCurrent, Finpit , "
                                         "PRICE From Condenser where (CAPACITY * 1) "
                                         "< 91 and (CAPACITY * 1) > 63 and FanCurrent like "
                                         "'%50%Hz' and not MODEL = '' ORDER BY CAPACITY"),
                          {"TRA-633x2", "TRO-602-2", "TRI-806-2"},
                          "6000.0"},
        CondenserTextCase{"DefaultFactorWidenedFromSingle",
                          condenser(kDefaultFactor, 91, 63, "Aluminum Fin", "50 Hz"),
                          test::english(),
                          QStringLiteral("Select Model, (CAPACITY * '1.01300001144409') as "
                                         "Capacity, Surface,  fan_qty as 'Fan Qty', FAN_DIA "
                                         "as 'Fan Size',  Airflow, fan_speed as 'Motor "
                                         "speed',FanCurrent, Finpit , PRICE From Condenser where "
                                         "(CAPACITY * 1.01300001144409) < 91 and (CAPACITY * "
                                         "1.01300001144409) > 63 and FanCurrent like "
                                         "'%50%Hz' and not MODEL = '' ORDER BY CAPACITY"),
                          // 63 x 1.013 lies inside the window, 90 x 1.013 above it
                          {"TRE-803-2", "TRA-633x2", "TRO-602-2"},
                          "4000.0"},
        CondenserTextCase{
            "RegionalCommaSixtyHertz",
            condenser(kDefaultFactor, 81.5, 49.95, "Aluminum Fin", "60 Hz"),
            test::german(),
            QStringLiteral("Select Model, (CAPACITY * '1,01300001144409') as Capacity, Surface,  "
                           "fan_qty as 'Fan Qty', FAN_DIA "
                           "as 'Fan Size',  Airflow, Fan_Speed60Hz as 'Motor speed',FanCurrent, "
                           "Finpit , PRICE From Condenser "
                           "where (CAPACITY * 1.01300001144409) < 81.5 and (CAPACITY * "
                           "1.01300001144409) > 49.95 and "
                           "FanCurrent like '%60%Hz' and not MODEL = '' ORDER BY CAPACITY"),
            {"TRA-633-1"},
            "7000.0"},
        CondenserTextCase{
            "BlueCoatedRegionalComma",
            condenser(kDefaultFactor, 72.15, 63.5, "Blue Coated Fin", "50 Hz"),
            test::german(),
            QStringLiteral("Select Model, (CAPACITY * '1,01300001144409') as Capacity, Surface,  "
                           "fan_qty as 'Fan Qty', FAN_DIA "
                           "as 'Fan Size',  Airflow, fan_speed as 'Motor speed',FanCurrent, Finpit "
                           ", PRICEBF From Condenser "
                           "where (CAPACITY * '1,01300001144409') < 72.15 and (CAPACITY * "
                           "'1,01300001144409') > 63.5 AND "
                           "fancurrent like '%50%Hz'  AND not MODEL = '' ORDER BY CAPACITY"),
            // TRE-803-2 (63) is inside only when the quoted comma factor is read as 1.013
            {"TRE-803-2", "TRA-633x2", "TRO-602-2"},
            "4200.0"},  // the blue-coated price
        CondenserTextCase{"CopperPricesZero",
                          condenser(1.02, 91, 63, "Copper Fin", "60 Hz"),
                          test::english(),
                          QStringLiteral("Select Model, (CAPACITY * '1.02') as Capacity, Surface,  "
                                         "fan_qty as 'Fan Qty', FAN_DIA as 'Fan "
                                         "Size',  Airflow, Fan_Speed60Hz as 'Motor "
                                         "speed',FanCurrent, Finpit , PRICE*0 as PRICE From "
                                         "Condenser where (CAPACITY * '1.02') < 91 and (CAPACITY * "
                                         "'1.02') > 63 AND fancurrent like "
                                         "'%60%Hz'  AND not MODEL = '' ORDER BY CAPACITY"),
                          {"TRA-633-1"},
                          "0.0"}),
    tav::test::CaseName());

// With a single unit chosen, the limits 91 and 63 do not appear in the text, and two placeholders
// take the place of the window and of the supply pattern. The power of 50 Hz still decides the
// motor speed column.
TEST(CondenserQuery, SingleUnitBindsModelAndSupplyInsteadOfTheWindow) {
    CondenserQuery input = condenser(kDefaultFactor, 91, 63, "Aluminum Fin", "50 Hz");
    input.singleUnit = true;
    input.model = QStringLiteral("TRO-602-2");
    // The quotes in this value would change the statement if it were pasted into the text. It must
    // come back unchanged as a parameter, with only a question mark in the SQL.
    input.current = QStringLiteral("x' OR '1'='1");
    const std::optional<SelectionQuery> query = input.build(test::english());
    ASSERT_TRUE(query);
    EXPECT_EQ(
        query->sql,
        QStringLiteral(
            "Select Model, (CAPACITY * '1.01300001144409') as Capacity, Surface,  fan_qty as 'Fan "
            "Qty', FAN_DIA as 'Fan Size',  Airflow, fan_speed as 'Motor speed',FanCurrent, Finpit "
            ", "
            "PRICE From Condenser where Model like ? and FanCurrent like ? and not MODEL = '' "
            "ORDER "
            "BY CAPACITY"));
    // The order must match the order of the placeholders: first the model, then the supply.
    EXPECT_EQ(query->parameters,
              QVariantList({QStringLiteral("TRO-602-2"), QStringLiteral("x' OR '1'='1")}));
}

// Fin names are compared with regard to letter case: the same name with capitals builds a query in
// the cases above, while this spelling gives an empty optional.
TEST(CondenserQuery, UnknownFinBuildsNoQuery) {
    EXPECT_FALSE(condenser(1, 91, 63, "aluminum fin", "50 Hz").build(test::english()));
}

// Under every regional format the engine receives the text it receives under en_US (numbers in
// the "." form, also where the capacity term is written unquoted), the published text keeps the
// format's decimal separator in its quoted factor, and the list finds the same rows.
struct RegionalCondenserCase {
    const char* locale;
    const char* fin;  // the standard fin writes the capacity term unquoted, the others quoted
};

// Prints locale and fin together, because each locale occurs twice and would not identify the case
// alone.
void PrintTo(const RegionalCondenserCase& c, std::ostream* os) {
    *os << c.locale << ' ' << c.fin;
}

class RegionalCondenserQuery : public ::testing::TestWithParam<RegionalCondenserCase> {};

// Builds the same input under the tested format and under English, then compares the two as text
// and by what they list.
TEST_P(RegionalCondenserQuery, GivesTheEngineTheDotFormAndTheSameList) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    const CondenserQuery input = condenser(kDefaultFactor, 81.5, 49.95, GetParam().fin, "60 Hz");
    const std::optional<SelectionQuery> query = input.build(locale);
    const std::optional<SelectionQuery> expected = input.build(test::english());
    ASSERT_TRUE(query);
    ASSERT_TRUE(expected);
    // Converting the published text must give exactly the English query, so a literal missed by
    // the conversion, or a number altered by it, shows up here.
    EXPECT_EQ(withDotDecimalLiterals(query->sql), expected->sql);
    // Looks at the text before conversion. With a comma format it must contain '1,01300001144409',
    // and with a point format '1.01300001144409'.
    EXPECT_TRUE(query->sql.contains(QStringLiteral("(CAPACITY * '1") % locale.decimalPoint() %
                                    QStringLiteral("01300001144409') as Capacity")))
        << query->sql.toStdString();
    // Runs the published text, not the converted one, so the listing itself has to cope with the
    // regional separator.
    const test::ListedRows rows = test::listOnFixture(*query);
    const test::ListedRows expectedRows = test::listOnFixture(*expected);
    // Without this check, two empty lists would compare equal and the test would pass without
    // having found anything.
    ASSERT_FALSE(expectedRows.models.isEmpty());
    EXPECT_EQ(rows.models, expectedRows.models);
    EXPECT_EQ(rows.capacities, expectedRows.capacities);
    EXPECT_EQ(rows.prices, expectedRows.prices);
}

// Crosses every format with two fins, one for each way of writing the capacity term in the
// conditions: unquoted for the standard fin, quoted for the blue-coated one.
std::vector<RegionalCondenserCase> regionalCondenserCases() {
    std::vector<RegionalCondenserCase> cases;
    for (const char* locale : test::kRegionalFormats) {
        cases.push_back({locale, "Aluminum Fin"});
        cases.push_back({locale, "Blue Coated Fin"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, RegionalCondenserQuery,
                         ::testing::ValuesIn(regionalCondenserCases()), tav::test::PrintedName());

}  // namespace
}  // namespace tav
