/*
 * Compares two product databases table by table and writes the differences as text or JSON through
 * a callback. A plan is made for each table first, matching the columns of both sides, so that a
 * missing table or key column throws before output begins. The rows of both sides are then read in
 * one common key order and merged a group of equal model and supply at a time, which holds one
 * group per side in memory unless a table has to be sorted here. The row changes go to a report
 * that counts them and collects the price percentages; text goes out at once, while JSON rows wait
 * in temporary files because their arrays are written one after another. The report must be
 * finished after the last table, since that writes the summary and the bytes still held back.
 */
#include "CatalogueDiff.h"

#include "CatalogueError.h"
#include "CatalogueExport.h"
#include "CatalogueNumbers.h"
#include "CatalogueRules.h"
#include "NumberText.h"
#include "RowCursor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace tav::catalogue {

namespace {

// The comparison's texts, in the tool's language.
struct DiffTexts {
    Q_DECLARE_TR_FUNCTIONS(CatalogueDiff)
};

using Row = std::vector<DbValue>;

struct ValueChange {
    QString column;
    DbValue was;
    DbValue now;
    // Empty when either value is not a number or the old one is 0; such a change is still listed
    // but has no part in the median.
    std::optional<double> percent;  // for two numbers, the old one not 0
    bool price = false;
};

// In the order the report sorts the changes of one model and supply in.
enum class ChangeKind { Added, Removed, Changed };

struct RowChange {
    ChangeKind kind = ChangeKind::Changed;
    Table table = Table::Evaporator;
    // The key as textOf gives it, so empty where the stored value is not a text.
    QString model;
    QString supply;
    std::vector<ValueChange> changes;  // Changed only, in column order
};

// Numbers are compared by value whatever type they are stored as, so an integer 3 equals a real
// 3.0. Other values must hold the same type and content: a null and an empty text differ.
bool sameValue(const DbValue& a, const DbValue& b) {
    const std::optional<double> x = numberOf(a);
    const std::optional<double> y = numberOf(b);
    if (x && y)
        return *x == *y;
    return a == b;
}

// Anything but a text becomes an empty string, so rows with a null or a number as key fall
// together under the empty key.
QString textOf(const DbValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return {};
}

// A shared column that the schema does not know has a negative index and counts as no price.
bool isPriceColumn(Table table, const QString& column) {
    const int index = columnIndex(table, column);
    return index >= 0 && columnsOf(table)[static_cast<size_t>(index)]->role == Role::Price;
}

// Makes an SQL identifier of a stored name: a quote inside it is doubled, so a"b becomes "a""b"
// and cannot end the name early.
QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// One side of a table's comparison: where it is stored and its columns.
struct TableSide {
    // Not owned: the databases given to writeDiff must outlive the plans and the cursors opened
    // from them.
    const NamedDatabase* database;
    QString name;
    QStringList columns;
    // Both key indexes count within columns and are -1 until findKeyColumns sets them; the readers
    // below use them unchecked.
    int model;
    int supply;
};

// What one table's comparison reads: both sides and the columns they share.
struct TablePlan {
    Table table;
    TableSide before;
    TableSide after;
    // In the old table's column order, which is therefore the order of the changes listed under a
    // row.
    std::vector<std::pair<int, int>> sharedColumns;  // before's index, after's index
};

TableSide sideOf(const NamedDatabase& database, Table table) {
    const std::optional<QString> name = storedName(database.database, table);
    if (!name)
        throw DiffError(DiffTexts::tr("%1 has no table %2").arg(database.file, tableName(table)));
    // LIMIT 0 fetches the column names as they are stored without reading a row.
    const QueryResult header =
        database.database.query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoted(*name)));
    return {&database, *name, header.columns(), -1, -1};
}

// Looks up the schema's names for the model and supply columns among the stored ones. Without both
// there is no key to pair rows by, so a missing one ends the comparison with DiffError.
void findKeyColumns(TableSide& side, Table table) {
    const auto find = [&](Kind kind) {
        const QString name = QLatin1String(columnsOf(table)[columnOfKind(table, kind)]->name);
        for (int column = 0; column < side.columns.size(); ++column) {
            // SQLite ignores the case of column names, so a table that spells its key column
            // differently is still accepted.
            if (side.columns[column].compare(name, Qt::CaseInsensitive) == 0)
                return column;
        }
        throw DiffError(DiffTexts::tr("the table %1 of %2 has no column %3")
                            .arg(tableName(table), side.database->file, name));
    };
    side.model = find(Kind::ModelCode);
    side.supply = find(Kind::Supply);
}

int indexIn(const QStringList& columns, const QString& name) {
    for (int column = 0; column < columns.size(); ++column) {
        if (columns[column].compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

// Pairs the columns by name, so a different column order in the two databases is no difference. A
// column found on one side only is left out of the value comparison and noted instead, and a note
// alone makes finish() report that the databases differ.
TablePlan planOf(const NamedDatabase& before, const NamedDatabase& after, Table table,
                 QStringList& notes) {
    TablePlan plan{table, sideOf(before, table), sideOf(after, table), {}};
    findKeyColumns(plan.before, table);
    findKeyColumns(plan.after, table);
    for (int b = 0; b < plan.before.columns.size(); ++b) {
        const int a = indexIn(plan.after.columns, plan.before.columns[b]);
        if (a >= 0)
            plan.sharedColumns.emplace_back(b, a);
        else
            notes.append(DiffTexts::tr("%1: the column %2 is only in %3")
                             .arg(tableName(table), plan.before.columns[b], before.file));
    }
    for (const QString& column : plan.after.columns) {
        if (indexIn(plan.before.columns, column) < 0)
            notes.append(DiffTexts::tr("%1: the column %2 is only in %3")
                             .arg(tableName(table), column, after.file));
    }
    return plan;
}

// The rows of a table by model, then supply (ordinal), rows of the same model and supply in
// their stored order.
QString inKeyOrder(const TableSide& side, const QString& columns) {
    // One arg call with all four texts fills the places in a single pass, so a column name that
    // itself contains %3 is not taken for a place to fill.
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %4, rowid")
        .arg(columns, quoted(side.name), quoted(side.columns[side.model]),
             quoted(side.columns[side.supply]));
}

// The one order the whole comparison rests on: the engine's order is checked against it,
// SortedRows sorts by it and compareTable merges by it. Changing it in one of these places alone
// would make equal keys miss each other.
int compareKeys(const QString& model, const QString& supply, const QString& otherModel,
                const QString& otherSupply) {
    if (const int order = QString::compare(model, otherModel, Qt::CaseSensitive); order != 0)
        return order;
    return QString::compare(supply, otherSupply, Qt::CaseSensitive);
}

// Whether the engine's order of the keys is the report's: it is unless a model or supply is not
// a text (a number, say, which the report shows as an empty key) or two texts order differently
// by their UTF-8 bytes than by their UTF-16 code units.
bool engineOrdersAsReport(const TableSide& side) {
    // Reads the keys once through the same ORDER BY that CursorRows uses, holding just the
    // previous key. For example U+FF5E sorts before U+10000 in UTF-8 (EF before F0) but after it
    // in UTF-16 (FF5E after D800), so a table with both as models fails the check.
    const std::unique_ptr<RowCursor> keys = side.database->database.rows(inKeyOrder(
        side, quoted(side.columns[side.model]) % u", " % quoted(side.columns[side.supply])));
    QString model;
    QString supply;
    bool first = true;
    while (keys->next()) {
        const DbValue nextModel = keys->value(0);
        const DbValue nextSupply = keys->value(1);
        const auto* modelText = std::get_if<QString>(&nextModel);
        const auto* supplyText = std::get_if<QString>(&nextSupply);
        if (!modelText || !supplyText)
            return false;
        // Equal neighbours are fine, as they belong to one group; an empty table passes too.
        if (!first && compareKeys(model, supply, *modelText, *supplyText) > 0)
            return false;
        model = *modelText;
        supply = *supplyText;
        first = false;
    }
    return true;
}

// A side's rows in the report's key order, one at a time.
class KeyedRows {
public:
    // Virtual because Groups destroys the rows through a pointer to this base.
    virtual ~KeyedRows() = default;
    // The next row into `row`; false after the last.
    virtual bool next(Row& row) = 0;
};

class CursorRows final : public KeyedRows {
public:
    explicit CursorRows(const TableSide& side)
        : m_cursor(side.database->database.rows(inKeyOrder(side, QStringLiteral("*")))) {}

    bool next(Row& row) override {
        if (!m_cursor->next())
            return false;
        // Groups moves the previous row out, so the vector may arrive empty; it is given its full
        // size again before the cells are assigned.
        row.resize(static_cast<size_t>(m_cursor->columnCount()));
        for (int column = 0; column < m_cursor->columnCount(); ++column)
            row[static_cast<size_t>(column)] = m_cursor->value(column);
        return true;
    }

private:
    std::unique_ptr<RowCursor> m_cursor;
};

// The whole table held and sorted here, for a table whose key order the engine does not give.
class SortedRows final : public KeyedRows {
public:
    // Sorts row numbers instead of the rows themselves. The key indexes were found in the SELECT *
    // header, so this result must hold its columns in that same order.
    SortedRows(const TableSide& side, Table table)
        : m_rows(storedTable(side.database->database, table).value_or(QueryResult())) {
        m_order.resize(static_cast<size_t>(m_rows.rowCount()));
        std::iota(m_order.begin(), m_order.end(), 0);
        // Stable, so that rows with equal keys keep the order they were read in; compareGroup
        // pairs them by that position.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return compareKeys(
                       textOf(m_rows.cell(a, side.model)), textOf(m_rows.cell(a, side.supply)),
                       textOf(m_rows.cell(b, side.model)), textOf(m_rows.cell(b, side.supply))) < 0;
        });
    }

    bool next(Row& row) override {
        if (m_next == m_order.size())
            return false;
        const int source = m_order[m_next++];
        row.resize(static_cast<size_t>(m_rows.columnCount()));
        for (int column = 0; column < m_rows.columnCount(); ++column)
            row[static_cast<size_t>(column)] = m_rows.cell(source, column);
        return true;
    }

private:
    QueryResult m_rows;
    std::vector<int> m_order;
    size_t m_next = 0;
};

// Decided for each side on its own: one side may stream while the other is sorted in memory, and
// the merge still works because both deliver the order of compareKeys. The check costs one extra
// pass over the keys.
std::unique_ptr<KeyedRows> keyedRows(const TableSide& side, Table table) {
    if (engineOrdersAsReport(side))
        return std::make_unique<CursorRows>(side);
    return std::make_unique<SortedRows>(side, table);
}

// The rows of one model and supply on one side, in their stored order.
struct Group {
    QString model;
    QString supply;
    std::vector<Row> rows;
};

// Reads a side's rows a group of one model and supply at a time.
class Groups {
public:
    Groups(std::unique_ptr<KeyedRows> rows, const TableSide& side)
        : m_rows(std::move(rows)), m_model(side.model), m_supply(side.supply) {
        // One row is read ahead, so that the key of the next group is known before the group is
        // taken.
        m_pending = m_rows->next(m_row);
    }

    bool atEnd() const { return !m_pending; }
    // The keys are read from the pending row, so model(), supply() and take() may be called only
    // while atEnd() is false.
    const QString model() const { return textOf(m_row[static_cast<size_t>(m_model)]); }
    const QString supply() const { return textOf(m_row[static_cast<size_t>(m_supply)]); }

    Group take() {
        // The key is copied first, because the loop moves the pending row away.
        Group group{model(), supply(), {}};
        // m_pending is tested first: after the last row m_row has been moved from and has no cells
        // to read a key from.
        while (m_pending && model() == group.model && supply() == group.supply) {
            group.rows.push_back(std::move(m_row));
            m_pending = m_rows->next(m_row);
        }
        return group;
    }

private:
    std::unique_ptr<KeyedRows> m_rows;
    int m_model;
    int m_supply;
    Row m_row;
    bool m_pending = false;
};

// Compares the shared columns of one pair of rows; an empty result means the pair is the same and
// is not reported.
std::vector<ValueChange> changesOf(const TablePlan& plan, const Row& was, const Row& now) {
    std::vector<ValueChange> changes;
    for (const auto& [b, a] : plan.sharedColumns) {
        const DbValue& old = was[static_cast<size_t>(b)];
        const DbValue& fresh = now[static_cast<size_t>(a)];
        if (sameValue(old, fresh))
            continue;
        ValueChange change{plan.before.columns[b], old, fresh, std::nullopt, false};
        const std::optional<double> x = numberOf(old);
        const std::optional<double> y = numberOf(fresh);
        // Divided by the old value's size without its sign, so that a rise is positive for
        // negative values too: 200 to 210 gives +5, and -200 to -150 gives +25. An old value of 0
        // has no percentage.
        if (x && y && *x != 0)
            change.percent = (*y - *x) / std::abs(*x) * 100;
        change.price = isPriceColumn(plan.table, change.column);
        changes.push_back(change);
    }
    return changes;
}

QString signedPercent(double percent, const QLocale& locale) {
    const QString shown = formatNumber(percent, QStringLiteral("0.0"), locale);
    // The plus sign depends on the unrounded value, so a very small rise still gets one, and
    // exactly 0 gets none.
    return (percent > 0 ? QStringLiteral("+") : QString()) + shown + QStringLiteral(" %");
}

// The quotes tell an empty text, shown as "", from a null, shown as (nothing).
QString valueText(const DbValue& value, const QLocale& locale) {
    if (const std::optional<double> number = numberOf(value))
        return numberToText(*number, locale);
    if (std::holds_alternative<std::monostate>(value))
        return DiffTexts::tr("(nothing)");
    return u'"' + textOf(value) + u'"';
}

QString kindWord(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Added:
            // The second argument is the note that sets this short word apart for the translators.
            return DiffTexts::tr("added", "a row");
        case ChangeKind::Removed:
            return DiffTexts::tr("removed", "a row");
        case ChangeKind::Changed:
            break;
    }
    return DiffTexts::tr("changed", "a row");
}

QString rowText(const RowChange& row, const QLocale& locale) {
    QString text = kindWord(row.kind) % QStringLiteral(": ") % tableName(row.table) % u' ' %
                   row.model % QStringLiteral(", ") % row.supply % u'\n';
    for (const ValueChange& change : row.changes) {
        text += QStringLiteral("  ") % change.column % QStringLiteral(": ") %
                valueText(change.was, locale) % QStringLiteral(" -> ") %
                valueText(change.now, locale);
        if (change.percent)
            text += QStringLiteral(" (") % signedPercent(*change.percent, locale) % u')';
        text += u'\n';
    }
    return text;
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
    // Added and removed rows carry their key alone, without a "changes" member.
    if (row.kind != ChangeKind::Changed)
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

// The JSON document's rows arrays are two levels deep: each element is indented by this.
const QByteArray kElementIndent(8, ' ');

// An element of a rows array as the indented document writes it, without its line end.
QByteArray jsonElement(const RowChange& row) {
    QByteArray element = QJsonDocument(jsonRow(row)).toJson(QJsonDocument::Indented);
    // The indented form ends with a line end; it has to go before the lines are indented, or the
    // element would end in an extra line of spaces.
    element.chop(1);
    element.prepend(kElementIndent);
    // Line ends inside a text are escaped in JSON, so the newlines found here are all layout and
    // the values stay untouched.
    element.replace("\n", QByteArray("\n" + kElementIndent));
    return element;
}

// Bytes handed on in pieces of a useful size.
class PieceWriter {
public:
    // Gathers bytes until at least 64 KiB are held, then hands them on as one piece, which can be
    // larger when a long addition crosses the limit. Nothing is flushed on destruction, so the
    // owner must call flush() at the end.
    explicit PieceWriter(std::function<void(const QByteArray&)> write)
        : m_write(std::move(write)) {}

    void add(const QByteArray& bytes) {
        m_piece += bytes;
        if (m_piece.size() >= kPiece)
            flush();
    }
    void flush() {
        // The receiver is never called with an empty piece.
        if (!m_piece.isEmpty())
            m_write(m_piece);
        m_piece.clear();
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;
    std::function<void(const QByteArray&)> m_write;
    QByteArray m_piece;
};

// The rows of one JSON array kept in a temporary file until the document is written: the
// document lists all added rows, then all changed ones, then all removed.
class JsonRows {
public:
    // The writer's callback holds this object's address, so the object has to stay where it was
    // made; DiffReport keeps the three in a fixed array.
    JsonRows() : m_writer([this](const QByteArray& bytes) { spool(bytes); }) {}

    void add(const RowChange& row) {
        // The separator goes before each element but the first, so the spooled text ends without a
        // comma and fits straight between the brackets of the array.
        if (m_count++ > 0)
            m_writer.add(",\n");
        m_writer.add(jsonElement(row));
    }
    int count() const { return m_count; }

    void copyTo(PieceWriter& out) {
        // The last rows may still be in the writer. After this flush a file that is not open means
        // that there were no rows.
        m_writer.flush();
        if (!m_file.isOpen())
            return;
        // Writing left the position at the end; reading starts again from the beginning.
        m_file.seek(0);
        while (!m_file.atEnd()) out.add(m_file.read(1 << 16));
    }

private:
    void spool(const QByteArray& bytes) {
        // The file is made when the first piece arrives, so a kind of change that does not occur
        // costs no file.
        if (!m_file.isOpen() && !m_file.open())
            throw failed();
        if (m_file.write(bytes) != bytes.size())
            throw failed();
    }
    CatalogueError failed() const {
        return CatalogueError(
            DiffTexts::tr("a temporary file could not be written: %1").arg(m_file.errorString()));
    }

    QTemporaryFile m_file;
    PieceWriter m_writer;
    int m_count = 0;
};

// The report, written as the row changes come in key order.
class DiffReport {
public:
    DiffReport(DiffFormat format, const QLocale& locale,
               const std::function<void(const QByteArray&)>& write, QStringList notes)
        : m_format(format), m_locale(locale), m_out(write), m_notes(std::move(notes)) {
        // In the text form the notes come before the rows; in JSON they are a member of the
        // document, written by finish().
        if (m_format == DiffFormat::Text) {
            for (const QString& note : m_notes) m_out.add((note + u'\n').toUtf8());
        }
    }

    void add(const RowChange& row) {
        switch (row.kind) {
            case ChangeKind::Added:
                ++m_added;
                break;
            case ChangeKind::Removed:
                ++m_removed;
                break;
            case ChangeKind::Changed:
                ++m_changed;
                break;
        }
        // Counts changed price values, not rows: a row with two new prices adds 2. A price without
        // a percentage is counted but not collected, so the median can rest on fewer values than
        // the count shows.
        for (const ValueChange& change : row.changes) {
            if (!change.price)
                continue;
            ++m_pricesChanged;
            if (change.percent)
                m_percents.push_back(*change.percent);
        }
        if (m_format == DiffFormat::Text)
            m_out.add(rowText(row, m_locale).toUtf8());
        else
            m_json[static_cast<size_t>(row.kind)].add(row);
    }

    // Writes the rest; true when the databases differ.
    bool finish() {
        // To be called once, after the last add().
        const std::optional<double> median = medianPercent();
        if (m_format == DiffFormat::Text)
            m_out.add((summaryText(median, m_locale) + u'\n').toUtf8());
        else
            writeJson(median);
        m_out.flush();
        return m_added + m_removed + m_changed > 0 || !m_notes.isEmpty();
    }

private:
    // Finds the median without a full sort, reordering m_percents on the way. For 4, 1, 3, 2 the
    // middle index is 2 and the upper value 3; the largest of the two before it is 2, giving 2.5.
    // For an odd count such as 5, 1, 3 the middle value 3 is the result.
    std::optional<double> medianPercent() {
        if (m_percents.empty())
            return std::nullopt;
        const size_t middle = m_percents.size() / 2;
        std::nth_element(m_percents.begin(), m_percents.begin() + middle, m_percents.end());
        const double upper = m_percents[middle];
        if (m_percents.size() % 2 == 1)
            return upper;
        // nth_element has put no larger value before the middle, so the largest there is the lower
        // of the two middle values.
        const double lower = *std::max_element(m_percents.begin(), m_percents.begin() + middle);
        return (lower + upper) / 2;
    }

    // "12 added, 3 removed, 40 changed, 214 prices changed, median +4.0 %".
    QString summaryText(const std::optional<double>& median, const QLocale& locale) const {
        QString text = DiffTexts::tr("%1 added, %2 removed, %3 changed, %4 prices changed")
                           .arg(m_added)
                           .arg(m_removed)
                           .arg(m_changed)
                           .arg(m_pricesChanged);
        if (median)
            text += DiffTexts::tr(", median %1").arg(signedPercent(*median, locale));
        return text;
    }

    // The document as Qt writes it, each rows array streamed in where a stand-in element holds
    // its place.
    void writeJson(const std::optional<double>& median) {
        // In the order of ChangeKind, because the same index picks the spooled rows in m_json; a
        // change in one needs the same change in the other.
        const std::array<QString, 3> arrays{QStringLiteral("added"), QStringLiteral("removed"),
                                            QStringLiteral("changed")};
        QJsonObject object;
        for (size_t kind = 0; kind < arrays.size(); ++kind) {
            QJsonArray rows;
            if (m_json[kind].count() > 0)
                rows.append(standIn(kind));
            object.insert(arrays[kind], rows);
        }
        const QJsonObject summary{
            {QStringLiteral("added"), m_added},
            {QStringLiteral("removed"), m_removed},
            {QStringLiteral("changed"), m_changed},
            {QStringLiteral("pricesChanged"), m_pricesChanged},
            {QStringLiteral("medianPriceChange"),
             median ? QJsonValue(*median) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("text"), summaryText(median, QLocale::c())},
        };
        object.insert(QStringLiteral("notes"), QJsonArray::fromStringList(m_notes));
        object.insert(QStringLiteral("summary"), summary);
        QByteArray document = QJsonDocument(object).toJson(QJsonDocument::Indented);

        // The stand-ins in the order the document holds them.
        std::vector<std::pair<qsizetype, size_t>> places;
        for (size_t kind = 0; kind < arrays.size(); ++kind) {
            if (m_json[kind].count() == 0)
                continue;
            const QByteArray line = kElementIndent + '"' + standIn(kind).toUtf8() + '"';
            places.emplace_back(document.indexOf(line), kind);
        }
        // QJsonObject writes its keys sorted, so "changed" comes before "removed" although its
        // kind is the higher number. The copying below moves forward only and needs the places by
        // position.
        std::sort(places.begin(), places.end());
        qsizetype from = 0;
        for (const auto& [at, kind] : places) {
            m_out.add(document.mid(from, at - from));
            m_json[kind].copyTo(m_out);
            from = at + kElementIndent.size() + standIn(kind).size() + 2;
        }
        m_out.add(document.mid(from));
    }

    // A text that no other line of the document can be: the rows arrays hold objects, and the
    // notes at the same depth begin with a table's name.
    static QString standIn(size_t kind) { return QStringLiteral("@rows %1").arg(kind); }

    DiffFormat m_format;
    QLocale m_locale;
    PieceWriter m_out;
    QStringList m_notes;
    std::array<JsonRows, 3> m_json;  // by ChangeKind
    int m_added = 0;
    int m_removed = 0;
    int m_changed = 0;
    int m_pricesChanged = 0;
    std::vector<double> m_percents;  // of the prices with an old value
};

// One model and supply: its rows in both databases paired by occurrence, the unpaired ones added
// or removed; added first, then removed, then changed, each in its database's stored order.
void compareGroup(const TablePlan& plan, const Group& was, const Group& now, DiffReport& report) {
    // The side without this key is an empty Group whose model and supply are empty too, so the key
    // is taken from the side that has rows.
    const QString& model = was.rows.empty() ? now.model : was.model;
    const QString& supply = was.rows.empty() ? now.supply : was.supply;
    // Pairing is by position alone: if the rows of one key held 10, 20, 30 and now hold 20, 30,
    // the third is reported as removed and the first two as changed, 10 to 20 and 20 to 30.
    const size_t pairs = std::min(was.rows.size(), now.rows.size());
    for (size_t row = pairs; row < now.rows.size(); ++row)
        report.add({ChangeKind::Added, plan.table, model, supply, {}});
    for (size_t row = pairs; row < was.rows.size(); ++row)
        report.add({ChangeKind::Removed, plan.table, model, supply, {}});
    for (size_t row = 0; row < pairs; ++row) {
        std::vector<ValueChange> changes = changesOf(plan, was.rows[row], now.rows[row]);
        if (!changes.empty())
            report.add({ChangeKind::Changed, plan.table, model, supply, std::move(changes)});
    }
}

// A merge of two sorted sequences. With models A, C before and B, C after, A is taken alone and
// reported as removed, then B alone as added, then both C groups are compared.
void compareTable(const TablePlan& plan, DiffReport& report) {
    Groups before(keyedRows(plan.before, plan.table), plan.before);
    Groups after(keyedRows(plan.after, plan.table), plan.after);
    while (!before.atEnd() || !after.atEnd()) {
        // A side that has ended is not asked for its key; the other side's remaining groups are
        // taken one by one.
        const int order = before.atEnd()  ? 1
                          : after.atEnd() ? -1
                                          : compareKeys(before.model(), before.supply(),
                                                        after.model(), after.supply());
        const Group was = order <= 0 ? before.take() : Group{};
        const Group now = order >= 0 ? after.take() : Group{};
        compareGroup(plan, was, now, report);
    }
}

}  // namespace

bool writeDiff(const NamedDatabase& before, const NamedDatabase& after, DiffFormat format,
               const QLocale& locale, const std::function<void(const QByteArray&)>& write) {
    QStringList notes;
    std::vector<TablePlan> plans;
    // The plans are made for all tables before the report exists, because the text report writes
    // the notes of every table ahead of the first row.
    for (const Table table : allTables()) plans.push_back(planOf(before, after, table, notes));
    DiffReport report(format, locale, write, notes);
    for (const TablePlan& plan : plans) compareTable(plan, report);
    return report.finish();
}

}  // namespace tav::catalogue
