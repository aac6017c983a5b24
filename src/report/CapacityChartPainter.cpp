/*
 * Draws a finished chart geometry with QPainter and wraps that into SVG and PNG bytes. The
 * layOutChart overloads here measure text with a real font and hand over to the font-free layout;
 * paintCapacityChart then draws the result in layers, where later ones cover earlier ones. The
 * font given to the painting has to be the one used for the layout, or texts no longer fit their
 * rectangles. chartSvg and chartPng both run layout first, because the size of their output comes
 * from it.
 */
#include "CapacityChartPainter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

namespace tav {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kBar(0x90, 0x90, 0x90);
const QColor kBand(0xe4, 0xe4, 0xe4);

// Points on a device of this many dots per inch.
constexpr int kScreenResolution = 96;

void paintBand(QPainter& painter, const ChartGeometry& g) {
    // Empty for a reserve chart, and also for a window whose two bounds fall on the same x.
    if (g.band.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawRect(g.band);
    painter.setPen(QPen(kInk, g.thinPen, Qt::DashLine));
    painter.drawLine(QLineF(g.band.topLeft(), g.band.bottomLeft()));
    painter.drawLine(QLineF(g.band.topRight(), g.band.bottomRight()));
}

void paintAxis(QPainter& painter, const ChartGeometry& g) {
    painter.setPen(QPen(kInk, g.thinPen));
    painter.drawLine(QLineF(g.plot.left(), g.axisY, g.plot.right(), g.axisY));
    for (const ChartGeometry::Tick& tick : g.ticks) {
        painter.drawLine(QLineF(tick.x, g.axisY, tick.x, g.axisY + g.lineHeight * 0.25));
        // The room is centred on the tick and six line heights wide, so a number is centred under
        // its mark and may reach past the plot at either end.
        const QRectF room(tick.x - 3 * g.lineHeight, g.axisY + g.lineHeight * 0.25,
                          6 * g.lineHeight, g.lineHeight);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
    painter.drawText(g.axisTitleRect, Qt::AlignCenter, g.axisTitle);
    if (!g.windowText.isEmpty())
        painter.drawText(g.windowTextRect, Qt::AlignLeft | Qt::AlignVCenter, g.windowText);
}

void paintBars(QPainter& painter, const ChartGeometry& g, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    for (const ChartGeometry::Bar& bar : g.bars) {
        // Without a pen the rectangle has exactly the length of the value; an outline would widen
        // it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(bar.current ? kInk : kBar);
        painter.drawRect(bar.rect);
        painter.setFont(bar.current ? bold : font);
        painter.setPen(kInk);
        painter.drawText(bar.labelRect, Qt::AlignRight | Qt::AlignVCenter, bar.label);
        painter.drawText(bar.valueRect, Qt::AlignLeft | Qt::AlignVCenter, bar.value);
    }
    // paintAxis sets no font of its own, so after a current row in last place the axis texts would
    // come out bold without this.
    painter.setFont(font);
}

void paintRequired(QPainter& painter, const ChartGeometry& g) {
    painter.setPen(QPen(Qt::black, g.thickPen));
    // Runs from the top of the plot down to the axis; the caption sits above the plot and so stays
    // clear of the bars.
    painter.drawLine(QLineF(g.requiredX, g.plot.top(), g.requiredX, g.axisY));
    painter.drawText(g.requiredTextRect, Qt::AlignCenter, g.requiredText);
}

}  // namespace

QFont chartFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    // Where the named family is not installed, the hint makes Qt pick another sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    return font;
}

ChartGeometry layOutChart(const CapacityChart& chart, double width, const QFont& font,
                          const QLocale& locale) {
    // The line height is the font's own here, and every margin, gap, bar and pen width follows
    // from it.
    return layOutChart(chart, width, QFontMetricsF(font).height(), font, locale);
}

ChartGeometry layOutChart(const CapacityChart& chart, double width, double lineHeight,
                          const QFont& font, const QLocale& locale) {
    QFont bold = font;
    bold.setBold(true);
    // All labels and figures are measured in bold, so the columns stay the same whichever row is
    // current. The callback holds this object by reference, which is enough because the layout
    // calls it just while it runs.
    const QFontMetricsF metrics(bold);  // bold is the wider: the current row's label is bold
    return layOutChart(
        chart, width, lineHeight,
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }, locale);
}

void paintCapacityChart(QPainter& painter, const ChartGeometry& geometry, const QFont& font) {
    // Font, pens, brushes and render hints are all changed below; save and restore hand the
    // painter back as the caller had it, on a page with other content too.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size), Qt::white);
    paintBand(painter, geometry);
    // Comes after the band, which would cover it, and before the bars: a bar longer than the
    // requirement is filled over the line, which then shows between the rows.
    paintRequired(painter, geometry);
    paintBars(painter, geometry, font);
    paintAxis(painter, geometry);
    painter.restore();
}

QByteArray chartSvg(const CapacityChart& chart, double width, const QLocale& locale) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The generator turns the 8 points of the font into 8 / 72 * 96 = 10.67 units at this
    // resolution. Another value would change the size of the texts against the rectangles laid out
    // for them.
    generator.setResolution(kScreenResolution);
    const char* const title = QT_TRANSLATE_NOOP("CapacityChart", "Capacity chart");
    generator.setTitle(TextCatalog::of(chart.language).translate("CapacityChart", title));
    const QFont font = chartFont();
    const ChartGeometry geometry = layOutChart(chart, width, font, locale);
    // Size and view box have to be set before the painter begins, as QSvgGenerator takes no
    // changes while it is drawing. The size is rounded to whole units, the view box keeps the
    // exact one.
    generator.setSize(geometry.size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), geometry.size));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paintCapacityChart(painter, geometry, font);
    // The generator writes the document to the buffer when painting ends, so svg is complete only
    // after this call.
    painter.end();
    return svg;
}

QByteArray chartPng(const CapacityChart& chart, double width, const QLocale& locale) {
    const QFont font = chartFont();
    const ChartGeometry geometry = layOutChart(chart, width, font, locale);
    // Twice the resolution, so that the picture stays sharp when printed or zoomed.
    constexpr int kScale = 2;
    // A chart of 400 by 150 becomes 800 by 300 pixels. The device pixel ratio set next lets the
    // painter go on in the units of the layout, so the geometry needs no scaling.
    QImage image(geometry.size.toSize() * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    // A new QImage holds undefined pixels, and the white ground painted later may miss a sliver at
    // the edge where the size was rounded up.
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    paintCapacityChart(painter, geometry, font);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

}  // namespace tav
