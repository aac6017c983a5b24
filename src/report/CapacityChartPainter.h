#pragma once

#include "CapacityChart.h"

#include <QByteArray>
#include <QFont>
#include <QLocale>

class QPainter;

// The one painter of the capacity chart: the list's chart window, the quotation and the files of
// the command-line tool draw it alike.
namespace tav {

// The chart's font: the sans-serif face of the printed pages at 8 points.
QFont chartFont();

// The chart laid out at the width for the font's metrics on the paint device's resolution.
ChartGeometry layOutChart(const CapacityChart& chart, double width, const QFont& font,
                          const QLocale& locale = QLocale());
// The same at a line height given by the page it is laid out on, so that it takes the height
// the page's layout gave it.
ChartGeometry layOutChart(const CapacityChart& chart, double width, double lineHeight,
                          const QFont& font, const QLocale& locale = QLocale());

// Draws the chart with its top left corner at the painter's origin: the band, the bars (the
// current row's darker, its label bold), the required capacity's line, the axis with its scale
// and the figures. Plain black and greys, so that it reads in print and on a grey printer.
void paintCapacityChart(QPainter& painter, const ChartGeometry& geometry, const QFont& font);

// The chart as an SVG document (its texts searchable) or a PNG picture, at the width in points;
// empty when it could not be drawn.
QByteArray chartSvg(const CapacityChart& chart, double width, const QLocale& locale = QLocale());
QByteArray chartPng(const CapacityChart& chart, double width, const QLocale& locale = QLocale());

}  // namespace tav
