#pragma once

#include "CapacityChart.h"

#include <QWidget>

namespace tav {

// The capacity chart of the selection list in a window of its own beside the list: the list's
// rows as bars against the required capacity and the window, the current row darker. A click on
// a bar (or its label) asks for that row.
class CapacityChartView final : public QWidget {
    Q_OBJECT

public:
    explicit CapacityChartView(QWidget* parent = nullptr);

    void setChart(const CapacityChart& chart);
    const CapacityChart& chart() const { return m_chart; }
    // The geometry as drawn at the window's width.
    const ChartGeometry& geometry() const { return m_geometry; }

    QSize sizeHint() const override;

signals:
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOut();

    CapacityChart m_chart;
    ChartGeometry m_geometry;
};

}  // namespace tav
