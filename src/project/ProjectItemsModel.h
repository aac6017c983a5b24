#pragma once

#include "Project.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

namespace tav::project {

// The items of the open project as the project window's grid shows them: name, quantity, path,
// model code with its suffix, duty, capacity, reserve, price, line price and note, from what each
// item printed when it was stored. The name, the quantity and the note are edited in place; a
// quantity that is not a whole number from 1 to 99,999 is refused with a message and never stored.
// An item whose recomputation on the current product database failed or printed otherwise is
// marked: a warning icon and a tinted row, and a tooltip that says what changed.
class ProjectItemsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Name,
        Quantity,
        Path,
        Model,
        Duty,
        Capacity,
        Reserve,
        Price,
        LinePrice,
        Note,
        ColumnCount
    };

    explicit ProjectItemsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const QList<ProjectItem>& items() const { return m_items; }
    void setItems(const QList<ProjectItem>& items);
    // The items with the outcome of their recomputation, as a step of Undo left them.
    void restore(const QList<ProjectItem>& items,
                 const QList<std::optional<RecomputedItem>>& recomputed);
    const QList<std::optional<RecomputedItem>>& allRecomputed() const { return m_recomputed; }
    // Inserts the item before the row, with the outcome of its recomputation when known.
    void insert(int row, const ProjectItem& item,
                const std::optional<RecomputedItem>& recomputed = std::nullopt);
    // Puts the items in the order of a column (numbers as numbers), ascending or descending.
    void sortBy(int column, Qt::SortOrder order);
    void append(const ProjectItem& item);
    void remove(int row);
    // Moves the item one row up (-1) or down (+1); false at the edge.
    bool move(int row, int step);

    // The outcome of recomputing each item; a row without one is not marked.
    void setRecomputed(const QList<RecomputedItem>& results);
    const std::optional<RecomputedItem>& recomputed(int row) const { return m_recomputed.at(row); }
    bool isMarked(int row) const;

    // The price of one unit as the item printed it, and times its quantity as the quotation
    // rounds it; none for an own price or no price.
    static std::optional<Currency> unitPriceOf(const ProjectItem& item);
    static std::optional<Currency> linePriceOf(const ProjectItem& item);
    // The sum of the line prices and how many items have one.
    Currency total() const;
    int pricedCount() const;

signals:
    // The user is about to change an item's name, quantity or note (the state before, for Undo),
    // and has changed it.
    void aboutToEdit();
    void edited();
    // An edit was refused with a message; the keyboard belongs back in that cell.
    void editRefused(const QModelIndex& index);

private:
    QString displayText(const ProjectItem& item, int column) const;
    QString markText(int row) const;

    QList<ProjectItem> m_items;
    QList<std::optional<RecomputedItem>> m_recomputed;
};

// The duty of a stored item as the quotation's cover writes it: "12.5 kW, -25 / -18 °C"
// (evaporating / air inlet; on the condenser path condensing / ambient), the temperatures as the
// sheet printed them.
QString itemDutyText(const ProjectItem& item);

// The refusal of a quantity text; empty when it is a whole number from 1 to 99,999 (isQuantity).
QString quantityRefusal(const QString& text, int* quantity = nullptr);

}  // namespace tav::project
