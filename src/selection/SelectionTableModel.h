#pragma once

#include "SelectionList.h"

#include <QAbstractTableModel>

namespace tav {

// The selection grid's data: the list's displayed texts, its headings and each column's
// alignment. The model owns the list so that the grid and the published values read one result.
class SelectionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SelectionTableModel(QObject* parent = nullptr);

    void setList(SelectionList list);
    const SelectionList& list() const { return m_list; }
    SelectionList& list() { return m_list; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SelectionList m_list;
};

}  // namespace tav
