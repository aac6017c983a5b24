#include "CsvReader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace tav::cli {

namespace {

struct CsvReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
};

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
constexpr qsizetype kChunkBytes = 64 * 1024;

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

bool isPlainAscii(QByteArrayView bytes) {
    // Neither NUL nor a byte of a multi-byte sequence.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 1 && byte <= 0x7f;
    });
}

// A cell's text; the first cell that is no text makes the record faulty.
void appendCell(QByteArrayView bytes, CsvRecord& record) {
    if (isPlainAscii(bytes)) {  // most cells: nothing to decode or to fault
        record.cells.append(QString::fromLatin1(bytes));
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    record.cells.append(decoder.decode(bytes));
    if (!record.fault.isEmpty())
        return;
    if (bytes.contains('\0'))
        record.fault = CsvReaderTexts::tr("cell %1 holds a NUL character").arg(record.cells.size());
    else if (decoder.hasError())
        record.fault =
            CsvReaderTexts::tr("cell %1 is not valid UTF-8 text").arg(record.cells.size());
}

// Splits the record into its cells and decodes them; returns whether every cell is empty.
// Separators and quotes are ASCII, so the bytes can be split before decoding: no byte of a
// multi-byte UTF-8 sequence is ASCII. A cell without quotes is decoded where it lies.
bool splitCells(const QByteArray& bytes, char separator, CsvRecord& record) {
    bool allEmpty = true;
    QByteArray unquoted;
    qsizetype start = 0;
    bool quoted = false;
    bool hadQuote = false;
    const auto endCell = [&](qsizetype end) {
        const QByteArrayView cell =
            hadQuote ? QByteArrayView(unquoted) : QByteArrayView(bytes).sliced(start, end - start);
        allEmpty = allEmpty && cell.isEmpty();
        appendCell(cell, record);
        unquoted.clear();
        hadQuote = false;
        start = end + 1;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"' && !hadQuote) {  // the cell so far, then the rest byte by byte
            hadQuote = true;
            unquoted = bytes.sliced(start, i - start);
        }
        if (hadQuote) {
            if (quoted && c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                unquoted += '"';
                ++i;
                continue;
            }
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (quoted || c != separator) {
                unquoted += c;
                continue;
            }
        }
        if (c == separator)
            endCell(i);
    }
    endCell(bytes.size());
    return allEmpty;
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

// Counts the bytes of a record that do not end it and keeps them up to kMaxRecordBytes.
void CsvReader::keep(RawRecord& raw, QByteArrayView bytes) {
    raw.length += bytes.size();
    if (raw.length <= kMaxRecordBytes) {
        raw.bytes += bytes;
        return;
    }
    if (!raw.tooLong) {
        raw.tooLong = true;
        raw.bytes = QByteArray();
    }
    raw.unended = raw.length > kMaxSkippedBytes;
}

CsvReader::RawRecord CsvReader::nextRaw() {
    RawRecord raw;
    raw.line = m_line;
    bool quoted = false;
    bool ended = false;
    while (!ended && !raw.unended && fill()) {
        // The bytes up to the next quote or line end, in one piece.
        const char* data = m_chunk.constData();
        qsizetype end = m_pos;
        while (end < m_chunk.size() && data[end] != '"' && data[end] != '\n') ++end;
        if (end > m_pos) {
            keep(raw, QByteArrayView(data + m_pos, end - m_pos));
            m_pos = end;
            continue;
        }
        const char c = take();
        if (c == '"')
            quoted = !quoted;
        else
            ++m_line;
        if (c == '\n' && !quoted) {
            ended = true;
            ++raw.length;
            if (raw.bytes.endsWith('\r'))
                raw.bytes.chop(1);
        } else {
            keep(raw, QByteArrayView(&c, 1));
        }
    }
    if (raw.unended)
        return raw;
    raw.unclosedQuote = quoted;
    raw.readError = m_readError;
    return raw;
}

std::optional<CsvRecord> CsvReader::next() {
    while (!m_ended) {
        RawRecord raw = nextRaw();
        if (!m_started) {
            m_started = true;
            if (raw.bytes.startsWith(kByteOrderMark))
                raw.bytes.remove(0, kByteOrderMark.size());
            m_separator = detectSeparator(raw.bytes);
        }
        if (raw.length == 0 && raw.readError.isEmpty())
            break;
        CsvRecord record;
        record.line = raw.line;
        const bool blank = splitCells(raw.bytes, m_separator, record);
        record.endsFile = raw.unended || raw.unclosedQuote || !raw.readError.isEmpty();
        if (!raw.readError.isEmpty())
            record.fault =
                CsvReaderTexts::tr("the file cannot be read further: %1").arg(raw.readError);
        else if (raw.unclosedQuote)
            record.fault =
                CsvReaderTexts::tr("a quoted cell is not closed before the end of the file");
        else if (raw.unended)
            record.fault = CsvReaderTexts::tr(
                "the row is longer than 1 MiB and does not end within 16 MiB; the rest of the "
                "file is not read");
        else if (raw.tooLong)
            record.fault = CsvReaderTexts::tr("the row is longer than 1 MiB");
        m_ended = record.endsFile;
        if (record.fault.isEmpty() && blank)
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
