/*
 * Turns the rows of a chart into rectangles, texts and tick positions without drawing anything;
 * text widths come in through a callback, so no font is needed here. layOutChart sizes the label
 * and figure columns, takes the scale from chartRange, maps values to x between the columns and
 * then works downwards from the caption to the bars, the axis and the notes. Scale and columns are
 * measured over all rows but bars are made just for the shown ones, so the parts of a split chart
 * line up. chartRowAt reads the finished geometry back for a point.
 */
#include "CapacityChart.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace tav {

namespace {

// The step of a scale over that span in about six steps: 1, 2 or 5 times a power of ten.
double niceStep(double span) {
    // The span must be above 0, as log10 of 0 is not finite; chartRange sees to that. power is the
    // power of ten at or just below rough, and the smallest of 1, 2, 5 or 10 times it that reaches
    // rough is taken, so the span needs at most six steps. A span of 24 gives rough 4, power 1 and
    // step 5; a span of 40 gives rough 6.67 and step 10.
    const double rough = span / 6;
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
    // The ellipsis is measured together with the text on each pass. If not even one character
    // fits, the ellipsis is returned alone, even where it is wider than the room.
    QString cut = text;
    while (!cut.isEmpty() && textWidth(cut + ellipsis) > width) cut.chop(1);
    return cut + ellipsis;
}

// A text of the chart in a language.
QString chartText(Language language, const char* english) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation.
    return TextCatalog::of(language).translate("CapacityChart", english);
}

QString text(const CapacityChart& chart, const char* english) {
    return chartText(chart.language, english);
}

QString valueText(const CapacityChart& chart, const ChartRow& row, const QLocale& locale) {
    return chartCapacityText(row.capacity, locale) + QStringLiteral("  ") +
           chartReserveText(row.reserve, locale, chart.language);
}

bool inKilowatts(const CapacityChart& chart) {
    return chart.scale == ChartScale::Kilowatts;
}

// Where a bar ends on the chart's scale: the capacity in kW, or the reserve in percent of the
// row's duty (0 without one). Bars start at 0 either way: on the required duty for reserves.
double valueOf(const ChartRow& row, ChartScale scale) {
    if (scale == ChartScale::Kilowatts)
        return row.capacity.toDouble();
    // A missing, infinite or NaN reserve gives a bar of no length, with N/A as its figure from
    // chartReserveText.
    return row.reserve && std::isfinite(*row.reserve) ? *row.reserve : 0;
}

QString amountText(double value, const QLocale& locale) {
    return formatNumber(value, QStringLiteral("#####0.00"), locale) + QStringLiteral(" kW");
}

QString tickText(double value, ChartScale scale, const QLocale& locale) {
    const QString number = formatNumber(value, QStringLiteral("#####0.##"), locale);
    return scale == ChartScale::PercentOfDuty && value > 0 ? u'+' + number : number;
}

}  // namespace

ChartRange chartRange(const CapacityChart& chart) {
    // Kilowatts: from 0 over every bar, the band and the required capacity. Reserves: from the
    // most negative to the most positive, the required duty (0) among them.
    double low = 0;
    double high = inKilowatts(chart) ? std::max(chart.required, chart.windowMax) : 0;
    for (const ChartRow& row : chart.rows) {
        const double value = valueOf(row, chart.scale);
        // One infinite capacity would make the whole scale infinite, so it is left out here; the
        // clamp in layOutChart ends its bar at the edge of the plot.
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // With nothing but zeros there is no span to divide, so a scale of 0 to 1 kW or 0 to 10 %
    // stands in. The negated test also catches NaN, which compares false.
    if (!(high - low > 0))
        high = inKilowatts(chart) ? 1 : 10;
    const double step = niceStep(high - low);
    // Both ends move outwards to whole steps. Reserves from -8 to 12 span 20, which gives step 5
    // and a scale from -10 to 15.
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

QString chartCapacityText(Currency capacity, const QLocale& locale) {
    return amountText(capacity.toDouble(), locale);
}

QString chartReserveText(std::optional<double> reserve, const QLocale& locale, Language language) {
    if (!reserve || !std::isfinite(*reserve))
        return chartText(language, QT_TRANSLATE_NOOP("CapacityChart", "N/A"));
    const QString sign = *reserve > 0 ? QStringLiteral("+") : QString();
    return sign + formatNumber(*reserve, QStringLiteral("##0.##"), locale) + QStringLiteral(" %");
}

ChartGeometry layOutChart(const CapacityChart& chart, double width, double lineHeight,
                          const TextWidth& textWidth, const QLocale& locale) {
    ChartGeometry g;
    g.lineHeight = lineHeight;
    g.thinPen = lineHeight / 16;
    g.thickPen = lineHeight / 8;
    const double margin = lineHeight / 2;
    const double gap = lineHeight / 3;  // between a label, its bar and its figures
    const bool kilowatts = inKilowatts(chart);
    const double barHeight = lineHeight;
    const double rowHeight = barHeight + lineHeight * 0.3;

    // The label column and the figures' column.
    double labelWidth = 0;
    double valueWidth = 0;
    for (const ChartRow& row : chart.rows) {
        labelWidth = std::max(labelWidth, textWidth(row.label));
        valueWidth = std::max(valueWidth, textWidth(valueText(chart, row, locale)));
    }
    // A very long label may take a third of the width at most; elided cuts it to this column
    // further down.
    labelWidth = std::min(labelWidth, width / 3);
    const double left = margin + labelWidth + gap;
    // The plot keeps a width of at least 1 even when the columns use up the room. At width 400 and
    // line height 12, with labels 80 and figures 90 wide, margin is 6 and gap 4, so the plot runs
    // from 90 to 300.
    const double right = std::max(left + 1, width - margin - valueWidth - gap);

    const ChartRange range = chartRange(chart);
    const double step = niceStep(range.top - range.bottom);
    const auto xOf = [&](double value) {
        // Values off the scale land on its nearest end, so nothing is placed outside the plot. The
        // division holds because chartRange returns ends that differ. On a plot from 90 to 300
        // with a scale of 0 to 25, 20 kW lies at 90 + 210 * 0.8 = 258.
        const double clamped = std::clamp(value, range.bottom, range.top);
        return left + (right - left) * (clamped - range.bottom) / (range.top - range.bottom);
    };

    g.requiredText = kilowatts ? text(chart, QT_TRANSLATE_NOOP("CapacityChart", "Required %1"))
                                     .arg(amountText(chart.required, locale))
                               : text(chart, QT_TRANSLATE_NOOP("CapacityChart", "Required duty"));
    const double plotTop = margin + lineHeight + gap;
    // Placed at x 0 at first, because its width is needed to find the left edge. The inner max
    // below keeps the upper bound of std::clamp from falling under the lower one, which would be
    // undefined; a caption wider than the chart starts at the margin.
    g.requiredTextRect = QRectF(0, margin, textWidth(g.requiredText), lineHeight);
    g.requiredX = xOf(kilowatts ? chart.required : 0);
    // The caption of the line centred above it, kept inside the chart.
    const double captionLeft =
        std::clamp(g.requiredX - g.requiredTextRect.width() / 2, margin,
                   std::max(margin, width - margin - g.requiredTextRect.width()));
    g.requiredTextRect.moveLeft(captionLeft);

    // Bars grow from the x of 0, which is the left edge of the plot unless a value is negative. On
    // a scale of -10 to 15 over 90 to 300, 0 lies at 174 and a reserve of -5 at 132, so that bar
    // starts at 132 and is 42 wide.
    const double base = xOf(0);
    double y = plotTop + lineHeight * 0.25;
    for (const ChartRow& row : chart.shownRows()) {
        ChartGeometry::Bar bar;
        const double end = xOf(valueOf(row, chart.scale));
        bar.rect = QRectF(std::min(base, end), y, std::abs(end - base), barHeight);
        bar.label = elided(row.label, labelWidth, textWidth);
        bar.labelRect = QRectF(margin, y, labelWidth, barHeight);
        bar.value = valueText(chart, row, locale);
        bar.valueRect = QRectF(right + gap, y, valueWidth, barHeight);
        bar.current = row.current;
        g.bars.append(bar);
        y += rowHeight;
    }
    const double plotBottom = y;
    g.plot = QRectF(left, plotTop, right - left, plotBottom - plotTop);
    // A reserve chart leaves band and windowText empty, and the painter takes that as the sign to
    // skip them.
    if (kilowatts) {
        g.band = QRectF(QPointF(xOf(chart.windowMin), plotTop),
                        QPointF(xOf(chart.windowMax), plotBottom));
    }
    g.axisY = plotBottom;
    // Adding step over and over gathers rounding error, so half a step of slack keeps the last
    // tick, and a sum that misses 0 by a hair is written as 0. From 0 to 25 kW the ticks stand at
    // 0, 5, 10, 15, 20 and 25.
    for (double value = range.bottom; value <= range.top + step / 2; value += step)
        g.ticks.append(
            {xOf(value), tickText(std::abs(value) < step / 2 ? 0 : value, chart.scale, locale)});
    g.axisTitle =
        kilowatts
            ? text(chart, QT_TRANSLATE_NOOP("CapacityChart", "Corrected capacity (kW)"))
            : text(chart, QT_TRANSLATE_NOOP("CapacityChart",
                                            "Capacity reserve against the required duty (%)"));
    // The tick marks and their numbers take 1.25 line heights under the axis in paintAxis, so the
    // title has to start below that.
    const double titleTop = plotBottom + lineHeight * 1.5;
    g.axisTitleRect = QRectF(left + (right - left) / 2 - textWidth(g.axisTitle) / 2, titleTop,
                             textWidth(g.axisTitle), lineHeight);
    double bottom = titleTop + lineHeight;
    if (kilowatts) {
        g.windowText = text(chart, QT_TRANSLATE_NOOP("CapacityChart",
                                                     "Shaded: the window of the list, %1 to %2"))
                           .arg(formatNumber(chart.windowMin, QStringLiteral("#####0.00"), locale),
                                amountText(chart.windowMax, locale));
        g.windowTextRect = QRectF(left, bottom, textWidth(g.windowText), lineHeight);
        bottom = g.windowTextRect.bottom();
    }
    // The width is the one asked for; the height follows from the number of bars and the notes
    // under them.
    g.size = QSizeF(width, bottom + margin);
    return g;
}

// A row answers along its whole strip, from the label to the right edge of the chart, figures
// included; the gaps between rows give -1. The result counts the bars laid out, so for a split
// chart firstShown must be added to reach the entry in rows.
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
