/*
 * Checks the geometry of the capacity bar chart with plain numbers, so no font or painting is
 * involved. chartOf builds a chart with evenly spread capacities, laidOut turns it into a
 * ChartGeometry with a stub for the text width, and the tests compare the resulting rectangles,
 * ticks and texts. xOf works back from the ticks to a position, so bars, band and line are
 * measured against the scale the axis shows. The last test builds its own chart, whose bars grow
 * left or right from the required duty by percentage.
 */
#include "CapacityChart.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tav {
namespace {

using test::str;

// Every character 6 points wide, a line 12 points high: the layout without a font.
constexpr double kCharWidth = 6;
constexpr double kLine = 12;
constexpr double kWidth = 560;

// Counts UTF-16 units, so the ellipsis U+2026 is as wide as a letter: 13 characters measure 78
// points.
double stubWidth(const QString& text) {
    return kCharWidth * static_cast<double>(text.size());
}

CapacityChart chartOf(int rows, const QString& label = str("TAV1-045-1-44")) {
    CapacityChart chart;
    chart.required = 20;
    chart.windowMin = 17;
    chart.windowMax = 24;
    for (int i = 0; i < rows; ++i) {
        ChartRow row;
        row.label = label + QString::number(i);
        // Spreads the rows evenly from 17 to 24, the edges of the window: five rows give 17,
        // 18.75, 20.5, 22.25 and 24. The max keeps a single row from dividing by zero and leaves
        // it at 17.
        row.capacity = Currency::fromDouble(17.0 + 7.0 * i / std::max(1, rows - 1));
        // Taken from the stored capacity, not the raw double, so that both figures of a row agree
        // even if the conversion rounds. 17 against 20 gives -15.
        row.reserve = row.capacity.toDouble() / 20 * 100 - 100;
        row.current = i == rows / 2;
        chart.rows.append(row);
    }
    return chart;
}

ChartGeometry laidOut(const CapacityChart& chart) {
    return layOutChart(chart, kWidth, kLine, stubWidth, QLocale::c());
}

// The x of a capacity on the geometry's scale, from its first and last tick.
double xOf(const ChartGeometry& g, double value) {
    // Holds only for a scale that starts at 0 on the left edge of the plot, so it doesn't suit the
    // percentage chart, whose first tick is negative.
    const double top = g.ticks.back().text.toDouble();
    return g.plot.left() + (g.ticks.back().x - g.plot.left()) * value / top;
}

class ChartRowCounts : public ::testing::TestWithParam<int> {};

TEST_P(ChartRowCounts, BarsLabelsAndFiguresNeverOverlapAndStayInside) {
    const CapacityChart chart = chartOf(GetParam());
    const ChartGeometry g = laidOut(chart);
    // Stops the test on a mismatch, since the code below pairs rows with bars and calls back() on
    // them.
    ASSERT_EQ(g.bars.size(), chart.rows.size());
    const QRectF inside(QPointF(0, 0), g.size);
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
        const ChartGeometry::Bar& bar = g.bars[i];
        for (const QRectF& part : {bar.rect, bar.labelRect, bar.valueRect})
            EXPECT_TRUE(inside.contains(part)) << "row " << i;
        EXPECT_LE(bar.labelRect.right(), bar.rect.left()) << "row " << i;
        EXPECT_LE(bar.rect.right(), bar.valueRect.left()) << "row " << i;
        EXPECT_LE(stubWidth(bar.value), bar.valueRect.width() + 1e-9) << "row " << i;
        if (i > 0) {
            EXPECT_LE(g.bars[i - 1].rect.bottom(), bar.rect.top()) << "row " << i;
        }
    }
    EXPECT_LE(g.bars.back().rect.bottom(), g.axisY);
    EXPECT_LE(g.requiredTextRect.bottom(), g.plot.top());
    for (qsizetype i = 1; i < g.ticks.size(); ++i) {
        const double room = g.ticks[i].x - g.ticks[i - 1].x;
        EXPECT_GT(room, stubWidth(g.ticks[i].text)) << "tick " << i;
    }
}

// One row exercises the guard in chartOf; forty crowd the layout.
INSTANTIATE_TEST_SUITE_P(Rows, ChartRowCounts, ::testing::Values(1, 2, 5, 12, 40),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

TEST(CapacityChartLayout, BarsBandAndLineStandOnOneScale) {
    const CapacityChart chart = chartOf(5);
    const ChartGeometry g = laidOut(chart);
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
        EXPECT_NEAR(g.bars[i].rect.left(), g.plot.left(), 1e-9);
        EXPECT_NEAR(g.bars[i].rect.right(), xOf(g, chart.rows[i].capacity.toDouble()), 1e-6);
    }
    EXPECT_NEAR(g.band.left(), xOf(g, 17), 1e-6);
    EXPECT_NEAR(g.band.right(), xOf(g, 24), 1e-6);
    EXPECT_NEAR(g.requiredX, xOf(g, 20), 1e-6);
    EXPECT_EQ(g.ticks.front().text, str("0"));
    // The scale takes in the largest bar and the band, in steps of 1, 2 or 5 times ten to a power.
    EXPECT_GE(g.ticks.back().text.toDouble(), 24);
    const double step = g.ticks[1].text.toDouble();
    // Divides the step by its power of ten: 20 becomes 20 / 10 = 2, and 5 becomes 5 / 1 = 5.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << step;
}

TEST(CapacityChartLayout, LongModelCodesAreCutWithAnEllipsisAtAThirdOfTheWidth) {
    // 200 characters need 1200 points, while a third of the width is about 186.7, room for 31
    // characters with the ellipsis among them.
    const QString longCode = QString(200, u'X');
    const ChartGeometry g = laidOut(chartOf(3, longCode));
    for (const ChartGeometry::Bar& bar : g.bars) {
        EXPECT_LE(stubWidth(bar.label), kWidth / 3 + 1e-9);
        EXPECT_TRUE(bar.label.endsWith(u'\u2026')) << qPrintable(bar.label);
    }
    // The bars keep room to show the differences.
    EXPECT_GT(g.plot.width(), kWidth / 4);
}

TEST(CapacityChartLayout, TheCurrentRowIsMarkedAndFoundAtItsBar) {
    const ChartGeometry g = laidOut(chartOf(7));
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
        // Seven rows put the current one at 7 / 2 = 3.
        EXPECT_EQ(g.bars[i].current, i == 3);
        EXPECT_EQ(chartRowAt(g, g.bars[i].rect.center()), i);
        EXPECT_EQ(chartRowAt(g, g.bars[i].labelRect.center()), i);
    }
    // One line below the axis there is no row to hit, which gives -1.
    EXPECT_EQ(chartRowAt(g, QPointF(kWidth / 2, g.axisY + kLine)), -1);
}

TEST(CapacityChartLayout, TheFiguresAreInTheRegionalFormat) {
    CapacityChart chart = chartOf(1);
    chart.rows[0].capacity = Currency::fromDouble(17.48);
    chart.rows[0].reserve = -12.6;
    const ChartGeometry german =
        layOutChart(chart, kWidth, kLine, stubWidth, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.bars[0].value, str("17,48 kW  -12,6 %"));
    EXPECT_EQ(german.requiredText, str("Required 20,00 kW"));
    EXPECT_EQ(chartReserveText(4.5, QLocale::c()), str("+4.5 %"));
    EXPECT_EQ(chartReserveText(std::nullopt, QLocale::c()), str("N/A"));
}

// A quotation's items, each against its own duty: undersized ones reach left of the line of
// the required duty, oversized ones right of it, by their reserve on one scale.
TEST(CapacityChartLayout, ReservesStandLeftAndRightOfTheRequiredDuty) {
    CapacityChart chart;
    chart.scale = ChartScale::PercentOfDuty;
    for (const double reserve : {-14.33, 0.0, 6.25, 31.0}) {
        ChartRow row;
        row.label = str("Item");
        // The same capacity in each of these rows, so differences in the bars can come only from
        // the reserve.
        row.capacity = Currency::fromInt(10);
        row.reserve = reserve;
        chart.rows.append(row);
    }
    // Without a reserve the row still gets its place and its figures, but a bar of no width.
    chart.rows.append(ChartRow{str("No duty"), Currency(), std::nullopt, false});
    const ChartGeometry g = laidOut(chart);
    EXPECT_NEAR(g.bars[0].rect.right(), g.requiredX, 1e-9);
    EXPECT_LT(g.bars[0].rect.left(), g.requiredX);
    EXPECT_NEAR(g.bars[1].rect.width(), 0, 1e-9);
    EXPECT_NEAR(g.bars[2].rect.left(), g.requiredX, 1e-9);
    // Ratios of widths show that both sides share one scale: 31 / 6.25 makes this bar 4.96 times
    // as long.
    EXPECT_NEAR(g.bars[3].rect.width() / g.bars[2].rect.width(), 31.0 / 6.25, 1e-6);
    EXPECT_NEAR(g.bars[0].rect.width() / g.bars[2].rect.width(), 14.33 / 6.25, 1e-6);
    EXPECT_NEAR(g.bars[4].rect.width(), 0, 1e-9);
    EXPECT_EQ(g.bars[4].value, str("0.00 kW  N/A"));
    EXPECT_TRUE(g.band.isEmpty());
    // The ends are rounded outwards from the extreme reserves, -14.33 to -20 and 31 to +40.
    EXPECT_EQ(g.ticks.front().text, str("-20"));
    EXPECT_EQ(g.ticks.back().text, str("+40"));
    // The parts of a chart split over pages keep the scale of the whole.
    CapacityChart part = chart;
    // Shows only the row with reserve 31, while all rows stay in the chart. Its bar must keep the
    // edges it has in the full layout, though the -14.33 that stretches the scale to the left
    // isn't shown.
    part.firstShown = 3;
    part.shownCount = 1;
    const ChartGeometry shown = laidOut(part);
    ASSERT_EQ(shown.bars.size(), 1);
    EXPECT_EQ(shown.bars[0].rect.left(), g.bars[3].rect.left());
    EXPECT_EQ(shown.bars[0].rect.right(), g.bars[3].rect.right());
    EXPECT_EQ(shown.bars[0].valueRect.left(), g.bars[3].valueRect.left());
}

}  // namespace
}  // namespace tav
