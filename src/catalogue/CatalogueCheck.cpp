/*
 * Turns the rows of a catalogue table, from a CSV file or an open database, into typed values and
 * collects a problem for whatever breaks the column rules. Both readers map the header once, then
 * hand each record to readRow, which differs between them only in its cell function (csvCell or
 * databaseCell). Checks of a single cell happen during that reading; RowChecks then takes the
 * finished rows and compares cells with each other, with earlier rows and with the picture folder.
 * RowChecks remembers what it has seen, so one object serves one table and is given the rows in
 * their order. Faulty data is reported in the problem lists, and reading goes on.
 */
#include "CatalogueCheck.h"

#include "CatalogueExport.h"
#include "CatalogueNumbers.h"
#include "CsvReader.h"
#include "PictureRules.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace tav::catalogue {

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// The messages of the checks, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CatalogueCheck)
};

// Translated under the context CatalogueRules, where the meanings are looked up, and not under the
// context of Texts.
QString meaningOf(const ColumnRule& rule) {
    return QCoreApplication::translate("CatalogueRules", rule.meaning);
}

// The problem of a number outside its column's range, if any.
std::optional<QString> rangeProblem(const ColumnRule& rule, double value) {
    // The number fills %1 and the meaning %2 in one arg() call, so a "%" inside either of them is
    // not taken for a placeholder.
    const auto problem = [&](const QString& limit) -> QString {
        return limit.arg(fileNumber(value), meaningOf(rule));
    };
    // The three lower limits differ at their edges: 0 fails AboveZero but passes Zero, and 0.5
    // passes both but fails One. A NaN would slip through all these comparisons, which is why
    // numberValue turns it away first.
    if (rule.lowest == Lowest::AboveZero && value <= 0)
        return problem(Texts::tr("%1 must be more than 0 (%2)"));
    if (rule.lowest == Lowest::Zero && value < 0)
        return problem(Texts::tr("%1 must not be negative (%2)"));
    if (rule.lowest == Lowest::One && value < 1)
        return problem(Texts::tr("%1 must be at least 1 (%2)"));
    // The upper limit holds for every number column, whatever its lower limit.
    if (value > kLargestFigure)
        return Texts::tr("%1 must be at most %2 (%3)")
            .arg(fileNumber(value), fileNumber(kLargestFigure), meaningOf(rule));
    return std::nullopt;
}

// A number for a number column: typed as the column stores it, or the problem.
struct CellValue {
    // Nothing when a number could not be used; a text keeps its value here even beside a problem.
    DbValue value;
    std::optional<QString> problem;
};

CellValue numberValue(const ColumnRule& rule, double number) {
    if (!std::isfinite(number))
        return {{}, Texts::tr("not a finite number (%1)").arg(meaningOf(rule))};
    if (rule.kind == Kind::WholeNumber && number != std::floor(number)) {
        return {
            {},
            Texts::tr("%1 is not a whole number (%2)").arg(fileNumber(number), meaningOf(rule))};
    }
    if (const std::optional<QString> problem = rangeProblem(rule, number))
        return {{}, problem};
    if (rule.kind == Kind::WholeNumber)
        return {static_cast<qint64>(number), std::nullopt};
    return {number, std::nullopt};
}

// A cell of blanks alone counts as empty and gets its own message, so that it is not reported as a
// text that fails to read as a number.
CellValue numberCell(const ColumnRule& rule, const QString& text) {
    if (QStringView(text).trimmed().isEmpty())
        return {{}, Texts::tr("empty, but %1 is a number").arg(meaningOf(rule))};
    const std::optional<double> number = cellNumber(text);
    if (!number)
        return {{}, Texts::tr("%1 is not a number (%2)").arg(quoted(text), meaningOf(rule))};
    return numberValue(rule, *number);
}

// Reports only the first problem found. The empty check has to stay first, since front() and
// back() need at least one character.
std::optional<QString> modelCodeProblem(const QString& text) {
    if (text.isEmpty())
        return Texts::tr("empty: every row needs its model code");
    if (text.front().isSpace() || text.back().isSpace())
        return Texts::tr("%1 begins or ends with a blank").arg(quoted(text));
    // In a LIKE pattern "%" stands for any run of characters and "_" for any single one, so a
    // lookup for "A_1" would also find "AB1".
    for (const QChar wildcard : {u'%', u'_'}) {
        if (text.contains(wildcard)) {
            return Texts::tr("%1 holds \"%2\", which the model lookups (LIKE) read as a wildcard")
                .arg(quoted(text), wildcard);
        }
    }
    return std::nullopt;
}

// The supply has to fit exactly one frequency. By the patterns quoted in the messages "400V/50Hz"
// fits only the first, "50/60Hz" fits both, and so does "450V/60Hz", because the 50 may stand
// inside the voltage. Blanks at the ends are looked at last, so a text that fits neither or both
// is reported for that alone.
std::optional<QString> supplyProblem(const QString& text) {
    if (text.isEmpty())
        return Texts::tr("empty: every row needs its power supply");
    const bool fifty = supplyMatches(text, u"50");
    const bool sixty = supplyMatches(text, u"60");
    if (!fifty && !sixty) {
        return Texts::tr("%1 matches neither '%2' nor '%3', so the row is never listed")
            .arg(quoted(text), QStringLiteral("%50%Hz"), QStringLiteral("%60%Hz"));
    }
    if (fifty && sixty) {
        return Texts::tr("%1 matches both '%2' and '%3', so the row is listed at either frequency")
            .arg(quoted(text), QStringLiteral("%50%Hz"), QStringLiteral("%60%Hz"));
    }
    if (text.front().isSpace() || text.back().isSpace())
        return Texts::tr("%1 begins or ends with a blank").arg(quoted(text));
    return std::nullopt;
}

CellValue textCell(const ColumnRule& rule, const QString& text) {
    std::optional<QString> problem;
    if (rule.kind == Kind::ModelCode)
        problem = modelCodeProblem(text);
    else if (rule.kind == Kind::Supply)
        problem = supplyProblem(text);
    else if (rule.kind == Kind::FinCode && !finCodes().contains(text))
        problem = Texts::tr("%1 is not a fin code of the air-off table (%2)")
                      .arg(quoted(text), finCodes().join(QStringLiteral(", ")));
    // The text is returned along with its problem, so the checks across cells and rows can still
    // use a code or supply that has been reported.
    return {text, problem};
}

CellValue csvCell(const ColumnRule& rule, const QString& text) {
    return isNumeric(rule.kind) ? numberCell(rule, text) : textCell(rule, text);
}

// A stored value: a number column takes numbers only, since the queries' arithmetic reads a
// text by its leading digits ("1,5" as 1); a text column takes texts (and numbers as texts).
CellValue databaseCell(const ColumnRule& rule, const DbValue& value) {
    if (std::holds_alternative<QByteArray>(value))
        return {{}, Texts::tr("holds bytes, not %1").arg(meaningOf(rule))};
    // A NULL is treated as an empty cell, so it gets the same messages as an empty cell of a CSV
    // file.
    if (std::holds_alternative<std::monostate>(value)) {
        if (isNumeric(rule.kind))
            return numberCell(rule, QString());
        return textCell(rule, QString());
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        if (!isNumeric(rule.kind))
            return textCell(rule, *text);
        return {{},
                Texts::tr("%1 is a text, not a number (%2)").arg(quoted(*text), meaningOf(rule))};
    }
    // Bytes, nothing and texts have been dealt with above, so what is not a qint64 here is read as
    // a double.
    const double number = std::holds_alternative<qint64>(value)
                              ? static_cast<double>(std::get<qint64>(value))
                              : std::get<double>(value);
    if (isNumeric(rule.kind))
        return numberValue(rule, number);
    // A whole number in a text column is printed from the qint64 itself, because a double holds
    // integers exactly only up to 2^53.
    return textCell(rule, std::holds_alternative<qint64>(value)
                              ? QString::number(std::get<qint64>(value))
                              : fileNumber(number));
}

// Maps the header's names to the table's columns; the problems of the header go to `problems`.
std::vector<int> mapHeader(Table table, const QStringList& names, const QString& where,
                           std::vector<bool>& present, std::vector<Problem>& problems) {
    const std::vector<const ColumnRule*>& columns = columnsOf(table);
    present.assign(columns.size(), false);
    std::vector<int> mapping;
    // The mapping gets one entry for each header cell, -1 for a name that cannot be used, so
    // positions in it keep matching positions in the rows. Three names of which the second is
    // unknown give {first, -1, third}, and readRow skips the second cell of each row.
    for (qsizetype cell = 0; cell < names.size(); ++cell) {
        const QString name = names[cell].trimmed();
        const int column = columnIndex(table, name);
        if (column < 0) {
            problems.push_back({where, 1,
                                name.isEmpty() ? Texts::tr("cell %1").arg(cell + 1) : name,
                                Texts::tr("not a column of the %1 table").arg(tableName(table))});
        } else if (present[static_cast<size_t>(column)]) {
            // The first appearance keeps the column; the repeated one is mapped to -1, so its
            // cells never overwrite the values of the first.
            problems.push_back({where, 1, name, Texts::tr("the column appears twice")});
        } else {
            present[static_cast<size_t>(column)] = true;
            mapping.push_back(column);
            continue;
        }
        mapping.push_back(-1);
    }
    // Missing columns come after the problems of the names, in the table's own column order.
    for (size_t column = 0; column < columns.size(); ++column) {
        if (!present[column])
            problems.push_back({where, 1, QLatin1String(columns[column]->name),
                                Texts::tr("the column is missing")});
    }
    return mapping;
}

// Reads one record's cells into a row.
template <class Cells, class ReadCell>
CatalogueRow readRow(Table table, int line, const Cells& cells, qsizetype cellCount,
                     const std::vector<int>& mapping, const QString& where,
                     std::vector<Problem>& problems, ReadCell readCell) {
    const std::vector<const ColumnRule*>& columns = columnsOf(table);
    CatalogueRow row;
    row.line = line;
    // Sized for all the table's columns, not for the cells read, so callers can index by column
    // even when the source lacks one or the row is short; such values stay nothing.
    row.values.resize(columns.size());
    const qsizetype mapped = static_cast<qsizetype>(mapping.size());
    // The smaller count bounds both `cells` and `mapping`, whichever of the two is longer.
    for (qsizetype cell = 0; cell < std::min(cellCount, mapped); ++cell) {
        const int column = mapping[static_cast<size_t>(cell)];
        if (column < 0)
            continue;
        const ColumnRule& rule = *columns[static_cast<size_t>(column)];
        CellValue read = readCell(rule, cells[cell]);
        if (read.problem)
            problems.push_back({where, line, QLatin1String(rule.name), *read.problem});
        row.values[static_cast<size_t>(column)] = std::move(read.value);
    }
    // A short row is reported once, at the first column it lacks, not once for each missing cell.
    // With a header of 5 cells and a row of 3, mapping[3] names the fourth header cell, and the
    // message gives 3 and 5. If that header cell has no column, its number stands in.
    if (cellCount < mapped) {
        const int first = mapping[static_cast<size_t>(cellCount)];
        problems.push_back({where, line,
                            first >= 0 ? QLatin1String(columns[static_cast<size_t>(first)]->name)
                                       : Texts::tr("cell %1").arg(cellCount + 1),
                            Texts::tr("the row ends here: it has %1 cells, the header %2")
                                .arg(cellCount)
                                .arg(mapped)});
    } else if (cellCount > mapped) {
        // Cells beyond the header have no column, so they are reported once, at the first of them,
        // and not read.
        problems.push_back(
            {where, line, Texts::tr("cell %1").arg(mapped + 1),
             Texts::tr("the row has %1 cells, the header %2").arg(cellCount).arg(mapped)});
    }
    return row;
}

// Folds only A to Z, as SQLite's LIKE does by default. QString::toLower would also fold letters
// such as "Ä", and would join codes that the lookups keep apart.
QString asciiLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lower;
}

// Anything but a text, including nothing, becomes an empty string, which the callers take as no
// code or no supply.
QString textOf(const DbValue& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

// A row whose supply is of one frequency needs the motor speed of that frequency: the queries
// leave out a row whose speed is 0.
std::optional<Problem> speedProblem(Table table, const QString& where, const CatalogueRow& row) {
    const QString supply = textOf(row.values[columnOfKind(table, Kind::Supply)]);
    const bool fifty = supplyMatches(supply, u"50");
    const bool sixty = supplyMatches(supply, u"60");
    if (fifty == sixty)
        return std::nullopt;  // no frequency, or both: the supply's own problem
    // Only the speed of the supply's own frequency counts: for "400V/50Hz" a 50 Hz speed of 0 is a
    // problem, while the 60 Hz speed may be 0.
    const int column = columnOfRole(table, fifty ? Role::Speed50Hz : Role::Speed60Hz);
    const std::optional<double> speed = numberOf(row.values[static_cast<size_t>(column)]);
    // A speed that is nothing was reported when its cell was read, so only a stored 0 is reported
    // here.
    if (!speed || *speed != 0)
        return std::nullopt;
    return Problem{where, row.line, QLatin1String(columnsOf(table)[column]->name),
                   Texts::tr("0, but the supply \"%1\" is a %2 Hz supply: its motor speed "
                             "is needed, or the row is never listed")
                       .arg(supply, fifty ? QStringLiteral("50") : QStringLiteral("60"))};
}

}  // namespace

QString Problem::text() const {
    QString out = where;
    if (line > 0)
        out += u':' + QString::number(line);
    out += QStringLiteral(": ");
    if (!column.isEmpty())
        out += column + QStringLiteral(": ");
    return out + what;
}

std::optional<double> cellNumber(const QString& text) {
    return fileNumberReading(text);
}

CsvTableReader::CsvTableReader(Table table, QIODevice& input, const QString& where)
    : m_table(table), m_where(where), m_reader(input) {
    const std::optional<cli::CsvRecord> header = m_reader.next();
    if (!header) {
        // Without a header no column counts as present, and m_mapping stays empty, which next()
        // takes as the end of the file.
        m_present.assign(columnsOf(table).size(), false);
        m_headerProblems.push_back(
            {where, 1, {}, Texts::tr("the file is empty: a header of column names is needed")});
        return;
    }
    // A fault in the header record does not stop the reading: the names it gave are still mapped
    // below.
    if (!header->fault.isEmpty())
        m_headerProblems.push_back({where, header->line, {}, header->fault});
    m_mapping = mapHeader(table, header->cells, where, m_present, m_headerProblems);
    // The names' problems are on line 1, the record's own on the line it starts on.
    sortProblems(m_headerProblems);
}

std::optional<CatalogueRow> CsvTableReader::next(std::vector<Problem>& problems) {
    if (m_mapping.empty())
        return std::nullopt;  // an empty file
    const std::optional<cli::CsvRecord> record = m_reader.next();
    if (!record)
        return std::nullopt;
    // A record with a fault is still read into a row, so its cells are checked too and the line
    // may get several problems.
    if (!record->fault.isEmpty())
        problems.push_back({m_where, record->line, {}, record->fault});
    return readRow(m_table, record->line, record->cells, record->cells.size(), m_mapping, m_where,
                   problems, csvCell);
}

ReadTable readCsvTable(Table table, const QByteArray& bytes, const QString& where) {
    QBuffer input;
    // The data has to be set before the buffer is opened, since QBuffer does not accept new data
    // while open.
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    CsvTableReader reader(table, input, where);
    ReadTable read;
    read.data.table = table;
    read.data.where = where;
    read.data.present = reader.present();
    read.problems = reader.headerProblems();
    // The rows' problems are added to the list that already holds the header's, so the header's
    // come first.
    while (std::optional<CatalogueRow> row = reader.next(read.problems))
        read.data.rows.push_back(std::move(*row));
    return read;
}

DatabaseTableReader::DatabaseTableReader(Table table, const ProductDatabase& database,
                                         const QString& file)
    : m_table(table), m_where(file + u':' + tableName(table)) {
    std::optional<StoredRows> rows = StoredRows::of(database, table);
    if (!rows) {
        m_present.assign(columnsOf(table).size(), false);
        m_headerProblems.push_back(
            {file, 0, {}, Texts::tr("the table %1 is missing").arg(tableName(table))});
        return;
    }
    m_rows = std::make_unique<StoredRows>(std::move(*rows));
    m_mapping = mapHeader(table, m_rows->columns(), m_where, m_present, m_headerProblems);
    // One buffer with a place for each stored column, sized here and refilled by every call of
    // next().
    m_cells.resize(static_cast<size_t>(m_rows->columns().size()));
}

DatabaseTableReader::~DatabaseTableReader() = default;

std::optional<CatalogueRow> DatabaseTableReader::next(std::vector<Problem>& problems) {
    if (!m_rows)
        return std::nullopt;
    // The page is used up, or none has been fetched yet, when the next row's index equals the row
    // count. The next page then replaces it and the index starts again at 0; an empty page means
    // the table has ended.
    if (m_inPage == m_page.rowCount()) {
        m_page = m_rows->next();
        m_inPage = 0;
        if (m_page.isEmpty())
            return std::nullopt;
    }
    for (size_t column = 0; column < m_cells.size(); ++column)
        m_cells[column] = m_page.cell(m_inPage, static_cast<int>(column));
    ++m_inPage;
    return readRow(m_table, ++m_line, m_cells, static_cast<qsizetype>(m_cells.size()), m_mapping,
                   m_where, problems, databaseCell);
}

ReadTable readDatabaseTable(Table table, const ProductDatabase& database, const QString& file) {
    DatabaseTableReader reader(table, database, file);
    ReadTable read;
    read.data.table = table;
    read.data.where = reader.where();
    read.data.present = reader.present();
    read.problems = reader.headerProblems();
    while (std::optional<CatalogueRow> row = reader.next(read.problems))
        read.data.rows.push_back(std::move(*row));
    return read;
}

// The folder's pictures, each looked up once.
class RowChecks::Pictures {
public:
    explicit Pictures(const QString& folder) : m_folder(folder) {}

    // Whether the picture chosen for the model is missing, the first time the two are asked
    // about; a missing picture is reported once for each model that chooses it.
    bool missingFirstTime(const QString& code, const QString& picture) {
        // The file system is asked once for each picture name; later rows with the same picture
        // use the remembered answer.
        auto found = m_known.constFind(picture);
        if (found == m_known.constEnd())
            found =
                m_known.insert(picture, QFileInfo::exists(m_folder.filePath(picture + u".jpg")));
        if (*found)
            return false;
        // The line break keeps the two parts apart: without it, code "AB" with picture "C" and
        // code "A" with picture "BC" would be the same entry. Letter case counts here, unlike in
        // the key for repeated rows.
        const QString pair = code % u'\n' % picture;
        if (m_reported.contains(pair))
            return false;
        m_reported.insert(pair);
        return true;
    }
    QString shown() const { return QDir::toNativeSeparators(m_folder.path()); }

private:
    QDir m_folder;
    QHash<QString, bool> m_known;
    QSet<QString> m_reported;
};

// The first line of each key, kept as a 64-bit fingerprint of the key and the line, twelve bytes
// a key in an open-addressing table, so that a million rows cost about 24 MB instead of the keys'
// texts. Two different keys share a fingerprint with a chance of about n² / 2^65 (one in 30
// million at a million rows), which would report a row as repeated that is not.
class RowChecks::FirstLines {
public:
    // The line the key was first seen on; nothing the first time, when the line is kept.
    std::optional<int> firstOrKeep(QStringView key, int line) {
        // Grows before the table would be more than three quarters full. At 1024 slots the 768th
        // key still fits (768 * 4 = 1024 * 3), and the 769th doubles the table. The empty table of
        // a new object grows on the first call. The free slots this leaves are what ends the
        // search in place().
        if ((m_count + 1) * 4 > m_fingerprints.size() * 3)
            grow();
        const quint64 fingerprint = std::max<quint64>(qHash(key, 0), 1);  // 0 marks a free slot
        const size_t slot = place(fingerprint);
        // An equal fingerprint is taken as the same key. The kept line is not replaced, so later
        // repeats also point to the first one.
        if (m_fingerprints[slot] == fingerprint)
            return m_lines[slot];
        m_fingerprints[slot] = fingerprint;
        m_lines[slot] = line;
        ++m_count;
        return std::nullopt;
    }

private:
    // The slot holding the fingerprint, or the free one where it goes.
    size_t place(quint64 fingerprint) const {
        // The mask works as a remainder only because the size is a power of two, which grow()
        // keeps by starting at 1024 and doubling. A taken slot leads to the next, and slot 1023 of
        // 1024 wraps round to 0.
        const size_t mask = m_fingerprints.size() - 1;
        size_t slot = fingerprint & mask;
        while (m_fingerprints[slot] != 0 && m_fingerprints[slot] != fingerprint)
            slot = (slot + 1) & mask;
        return slot;
    }

    void grow() {
        std::vector<quint64> fingerprints(std::max<size_t>(1024, m_fingerprints.size() * 2), 0);
        std::vector<int> lines(fingerprints.size());
        // After the swaps the members are the new, empty table and the locals hold the old one, so
        // place() below already searches the new slots.
        fingerprints.swap(m_fingerprints);
        lines.swap(m_lines);
        for (size_t i = 0; i < fingerprints.size(); ++i) {
            if (fingerprints[i] == 0)
                continue;
            // Each entry has to be placed again because its slot depends on the size: fingerprint
            // 1029 starts at slot 5 of 1024, but at slot 1029 of 2048. The number of keys stays
            // the same, so m_count is left alone.
            const size_t slot = place(fingerprints[i]);
            m_fingerprints[slot] = fingerprints[i];
            m_lines[slot] = lines[i];
        }
    }

    std::vector<quint64> m_fingerprints;
    // Runs parallel to m_fingerprints; an entry means something only where the fingerprint is not
    // 0.
    std::vector<int> m_lines;
    size_t m_count = 0;
};

// `present` is indexed directly by column, so it needs an entry for each of the table's columns,
// as the readers provide. The speeds are checked only when all three columns exist; a missing one
// is already a problem of the header.
RowChecks::RowChecks(Table table, const QString& where, const std::vector<bool>& present,
                     const QString& pictureFolder)
    : m_table(table),
      m_where(where),
      m_speedsChecked(present[columnOfKind(table, Kind::Supply)] &&
                      present[columnOfRole(table, Role::Speed50Hz)] &&
                      present[columnOfRole(table, Role::Speed60Hz)]),
      m_firstLines(std::make_unique<FirstLines>()) {
    if (!pictureFolder.isEmpty())
        m_pictures = std::make_unique<Pictures>(pictureFolder);
}

// Defined here, where FirstLines and Pictures are complete types, because unique_ptr needs that to
// delete them.
RowChecks::~RowChecks() = default;

// `row` must hold a value for every column of the table, as readRow makes it. The speed check
// comes before the early return for an empty code, so a row without a code is still checked for
// its speed.
void RowChecks::check(const CatalogueRow& row, std::vector<Problem>& problems) {
    if (m_speedsChecked) {
        if (std::optional<Problem> problem = speedProblem(m_table, m_where, row))
            problems.push_back(*problem);
    }
    const int model = columnOfKind(m_table, Kind::ModelCode);
    const QString code = textOf(row.values[model]);
    // An empty code was reported on reading, or its column is missing from the header; comparing
    // such rows would only report them as repeats of each other.
    if (code.isEmpty())
        return;
    const QString modelName = QLatin1String(columnsOf(m_table)[model]->name);
    const QString supply = textOf(row.values[columnOfKind(m_table, Kind::Supply)]);
    const QString key = asciiLower(code) % u'\n' % asciiLower(supply);
    if (const std::optional<int> first = m_firstLines->firstOrKeep(key, row.line)) {
        problems.push_back({m_where, row.line, modelName,
                            Texts::tr("%1 with the supply \"%2\" is already on line %3 "
                                      "(the lookups match without regard to case)")
                                .arg(code, supply)
                                .arg(*first)});
    }
    if (!m_pictures)
        return;
    const std::optional<double> fans =
        numberOf(row.values[columnOfRole(m_table, Role::FanQuantity)]);
    // The fan quantity goes to the picture rules as a whole number's text, "2" for 2, or as an
    // empty text when the row has none.
    const QString picture = choosePicture(
        code, pathOf(m_table), fans ? QString::number(static_cast<qint64>(*fans)) : QString());
    if (m_pictures->missingFirstTime(code, picture)) {
        problems.push_back({m_where, row.line, modelName,
                            Texts::tr("the picture %1.jpg chosen for %2 is not in %3")
                                .arg(picture, code, m_pictures->shown())});
    }
}

// Returns only the problems found across cells and rows; those of single cells are in the
// ReadTable that came with the data.
std::vector<Problem> checkRows(const TableData& data, const QString& pictureFolder) {
    std::vector<Problem> problems;
    RowChecks checks(data.table, data.where, data.present, pictureFolder);
    for (const CatalogueRow& row : data.rows) checks.check(row, problems);
    return problems;
}

void sortProblems(std::vector<Problem>& problems) {
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

}  // namespace tav::catalogue
