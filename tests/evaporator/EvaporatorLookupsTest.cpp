/*
 * Checks the six factor lookups of the evaporator calculation one by one, each against a table of
 * inputs, factors and messages. A lookup that finds no key gives 0; EvapNumber, TdNumber, FinType
 * and ConNumber can log a message as well, while Choosecap and airthrow take no log. EvapNumber
 * also rewrites the evaporating text it is given, and TdNumber and Choosecap read such a text to
 * pick a band or a row. Two loops walk the EvapNumber range in tenths of a degree, and the last
 * test covers texts that hold no number, which throw instead of giving 0.
 */
#include "Errors.h"
#include "EvaporatorLookups.h"
#include "NumberText.h"
#include "RegionalFormats.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using tav::Currency;
using tav::MessageLog;
using tav::test::english;
using tav::test::german;

namespace {

using tav::test::str;

// Compared as whole texts, so they must stay identical to what the lookups log.
const char* const kFinMessage = "Error: Please Select FinType";
const char* const kCondensingMessage = "Condenser Tempeture limit 30 to 55";
const char* const kEvaporatingMessage = "Evaporating Temperature Limit +11 to -40.C";
// TdNumber has one message for each band: this one for te up to -13, the chiller one above -13 and
// up to 0, the air-conditioning one above 0 and up to 11.
const char* const kFreezerMessage =
    "TD limit  4 to 10 and Evap and Air Inlet Tempeture must have only 1 dicimal";
const char* const kChillerMessage = "TD should be between 4.5 - 12.0";
const char* const kAirConMessage = "TD should be between 9 - 20";

// Puts an expected factor into the type the lookups return, so that both sides are compared as
// Currency and not as binary fractions.
Currency cy(double value) {
    return Currency::fromDouble(value);
}

// The messages a lookup showed: none, or exactly the one expected.
QStringList expectedMessages(const char* message) {
    // A null message demands an empty log, so an unexpected text fails the case too.
    return message ? QStringList{str(message)} : QStringList{};
}

QLocale localeOf(bool germanLocale) {
    return germanLocale ? german() : english();
}

// ---- EvapNumber

struct EvapCase {
    const char* te;
    bool german;
    // The text as EvapNumber leaves it: one decimal, written with the separator of the locale.
    const char* teAfter;
    // 0 goes with the limit message, for temperatures outside -40.0 to 11.0.
    double factor;
    const char* message;
};

// The locale is part of the text because -5 and 0 occur under both.
void PrintTo(const EvapCase& c, std::ostream* out) {
    *out << "te " << c.te << (c.german ? " de" : " en");
}

class EvapNumberLookup : public ::testing::TestWithParam<EvapCase> {};

TEST_P(EvapNumberLookup, RewritesTeAndFindsItsFactor) {
    const EvapCase& c = GetParam();
    MessageLog log;
    // Needs to be a variable of its own, since EvapNumber changes the text passed to it.
    QString te = str(c.te);
    EXPECT_EQ(tav::evaporator::EvapNumber(te, log, localeOf(c.german)), cy(c.factor));
    EXPECT_EQ(te, str(c.teAfter));
    EXPECT_EQ(log.texts(), expectedMessages(c.message));
}

// The factor belongs to the rounded text, and halves round away from zero: 10.25 becomes 10.3, and
// -5.05 becomes -5.1 with 0.991. The limits 11 and -40 are keys, while 11.1 and -40.1 are not. The
// pairs 0 and 0.1, and -13 and -12.9, stand on either side of a jump in the factor.
INSTANTIATE_TEST_SUITE_P(Cases, EvapNumberLookup,
                         ::testing::Values(EvapCase{"-5", false, "-5.0", 0.993, nullptr},
                                           EvapCase{"11", false, "11.0", 1.005, nullptr},
                                           EvapCase{"11.1", false, "11.1", 0, kEvaporatingMessage},
                                           EvapCase{"-40", false, "-40.0", 0.873, nullptr},
                                           EvapCase{"-40.1", false, "-40.1", 0,
                                                    kEvaporatingMessage},
                                           EvapCase{"0", false, "0.0", 1.050, nullptr},
                                           EvapCase{"0.1", false, "0.1", 0.980, nullptr},
                                           EvapCase{"-13", false, "-13.0", 1.060, nullptr},
                                           EvapCase{"-12.9", false, "-12.9", 0.899, nullptr},
                                           EvapCase{"-0.3", false, "-0.3", 1.047, nullptr},
                                           EvapCase{"-0.1", false, "-0.1", 1.049, nullptr},
                                           EvapCase{"5.6", false, "5.6", 1.005, nullptr},
                                           EvapCase{"5.5", false, "5.5", 1.004, nullptr},
                                           EvapCase{"-4.3", false, "-4.3", 1.000, nullptr},
                                           EvapCase{"-26.8", false, "-26.8", 1.000, nullptr},
                                           EvapCase{"10.25", false, "10.3", 1.005, nullptr},
                                           EvapCase{"-5.05", false, "-5.1", 0.991, nullptr},
                                           EvapCase{"-5,5", true, "-5,5", 0.983, nullptr},
                                           EvapCase{"-5", true, "-5,0", 0.993, nullptr},
                                           EvapCase{"0", true, "0,0", 1.050, nullptr},
                                           EvapCase{"11,1", true, "11,1", 0, kEvaporatingMessage}),
                         tav::test::PrintedName());

// Every tenth from 11.0 down to -40.0 is a key in both decimal forms with the same factor, and
// within each band segment the factor never rises as the temperature falls.
TEST(EvapNumberTable, HoldsEveryTenthInBothFormsAndFallsWithinEachSegment) {
    // Set before it is first read: 110 starts a segment, so the first pass makes no comparison.
    Currency previous;
    // Counting in whole tenths gives exactly 511 temperatures; adding up steps of 0.1 in a double
    // would gather rounding errors.
    for (int tenths = 110; tenths >= -400; --tenths) {
        const double t = tenths / 10.0;
        MessageLog log;
        QString dotKey = tav::formatNumber(t, QStringLiteral("0.0"), english());
        QString commaKey = tav::formatNumber(t, QStringLiteral("0.0"), german());
        const Currency dotFactor = tav::evaporator::EvapNumber(dotKey, log, english());
        const Currency commaFactor = tav::evaporator::EvapNumber(commaKey, log, german());
        SCOPED_TRACE(dotKey.toStdString());
        EXPECT_TRUE(log.texts().isEmpty());
        // A missing key shows up as 0, so a gap in the table fails here.
        EXPECT_GT(dotFactor, Currency());
        EXPECT_EQ(commaFactor, dotFactor);
        // Going down, the factor jumps up at two places: from 0.980 at 0.1 to 1.050 at 0.0, and
        // from 0.899 at -12.9 to 1.060 at -13.0. These temperatures must not be compared with the
        // one before them.
        const bool segmentStarts = tenths == 110 || tenths == 0 || tenths == -130;
        if (!segmentStarts) {
            // Neighbours may be equal: 11.0 and 5.6 both have 1.005.
            EXPECT_LE(dotFactor, previous);
        }
        previous = dotFactor;
    }
}

// Under every regional format each tenth from 11.0 to -40.0, typed in the format's own form,
// finds the factor it finds under en_US, and te becomes its one-decimal text in that format.
class RegionalEvapNumber : public ::testing::TestWithParam<const char*> {};

TEST_P(RegionalEvapNumber, FindsTheFactorOfEnglish) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    for (int tenths = 110; tenths >= -400; --tenths) {
        const double t = tenths / 10.0;
        MessageLog log;
        // This variable hides the helper english() in the rest of the loop body, which is why the
        // helper is called by its full name.
        QString english = tav::formatNumber(t, QStringLiteral("0.0"), tav::test::english());
        // QLocale leaves out a zero decimal, so 11.0 goes in as 11 while -0.3 keeps its decimal.
        // The lookup has to take both and leave the one-decimal form behind.
        QString regional = locale.toString(t);
        const Currency expected = tav::evaporator::EvapNumber(english, log, tav::test::english());
        SCOPED_TRACE(regional.toStdString());
        EXPECT_EQ(tav::evaporator::EvapNumber(regional, log, locale), expected);
        EXPECT_EQ(regional, tav::formatNumber(t, QStringLiteral("0.0"), locale));
        // Covers both lookups above, which share this log.
        EXPECT_TRUE(log.texts().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RegionalEvapNumber,
                         ::testing::ValuesIn(tav::test::kRegionalFormats), tav::test::FormatName());

// ---- TdNumber

struct TdCase {
    // Picks the band, and does so unrounded: -12.99 still counts as chiller, although with one
    // decimal it would be -13.0. Beyond the bands, as at 11.5 and -40.5, the factor is 0 and
    // nothing is logged.
    const char* te;
    // Has to hit a key exactly: 8.25 is within the freezer limits of 4 to 10 and still finds
    // nothing.
    double dt;
    bool german;
    double factor;
    const char* message;
};

// Without the locale, the two freezer cases with a TD of 43 would print the same text.
void PrintTo(const TdCase& c, std::ostream* out) {
    *out << "te " << c.te << " dt " << c.dt << (c.german ? " de" : " en");
}

class TdNumberLookup : public ::testing::TestWithParam<TdCase> {};

TEST_P(TdNumberLookup, FindsTheKeyInTheBandOfTe) {
    const TdCase& c = GetParam();
    MessageLog log;
    EXPECT_EQ(tav::evaporator::TdNumber(cy(c.dt), str(c.te), log, localeOf(c.german)),
              cy(c.factor));
    EXPECT_EQ(log.texts(), expectedMessages(c.message));
}

// The freezer keys run from 4 to 10, with the factor 1.000 at 7. 3.9 and 10.1 lie just outside,
// and 43 has to fail under both separators.
INSTANTIATE_TEST_SUITE_P(Freezer, TdNumberLookup,
                         ::testing::Values(TdCase{"-20", 4, false, 0.604, nullptr},
                                           TdCase{"-20", 7, false, 1.000, nullptr},
                                           TdCase{"-20", 10, false, 1.277, nullptr},
                                           TdCase{"-20", 3.9, false, 0, kFreezerMessage},
                                           TdCase{"-20", 10.1, false, 0, kFreezerMessage},
                                           TdCase{"-20", 8.25, false, 0, kFreezerMessage},
                                           TdCase{"-20", 43, false, 0, kFreezerMessage},
                                           TdCase{"-20", 43, true, 0, kFreezerMessage}),
                         tav::test::PrintedName());

// The chiller keys run from 4.5 to 12, with the factor 1.000 at 8. In the last case only te is in
// comma form; the TD is passed as a number and has no separator.
INSTANTIATE_TEST_SUITE_P(Chiller, TdNumberLookup,
                         ::testing::Values(TdCase{"-5", 4.5, false, 0.612, nullptr},
                                           TdCase{"-5", 8, false, 1.000, nullptr},
                                           TdCase{"-5", 12, false, 1.500, nullptr},
                                           TdCase{"-5", 4.4, false, 0, kChillerMessage},
                                           TdCase{"-5", 12.1, false, 0, kChillerMessage},
                                           TdCase{"-5,5", 8.5, true, 1.065, nullptr}),
                         tav::test::PrintedName());

// The air-conditioning keys run from 9 to 20, with the factor 1.000 at 15.
INSTANTIATE_TEST_SUITE_P(AirCon, TdNumberLookup,
                         ::testing::Values(TdCase{"5", 9, false, 0.600, nullptr},
                                           TdCase{"5", 15, false, 1.000, nullptr},
                                           TdCase{"5", 19.4, false, 1.300, nullptr},
                                           TdCase{"5", 20, false, 1.330, nullptr},
                                           TdCase{"5", 8.9, false, 0, kAirConMessage},
                                           TdCase{"5", 20.1, false, 0, kAirConMessage}),
                         tav::test::PrintedName());

// The TD 7 is 1.000 for freezers and 0.851 for chillers; 8 is not an air-conditioning key.
INSTANTIATE_TEST_SUITE_P(BandLimits, TdNumberLookup,
                         ::testing::Values(TdCase{"-13", 7, false, 1.000, nullptr},
                                           TdCase{"-12.99", 7, false, 0.851, nullptr},
                                           TdCase{"-12,99", 7, true, 0.851, nullptr},
                                           TdCase{"0", 8, false, 1.000, nullptr},
                                           TdCase{"0.01", 15, false, 1.000, nullptr},
                                           TdCase{"11", 15, false, 1.000, nullptr},
                                           TdCase{"-40", 7, false, 1.000, nullptr},
                                           TdCase{"11.5", 15, false, 0, nullptr},
                                           TdCase{"-40.5", 7, false, 0, nullptr}),
                         tav::test::PrintedName());

// ---- Choosecap

struct RefrigerantCase {
    const char* te;
    const char* refrigerant;
    bool german;
    // 0 stands for an unknown refrigerant as well as for a degree at which the refrigerant has no
    // value.
    double factor;
};

void PrintTo(const RefrigerantCase& c, std::ostream* out) {
    *out << "te " << c.te << ' ' << c.refrigerant << (c.german ? " de" : " en");
}

class ChoosecapLookup : public ::testing::TestWithParam<RefrigerantCase> {};

TEST_P(ChoosecapLookup, TakesTheRowOfTheWholeDegreeAbove) {
    // Choosecap takes no log, so the returned factor is all there is to check.
    const RefrigerantCase& c = GetParam();
    EXPECT_EQ(tav::evaporator::Choosecap(str(c.te), str(c.refrigerant), localeOf(c.german)),
              cy(c.factor));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosecapLookup,
    ::testing::Values(
        RefrigerantCase{"-30.9", "R404a", false, 1.000},
        RefrigerantCase{"-31.0", "R404a", false, 0.990},
        RefrigerantCase{"-30,9", "R404a", true, 1.000},
        RefrigerantCase{"-31,0", "R404a", true, 0.990}, RefrigerantCase{"5.5", "R22", false, 0.927},
        RefrigerantCase{"-12.9", "R134a", false, 0.770},
        RefrigerantCase{"-13.0", "R134a", false, 0}, RefrigerantCase{"0.0", "R507", false, 0.978},
        RefrigerantCase{"0.1", "R507", false, 0.980}, RefrigerantCase{"-1.0", "R507", false, 0.980},
        RefrigerantCase{"10.1", "R22", false, 0.965}, RefrigerantCase{"11.0", "R22", false, 0.965},
        RefrigerantCase{"11.1", "R22", false, 0}, RefrigerantCase{"-40.0", "R22", false, 0.990},
        RefrigerantCase{"-40.1", "R22", false, 0.990}, RefrigerantCase{"-41.0", "R22", false, 0},
        RefrigerantCase{"-5.0", "R134a", false, 0.810}, RefrigerantCase{"-5.0", "r404a", false, 0},
        RefrigerantCase{"-5.0", "R410A", false, 0}),
    tav::test::PrintedName());

// ---- FinType

struct FinCase {
    const char* fin;
    // Compared for exact equality, which holds because FinType hands back a float and the expected
    // value is a float literal too.
    float factor;
    // The factor after conversion to Currency. As a double, 0.99f is about 0.99000001, and it has
    // to become 0.99 again.
    double asCurrency;
    const char* message;
};

// The quotes make the empty text and the trailing space visible in the output.
void PrintTo(const FinCase& c, std::ostream* out) {
    *out << '"' << c.fin << "\" gives ";
    if (c.message)
        *out << "its message";
    else
        *out << c.factor;
}

class FinTypeLookup : public ::testing::TestWithParam<FinCase> {};

TEST_P(FinTypeLookup, ComparesTheWholeTextExactly) {
    const FinCase& c = GetParam();
    MessageLog log;
    const float factor = tav::evaporator::FinType(str(c.fin), log);
    EXPECT_EQ(factor, c.factor);
    EXPECT_EQ(Currency::fromDouble(static_cast<double>(factor)), cy(c.asCurrency));
    EXPECT_EQ(log.texts(), expectedMessages(c.message));
}

// Neither case nor surrounding space is forgiven: a lower-case text or one space at the end gives
// 0 and the message.
INSTANTIATE_TEST_SUITE_P(Cases, FinTypeLookup,
                         ::testing::Values(FinCase{"Aluminium Fin", 1.0f, 1, nullptr},
                                           FinCase{"Blue Coated Fin", 0.99f, 0.99, nullptr},
                                           FinCase{"Copper Fin", 1.02f, 1.02, nullptr},
                                           FinCase{"aluminium fin", 0.0f, 0, kFinMessage},
                                           FinCase{"Aluminium Fin ", 0.0f, 0, kFinMessage},
                                           FinCase{"", 0.0f, 0, kFinMessage}),
                         tav::test::PrintedName());

// ---- ConNumber

struct CondensingCase {
    // A number and not a text, so this lookup needs no locale.
    double cf;
    double factor;
    const char* message;
};

void PrintTo(const CondensingCase& c, std::ostream* out) {
    *out << "condensing " << c.cf;
}

class ConNumberLookup : public ::testing::TestWithParam<CondensingCase> {};

TEST_P(ConNumberLookup, AcceptsWholeDegreeKeysOnly) {
    const CondensingCase& c = GetParam();
    MessageLog log;
    EXPECT_EQ(tav::evaporator::ConNumber(cy(c.cf), log), cy(c.factor));
    EXPECT_EQ(log.texts(), expectedMessages(c.message));
}

// The keys form two groups. Both ends of 30 to 55 are covered, then 81, 83 and 85, whose factors
// rise by 0.01 a degree: 83 gives 1.03. 60 and 80 between the groups and 86 above them give 0 with
// the message. So does 40.5, which is not rounded to a neighbouring degree.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConNumberLookup,
    ::testing::Values(CondensingCase{30, 0.987, nullptr}, CondensingCase{29, 0, kCondensingMessage},
                      CondensingCase{40, 1, nullptr}, CondensingCase{55, 1.013, nullptr},
                      CondensingCase{56, 0, kCondensingMessage},
                      CondensingCase{80, 0, kCondensingMessage}, CondensingCase{81, 1.01, nullptr},
                      CondensingCase{83, 1.03, nullptr}, CondensingCase{85, 1.05, nullptr},
                      CondensingCase{86, 0, kCondensingMessage},
                      CondensingCase{40.5, 0, kCondensingMessage},
                      CondensingCase{60, 0, kCondensingMessage}),
    tav::test::PrintedName());

// ---- airthrow

struct AirthrowCase {
    const char* airInlet;
    bool german;
    // 0 means that the air inlet falls into no range; with no log to write to, airthrow reports it
    // in no other way.
    double factor;
};

void PrintTo(const AirthrowCase& c, std::ostream* out) {
    *out << "air inlet " << c.airInlet << (c.german ? " de" : " en");
}

class AirthrowLookup : public ::testing::TestWithParam<AirthrowCase> {};

TEST_P(AirthrowLookup, FindsTheInclusiveRangeWithoutAMessage) {
    const AirthrowCase& c = GetParam();
    EXPECT_EQ(tav::evaporator::airthrow(str(c.airInlet), localeOf(c.german)), cy(c.factor));
}

// The ranges begin and end on tenths, so a text with two decimals can fall between them: 25 gives
// 1.1153, 25.1 gives 1.1538, and 25.05 gives 0. The same happens at 0.05 and -4.95. The outer
// limits -40 and 30 still belong to a range, while -40.1 and 30.1 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirthrowLookup,
    ::testing::Values(AirthrowCase{"25.1", false, 1.1538}, AirthrowCase{"30", false, 1.1538},
                      AirthrowCase{"25", false, 1.1153}, AirthrowCase{"25.05", false, 0},
                      AirthrowCase{"30.1", false, 0}, AirthrowCase{"-40", false, 0.6923},
                      AirthrowCase{"-40.1", false, 0}, AirthrowCase{"3.0", false, 1},
                      AirthrowCase{"0", false, 0.9615}, AirthrowCase{"0.05", false, 0},
                      AirthrowCase{"0.1", false, 1}, AirthrowCase{"-4.9", false, 0.9615},
                      AirthrowCase{"-4.95", false, 0}, AirthrowCase{"-5", false, 0.8846},
                      AirthrowCase{"-35", false, 0.6923}, AirthrowCase{"25,1", true, 1.1538},
                      AirthrowCase{"25,05", true, 0}, AirthrowCase{"-40,1", true, 0}),
    tav::test::PrintedName());

// A number without a key gives 0, but a text that is no number throws, so a caller can tell the
// two apart.
TEST(Lookups, UnreadableTextsAreRunTimeFailures) {
    MessageLog log;
    QString te = QStringLiteral("abc");
    EXPECT_THROW(tav::evaporator::airthrow(QStringLiteral("abc"), english()), tav::ConversionError);
    // The text must still be unreadable after this throw, because the next two lookups use the
    // same variable and have to throw as well.
    EXPECT_THROW(tav::evaporator::EvapNumber(te, log, english()), tav::ConversionError);
    EXPECT_THROW(tav::evaporator::TdNumber(cy(8), te, log, english()), tav::ConversionError);
    EXPECT_THROW(tav::evaporator::Choosecap(te, QStringLiteral("R404a"), english()),
                 tav::ConversionError);
    // None of the failed conversions may leave a message behind.
    EXPECT_TRUE(log.texts().isEmpty());
}

}  // namespace
