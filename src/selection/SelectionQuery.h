#pragma once

#include "SelectionPath.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace tav {

// One selection query as it goes to the product database: the command text and the values bound
// to its "?" placeholders, with what the list needs to know about the path that built it.
struct SelectionQuery {
    SelectionPath path = SelectionPath::None;
    QString sql;
    QVariantList parameters;
    // Unit-cooler path: the drain-tray term of the price column, "DTPRICE" or "0".
    QString drainTrayTerm;
    // Unit-cooler path: the user asked for the double insulated drain tray.
    bool drainTrayRequested = false;
};

// The condition that keeps the rows of one model in a list's query (its text: " and MODEL = ?
// COLLATE NOCASE", the model bound); empty for the whole list.
QString listedModelTerm(const std::optional<QString>& listedModel);

}  // namespace tav
