// tav-cli's printing options against the rules of the printed page: the discount is read in the
// regional format and must lie from 0 to 100 (else nothing is printed, status 4), and a capacity
// the data sheet shows as "N/A" prints as "N/A".

#include "ProductDatabase.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;

const char* const kOutOfRange = "Please enter a discount between 0 and 100 %.";
const char* const kNotANumber = "Please enter the discount as a number.";

struct DiscountCase {
    const char* name;
    const char* lang;
    const char* discount;
    const char* message;  // nullptr: the page is printed
};

void PrintTo(const DiscountCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportRunDiscount : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(ReportRunDiscount, PrintsOrSaysWhyWithStatusFour) {
    const DiscountCase& c = GetParam();
    const ToolRun run =
        runTool({str("evaporator"), str("--select"), str("--json"), str("--discount"),
                 str(c.discount), str("--database"), tav::test::sampleDatabase()},
                str(c.lang));
    const QJsonObject json = run.json();
    const QStringList messages = json[str("messages")].toVariant().toStringList();
    if (c.message == nullptr) {
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        const QString price = json[str("report")][str("record")][str("lblPrice")].toString();
        EXPECT_FALSE(price.isEmpty());
        EXPECT_FALSE(price.startsWith(u'-')) << price.toStdString();
        return;
    }
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(json[str("report")].isNull());
    EXPECT_TRUE(messages.contains(str(c.message))) << messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothRegions, ReportRunDiscount,
    ::testing::Values(DiscountCase{"EnglishFraction", "en_US.UTF-8", "12.5", nullptr},
                      DiscountCase{"EnglishHundred", "en_US.UTF-8", "100", nullptr},
                      DiscountCase{"EnglishAboveHundred", "en_US.UTF-8", "100.5", kOutOfRange},
                      DiscountCase{"EnglishNegative", "en_US.UTF-8", "-5", kOutOfRange},
                      DiscountCase{"EnglishHuge", "en_US.UTF-8", "1e308", kOutOfRange},
                      DiscountCase{"EnglishMinusAlone", "en_US.UTF-8", "-", kNotANumber},
                      DiscountCase{"GermanFraction", "de_DE.UTF-8", "12,5", nullptr},
                      DiscountCase{"GermanAboveHundred", "de_DE.UTF-8", "100,5", kOutOfRange},
                      DiscountCase{"GermanNegative", "de_DE.UTF-8", "-5", kOutOfRange}),
    tav::test::CaseName());

// Single-unit mode with a condensing temperature the unit cooler has no factor for: the data
// sheet shows the capacity as "N/A", and so does the printed page.
TEST(ReportRun, SingleUnitCapacityOutsideTheRangePrintsNotAvailable) {
    const auto database = tav::openProductDatabase(tav::test::sampleDatabase());
    const QString model =
        database->query(str("Select MODEL From Evaporator Where not MODEL = '' ORDER BY MODEL"))
            .value(0, 0)
            .toString();
    for (const char* lang : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        const ToolRun run = runTool({str("evaporator"), str("--model"), model, str("--condensing"),
                                     str("60"), str("--project"), str("P"), str("--json"),
                                     str("--database"), tav::test::sampleDatabase()},
                                    str(lang));
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QJsonObject json = run.json();
        EXPECT_EQ(json[str("datasheet")][str("controls")][str("Label2")][str("text")].toString(),
                  str("N/A"));
        const QJsonObject report = json[str("report")].toObject();
        EXPECT_EQ(report[str("record")][str("Capacity1")].toString(), str("N/A")) << lang;
        EXPECT_EQ(report[str("controls")][str("Text1")][str("text")].toString(), str("N/A"))
            << lang;
    }
}

}  // namespace
