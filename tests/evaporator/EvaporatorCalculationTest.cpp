/*
 * Runs the whole evaporator calculation from the screen's input texts and checks the logged
 * messages, the way the run ended, the screen to open next and the intermediate values. A table
 * row starts from the default input, changes some of it and states what must come out; one
 * parameterised test serves all five duty tables. A value that the run did not reach is compared
 * as a dash, so the rows also pin down the order of the steps. A smaller table at the end covers
 * the check of the two temperature texts that comes before a calculation.
 */
#include "EvaporatorCalculation.h"
#include "NumberText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using tav::Currency;
using tav::evaporator::CalculationEnd;
using tav::evaporator::CalculationInput;
using tav::evaporator::CalculationResult;
using tav::evaporator::HandOver;

namespace {

using tav::test::str;

// The tests compare whole texts, so these must stay identical, down to spelling and spacing, to
// what the calculation logs.
const char* const kFrost = "Risk of frosting! Defrost Recommended!";
const char* const kR134a = "Warning!!! TD for R134a should not be lower than 7TD";
const char* const kFin = "Error: Please Select FinType";
const char* const kCondensing = "Condenser Tempeture limit 30 to 55";
const char* const kEvaporating = "Evaporating Temperature Limit +11 to -40.C";
const char* const kChiller = "TD should be between 4.5 - 12.0";
const char* const kAirCon = "TD should be between 9 - 20";

// The screen's defaults: 20.0 kW, R404a, aluminium fins, -5.0 / 3.0 / 40 degC, air defrost.
CalculationInput defaults(bool germanLocale) {
    CalculationInput in;
    // The texts have to match the locale that is later passed to calculate: a point form such as
    // -5.5 ends the run early in a comma locale.
    in.capacity = germanLocale ? str("20,0") : str("20.0");
    in.refrigerant = str("R404a");
    in.fin = str("Aluminium Fin");
    in.evaporating = germanLocale ? str("-5,0") : str("-5.0");
    in.airInlet = germanLocale ? str("3,0") : str("3.0");
    in.condensing = str("40");
    // Dt is not taken from this text. With the air inlet changed to 1.0 and this still at 8, Dt
    // comes out as 1.0 - (-5.0) = 6. The R134a check does read it.
    in.td = str("8");
    // With air defrost on, an air inlet of 1.0 logs the frost warning and 1.1 does not. With it
    // off, even -33.1 logs none.
    in.airDefrost = true;
    // 0 leads to the selection list; 1 is single-unit mode, which leads to the data sheet.
    in.modeltest = 0;
    return in;
}

// The values a run set, written out in English; "-" for a value the run did not reach.
struct Values {
    // Set before Dt. It gets its one-decimal form only when EvapNumber rewrites it, so a run that
    // fails at Dt can leave -5 here instead of -5.0.
    const char* te;
    // The distance between air inlet and evaporating temperature without its sign: 3.0 and 12 give
    // 9. It uses the temperature as entered, so -5.05 gives 8.05 although te ends as -5.1.
    const char* Dt;
    // This and the next four factors are multiplied into ChooseFactor, so one 0 among them makes
    // it 0.
    const char* TdNumber;
    const char* FinType;
    const char* ConNumber;
    const char* EvapNumber;
    const char* Choosecap;
    // The product is kept to four decimals: 1.065 * 0.983 = 1.046895 is expected as 1.0469.
    const char* ChooseFactor;
    // Depends on the air inlet and is no part of ChooseFactor: the freezer row has 0.7692 here and
    // still 0.9599 there.
    const char* AirthrowFactor;
    // Equals the capacity entered in each row that reaches it, even when ChooseFactor is 0.
    const char* Result;
    // Upper end of the capacity window, 1.2 times Result: 7.3 gives 8.76.
    const char* ReMax;
    // Lower end of the window, 0.85 times Result: 7.3 gives 6.205. It is set after ReMax, so an
    // overflow there leaves it unset.
    const char* ReMin;
};

// Expected when a run ends before te, the first of the values, is set.
const Values kNothingSet{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};

// Keeps a factor of 0, which prints as 0, apart from a value that was never set.
QString shown(const std::optional<Currency>& value) {
    return value ? tav::numberToText(*value, tav::test::english()) : str("-");
}

// The lists are compared by position, so the order here has to match expectedValues.
QStringList shownValues(const CalculationResult& r) {
    return {r.te.value_or(str("-")),
            shown(r.Dt),
            shown(r.factors.TdNumber),
            shown(r.factors.FinType),
            shown(r.factors.ConNumber),
            shown(r.factors.EvapNumber),
            shown(r.factors.Choosecap),
            shown(r.ChooseFactor),
            shown(r.AirthrowFactor),
            shown(r.Result),
            shown(r.ReMax),
            shown(r.ReMin)};
}

QStringList expectedValues(const Values& v) {
    QStringList out;
    for (const char* text :
         {v.te, v.Dt, v.TdNumber, v.FinType, v.ConNumber, v.EvapNumber, v.Choosecap, v.ChooseFactor,
          v.AirthrowFactor, v.Result, v.ReMax, v.ReMin})
        out.append(str(text));
    return out;
}

struct Duty {
    const char* name;
    bool german;
    // Edits the default input inside the test body, not while the tables are being built.
    std::function<void(CalculationInput&)> change;
    // The complete log in order; an empty list means that nothing may be logged.
    std::vector<const char*> messages;
    // Completed also covers runs in which a lookup found nothing; handOver shows the difference.
    CalculationEnd end;
    HandOver handOver;
    Values values;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Duty.
void PrintTo(const Duty& duty, std::ostream* out) {
    *out << duty.name;
}

// Each duty runs Calculate from the screen's defaults with its change.
class CalculateDuty : public ::testing::TestWithParam<Duty> {};

TEST_P(CalculateDuty, GivesItsMessagesEndHandOverAndValues) {
    const Duty& duty = GetParam();
    CalculationInput input = defaults(duty.german);
    duty.change(input);
    tav::MessageLog log;
    const CalculationResult r = tav::evaporator::calculate(
        input, log, duty.german ? tav::test::german() : tav::test::english());
    QStringList messages;
    for (const char* m : duty.messages) messages.append(str(m));
    // Whole lists are compared, so an extra, missing or reordered message fails the row.
    EXPECT_EQ(log.texts(), messages);
    EXPECT_EQ(r.end, duty.end);
    EXPECT_EQ(r.handOver, duty.handOver);
    // Currency values are written in English; te keeps the locale's own separator.
    EXPECT_EQ(shownValues(r), expectedValues(duty.values));
}

const auto kUnchanged = [](CalculationInput&) {};

// In these rows all five factors are above 0, and the run hands over to the selection list.
const Duty kCompletedDutiesWithTheirExactValues[] = {
    {"defaults",
     false,
     kUnchanged,
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5.0", "8", "1", "1", "1", "0.993", "1", "0.993", "1", "20", "24", "17"}},
    {"defaults, comma locale",
     true,
     kUnchanged,
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5,0", "8", "1", "1", "1", "0.993", "1", "0.993", "1", "20", "24", "17"}},
    {"R134a",
     false,
     [](CalculationInput& in) { in.refrigerant = str("R134a"); },
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5.0", "8", "1", "1", "1", "0.993", "0.81", "0.8043", "1", "20", "24", "17"}},
    {"12,5 kW at -5,5 in a comma locale",
     true,
     [](CalculationInput& in) {
         // Dt is 3.0 + 5.5 = 8.5, which finds 1.065. The window is 12.5 * 1.2 = 15 and 12.5 * 0.85
         // = 10.625.
         in.capacity = str("12,5");
         in.evaporating = str("-5,5");
         in.td = str("8,5");
     },
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5,5", "8.5", "1.065", "1", "1", "0.983", "1", "1.0469", "1", "12.5", "15", "10.625"}},
    {"condensing 83 is a key",
     false,
     [](CalculationInput& in) { in.condensing = str("83"); },
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5.0", "8", "1", "1", "1.03", "0.993", "1", "1.0228", "1", "20", "24", "17"}},
    {"blue coated fins, R22, freezer",
     false,
     [](CalculationInput& in) {
         // Dt is -21 + 27.5 = 6.5, and ChooseFactor is 0.936 * 0.99 * 1 * 0.997 * 1.039 = 0.95989,
         // kept as 0.9599. The air inlet brings the frost warning, which does not hold back the
         // list.
         in.refrigerant = str("R22");
         in.fin = str("Blue Coated Fin");
         in.evaporating = str("-27.5");
         in.airInlet = str("-21");
         in.td = str("6.5");
         in.capacity = str("7.3");
     },
     {kFrost},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-27.5", "6.5", "0.936", "0.99", "1", "0.997", "1.039", "0.9599", "0.7692", "7.3", "8.76",
      "6.205"}},
    {"air conditioning, copper fins, R507, no air defrost",
     false,
     [](CalculationInput& in) {
         // Dt is 20.4 - 5 = 15.4, looked up among the air-conditioning keys because te is above 0.
         // ChooseFactor is 1.024 * 1.02 * 0.98 = 1.02359, kept as 1.0236.
         in.airDefrost = false;
         in.refrigerant = str("R507");
         in.fin = str("Copper Fin");
         in.evaporating = str("5");
         in.airInlet = str("20.4");
         in.td = str("15.4");
     },
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"5.0", "15.4", "1.024", "1.02", "1", "1", "0.98", "1.0236", "1.1153", "20", "24", "17"}},
};

INSTANTIATE_TEST_SUITE_P(CompletedDutiesWithTheirExactValues, CalculateDuty,
                         ::testing::ValuesIn(kCompletedDutiesWithTheirExactValues),
                         tav::test::PrintedName());

// A frost warning alone lets the run hand over. A lookup that gives 0 lets the later steps run but
// holds back the hand-over, with or without a message.
const Duty kWarningsAndFailedLookupsKeepTheScreen[] = {
    {"frost warning at 1.0, then the calculation goes on",
     false,
     [](CalculationInput& in) { in.airInlet = str("1.0"); },
     {kFrost},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5.0", "6", "0.706", "1", "1", "0.993", "1", "0.7011", "1", "20", "24", "17"}},
    {"no frost warning at 1.1",
     false,
     [](CalculationInput& in) { in.airInlet = str("1.1"); },
     {},
     CalculationEnd::Completed,
     HandOver::SelectionList,
     {"-5.0", "6.1", "0.718", "1", "1", "0.993", "1", "0.713", "1", "20", "24", "17"}},
    {"R134a with TD 5 computes nothing",
     false,
     [](CalculationInput& in) {
         // This check comes before the first value is set, so even te stays unset. With a TD of 7,
         // as in the -13 row, the run goes on.
         in.refrigerant = str("R134a");
         in.evaporating = str("-2.0");
         in.td = str("5");
     },
     {kR134a},
     CalculationEnd::EndedByR134aCheck,
     HandOver::None,
     kNothingSet},
    {"condensing 40.5",
     false,
     [](CalculationInput& in) { in.condensing = str("40.5"); },
     {kCondensing},
     CalculationEnd::Completed,
     HandOver::None,
     {"-5.0", "8", "1", "1", "0", "0.993", "1", "0", "1", "20", "24", "17"}},
    {"fin text in lower case",
     false,
     [](CalculationInput& in) { in.fin = str("aluminium fin"); },
     {kFin},
     CalculationEnd::Completed,
     HandOver::None,
     {"-5.0", "8", "1", "0", "1", "0.993", "1", "0", "1", "20", "24", "17"}},
    {"two decimals give a TD that is no key",
     false,
     [](CalculationInput& in) { in.evaporating = str("-5.05"); },
     {kChiller},
     CalculationEnd::Completed,
     HandOver::None,
     {"-5.1", "8.05", "0", "1", "1", "0.991", "1", "0", "1", "20", "24", "17"}},
    {"R134a at -13 has no refrigerant factor and no message",
     false,
     [](CalculationInput& in) {
         // The air inlet is below the evaporating temperature here, and Dt is still 7. Choosecap
         // has no R134a value at -13 and cannot log, so apart from the zero factors only the
         // missing hand-over shows it.
         in.refrigerant = str("R134a");
         in.evaporating = str("-13");
         in.airInlet = str("-20");
         in.td = str("7");
     },
     {kFrost},
     CalculationEnd::Completed,
     HandOver::None,
     {"-13.0", "7", "1", "1", "1", "1.06", "0", "0", "0.7692", "20", "24", "17"}},
    {"equal temperatures: TD 0",
     false,
     [](CalculationInput& in) {
         // Dt 0 is looked up among the air-conditioning keys, because te 3 is above 0, and those
         // start at 9.
         in.evaporating = str("3");
         in.td = str("0");
     },
     {kAirCon},
     CalculationEnd::Completed,
     HandOver::None,
     {"3.0", "0", "0", "1", "1", "0.99", "1", "0", "1", "20", "24", "17"}},
    {"every lookup runs: frost, TD, fin and condensing messages in order",
     false,
     [](CalculationInput& in) {
         // Dt is 0.5 + 5.05 = 5.55, inside the chiller limits of 4.5 to 12.0 but no key, as it has
         // two decimals. A failed lookup does not stop the next, so the messages appear in step
         // order.
         in.evaporating = str("-5.05");
         in.airInlet = str("0.5");
         in.fin = str("Steel Fin");
         in.condensing = str("60");
     },
     {kFrost, kChiller, kFin, kCondensing},
     CalculationEnd::Completed,
     HandOver::None,
     {"-5.1", "5.55", "0", "0", "0", "0.991", "1", "0", "1", "20", "24", "17"}},
    {"fin, condensing and evaporating messages in order",
     false,
     [](CalculationInput& in) {
         // At 12 no TD band applies and TdNumber gives 0 silently. The limit message comes from
         // EvapNumber, which runs after the fin and condensing lookups.
         in.evaporating = str("12");
         in.fin = str("");
         in.condensing = str("29");
     },
     {kFin, kCondensing, kEvaporating},
     CalculationEnd::Completed,
     HandOver::None,
     {"12.0", "9", "0", "0", "0", "0", "0", "0", "1", "20", "24", "17"}},
};

INSTANTIATE_TEST_SUITE_P(WarningsAndFailedLookupsKeepTheScreen, CalculateDuty,
                         ::testing::ValuesIn(kWarningsAndFailedLookupsKeepTheScreen),
                         tav::test::PrintedName());

// Unlike with the selection list, a ChooseFactor of 0 does not hold back the hand-over here.
const Duty kSingleUnitModeHandsOverToTheDataSheetRegardless[] = {
    {"single unit with condensing 60",
     false,
     [](CalculationInput& in) {
         in.modeltest = 1;
         in.condensing = str("60");
     },
     {kCondensing},
     CalculationEnd::Completed,
     HandOver::DataSheet,
     {"-5.0", "8", "1", "1", "0", "0.993", "1", "0", "1", "20", "24", "17"}},
    {"single unit with TD 0",
     false,
     [](CalculationInput& in) {
         // The TD text stays at 8 while Dt is 3.0 - 3 = 0, and the lookup goes by Dt.
         in.modeltest = 1;
         in.evaporating = str("3");
     },
     {kAirCon},
     CalculationEnd::Completed,
     HandOver::DataSheet,
     {"3.0", "0", "0", "1", "1", "0.99", "1", "0", "1", "20", "24", "17"}},
};

INSTANTIATE_TEST_SUITE_P(SingleUnitModeHandsOverToTheDataSheetRegardless, CalculateDuty,
                         ::testing::ValuesIn(kSingleUnitModeHandsOverToTheDataSheetRegardless),
                         tav::test::PrintedName());

// No data sheet can describe the model at an evaporating temperature outside the limits, so in
// single-unit mode the user stays after the limit message.
const Duty kSingleUnitModeStaysWhenTheEvaporatingTemperatureIsOutsideTheLimits[] = {
    {"single unit evaporating 12",
     false,
     [](CalculationInput& in) {
         // The limit message stands alone, since TdNumber is silent outside its bands.
         in.modeltest = 1;
         in.evaporating = str("12");
     },
     {kEvaporating},
     CalculationEnd::Completed,
     HandOver::None,
     {"12.0", "9", "0", "1", "1", "0", "0", "0", "1", "20", "24", "17"}},
    {"single unit evaporating -40.1",
     false,
     [](CalculationInput& in) {
         // Choosecap rounds -40.1 up to -40 and still finds 0.9, whereas EvapNumber ends at -40.0
         // and gives 0. Air defrost is off, so the low air inlet adds no frost warning.
         in.modeltest = 1;
         in.evaporating = str("-40.1");
         in.airInlet = str("-33.1");
         in.airDefrost = false;
     },
     {kEvaporating},
     CalculationEnd::Completed,
     HandOver::None,
     {"-40.1", "7", "0", "1", "1", "0", "0.9", "0", "0.6923", "20", "24", "17"}},
};

INSTANTIATE_TEST_SUITE_P(
    SingleUnitModeStaysWhenTheEvaporatingTemperatureIsOutsideTheLimits, CalculateDuty,
    ::testing::ValuesIn(kSingleUnitModeStaysWhenTheEvaporatingTemperatureIsOutsideTheLimits),
    tav::test::PrintedName());

// Run-time failures end the calculation quietly; the values set before the failure stay set.
const Duty kRunTimeFailuresEndQuietlyAfterTheStepReached[] = {
    {"evaporating text abc",
     false,
     [](CalculationInput& in) { in.evaporating = str("abc"); },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     {"0", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"empty air inlet with air defrost",
     false,
     [](CalculationInput& in) { in.airInlet = str(""); },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     kNothingSet},
    {"empty air inlet without air defrost",
     false,
     [](CalculationInput& in) {
         // Without the frost check, the air inlet is first read for Dt, when te is already set;
         // with it, the same empty text fails before te.
         in.airDefrost = false;
         in.airInlet = str("");
     },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     {"-5", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"N/A in the TD display with R134a",
     false,
     [](CalculationInput& in) {
         // The R134a check converts this text to a number before te is set.
         in.refrigerant = str("R134a");
         in.td = str("N/A");
     },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     kNothingSet},
    {"dot form in a comma locale",
     true,
     [](CalculationInput& in) { in.evaporating = str("-5.5"); },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     {"-5,5", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"capacity beyond the Currency range",
     false,
     [](CalculationInput& in) { in.capacity = str("1000000000000000000"); },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     kNothingSet},
    {"capacity whose upper window end overflows",
     false,
     [](CalculationInput& in) { in.capacity = str("900000000000000"); },
     {},
     CalculationEnd::EndedByRuntimeFailure,
     HandOver::None,
     {"-5.0", "8", "1", "1", "1", "0.993", "1", "0.993", "1", "900000000000000", "-", "-"}},
};

// In the last row 900000000000000 fits Currency but 1.2 times it, 1080000000000000, does not.
// ReMax therefore fails, ReMin is not reached, and everything up to Result stays set.
INSTANTIATE_TEST_SUITE_P(RunTimeFailuresEndQuietlyAfterTheStepReached, CalculateDuty,
                         ::testing::ValuesIn(kRunTimeFailuresEndQuietlyAfterTheStepReached),
                         tav::test::PrintedName());

// The screen checks the two temperature boxes before Calculate and names the first that holds
// no number in the regional format.
struct UnreadableCase {
    const char* name;
    bool german;
    const char* evaporating;
    const char* airInlet;
    std::optional<tav::evaporator::TemperatureBox> box;  // nullopt: both read
    // Not compared when box is nullopt, so those rows leave it empty.
    const char* message;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableTemperature : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTemperature, NamesTheFirstBoxWithoutANumber) {
    const UnreadableCase& c = GetParam();
    CalculationInput in = defaults(c.german);
    in.evaporating = QString::fromUtf8(c.evaporating);
    in.airInlet = QString::fromUtf8(c.airInlet);
    const auto unreadable = tav::evaporator::unreadableTemperature(
        in, c.german ? tav::test::german() : tav::test::english());
    // Stops on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(unreadable.has_value(), c.box.has_value());
    if (!unreadable)
        return;
    EXPECT_EQ(unreadable->box, *c.box);
    EXPECT_EQ(unreadable->message, QString::fromUtf8(c.message));
}

using Box = tav::evaporator::TemperatureBox;

// When both texts are unreadable, only the evaporating one is named. An empty text counts as
// unreadable. The long text is 40 digits and an x: the message keeps the first 40 characters, adds
// three dots and gives the full length of 41.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableTemperature,
    ::testing::Values(
        UnreadableCase{"BothRead", false, "-5.0", "3.0", std::nullopt, ""},
        UnreadableCase{"CommaReadsInGerman", true, "-5,5", "3", std::nullopt, ""},
        UnreadableCase{"PointFormInGerman", true, "-5.5", "3", Box::Evaporating,
                       "The evaporating temperature \"-5.5\" is not a number."},
        UnreadableCase{"EvaporatingBeforeAirInlet", false, "abc", "", Box::Evaporating,
                       "The evaporating temperature \"abc\" is not a number."},
        UnreadableCase{"EmptyAirInlet", false, "-5.0", "", Box::AirInlet,
                       "The air-inlet temperature \"\" is not a number."},
        UnreadableCase{"LongTextIsCut", false, "-5.0", "1234567890123456789012345678901234567890x",
                       Box::AirInlet,
                       "The air-inlet temperature \"1234567890123456789012345678901234567890...\" "
                       "(41 characters) is not a number."}),
    tav::test::CaseName());

}  // namespace
