#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tav::cli {

// One record of a CSV file: its cells and the line it starts on (from 1). A record the reader
// could not take apart keeps what it read and says why in fault.
struct CsvRecord {
    int line = 0;
    QStringList cells;
    QString fault;  // empty when the record was read correctly
};

// Reads CSV text as spreadsheets write it: cells separated by "," or ";" (the one the first
// record uses more often; a spreadsheet under a comma-decimal locale writes ";"), quoted cells
// holding separators, doubled quotes and line breaks, records ended by LF or CR LF. A UTF-8
// byte-order mark is skipped; a cell that is not valid UTF-8 makes its record faulty. Records
// whose cells are all empty (blank lines) are left out.
class CsvReader final {
public:
    explicit CsvReader(QByteArray bytes);

    char separator() const { return m_separator; }
    const std::vector<CsvRecord>& records() const { return m_records; }

private:
    void split();
    char detectSeparator() const;

    QByteArray m_bytes;
    char m_separator = ',';
    std::vector<CsvRecord> m_records;
};

// A cell as a CSV writer with this separator writes it: quoted when it holds the separator, a
// quote or a line break.
QString csvCell(const QString& text, char separator);

}  // namespace tav::cli
