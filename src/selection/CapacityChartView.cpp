/*
 * Shows the capacity chart in a tool window and reports clicks on its rows. A new chart and a
 * resize both go through layOut(), which computes the geometry that painting, hit testing and the
 * size hint then share, so a click is matched against what was drawn.
 */
#include "CapacityChartView.h"

#include "CapacityChartPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace tav {

namespace {

constexpr int kDefaultWidth = 560;

}  // namespace

CapacityChartView::CapacityChartView(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("CapacityChart"));
    setWindowTitle(tr("TAV Capacity Chart"));
    setAccessibleName(tr("Capacity chart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumWidth(360);
    resize(kDefaultWidth, 200);
}

void CapacityChartView::setChart(const CapacityChart& chart) {
    m_chart = chart;
    layOut();
    setMinimumHeight(static_cast<int>(m_geometry.size.height()));
    update();
}

QSize CapacityChartView::sizeHint() const {
    return QSize(kDefaultWidth, static_cast<int>(m_geometry.size.height()));
}

void CapacityChartView::layOut() {
    m_geometry = layOutChart(m_chart, width(), chartFont());
    // Puts the chart into words for screen readers, in the form "required text; label: value;
    // label: value".
    QStringList rows;
    for (const ChartGeometry::Bar& bar : m_geometry.bars)
        rows << bar.label + QStringLiteral(": ") + bar.value;
    setAccessibleDescription(m_geometry.requiredText + QStringLiteral("; ") + rows.join(u"; "));
}

void CapacityChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With WA_OpaquePaintEvent Qt doesn't clear the background, so the whole area must be filled
    // or old pixels would remain.
    painter.fillRect(rect(), Qt::white);
    paintCapacityChart(painter, m_geometry, chartFont());
}

void CapacityChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void CapacityChartView::mousePressEvent(QMouseEvent* event) {
    const int row = chartRowAt(m_geometry, event->position());
    // A negative row means the click hit no bar or label.
    if (row >= 0)
        emit rowClicked(row);
    QWidget::mousePressEvent(event);
}

}  // namespace tav
