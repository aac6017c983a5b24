#pragma once

#include "SelectionQuery.h"

#include <QStringList>

namespace tav::test {

// What a selection query finds on the fixture catalogue, as the selection list shows it (under
// the English regional settings): the models in the list's order, their capacity and price.
struct ListedRows {
    QStringList models;
    QStringList capacities;
    QStringList prices;
};

ListedRows listOnFixture(const SelectionQuery& query);

}  // namespace tav::test
