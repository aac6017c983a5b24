/*
 * Compares two product databases table by table and renders the result as text or JSON. diffTable
 * pairs rows through the string keys of rowKeys and columns through their names, and appends
 * removed, changed and added rows to one shared CatalogueDiff. diffDatabases then sorts these rows
 * and has summarize fill in the counts and the median. The output functions only read the finished
 * result, so they rely on that order and on those totals.
 */
#include "CatalogueDiff.h"

#include "CatalogueExport.h"
#include "CatalogueNumbers.h"
#include "NumberText.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace tav::catalogue {

namespace {

bool sameValue(const DbValue& a, const DbValue& b) {
    const std::optional<double> x = numberOf(a);
    const std::optional<double> y = numberOf(b);
    if (x && y)
        return *x == *y;
    return a == b;
}

QString textOf(const DbValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return {};
}

// The databases may hold columns the rules do not know. Their index is -1 and they count as no
// price.
bool isPriceColumn(Table table, const QString& column) {
    const int index = columnIndex(table, column);
    return index >= 0 && columnsOf(table)[static_cast<size_t>(index)]->role == Role::Price;
}

QueryResult tableOf(const NamedDatabase& database, Table table) {
    std::optional<QueryResult> result = storedTable(database.database, table);
    if (!result)
        throw DiffError(QStringLiteral("%1 has no table %2").arg(database.file, tableName(table)));
    return std::move(*result);
}

// Finds the key column by the name the rules give it. Both tables have a rule of kind ModelCode
// and one of kind Supply, so the inner lookup does not yield -1 for the two kinds diffTable asks
// for. A missing column must stop the comparison, since no row could be paired without it.
int keyColumn(const QueryResult& result, const NamedDatabase& database, Table table, Kind kind) {
    const QString name = QLatin1String(columnsOf(table)[columnOfKind(table, kind)]->name);
    const int column = result.columnIndex(name);
    if (column < 0)
        throw DiffError(QStringLiteral("the table %1 of %2 has no column %3")
                            .arg(tableName(table), database.file, name));
    return column;
}

// Each row's key, model and supply; a key that repeats is numbered by its occurrence.
QStringList rowKeys(const QueryResult& result, int model, int supply) {
    QStringList keys;
    QHash<QString, int> seen;
    for (int row = 0; row < result.rowCount(); ++row) {
        const QString base =
            textOf(result.cell(row, model)) % u'\n' % textOf(result.cell(row, supply));
        // The first row of a model and supply keeps the plain key, the second gets "\n#2", the
        // third "\n#3". Repeated rows are thus paired by their position among their equals: with
        // three copies in the old table and two in the new one, the third old copy counts as
        // removed, whichever of them really went.
        const int occurrence = ++seen[base];
        keys.append(occurrence == 1 ? base
                                    : base % QStringLiteral("\n#") % QString::number(occurrence));
    }
    return keys;
}

// Expects the distinct keys rowKeys makes; for a repeated key the later row would replace the
// earlier one.
QHash<QString, int> rowsByKey(const QStringList& keys) {
    QHash<QString, int> rows;
    for (int row = 0; row < keys.size(); ++row) rows.insert(keys[row], row);
    return rows;
}

// Holds references only, so both query results must outlive it. In diffTable they are locals
// declared before it.
struct TableSides {
    const QueryResult& before;
    const QueryResult& after;
    std::vector<std::pair<int, int>> sharedColumns;  // before's index, after's index
};

std::vector<ValueChange> changesOf(Table table, const TableSides& sides, int was, int now) {
    std::vector<ValueChange> changes;
    // Columns that only one side has are not compared here; diffTable turns them into notes
    // instead.
    for (const auto& [b, a] : sides.sharedColumns) {
        const DbValue old = sides.before.cell(was, b);
        const DbValue fresh = sides.after.cell(now, a);
        if (sameValue(old, fresh))
            continue;
        ValueChange change{sides.before.columns()[b], old, fresh, std::nullopt, false};
        const std::optional<double> x = numberOf(old);
        const std::optional<double> y = numberOf(fresh);
        // Dividing by the absolute old value keeps the sign as the direction of the change: 200 to
        // 210 gives +5, and -10 to -5 gives +50. An old value of 0 has no percentage, yet the
        // change is still recorded.
        if (x && y && *x != 0)
            change.percent = (*y - *x) / std::abs(*x) * 100;
        change.price = isPriceColumn(table, change.column);
        changes.push_back(change);
    }
    return changes;
}

// All four key columns are resolved before anything is added to diff, so a missing one throws
// without leaving half a table's rows behind. Old rows are walked first for removals and changes,
// then new rows for additions. The order in which rows are appended does not matter much, as
// diffDatabases sorts them later.
void diffTable(const NamedDatabase& before, const NamedDatabase& after, Table table,
               CatalogueDiff& diff) {
    const QueryResult old = tableOf(before, table);
    const QueryResult fresh = tableOf(after, table);
    const int oldModel = keyColumn(old, before, table, Kind::ModelCode);
    const int oldSupply = keyColumn(old, before, table, Kind::Supply);
    const int newModel = keyColumn(fresh, after, table, Kind::ModelCode);
    const int newSupply = keyColumn(fresh, after, table, Kind::Supply);

    TableSides sides{old, fresh, {}};
    for (int b = 0; b < old.columnCount(); ++b) {
        // The pairs follow the old table's column order, and that order carries through to each
        // row's changes. A column that merely moved is still compared with its counterpart.
        const int a = fresh.columnIndex(old.columns()[b]);
        if (a >= 0)
            sides.sharedColumns.emplace_back(b, a);
        else
            diff.notes.append(QStringLiteral("%1: the column %2 is only in %3")
                                  .arg(tableName(table), old.columns()[b], before.file));
    }
    for (const QString& column : fresh.columns()) {
        if (old.columnIndex(column) < 0)
            diff.notes.append(QStringLiteral("%1: the column %2 is only in %3")
                                  .arg(tableName(table), column, after.file));
    }

    const QStringList oldKeys = rowKeys(old, oldModel, oldSupply);
    const QStringList newKeys = rowKeys(fresh, newModel, newSupply);
    const QHash<QString, int> newRows = rowsByKey(newKeys);
    for (int row = 0; row < oldKeys.size(); ++row) {
        // Starts out as a removal. If the key is found, only its model and supply are reused for a
        // Changed row, and a row without differences leaves no entry at all.
        const RowChange base{RowChange::Kind::Removed,
                             table,
                             textOf(old.cell(row, oldModel)),
                             textOf(old.cell(row, oldSupply)),
                             {}};
        const auto match = newRows.constFind(oldKeys[row]);
        if (match == newRows.cend()) {
            diff.rows.push_back(base);
            continue;
        }
        std::vector<ValueChange> changes = changesOf(table, sides, row, *match);
        if (!changes.empty())
            diff.rows.push_back(
                {RowChange::Kind::Changed, table, base.model, base.supply, std::move(changes)});
    }
    const QHash<QString, int> oldRows = rowsByKey(oldKeys);
    for (int row = 0; row < newKeys.size(); ++row) {
        if (!oldRows.contains(newKeys[row]))
            diff.rows.push_back({RowChange::Kind::Added,
                                 table,
                                 textOf(fresh.cell(row, newModel)),
                                 textOf(fresh.cell(row, newSupply)),
                                 {}});
    }
}

// Adds to the counters, so it must run once on a fresh diff. Each comparison adds 0 or 1. Added
// and removed rows carry no changes, so their prices do not enter the price count. A price that
// was 0 or not a number before is counted as changed but has no percentage for the median.
void summarize(CatalogueDiff& diff) {
    std::vector<double> percents;
    for (const RowChange& row : diff.rows) {
        diff.added += row.kind == RowChange::Kind::Added;
        diff.removed += row.kind == RowChange::Kind::Removed;
        diff.changed += row.kind == RowChange::Kind::Changed;
        for (const ValueChange& change : row.changes) {
            if (!change.price)
                continue;
            ++diff.pricesChanged;
            if (change.percent)
                percents.push_back(*change.percent);
        }
    }
    // Without percentages the median stays unset, which also keeps middle - 1 below from running
    // under 0.
    if (percents.empty())
        return;
    std::sort(percents.begin(), percents.end());
    // For 2, 4 and 10 the middle index is 1 and the median 4. For 2, 4, 6 and 10 it is 2, and the
    // median is (4 + 6) / 2 = 5.
    const size_t middle = percents.size() / 2;
    diff.medianPriceChange =
        percents.size() % 2 == 1 ? percents[middle] : (percents[middle - 1] + percents[middle]) / 2;
}

// The plus is put on for rises only, and the choice is made on the unrounded value.
QString signedPercent(double percent, const QLocale& locale) {
    const QString shown = formatNumber(percent, QStringLiteral("0.0"), locale);
    return (percent > 0 ? QStringLiteral("+") : QString()) + shown + QStringLiteral(" %");
}

// Texts are quoted, so a change from the number 5 to the text "5" stays visible, as does an empty
// text beside NULL.
QString valueText(const DbValue& value, const QLocale& locale) {
    if (const std::optional<double> number = numberOf(value))
        return numberToText(*number, locale);
    if (std::holds_alternative<std::monostate>(value))
        return QStringLiteral("(nothing)");
    return u'"' + textOf(value) + u'"';
}

QString kindWord(RowChange::Kind kind) {
    switch (kind) {
        case RowChange::Kind::Added:
            return QStringLiteral("added");
        case RowChange::Kind::Removed:
            return QStringLiteral("removed");
        case RowChange::Kind::Changed:
            break;
    }
    return QStringLiteral("changed");
}

QJsonValue jsonValue(const DbValue& value) {
    if (const std::optional<double> number = numberOf(value))
        return *number;
    if (std::holds_alternative<std::monostate>(value))
        return QJsonValue::Null;
    return textOf(value);
}

QJsonObject jsonRow(const RowChange& row) {
    QJsonObject object{{QStringLiteral("table"), tableName(row.table)},
                       {QStringLiteral("model"), row.model},
                       {QStringLiteral("supply"), row.supply}};
    // Added and removed rows leave out the "changes" key altogether; they do not carry an empty
    // array.
    if (row.kind != RowChange::Kind::Changed)
        return object;
    QJsonArray changes;
    for (const ValueChange& change : row.changes) {
        changes.append(QJsonObject{
            {QStringLiteral("column"), change.column},
            {QStringLiteral("was"), jsonValue(change.was)},
            {QStringLiteral("now"), jsonValue(change.now)},
            {QStringLiteral("percent"),
             change.percent ? QJsonValue(*change.percent) : QJsonValue(QJsonValue::Null)},
        });
    }
    object.insert(QStringLiteral("changes"), changes);
    return object;
}

}  // namespace

CatalogueDiff diffDatabases(const NamedDatabase& before, const NamedDatabase& after) {
    CatalogueDiff diff;
    for (const Table table : allTables()) diffTable(before, after, table, diff);
    // Kinds rank as declared in the enum: added, removed, changed. The sort is stable, so repeated
    // rows with the same model, supply and kind keep the order in which diffTable found them, and
    // the same inputs give the same report.
    std::stable_sort(diff.rows.begin(), diff.rows.end(),
                     [](const RowChange& a, const RowChange& b) {
                         if (a.table != b.table)
                             return a.table < b.table;
                         if (a.model != b.model)
                             return sortsBefore(a.model, b.model);
                         if (a.supply != b.supply)
                             return sortsBefore(a.supply, b.supply);
                         return a.kind < b.kind;
                     });
    summarize(diff);
    return diff;
}

// The counts are written as plain digits; only the median follows the locale. It is left out when
// no changed price had a usable old value.
QString summaryText(const CatalogueDiff& diff, const QLocale& locale) {
    QString text = QStringLiteral("%1 added, %2 removed, %3 changed, %4 prices changed")
                       .arg(diff.added)
                       .arg(diff.removed)
                       .arg(diff.changed)
                       .arg(diff.pricesChanged);
    if (diff.medianPriceChange)
        text += QStringLiteral(", median ") + signedPercent(*diff.medianPriceChange, locale);
    return text;
}

// Notes come first, then one line per row with its changes indented by two spaces, then the
// summary. With no differences the summary line is all there is.
QString diffText(const CatalogueDiff& diff, const QLocale& locale) {
    QString text;
    for (const QString& note : diff.notes) text += note + u'\n';
    for (const RowChange& row : diff.rows) {
        text += kindWord(row.kind) % QStringLiteral(": ") % tableName(row.table) % u' ' %
                row.model % QStringLiteral(", ") % row.supply % u'\n';
        for (const ValueChange& change : row.changes) {
            text += QStringLiteral("  ") % change.column % QStringLiteral(": ") %
                    valueText(change.was, locale) % QStringLiteral(" -> ") %
                    valueText(change.now, locale);
            if (change.percent)
                text += QStringLiteral(" (") % signedPercent(*change.percent, locale) % u')';
            text += u'\n';
        }
    }
    return text + summaryText(diff, locale) + u'\n';
}

QByteArray diffJson(const CatalogueDiff& diff) {
    QJsonArray added;
    QJsonArray removed;
    QJsonArray changed;
    for (const RowChange& row : diff.rows) {
        // Each row goes to the array of its kind, so the sorted order of diff.rows survives within
        // each of the three lists.
        QJsonArray& list = row.kind == RowChange::Kind::Added     ? added
                           : row.kind == RowChange::Kind::Removed ? removed
                                                                  : changed;
        list.append(jsonRow(row));
    }
    const QJsonObject summary{
        {QStringLiteral("added"), diff.added},
        {QStringLiteral("removed"), diff.removed},
        {QStringLiteral("changed"), diff.changed},
        {QStringLiteral("pricesChanged"), diff.pricesChanged},
        {QStringLiteral("medianPriceChange"), diff.medianPriceChange
                                                  ? QJsonValue(*diff.medianPriceChange)
                                                  : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("text"), summaryText(diff, QLocale::c())},
    };
    const QJsonObject object{{QStringLiteral("added"), added},
                             {QStringLiteral("removed"), removed},
                             {QStringLiteral("changed"), changed},
                             {QStringLiteral("notes"), QJsonArray::fromStringList(diff.notes)},
                             {QStringLiteral("summary"), summary}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

}  // namespace tav::catalogue
