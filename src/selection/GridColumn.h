#pragma once

#include "SelectionPath.h"

#include <QString>

#include <span>

namespace tav {

// How the selection grid shows one column: its width as a single-precision fraction of the
// grid's width (0 hides the column), its number format (empty: the plain text of the value) and
// whether it is centred.
struct GridColumn {
    float widthFraction = 0;
    QString format;
    bool centred = false;

    bool isHidden() const { return widthFraction == 0.0f; }
    int widthFor(int gridWidth) const;

    // The columns of the path's grid, numbered from 0 as the query lists them.
    static std::span<const GridColumn> layout(SelectionPath path);
};

}  // namespace tav
