// The air temperature drop: table keys, tube-row counts and fin corrections.

#include "Aironoff.h"
#include "NumberText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

struct DropCase {
    const char* name;
    // 45000 stands for a TD of 4.5.
    qint64 tdRaw;      // the TD in 1/10,000
    // A QVariant, so that a case can pass an integer, a double or null. 3.0 finds the three-row
    // table, while 3.5 and null find none.
    QVariant rows;     // the row field
    QVariant finCode;  // the FinCode field
    const char* drop;  // expected result, number to text
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class AironoffTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(AironoffTable, GivesTheDropPlusTheFinCorrection) {
    const DropCase& c = GetParam();
    const Currency drop = aironoff(Currency::fromRaw(c.tdRaw), c.rows, c.finCode);
    EXPECT_EQ(numberToText(drop, test::english()), QString::fromUtf8(c.drop));
}

// This code corrects by zero: without a table key, 4.4 stays 4.4.
const QVariant kA(QStringLiteral("A"));

INSTANTIATE_TEST_SUITE_P(
    Keys, AironoffTable,
    ::testing::Values(
        DropCase{"FirstKeyOfThreeRows", 45000, 3, kA, "1.27"},
        DropCase{"LastKeyOfEightRows", 200000, 8, kA, "12.6"},
        DropCase{"CoatedFinAddsTwoTenths", 45000, 4, QStringLiteral("C"), "1.95"},
        DropCase{"CopperFinTakesSixTenths", 45000, 4, QStringLiteral("X"), "1.15"},
        DropCase{"SevenRowsAtEighteenAndAHalf", 185000, 7, kA, "10.95"},
        DropCase{"NoKeyAboveTwentyKeepsTheTd", 201000, 5, QStringLiteral("L"), "19.62"},
        DropCase{"NoKeyBelowFourAndAHalf", 44000, 3, kA, "4.4"},
        DropCase{"NoKeyBetweenTenths", 82500, 3, kA, "8.25"},
        DropCase{"TwoRowsHaveNoTable", 80000, 2, kA, "8"},
        DropCase{"NineRowsHaveNoTable", 80000, 9, kA, "8"},
        DropCase{"HalfRowCountHasNoTable", 80000, 3.5, kA, "8"},
        DropCase{"NullRowCountHasNoTable", 80000, QVariant(), kA, "8"},
        DropCase{"RowCountAsDouble", 80000, 3.0, kA, "2.5"},
        DropCase{"LeanerFin", 80000, 3, QStringLiteral("L"), "2.02"},
        DropCase{"LowerCaseFinCodeCorrectsByZero", 80000, 3, QStringLiteral("a"), "2.5"},
        DropCase{"NullFinCodeCorrectsByZero", 80000, 3, QVariant(), "2.5"},
        DropCase{"TableFallsAtFourPointNine", 49000, 3, kA, "1.31"},
        DropCase{"TableFallsAtTenPointNine", 109000, 4, kA, "4.55"},
        DropCase{"SevenRowsAtTen", 100000, 7, kA, "5.42"},
        DropCase{"NegativeTdKeepsItself", -80000, 3, QStringLiteral("C"), "-7.8"}),
    tav::test::CaseName());

}  // namespace
}  // namespace tav
