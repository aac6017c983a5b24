#pragma once

#include "SelectionList.h"

#include <QAbstractTableModel>

#include <memory>

namespace tav {

// The selection grid's data: the list's displayed texts, its headings and each column's
// alignment. The model shares the list of the selection run, so that the grid and the published
// values read one result.
class SelectionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SelectionTableModel(QObject* parent = nullptr);

    // Shows the list; none shows an empty grid.
    void setList(std::shared_ptr<const SelectionList> list);
    const SelectionList& list() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const SelectionList> m_list;
};

}  // namespace tav
