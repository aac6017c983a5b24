/*
 * Checks the five lookup functions that turn an input text into a condenser factor. One
 * parameterised test serves all of them: a case carries the lookup as a function pointer, the key,
 * the expected factor and the expected message, and each table has its own group of cases. Two
 * further tests walk the whole TD and ambient tables to show that no key is missing and how the
 * factors run.
 */
#include "CondenserFactors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Lookup = float (*)(const QString&, tav::MessageSink&);

// The lambda leaves out the locale, which these lookups can also be given, so the default locale
// applies and the call fits the two-parameter Lookup type. A lambda without captures converts to a
// plain function pointer, which lets functions with longer signatures share one case type.
const Lookup kAltitude = [](const QString& key, tav::MessageSink& sink) {
    return tav::condenser::chooseC1(key, sink);
};
const Lookup kTd = [](const QString& key, tav::MessageSink& sink) {
    return tav::condenser::chooseC2(key, sink);
};
const Lookup kAmbient = [](const QString& key, tav::MessageSink& sink) {
    return tav::condenser::chooseC3(key, sink);
};
const Lookup kRefrigerant = [](const QString& key, tav::MessageSink& sink) {
    return tav::condenser::chooseC4(key, sink);
};
const Lookup kFin = [](const QString& key, tav::MessageSink& sink) {
    return tav::condenser::FinType(key, sink);
};

constexpr const char* kError = "error";
constexpr const char* kTdError = "TD must be between 6 - 16";
constexpr const char* kFinError = "Error: Please Select FinType";

// One key and its outcome. Factor and message go together: a key that is found has its factor and
// a null message, a key that is not found has 0 and the text to be shown.
struct LookupCase {
    const char* lookupName;
    Lookup lookup;
    const char* key;
    float factor;         // compared exactly: the single-precision value of the decimal
    const char* message;  // nullptr when the key is found
    bool german = false;  // read under a comma-decimal locale
};

// GoogleTest prints a case through this operator. The message itself is left out and replaced by a
// fixed phrase, while a found key shows its factor, as in chooseC2("12") gives 1.21.
std::ostream& operator<<(std::ostream& out, const LookupCase& c) {
    out << c.lookupName << "(\"" << c.key << "\")" << (c.german ? " de" : "") << " gives ";
    if (c.message)
        return out << "its message";
    return out << c.factor;
}

class CondenserLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CondenserLookup, GivesTheTableFactorOrItsMessageAndZero) {
    const LookupCase& c = GetParam();
    // The lookups in the table take no locale, so the one for the case must be the default before
    // the lookup runs.
    const tav::test::ScopedLocale locale(c.german ? tav::test::german() : tav::test::english());
    tav::MessageLog log;
    EXPECT_EQ(c.lookup(QString::fromUtf8(c.key), log), c.factor);
    // Comparing the whole list also catches a message sent for a key that was found, or one sent
    // twice.
    const QStringList expected =
        c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(log.texts(), expected);
}

// With halves going to the even neighbour, "50.5" becomes 50 and "99.5" becomes 100, and both are
// keys. "50,4" is read in German as 50.4 and becomes 50. "70000" exceeds the 16-bit limit of 32767
// and is reported like any other unknown key, as are the empty text and the negative height.
INSTANTIATE_TEST_SUITE_P(
    Altitude, CondenserLookup,
    ::testing::Values(LookupCase{"chooseC1", kAltitude, "0", 1.000f, nullptr},
                      LookupCase{"chooseC1", kAltitude, "50", 0.993f, nullptr},
                      LookupCase{"chooseC1", kAltitude, "300", 0.971f, nullptr},
                      LookupCase{"chooseC1", kAltitude, "500", 0.955f, nullptr},
                      // read as 16-bit integers, halves to even
                      LookupCase{"chooseC1", kAltitude, "50.5", 0.993f, nullptr},
                      LookupCase{"chooseC1", kAltitude, "99.5", 0.990f, nullptr},
                      LookupCase{"chooseC1", kAltitude, "50,4", 0.993f, nullptr, true},
                      LookupCase{"chooseC1", kAltitude, "400", 0.0f, kError},
                      LookupCase{"chooseC1", kAltitude, "-50", 0.0f, kError},
                      LookupCase{"chooseC1", kAltitude, "", 0.0f, kError},
                      LookupCase{"chooseC1", kAltitude, "high", 0.0f, kError},
                      LookupCase{"chooseC1", kAltitude, "70000", 0.0f, kError}),
    tav::test::PrintedName());

// Rounding to four decimals turns 10.00004 into 10, which is a key, but leaves 10.05 between the
// keys 10.0 and 10.1, where nothing is interpolated. 5.9 and 16.1 are the nearest tenths outside
// the range.
INSTANTIATE_TEST_SUITE_P(TemperatureDifference, CondenserLookup,
                         ::testing::Values(LookupCase{"chooseC2", kTd, "6", 0.591f, nullptr},
                                           LookupCase{"chooseC2", kTd, "6.1", 0.601f, nullptr},
                                           LookupCase{"chooseC2", kTd, "10", 1.000f, nullptr},
                                           LookupCase{"chooseC2", kTd, "11.3", 1.140f, nullptr},
                                           LookupCase{"chooseC2", kTd, "12", 1.210f, nullptr},
                                           LookupCase{"chooseC2", kTd, "15.5", 1.590f, nullptr},
                                           LookupCase{"chooseC2", kTd, "16", 1.640f, nullptr},
                                           LookupCase{"chooseC2", kTd, "10,5", 1.050f, nullptr,
                                                      true},
                                           // compared as Currency: four decimals
                                           LookupCase{"chooseC2", kTd, "10.00004", 1.000f, nullptr},
                                           LookupCase{"chooseC2", kTd, "10.05", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "5", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "5.9", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "16.1", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "17", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "-10", 0.0f, kTdError},
                                           LookupCase{"chooseC2", kTd, "", 0.0f, kTdError}),
                         tav::test::PrintedName());

// 24 and 51 lie one degree outside the table at either end and are reported, not clamped to the
// nearest key. 25 has a slightly larger factor than 26.
INSTANTIATE_TEST_SUITE_P(Ambient, CondenserLookup,
                         ::testing::Values(LookupCase{"chooseC3", kAmbient, "25", 0.988f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "26", 0.987f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "30", 1.000f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "35", 1.013f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "40", 1.023f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "50", 1.043f, nullptr},
                                           LookupCase{"chooseC3", kAmbient, "24", 0.0f, kError},
                                           LookupCase{"chooseC3", kAmbient, "51", 0.0f, kError},
                                           LookupCase{"chooseC3", kAmbient, "thirty", 0.0f,
                                                      kError}),
                         tav::test::PrintedName());

// The trailing blank in "R404A " shows that the text is not trimmed before it is compared.
INSTANTIATE_TEST_SUITE_P(
    Refrigerant, CondenserLookup,
    ::testing::Values(LookupCase{"chooseC4", kRefrigerant, "R134a", 0.920f, nullptr},
                      LookupCase{"chooseC4", kRefrigerant, "R404A", 1.000f, nullptr},
                      LookupCase{"chooseC4", kRefrigerant, "R507", 1.008f, nullptr},
                      LookupCase{"chooseC4", kRefrigerant, "R22", 1.028f, nullptr},
                      LookupCase{"chooseC4", kRefrigerant, "R407C", 0.780f, nullptr},
                      // exact, case-sensitive comparison
                      LookupCase{"chooseC4", kRefrigerant, "r404a", 0.0f, kError},
                      LookupCase{"chooseC4", kRefrigerant, "R404A ", 0.0f, kError},
                      LookupCase{"chooseC4", kRefrigerant, "", 0.0f, kError}),
    tav::test::PrintedName());

// The spelling "Aluminium" and the lower-case name are refused, so the names offered on the screen
// must match the table letter for letter.
INSTANTIATE_TEST_SUITE_P(
    FinMaterial, CondenserLookup,
    ::testing::Values(LookupCase{"FinType", kFin, "Aluminum Fin", 1.00f, nullptr},
                      LookupCase{"FinType", kFin, "Blue Coated Fin", 0.99f, nullptr},
                      LookupCase{"FinType", kFin, "Copper Fin", 1.02f, nullptr},
                      LookupCase{"FinType", kFin, "Aluminium Fin", 0.0f, kFinError},
                      LookupCase{"FinType", kFin, "copper fin", 0.0f, kFinError},
                      LookupCase{"FinType", kFin, "", 0.0f, kFinError}),
    tav::test::PrintedName());

// Every tenth of a kelvin from 6.0 to 16.0 is a key, and the factor rises with the TD.
TEST(CondenserTdTable, HasEveryTenthFromSixToSixteenRising) {
    tav::MessageLog log;
    float previous = 0.0f;
    // Counting in whole tenths gives exactly 101 keys; adding 0.1 repeatedly would gather rounding
    // errors and could miss the last one.
    for (int tenths = 60; tenths <= 160; ++tenths) {
        // QString::number writes a decimal point whatever the default locale is, which is why the
        // lookup below is given English.
        const QString key = QString::number(tenths / 10.0, 'f', 1);
        const float factor = tav::condenser::chooseC2(key, log, tav::test::english());
        // A missing key would return 0 and fail this comparison as well, so the one check covers
        // both the gaps and the order.
        EXPECT_GT(factor, previous) << key.toStdString();
        previous = factor;
    }
    EXPECT_TRUE(log.texts().isEmpty()) << log.texts().join(u'|').toStdString();
}

// Every whole degree from 25 to 50 is a key; from 26 on the factor rises with the temperature.
TEST(CondenserAmbientTable, HasEveryDegreeFromTwentyFiveToFifty) {
    tav::MessageLog log;
    float previous = 0.0f;
    // Starts at 26 because 25 breaks the rising order; it is compared on its own after the loop.
    for (int degrees = 26; degrees <= 50; ++degrees) {
        const float factor =
            tav::condenser::chooseC3(QString::number(degrees), log, tav::test::english());
        EXPECT_GT(factor, previous) << degrees;
        previous = factor;
    }
    EXPECT_GT(tav::condenser::chooseC3(QStringLiteral("25"), log, tav::test::english()),
              tav::condenser::chooseC3(QStringLiteral("26"), log, tav::test::english()));
    // An empty log shows that 25 was found too.
    EXPECT_TRUE(log.texts().isEmpty());
}

}  // namespace
