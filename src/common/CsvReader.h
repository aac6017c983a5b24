#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace tav::cli {

// One record of a CSV file: its cells and the line it starts on (from 1). A record the reader
// could not take apart keeps what it read and says why in fault.
struct CsvRecord {
    int line = 0;
    QStringList cells;
    QString fault;          // empty when the record was read correctly
    bool endsFile = false;  // the reader cannot tell where a next record would start
};

// A record longer than this is an error of its row: the reader reads on to its end without
// keeping it, so that a file with one wild line costs no more memory than this.
inline constexpr qsizetype kMaxRecordBytes = 1024 * 1024;
// A record that does not end within this many bytes (binary data, /dev/zero) ends the file.
inline constexpr qsizetype kMaxSkippedBytes = 16 * 1024 * 1024;

// Reads CSV text as spreadsheets write it: cells separated by "," or ";" (the one the first
// record uses more often; a spreadsheet under a comma-decimal locale writes ";"), quoted cells
// holding separators, doubled quotes and line breaks, records ended by LF or CR LF. A UTF-8
// byte-order mark is skipped; a cell that is not valid UTF-8 or holds a NUL character makes its
// record faulty. Records whose cells are all empty (blank lines) are left out. The input is read
// as records are asked for, so a pipe is answered record by record.
class CsvReader final {
public:
    explicit CsvReader(QIODevice& input);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; none at the end of the input or after a record that ends the file.
    std::optional<CsvRecord> next();
    // The separator, known once the first record has been read.
    char separator() const { return m_separator; }
    // True when bytes read from the input wait for the next record.
    bool hasReadAhead() const { return m_pos < m_chunk.size(); }

private:
    struct RawRecord;
    RawRecord nextRaw();
    static void keep(RawRecord& raw, QByteArrayView bytes);
    bool fill();
    char take() { return m_chunk[m_pos++]; }

    QIODevice& m_input;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    QString m_readError;  // why the input ended early
    bool m_started = false;
    bool m_ended = false;
    int m_line = 1;
    char m_separator = ',';
};

// A cell as a CSV writer with this separator writes it: quoted when it holds the separator, a
// quote or a line break.
QString csvCell(const QString& text, char separator);

}  // namespace tav::cli
