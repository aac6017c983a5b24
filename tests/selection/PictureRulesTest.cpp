#include "PictureRules.h"

#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tav {
namespace {

struct PictureCase {
    const char* modelCode;
    SelectionPath path;
    const char* fanQuantity;
    const char* picture;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    const char* const paths[] = {"no path", "unit cooler", "condenser"};
    *os << c.modelCode << " (" << c.fanQuantity << " fans) on " << paths[static_cast<int>(c.path)];
}

constexpr SelectionPath kUnitCooler = SelectionPath::Evaporator;
constexpr SelectionPath kCondenser = SelectionPath::Condenser;

// Positions count from 1: "TAV-2030-2" has 30 at positions 7 to 8 and 2 at position 10.
const PictureCase kCases[] = {
    // Unit coolers of the TAV family: fan quantity, size group (7 to 8), tube rows (10).
    {"TAV-2030-2", kUnitCooler, "2", "TAV2F1"},
    {"TAV-2030-3", kUnitCooler, "2", "TAV2F"},
    {"TAV-2040-2", kUnitCooler, "4", "TAV4F1"},
    {"TAV-2040-3", kUnitCooler, "4", "TAV3F1"},
    {"TAV-2050-2", kUnitCooler, "1", "TAV1F"},
    {"TAV-2050-3", kUnitCooler, "2", "TAV3F1"},  // "050" at 6 to 8 first, then the size-group rule
    {"TAV-2020-4", kUnitCooler, "6", "TAV6F"},
    {"TOB-2030-2", kUnitCooler, "3", "TAV3F1"},
    {"TUR-2045-3", kUnitCooler, "5", "TAV3F1"},
    {"TIZ-2060-1", kUnitCooler, "1", "TAV1F"},
    {"TAV-20AB-2", kUnitCooler, "2", "TAV2F"},  // size group not a number
    {"TAV-2030-X", kUnitCooler, "2", "TAV2F"},  // tube rows not a number
    {"TAV-203", kUnitCooler, "2", "TAV2F"},     // too short for the size group
    {"TAV", kUnitCooler, "2", "TAV2F"},
    {"TAV-2050-2", kUnitCooler, "", "TAVF"},  // no current row: no fan quantity
    {"TEM-025-2", kUnitCooler, "2", "TEM"},
    {"TEM-030-2", kUnitCooler, "2", "TEM1"},
    {"TEP-025", kUnitCooler, "1", "TEM"},
    {"TEG-100", kUnitCooler, "1", "TEM1"},
    {"TEMC-025", kUnitCooler, "1", "TEM"},
    {"TEMC-030", kUnitCooler, "1", "TEM"},
    {"GAF-100", kUnitCooler, "1", "GAF"},
    {"GOS-100", kUnitCooler, "2", "GOS"},
    {"TIN-200", kUnitCooler, "3", "TIN"},
    {"GOLE-300", kUnitCooler, "3", "gole"},
    {"GOL-300", kUnitCooler, "3", "no_pic"},
    {"tav-2030-2", kUnitCooler, "2", "no_pic"},  // series compare case-sensitively
    {"TRO-602-2", kUnitCooler, "2", "no_pic"},   // a condenser on the unit-cooler path
    // Condensers: I, K and E by fans; O and A by the "Con" keys.
    {"TRI-806-2", kCondenser, "", "I6"},
    {"TRI-812-2", kCondenser, "", "I10"},
    {"TRI-810-2", kCondenser, "", "I10"},
    {"TRI-805-2", kCondenser, "", "no_pic"},
    {"TRI-6010-", kCondenser, "", "I10"},  // "-" at 9: positions 7 to 8
    {"TRI-60412", kCondenser, "", "I4"},   // else position 7
    {"TRK-808-2", kCondenser, "", "K8"},
    {"TRK-6014-", kCondenser, "", "no_pic"},
    {"TRE-803-2", kCondenser, "", "E3"},
    {"TRE-6020X", kCondenser, "", "E2"},
    {"TRE-806-2", kCondenser, "", "no_pic"},
    {"TRO-602-2", kCondenser, "", "Con2"},
    {"TRO-60212", kCondenser, "", "Con22"},   // "x" written at 8: key Con2x2
    {"TRO-60313", kCondenser, "", "no_pic"},  // key Con3x3
    {"TRO-605-1", kCondenser, "", "no_pic"},  // key Con5
    {"TRO-6", kCondenser, "", "no_pic"},
    {"TRA-633-1", kCondenser, "", "Con3A"},
    {"TRA-633x2", kCondenser, "", "Con23A"},
    {"TRA-63312", kCondenser, "", "Con3A1"},
    {"TRA-64312", kCondenser, "", "Con3A1"},
    {"TRA-64212", kCondenser, "", "no_pic"},  // size 64 but not a 3 at 7
    {"TRA-50312", kCondenser, "", "no_pic"},  // size below 63
    {"TRA-501x2", kCondenser, "", "Con21A"},
    {"TRA-6X312", kCondenser, "", "no_pic"},  // size not a number
    {"TRA-632-1", kCondenser, "", "Con2A"},
    {"TRX-602-2", kCondenser, "", "no_pic"},
    {"TR", kCondenser, "", "no_pic"},
    {"XRO-602-2", kCondenser, "", "no_pic"},
    {"TAV-2030-2", kCondenser, "2", "no_pic"},  // a unit cooler on the condenser path
    {"TAV-2030-2", SelectionPath::None, "2", "no_pic"},
};

class PictureRules : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureRules, ChooseThePictureOfTheModelCode) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(
        choosePicture(QString::fromLatin1(c.modelCode), c.path, QString::fromLatin1(c.fanQuantity)),
        QString::fromLatin1(c.picture));
}

INSTANTIATE_TEST_SUITE_P(Models, PictureRules, ::testing::ValuesIn(kCases),
                         tav::test::PrintedName());

TEST(PictureRules, PictureFileLiesInThePictureFolder) {
    tav::programFolder::setPath(QStringLiteral("/opt/tav"));
    const QString path = picturePath(QStringLiteral("TAV2F1"));
    tav::programFolder::setPath(QString());
    EXPECT_EQ(path, QStringLiteral("/opt/tav/PICTURE/TAV2F1.jpg"));
}

// The cases whose rules name a picture ("TAVF" names none).
std::vector<PictureCase> casesWithAPicture() {
    std::vector<PictureCase> cases;
    for (const PictureCase& c : kCases) {
        if (std::string_view(c.picture) != "TAVF")
            cases.push_back(c);
    }
    return cases;
}

class PictureOfTheRules : public ::testing::TestWithParam<PictureCase> {};

// The build draws a picture for every name the rules produce.
TEST_P(PictureOfTheRules, LiesInTheBuildsPictureFolder) {
    tav::programFolder::setPath(tav::test::programFolder());
    const QString path = picturePath(QString::fromLatin1(GetParam().picture));
    tav::programFolder::setPath(QString());
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, PictureOfTheRules, ::testing::ValuesIn(casesWithAPicture()),
                         tav::test::PrintedName());

}  // namespace
}  // namespace tav
