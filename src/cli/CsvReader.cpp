/*
 * Splits CSV bytes into records of decoded cells and writes single cells back in the same quoting.
 * The constructor does all the reading: it chooses the separator from the first record, then lets
 * Splitter cut one raw record after another, and decoded() turns each into text and notes what is
 * wrong with it. Faults are stored in the record and not thrown, so the records before and after a
 * bad cell stay usable.
 */
#include "CsvReader.h"

#include <QStringDecoder>

#include <algorithm>

namespace tav::cli {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// The cells of one record as bytes, before decoding.
struct RawRecord {
    int line = 0;
    std::vector<QByteArray> cells;
    bool unclosedQuote = false;
};

qsizetype startOf(const QByteArray& bytes) {
    return bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

bool allEmpty(const std::vector<QByteArray>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const QByteArray& cell) { return cell.isEmpty(); });
}

// Separators, quotes and line ends are ASCII, so the bytes can be split before decoding: no
// byte of a multi-byte UTF-8 sequence is ASCII.
class Splitter {
public:
    // Keeps a reference to the bytes, so they must outlive the Splitter.
    Splitter(const QByteArray& bytes, qsizetype start, char separator)
        : m_bytes(bytes), m_pos(start), m_separator(separator) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // Quotes are dropped and only switch the mode, so "5"" pipe" becomes 5" pipe. Breaks inside
    // quotes still count as lines, which keeps the line of later records right. The last cell is
    // added after the loop, so a record has at least one cell and needs no line break at the end
    // of the file.
    RawRecord next() {
        RawRecord record;
        record.line = m_line;
        QByteArray cell;
        bool quoted = false;
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes[m_pos++];
            if (quoted) {
                if (c == '"' && peek() == '"') {
                    cell += '"';
                    ++m_pos;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n')
                        ++m_line;
                    cell += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == m_separator) {
                record.cells.push_back(cell);
                cell.clear();
            } else if (c == '\n' || (c == '\r' && peek() == '\n')) {
                if (c == '\r')
                    ++m_pos;
                ++m_line;
                break;
            } else {
                cell += c;
            }
        }
        record.cells.push_back(cell);
        record.unclosedQuote = quoted;
        return record;
    }

private:
    char peek() const { return m_pos < m_bytes.size() ? m_bytes[m_pos] : '\0'; }

    const QByteArray& m_bytes;
    qsizetype m_pos;
    char m_separator;
    int m_line = 1;
};

CsvRecord decoded(const RawRecord& raw) {
    CsvRecord record;
    record.line = raw.line;
    for (const QByteArray& bytes : raw.cells) {
        // A new decoder for each cell, because its error state lasts and would blame the cells
        // after a bad one. The fault names the first bad cell, counted from 1.
        QStringDecoder decoder(QStringDecoder::Utf8);
        record.cells.append(decoder.decode(bytes));
        if (decoder.hasError() && record.fault.isEmpty()) {
            record.fault =
                QStringLiteral("cell %1 is not valid UTF-8 text").arg(record.cells.size());
        }
    }
    if (raw.unclosedQuote)
        record.fault = QStringLiteral("a quoted cell is not closed before the end of the file");
    return record;
}

}  // namespace

// The separator must be known before split() uses it.
CsvReader::CsvReader(QByteArray bytes) : m_bytes(std::move(bytes)) {
    m_separator = detectSeparator();
    split();
}

// Counts outside quotes up to the first line break there. A doubled quote flips the state twice
// and so changes nothing. A tie, or a single column, gives ",".
char CsvReader::detectSeparator() const {
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (qsizetype i = startOf(m_bytes); i < m_bytes.size(); ++i) {
        const char c = m_bytes[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

void CsvReader::split() {
    Splitter splitter(m_bytes, startOf(m_bytes), m_separator);
    while (!splitter.atEnd()) {
        const RawRecord raw = splitter.next();
        // A record with an open quote is kept even when its cells are empty, so that its fault is
        // not lost.
        if (!raw.unclosedQuote && allEmpty(raw.cells))
            continue;
        m_records.push_back(decoded(raw));
    }
}

// The reverse of the reader: 5" pipe becomes "5"" pipe".
QString csvCell(const QString& text, char separator) {
    const bool needsQuotes = text.contains(QLatin1Char(separator)) || text.contains(u'"') ||
                             text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

}  // namespace tav::cli
