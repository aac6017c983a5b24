#include "CapacityChartPainter.h"

#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tav {
namespace {

using test::str;

CapacityChart sampleChart() {
    CapacityChart chart;
    chart.required = 20;
    chart.windowMin = 17;
    chart.windowMax = 24;
    for (const auto& [model, capacity] :
         {std::pair{"TAV1-045-1-44", 17.48}, std::pair{"TOB1-050-1-36", 21.25}}) {
        ChartRow row;
        row.label = str(model);
        row.capacity = Currency::fromDouble(capacity);
        row.reserve = capacity / 20 * 100 - 100;
        chart.rows.append(row);
    }
    return chart;
}

// The SVG carries every model code and the required capacity as text, so that it can be
// checked and searched.
TEST(CapacityChartFiles, TheSvgCarriesTheModelCodesAndTheRequiredCapacityAsText) {
    const QString svg = QString::fromUtf8(chartSvg(sampleChart(), 560, QLocale::c()));
    ASSERT_TRUE(svg.startsWith(str("<?xml"))) << qPrintable(svg.left(80));
    for (const char* text : {">TAV1-045-1-44<", ">TOB1-050-1-36<", ">Required 20.00 kW<",
                             ">17.48 kW  -12.6 %<", ">21.25 kW  +6.25 %<"})
        EXPECT_TRUE(svg.contains(str(text))) << text;
}

TEST(CapacityChartFiles, ThePngIsTheChartAtTwiceItsSize) {
    const QImage png = QImage::fromData(chartPng(sampleChart(), 560, QLocale::c()), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), 1120);
    const ChartGeometry geometry = layOutChart(sampleChart(), 560, chartFont(), QLocale::c());
    EXPECT_EQ(png.height(), geometry.size.toSize().height() * 2);
    // Grey bars on white (no row is current), drawn where the geometry puts them.
    EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
    const QPoint bar = (geometry.bars[0].rect.center() * 2).toPoint();
    EXPECT_EQ(png.pixelColor(bar), QColor(0x90, 0x90, 0x90));
    const QPoint beyond((geometry.bars[0].rect.right() + 4) * 2, bar.y());
    EXPECT_NE(png.pixelColor(beyond), QColor(0x90, 0x90, 0x90));
}

}  // namespace
}  // namespace tav
