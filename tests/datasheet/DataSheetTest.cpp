// The sheet function over both paths, single-unit and grid mode, on a fixture database.

#include "DataSheet.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "SheetFixture.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tav::sheet {
namespace {

using evaporator::Defrost;
using tav::test::str;
using tav::test::texts;

// The default unit-cooler duty with the list's first row current.
SheetInputs evaporatorInputs() {
    // Baseline that the other unit-cooler inputs are copied from, so changing a value here moves
    // the expected texts of many cases. The typed fields are texts with a decimal point and
    // therefore fit the English locale; the German test replaces them with comma texts.
    SheetInputs in;
    in.path = SelectionPath::Evaporator;
    in.fromList = true;
    in.capacity = str("20.0");
    in.refrigerant = str("R404a");
    in.fin = str("Aluminium Fin");
    in.evaporating = str("-5.0");
    in.airInlet = str("3.0");
    in.tdDisplay = str("8");
    in.power = str("50 Hz");
    // The temperature difference is held twice, as this number and as the text in tdDisplay. The
    // TdNotANumber case spoils only the text and still expects an air factor of 0, so the number
    // alone is not enough.
    in.Dt = Currency::fromInt(8);
    // The raw value counts ten-thousandths: 9930 is 0.993, and the 198600 given to Capacityget
    // below is 19.86.
    in.ChooseFactor = Currency::fromRaw(9930);
    in.AirthrowFactor = Currency::fromInt(1);
    in.PDF = str("TAV3-035-1-13");
    in.Capacityget = Currency::fromRaw(198600);
    // A drain-tray surcharge of 0 means the row has no tray to offer, so asking for one adds no
    // -DT to the suffix.
    in.Doubletray = str("0");
    // Cells are found by position: 0 is the model and 7 the supply text, and other tests overwrite
    // exactly these two. Inserting a cell before them would make those tests change the wrong
    // value.
    in.gridRow = texts({"TAV3-035-1-13", "19.86", "40.5", "1", "350", "2600", "1351",
                        "1Ph-230V-50Hz", "4.5", "10.0", "1000.0", "0"});
    return in;
}

// The second row: fin code L, with a drain tray.
SheetInputs leanFinRow() {
    // Only the model cell of the grid row follows the new model. The other cells keep the first
    // row's numbers, such as 19.86 beside a Capacityget of 20.85, so the cases built on this row
    // do not check the capacity text.
    SheetInputs in = evaporatorInputs();
    in.PDF = str("TAV3-035-1-13L");
    in.Capacityget = Currency::fromRaw(208500);
    in.Doubletray = str("110");
    in.gridRow[0] = in.PDF;
    return in;
}

// Single-unit inputs for the same model as the grid row, so both routes must arrive at 19.86. The
// grid row stays filled because an empty one gives no sheet even in this mode, as
// NoSheetWithoutDataNamesTheModel checks.
SheetInputs singleUnit() {
    SheetInputs in = evaporatorInputs();
    in.fromList = false;
    in.singleUnit = true;
    in.singleUnitCalc = true;
    in.model = str("TAV3-035-1-13");
    in.fanCurrent = str("1Ph-230V-50Hz");
    // A marker that differs from fanCurrent, so Label50 reveals which source was read: the fan
    // current with singleUnitCalc set, this cell without it.
    in.gridRow[7] = str("grid supply");
    return in;
}

// Condenser duty with a matching list row. It is built from scratch rather than from the
// unit-cooler inputs, so Dt, ChooseFactor and Doubletray keep their defaults and no unit-cooler
// value can slip into the expected texts.
SheetInputs condenserInputs() {
    SheetInputs in;
    in.path = SelectionPath::Condenser;
    in.fromList = true;
    in.capacity = str("70");
    in.refrigerant = str("R404A");
    in.fin = str("Blue Coated Fin");
    in.ambient = str("35");
    in.condensing = str("45");
    in.td = str("10");
    in.altitude = str("0");
    in.power = str("50 Hz");
    in.PDF = str("TRO-412-3");
    // This is 65.85 against a required 70, which gives the deviation expected in Label35: (65.85 -
    // 70) / 70 = -5.93 percent.
    in.Capacityget = Currency::fromRaw(658500);
    // The condenser row has ten cells where the unit-cooler row has twelve, with the supply text
    // again at position 7.
    in.gridRow = texts({"TRO-412-3", "65.85", "220.0", "2", "630", "30000", "900", "3Ph-400V-50Hz",
                        "2.1", "4400.0"});
    return in;
}

using Texts = std::vector<std::pair<const char*, const char*>>;

// One sheet to build and what it must show. Empty lists check nothing, so a case names just the
// controls that its change affects.
struct SheetCase {
    const char* name;
    // A function instead of finished inputs, so that they are built inside the running test, after
    // its locale is set, and not while the case table is being set up.
    std::function<SheetInputs()> inputs;
    Texts texts;
    std::vector<const char*> hidden;
    std::vector<const char*> shown;
    // Expected text of the sheet's AirFactor member, which is compared directly because it is not
    // read through a control name.
    const char* airFactor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SheetCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives each test its own database built from the fixture SQL, so no test depends on what another
// one did.
class SheetFunction : public ::testing::TestWithParam<SheetCase> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // database that was never opened.
        ASSERT_TRUE(m_folder.isValid());
        m_database = openProductDatabase(test::makeDatabase(m_folder, test::sheetFixtureSql()));
    }

    // Declared before the database on purpose of order: members are destroyed in reverse, so the
    // database is released before the temporary folder holding its file is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<ProductDatabase> m_database;
};

TEST_P(SheetFunction, ShowsEveryRowOfThePath) {
    const SheetCase& c = GetParam();
    // Must be in force before the inputs are built and the sheet is loaded, since the expected
    // texts use decimal points. The previous locale's reach ends with this object's scope.
    const test::ScopedLocale locale(test::english());
    const SheetLoad load = loadSheet(c.inputs(), *m_database);
    // Stops here when there is no sheet, because the next line dereferences it. The failure text
    // tells which message came back instead.
    ASSERT_TRUE(load.sheet) << load.failure.toStdString();
    const DataSheet& sheet = *load.sheet;
    // These checks do not stop at the first mismatch, so one run reports every wrong control, each
    // with its name.
    for (const auto& [name, text] : c.texts) EXPECT_EQ(sheet.text(str(name)), str(text)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(sheet.isVisible(str(name))) << name;
    for (const char* name : c.shown) EXPECT_TRUE(sheet.isVisible(str(name))) << name;
    EXPECT_EQ(numberToText(sheet.AirFactor), str(c.airFactor));
}

// Takes the inputs by value, changes that copy and returns it. A case can thus state its one
// difference from a baseline without affecting other cases.
SheetInputs with(SheetInputs in, const std::function<void(SheetInputs&)>& change) {
    change(in);
    return in;
}

// The expected numbers of the first case hang together. The deviation in Label35 is (19.86 - 20.0)
// / 20.0 = -0.7 percent, and Label14 is the air inlet less the air factor, 3.0 - 2.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Paths, SheetFunction,
    ::testing::Values(
        SheetCase{"EvaporatorGridRow",
                  evaporatorInputs,
                  {{"Label30", "20.0"}, {"Label31", "R404a"}, {"Label32", "Aluminium Fin"},
                   {"Lblet", "Evaporating"}, {"Label33", "-5.0"}, {"Label34", "3.0"},
                   {"Label70", "8"}, {"Label1", "TAV3-035-1-13"}, {"lblE", ""},
                   {"Label2", "19.86"}, {"Label35", "-0.7"}, {"Label4", "2600"},
                   {"Label3", "40.5"}, {"Label5", "2.3"}, {"Label61", "4.5"},
                   {"Label12", "3.0"}, {"Label14", "0.5"}, {"Label80", "10.0"},
                   {"Label45", "16 mm"}, {"Label44", "12 mm"}, {"Label46", "1"},
                   {"Label47", "350"}, {"Label48", "1351"}, {"Label49", "0.72"},
                   {"Label74", "44"}, {"Label23", "140"}, {"Label50", "1Ph-230V-50Hz"},
                   {"Label52", "760"}, {"Label51", "520"}, {"Label53", "500"},
                   {"Label59", "600"}, {"Label60", "0"}, {"Label13", "440"},
                   {"Label77", "30.5"}, {"Label79", "Air Throw"}, {"Label71", "Sound@3M"},
                   {"txtDiscount", "0"}},
                  {"lbldefrost", "Label63", "unitLabel63", "lblct", "Command2"},
                  {"Label16", "Label14", "unitLabel14", "Label80", "Label59", "lblM",
                   "Label50"},
                  "2.5"},
        SheetCase{"LeanFinCodeAndDrainTray",
                  [] {
                      // The second row has its own air factor, 2.02, so Label14 becomes 3.0 - 2.02
                      // = 0.98. The suffix needs both the request made here and the row's
                      // surcharge of 110.
                      return with(leanFinRow(), [](SheetInputs& in) { in.drainTray = true; });
                  },
                  {{"Label1", "TAV3-035-1-13L"}, {"Label14", "0.98"}, {"lblE", "-DT"}},
                  {},
                  {},
                  "2.02"},
        SheetCase{"DrainTrayAskedForARowWithout",
                  [] {
                      // The request alone is not enough: this row's surcharge is 0, so the suffix
                      // stays empty.
                      return with(evaporatorInputs(), [](SheetInputs& in) { in.drainTray = true; });
                  },
                  {{"lblE", ""}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"SixtyHertzReadsTheMotorSpeedOfTheRow",
                  [] {
                      // Power and supply cell change together to describe a 60 Hz row. The speed
                      // cell still says 1351 while the sheet must show 1600, so the speed cannot
                      // come from that cell. The air factor stays at 2.5.
                      return with(evaporatorInputs(), [](SheetInputs& in) {
                          in.power = str("60 Hz");
                          in.gridRow[7] = str("1Ph-220V-60Hz");
                      });
                  },
                  {{"Label48", "1600"}, {"Label49", "0.86"}, {"Label50", "1Ph-220V-60Hz"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"ElectricBlueFinKlixonDrainTray",
                  [] {
                      // All options at once fix their order in the suffix: defrost, fin, klixon,
                      // tray. Electric defrost also brings up Label63 and its unit, which the
                      // first case expects to be hidden.
                      return with(leanFinRow(), [](SheetInputs& in) {
                          in.fin = str("Blue Coated Fin");
                          in.defrost = Defrost::Electric;
                          in.heaterKlixon = true;
                          in.drainTray = true;
                      });
                  },
                  {{"lblE", "E-BF-Kx-DT"}, {"Label63", "1.3"}, {"Label32", "Blue Coated Fin"}},
                  {},
                  {"lbldefrost", "Label63", "unitLabel63"},
                  "2.02"},
        SheetCase{"HotGasCopperFin",
                  [] {
                      // Hot gas puts HG in the suffix but leaves lbldefrost hidden, since that
                      // control belongs to electric defrost alone.
                      return with(evaporatorInputs(), [](SheetInputs& in) {
                          in.fin = str("Copper Fin");
                          in.defrost = Defrost::HotGas;
                      });
                  },
                  {{"lblE", "HG-CF"}},
                  {"lbldefrost"},
                  {},
                  "2.5"},
        SheetCase{"SingleUnitReadsItsOwnCapacityAndSupply",
                  singleUnit,
                  {{"Label1", "TAV3-035-1-13"}, {"Label2", "19.86"}, {"Label35", "-0.7"},
                   {"Label50", "1Ph-230V-50Hz"}, {"Label14", "0.5"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"SingleUnitWithoutTheBoxShowsTheGridSupply",
                  [] {
                      // With the flag off, the supply comes from the grid row although the mode is
                      // still single-unit.
                      return with(singleUnit(), [](SheetInputs& in) { in.singleUnitCalc = false; });
                  },
                  {{"Label50", "grid supply"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"SingleUnitZeroCapacity",
                  [] {
                      // With a factor of zero the capacity reads N/A, yet the deviation is still
                      // worked out from zero: (0 - 20) / 20 = -100 percent.
                      return with(singleUnit(), [](SheetInputs& in) { in.ChooseFactor = {}; });
                  },
                  {{"Label2", "N/A"}, {"Label35", "-100"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"TdNotANumber",
                  [] {
                      // Without a readable temperature difference the air factor falls to 0 and
                      // Label14 has no result. The capacity does not depend on this text and stays
                      // at 19.86.
                      return with(evaporatorInputs(),
                                  [](SheetInputs& in) { in.tdDisplay = str("N/A"); });
                  },
                  {{"Label14", "N/A"}, {"Label2", "19.86"}},
                  {},
                  {},
                  "0"},
        SheetCase{"AirInletNotANumber",
                  [] {
                      // The air factor does not need the air inlet and remains 2.5; only the
                      // subtraction for Label14 fails. Label12 repeats the typed text unchanged.
                      return with(evaporatorInputs(), [](SheetInputs& in) { in.airInlet = str("x"); });
                  },
                  {{"Label14", "N/A"}, {"Label12", "x"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"RequiredCapacityNotANumber",
                  [] {
                      // The deviation is relative to the required capacity, so an unreadable one
                      // leaves nothing to compare with.
                      return with(evaporatorInputs(),
                                  [](SheetInputs& in) { in.capacity = str("abc"); });
                  },
                  {{"Label35", "N/A"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"RequiredCapacityZero",
                  [] {
                      // Zero reads as a number but would be the divisor of the deviation, so it
                      // must end in N/A just like unreadable text.
                      return with(singleUnit(), [](SheetInputs& in) { in.capacity = str("0"); });
                  },
                  {{"Label35", "N/A"}},
                  {},
                  {},
                  "2.5"},
        SheetCase{"CondenserRelabelled",
                  condenserInputs,
                  {{"Label30", "70"}, {"lblR", "R404A"}, {"Label31", "R404A"},
                   {"Label32", "Blue Coated Fin"}, {"Lblet", "Ambient"}, {"Label33", "35"},
                   {"Label34", "45"}, {"Label70", "10"}, {"Label1", "TRO-412-3"},
                   {"lblE", "-BF"}, {"Label2", "65.85"}, {"Label35", "-5.93"},
                   {"Label4", "30000"}, {"Label3", "220"}, {"Label5", "20"},
                   {"Label61", "2.1"}, {"Label12", "35"}, {"Label79", "Connection"},
                   {"Label19", "Discharge Inlet"}, {"Label45", "35 mm"},
                   {"Label20", "Liquid Outlet"}, {"Label44", "28 mm"}, {"Label46", "2"},
                   {"Label47", "630"}, {"Label48", "900"}, {"Label49", "1.8"},
                   {"Label71", "Sound@10M"}, {"Label74", "48"}, {"Label23", "750"},
                   {"Label50", "3Ph-400V-50Hz"}, {"Label52", "2500"}, {"Label51", "1100"},
                   {"Label53", "1000"}, {"Label77", "220"}, {"Label36", "0"}},
                  {"Label16", "lblOutLet", "Label14", "unitLabel14", "Label80", "unitLabel80",
                   "Label36", "Label59", "unitLabel59", "Label58", "Label60", "unitLabel60",
                   "lblM", "Label13", "unitLabel13", "lbldefrost", "Label63", "unitLabel63"},
                  {"lblct", "Label79", "unitLabel12", "Label50", "Lblet"},
                  "0"},
        SheetCase{"CondenserCopperFinFromSingleUnit",
                  [] {
                      // A condenser in single-unit mode still shows 65.85 with no ChooseFactor set
                      // here. Label36 holds E in this mode, where the list case above expects 0.
                      return with(condenserInputs(), [](SheetInputs& in) {
                          in.fin = str("Copper Fin");
                          in.singleUnit = true;
                          in.fromList = false;
                          in.model = str("TRO-412-3");
                      });
                  },
                  {{"lblE", "-CF"}, {"Label36", "E"}, {"Label2", "65.85"}},
                  {},
                  {},
                  "0"}), tav::test::CaseName());

// One combination of options and the suffix it must give. Parts are joined by dashes after the
// defrost code. Air defrost has no code, so its first part is empty and a blue fin gives -BF,
// while electric defrost gives E-BF.
struct SuffixCase {
    const char* name;
    SelectionPath path;
    const char* fin;
    Defrost defrost;
    bool klixon;
    bool drainTray;
    const char* doubletray;  // the chosen row's drain-tray surcharge
    const char* suffix;
};

void PrintTo(const SuffixCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no database, because the sheet is built directly from the inputs.
class OptionSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(OptionSuffix, FollowsFinDefrostAndAccessories) {
    const SuffixCase& c = GetParam();
    // The baseline sets the path, so it has to be picked first; the option fields of the case then
    // overwrite its values.
    SheetInputs in = c.path == SelectionPath::Condenser ? condenserInputs() : evaporatorInputs();
    in.fin = str(c.fin);
    in.defrost = c.defrost;
    in.heaterKlixon = c.klixon;
    in.drainTray = c.drainTray;
    in.Doubletray = str(c.doubletray);
    // An empty query result is enough here, as the suffix and the visibility of lbldefrost follow
    // from the inputs alone. The locale is passed in, so no scoped locale is needed.
    const DataSheet sheet = buildSheet(in, QueryResult(), test::english());
    EXPECT_EQ(sheet.text(str("lblE")), str(c.suffix));
    // Both conditions count: the last condenser case sets electric defrost and must still keep
    // this control hidden.
    EXPECT_EQ(sheet.isVisible(str("lbldefrost")),
              c.path == SelectionPath::Evaporator && c.defrost == Defrost::Electric);
}

constexpr SelectionPath kEvaporator = SelectionPath::Evaporator;
constexpr SelectionPath kCondenser = SelectionPath::Condenser;

INSTANTIATE_TEST_SUITE_P(
    Options, OptionSuffix,
    ::testing::Values(SuffixCase{"AirAluminium", kEvaporator, "Aluminium Fin", Defrost::Air, false,
                                 false, "0", ""},
                      SuffixCase{"AirBlue", kEvaporator, "Blue Coated Fin", Defrost::Air, false,
                                 false, "0", "-BF"},
                      SuffixCase{"AirCopper", kEvaporator, "Copper Fin", Defrost::Air, false, false,
                                 "0", "-CF"},
                      SuffixCase{"LowerCaseFinText", kEvaporator, "copper fin", Defrost::Air, false,
                                 false, "0", ""},
                      SuffixCase{"ElectricAluminium", kEvaporator, "Aluminium Fin",
                                 Defrost::Electric, false, false, "0", "E"},
                      SuffixCase{"ElectricBlueKlixon", kEvaporator, "Blue Coated Fin",
                                 Defrost::Electric, true, false, "0", "E-BF-Kx"},
                      SuffixCase{"ElectricBlueKlixonTray", kEvaporator, "Blue Coated Fin",
                                 Defrost::Electric, true, true, "120", "E-BF-Kx-DT"},
                      SuffixCase{"ElectricCopperTray", kEvaporator, "Copper Fin", Defrost::Electric,
                                 false, true, "95.5", "E-CF-DT"},
                      SuffixCase{"HotGasCopper", kEvaporator, "Copper Fin", Defrost::HotGas, false,
                                 false, "0", "HG-CF"},
                      SuffixCase{"HotGasTrayAskedRowWithout", kEvaporator, "Aluminium Fin",
                                 Defrost::HotGas, false, true, "0", "HG"},
                      SuffixCase{"AirTray", kEvaporator, "Aluminium Fin", Defrost::Air, false, true,
                                 "110", "-DT"},
                      SuffixCase{"TrayOfferedNotAsked", kEvaporator, "Aluminium Fin", Defrost::Air,
                                 false, false, "110", ""},
                      SuffixCase{"CondenserAluminum", kCondenser, "Aluminum Fin", Defrost::Air,
                                 false, false, "", ""},
                      SuffixCase{"CondenserBlue", kCondenser, "Blue Coated Fin", Defrost::Air,
                                 false, false, "", "-BF"},
                      SuffixCase{"CondenserCopperIgnoresUnitCoolerOptions", kCondenser,
                                 "Copper Fin", Defrost::Electric, true, true, "110", "-CF"}),
    tav::test::CaseName());

// Reuses the database setup for tests without parameters. GetParam must not be called in them,
// because no parameter is set.
class SheetLoading : public SheetFunction {};

TEST_F(SheetLoading, GermanLocaleReadsAndWritesDecimalCommas) {
    const test::ScopedLocale locale(test::german());
    // Only the typed texts get commas. The grid cells keep their points, 40.5 for instance, and
    // the sheet must still show 40,5.
    SheetInputs in = evaporatorInputs();
    in.capacity = str("20,0");
    in.airInlet = str("3,0");
    in.evaporating = str("-5,0");
    const SheetLoad load = loadSheet(in, *m_database);
    ASSERT_TRUE(load.sheet);
    EXPECT_EQ(load.sheet->text(str("Label2")), str("19,86"));
    EXPECT_EQ(load.sheet->text(str("Label35")), str("-0,7"));
    EXPECT_EQ(load.sheet->text(str("Label14")), str("0,5"));
    EXPECT_EQ(load.sheet->text(str("Label80")), str("10,0"));
    EXPECT_EQ(load.sheet->text(str("Label49")), str("0,72"));
    EXPECT_EQ(load.sheet->text(str("Label3")), str("40,5"));

    // The same comma inputs now go through single-unit mode, which must give the same 19,86.
    in.singleUnit = true;
    in.model = str("TAV3-035-1-13");
    in.fanCurrent = str("1Ph-230V-50Hz");
    const SheetLoad unit = loadSheet(in, *m_database);
    ASSERT_TRUE(unit.sheet) << unit.failure.toStdString();
    EXPECT_EQ(unit.sheet->text(str("Label2")), str("19,86"));
}

TEST_F(SheetLoading, NoSheetWithoutDataNamesTheModel) {
    const test::ScopedLocale locale(test::english());
    // Each of the four inputs breaks one thing: an evaporating temperature of 12, no grid row, a
    // model the fixture lacks, and a supply text the fixture lacks. The last one uses the list
    // route, the others single-unit mode.
    SheetInputs outsideBands = singleUnit();
    outsideBands.evaporating = str("12");
    SheetInputs emptyList = singleUnit();
    emptyList.gridRow.clear();
    SheetInputs unknownModel = singleUnit();
    unknownModel.model = str("TAV1-030-2B");
    SheetInputs otherSupply = evaporatorInputs();
    otherSupply.gridRow[7] = str("3Ph-460V-60Hz");
    for (const SheetInputs& in : {outsideBands, emptyList, unknownModel, otherSupply}) {
        const SheetLoad load = loadSheet(in, *m_database);
        EXPECT_FALSE(load.sheet);
        // The expected message is assembled with sheetModel, so the model named is the one chosen
        // for the mode in use.
        EXPECT_EQ(load.failure, str("No data for model ") + sheetModel(in) + str(" at this duty."));
    }
}

TEST_F(SheetLoading, SingleUnitModelTextStaysData) {
    const test::ScopedLocale locale(test::english());
    SheetInputs in = singleUnit();
    // The quotes must be compared as part of the model name. Read as SQL, the OR part would hold
    // for each row and a sheet would come back.
    in.model = str("x' OR '1'='1");
    EXPECT_FALSE(loadSheet(in, *m_database).sheet);
    // The percent sign, by contrast, does work as a wildcard in the model text, so a partial name
    // can find a unit.
    in.model = str("TAV3-035-1-1%");
    const SheetLoad pattern = loadSheet(in, *m_database);
    ASSERT_TRUE(pattern.sheet);
    // Cheapest first: the pattern matches both TAV3 models.
    EXPECT_EQ(pattern.sheet->text(str("Label1")), str("TAV3-035-1-13"));
}

// Controls are looked up by name, so a name used twice would leave it unclear which control a text
// or visibility check refers to.
TEST_F(SheetLoading, DesignSheetNamesEveryControlOnce) {
    const DataSheet sheet = designSheet();
    QStringList names;
    for (const SheetControl& control : sheet.controls) {
        EXPECT_FALSE(names.contains(control.name)) << control.name.toStdString();
        names << control.name;
    }
    EXPECT_FALSE(sheet.isVisible(str("Command2")));
    EXPECT_EQ(sheet.text(str("Command1")), str("&Back"));
}

// A screen shows the sheet's captions in its language and every value as it stands, also a value
// that reads like a caption.
struct ShownTextCase {
    // The case checks the control's name together with its text: "Surface" is translated as the
    // caption lblsur but stays as it is as a value in Label32.
    const char* name;
    SheetControl control;
    const char* german;
};

void PrintTo(const ShownTextCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownText : public ::testing::TestWithParam<ShownTextCase> {};

TEST_P(ShownText, IsTheCaptionInTheLanguageAndTheValueAsItStands) {
    const ShownTextCase& c = GetParam();
    // In English the shown text must equal the stored one in each case, so only German changes
    // anything.
    EXPECT_EQ(shownText(c.control, Language::English), c.control.text);
    EXPECT_EQ(shownText(c.control, Language::German), QString::fromUtf8(c.german));
}

// Values are translated only when they are known wordings: N/A and the listed fins, including the
// condenser spelling "Aluminum Fin". A fin text such as "Stainless" passes through, as does a
// refrigerant standing in a caption control.
INSTANTIATE_TEST_SUITE_P(
    Controls, ShownText,
    ::testing::Values(
        ShownTextCase{"DesignCaption", {str("lblsur"), str("Surface"), true}, "Oberfläche"},
        ShownTextCase{"Button", {str("Command1"), str("&Back"), true}, "&Zurück"},
        ShownTextCase{"Frame", {str("Frame4"), str("Project details"), true}, "Projektangaben"},
        ShownTextCase{"CondenserRelabel", {str("Label79"), str("Connection"), true}, "Anschluss"},
        ShownTextCase{"UnitStays", {str("unitLabel61"), str("mm."), true}, "mm."},
        ShownTextCase{"RefrigerantInACaptionStays", {str("lblR"), str("R404A"), true}, "R404A"},
        ShownTextCase{"ValueLikeACaptionStays", {str("Label32"), str("Surface"), true}, "Surface"},
        ShownTextCase{"TypedTextStays", {str("txtpro"), str("Customer"), true}, "Customer"},
        ShownTextCase{"NotAvailable", {str("Label35"), str("N/A"), true}, "k. A."},
        ShownTextCase{
            "UnitCoolerFin", {str("Label32"), str("Blue Coated Fin"), true}, "Blau beschichtet"},
        ShownTextCase{"CondenserFin", {str("Label32"), str("Aluminum Fin"), true}, "Aluminium"},
        ShownTextCase{"TypedFinStays", {str("Label32"), str("Stainless"), true}, "Stainless"}),
    tav::test::CaseName());

// The sheet itself keeps its English captions whatever the program's language: the printed page
// and the JSON read it.
TEST(DesignSheet, KeepsItsCaptionsInEnglish) {
    // Set before the design sheet is created, so a translation made during its construction would
    // show up in the checks below.
    const test::ScopedProgramLanguage language(Language::German);
    const DataSheet sheet = designSheet();
    EXPECT_EQ(sheet.text(str("lblsur")), str("Surface"));
    EXPECT_EQ(sheet.text(str("Command4")), str("&Print Details"));
}

// The message of a model without data speaks the program's language.
TEST_F(SheetLoading, NoDataMessageInGerman) {
    const test::ScopedProgramLanguage language(Language::German);
    SheetInputs in = evaporatorInputs();
    // Only PDF changes, while the model cell of the grid row keeps the known name. The message
    // must name the PDF value, which shows that the list route takes its model from there.
    in.PDF = str("TAV-9999-9");
    EXPECT_EQ(loadSheet(in, *m_database).failure,
              str("Keine Daten für das Modell TAV-9999-9 bei dieser geforderten Leistung."));
}

}  // namespace
}  // namespace tav::sheet
