/*
 * Presents stored project items as a Qt table, working out each cell's text on demand from the
 * item's record and inputs. Two parallel lists, the items and their recomputation outcomes, share
 * row numbers, so whatever inserts, moves, removes or reorders rows must treat both alike. An edit
 * passes through setData(), which checks the text, announces the edit, stores the value and then
 * signals the change. Prices run from unitPriceOf() through linePriceOf() to the cells, the sort
 * keys and the total.
 */
#include "ProjectItemsModel.h"

#include "Errors.h"
#include "Messages.h"
#include "NeutralText.h"
#include "NumberText.h"
#include "Quantity.h"
#include "Quotation.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QJsonValue>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numeric>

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
    // A required capacity of zero would be a division by zero; the cell stays empty then, as it
    // does when either number is missing.
    if (!required || !capacity || *required == 0)
        return {};
    // With 10 required and 11.25 delivered this is 100 * 11.25 / 10 - 100 = 12.5; a model that
    // falls short gives a negative figure.
    return formatNumber(100 * *capacity / *required - 100, QStringLiteral("##0.#"));
}

QString pathCaption(const QString& path) {
    if (path == u"evaporator")
        return ProjectItemsModel::tr("Evaporator");
    if (path == u"condenser")
        return ProjectItemsModel::tr("Condenser");
    // A path without a caption here is shown by its stored key.
    return path;
}

// A temperature as the sheet printed it, else as typed (a batch item may leave it at the
// default).
QString temperature(const ProjectItem& item, const char* column, const char* option) {
    const QString printed = shownText(item, column).trimmed();
    return printed.isEmpty()
               ? regionalNumber(item.inputs.value(QString::fromLatin1(option)).trimmed(), QLocale())
               : printed;
}

QString valueText(const QString& column, const QJsonValue& value) {
    // Quotes make a blank or padded string visible in the tooltip. Whatever is not a string reads
    // as "empty", such as the null that stands for a missing column.
    return value.isString() ? u'"' + shownColumnText(column, value, QLocale()) + u'"'
                            : ProjectItemsModel::tr("empty");
}

}  // namespace

QString itemDutyText(const ProjectItem& item) {
    // The printed columns are the same on both paths; only the input options used as fallback
    // differ.
    const bool condenser = item.path == u"condenser";
    return dutyText(regionalNumber(item.inputs.value(QStringLiteral("capacity")), QLocale()),
                    temperature(item, "Etemp", condenser ? "condensing" : "evaporating"),
                    temperature(item, "Airin", condenser ? "ambient" : "air-inlet"));
}

// The quantity is written only on success, so after a refusal the caller's variable keeps its old
// value.
QString quantityRefusal(const QString& text, int* quantity) {
    bool whole = false;
    // Read in the default regional format: under an English one "1,000" is 1000, while "2.5" does
    // not parse as a whole number. A number that parses must still pass isQuantity().
    const int value = QLocale().toInt(text.trimmed(), &whole);
    if (whole && isQuantity(value)) {
        if (quantity)
            *quantity = value;
        return {};
    }
    // Both values go into one arg() call, so a "%1" typed by the user is not taken for a
    // placeholder.
    return ProjectItemsModel::tr("The quantity must be %1; \"%2\" is not.")
        .arg(quantityRule(), text);
}

ProjectItemsModel::ProjectItemsModel(QObject* parent) : QAbstractTableModel(parent) {}

int ProjectItemsModel::rowCount(const QModelIndex& parent) const {
    // Rows of a table have no children, so a valid parent has to report zero.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int ProjectItemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Serves display, editing and sorting, so a change of a text here also changes the order sortBy()
// gives to columns compared as text.
QString ProjectItemsModel::displayText(const ProjectItem& item, int column) const {
    switch (column) {
        case Name:
            return item.name;
        case Quantity:
            // quantityRefusal() reads with the same default locale, so a grouped number shown in
            // the editor can be entered again unchanged.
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
        case LinePrice: {
            const std::optional<Currency> line = linePriceOf(item);
            return line ? moneyText(*line) : QString();
        }
        case Note:
            return item.note;
        default:
            return {};
    }
}

QVariant ProjectItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProjectItem& item = m_items.at(index.row());
    const bool marked = isMarked(index.row());
    switch (role) {
        case Qt::DisplayRole:
        // The editor opens with the text the cell shows, not with a raw number; setData() parses
        // it back.
        case Qt::EditRole:
            return displayText(item, index.column());
        case Qt::TextAlignmentRole:
            // The range test relies on Capacity, Reserve, Price and LinePrice being neighbours in
            // the Column enum; a text column put between them would be right-aligned too.
            return index.column() == Quantity ||
                           (index.column() >= Capacity && index.column() <= LinePrice)
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        case Qt::BackgroundRole:
            return marked ? QVariant(QBrush(kMarkedRow)) : QVariant();
        case Qt::DecorationRole:
            return marked && index.column() == Name
                       ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
                       : QVariant();
        case Qt::ToolTipRole:
            // markText() dereferences the row's outcome, so it may be called only for a marked
            // row.
            return marked ? QVariant(markText(index.row())) : QVariant();
        default:
            return {};
    }
}

QVariant ProjectItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Listed in the order of the Column enum. QT_TR_NOOP only marks the captions for translation.
    static const char* const kCaptions[ColumnCount] = {
        QT_TR_NOOP("Name"),        QT_TR_NOOP("Quantity"), QT_TR_NOOP("Path"),
        QT_TR_NOOP("Model"),       QT_TR_NOOP("Duty"),     QT_TR_NOOP("Capacity (kW)"),
        QT_TR_NOOP("Reserve (%)"), QT_TR_NOOP("Price"),    QT_TR_NOOP("Line Price"),
        QT_TR_NOOP("Note")};
    // Translated at each call, so a change of the program's language reaches the headers the next
    // time they are asked for.
    return section >= 0 && section < ColumnCount ? tr(kCaptions[section]) : QString();
}

Qt::ItemFlags ProjectItemsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // These three columns must match the branches of setData(), which returns false for any other.
    if (index.column() == Name || index.column() == Quantity || index.column() == Note)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProjectItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    ProjectItem& item = m_items[index.row()];
    const QString text = value.toString();
    if (index.column() == Name) {
        // Blanks are trimmed for this test alone; a name is stored with the spaces typed around
        // it.
        if (text.trimmed().isEmpty()) {
            showMessage(tr("An item needs a name."));
            emit editRefused(index);
            return false;
        }
        // An unchanged name counts as success but sends no signal, so listeners are not told of an
        // edit that did not happen.
        if (text == item.name)
            return true;
        emit aboutToEdit();
        item.name = text;
    } else if (index.column() == Quantity) {
        int quantity = 0;
        if (const QString refusal = quantityRefusal(text, &quantity); !refusal.isEmpty()) {
            showMessage(refusal);
            emit editRefused(index);
            return false;
        }
        // Numbers are compared, not texts: typing "1000" over a shown "1,000" is no edit.
        if (quantity == item.quantity)
            return true;
        emit aboutToEdit();
        item.quantity = quantity;
    } else if (index.column() == Note) {
        if (text == item.note)
            return true;
        emit aboutToEdit();
        item.note = text;
    } else {
        return false;
    }
    // The recomputation outcome is kept, since name, quantity and note play no part in what the
    // recomputation compares.
    emit dataChanged(index, index);
    emit edited();
    return true;
}

void ProjectItemsModel::setItems(const QList<ProjectItem>& items) {
    beginResetModel();
    m_items = items;
    // One empty outcome for each item, so a newly set list has no marked row until setRecomputed()
    // is called.
    m_recomputed = QList<std::optional<RecomputedItem>>(items.size());
    endResetModel();
}

void ProjectItemsModel::restore(const QList<ProjectItem>& items,
                                const QList<std::optional<RecomputedItem>>& recomputed) {
    beginResetModel();
    m_items = items;
    m_recomputed = recomputed;
    // isMarked() reads this list by row number, so it must be as long as the items: a shorter one
    // is padded with empty outcomes, a longer one cut.
    m_recomputed.resize(items.size());
    endResetModel();
}

void ProjectItemsModel::insert(int row, const ProjectItem& item,
                               const std::optional<RecomputedItem>& recomputed) {
    // A row out of range lands at the nearer end: with three items, row 7 becomes 3 and the item
    // goes last.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    m_recomputed.insert(row, recomputed);
    endInsertRows();
}

namespace {

// What a column sorts by: a number where the column shows one, else its text.
QVariant sortKey(const ProjectItem& item, int column, const QString& shown) {
    switch (column) {
        case ProjectItemsModel::Quantity:
            return item.quantity;
        case ProjectItemsModel::Capacity:
        case ProjectItemsModel::Reserve:
            return QLocale().toDouble(shown);
        case ProjectItemsModel::Price:
            // An own price or an unreadable one gives an invalid key instead of a zero, which
            // keyLess() can tell from a real price.
            if (const auto price = ProjectItemsModel::unitPriceOf(item))
                return price->toDouble();
            return QVariant();
        case ProjectItemsModel::LinePrice:
            if (const auto price = ProjectItemsModel::linePriceOf(item))
                return price->toDouble();
            return QVariant();
        default:
            return shown;
    }
}

bool keyLess(const QVariant& a, const QVariant& b) {
    // Two invalid keys are equal in rank, as a strict ordering needs: neither is less than the
    // other.
    if (!a.isValid() || !b.isValid())
        return a.isValid() && !b.isValid();  // items without a number go last
    // The keys compared come from one column, so text in one means text in the other.
    if (a.typeId() == QMetaType::QString)
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    return a.toDouble() < b.toDouble();
}

}  // namespace

void ProjectItemsModel::sortBy(int column, Qt::SortOrder order) {
    // Row numbers are sorted instead of the items, so one result can rearrange both lists.
    // Quantities 5, 2, 9 ascending give the rows 1, 0, 2.
    QList<qsizetype> rows(m_items.size());
    std::iota(rows.begin(), rows.end(), 0);
    QList<QVariant> keys;
    // Keys are worked out once for each row; building them inside the comparison would format and
    // parse the same texts repeatedly.
    for (const ProjectItem& item : std::as_const(m_items))
        keys.append(sortKey(item, column, displayText(item, column)));
    std::stable_sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        // Descending swaps the arguments instead of negating the result. Equal keys then still
        // compare as equal, and the stable sort keeps their present order.
        return order == Qt::AscendingOrder ? keyLess(keys[a], keys[b]) : keyLess(keys[b], keys[a]);
    });
    QList<ProjectItem> items;
    QList<std::optional<RecomputedItem>> recomputed;
    for (const qsizetype row : rows) {
        items.append(m_items[row]);
        recomputed.append(m_recomputed[row]);
    }
    // Goes through a model reset, so views lose their selection and current cell.
    restore(items, recomputed);
}

std::optional<Currency> ProjectItemsModel::unitPriceOf(const ProjectItem& item) {
    // An own price replaces the printed one, so the item has no unit price to calculate with.
    if (item.ownPrice)
        return std::nullopt;
    // The stored record is independent of the regional format, hence the C locale instead of the
    // default one.
    return tryStrictCurrency(item.shown.value(QStringLiteral("lblPrice")).toString(), QLocale::c());
}

std::optional<Currency> ProjectItemsModel::linePriceOf(const ProjectItem& item) {
    const std::optional<Currency> unit = unitPriceOf(item);
    if (!unit)
        return std::nullopt;
    // The quotation's own line does the multiplication, so the grid rounds as the quotation does.
    QuotationLine line;
    line.quantity = item.quantity;
    line.unitPrice = unit;
    try {
        return line.linePrice();
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

Currency ProjectItemsModel::total() const {
    Currency sum;
    for (const ProjectItem& item : m_items) {
        try {
            // An item without a line price adds zero; pricedCount() tells how many items the sum
            // really covers.
            sum = sum + linePriceOf(item).value_or(Currency());
        } catch (const OverflowError&) {
            return sum;
        }
    }
    return sum;
}

int ProjectItemsModel::pricedCount() const {
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const auto& item) {
        return linePriceOf(item).has_value();
    }));
}

void ProjectItemsModel::append(const ProjectItem& item) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    // The new item has no outcome yet, so its row is not marked.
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
    // For row 1 moved down, target is 2 and destination 3; with destination 2 Qt would see no move
    // and refuse it. Moved up, target and destination are both 0. The lists below take the final
    // position instead.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
    m_items.move(row, target);
    m_recomputed.move(row, target);
    endMoveRows();
    return true;
}

void ProjectItemsModel::setRecomputed(const QList<RecomputedItem>& results) {
    for (qsizetype row = 0; row < m_recomputed.size(); ++row)
        m_recomputed[row] = row < results.size() ? std::optional(results.at(row)) : std::nullopt;
    // An empty model has no corner cells to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// The row must exist, as at() does not accept one out of range. A row without an outcome is not
// marked.
bool ProjectItemsModel::isMarked(int row) const {
    const std::optional<RecomputedItem>& result = m_recomputed.at(row);
    return result && !isUnchanged(*result);
}

QString ProjectItemsModel::markText(int row) const {
    const RecomputedItem& result = *m_recomputed.at(row);
    // A failed recomputation has no list of changes to show, so its error is the whole tooltip.
    if (!result.error.isEmpty())
        return tr("Not recomputed on the current product database: %1").arg(result.error);
    QStringList lines{tr("Prints otherwise on the current product database:")};
    for (const ColumnChange& change : result.changed)
        lines << tr("%1: was %2, now %3")
                     .arg(captionIn(programLanguage(), change.caption),
                          valueText(change.column, change.was),
                          valueText(change.column, change.now));
    return lines.join(u'\n');
}

}  // namespace tav::project
