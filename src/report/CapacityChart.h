#pragma once

#include "Currency.h"
#include "Language.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

// The capacity chart of a selection list: one horizontal bar per listed row, its length the
// row's corrected capacity, against the required capacity (a line) and the window of capacities
// the list admits (a shaded band). Here as data and as geometry; the report painter draws it for
// the screen, the printed page and the files alike.
namespace tav {

struct ChartRow {
    QString label;  // the model code, with its supply where two rows share a model
    Currency capacity;
    std::optional<double> reserve;  // in percent against the required capacity
    bool current = false;
};

// What the bars measure: the rows' corrected capacities in kW from 0 against one required
// capacity (a selection list), or each row's capacity reserve in percent of its own required
// duty, from the line of the required duty to the left (undersized) or the right (oversized):
// the items of a quotation, each with its own duty; no band.
enum class ChartScale { Kilowatts, PercentOfDuty };

// The ends of the chart's scale.
struct ChartRange {
    double bottom = 0;
    double top = 0;
};

struct CapacityChart {
    QList<ChartRow> rows;  // in the list's order
    double required = 0;   // kW
    double windowMin = 0;  // the smallest and largest corrected capacity the list admits, kW
    double windowMax = 0;
    ChartScale scale = ChartScale::Kilowatts;
    // The rows drawn, for a chart split over pages: every part has the scale and the columns of
    // the whole. shownCount -1: from firstShown to the end.
    qsizetype firstShown = 0;
    qsizetype shownCount = -1;
    Language language = Language::English;  // the language of the chart's own words

    // The rows drawn.
    QList<ChartRow> shownRows() const { return rows.mid(firstShown, shownCount); }
};

// The chart's scale: the steps around every bar of every row, the band and the required
// capacity.
ChartRange chartRange(const CapacityChart& chart);

// The texts of a bar, as the list and the data sheet show its figures: "17.48 kW" and "+4.55 %".
QString chartCapacityText(Currency capacity, const QLocale& locale = QLocale());
QString chartReserveText(std::optional<double> reserve, const QLocale& locale = QLocale(),
                         Language language = Language::English);

// The width a text takes in the chart's font, in the chart's units.
using TextWidth = std::function<double(const QString&)>;

// Where everything of a chart goes, in points from the top left corner.
struct ChartGeometry {
    struct Bar {
        QRectF rect;
        QString label;
        QRectF labelRect;
        QString value;  // capacity and reserve
        QRectF valueRect;
        bool current = false;
    };
    struct Tick {
        double x = 0;
        QString text;
    };
    QSizeF size;
    QRectF plot;  // the area of the bars, from 0 kW at its left edge
    QRectF band;  // the window
    double requiredX = 0;
    QString requiredText;  // "Required 20.00 kW"
    QRectF requiredTextRect;
    QList<Bar> bars;
    QList<Tick> ticks;
    double axisY = 0;  // the axis line under the bars
    QString axisTitle;
    QRectF axisTitleRect;
    QString windowText;  // what the band shows, with its bounds
    QRectF windowTextRect;
    double lineHeight = 0;
    double thinPen = 0;   // the axis, the ticks and the band's edges
    double thickPen = 0;  // the required capacity's line
};

// Lays the chart out at the given width (margins and gaps scale with the line height): a label
// column as wide as the longest label needs (long labels cut with an ellipsis at a third of the
// width), the bars one text line high with a gap, a scale in steps of 1, 2 or 5 times a power of
// ten that takes in every bar, the band and the required capacity, and each bar's figures in a
// column right of the bars.
ChartGeometry layOutChart(const CapacityChart& chart, double width, double lineHeight,
                          const TextWidth& textWidth, const QLocale& locale = QLocale());

// A chart's line height on a printed page, in twips, for a font of that size in points: a line
// of the page's own text.
inline double chartLineHeight(double pointSize) {
    return pointSize * 20 * 1.25;
}

// The row whose bar (or label) holds the point; -1 for none.
int chartRowAt(const ChartGeometry& geometry, QPointF point);

}  // namespace tav
