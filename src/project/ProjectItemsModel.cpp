/*
 * Presents the items of a project as a table, lets the name and quantity be edited, and marks rows
 * whose recomputation failed or changed. m_items and m_recomputed are parallel lists: whatever
 * adds, removes or moves rows alters both between Qt's begin and end calls, so one row number
 * serves for either. Cell texts come from the stored item, while a recomputation affects only
 * colour, icon and tooltip. setData emits edited, but setItems, append, remove and move do not, so
 * a caller that tracks unsaved changes has to note those itself.
 */
#include "ProjectItemsModel.h"

#include "Messages.h"
#include "NeutralText.h"
#include "NumberText.h"
#include "Quantity.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QJsonValue>
#include <QStyle>

#include <cmath>

namespace tav::project {

namespace {

const QColor kMarkedRow(255, 228, 196);

// A column of the stored record as the sheet printed it, in the current regional format.
QString shownText(const ProjectItem& item, const char* column) {
    const QString name = QString::fromLatin1(column);
    return shownColumnText(name, item.shown.value(name), QLocale());
}

// A stored number ("." form); nothing for a text that is none.
std::optional<double> storedNumber(const QString& text) {
    return isDotNumber(text) ? std::optional<double>(text.toDouble()) : std::nullopt;
}

// The model's capacity over the required one, in percent above it.
QString reserveText(const ProjectItem& item) {
    const std::optional<double> required =
        storedNumber(item.inputs.value(QStringLiteral("capacity")));
    const std::optional<double> capacity =
        storedNumber(item.shown.value(QStringLiteral("Capacity1")).toString());
    // The cell stays blank unless both numbers are known, and a required capacity of 0 is turned
    // away before it is divided by.
    if (!required || !capacity || *required == 0)
        return {};
    // For a required 12 kW, a model of 13.2 gives 100 * 13.2 / 12 - 100 = 10, and one of 11.4
    // gives -5: a model that is too small shows a negative reserve.
    return formatNumber(100 * *capacity / *required - 100, QStringLiteral("##0.#"));
}

QString pathCaption(const QString& path) {
    if (path == u"evaporator")
        return QStringLiteral("Evaporator");
    if (path == u"condenser")
        return QStringLiteral("Condenser");
    return path;
}

// A temperature as the sheet printed it, else as typed (a batch item may leave it at the
// default).
QString temperature(const ProjectItem& item, const char* column, const char* option) {
    // A column that printed only blanks counts as empty, so the typed input takes its place.
    const QString printed = shownText(item, column).trimmed();
    return printed.isEmpty()
               ? regionalNumber(item.inputs.value(QString::fromLatin1(option)).trimmed(), QLocale())
               : printed;
}

QString valueText(const QString& column, const QJsonValue& value) {
    // The quotes set a printed value apart from the bare word empty, which is used when the value
    // is not a string.
    return value.isString() ? u'"' + shownColumnText(column, value, QLocale()) + u'"'
                            : QStringLiteral("empty");
}

}  // namespace

QString itemDutyText(const ProjectItem& item) {
    // The columns Etemp and Airin hold different temperatures on the two paths, so the input that
    // stands in for an empty one has to be chosen by path.
    const bool condenser = item.path == u"condenser";
    return dutyText(regionalNumber(item.inputs.value(QStringLiteral("capacity")), QLocale()),
                    temperature(item, "Etemp", condenser ? "condensing" : "evaporating"),
                    temperature(item, "Airin", condenser ? "ambient" : "air-inlet"));
}

QString quantityRefusal(const QString& text, int* quantity) {
    bool whole = false;
    // The text is read in the current regional format. A text that is no integer, or is too large
    // for an int, leaves whole false and is refused like a number out of range.
    const int value = QLocale().toInt(text.trimmed(), &whole);
    if (whole && isQuantity(value)) {
        // The caller's quantity is written only on acceptance, and may be null when just the check
        // is wanted.
        if (quantity)
            *quantity = value;
        return {};
    }
    return QStringLiteral("The quantity must be %1; \"%2\" is not.").arg(quantityRule(), text);
}

ProjectItemsModel::ProjectItemsModel(QObject* parent) : QAbstractTableModel(parent) {}

int ProjectItemsModel::rowCount(const QModelIndex& parent) const {
    // The items form a flat table, so a valid parent, which would be one of the cells, has no rows
    // beneath it.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int ProjectItemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ProjectItemsModel::displayText(const ProjectItem& item, int column) const {
    switch (column) {
        case Name:
            return item.name;
        case Quantity:
            return QLocale().toString(item.quantity);
        case Path:
            return pathCaption(item.path);
        case Model:
            return shownText(item, "Model");
        case Duty:
            return itemDutyText(item);
        case Capacity:
            return shownText(item, "Capacity1");
        case Reserve:
            return reserveText(item);
        case Price:
            return shownText(item, "lblPrice");
        default:
            return {};
    }
}

QVariant ProjectItemsModel::data(const QModelIndex& index, int role) const {
    // A row past the end gets an empty value here, because the list accesses below need a row in
    // range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProjectItem& item = m_items.at(index.row());
    const bool marked = isMarked(index.row());
    switch (role) {
        case Qt::DisplayRole:
        // The editor starts from the displayed text, so a quantity is edited in the regional
        // format, the same one in which quantityRefusal reads it back.
        case Qt::EditRole:
            return displayText(item, index.column());
        case Qt::TextAlignmentRole:
            // This relies on the order of the enum: Capacity, Reserve and Price come last, so one
            // comparison covers all three. A text column added after Capacity would be aligned
            // right as well.
            return index.column() == Quantity || index.column() >= Capacity
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        case Qt::BackgroundRole:
            return marked ? QVariant(QBrush(kMarkedRow)) : QVariant();
        case Qt::DecorationRole:
            return marked && index.column() == Name
                       ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
                       : QVariant();
        case Qt::ToolTipRole:
            // markText dereferences the row's result, so it is called only for a marked row, which
            // is certain to have one.
            return marked ? QVariant(markText(index.row())) : QVariant();
        default:
            return {};
    }
}

QVariant ProjectItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions are looked up by section number and have to stand in the order of the Column
    // enum.
    static const char* const kCaptions[ColumnCount] = {
        "Name", "Quantity", "Path", "Model", "Duty", "Capacity (kW)", "Reserve (%)", "Price"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kCaptions[section])
                                                 : QString();
}

Qt::ItemFlags ProjectItemsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == Name || index.column() == Quantity)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProjectItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    ProjectItem& item = m_items[index.row()];
    const QString text = value.toString();
    if (index.column() == Name) {
        // Trimming serves only the test for a blank name. An accepted name is stored with its
        // surrounding spaces, as typed.
        if (text.trimmed().isEmpty()) {
            showMessage(QStringLiteral("An item needs a name."));
            return false;
        }
        // An unchanged name is accepted without a signal, so opening and closing the editor does
        // not count as an edit. The quantity below is treated the same way.
        if (text == item.name)
            return true;
        item.name = text;
    } else if (index.column() == Quantity) {
        int quantity = 0;
        if (const QString refusal = quantityRefusal(text, &quantity); !refusal.isEmpty()) {
            showMessage(refusal);
            return false;
        }
        if (quantity == item.quantity)
            return true;
        item.quantity = quantity;
    } else {
        return false;
    }
    // Reached only when a value has really changed. The row's recomputed result is kept, since
    // recomputeItem uses neither the name nor the quantity.
    emit dataChanged(index, index);
    emit edited();
    return true;
}

void ProjectItemsModel::setItems(const QList<ProjectItem>& items) {
    beginResetModel();
    m_items = items;
    // Results of the former items are dropped. The new list holds one empty entry per item, so no
    // row is marked until setRecomputed is called.
    m_recomputed = QList<std::optional<RecomputedItem>>(items.size());
    endResetModel();
}

void ProjectItemsModel::append(const ProjectItem& item) {
    // The count before the insertion is the index of the new last row, which beginInsertRows has
    // to be told before the list grows.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    m_recomputed.append(std::nullopt);
    endInsertRows();
}

void ProjectItemsModel::remove(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    m_recomputed.removeAt(row);
    endRemoveRows();
}

bool ProjectItemsModel::move(int row, int step) {
    const int target = row + step;
    if (row < 0 || row >= rowCount() || target < 0 || target >= rowCount() || step == 0)
        return false;
    // Qt names the row before which the moved row lands.
    const int destination = step > 0 ? target + 1 : target;
    // Moving row 2 down gives target 3 and destination 4; moving it up gives 1 for both.
    // QList::move takes the final index, so the lists use target. A step of 0 is refused above
    // because Qt does not accept a move of a row onto itself.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
    m_items.move(row, target);
    m_recomputed.move(row, target);
    endMoveRows();
    return true;
}

void ProjectItemsModel::setRecomputed(const QList<RecomputedItem>& results) {
    // Results are matched to rows by index. Rows beyond the end of the results lose any earlier
    // outcome, and surplus results are ignored.
    for (qsizetype row = 0; row < m_recomputed.size(); ++row)
        m_recomputed[row] = row < results.size() ? std::optional(results.at(row)) : std::nullopt;
    // An empty table has no first or last cell to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

bool ProjectItemsModel::isMarked(int row) const {
    const std::optional<RecomputedItem>& result = m_recomputed.at(row);
    // A row not yet recomputed has no result and is not marked. The row has to be in range, as it
    // is not checked here.
    return result && !isUnchanged(*result);
}

QString ProjectItemsModel::markText(int row) const {
    // The row must have a result, which isMarked establishes before data calls this.
    const RecomputedItem& result = *m_recomputed.at(row);
    if (!result.error.isEmpty())
        return QStringLiteral("Not recomputed on the current product database: ") + result.error;
    QStringList lines{QStringLiteral("Prints otherwise on the current product database:")};
    for (const ColumnChange& change : result.changed)
        lines << QStringLiteral("%1: was %2, now %3")
                     .arg(change.column, valueText(change.column, change.was),
                          valueText(change.column, change.now));
    return lines.join(u'\n');
}

}  // namespace tav::project
