#include "GridColumn.h"

#include <array>
#include <cmath>

namespace tav {

namespace {

// Column 9 of the unit-cooler grid (AirThrow) takes the width of column 1; column 11 (DTPRICE)
// is kept for the price logic and hidden.
const std::array<GridColumn, 12>& evaporatorColumns() {
    static const std::array<GridColumn, 12> columns{{
        {0.13f, QString(), false},                   // MODEL
        {0.07f, QStringLiteral("#####0.00"), true},  // Capacity
        {0.07f, QStringLiteral("#####0.0"), true},   // Surface
        {0.06f, QString(), true},                    // Fan Qty
        {0.07f, QString(), true},                    // Fan Size
        {0.08f, QString(), true},                    // AIR FLOW
        {0.09f, QString(), true},                    // Motor Speed
        {0.16f, QString(), true},                    // Power Supply
        {0.08f, QString(), true},                    // Fin Pitch
        {0.07f, QStringLiteral("#####0.0"), true},   // AirThrow
        {0.08f, QStringLiteral("#####0.0"), true},   // price
        {0.0f, QString(), false},                    // DTPRICE
    }};
    return columns;
}

const std::array<GridColumn, 10>& condenserColumns() {
    static const std::array<GridColumn, 10> columns{{
        {0.18f, QString(), false},                   // Model
        {0.08f, QStringLiteral("#####0.00"), true},  // Capacity
        {0.08f, QStringLiteral("#####0.0"), true},   // Surface
        {0.08f, QString(), true},                    // Fan Qty
        {0.08f, QString(), true},                    // Fan Size
        {0.08f, QString(), true},                    // Airflow
        {0.08f, QString(), true},                    // Motor speed
        {0.15f, QString(), true},                    // FanCurrent
        {0.07f, QString(), true},                    // Finpit
        {0.07f, QStringLiteral("#####0.0"), true},   // price
    }};
    return columns;
}

}  // namespace

int GridColumn::widthFor(int gridWidth) const {
    const float width = static_cast<float>(gridWidth) * widthFraction;
    return static_cast<int>(std::lround(width));
}

std::span<const GridColumn> GridColumn::layout(SelectionPath path) {
    switch (path) {
        case SelectionPath::Evaporator:
            return evaporatorColumns();
        case SelectionPath::Condenser:
            return condenserColumns();
        case SelectionPath::None:
            break;
    }
    return {};
}

}  // namespace tav
