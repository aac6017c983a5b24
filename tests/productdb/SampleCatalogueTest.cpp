// The sample catalogue and the documents that the build lays into the program folder (the
// selection tests check its pictures against the picture rules).

#include "CondenserQuery.h"
#include "EvaporatorQuery.h"
#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using tav::ProductDatabase;
using tav::QueryResult;

// The two four-letter series are tested first because "TEMC" begins with the letters of another
// series: cut to three, it would be counted as "TEM". A model such as "TAV1-045-1-44" matches
// neither and gives "TAV".
QString seriesOf(const QString& model) {
    const QString four = model.left(4);
    return four == QStringLiteral("TEMC") || four == QStringLiteral("GOLE") ? four : model.left(3);
}

using tav::test::listed;
using tav::test::setOf;

class SampleCatalogue : public ::testing::Test {
protected:
    // Runs before each test, so every test opens the database of the program folder anew and
    // shares no result with another.
    void SetUp() override {
        m_database =
            tav::openProductDatabase(tav::test::programFolder() + QStringLiteral("/TAV1.db"));
    }

    QueryResult query(const QString& sql) const { return m_database->query(sql); }

    // Keeps the row order and any duplicates, so a check that needs distinct values must ask for
    // DISTINCT or build a set. Numbers come back as their text, and a result without rows gives an
    // empty list.
    QStringList firstColumn(const QString& sql) const {
        const QueryResult result = query(sql);
        QStringList values;
        for (int row = 0; row < result.rowCount(); ++row)
            values.append(result.value(row, 0).toString());
        return values;
    }

    // A count(*) without Group By gives exactly one row, so the first cell is the answer. A cell
    // outside the result would be an invalid variant, which toInt reads as 0.
    int count(const QString& sql) const { return query(sql).value(0, 0).toInt(); }

private:
    std::unique_ptr<ProductDatabase> m_database;
};

// The two tables side by side: what the checks below need to know of each.
struct Table {
    const char* name;
    const char* model;
    // The fan speed columns at 50 Hz and 60 Hz; the two tables spell them differently, so the
    // shared checks reach them through placeholders.
    const char* speed50;
    const char* speed60;
    // Inclusive lower bound on all rows, where a model counts once for each power supply it is
    // listed with.
    int minimumRows;
    // The exact set of series: one too many fails the check just as one missing does.
    QStringList series;
};

const std::vector<Table>& tables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the loops over it.
    static const std::vector<Table> list = {
        {"Evaporator",
         "MODEL",
         "fanmin",
         "FanMin60Hz",
         150,
         {QStringLiteral("TOB"), QStringLiteral("TAV"), QStringLiteral("TUR"),
          QStringLiteral("TIZ"), QStringLiteral("TEM"), QStringLiteral("TEP"),
          QStringLiteral("TEG"), QStringLiteral("TEMC"), QStringLiteral("GAF"),
          QStringLiteral("GOS"), QStringLiteral("TIN"), QStringLiteral("GOLE")}},
        {"Condenser",
         "Model",
         "fan_speed",
         "Fan_Speed60Hz",
         60,
         {QStringLiteral("TRO"), QStringLiteral("TRA"), QStringLiteral("TRI"),
          QStringLiteral("TRE"), QStringLiteral("TRK")}},
    };
    return list;
}

// Fills "%T", "%M", "%S50" and "%S60" with the table's names.
QString forTable(const char* sql, const Table& table) {
    // For the condenser, "From %T where %S60 = 0" becomes "From Condenser where Fan_Speed60Hz =
    // 0". Plain replacement leaves LIKE patterns such as '%60%Hz' alone, since they contain none
    // of the four placeholders; QString::arg would take their "%60" for a place marker.
    return QString::fromUtf8(sql)
        .replace(QStringLiteral("%T"), QString::fromUtf8(table.name))
        .replace(QStringLiteral("%M"), QString::fromUtf8(table.model))
        .replace(QStringLiteral("%S50"), QString::fromUtf8(table.speed50))
        .replace(QStringLiteral("%S60"), QString::fromUtf8(table.speed60));
}

TEST_F(SampleCatalogue, HoldsEnoughRowsOverEverySeries) {
    for (const Table& table : tables()) {
        // Adds the table's name to each failure message from this pass of the loop.
        SCOPED_TRACE(table.name);
        EXPECT_GE(count(forTable("Select count(*) From %T", table)), table.minimumRows);
        QSet<QString> series;
        for (const QString& model : firstColumn(forTable("Select DISTINCT %M From %T", table)))
            series.insert(seriesOf(model));
        // Equality works both ways: a series without a row fails, and so does a model whose prefix
        // belongs to no listed series.
        EXPECT_EQ(series, setOf(table.series)) << listed(series);
    }
}

TEST_F(SampleCatalogue, ListsEachModelOncePerPowerSupplyAtBothFrequencies) {
    const QSet<QString> supplies = {
        QStringLiteral("1Ph-230V-50Hz"), QStringLiteral("3Ph-400V-50Hz"),
        QStringLiteral("1Ph-220V-60Hz"), QStringLiteral("3Ph-460V-60Hz")};
    for (const Table& table : tables()) {
        SCOPED_TRACE(table.name);
        // Comparing sets shows that all four supplies occur and that no other text does; a NULL
        // would arrive as an empty text and fail as well.
        EXPECT_EQ(setOf(firstColumn(forTable("Select DISTINCT FanCurrent From %T", table))),
                  supplies);
        // A model may appear once for each supply, so the pair of model and supply must be unique.
        // The query returns the offending models, which puts their names into the failure message.
        EXPECT_EQ(firstColumn(forTable(
                      "Select %M From %T Group By %M, FanCurrent Having count(*) > 1", table)),
                  QStringList());
        // Both conditions are needed, since in SQL a comparison of NULL with '' is not true.
        EXPECT_EQ(count(forTable("Select count(*) From %T where %M = '' or %M is null", table)), 0);
    }
}

TEST_F(SampleCatalogue, OffersSixtyHertzRowsOnlyWhereTheMotorRunsAtSixtyHertz) {
    for (const Table& table : tables()) {
        SCOPED_TRACE(table.name);
        // This and the next check make sure that the table holds motors that do not run at 60 Hz
        // as well as rows for 60 Hz supplies; without the latter, the rule below would hold over
        // no rows at all.
        EXPECT_GT(count(forTable("Select count(*) From %T where %S60 = 0", table)), 0);
        EXPECT_GT(count(forTable("Select count(*) From %T where FanCurrent like '%60%Hz'", table)),
                  0);
        // NOT binds more loosely than the comparison, so this counts 60 Hz rows whose 60 Hz speed
        // is zero or negative.
        EXPECT_EQ(
            count(forTable(
                "Select count(*) From %T where FanCurrent like '%60%Hz' and not %S60 > 0", table)),
            0);
        // Covers the rows with a 60 Hz supply too: each needs a positive 50 Hz speed.
        EXPECT_EQ(count(forTable("Select count(*) From %T where not %S50 > 0", table)), 0);
    }
}

TEST_F(SampleCatalogue, OffersTheDrainTraySeriesBySeries) {
    const QueryResult rows = query(QStringLiteral("Select MODEL, DTPRICE From Evaporator"));
    QSet<QString> withTray;
    QSet<QString> withoutTray;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Each row puts its series into one of the two sets. A series with a tray price on one row
        // and none on another lands in both, which the last check reports by name.
        const QString series = seriesOf(rows.value(row, 0).toString());
        (rows.value(row, 1).toDouble() > 0 ? withTray : withoutTray).insert(series);
    }
    // Were either set empty, the two could not overlap and the last check would pass without
    // comparing anything.
    EXPECT_FALSE(withTray.isEmpty());
    EXPECT_FALSE(withoutTray.isEmpty());
    EXPECT_FALSE(withTray.intersects(withoutTray)) << listed(withTray & withoutTray);
}

TEST_F(SampleCatalogue, CoversEveryFinCodeAndTubeRowCount) {
    // The lists are compared element by element, so the queries need ORDER BY as well as DISTINCT.
    EXPECT_EQ(
        firstColumn(QStringLiteral("Select DISTINCT FinCode From Evaporator ORDER BY FinCode")),
        QStringList(
            {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("L"), QStringLiteral("X")}));
    EXPECT_EQ(firstColumn(QStringLiteral("Select DISTINCT row From Evaporator ORDER BY row")),
              QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                           QStringLiteral("8"), QStringLiteral("9")}));
}

TEST_F(SampleCatalogue, RatesTheBandsInSensibleProportions) {
    const QueryResult rows =
        query(QStringLiteral("Select MODEL, Freezer, Chiller, AirCon From Evaporator"));
    // Each rating is rounded to 0.1 kW, so the proportions hold to within 0.1 kW.
    const double rounding = 0.1;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // For a chiller rating of 10.0 the freezer rating must lie from 5.9 to 7.6 and the air
        // conditioning rating from 12.9 to 18.1.
        const double freezer = rows.value(row, 1).toDouble();
        const double chiller = rows.value(row, 2).toDouble();
        const double aircon = rows.value(row, 3).toDouble();
        SCOPED_TRACE(rows.value(row, 0).toString().toStdString());
        // Needed beside the proportions, because a row with all three ratings at zero would
        // satisfy them within the rounding.
        EXPECT_GT(chiller, 0.0);
        EXPECT_LE(chiller, 60.0);
        EXPECT_GE(freezer, 0.6 * chiller - rounding);
        EXPECT_LE(freezer, 0.75 * chiller + rounding);
        EXPECT_GE(aircon, 1.3 * chiller - rounding);
        EXPECT_LE(aircon, 1.8 * chiller + rounding);
    }
}

// A model that is at least as large as another in every size figure and larger in one rates
// more; within a series a higher rating never costs less.
struct SizeOrder {
    const char* table;
    const char* query;  // model, capacity, price, then the size figures
    // How many columns from index 3 onwards are size figures; it must agree with the query, or the
    // comparison leaves out a figure or reads past the last one.
    int sizeColumns;
};

// DISTINCT folds the rows that differ only in their power supply, so the comparison of all pairs
// meets each such model once.
const SizeOrder kSizeOrders[] = {
    {"Evaporator", "Select DISTINCT MODEL, Chiller, LISTPRICE, PC, FanBlade, row From Evaporator",
     3},
    {"Condenser", "Select DISTINCT Model, CAPACITY, PRICE, fan_qty, FAN_DIA From Condenser", 2},
};

// With figures (4, 500, 3) against (2, 500, 3) the answer is true. Against (2, 600, 3) it is
// false, as one figure is smaller, and equal figures give false too. Two models can therefore be
// larger in neither direction, and then size demands nothing of their ratings.
bool largerInSize(const QueryResult& rows, int a, int b, int sizeColumns) {
    bool strictly = false;
    for (int column = 3; column < 3 + sizeColumns; ++column) {
        const double sizeA = rows.value(a, column).toDouble();
        const double sizeB = rows.value(b, column).toDouble();
        if (sizeA < sizeB)
            return false;
        strictly = strictly || sizeA > sizeB;
    }
    return strictly;
}

void PrintTo(const SizeOrder& order, std::ostream* out) {
    *out << order.table;
}

class SampleCatalogueSizes : public SampleCatalogue,
                             public ::testing::WithParamInterface<SizeOrder> {};

TEST_P(SampleCatalogueSizes, RiseInCapacityAndPriceWithSize) {
    const SizeOrder& order = GetParam();
    const QueryResult rows = query(QString::fromUtf8(order.query));
    // Without rows the loops below would check nothing and the test would pass.
    ASSERT_GT(rows.rowCount(), 0);
    for (int a = 0; a < rows.rowCount(); ++a) {
        // Both orders of a pair are visited because each check looks in one direction only. A row
        // paired with itself meets neither condition.
        for (int b = 0; b < rows.rowCount(); ++b) {
            const QString modelA = rows.value(a, 0).toString();
            const QString modelB = rows.value(b, 0).toString();
            if (seriesOf(modelA) != seriesOf(modelB))
                continue;
            const double capacityA = rows.value(a, 1).toDouble();
            const double capacityB = rows.value(b, 1).toDouble();
            if (largerInSize(rows, a, b, order.sizeColumns)) {
                EXPECT_GT(capacityA, capacityB)
                    << modelA.toStdString() << " vs " << modelB.toStdString();
            }
            // Independent of size: any higher capacity counts, and an equal price is allowed.
            // Models of equal capacity may differ in price.
            if (capacityA > capacityB) {
                EXPECT_GE(rows.value(a, 2).toDouble(), rows.value(b, 2).toDouble())
                    << modelA.toStdString() << " vs " << modelB.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SampleCatalogueSizes, ::testing::ValuesIn(kSizeOrders),
                         tav::test::PrintedName());

// The input screens' default duties, with the queries the selection builds for them; the factor
// appears with either decimal separator, as the user's settings write it.
tav::EvaporatorQuery unitCoolerDefaults(const char* evaporatingTemperature) {
    // The temperature text must use the decimal separator of the locale later given to build, as
    // "-5,0" does with the German one.
    tav::EvaporatorQuery q;
    q.evaporatingTemperature = QString::fromLatin1(evaporatingTemperature);
    q.chooseFactor = tav::Currency::fromDouble(0.993);
    q.airthrowFactor = tav::Currency::fromInt(1);
    q.reMax = tav::Currency::fromInt(24);
    q.reMin = tav::Currency::fromInt(17);
    q.power = QStringLiteral("50 Hz");
    q.fin = QStringLiteral("Aluminium Fin");
    q.airDefrost = false;
    return q;
}

tav::CondenserQuery condenserDefaults(const char* fin) {
    tav::CondenserQuery q;
    // The float nearest to 1.013, widened, is about 1.0130000114 and not the double 1.013;
    // dropping the suffix would change the factor.
    q.heatResult = static_cast<double>(1.013f);
    q.heatMax = 91;
    q.heatMin = 63;
    q.fin = QString::fromLatin1(fin);
    q.power = QStringLiteral("50 Hz");
    return q;
}

struct DefaultDuty {
    const char* name;
    // Hides which of the two query types is behind a case, and delays building the query until the
    // test runs.
    std::function<std::optional<tav::SelectionQuery>()> build;
};

void PrintTo(const DefaultDuty& duty, std::ostream* out) {
    *out << duty.name;
}

class SampleCatalogueDefaultDuty : public SampleCatalogue,
                                   public ::testing::WithParamInterface<DefaultDuty> {};

TEST_P(SampleCatalogueDefaultDuty, ListsSeveralModels) {
    const std::optional<tav::SelectionQuery> selection = GetParam().build();
    // Stops here when no query was built, since the next line dereferences the optional.
    ASSERT_TRUE(selection);
    const QStringList models = firstColumn(selection->sql);
    // The first two bounds count rows, the last one distinct models: six rows made of three models
    // twice would pass the bounds but fail the last check.
    EXPECT_GE(models.size(), 4) << models.join(u' ').toStdString();
    EXPECT_LE(models.size(), 10) << models.join(u' ').toStdString();
    EXPECT_GE(setOf(models).size(), 4) << models.join(u' ').toStdString();
}

// The condenser's comma form quotes the factor in the window too (blue-coated fins).
INSTANTIATE_TEST_SUITE_P(
    Duties, SampleCatalogueDefaultDuty,
    ::testing::Values(
        DefaultDuty{"UnitCoolerDotFactor",
                    [] { return unitCoolerDefaults("-5.0").build(tav::test::english()); }},
        DefaultDuty{"UnitCoolerCommaFactor",
                    [] { return unitCoolerDefaults("-5,0").build(tav::test::german()); }},
        DefaultDuty{"CondenserDotFactor",
                    [] { return condenserDefaults("Aluminum Fin").build(tav::test::english()); }},
        DefaultDuty{
            "CondenserCommaFactor",
            [] { return condenserDefaults("Blue Coated Fin").build(tav::test::german()); }}),
    tav::test::CaseName());

TEST(SampleDocuments, EveryDocumentTheProgramOpensIsAPdf) {
    const char* const names[] = {"OVERVIEW",
                                 "Disclaimer",
                                 "TAV1",
                                 "TRO",
                                 "TIN",
                                 "TOB1",
                                 "TAV1 60Hz",
                                 "TRO 60Hz",
                                 "TOB1 60Hz",
                                 "TAV Catalogue 025-030",
                                 "TAV Catalogue 040-050",
                                 "TAV"};
    for (const char* name : names) {
        QFile file(tav::test::programFolder() + QStringLiteral("/PDF/") + QString::fromUtf8(name) +
                   QStringLiteral(".pdf"));
        // A file that does not open ends the whole test, so later names are not tried; the two
        // checks after it let the loop go on.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // A file shorter than five bytes yields fewer and fails the comparison.
        EXPECT_TRUE(file.read(5) == QByteArrayLiteral("%PDF-")) << name;
        // The size of the whole file, whatever has been read; it rejects a file that has little
        // more than the header.
        EXPECT_GT(file.size(), 1000) << name;
    }
}

}  // namespace
