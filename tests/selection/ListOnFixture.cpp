/*
 * Builds a throwaway database from the fixture SQL, runs one query through a SelectionList and
 * copies its display text row by row, so an index means the same row in all three lists.
 */
#include "ListOnFixture.h"

#include "FixtureCatalogue.h"
#include "ProductDatabase.h"
#include "SelectionList.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace tav::test {

ListedRows listOnFixture(const SelectionQuery& query) {
    // Declared before the database so that it is destroyed after it: the directory is deleted only
    // once the handle is gone.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the fixture catalogue");
    const auto database = openProductDatabase(makeDatabase(folder, fixtureCatalogueSql()));
    SelectionList list;
    list.run(*database, query);
    // Found by heading, ignoring case; the last match wins.
    int priceColumn = -1;
    for (int column = 0; column < list.columnCount(); ++column) {
        if (list.heading(column).startsWith(QStringLiteral("price"), Qt::CaseInsensitive))
            priceColumn = column;
    }
    ListedRows rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        rows.models << list.displayText(row, 0, english());
        rows.capacities << list.displayText(row, SelectionList::kCapacityColumn, english());
        rows.prices << list.displayText(row, priceColumn, english());
    }
    return rows;
}

}  // namespace tav::test
