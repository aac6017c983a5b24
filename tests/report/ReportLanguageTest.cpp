// The printed words in the document's language without painting: the chart's texts, the page's
// captions as the print step sets them, the JSON of a German page and the column captions of
// each language; the discount message in the program's language.

#include "CapacityChart.h"
#include "ReportFixtures.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "TestSupport.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

using test::str;

// Checks printed words against literal texts by running the fixtures' inputs through the print
// step and reading the result back from the layout, the record or the JSON. The helper prepare()
// fixes the clock and the English locale, so two pages made from the same inputs differ by the
// requested language alone. Tests that must tell the document's language from the program's hold a
// ScopedProgramLanguage while they ask for the text. The parameterised tests take their rows from
// a table whose entries carry the case name, and expected German words are UTF-8 bytes decoded
// with QString::fromUtf8 before comparing.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// The inputs come by value, so setting the language here does not reach the caller's object, and a
// test can prepare the same inputs once in each language.
PreparedReport prepare(ReportInputs inputs, Language language) {
    inputs.language = language;
    return prepareReport(inputs, kNow, str("/opt/tav"), test::english());
}

// Six units a character make widths independent of the installed fonts and easy to recompute:
// "N/A" is 18 wide.
double stubWidth(const QString& text) {
    return 6.0 * static_cast<double>(text.size());
}

// The expected texts are UTF-8 literals, some with umlauts, so the test has to decode them with
// fromUtf8 and not fromLatin1.
struct ChartTextCase {
    const char* name;
    ChartScale scale;
    Language language;
    const char* required;
    const char* axis;
    const char* window;  // empty: the chart has no band
    const char* noReserve;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would show the raw bytes of the struct.
void PrintTo(const ChartTextCase& c, std::ostream* os) {
    *os << c.name;
}

// The German rows keep the decimal point ("20.00 kW") because the test formats with the C locale:
// only the words depend on the language. The percent rows expect no window text although the test
// sets a window for every row, so the scale decides whether the band is named.
const ChartTextCase kChartTextCases[] = {
    {"ListInEnglish", ChartScale::Kilowatts, Language::English, "Required 20.00 kW",
     "Corrected capacity (kW)", "Shaded: the window of the list, 17.00 to 24.00 kW", "N/A"},
    {"ListInGerman", ChartScale::Kilowatts, Language::German, "Gefordert 20.00 kW",
     "Korrigierte Leistung (kW)", "Schattiert: der Bereich der Liste, 17.00 bis 24.00 kW", "k. A."},
    {"ItemsInEnglish", ChartScale::PercentOfDuty, Language::English, "Required duty",
     "Capacity reserve against the required duty (%)", "", "N/A"},
    {"ItemsInGerman", ChartScale::PercentOfDuty, Language::German, "Geforderte Leistung",
     "Leistungsreserve gegenüber der geforderten Leistung (%)", "", "k. A."},
};

class ChartTexts : public ::testing::TestWithParam<ChartTextCase> {};

// The chart speaks its own language whatever the program's is.
TEST_P(ChartTexts, AreInTheChartsLanguage) {
    const ChartTextCase& c = GetParam();
    // The program is set to the opposite of the chart's language, so a text taken from the wrong
    // one fails the comparison. The guard needs a name: an unnamed temporary would end with this
    // statement, before the chart is laid out.
    const test::ScopedProgramLanguage program(c.language == Language::German ? Language::English
                                                                             : Language::German);
    CapacityChart chart;
    chart.scale = c.scale;
    chart.language = c.language;
    chart.required = 20;
    chart.windowMin = 17;
    chart.windowMax = 24;
    ChartRow row;
    row.label = str("TAV1-045-1-44");
    // The row gets only a label and a capacity. Its bar therefore reads "21.50 kW", two blanks and
    // the words for a missing reserve, even though the chart itself has a required duty of 20.
    row.capacity = Currency::fromDouble(21.5);
    chart.rows = {row};
    const ChartGeometry g = layOutChart(chart, 560, 12, stubWidth, QLocale::c());
    EXPECT_EQ(g.requiredText, QString::fromUtf8(c.required));
    EXPECT_EQ(g.axisTitle, QString::fromUtf8(c.axis));
    EXPECT_EQ(g.windowText, QString::fromUtf8(c.window));
    EXPECT_EQ(g.bars.at(0).value, str("21.50 kW  ") + QString::fromUtf8(c.noReserve));
    // The axis title is centred for its own width, so a longer translation stays centred.
    EXPECT_NEAR(g.axisTitleRect.center().x(), g.plot.center().x(), 1e-9);
    // Exact equality is possible because stubWidth gives whole numbers, which a double holds
    // without rounding.
    EXPECT_EQ(g.axisTitleRect.width(), stubWidth(g.axisTitle));
}

INSTANTIATE_TEST_SUITE_P(Scales, ChartTexts, ::testing::ValuesIn(kChartTextCases),
                         test::CaseName());

// The inputs are kept as a function, so the fixtures run inside the test and not while the static
// table is built, and each preparation starts from fresh inputs.
struct CaptionCase {
    const char* name;
    std::function<ReportInputs()> inputs;
    std::vector<std::pair<const char*, const char*>> captions;  // control, German caption
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the kind of defrost differs from the plain unit cooler, so a caption that changes between
// the two cases follows from the defrost.
ReportInputs hotGas() {
    ReportInputs inputs = test::evaporatorReport();
    inputs.evaporator.defrost = evaporator::Defrost::HotGas;
    return inputs;
}

// The same control can expect different words on different paths: Label42 names 3 m for the unit
// cooler and 10 m for the condenser, and lbldef changes with hot gas. The klixon caption spans two
// lines in one string, and both lines have to come out in German.
const CaptionCase kCaptionCases[] = {
    {"Evaporator",
     test::evaporatorReport,
     {{"lbleva", "Verdampfer"},
      {"Label16", "Erstellt am"},
      {"Label37", "Verdampfungstemperatur"},
      {"Label42", "Schalldruckpegel 3 m"},
      {"lbldef", "Abtauheizung"},
      {"lblklixon", "Sicherheits-Klixon an der Heizung\nAbtauheizung"},
      {"Label1", "Preis"},
      {"lblkW", "kW"},
      {"Label44", "mm"}}},
    {"HotGas", hotGas, {{"lbldef", "Heißgasabtauung"}, {"Label24", "Vent.-Durchm."}}},
    {"Condenser",
     test::condenserReport,
     {{"lbleva", "Verflüssiger"},
      {"Label37", "Verflüssigungstemperatur"},
      {"Label38", "Umgebungstemperatur"},
      {"Label42", "Schalldruckpegel 10 m"},
      {"lblAirOutTemp", "TD"}}},
};

class GermanPage : public ::testing::TestWithParam<CaptionCase> {};

// The designed captions and those the print step sets are in the page's language; the user's
// texts, the date and the database's values are as they came.
TEST_P(GermanPage, HasEveryCaptionInGermanAndTheUsersTextsAsTyped) {
    const PreparedReport english = prepare(GetParam().inputs(), Language::English);
    const PreparedReport german = prepare(GetParam().inputs(), Language::German);
    EXPECT_EQ(german.layout.language, Language::German);
    for (const auto& [name, caption] : GetParam().captions) {
        const ReportControl* control = german.layout.control(QString::fromLatin1(name));
        // ASSERT and not EXPECT, because the next check reads through the pointer.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->caption, QString::fromUtf8(caption)) << name;
        const ReportControl* original = english.layout.control(QString::fromLatin1(name));
        // Translating the English page's caption has to give the same words as preparing the page
        // in German, so the two ways to a German caption cannot drift apart.
        EXPECT_EQ(reportCaption(original->caption, Language::German), control->caption) << name;
    }
    // The date and time can be compared as well, since both pages are prepared with the same clock
    // and the same locale.
    for (const char* typed : {"lblpro", "lblcus", "lbldetail", "lbldate", "lbltime", "lblHeater"})
        EXPECT_EQ(german.layout.control(QString::fromLatin1(typed))->caption,
                  english.layout.control(QString::fromLatin1(typed))->caption)
            << typed;
}

INSTANTIATE_TEST_SUITE_P(Paths, GermanPage, ::testing::ValuesIn(kCaptionCases), test::CaseName());

// The JSON reports the page as printed (German words) and the record as the record holds it, so
// that an item stored from a German page compares with one recomputed in English.
TEST(GermanPageJson, ReportsTheControlsAsPrintedAndTheRecordAsHeld) {
    const QJsonObject english =
        reportJson(prepare(test::evaporatorReport(), Language::English), test::english());
    const QJsonObject german =
        reportJson(prepare(test::evaporatorReport(), Language::German), test::english());
    // The whole record is compared, so a German word stored in any of its fields would show up
    // here.
    EXPECT_EQ(german.value(str("record")), english.value(str("record")));
    const QJsonObject controls = german.value(str("controls")).toObject();
    // An unknown control gives an empty string, as missing JSON values convert to empty objects
    // and strings, so a wrong name fails against the expected word.
    const auto text = [&controls](const char* name) {
        return controls.value(QString::fromLatin1(name)).toObject().value(str("text")).toString();
    };
    EXPECT_EQ(text("Label35"), str("Kältemittel"));
    // One value in two forms: the control shows the casing in German, while the record below keeps
    // the English wording.
    EXPECT_EQ(text("Text30"), str("Aluminium, beidseitig pulverbeschichtet"));
    EXPECT_EQ(english.value(str("record")).toObject().value(str("casing")),
              str("Aluminum powder coated both sides"));
    EXPECT_EQ(text("Text4"), str("R404a"));  // the database's value
    // The expected figure is read from the English page instead of being written out: with one
    // locale for both, the language must not alter a number.
    EXPECT_EQ(text("Text1"), english.value(str("controls"))
                                 .toObject()
                                 .value(str("Text1"))
                                 .toObject()
                                 .value(str("text"))
                                 .toString());
}

TEST(GermanPageJson, AFigureTheSheetCannotGiveIsNotAvailableInTheDocumentsLanguage) {
    ReportInputs inputs = test::evaporatorReport();
    inputs.sheet.capacity = str("N/A");
    // Each call prepares the report anew and hands the layout's own language to printedText, which
    // is where "N/A" turns into "k. A.".
    const auto capacity = [&inputs](Language language) {
        const PreparedReport report = prepare(inputs, language);
        return printedText(*report.layout.control(str("Text1")), report.record, test::english(),
                           report.layout.language);
    };
    EXPECT_EQ(capacity(Language::English), str("N/A"));
    EXPECT_EQ(capacity(Language::German), str("k. A."));
}

// The fin material is the program's own word, named in the page's language; a fin typed by the
// user prints as typed.
TEST(GermanPage, NamesTheFinMaterialInTheDocumentsLanguage) {
    ReportInputs inputs = test::evaporatorReport();
    // Each call overwrites the fin in the shared inputs, so the order of the checks below does not
    // matter.
    const auto fin = [&inputs](const char* typed, Language language) {
        inputs.sheet.fin = str(typed);
        const PreparedReport report = prepare(inputs, language);
        return printedText(*report.layout.control(str("Text5")), report.record, test::english(),
                           report.layout.language);
    };
    EXPECT_EQ(fin("Blue Coated Fin", Language::English), str("Blue Coated Fin"));
    EXPECT_EQ(fin("Blue Coated Fin", Language::German), str("Blau beschichtet"));
    EXPECT_EQ(fin("Aluminum Fin", Language::German), str("Aluminium"));  // the condenser's name
    EXPECT_EQ(fin("Titanium", Language::German), str("Titanium"));
}

struct ColumnCaptionCase {
    const char* name;
    const char* column;
    const char* english;
    const char* german;
};

void PrintTo(const ColumnCaptionCase& c, std::ostream* os) {
    *os << c.name;
}

// The last row expects the column's name in capitals, MODEL, and a German form of it, MODELL.
const ColumnCaptionCase kColumnCaptionCases[] = {
    {"Capacity", "Capacity1", "Capacity", "Leistung"},
    {"Price", "lblPrice", "Price", "Preis"},
    {"Heater", "lblHeater", "Defrost Heater kW", "Abtauheizung kW"},
    {"Drain", "drain", "Drain fitting", "Ablauf"},
    {"Width", "label56", "Width (W)", "Breite (W)"},
    {"NoCaption", "Model", "MODEL", "MODELL"},
};

class ColumnCaptionInLanguage : public ::testing::TestWithParam<ColumnCaptionCase> {};

TEST_P(ColumnCaptionInLanguage, IsTheCaptionOfTheLayoutItIsGiven) {
    const ColumnCaptionCase& c = GetParam();
    const QString column = QString::fromLatin1(c.column);
    // Whatever the program speaks, the layout's language tells.
    const test::ScopedProgramLanguage program(Language::German);
    EXPECT_EQ(columnCaption(column, prepare(test::evaporatorReport(), Language::English).layout),
              QString::fromUtf8(c.english));
    EXPECT_EQ(columnCaption(column, prepare(test::evaporatorReport(), Language::German).layout),
              QString::fromUtf8(c.german));
    // A designed layout that never went through the print step has to give the same German caption
    // as the prepared one.
    EXPECT_EQ(columnCaption(column, ReportLayout::designed(Language::German)),
              QString::fromUtf8(c.german));
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnCaptionInLanguage, ::testing::ValuesIn(kColumnCaptionCases),
                         test::CaseName());

// The sheet's project details carry the language into the print step.
TEST(ReportInputsFromSheet, TakeTheLanguageOfTheProjectDetails) {
    ProjectDetails project;
    project.language = Language::German;
    // Only the path is filled in. The data sheet and the query result stay empty because the test
    // reads nothing but the language.
    sheet::SheetInputs in;
    in.path = SelectionPath::Condenser;
    const ReportInputs inputs =
        reportInputs(in, sheet::DataSheet(), QueryResult(), str("pic"), project);
    EXPECT_EQ(inputs.language, Language::German);
    // Inputs built without project details print in English.
    EXPECT_EQ(ReportInputs().language, Language::English);
}

struct DiscountCase {
    const char* name;
    DiscountError::Reason reason;
    Language program;
    const char* message;
};

void PrintTo(const DiscountCase& c, std::ostream* os) {
    *os << c.name;
}

const DiscountCase kDiscountCases[] = {
    {"NotANumberEnglish", DiscountError::Reason::NotANumber, Language::English,
     "Please enter the discount as a number."},
    {"NotANumberGerman", DiscountError::Reason::NotANumber, Language::German,
     "Bitte geben Sie den Rabatt als Zahl ein."},
    {"OutOfRangeGerman", DiscountError::Reason::OutOfRange, Language::German,
     "Bitte geben Sie einen Rabatt zwischen 0 und 100 % ein."},
};

class DiscountMessage : public ::testing::TestWithParam<DiscountCase> {};

// The error is built and asked for its message while the guard is in force, so the check holds
// whichever of the two steps picks the language.
TEST_P(DiscountMessage, IsInTheProgramsLanguage) {
    const test::ScopedProgramLanguage program(GetParam().program);
    EXPECT_EQ(DiscountError(GetParam().reason).message(), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Reasons, DiscountMessage, ::testing::ValuesIn(kDiscountCases),
                         test::CaseName());

}  // namespace
}  // namespace tav
