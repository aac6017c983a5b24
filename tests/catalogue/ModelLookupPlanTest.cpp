// The indexes the build makes serve every lookup of one model: the query plans SQLite chooses
// for the programs' own query texts on the sample catalogue read an index, never the whole table.
// A project reopens each item by its model and supply, so a scan here would cost a second on a
// large catalogue for every item.

#include "CondenserQuery.h"
#include "EvaporatorQuery.h"
#include "SheetQueries.h"
#include "SingleUnitQueries.h"
#include "TestSupport.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <ostream>

namespace tav {
namespace {

using test::str;

// Closes the connection when its SampleCatalogue ends. sqlite3_close refuses while a statement is
// still unfinalized, so the methods below finalize theirs before they return.
struct Connection {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

// Finalizes a prepared statement on every way out of the method that holds it.
struct Statement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// One model of a table with one of its power supplies, as a user would pick them.
struct Unit {
    QString model;
    // The FanCurrent text of the same row, so model and supply occur together in the table.
    QString supply;
};

// The sample catalogue as a test needs it: firstUnit() picks a unit that exists, and plan() tells
// how SQLite would run a query about it. Each test opens its own connection.
class SampleCatalogue {
public:
    SampleCatalogue() {
        const QByteArray path = QDir(test::programFolder()).filePath(str("TAV1.db")).toUtf8();
        sqlite3* opened = nullptr;
        // Read-only and without the create flag, so a missing file is not replaced by a new empty
        // database.
        sqlite3_open_v2(path.constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
        // SQLite can hand back a handle even when opening fails, and that handle has to be closed
        // too, so it is owned whatever the result.
        m_connection.reset(opened);
    }

    // The plan's detail lines of the statement with its values bound, as the programs bind them.
    QStringList plan(const QString& sql, const QVariantList& parameters) const {
        // With this prefix SQLite describes how it would run the statement instead of running it.
        // The query's own text follows unchanged.
        const QByteArray text = (str("EXPLAIN QUERY PLAN ") + sql).toUtf8();
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(m_connection.get(), text.constData(), -1, &prepared, nullptr) !=
            SQLITE_OK) {
            // SQL that does not compile fails here with SQLite's message; the empty list then ends
            // the test at its check for an empty plan.
            ADD_FAILURE() << sqlite3_errmsg(m_connection.get()) << " in " << text.constData();
            return {};
        }
        const std::unique_ptr<sqlite3_stmt, Statement> statement(prepared);
        // SQLite numbers parameters from 1, the list from 0.
        for (int i = 0; i < parameters.size(); ++i) {
            const QVariant& value = parameters[i];
            // Only a double is bound as a number; every other type, an integer too, goes in as
            // UTF-8 text.
            if (value.typeId() == QMetaType::Double) {
                sqlite3_bind_double(prepared, i + 1, value.toDouble());
            } else {
                const QByteArray bytes = value.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, because bytes is gone at the end of
                // this pass, before the statement is stepped.
                sqlite3_bind_text(prepared, i + 1, bytes.constData(), int(bytes.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        QStringList details;
        // Each result row is one step of the plan. Column 3 is its readable text, after the step's
        // id, its parent's id and an unused column.
        while (sqlite3_step(prepared) == SQLITE_ROW)
            details.append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 3))));
        return details;
    }

    // Takes one row whose FanCurrent contains 50 and ends in Hz, and gives an empty Unit when
    // there is none. The table name is joined into the text because SQL cannot bind a name as a
    // parameter.
    Unit firstUnit(const QString& table) const {
        const QByteArray text = (str("SELECT MODEL, FanCurrent FROM ") + table +
                                 str(" WHERE FanCurrent LIKE '%50%Hz' LIMIT 1"))
                                    .toUtf8();
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(m_connection.get(), text.constData(), -1, &prepared, nullptr);
        const std::unique_ptr<sqlite3_stmt, Statement> statement(prepared);
        // The pointer stays null when the SQL does not compile, for example on a missing table, so
        // it is tested before the step.
        if (!prepared || sqlite3_step(prepared) != SQLITE_ROW)
            return {};
        // SQLite's text pointer ends with the statement; fromUtf8 copies the text, so the Unit
        // outlives it.
        const auto column = [&](int i) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(prepared, i)));
        };
        return {column(0), column(1)};
    }

private:
    std::unique_ptr<sqlite3, Connection> m_connection;
};

struct LookupCase {
    const char* name;
    // Used twice: to pick the unit, and to recognise the plan steps that read this table.
    const char* table;
    // A function and not a finished query, because the unit is known only once the test has opened
    // the catalogue.
    std::function<BoundQuery(const Unit&)> query;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

// A builder that gives no query becomes an empty SQL text, which the test rejects before it asks
// for a plan.
BoundQuery bound(const std::optional<SelectionQuery>& query) {
    return query ? BoundQuery{query->sql, query->parameters} : BoundQuery{};
}

const LookupCase kLookups[] = {
    {"EvaporatorModelCheck", "Evaporator",
     [](const Unit& u) { return modelLookupQuery(UnitTable::Evaporator, u.model); }},
    {"CondenserModelCheck", "Condenser",
     [](const Unit& u) { return modelLookupQuery(UnitTable::Condenser, u.model); }},
    {"EvaporatorSuppliesOfTheModel", "Evaporator",
     [](const Unit& u) { return supplyQuery(UnitTable::Evaporator, u.model, str("50 Hz")); }},
    {"CondenserSuppliesOfTheModel", "Condenser",
     [](const Unit& u) { return supplyQuery(UnitTable::Condenser, u.model, str("50 Hz")); }},
    {"EvaporatorSingleUnitList", "Evaporator",
     [](const Unit& u) {
         // The query is explained and not run, so these duty values need not match a row; they
         // only have to let build() give a query.
         EvaporatorQuery query;
         query.evaporatingTemperature = str("-8");
         query.chooseFactor = Currency::fromDouble(1);
         query.airthrowFactor = Currency::fromDouble(1);
         query.reMax = Currency::fromDouble(1000);
         query.power = str("50 Hz");
         query.fin = str("Aluminium Fin");
         query.singleUnit = true;
         query.model = u.model;
         return bound(query.build());
     }},
    {"CondenserSingleUnitList", "Condenser",
     [](const Unit& u) {
         CondenserQuery query;
         query.heatResult = 1;
         query.heatMax = 1000;
         query.power = str("50 Hz");
         query.fin = str("Aluminum Fin");
         query.singleUnit = true;
         query.model = u.model;
         // This lookup carries the unit's supply as well as its model; the evaporator entry above
         // sets the model alone.
         query.current = u.supply;
         return bound(query.build());
     }},
    {"EvaporatorListOfOneModel", "Evaporator",
     [](const Unit& u) {
         EvaporatorQuery query;
         query.evaporatingTemperature = str("-8");
         query.chooseFactor = Currency::fromDouble(1);
         query.airthrowFactor = Currency::fromDouble(1);
         query.reMax = Currency::fromDouble(1000);
         query.power = str("50 Hz");
         query.fin = str("Aluminium Fin");
         // The model goes into listedModel here, and singleUnit is not set: another way to ask for
         // one model, with its own plan to check.
         query.listedModel = u.model;
         return bound(query.build());
     }},
    {"CondenserListOfOneModel", "Condenser",
     [](const Unit& u) {
         CondenserQuery query;
         query.heatResult = 1;
         query.heatMax = 1000;
         query.power = str("50 Hz");
         query.fin = str("Aluminum Fin");
         query.listedModel = u.model;
         return bound(query.build());
     }},
    {"CondenserCopperFinListOfOneModel", "Condenser",
     [](const Unit& u) {
         CondenserQuery query;
         query.heatResult = 1;
         query.heatMax = 1000;
         query.power = str("50 Hz");
         // Differs from the entry above in the fin alone, so the query for this fin is checked as
         // well.
         query.fin = str("Copper Fin");
         query.listedModel = u.model;
         return bound(query.build());
     }},
    {"EvaporatorSheetInSingleUnitMode", "Evaporator",
     [](const Unit& u) {
         return sheet::singleUnitEvaporatorQuery({str("-8"), Currency::fromDouble(1),
                                                  str("Aluminium Fin"), true, str("50 Hz"), u.model,
                                                  u.supply})
             .value_or(BoundQuery{});
     }},
    {"EvaporatorSheetOfTheListsRow", "Evaporator",
     [](const Unit& u) { return sheet::gridRowEvaporatorQuery(str("50 Hz"), u.model, u.supply); }},
    {"CondenserSheet", "Condenser",
     [](const Unit& u) { return sheet::condenserQuery(u.model, u.supply); }},
};

class ModelLookupPlan : public ::testing::TestWithParam<LookupCase> {};

// Every step that reads the product table searches it through an index; none scans it.
TEST_P(ModelLookupPlan, SearchesAnIndexAndScansNoTable) {
    const SampleCatalogue catalogue;
    const LookupCase& c = GetParam();
    const Unit unit = catalogue.firstUnit(str(c.table));
    ASSERT_FALSE(unit.model.isEmpty()) << "the sample catalogue lists no " << c.table;
    const BoundQuery query = c.query(unit);
    ASSERT_FALSE(query.sql.isEmpty());
    const QStringList plan = catalogue.plan(query.sql, query.parameters);
    ASSERT_FALSE(plan.isEmpty());
    for (const QString& step : plan) {
        SCOPED_TRACE(step.toStdString());
        // Holds for every step, also one that does not name the product table.
        EXPECT_FALSE(step.startsWith(str("SCAN")));
        if (step.contains(str(c.table), Qt::CaseInsensitive)) {
            // The spaces around INDEX let both USING INDEX and USING COVERING INDEX pass, but not
            // a search by INTEGER PRIMARY KEY.
            EXPECT_TRUE(step.startsWith(str("SEARCH")) && step.contains(str(" INDEX ")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleCatalogue, ModelLookupPlan, ::testing::ValuesIn(kLookups),
                         test::CaseName());

struct ListCase {
    const char* name;
    const char* table;
    // Selects the query, while table is the name looked for in its plan.
    UnitTable unitTable;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ModelListPlan : public ::testing::TestWithParam<ListCase> {};

// The model list names every model, so it reads an index from end to end; but only the index, in
// its order, without sorting the models or collecting the distinct ones apart.
TEST_P(ModelListPlan, ReadsTheModelIndexAloneInItsOrder) {
    const SampleCatalogue catalogue;
    const BoundQuery query = modelListQuery(GetParam().unitTable);
    const QStringList plan = catalogue.plan(query.sql, query.parameters);
    ASSERT_FALSE(plan.isEmpty());
    for (const QString& step : plan) {
        SCOPED_TRACE(step.toStdString());
        // SQLite reports a TEMP B-TREE when it sorts for ORDER BY or collects rows for DISTINCT;
        // an index read in its own order needs neither.
        EXPECT_FALSE(step.contains(str("TEMP B-TREE")));
        if (step.contains(str(GetParam().table), Qt::CaseInsensitive)) {
            // A covering index holds every column the query needs, so the table itself is not
            // read. A SCAN is allowed here, unlike in the lookups above.
            EXPECT_TRUE(step.contains(str("USING COVERING INDEX")));
        }
    }
}

const ListCase kLists[] = {
    {"EvaporatorModelList", "Evaporator", UnitTable::Evaporator},
    {"CondenserModelList", "Condenser", UnitTable::Condenser},
};

INSTANTIATE_TEST_SUITE_P(SampleCatalogue, ModelListPlan, ::testing::ValuesIn(kLists),
                         test::CaseName());

}  // namespace
}  // namespace tav
