// The print step: project details, date and time, picture, and the captions and visibility of the
// page after the adaptations of each path and accessory case.

#include "ReportFixtures.h"
#include "ReportPrintStep.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <functional>
#include <map>

namespace tav {
namespace {

// Prepares pages from fixture inputs at one fixed moment and checks the controls, picture path,
// title and record that come out. A table of adaptation cases feeds one parameterized test: each
// case builds its inputs, the page is prepared, and the controls it names are compared for
// visibility and, where given, caption. The single tests cover project details, locale,
// independence of successive prints, a discount that is refused, and a capacity that is not
// available. The last test looks up column captions, first on the designed layout and then on one
// adapted for a condenser.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// Moment and program folder are fixed here, so a result varies only with the inputs and the
// locale. The picture test relies on this folder: its expected path starts with /opt/tav.
PreparedReport prepare(const ReportInputs& inputs, const QLocale& locale = test::english()) {
    return prepareReport(inputs, kNow, QStringLiteral("/opt/tav"), locale);
}

// An ASSERT cannot be used in a function that returns a value, so a missing control is recorded by
// EXPECT and false is returned. That failure matters where a case expects a hidden control,
// because the returned false alone would look right.
bool visible(const PreparedReport& report, const char* name) {
    const ReportControl* control = report.layout.control(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control != nullptr && control->visible;
}

// A missing control gives a null QString, which compares equal to an empty one. Only the EXPECT
// tells it apart from a control whose caption really is empty, such as lblHeater with hot gas
// defrost.
QString caption(const PreparedReport& report, const char* name) {
    const ReportControl* control = report.layout.control(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control == nullptr ? QString() : control->caption;
}

// The expected state of some controls after the print step: visible or not, and a caption when
// given.
struct Expected {
    bool visible;
    // Null means the caption is not checked, while "" demands an empty caption. {true} alone
    // therefore tests visibility only.
    const char* caption = nullptr;
};

struct AdaptationCase {
    const char* name;
    // A function rather than a value, so the fixture is built when the test runs and not while the
    // static table is initialized.
    std::function<ReportInputs()> inputs;
    // The keys are ordered by pointer address, not by text. The test only iterates over them, so a
    // lookup by name should not be added on top of this map.
    std::map<const char*, Expected> controls;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const AdaptationCase& c, std::ostream* os) {
    *os << c.name;
}

// The change is applied to a newly built fixture, so no case sees what another has altered.
ReportInputs evaporatorWith(const std::function<void(ReportInputs&)>& change) {
    ReportInputs inputs = test::evaporatorReport();
    change(inputs);
    return inputs;
}

// The first case takes the evaporator fixture unchanged; the evaporator cases after it alter one
// or two inputs and list just the controls concerned. A control that a case leaves out is not
// checked there.
const AdaptationCase kAdaptationCases[] = {
    {"EvaporatorElectricKlixonDrainTray",
     test::evaporatorReport,
     {{"lbleva", {true, "Evaporator"}},
      {"Label38", {true, "Air Inlet"}},
      {"Label47", {true, "Air Throw"}},
      {"Label56", {true, "Meters"}},
      {"Text28", {true}},
      {"Label48", {true, "Drain fitting"}},
      {"Label37", {true, "Evaporator Temp"}},
      {"lblAirOutTemp", {true, "Air Out Temp"}},
      {"Label6", {true, "TD"}},
      {"Label15", {true}},
      {"Label42", {true, "Sound Pressure Level 3M"}},
      {"lbldef", {true, "Defrost Heater"}},
      {"lblHeater", {true, "2.4"}},
      {"lblkW", {true, "kW"}},
      {"lblklixon", {true}},
      {"lbldoubletray", {true, "Double Insulated Drain Tray"}},
      {"lblUSD", {true}},
      {"Label53", {true, "E"}},
      {"Label54", {true, "E1"}},
      {"M", {true, "M"}},
      {"Label59", {true}},
      {"Label60", {true}},
      {"Label21", {true}}}},
    {"EvaporatorHotGas",
     [] {
         // Hot gas leaves lblHeater visible with an empty caption, which is a different state from
         // hidden; only the kW unit disappears.
         return evaporatorWith(
             [](ReportInputs& i) { i.evaporator.defrost = evaporator::Defrost::HotGas; });
     },
     {{"lbldef", {true, "Hot Gas Defrost"}}, {"lblHeater", {true, ""}}, {"lblkW", {false}}}},
    {"EvaporatorAirDefrost",
     [] {
         return evaporatorWith(
             [](ReportInputs& i) { i.evaporator.defrost = evaporator::Defrost::Air; });
     },
     {{"lbldef", {false}}, {"lblHeater", {false}}, {"lblkW", {false}}}},
    {"EvaporatorKlixonWithoutDrainTray",
     [] { return evaporatorWith([](ReportInputs& i) { i.evaporator.drainTray = false; }); },
     {{"lblklixon", {true}}, {"lbldoubletray", {false}}}},
    {"EvaporatorDrainTrayWithoutKlixon",
     [] { return evaporatorWith([](ReportInputs& i) { i.evaporator.heaterKlixon = false; }); },
     {{"lblklixon", {false}}, {"lbldoubletray", {true}}}},
    {"EvaporatorDrainTrayWithoutSurcharge",
     [] {
         // The drain tray option is left as the fixture has it. A surcharge of "0" is enough to
         // hide the tray line, so the line depends on the price list as well as on the option.
         return evaporatorWith([](ReportInputs& i) { i.list.Doubletray = QStringLiteral("0"); });
     },
     {{"lbldoubletray", {false}}}},
    {"EvaporatorNoAccessories",
     [] {
         return evaporatorWith([](ReportInputs& i) {
             i.evaporator.drainTray = false;
             i.evaporator.heaterKlixon = false;
         });
     },
     {{"lblklixon", {false}}, {"lbldoubletray", {false}}}},
    {"EvaporatorOwnPriceHidesUsd",
     [] { return evaporatorWith([](ReportInputs& i) { i.sheet.OptNotShowPrice = true; }); },
     {{"lblUSD", {false}}, {"Label1", {true, "Price"}}}},
    {"Condenser",
     test::condenserReport,
     {{"lbleva", {true, "Condenser"}},
      {"lblatair", {false}},
      {"Label38", {true, "Ambient"}},
      {"Label42", {true, "Sound Presure Level 10M"}},
      {"Label37", {true, "Condensing Temp"}},
      {"Label15", {false}},
      {"Label6", {false}},
      {"lblAirOutTemp", {true, "TD"}},
      {"Label5", {true, "C"}},
      {"Label59", {false}},
      {"Label60", {false}},
      {"Label21", {false}},
      {"M", {false}},
      {"Label53", {false}},
      {"Label54", {false}},
      {"Text23", {true}},
      {"Weight", {true, "Weight"}},
      {"lbldef", {false}},
      {"lblHeater", {false}},
      {"lblkW", {false}},
      {"Text28", {false}},
      {"Label47", {false}},
      {"Label56", {false}},
      {"Label48", {false}},
      {"lblklixon", {false}},
      {"lbldoubletray", {false}},
      {"lblUSD", {true}}}},
    {"CondenserIgnoresTheUnitCoolerAccessories",
     [] {
         // Sets the evaporator's options and a tray surcharge on a condenser report, so the lines
         // can stay hidden only because of the path, not because the values are absent.
         ReportInputs inputs = test::condenserReport();
         inputs.evaporator.drainTray = true;
         inputs.evaporator.heaterKlixon = true;
         inputs.evaporator.defrost = evaporator::Defrost::Electric;
         inputs.list.Doubletray = QStringLiteral("150");
         return inputs;
     },
     {{"lblklixon", {false}}, {"lbldoubletray", {false}}, {"lbldef", {false}}}},
    {"CondenserOwnPriceHidesUsd",
     [] {
         ReportInputs inputs = test::condenserReport();
         inputs.sheet.OptNotShowPrice = true;
         return inputs;
     },
     {{"lblUSD", {false}}}},
};

class ReportAdaptation : public ::testing::TestWithParam<AdaptationCase> {};

// EXPECT lets one run report every control that differs. The null check is needed because fromUtf8
// turns a null pointer into an empty string, which would then demand an empty caption.
TEST_P(ReportAdaptation, SetsCaptionsAndVisibility) {
    const PreparedReport report = prepare(GetParam().inputs());
    for (const auto& [name, expected] : GetParam().controls) {
        EXPECT_EQ(visible(report, name), expected.visible) << name;
        if (expected.caption != nullptr) {
            EXPECT_EQ(caption(report, name), QString::fromUtf8(expected.caption)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ReportAdaptation, ::testing::ValuesIn(kAdaptationCases),
                         tav::test::CaseName());

// The date is compared with the locale's own short format, while the time is a literal that also
// fixes the seconds and the 12-hour form.
TEST(ReportPrintStep, WritesProjectDetailsDateTimeAndPicture) {
    const PreparedReport report = prepare(test::evaporatorReport());
    EXPECT_EQ(caption(report, "lblcus"), QStringLiteral("Cold Store Ltd"));
    EXPECT_EQ(caption(report, "lblpro"), QStringLiteral("Fruit store 2"));
    EXPECT_EQ(caption(report, "lbldetail"), QStringLiteral("Offer 1187"));
    EXPECT_EQ(caption(report, "lbldate"),
              test::english().toString(kNow.date(), QLocale::ShortFormat));
    EXPECT_EQ(caption(report, "lbltime"), QStringLiteral("9:15:02 AM"));
    EXPECT_EQ(report.layout.control(QStringLiteral("picture"))->picturePath,
              QStringLiteral("/opt/tav/PICTURE/TAV_2FAN.jpg"));
    EXPECT_EQ(report.title, QStringLiteral("TAV1-040-2-34E-Kx-DT"));
}

// German gives a two-digit year and a 24-hour time with a leading zero, so hour 9 prints as 09.
TEST(ReportPrintStep, GermanDateAndTime) {
    const PreparedReport report = prepare(test::evaporatorReport(), test::german());
    EXPECT_EQ(caption(report, "lbldate"), QStringLiteral("14.12.26"));
    EXPECT_EQ(caption(report, "lbltime"), QStringLiteral("09:15:02"));
}

TEST(ReportPrintStep, EachPrintStartsFromTheDesign) {
    // The result is dropped on purpose. A condenser print renames lbleva and Label37 and hides
    // Label53, so an adaptation that leaked into a shared design would show in the evaporator page
    // prepared next.
    prepare(test::condenserReport());
    const PreparedReport evaporator = prepare(test::evaporatorReport());
    EXPECT_EQ(caption(evaporator, "lbleva"), QStringLiteral("Evaporator"));
    EXPECT_EQ(caption(evaporator, "Label37"), QStringLiteral("Evaporator Temp"));
    EXPECT_TRUE(visible(evaporator, "Label53"));
}

TEST(ReportPrintStep, BadDiscountPreparesNothing) {
    ReportInputs inputs = test::evaporatorReport();
    inputs.sheet.txtDiscount = QStringLiteral("-");
    EXPECT_THROW(prepare(inputs), DiscountError);
}

// In single-unit mode a duty outside the model's range leaves the sheet's capacity at "N/A";
// the page prints the same, not "0", in either region.
TEST(ReportPrintStep, CapacityTheSheetShowsAsNotAvailablePrintsSo) {
    ReportInputs inputs = evaporatorWith([](ReportInputs& i) {
        i.evaporator.singleUnit = true;
        i.sheet.capacity = QStringLiteral("N/A");
        // The amount is left at its default, so a page that printed it instead of the sheet's text
        // would not show "N/A".
        i.list.Capacityget = Currency();
    });
    for (const QLocale& locale : {test::english(), test::german()}) {
        const PreparedReport report = prepare(inputs, locale);
        const QJsonObject page = reportJson(report, locale);
        // The control's text and the record's value are separate entries in the JSON, so both are
        // checked.
        EXPECT_EQ(page[QStringLiteral("controls")][QStringLiteral("Text1")][QStringLiteral("text")]
                      .toString(),
                  QStringLiteral("N/A"));
        EXPECT_EQ(page[QStringLiteral("record")][QStringLiteral("Capacity1")].toString(),
                  QStringLiteral("N/A"));
    }
    inputs.sheet.capacity = QStringLiteral("7.65");  // a capacity it can give prints as before
    inputs.list.Capacityget = Currency::fromDouble(7.65);
    const PreparedReport shown = prepare(inputs);
    EXPECT_EQ(
        printedText(*shown.layout.control(QStringLiteral("Text1")), shown.record, test::english()),
        QStringLiteral("7.65"));
}

// Every record column has the caption of its label on the page, the condenser's as it prints
// them.
TEST(ColumnCaption, EveryColumnIsNamedAsThePagePrintsIt) {
    const ReportLayout page = ReportLayout::designed();
    for (const ReportColumn& column : ReportRecord::columns()) {
        const QString name = QString::fromLatin1(column.name);
        if (name != u"TD") {  // the one column named as its caption
            // columnCaption hands back the name itself when it knows no caption, as the
            // NoSuchColumn check below shows. Equality here would therefore mean a column without
            // a label.
            EXPECT_NE(columnCaption(name, page), name) << column.name;
        }
    }
    EXPECT_EQ(columnCaption(QStringLiteral("lblPrice"), page), QStringLiteral("Price"));
    // Written in lower case here, although the page's record spells it Capacity1; the caption must
    // be found all the same.
    EXPECT_EQ(columnCaption(QStringLiteral("capacity1"), page), QStringLiteral("Capacity"));
    EXPECT_EQ(columnCaption(QStringLiteral("label56"), page), QStringLiteral("Width (W)"));
    EXPECT_EQ(columnCaption(QStringLiteral("lblHeater"), page),
              QStringLiteral("Defrost Heater kW"));
    EXPECT_EQ(columnCaption(QStringLiteral("NoSuchColumn"), page), QStringLiteral("NoSuchColumn"));
    const ReportLayout condenser =
        prepareReport(test::condenserReport(), QDateTime(QDate(2027, 1, 3), QTime(9, 0)), QString())
            .layout;
    // Makes sure the two layouts differ in this caption. Otherwise the next check would pass even
    // if columnCaption ignored the layout it is given.
    EXPECT_NE(condenser.control(QStringLiteral("Label37"))->caption,
              page.control(QStringLiteral("Label37"))->caption);
    EXPECT_EQ(columnCaption(QStringLiteral("Etemp"), condenser),
              condenser.control(QStringLiteral("Label37"))->caption);
}

}  // namespace
}  // namespace tav
