/*
 * Adapts a shared SelectionList to Qt's table views. setList swaps the list inside a model reset,
 * so that views drop their old indexes, and sizes, cells and headings are all read through list(),
 * which supplies an empty list when none is set.
 */
#include "SelectionTableModel.h"

namespace tav {

SelectionTableModel::SelectionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SelectionTableModel::setList(std::shared_ptr<const SelectionList> list) {
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

const SelectionList& SelectionTableModel::list() const {
    static const SelectionList empty;
    return m_list ? *m_list : empty;
}

int SelectionTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : list().rowCount();
}

int SelectionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list().columnCount();
}

QVariant SelectionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return list().displayText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal =
            list().column(index.column()).centred ? Qt::AlignHCenter : Qt::AlignLeft;
        // The flags are combined and passed as an int, a form in which item views accept this
        // role.
        return static_cast<int>(horizontal | Qt::AlignVCenter);
    }
    return {};
}

QVariant SelectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return shownHeading(list().heading(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace tav
