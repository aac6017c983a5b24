#include "CapacityChart.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace tav {

namespace {

constexpr double kMargin = 6;
constexpr double kGap = 4;  // between a label, its bar and its figures

// The step of a scale from 0 to top in about six steps: 1, 2 or 5 times a power of ten.
double niceStep(double top) {
    const double rough = top / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// The text cut at the end, with an ellipsis, until it fits the width.
QString elided(const QString& text, double width, const TextWidth& textWidth) {
    if (textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("\u2026");
    QString cut = text;
    while (!cut.isEmpty() && textWidth(cut + ellipsis) > width) cut.chop(1);
    return cut + ellipsis;
}

QString valueText(const ChartRow& row, const QLocale& locale) {
    return chartCapacityText(row.capacity, locale) + QStringLiteral("  ") +
           chartReserveText(row.reserve, locale);
}

}  // namespace

QString chartCapacityText(Currency capacity, const QLocale& locale) {
    return formatNumber(capacity.toDouble(), QStringLiteral("#####0.00"), locale) +
           QStringLiteral(" kW");
}

QString chartReserveText(std::optional<double> reserve, const QLocale& locale) {
    if (!reserve || !std::isfinite(*reserve))
        return QStringLiteral("N/A");
    const QString sign = *reserve > 0 ? QStringLiteral("+") : QString();
    return sign + formatNumber(*reserve, QStringLiteral("##0.##"), locale) + QStringLiteral(" %");
}

ChartGeometry layOutChart(const CapacityChart& chart, double width, double lineHeight,
                          const TextWidth& textWidth, const QLocale& locale) {
    ChartGeometry g;
    g.lineHeight = lineHeight;
    const double barHeight = lineHeight * 1.2;
    const double rowHeight = barHeight + lineHeight * 0.5;

    // The label column and the figures' column.
    double labelWidth = 0;
    double valueWidth = 0;
    for (const ChartRow& row : chart.rows) {
        labelWidth = std::max(labelWidth, textWidth(row.label));
        valueWidth = std::max(valueWidth, textWidth(valueText(row, locale)));
    }
    labelWidth = std::min(labelWidth, width / 3);
    const double left = kMargin + labelWidth + kGap;
    const double right = std::max(left + 1, width - kMargin - valueWidth - kGap);

    // The scale: every bar, the band and the required capacity inside it.
    double top = std::max({chart.required, chart.windowMax, 0.0});
    for (const ChartRow& row : chart.rows) top = std::max(top, row.capacity.toDouble());
    if (!(top > 0) || !std::isfinite(top))
        top = 1;
    const double step = niceStep(top);
    const double scaleTop = std::ceil(top / step) * step;
    const auto xOf = [&](double value) { return left + (right - left) * value / scaleTop; };

    g.requiredText = QStringLiteral("Required ") +
                     formatNumber(chart.required, QStringLiteral("#####0.00"), locale) +
                     QStringLiteral(" kW");
    const double plotTop = kMargin + lineHeight + kGap;
    g.requiredTextRect = QRectF(0, kMargin, textWidth(g.requiredText), lineHeight);
    g.requiredX = xOf(chart.required);
    // The caption of the line centred above it, kept inside the chart.
    const double captionLeft =
        std::clamp(g.requiredX - g.requiredTextRect.width() / 2, kMargin,
                   std::max(kMargin, width - kMargin - g.requiredTextRect.width()));
    g.requiredTextRect.moveLeft(captionLeft);

    double y = plotTop + lineHeight * 0.25;
    for (const ChartRow& row : chart.rows) {
        ChartGeometry::Bar bar;
        bar.rect = QRectF(left, y, std::max(0.0, xOf(row.capacity.toDouble()) - left), barHeight);
        bar.label = elided(row.label, labelWidth, textWidth);
        bar.labelRect = QRectF(kMargin, y, labelWidth, barHeight);
        bar.value = valueText(row, locale);
        bar.valueRect = QRectF(right + kGap, y, valueWidth, barHeight);
        bar.current = row.current;
        g.bars.append(bar);
        y += rowHeight;
    }
    const double plotBottom = y;
    g.plot = QRectF(left, plotTop, right - left, plotBottom - plotTop);
    g.band = QRectF(QPointF(xOf(std::max(0.0, chart.windowMin)), plotTop),
                    QPointF(xOf(std::max(0.0, chart.windowMax)), plotBottom));
    g.axisY = plotBottom;
    for (double value = 0; value <= scaleTop + step / 2; value += step)
        g.ticks.append({xOf(value), formatNumber(value, QStringLiteral("#####0.##"), locale)});
    g.axisTitle = QStringLiteral("Corrected capacity (kW)");
    const double titleTop = plotBottom + lineHeight * 1.5;
    g.axisTitleRect = QRectF(left + (right - left) / 2 - textWidth(g.axisTitle) / 2, titleTop,
                             textWidth(g.axisTitle), lineHeight);
    g.windowText = QStringLiteral("Shaded: the window of the list, ") +
                   formatNumber(chart.windowMin, QStringLiteral("#####0.00"), locale) +
                   QStringLiteral(" to ") +
                   formatNumber(chart.windowMax, QStringLiteral("#####0.00"), locale) +
                   QStringLiteral(" kW");
    g.windowTextRect = QRectF(left, titleTop + lineHeight, textWidth(g.windowText), lineHeight);
    g.size = QSizeF(width, g.windowTextRect.bottom() + kMargin);
    return g;
}

int chartRowAt(const ChartGeometry& geometry, QPointF point) {
    for (qsizetype row = 0; row < geometry.bars.size(); ++row) {
        const ChartGeometry::Bar& bar = geometry.bars[row];
        const QRectF line(bar.labelRect.left(), bar.rect.top(),
                          geometry.size.width() - bar.labelRect.left(), bar.rect.height());
        if (line.contains(point))
            return static_cast<int>(row);
    }
    return -1;
}

}  // namespace tav
