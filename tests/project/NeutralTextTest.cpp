// The "." form of the numbers a project stores: made from the texts of one regional format and
// shown in another, with the decimals as written; texts that are no numbers stay as they are.

#include "NeutralText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using tav::test::str;

// A third format beside the English and German ones: it has the decimal comma, but groups digits
// with the narrow no-break space U+202F instead of a point.
QLocale french() {
    return QLocale(QLocale::French, QLocale::France);
}

struct NumberCase {
    const char* name;
    QLocale locale;
    const char* printed;
    const char* stored;  // nullptr: no number, stored as printed
    // The stored form drops the grouping, so "2475.00" cannot tell how it was printed; the flag is
    // handed back when the number is shown again.
    bool grouped;        // printed with digit grouping
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

// The same text can be a number in one format and none in another. In German the point separates
// groups of three digits, so "2.475,00" is a number, while "7.65" is neither a proper group nor a
// decimal and must not turn into 765 or 7.65.
const NumberCase kNumberCases[] = {
    {"EnglishPrice", tav::test::english(), "2,475.00", "2475.00", true},
    {"GermanPrice", tav::test::german(), "2.475,00", "2475.00", true},
    {"FrenchPriceWithNarrowNoBreakSpace", french(), "2\u202F475,00", "2475.00", true},
    {"GermanTemperatureKeepsItsDecimal", tav::test::german(), "-5,0", "-5.0", false},
    {"FrenchTemperature", french(), "-25,5", "-25.5", false},
    {"EnglishWholeNumber", tav::test::english(), "35", "35", false},
    {"GermanLargeUngrouped", tav::test::german(), "1234567,125", "1234567.125", false},
    {"GermanDotIsNoDecimalPoint", tav::test::german(), "7.65", nullptr, false},
    {"ModelCode", tav::test::german(), "TAV1-045-1-34", nullptr, false},
    {"PowerSupply", tav::test::english(), "3Ph-400V-50Hz", nullptr, false},
    {"NotAvailable", tav::test::english(), "N/A", nullptr, false},
    {"Empty", tav::test::english(), "", nullptr, false},
};

class StoredNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumber, IsTheDotFormAndShowsAsPrintedAgain) {
    const NumberCase& c = GetParam();
    const std::optional<QString> stored = tav::project::dotNumber(str(c.printed), c.locale);
    // Checks first whether the text counts as a number at all; a null stored text in the table
    // stands for the expected empty optional.
    ASSERT_EQ(stored.has_value(), c.stored != nullptr) << stored.value_or(QString()).toStdString();
    // The cases that are no numbers are finished here, as there is no stored form to look at.
    if (!stored)
        return;
    EXPECT_EQ(*stored, str(c.stored));
    EXPECT_TRUE(tav::project::isDotNumber(*stored));
    // The way back must give the printed text to the letter: "-5,0" is stored as "-5.0" and shown
    // as "-5,0", not "-5", because the decimals stay as written.
    EXPECT_EQ(tav::project::regionalNumber(*stored, c.locale, c.grouped), str(c.printed));
}

INSTANTIATE_TEST_SUITE_P(Table, StoredNumber, ::testing::ValuesIn(kNumberCases),
                         tav::test::CaseName());

TEST(StoredRecord, HoldsNumbersInTheDotFormAndShowsThePriceGroupedInAnotherFormat) {
    const QJsonObject printed{{str("Model"), str("TAV1-045-1-34")},
                              {str("Capacity1"), str("7,65")},
                              {str("Etemp"), str("-25,0")},
                              {str("lblPrice"), str("2.475,00")},
                              {str("lbldef"), QJsonValue(QJsonValue::Null)}};
    // Only the texts that are German numbers change: "2.475,00" loses its group point and gets a
    // decimal point, the model code stays, and the JSON null stays null and does not become an
    // empty text.
    const QJsonObject stored = tav::project::storedRecord(printed, tav::test::german());
    EXPECT_EQ(stored, (QJsonObject{{str("Model"), str("TAV1-045-1-34")},
                                   {str("Capacity1"), str("7.65")},
                                   {str("Etemp"), str("-25.0")},
                                   {str("lblPrice"), str("2475.00")},
                                   {str("lbldef"), QJsonValue(QJsonValue::Null)}}));
    // Shown in another format than the one it was printed in, so the result must come from the
    // stored form and cannot be the original text passed through.
    const QLocale fr = french();
    // The stored "2475.00" carries no grouping, yet the price gets its group separator back when
    // shown.
    EXPECT_EQ(tav::project::shownColumnText(str("lblPrice"), stored[str("lblPrice")], fr),
              str("2\u202F475,00"));
    EXPECT_EQ(tav::project::shownColumnText(str("Etemp"), stored[str("Etemp")], fr), str("-25,0"));
    EXPECT_EQ(tav::project::shownColumnText(str("Model"), stored[str("Model")], fr),
              str("TAV1-045-1-34"));
    // A null value shows as an empty text.
    EXPECT_EQ(tav::project::shownColumnText(str("lbldef"), stored[str("lbldef")], fr), QString());
}

TEST(StoredInputs, TakeTheRegionalOrTheDotFormAndGiveTheRegionalOne) {
    // One input has the regional comma and one already has the dot. The German format does not
    // read "-25.0" as a number, so storing must accept the dot form as it stands, without treating
    // the point as a group separator.
    const QMap<QString, QString> typed{{str("capacity"), str("12,5")},
                                       {str("evaporating"), str("-25.0")},  // a command line's
                                       {str("refrigerant"), str("R404a")},
                                       {str("drain-tray"), str("1")}};
    const QMap<QString, QString> stored = tav::project::storedInputs(typed, tav::test::german());
    EXPECT_EQ(stored, (QMap<QString, QString>{{str("capacity"), str("12.5")},
                                              {str("evaporating"), str("-25.0")},
                                              {str("refrigerant"), str("R404a")},
                                              {str("drain-tray"), str("1")}}));
    // Both numbers come out with the French comma, the one typed with a dot included: once stored,
    // nothing tells them apart. "R404a" passes unchanged both ways, and "1" reads the same in
    // either form.
    EXPECT_EQ(tav::project::regionalInputs(stored, french()),
              (QMap<QString, QString>{{str("capacity"), str("12,5")},
                                      {str("evaporating"), str("-25,0")},
                                      {str("refrigerant"), str("R404a")},
                                      {str("drain-tray"), str("1")}}));
}

}  // namespace
