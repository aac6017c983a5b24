/*
 * Reads bytes from a device in chunks, cuts them into records at line ends outside quotes, and
 * turns each record into decoded cells. next() drives the work: nextRaw() collects one record
 * through fill() and take(), then splitCells() and decodeCells() build the CsvRecord. The
 * separator is chosen once, from the first raw record, and kept from then on. Chunk position, line
 * number and end flags carry over between calls, so records come strictly forward.
 */
#include "CsvReader.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace tav::cli {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
constexpr qsizetype kChunkBytes = 64 * 1024;

bool allEmpty(const std::vector<QByteArray>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const QByteArray& cell) { return cell.isEmpty(); });
}

// The separator the first record uses more often: "," unless ";" outnumbers it.
char detectSeparator(const QByteArray& record) {
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (const char c : record) {
        // A doubled quote flips the state twice and so leaves it as it was. "a;b;c,d" counts two
        // semicolons and one comma and gives ";"; a tie gives ",".
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// Separators and quotes are ASCII, so the bytes can be split before decoding: no byte of a
// multi-byte UTF-8 sequence is ASCII.
std::vector<QByteArray> splitCells(const QByteArray& record, char separator) {
    std::vector<QByteArray> cells;
    QByteArray cell;
    bool quoted = false;
    // With "," as separator, the record "a ""b""",c gives the cells a "b" and c.
    for (qsizetype i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            // Must be tested before the closing quote: two quotes inside a quoted cell stand for
            // one, and both bytes are consumed here.
            if (c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it. An empty record therefore gives one empty cell, not
    // none.
    cells.push_back(cell);
    return cells;
}

// The cells as text; the first cell that is no text makes the record faulty.
void decodeCells(const std::vector<QByteArray>& cells, CsvRecord& record) {
    for (const QByteArray& bytes : cells) {
        // A fresh decoder for each cell keeps a broken sequence in one from affecting the next.
        // Decoding goes on after a fault, so the record still carries its other cells, but only
        // the first fault is kept.
        QStringDecoder decoder(QStringDecoder::Utf8);
        record.cells.append(decoder.decode(bytes));
        if (!record.fault.isEmpty())
            continue;
        if (bytes.contains('\0'))
            record.fault = QStringLiteral("cell %1 holds a NUL character").arg(record.cells.size());
        else if (decoder.hasError())
            record.fault =
                QStringLiteral("cell %1 is not valid UTF-8 text").arg(record.cells.size());
    }
}

}  // namespace

// The bytes of one record, up to its line end (outside quotes) or the end of the input.
struct CsvReader::RawRecord {
    int line = 0;
    QByteArray bytes;  // without the line end; empty once the record passed kMaxRecordBytes
    qsizetype length = 0;
    bool tooLong = false;        // longer than kMaxRecordBytes
    bool unended = false;        // no end within kMaxSkippedBytes
    bool unclosedQuote = false;  // the input ended inside a quoted cell
    QString readError;
};

CsvReader::CsvReader(QIODevice& input) : m_input(input) {}

bool CsvReader::fill() {
    if (m_pos < m_chunk.size())
        return true;
    if (m_atEnd)
        return false;
    m_chunk.resize(kChunkBytes);
    m_pos = 0;
    const qint64 count = m_input.read(m_chunk.data(), kChunkBytes);
    m_chunk.resize(count > 0 ? count : 0);
    // Zero is the plain end and a negative count a read error; after either, m_atEnd prevents
    // another read.
    if (count <= 0) {
        m_atEnd = true;
        if (count < 0)
            m_readError = m_input.errorString();
    }
    return count > 0;
}

CsvReader::RawRecord CsvReader::nextRaw() {
    RawRecord raw;
    raw.line = m_line;
    bool quoted = false;
    bool ended = false;
    while (!ended && fill()) {
        const char c = take();
        ++raw.length;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\n') {
            ++m_line;
            ended = !quoted;
        }
        if (ended) {
            if (raw.bytes.endsWith('\r'))
                raw.bytes.chop(1);
        } else if (raw.length <= kMaxRecordBytes) {
            raw.bytes += c;
        } else if (!raw.tooLong) {
            // The first byte past the limit drops what was collected. Later bytes are only
            // counted, while quotes are still followed so that the true end of the record is
            // found.
            raw.tooLong = true;
            raw.bytes = QByteArray();
        } else if (raw.length > kMaxSkippedBytes) {
            raw.unended = true;
            return raw;
        }
    }
    // A record ended by a line end leaves quoted false, so this is true only when the input ran
    // out inside quotes.
    raw.unclosedQuote = quoted;
    raw.readError = m_readError;
    return raw;
}

std::optional<CsvRecord> CsvReader::next() {
    while (!m_ended) {
        RawRecord raw = nextRaw();
        if (!m_started) {
            m_started = true;
            // Removed before the record is split, or the mark would become part of the first
            // cell's text.
            if (raw.bytes.startsWith(kByteOrderMark))
                raw.bytes.remove(0, kByteOrderMark.size());
            m_separator = detectSeparator(raw.bytes);
        }
        // Nothing was read, so the input ended after the previous record. A blank line has length
        // 1, its LF, and passes on to the check for empty cells.
        if (raw.length == 0 && raw.readError.isEmpty())
            break;
        CsvRecord record;
        record.line = raw.line;
        const std::vector<QByteArray> cells = splitCells(raw.bytes, m_separator);
        decodeCells(cells, record);
        record.endsFile = raw.unended || raw.unclosedQuote || !raw.readError.isEmpty();
        // These faults concern the whole record and replace a cell's fault. The read error comes
        // first because input that breaks off inside quotes also sets unclosedQuote.
        if (!raw.readError.isEmpty())
            record.fault = QStringLiteral("the file cannot be read further: %1").arg(raw.readError);
        else if (raw.unclosedQuote)
            record.fault = QStringLiteral("a quoted cell is not closed before the end of the file");
        else if (raw.unended)
            record.fault = QStringLiteral(
                "the row is longer than 1 MiB and does not end within 16 MiB; the rest of the "
                "file is not read");
        else if (raw.tooLong)
            record.fault = QStringLiteral("the row is longer than 1 MiB");
        m_ended = record.endsFile;
        // The fault is checked as well because an overlong record has lost its bytes and would
        // otherwise pass for a blank line.
        if (record.fault.isEmpty() && allEmpty(cells))
            continue;
        return record;
    }
    m_ended = true;
    return std::nullopt;
}

QString csvCell(const QString& text, char separator) {
    const bool needsQuotes = text.contains(QLatin1Char(separator)) || text.contains(u'"') ||
                             text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    // Quotes are doubled before the outer pair is added: say "hi" becomes "say ""hi""", which
    // splitCells() reads back as the same text.
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

}  // namespace tav::cli
