// The report record: its 36 columns, the fill rules of both paths and the price rules.

#include "DiscountFilter.h"
#include "ReportFixtures.h"
#include "ReportRecord.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tav {
namespace {

using test::condenserReport;
using test::evaporatorReport;

// Finds the column by name and formats its value for the locale. For a record built in German,
// pass the German locale here too, or the number is written with English separators.
QString column(const ReportRecord& record, const char* name,
               const QLocale& locale = test::english()) {
    const int index = ReportRecord::indexOf(QString::fromLatin1(name));
    EXPECT_GE(index, 0) << name;
    return record.text(index, locale);
}

// Tells a null column from one that holds an empty text, which column() alone cannot show: an
// empty own price is set, a missing grid price is not.
bool isSet(const ReportRecord& record, const char* name) {
    return record.isSet(ReportRecord::indexOf(QString::fromLatin1(name)));
}

TEST(ReportRecordColumns, AreTheThirtySixInTheirOrderFoundWithoutRegardToCase) {
    const auto columns = ReportRecord::columns();
    // A fatal check, because the lines below index up to 35 and would read past the end of a
    // shorter list.
    ASSERT_EQ(columns.size(), 36u);
    // These positions are part of the contract: inserting or moving a column shifts the indexes
    // and fails here.
    EXPECT_STREQ(columns[0].name, "Model");
    EXPECT_STREQ(columns[1].name, "Capacity1");
    EXPECT_STREQ(columns[12].name, "outlet");
    EXPECT_EQ(columns[12].type, ReportColumnType::Variant);
    EXPECT_EQ(columns[18].type, ReportColumnType::Single);
    EXPECT_STREQ(columns[31].name, "lblPrice");
    EXPECT_EQ(columns[31].size, 100);
    EXPECT_STREQ(columns[35].name, "lblHeater");
    // Case does not matter in a look-up, so "capacity1" finds Capacity1 at 1 and "MODEL" finds
    // Model at 0. An unknown name gives -1.
    EXPECT_EQ(ReportRecord::indexOf(QStringLiteral("capacity1")), 1);
    EXPECT_EQ(ReportRecord::indexOf(QStringLiteral("MODEL")), 0);
    EXPECT_EQ(ReportRecord::indexOf(QStringLiteral("Label56")), 21);
    EXPECT_EQ(ReportRecord::indexOf(QStringLiteral("nosuch")), -1);
}

TEST(ReportRecordColumns, TextIsCutToTheColumnSizeAndNumbersFollowTheRegion) {
    ReportRecord record;
    // Nine characters go into a column of five, so "12345" remains; the cut is silent. The name is
    // also given in another case than the one read back.
    record.setValue(QStringLiteral("td"), QStringLiteral("123456789"), test::english());
    EXPECT_EQ(column(record, "TD"), QStringLiteral("12345"));
    // The number is stored as a value and gets its comma when it is read as text.
    record.setValue(QStringLiteral("tube"), 6.5, test::german());
    EXPECT_EQ(column(record, "tube", test::german()), QStringLiteral("6,5"));
    // Text that is no number leaves a numeric column null, neither 0 nor an error.
    record.setValue(QStringLiteral("surface"), QStringLiteral("n/a"), test::english());
    EXPECT_FALSE(isSet(record, "surface"));
    // Writing to an unknown column throws, while looking one up just returns -1, so a misspelt
    // name in the fill code cannot be lost quietly.
    EXPECT_THROW(record.setValue(QStringLiteral("nosuch"), 1), std::out_of_range);
}

// One column of the record built from a fixture.
struct ColumnCase {
    const char* name;
    // Called inside the test, so each row starts from newly built inputs.
    std::function<ReportInputs()> inputs;
    const char* column;
    std::optional<const char*> expected;  // nullopt: the column stays null
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

// Hands the change a fresh evaporator fixture, so a row states only what differs from the base
// case.
ReportInputs evaporatorWith(const std::function<void(ReportInputs&)>& change) {
    ReportInputs inputs = evaporatorReport();
    change(inputs);
    return inputs;
}

// The same for the condenser fixture.
ReportInputs condenserWith(const std::function<void(ReportInputs&)>& change) {
    ReportInputs inputs = condenserReport();
    change(inputs);
    return inputs;
}

// The first rows read the unchanged evaporator fixture column by column; the variants after them
// alter one or a few inputs and check the one column that depends on them. The condenser rows
// follow the same plan. Columns that a path does not fill are listed with nullopt, so a value that
// slips in from the other path fails.
const ColumnCase kColumnCases[] = {
    // Evaporator path, from the list, 50 Hz, electric defrost.
    {"EvaporatorModelWithSuffix", evaporatorReport, "Model", "TAV1-040-2-34E-Kx-DT"},
    {"EvaporatorCapacity", evaporatorReport, "Capacity1", "7.65"},
    {"EvaporatorRefrigerant", evaporatorReport, "Ref", "R404a"},
    {"EvaporatorFin", evaporatorReport, "Fin", "Aluminium Fin"},
    {"EvaporatorFinPitch", evaporatorReport, "Finpit", "4"},
    {"EvaporatorCasing", evaporatorReport, "casing", "Aluminum powder coated both sides"},
    {"EvaporatorEvaporating", evaporatorReport, "Etemp", "-8"},
    {"EvaporatorAirInlet", evaporatorReport, "Airin", "0"},
    {"EvaporatorSurface", evaporatorReport, "surface", "45.6"},
    {"EvaporatorAirFlow", evaporatorReport, "airflow", "12345.6"},
    {"EvaporatorTube", evaporatorReport, "tube", "6.5"},
    {"EvaporatorInletIsLiquidConnection", evaporatorReport, "inlet", "12"},
    {"EvaporatorOutletIsSuctionConnection", evaporatorReport, "outlet", "28"},
    {"EvaporatorFans", evaporatorReport, "fan", "2"},
    {"EvaporatorFanBlade", evaporatorReport, "fanb", "400"},
    {"EvaporatorSupplyFromGrid", evaporatorReport, "current", "1Ph-230V-50Hz"},
    {"EvaporatorSpeedAt50Hz", evaporatorReport, "Fspeed", "1350"},
    {"EvaporatorPower", evaporatorReport, "power", "180"},
    {"EvaporatorMotorCurrent", evaporatorReport, "fcurrent", "0.85"},
    {"EvaporatorAirThrowTimesFactor", evaporatorReport, "airthrow", "13.2"},
    {"EvaporatorDrain", evaporatorReport, "drain", "1\""},
    {"EvaporatorWidth", evaporatorReport, "label56", "550"},
    {"EvaporatorLength", evaporatorReport, "label57", "1600"},
    {"EvaporatorHeight", evaporatorReport, "label58", "480"},
    {"EvaporatorSecondWidth", evaporatorReport, "label59", "550"},
    {"EvaporatorRowEIsE1", evaporatorReport, "label60", "400"},
    {"EvaporatorRowE1IsE2", evaporatorReport, "label61", "800"},
    {"EvaporatorSecondLength", evaporatorReport, "label62", "1600"},
    {"EvaporatorWeight", evaporatorReport, "label63", "62"},
    {"EvaporatorM", evaporatorReport, "label64", "200"},
    {"EvaporatorSound", evaporatorReport, "Sound", "48"},
    {"EvaporatorPrice", evaporatorReport, "lblPrice", "1,234.50"},
    {"EvaporatorAirOut", evaporatorReport, "AirOutTemp", "0.98"},
    {"EvaporatorTd", evaporatorReport, "TD", "8"},
    {"EvaporatorNoDefrostColumn", evaporatorReport, "lbldef", std::nullopt},
    {"EvaporatorNoHeaterColumn", evaporatorReport, "lblHeater", std::nullopt},
    // Evaporator variants.
    {"EvaporatorSpeedAt60Hz",
     [] {
         // The speed depends on the mains frequency: 1350 at 50 Hz in the base row, 1600 at 60 Hz
         // here.
         return evaporatorWith(
             [](ReportInputs& i) { i.evaporator.power = QStringLiteral("60 Hz"); });
     },
     "Fspeed", "1600"},
    {"EvaporatorSingleUnitSupplyFromInputScreen",
     [] {
         // The supply text differs from the grid's "1Ph-230V-50Hz", so the result shows which of
         // the two sources was used in single-unit mode.
         return evaporatorWith([](ReportInputs& i) {
             i.evaporator.singleUnit = true;
             i.evaporator.powerSupply = QStringLiteral("3Ph-400V-50Hz");
         });
     },
     "current", "3Ph-400V-50Hz"},
    {"EvaporatorDiscountTen",
     [] {
         // 1000.0 less 10 % is 900, printed with two decimals.
         return evaporatorWith([](ReportInputs& i) {
             test::setGridPrice(i, QStringLiteral("1000.0"));
             i.sheet.txtDiscount = QStringLiteral("10");
         });
     },
     "lblPrice", "900.00"},
    {"EvaporatorEmptyDiscountCountsAsZero",
     [] { return evaporatorWith([](ReportInputs& i) { i.sheet.txtDiscount.clear(); }); },
     "lblPrice", "1,234.50"},
    {"EvaporatorHotGasSamePrice",
     [] {
         // Together with the air defrost row below, this pins that the kind of defrost does not
         // alter the printed price.
         return evaporatorWith(
             [](ReportInputs& i) { i.evaporator.defrost = evaporator::Defrost::HotGas; });
     },
     "lblPrice", "1,234.50"},
    {"EvaporatorAirDefrostSamePrice",
     [] {
         return evaporatorWith(
             [](ReportInputs& i) { i.evaporator.defrost = evaporator::Defrost::Air; });
     },
     "lblPrice", "1,234.50"},
    {"EvaporatorOwnPrice",
     [] {
         // The user's own price is free text: currency and words are printed as typed, with no
         // parsing or number format.
         return evaporatorWith([](ReportInputs& i) {
             i.sheet.OptNotShowPrice = true;
             i.sheet.TxtPrice = QStringLiteral("EUR 990 net");
         });
     },
     "lblPrice", "EUR 990 net"},
    {"EvaporatorEmptyOwnPrice",
     [] { return evaporatorWith([](ReportInputs& i) { i.sheet.OptNotShowPrice = true; }); },
     "lblPrice", ""},
    {"EvaporatorCapacityTheSheetCannotGiveIsNotAvailable",
     [] {
         // The list holds only a default Currency, so the printed "N/A" has to come from the
         // sheet.
         return evaporatorWith([](ReportInputs& i) {
             i.evaporator.singleUnit = true;
             i.sheet.capacity = QStringLiteral("N/A");
             i.list.Capacityget = Currency();
         });
     },
     "Capacity1", "N/A"},
    {"EvaporatorOwnPriceIgnoresBadDiscount",
     [] {
         // With an own price the discount is not evaluated. The same "1.2.3" throws DiscountError
         // when the list price is used, as the bad discount tests below show.
         return evaporatorWith([](ReportInputs& i) {
             i.sheet.OptNotShowPrice = true;
             i.sheet.TxtPrice = QStringLiteral("950");
             i.sheet.txtDiscount = QStringLiteral("1.2.3");
         });
     },
     "lblPrice", "950"},
    {"EvaporatorEmptyGridPricePrintsNothing",
     [] { return evaporatorWith([](ReportInputs& i) { test::setGridPrice(i, QString()); }); },
     "lblPrice", std::nullopt},
    {"EvaporatorUnreadableGridPricePrintsNothing",
     [] {
         // A price that cannot be read gives a null column, not "0.00", which would look like a
         // real offer.
         return evaporatorWith(
             [](ReportInputs& i) { test::setGridPrice(i, QStringLiteral("n/a")); });
     },
     "lblPrice", std::nullopt},
    {"EvaporatorMissingSpeedStaysEmpty",
     [] { return evaporatorWith([](ReportInputs& i) { i.sheet.rsSheet = QueryResult(); }); },
     "Fspeed", std::nullopt},
    // Condenser path.
    {"CondenserModelWithoutSuffix", condenserReport, "Model", "TRO-714-3"},
    {"CondenserCasingZinc", condenserReport, "casing", "Zinc Steel Powder Coated"},
    {"CondenserEtempIsCondensing", condenserReport, "Etemp", "45"},
    {"CondenserAirinIsAmbient", condenserReport, "Airin", "35"},
    {"CondenserTube", condenserReport, "tube", "18.5"},
    {"CondenserInlet", condenserReport, "inlet", "35"},
    {"CondenserOutlet", condenserReport, "outlet", "28"},
    {"CondenserFans", condenserReport, "fan", "4"},
    {"CondenserFanDiameter", condenserReport, "fanb", "710"},
    {"CondenserSupplyFromGrid", condenserReport, "current", "3Ph-400V-50Hz"},
    {"CondenserSpeedFromGrid", condenserReport, "Fspeed", "900"},
    {"CondenserPower", condenserReport, "power", "780"},
    {"CondenserMotorCurrent", condenserReport, "fcurrent", "1.6"},
    {"CondenserNoAirThrow", condenserReport, "airthrow", std::nullopt},
    {"CondenserNoDrain", condenserReport, "drain", std::nullopt},
    {"CondenserWidth", condenserReport, "label56", "1100"},
    {"CondenserNoSecondWidth", condenserReport, "label59", std::nullopt},
    {"CondenserNoRowE", condenserReport, "label60", std::nullopt},
    {"CondenserNoRowE1", condenserReport, "label61", std::nullopt},
    {"CondenserNoSecondLength", condenserReport, "label62", std::nullopt},
    {"CondenserWeight", condenserReport, "label63", "310"},
    {"CondenserNoRowM", condenserReport, "label64", std::nullopt},
    {"CondenserAirOutIsTd", condenserReport, "AirOutTemp", "10"},
    {"CondenserNoTd", condenserReport, "TD", std::nullopt},
    {"CondenserAluminiumPrice", condenserReport, "lblPrice", "2,000.00"},
    {"CondenserBlueCoatedPriceLessDiscount",
     [] {
         // 1,995.00 after 5 % off means a list price of 2,100.00, so the fin selects a different
         // price from the aluminium row's 2,000.00.
         return condenserWith([](ReportInputs& i) {
             i.condenser.fin = QStringLiteral("Blue Coated Fin");
             i.sheet.txtDiscount = QStringLiteral("5");
         });
     },
     "lblPrice", "1,995.00"},
    {"CondenserCopperIsZeroWhateverTheDiscount",
     [] {
         // Copper yields a set column with "0.00", in contrast to an unknown fin, which leaves it
         // null. A discount of 30 % on zero changes nothing.
         return condenserWith([](ReportInputs& i) {
             i.condenser.fin = QStringLiteral("Copper Fin");
             i.sheet.txtDiscount = QStringLiteral("30");
         });
     },
     "lblPrice", "0.00"},
    {"CondenserCopperOwnPrice",
     [] {
         // The own price takes precedence over the fixed zero for copper and keeps its text as
         // entered.
         return condenserWith([](ReportInputs& i) {
             i.condenser.fin = QStringLiteral("Copper Fin");
             i.sheet.OptNotShowPrice = true;
             i.sheet.TxtPrice = QStringLiteral("4,800.00");
         });
     },
     "lblPrice", "4,800.00"},
    {"CondenserOtherFinNoPrice",
     [] {
         // A fin that matches none of the priced kinds has no price at all.
         return condenserWith(
             [](ReportInputs& i) { i.condenser.fin = QStringLiteral("Steel Fin"); });
     },
     "lblPrice", std::nullopt},
    {"CondenserEmptySpeedStaysEmpty",
     [] { return condenserWith([](ReportInputs& i) { i.list.currentRow[6].clear(); }); }, "Fspeed",
     std::nullopt},
    {"CondenserCasingOfOtherSeriesEmpty",
     [] {
         // The casing follows the model in the sheet's query result, so only that result is
         // replaced; the other condenser inputs stay as they are.
         return condenserWith([](ReportInputs& i) {
             i.sheet.rsSheet = QueryResult(QStringList{QStringLiteral("Model")},
                                           {QVariantList{QStringLiteral("TRK-806-91-3")}});
         });
     },
     "casing", std::nullopt},
};

class ReportRecordColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ReportRecordColumn, HoldsThePathsValue) {
    const ColumnCase& c = GetParam();
    // The record is always built in English here; regional output has its own tests further down.
    const ReportRecord record = BuildReportRecord(c.inputs(), test::english());
    if (c.expected) {
        // Checked before the text, since a null column could otherwise pass a row that expects "".
        EXPECT_TRUE(isSet(record, c.column)) << c.column;
        EXPECT_EQ(column(record, c.column), QString::fromUtf8(*c.expected));
    } else {
        // The failure message adds the text found, which helps to tell where an unexpected value
        // came from.
        EXPECT_FALSE(isSet(record, c.column))
            << c.column << " = " << column(record, c.column).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ReportRecordColumn, ::testing::ValuesIn(kColumnCases),
                         tav::test::CaseName());

struct CasingCase {
    const char* model;
    // An empty string stands for a series without a casing text.
    const char* casing;
};

// Spells out "no casing" so that a row with an empty text is still readable in the test output.
void PrintTo(const CasingCase& c, std::ostream* os) {
    *os << c.model << " " << (*c.casing ? c.casing : "no casing");
}

class ReportRecordCasing : public ::testing::TestWithParam<CasingCase> {};

TEST_P(ReportRecordCasing, FollowsTheCondenserSeries) {
    ReportInputs inputs = condenserReport();
    // A result with one column and one row is enough, because the casing is taken from Model
    // alone.
    inputs.sheet.rsSheet = QueryResult(QStringList{QStringLiteral("Model")},
                                       {QVariantList{QString::fromLatin1(GetParam().model)}});
    // Only the text is compared, so null and empty look alike here; the table above has a row that
    // requires null for the TRK series.
    EXPECT_EQ(column(BuildReportRecord(inputs, test::english()), "casing"),
              QString::fromLatin1(GetParam().casing));
}

// TRO and TRA give zinc steel, TRE and TRI galvanised steel. TRK has no text, and neither has
// "tro-714-3", because the series letters are matched with regard to case.
INSTANTIATE_TEST_SUITE_P(Models, ReportRecordCasing,
                         ::testing::Values(CasingCase{"TRO-714-3", "Zinc Steel Powder Coated"},
                                           CasingCase{"TRA-633V-3", "Zinc Steel Powder Coated"},
                                           CasingCase{"TRE-6S4-56-3", "Galv Steel Powder Coated"},
                                           CasingCase{"TRI-806-91-3", "Galv Steel Powder Coated"},
                                           CasingCase{"TRK-806-91-3", ""},
                                           CasingCase{"tro-714-3", ""}),
                         tav::test::PrintedName());

class ReportRecordBadDiscount : public ::testing::TestWithParam<const char*> {};

// Both paths are tried with each text, so neither may skip the check while a list price is in use.
TEST_P(ReportRecordBadDiscount, ThatIsNoNumberStopsThePrintOfEitherPath) {
    ReportInputs evaporator = evaporatorReport();
    evaporator.sheet.txtDiscount = QString::fromLatin1(GetParam());
    EXPECT_THROW(BuildReportRecord(evaporator, test::english()), DiscountError);
    ReportInputs condenser = condenserReport();
    condenser.sheet.txtDiscount = QString::fromLatin1(GetParam());
    EXPECT_THROW(BuildReportRecord(condenser, test::english()), DiscountError);
}

// A lone sign, a lone point, two points and a trailing percent sign are all refused; none is read
// as zero or cut to its valid beginning.
INSTANTIATE_TEST_SUITE_P(Texts, ReportRecordBadDiscount,
                         ::testing::Values("-", "1.2.3", "10%", "."), tav::test::PrintedName());

TEST(ReportRecordDiscount, ErrorsSayWhatTheBoxMustHold) {
    // Without a reason the error means that the text is no number; the range message has to be
    // asked for.
    EXPECT_EQ(DiscountError().message(), QStringLiteral("Please enter the discount as a number."));
    EXPECT_EQ(DiscountError(DiscountError::Reason::OutOfRange).message(),
              QStringLiteral("Please enter a discount between 0 and 100 %."));
}

// A discount as the user types it into the box (the box's filter runs first), on a list price
// of 1000: the printed price, or the message when nothing is printed.
struct DiscountCase {
    const char* name;
    bool german;
    const char* typed;
    // Holds either a price or an error message, so a single comparison covers both outcomes.
    const char* printed;
};

void PrintTo(const DiscountCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportRecordTypedDiscount : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(ReportRecordTypedDiscount, PrintsThePriceOrSaysWhy) {
    const DiscountCase& c = GetParam();
    const QLocale locale = c.german ? test::german() : test::english();
    ReportInputs inputs = evaporatorReport();
    // The grid price is read by the same locale, so it has to be written in that region's form to
    // mean 1000 in both.
    test::setGridPrice(inputs, c.german ? QStringLiteral("1000,0") : QStringLiteral("1000.0"));
    const QString typed = QString::fromUtf8(c.typed);
    // The text passes through the box's filter first, as it would on screen, so the record sees
    // only what the filter lets through.
    inputs.sheet.txtDiscount = sheet::filterDiscount(typed, typed.size(), locale).text;
    QString printed;
    try {
        printed = column(BuildReportRecord(inputs, locale), "lblPrice", locale);
    } catch (const DiscountError& error) {
        printed = error.message();
    }
    EXPECT_EQ(printed, QString::fromUtf8(c.printed));
}

// These repeat the texts of DiscountError word for word; when a message changes, change it here
// and in the test of the messages above.
const char* const kNotANumber = "Please enter the discount as a number.";
const char* const kOutOfRange = "Please enter a discount between 0 and 100 %.";

// Some results come from the filter, not the parser: English "12,5" loses its comma and becomes
// 125, and "1e308" loses its e and becomes 1308, both above 100. German "12.5" keeps its point but
// is no valid group of thousands, so it is not a number. The limits 0 and 100 are themselves
// allowed. A fraction works in both regions: 12.5 % off 1000 leaves 875.
INSTANTIATE_TEST_SUITE_P(BothRegions, ReportRecordTypedDiscount,
                         ::testing::Values(
                             // English: "." is the decimal separator, "," is dropped by the box.
                             DiscountCase{"EnglishCommaIsDropped", false, "12,5", kOutOfRange},
                             DiscountCase{"EnglishFraction", false, "12.5", "875.00"},
                             DiscountCase{"EnglishZero", false, "0", "1,000.00"},
                             DiscountCase{"EnglishHundred", false, "100", "0.00"},
                             DiscountCase{"EnglishAboveHundred", false, "100.5", kOutOfRange},
                             DiscountCase{"EnglishNegative", false, "-5", kOutOfRange},
                             DiscountCase{"EnglishSmallNegative", false, "-2.5", kOutOfRange},
                             DiscountCase{"EnglishExponentLosesItsE", false, "1e308", kOutOfRange},
                             DiscountCase{"EnglishEmptyIsZero", false, "", "1,000.00"},
                             DiscountCase{"EnglishMinusAlone", false, "-", kNotANumber},
                             // German: "," is the decimal separator, "." groups thousands.
                             DiscountCase{"GermanFraction", true, "12,5", "875,00"},
                             DiscountCase{"GermanPointIsNoDecimal", true, "12.5", kNotANumber},
                             DiscountCase{"GermanZero", true, "0", "1.000,00"},
                             DiscountCase{"GermanHundred", true, "100", "0,00"},
                             DiscountCase{"GermanAboveHundred", true, "100,5", kOutOfRange},
                             DiscountCase{"GermanNegative", true, "-5", kOutOfRange},
                             DiscountCase{"GermanExponentLosesItsE", true, "1e308", kOutOfRange},
                             DiscountCase{"GermanEmptyIsZero", true, "", "1.000,00"},
                             DiscountCase{"GermanMinusAlone", true, "-", kNotANumber}),
                         tav::test::CaseName());

// A price is never negative or infinite, whatever the catalogue holds.
TEST(ReportRecordDiscount, HugeListPriceStaysFiniteAndANegativeOneIsNoPrice) {
    ReportInputs inputs = evaporatorReport();
    inputs.sheet.txtDiscount = QStringLiteral("50");
    // Half of 1e308 is 5e307, a whole number of 308 digits, so its first group has two digits:
    // "50,000,000" and so on. Only the start is compared, because the price column is limited to
    // 100 characters.
    test::setGridPrice(inputs, QStringLiteral("1e308"));
    const QString huge = column(BuildReportRecord(inputs, test::english()), "lblPrice");
    EXPECT_FALSE(huge.contains(QStringLiteral("inf"))) << huge.toStdString();
    EXPECT_TRUE(huge.startsWith(QStringLiteral("50,000,000"))) << huge.toStdString();
    // A negative list price leaves the column null, as an unreadable one does; it is not printed
    // as zero.
    test::setGridPrice(inputs, QStringLiteral("-1000.0"));
    EXPECT_FALSE(isSet(BuildReportRecord(inputs, test::english()), "lblPrice"));
}

TEST(ReportRecordGerman, PriceAndNumbersUseTheRegionalSeparators) {
    const QLocale german = test::german();
    ReportInputs inputs = evaporatorReport();
    test::setGridPrice(inputs, QStringLiteral("1234,5"));  // the grid shows it regionally
    inputs.sheet.txtDiscount = QStringLiteral("0");
    // The same locale reads the inputs and later formats the columns; mixing two would misread
    // "1234,5" or print the wrong separators.
    const ReportRecord record = BuildReportRecord(inputs, german);
    EXPECT_EQ(column(record, "lblPrice", german), QStringLiteral("1.234,50"));
    EXPECT_EQ(column(record, "tube", german), QStringLiteral("6,5"));
    EXPECT_EQ(column(record, "Capacity1", german), QStringLiteral("7,65"));

    // The discount is read regionally as well: "2,5" means 2.5 %, and 1000 less 25 is 975.
    inputs.sheet.txtDiscount = QStringLiteral("2,5");
    test::setGridPrice(inputs, QStringLiteral("1000,0"));
    EXPECT_EQ(column(BuildReportRecord(inputs, german), "lblPrice", german),
              QStringLiteral("975,00"));
}

TEST(ReportRecordPath, WithoutAPathFlagTheRecordIsEmpty) {
    ReportInputs inputs = evaporatorReport();
    inputs.evaporator.F2 = 0;
    const ReportRecord record = BuildReportRecord(inputs, test::english());
    // Goes through all columns instead of a sample, and names the index of one that was filled.
    // Building such a record must not throw either.
    for (int i = 0; i < ReportRecord::kColumnCount; ++i) EXPECT_FALSE(record.isSet(i)) << i;
}

}  // namespace
}  // namespace tav
