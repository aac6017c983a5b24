/*
 * Takes duties through a SelectionRun, from the calculation to the list, the data sheet, the
 * printed record and the chart, and checks that each stage repeats the figures of the one before.
 * The order matters: calculate, then loadList, then optionally setCurrentRow, then openSheet, and
 * only then prepareReport. The hand-over cases need the calculation alone, while the other tests
 * share a fixture that opens the sample database and whose listed() does the first two steps.
 * Duties start from the screens' defaults and are altered by small functions, so a case shows just
 * what differs.
 */
#include "SelectionRun.h"

#include "CondenserCalculation.h"
#include "CondenserInputs.h"
#include "EvaporatorInputs.h"
#include "EvaporatorMessages.h"
#include "EvaporatorTdDisplay.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "ReportRecord.h"
#include "RunChart.h"
#include "TestSupport.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace tav {
namespace {

using test::str;

// The unit-cooler screen as it loads: its defaults and the TD display beside them.
evaporator::EvaporatorEntry evaporatorDefaults() {
    const evaporator::InputDefaults defaults = evaporator::inputDefaults();
    evaporator::EvaporatorEntry entry;
    entry.capacity = defaults.capacity;
    entry.refrigerant = defaults.refrigerant;
    entry.fin = defaults.fin;
    entry.evaporating = defaults.evaporating;
    entry.airInlet = defaults.airInlet;
    entry.condensing = defaults.condensing;
    // Derived from the two temperatures, so it must come after they are assigned.
    entry.td = evaporator::tdDisplayAtLoad(entry.evaporating, entry.airInlet, str("TD"));
    entry.power = defaults.power;
    entry.defrost = defaults.defrost;
    return entry;
}

// Starts from the condenser's input defaults, except for the TD, which is written here as the text
// "10". A changed ambient or condensing temperature does not alter it.
condenser::CondenserEntry condenserDefaults() {
    const condenser::InputDefaults defaults = condenser::inputDefaults();
    condenser::CondenserEntry entry;
    entry.capacity = defaults.capacity;
    entry.refrigerant = defaults.refrigerant;
    entry.fin = defaults.fin;
    entry.ambient = defaults.ambient;
    entry.condensing = defaults.condensing;
    entry.td = str("10");
    entry.altitude = defaults.altitude;
    entry.power = defaults.power;
    return entry;
}

// Works on its own copy of the duty, so the caller's stays in list mode. Single-unit mode is held
// twice, in the entry and in the duty, and both must be set: listed() reads the duty's flag to
// decide which hand-over to expect.
SelectionDuty singleUnit(SelectionDuty duty, const QString& model, const QString& supply) {
    // get_if gives null when the variant holds the other kind of entry, so exactly the matching
    // branch fills in model and supply.
    if (auto* entry = std::get_if<evaporator::EvaporatorEntry>(&duty.entry)) {
        entry->singleUnitCalc = true;
        entry->model = model;
        entry->fanCurrent = supply;
    } else if (auto* entry = std::get_if<condenser::CondenserEntry>(&duty.entry)) {
        entry->singleUnitCalc = true;
        entry->model = model;
        entry->fanCurrent = supply;
    }
    duty.singleUnit = true;
    return duty;
}

struct HandOverCase {
    const char* name;
    std::function<SelectionDuty()> duty;
    HandOver expected;
    // Compared as a whole list, so an additional message or a different order fails the case. An
    // empty list demands that no message is shown.
    QStringList messages;  // the messages Calculate shows, in order
};

void PrintTo(const HandOverCase& c, std::ostream* out) {
    *out << c.name;
}

// The change is made after the defaults are complete, so the TD is not worked out again. A case
// that alters the temperatures has to set td itself.
SelectionDuty evaporatorWith(const std::function<void(evaporator::EvaporatorEntry&)>& change) {
    evaporator::EvaporatorEntry entry = evaporatorDefaults();
    change(entry);
    return {entry, false};
}

SelectionDuty condenserWith(const std::function<void(condenser::CondenserEntry&)>& change) {
    condenser::CondenserEntry entry = condenserDefaults();
    change(entry);
    return {entry, false};
}

// For each path the table has a duty that reaches the list, one that is stopped with a message,
// and one in single-unit mode that goes straight to the data sheet.
const HandOverCase kHandOvers[] = {
    {"EvaporatorDefaultsGoToTheList",
     [] { return evaporatorWith([](auto&) {}); },
     HandOver::SelectionList,
     {}},
    {"EvaporatorR134aWithALowTdStays",
     [] {
         // Both fields change together: the case expects the R134a warning and no hand-over, in
         // contrast to the defaults, which go to the list without a message.
         return evaporatorWith([](auto& e) {
             e.refrigerant = str("R134a");
             e.td = str("5");
         });
     },
     HandOver::None,
     {evaporator::text::r134aWarning()}},
    {"EvaporatorSingleUnitGoesToTheSheet",
     [] { return singleUnit(evaporatorWith([](auto&) {}), str("GAF-045-26"), QString()); },
     HandOver::DataSheet,
     {}},
    {"CondenserDefaultsGoToTheList",
     [] { return condenserWith([](auto&) {}); },
     HandOver::SelectionList,
     {}},
    {"CondenserCapacityNotANumberStays",
     [] { return condenserWith([](auto& e) { e.capacity = str("abc"); }); },
     HandOver::None,
     {condenser::capacityNotANumberMessage()}},
    {"CondenserSingleUnitGoesToTheSheet",
     [] {
         return singleUnit(condenserWith([](auto&) {}), str("TRE-803-80-3"), str("3Ph-400V-50Hz"));
     },
     HandOver::DataSheet,
     {}},
};

class SelectionRunHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(SelectionRunHandOver, CalculateSaysWhereTheSelectionGoesWithTheScreensMessages) {
    const HandOverCase& c = GetParam();
    SelectionRun run(c.duty());
    MessageLog log;
    EXPECT_EQ(run.calculate(log), c.expected);
    // The run must also remember the outcome, so that it can be asked for later without
    // calculating again.
    EXPECT_EQ(run.handOver(), c.expected);
    EXPECT_EQ(log.texts(), c.messages);
    // For a duty that stays on the screen nothing is said about the query.
    if (c.expected != HandOver::None) {
        EXPECT_TRUE(run.listQuery().has_value()) << "a duty that hands over has a window to list";
    }
}

INSTANTIATE_TEST_SUITE_P(Duties, SelectionRunHandOver, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture object for each test, so the database is opened anew every time
// and no test depends on what another did with it.
class SelectionRunOnSample : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = openProductDatabase(QDir(test::programFolder()).filePath(str("TAV1.db")));
    }

    const ProductDatabase& database() const { return *m_database; }

    // Calculate and the list of a duty that reaches the list.
    SelectionRun listed(const SelectionDuty& duty) const {
        // Checks with EXPECT because the function returns a value. A duty that calculate stops
        // with HandOver::None does not belong here: it would fail the check and still go on to
        // loadList.
        SelectionRun run(duty);
        MessageLog log;
        EXPECT_EQ(run.calculate(log),
                  duty.singleUnit ? HandOver::DataSheet : HandOver::SelectionList);
        run.loadList(database());
        return run;
    }

private:
    std::unique_ptr<ProductDatabase> m_database;
};

// ---- The list of one model: whether a unit is listed, asked of its model's rows alone ----

struct OneModelCase {
    const char* name;
    std::function<SelectionDuty()> duty;
};

void PrintTo(const OneModelCase& c, std::ostream* out) {
    *out << c.name;
}

const OneModelCase kOneModelCases[] = {
    {"EvaporatorDefaults", [] { return evaporatorWith([](auto&) {}); }},
    {"EvaporatorFreezerWithHeaterAndDrainTray",
     [] {
         // The TD is entered to match the new temperatures: -24 minus -30 is 6.
         return evaporatorWith([](auto& e) {
             e.capacity = str("6");
             e.evaporating = str("-30");
             e.airInlet = str("-24");
             e.td = str("6");
             e.defrost = evaporator::Defrost::Electric;
             e.heaterKlixon = true;
             e.drainTray = true;
         });
     }},
    {"EvaporatorWideWindowAt60Hz",
     [] {
         return evaporatorWith([](auto& e) {
             e.capacity = str("2");
             e.power = str("60 Hz");
             e.fin = str("Copper Fin");
         });
     }},
    {"CondenserDefaults", [] { return condenserWith([](auto&) {}); }},
    {"CondenserCopperFin",
     [] { return condenserWith([](auto& e) { e.fin = str("Copper Fin"); }); }},
    {"CondenserSmallAt60Hz",
     [] {
         return condenserWith([](auto& e) {
             e.capacity = str("5");
             e.power = str("60 Hz");
         });
     }},
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in Test a second time and make the base ambiguous.
class ListOfOneModel : public SelectionRunOnSample,
                       public ::testing::WithParamInterface<OneModelCase> {};

// Every unit of the table, as stored (and spelt in lower case), is listed by its model's rows
// exactly when the whole list holds it, with the same cells.
TEST_P(ListOfOneModel, ListsAUnitExactlyWhenTheWholeListDoes) {
    const SelectionDuty duty = GetParam().duty();
    const SelectionRun whole = listed(duty);
    // With an empty list the comparison below would have no listed unit to prove anything with.
    ASSERT_GT(whole.list().rowCount(), 0);
    const QString table =
        duty.path() == SelectionPath::Evaporator ? str("Evaporator") : str("Condenser");
    // DISTINCT tries each pair of model and supply once, however many rows the table has for it.
    // The count at the end relies on that.
    const QueryResult units =
        database().query(str("SELECT DISTINCT MODEL, FanCurrent FROM ") + table, {});
    // Keyed by model and supply together, since one model may come with several supplies. The set
    // also drops repeated rows, so its size counts units and not rows.
    QSet<QString> inWholeList;
    for (int row = 0; row < whole.list().rowCount(); ++row)
        inWholeList.insert(whole.list().modelOf(row) + u'/' + whole.list().supplyOf(row));
    int listed = 0;
    int notListed = 0;
    for (int unit = 0; unit < units.rowCount(); ++unit) {
        const QString supply = units.value(unit, 1).toString();
        // Both spellings go through loadList and rowOf, so the model must be matched without
        // regard to case.
        for (const QString& model :
             {units.value(unit, 0).toString(), units.value(unit, 0).toString().toLower()}) {
            SCOPED_TRACE(QString(model + u' ' + supply).toStdString());
            // A new run for each model, so no list from the previous unit can remain. It is
            // calculated first because the list needs the duty's window; the outcome needs no
            // check, as listed() has already checked this duty.
            SelectionRun ofModel(duty);
            MessageLog log;
            ofModel.calculate(log);
            ofModel.loadList(database(), model);
            const int row = ofModel.list().rowOf(model, supply);
            const int wholeRow = whole.list().rowOf(model, supply);
            // Either both lists hold the unit or neither does; a negative row means not found.
            // ASSERT stops here because the cell comparison below needs two valid rows.
            ASSERT_EQ(row >= 0, wholeRow >= 0);
            if (row < 0) {
                ++notListed;
                continue;
            }
            ++listed;
            // Equal column counts make the loop below a complete comparison of the two rows.
            ASSERT_EQ(ofModel.list().columnCount(), whole.list().columnCount());
            for (int column = 0; column < whole.list().columnCount(); ++column)
                EXPECT_EQ(ofModel.list().displayText(row, column),
                          whole.list().displayText(wholeRow, column));
        }
    }
    // Every listed unit is met in two spellings, so 12 units in the whole list must give 24 hits.
    // It also shows that each unit of the list was found among the table's pairs.
    EXPECT_EQ(listed, 2 * inWholeList.size());
    // Without a unit outside the list, the half of the rule that says it must not be listed would
    // go untested.
    EXPECT_GT(notListed, 0);
}

INSTANTIATE_TEST_SUITE_P(Duties, ListOfOneModel, ::testing::ValuesIn(kOneModelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionRunOnSample, EveryListedCapacityLiesInTheCalculatedWindow) {
    const SelectionRun evaporator = listed(evaporatorWith([](auto&) {}));
    ASSERT_GT(evaporator.list().rowCount(), 1);
    const double reMin = evaporator.evaporatorResult().ReMin->toDouble();
    const double reMax = evaporator.evaporatorResult().ReMax->toDouble();
    const SelectionRun condenser = listed(condenserWith([](auto&) {}));
    ASSERT_GT(condenser.list().rowCount(), 1);
    // Both runs go through one loop, and the address tells which result holds the limits: ReMin
    // and ReMax for the evaporator, heatMin and heatMax for the condenser.
    for (const SelectionRun* run : {&evaporator, &condenser}) {
        const bool isEvaporator = run == &evaporator;
        const double low = isEvaporator ? reMin : run->condenserResult().heatMin;
        const double high = isEvaporator ? reMax : run->condenserResult().heatMax;
        for (int row = 0; row < run->list().rowCount(); ++row) {
            const double capacity =
                run->list()
                    .displayText(row, SelectionList::kCapacityColumn, QLocale::c())
                    .toDouble();
            // The tolerance of 0.005 allows for a shown figure rounded to two decimals: with a
            // lower limit of 18.004, a capacity shown as 18.00 still passes.
            EXPECT_GE(capacity, low - 0.005) << qPrintable(run->list().modelOf(row));
            EXPECT_LE(capacity, high + 0.005) << qPrintable(run->list().modelOf(row));
        }
    }
}

TEST_F(SelectionRunOnSample, TheSheetDescribesTheCurrentRowWithTheListsFigures) {
    for (const SelectionDuty& duty : {evaporatorWith([](auto&) {}), condenserWith([](auto&) {})}) {
        SelectionRun run = listed(duty);
        // The last row is used, and must not be row 0, because a new list starts with row 0 as
        // current. A sheet that ignored setCurrentRow would then describe the wrong unit.
        const int row = run.list().rowCount() - 1;
        ASSERT_GT(row, 0);
        run.setCurrentRow(row);
        // openSheet returns an empty string on success and otherwise the message to show, so
        // comparing with QString() also prints the reason when it fails.
        ASSERT_EQ(run.openSheet(database(), true), QString());
        ASSERT_TRUE(run.sheet().has_value());
        const sheet::DataSheet& shown = *run.sheet();
        EXPECT_EQ(shown.text(str("Label1")), run.list().modelOf(row));
        EXPECT_EQ(shown.text(str("Label2")),
                  run.list().displayText(row, SelectionList::kCapacityColumn));
        // Supply is part of a unit's identity, so the row handed to the sheet must carry it too; a
        // matching model alone could still be the wrong unit.
        EXPECT_EQ(run.openedSheetInputs().gridRow.value(7), run.list().supplyOf(row));
    }
}

TEST_F(SelectionRunOnSample, SingleUnitModeOpensTheSheetOfTheNamedModelAndSupply) {
    SelectionRun run =
        listed(singleUnit(condenserWith([](auto&) {}), str("TRE-803-80-3"), str("3Ph-400V-50Hz")));
    // Model and supply together leave one row, so the sheet can be opened without choosing a
    // current row.
    ASSERT_EQ(run.list().rowCount(), 1);
    EXPECT_EQ(run.listMessage(), std::nullopt);
    ASSERT_EQ(run.openSheet(database(), false), QString());
    EXPECT_EQ(run.sheet()->text(str("Label1")), str("TRE-803-80-3"));
    EXPECT_EQ(run.sheet()->text(str("Label50")), str("3Ph-400V-50Hz"));
}

TEST_F(SelectionRunOnSample, AnEmptyListSaysSoAndOpensNoSheet) {
    // The calculation accepts this capacity and still hands over to the list, as listed() checks;
    // the list comes out empty only when it is loaded.
    SelectionRun run = listed(condenserWith([](auto& e) { e.capacity = str("100000"); }));
    EXPECT_TRUE(run.list().isEmpty());
    EXPECT_EQ(run.listMessage(), str("No unit in the range."));
    // The two spaces are intended: with no row to take a model from, its place in the message is
    // empty.
    EXPECT_EQ(run.openSheet(database(), true), str("No data for model  at this duty."));
    EXPECT_FALSE(run.sheet().has_value());
}

TEST_F(SelectionRunOnSample, ThePrintedRecordCarriesTheSheetsFiguresAndRefusesABadDiscount) {
    SelectionRun run = listed(evaporatorWith([](auto&) {}));
    ASSERT_EQ(run.openSheet(database(), true), QString());
    const QDateTime now(QDate(2027, 1, 3), QTime(9, 30));
    ProjectDetails details;
    details.txtpro = str("Cold store");
    details.txtDiscount = str("10");
    const PreparedReport printed =
        run.prepareReport(str("TAV3F"), details, now, test::programFolder());
    // The title joins the sheet's model and its lblE text without a separator.
    EXPECT_EQ(printed.title, run.sheet()->text(str("Label1")) + run.sheet()->text(str("lblE")));
    EXPECT_EQ(printed.record.text(ReportRecord::indexOf(str("Capacity1"))),
              run.sheet()->text(str("Label2")));
    // Only the discount changes between the two calls, so the exception can come from nothing
    // else. A number as text, such as "10", is accepted; a word is not.
    details.txtDiscount = str("ten");
    EXPECT_THROW(run.prepareReport(str("TAV3F"), details, now, test::programFolder()),
                 DiscountError);
}

// The chart draws the list's own figures: every bar is a listed row with the capacity the grid
// shows and the reserve the row's data sheet shows.
TEST_F(SelectionRunOnSample, TheChartsBarsAreTheListsRowsWithTheSheetsReserve) {
    for (const SelectionDuty& duty : {evaporatorWith([](auto&) {}), condenserWith([](auto&) {})}) {
        SelectionRun run = listed(duty);
        // Made before any setCurrentRow below, so the chart's current bar stays row 0 while the
        // loop moves the run through the rows.
        const CapacityChart chart = capacityChartOf(run);
        const SelectionList& list = run.list();
        ASSERT_EQ(chart.rows.size(), list.rowCount());
        // Each comparison counts as 1 or 0, so an evaporator gives 20 * 1 + 70 * 0 = 20 and a
        // condenser gives 70, the capacities of the default duties.
        EXPECT_EQ(chart.required, 20.0 * (duty.path() == SelectionPath::Evaporator) +
                                      70.0 * (duty.path() == SelectionPath::Condenser));
        for (int row = 0; row < list.rowCount(); ++row) {
            const ChartRow& bar = chart.rows[row];
            // Only the start is compared, so the label may carry more than the model.
            EXPECT_TRUE(bar.label.startsWith(list.modelOf(row)));
            EXPECT_EQ(chartCapacityText(bar.capacity),
                      list.displayText(row, SelectionList::kCapacityColumn) + str(" kW"));
            EXPECT_EQ(bar.current, row == 0);
            run.setCurrentRow(row);
            // The reserve belongs to the sheet of one row, so the sheet is opened again for every
            // row before comparing.
            ASSERT_EQ(run.openSheet(database(), true), QString());
            EXPECT_EQ(run.sheet()->reserve, bar.reserve) << qPrintable(bar.label);
        }
    }
}

// The project's recompute hands the document's language to every item's sheet through the
// project details; the figures stay those of the English sheet.
TEST_F(SelectionRunOnSample, ThePrintedRecordIsInTheLanguageOfTheProjectDetails) {
    for (const SelectionDuty& duty : {evaporatorWith([](auto&) {}), condenserWith([](auto&) {})}) {
        SelectionRun run = listed(duty);
        ASSERT_EQ(run.openSheet(database(), true), QString());
        const QDateTime now(QDate(2027, 1, 3), QTime(9, 30));
        ProjectDetails details;
        const PreparedReport english =
            run.prepareReport(str("TAV3F"), details, now, test::programFolder());
        // The same open sheet is printed again with only the language altered, so any difference
        // between the two reports comes from the language.
        details.language = Language::German;
        const PreparedReport german =
            run.prepareReport(str("TAV3F"), details, now, test::programFolder());
        EXPECT_EQ(english.layout.language, Language::English);
        EXPECT_EQ(german.layout.language, Language::German);
        const QString title = german.layout.control(str("lbleva"))->caption;
        EXPECT_EQ(title, duty.path() == SelectionPath::Evaporator
                             ? str("Verdampfer")
                             : QString::fromUtf8("Verflüssiger"));
        EXPECT_EQ(german.layout.control(str("Label35"))->caption, QString::fromUtf8("Kältemittel"));
        EXPECT_EQ(english.layout.control(str("Label35"))->caption, str("Refrigerant"));
        // The language may change the layout's captions but no text in the record, so every column
        // is compared, not just the numeric ones.
        for (int column = 0; column < ReportRecord::kColumnCount; ++column)
            EXPECT_EQ(german.record.text(column), english.record.text(column)) << column;
        EXPECT_EQ(german.price, english.price);
    }
}

struct ChartLanguageCase {
    const char* name;
    Language program;
    // Empty means that no language is passed to capacityChartOf, which must then take the
    // program's.
    std::optional<Language> asked;
    const char* axisTitle;
};

void PrintTo(const ChartLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

const ChartLanguageCase kChartLanguageCases[] = {
    {"EnglishProgram", Language::English, std::nullopt, "Corrected capacity (kW)"},
    {"GermanProgram", Language::German, std::nullopt, "Korrigierte Leistung (kW)"},
    {"EnglishAskedOfAGermanProgram", Language::German, Language::English,
     "Corrected capacity (kW)"},
    {"GermanAskedOfAnEnglishProgram", Language::English, Language::German,
     "Korrigierte Leistung (kW)"},
};

class RunChartLanguage : public SelectionRunOnSample,
                         public ::testing::WithParamInterface<ChartLanguageCase> {};

// The list's chart speaks the program's language unless another is asked for.
TEST_P(RunChartLanguage, IsTheProgramsUnlessAnotherIsAsked) {
    // Has to be a named object that lasts to the end of the test; an unnamed temporary would be
    // gone before the chart is made.
    const test::ScopedProgramLanguage program(GetParam().program);
    SelectionRun run = listed(evaporatorWith([](auto&) {}));
    // The two calls stay separate so that the default is really used; passing the program's
    // language here would leave the fallback untested.
    const CapacityChart chart = GetParam().asked
                                    ? capacityChartOf(run, QLocale(), *GetParam().asked)
                                    : capacityChartOf(run);
    // layOutChart is given a number locale but no language, so the language of the axis title must
    // travel inside the chart. Text width is taken as 6 per character, 24 for four characters, so
    // the layout needs no font.
    const ChartGeometry geometry = layOutChart(
        chart, 560, 12, [](const QString& text) { return 6.0 * text.size(); }, QLocale::c());
    EXPECT_EQ(geometry.axisTitle, QString::fromUtf8(GetParam().axisTitle));
    EXPECT_FALSE(chart.rows.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, RunChartLanguage, ::testing::ValuesIn(kChartLanguageCases),
                         test::CaseName());

}  // namespace
}  // namespace tav
