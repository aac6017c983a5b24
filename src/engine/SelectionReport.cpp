#include "SelectionReport.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace tav::cli {

ListRows::ListRows(std::shared_ptr<const SelectionList> list) : m_list(std::move(list)) {}

qsizetype ListRows::size() const {
    return m_list ? m_list->rowCount() : m_texts.size();
}

qsizetype ListRows::cellCount(qsizetype row) const {
    if (row < 0 || row >= size())
        return 0;
    return m_list ? m_list->columnCount() : m_texts[row].size();
}

QString ListRows::cell(qsizetype row, qsizetype column) const {
    if (row < 0 || column < 0)
        return {};
    if (m_list) {
        if (row >= m_list->rowCount() || column >= m_list->columnCount())
            return {};
        return m_list->displayText(static_cast<int>(row), static_cast<int>(column), m_numbers);
    }
    if (row >= m_texts.size() || column >= m_texts[row].size())
        return {};
    return m_texts[row][column];
}

QStringList ListRows::value(qsizetype row) const {
    QStringList cells;
    for (qsizetype column = 0; column < cellCount(row); ++column) cells.append(cell(row, column));
    return cells;
}

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SelectionReport)
};

QJsonArray toJsonArray(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts) array.append(text);
    return array;
}

QJsonObject listToJson(const ListReport& list, bool withRows) {
    QJsonArray rows;
    if (withRows) {
        for (qsizetype r = 0; r < list.rows.size(); ++r) rows.append(toJsonArray(list.rows.at(r)));
    }
    return QJsonObject{
        {QStringLiteral("SQLCOM"), list.sqlcom},
        {QStringLiteral("columns"), toJsonArray(list.columns)},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("current"), list.current},
        {QStringLiteral("PDF"), list.pdf},
        {QStringLiteral("pic"), list.pic},
        {QStringLiteral("Capacityget"), list.capacityget},
        {QStringLiteral("Doubletray"), list.doubletray},
    };
}

QJsonObject datasheetToJson(const sheet::DataSheet& datasheet) {
    QJsonObject controls;
    for (const sheet::SheetControl& control : datasheet.controls) {
        controls.insert(control.name, QJsonObject{{QStringLiteral("text"), control.text},
                                                  {QStringLiteral("visible"), control.visible}});
    }
    return QJsonObject{{QStringLiteral("controls"), controls},
                       {QStringLiteral("AirFactor"), numberToText(datasheet.AirFactor)}};
}

QJsonObject rootObject(const SelectionReport& report, bool withRows) {
    QJsonObject published;
    for (const auto& [name, value] : report.published) published.insert(name, value);
    QJsonObject root{
        {QStringLiteral("path"), report.path},
        {QStringLiteral("messages"), toJsonArray(report.messages)},
        {QStringLiteral("published"), published},
        {QStringLiteral("handover"), report.handover},
        {QStringLiteral("list"), report.list ? QJsonValue(listToJson(*report.list, withRows))
                                             : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("datasheet"), report.datasheet
                                          ? QJsonValue(datasheetToJson(*report.datasheet))
                                          : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("report"),
         report.printed ? QJsonValue(*report.printed) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("ended"),
         report.ended.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(report.ended)},
    };
    return root;
}

// Appends the text in UTF-8.
void appendUtf8To(std::string& bytes, QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    bytes.append(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// Collects output text in UTF-8 and hands it to the file in large pieces, so that a long list is
// written as it is formatted, never held whole; without a file it keeps everything. The buffer is
// a standard string: its appends are inline, and a list writes several for every cell.
class Output final {
public:
    explicit Output(std::FILE* file) : m_file(file) { m_bytes.reserve(kChunk + 4096); }
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text) {
        m_bytes.append(text);
        return flushIfFull();
    }
    Output& operator<<(const char* text) { return *this << std::string_view(text); }
    Output& operator<<(char c) {
        m_bytes.push_back(c);
        return flushIfFull();
    }
    Output& operator<<(const QByteArray& bytes) {
        return *this << std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    Output& operator<<(QStringView text) {
        appendUtf8(text);
        return flushIfFull();
    }
    void indent(int level) { m_bytes.append(4 * static_cast<size_t>(level), ' '); }
    // The buffer itself, for writers that append character by character; they call flushIfFull.
    std::string& bytes() { return m_bytes; }
    Output& flushIfFull() {
        if (m_bytes.size() >= kChunk)
            flush();
        return *this;
    }

    QByteArray takeAll() {
        QByteArray all = QByteArray::fromStdString(m_bytes);
        m_bytes.clear();
        return all;
    }

    void flush() {
        if (m_file && !m_bytes.empty()) {
            std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file);
            m_bytes.clear();  // keeps the buffer for the next piece
        }
    }

private:
    static constexpr size_t kChunk = 64 * 1024;

    // The text in UTF-8: its leading ASCII characters copied as they are, the rest converted.
    void appendUtf8(QStringView text) {
        qsizetype ascii = 0;
        while (ascii < text.size() && text[ascii].unicode() < 0x80) ++ascii;
        const size_t at = m_bytes.size();
        m_bytes.resize(at + static_cast<size_t>(ascii));
        std::transform(text.begin(), text.begin() + ascii,
                       m_bytes.begin() + static_cast<ptrdiff_t>(at),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        if (ascii < text.size())
            appendUtf8To(m_bytes, text.mid(ascii));
    }

    std::FILE* m_file;
    std::string m_bytes;
};

// Characters written as they stand: ASCII but control characters, the quote and the backslash.
bool isPlainJsonCharacter(char16_t u) {
    return u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\';
}

// A JSON string as QJsonDocument writes it: quotes, backslashes and control characters escaped,
// everything else in UTF-8, a lone surrogate as a \u escape.
void writeString(Output& out, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string& bytes = out.bytes();
    bytes.push_back('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (isPlainJsonCharacter(u)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        if (u >= 0x80) {
            const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                              QChar::isLowSurrogate(text[i + 1].unicode());
            if (pair) {
                appendUtf8To(bytes, text.mid(i, 2));
                ++i;
            } else if (QChar::isSurrogate(u)) {
                bytes += "\\u";
                bytes += {kHex[u >> 12], kHex[(u >> 8) & 0xf], kHex[(u >> 4) & 0xf], kHex[u & 0xf]};
            } else {
                appendUtf8To(bytes, text.mid(i, 1));
            }
            continue;
        }
        switch (u) {
            case u'"':
                bytes += "\\\"";
                break;
            case u'\\':
                bytes += "\\\\";
                break;
            case u'\b':
                bytes += "\\b";
                break;
            case u'\f':
                bytes += "\\f";
                break;
            case u'\n':
                bytes += "\\n";
                break;
            case u'\r':
                bytes += "\\r";
                break;
            case u'\t':
                bytes += "\\t";
                break;
            default:
                bytes += "\\u00";
                bytes += {kHex[u >> 4], kHex[u & 0xf]};
        }
    }
    bytes.push_back('"');
    out.flushIfFull();
}

// The list's rows where the document has its empty rows array (root, list object, rows array:
// the items sit on the third level), each cell formatted as it is written.
void writeRows(Output& out, const ListRows& rows) {
    constexpr int kLevel = 3;
    const qsizetype rowCount = rows.size();
    for (qsizetype r = 0; r < rowCount; ++r) {
        out.indent(kLevel);
        out << "[\n";
        const qsizetype cells = rows.cellCount(r);
        for (qsizetype c = 0; c < cells; ++c) {
            out.indent(kLevel + 1);
            writeString(out, rows.cell(r, c));
            out << (c + 1 < cells ? ",\n" : "\n");
        }
        out.indent(kLevel);
        out << ']';
        out << (r + 1 < rowCount ? ",\n" : "\n");
    }
}

// Writes the JSON document of the report without its rows, with the rows written one by one in
// the place of the list's empty rows array: the rows, the bulk of a long list, are never held
// as text. The array is found by its text, `emptyRows`; the rows go `insertAt` bytes into it.
void writeWithRows(Output& out, const SelectionReport& report, const QByteArray& document,
                   const QByteArray& emptyRows, qsizetype insertAt,
                   void (*rowWriter)(Output&, const ListRows&)) {
    const qsizetype rowsAt = report.list ? document.indexOf(emptyRows) : -1;
    if (rowsAt < 0) {
        out << document;
        return;
    }
    out << document.left(rowsAt + insertAt);
    rowWriter(out, report.list->rows);
    out << document.mid(rowsAt + insertAt);
}

void writeJsonTo(Output& out, const SelectionReport& report) {
    // Texts cannot hold a line break unescaped: this occurs once, in the list object.
    static const QByteArray emptyRowsOpen = QByteArrayLiteral("\n        \"rows\": [\n");
    static const QByteArray emptyRows = emptyRowsOpen + QByteArrayLiteral("        ]");
    writeWithRows(out, report,
                  QJsonDocument(rootObject(report, false)).toJson(QJsonDocument::Indented),
                  emptyRows, emptyRowsOpen.size(), &writeRows);
}

// The list's rows in compact form, each cell formatted as it is written: ["a","b"],["c","d"].
void writeCompactRows(Output& out, const ListRows& rows) {
    for (qsizetype r = 0; r < rows.size(); ++r) {
        out << (r > 0 ? ",[" : "[");
        const qsizetype cells = rows.cellCount(r);
        for (qsizetype c = 0; c < cells; ++c) {
            if (c > 0)
                out << ',';
            writeString(out, rows.cell(r, c));
        }
        out << ']';
    }
}

// As writeJsonTo, in compact form and with further members (a batch line's id and line number)
// in the root object.
void writeCompactJsonTo(Output& out, const SelectionReport& report, const QJsonObject& members) {
    QJsonObject root = rootObject(report, false);
    for (auto member = members.begin(); member != members.end(); ++member)
        root.insert(member.key(), member.value());
    // A text's quotes are escaped, so this sequence is the list's empty rows array.
    static const QByteArray emptyRows = QByteArrayLiteral("\"rows\":[]");
    writeWithRows(out, report, QJsonDocument(root).toJson(QJsonDocument::Compact), emptyRows,
                  emptyRows.size() - 1, &writeCompactRows);
}

// The aligned table of the list, the hidden drain-tray column of the unit-cooler grid left out as
// on the screen; each line ends without trailing blanks. The widths come from a first pass over
// the cells, which are formatted again as they are written, so that no row is held as text.
void writeAlignedTable(Output& out, const QStringList& headings, const ListRows& rows) {
    const qsizetype hidden = headings.indexOf(QStringLiteral("DTPRICE"));
    // The headings as the selection grid shows them, in the program's language.
    QStringList shownHeadings;
    for (const QString& heading : headings) shownHeadings.append(shownHeading(heading));
    QList<qsizetype> widths;
    for (const QString& heading : shownHeadings) widths.append(heading.size());
    const qsizetype rowCount = rows.size();
    for (qsizetype r = 0; r < rowCount; ++r) {
        const qsizetype cells = std::min(rows.cellCount(r), widths.size());
        for (qsizetype i = 0; i < cells; ++i) {
            if (i != hidden)
                widths[i] = std::max(widths[i], rows.cell(r, i).size());
        }
    }
    // One buffer for every line; each cell padded with blanks to its column's width.
    QString line;
    const auto writeLine = [&](qsizetype cellCount, const auto& cellAt) {
        line.resize(0);
        bool first = true;
        for (qsizetype i = 0; i < cellCount && i < widths.size(); ++i) {
            if (i == hidden)
                continue;
            if (!first)
                line += QLatin1String("  ");
            first = false;
            const qsizetype start = line.size();
            line += cellAt(i);
            if (line.size() - start < widths[i])
                line.resize(start + widths[i], u' ');
        }
        out << QStringView(line).trimmed() << '\n';
    };
    writeLine(headings.size(), [&](qsizetype i) { return shownHeadings[i]; });
    for (qsizetype r = 0; r < rowCount; ++r)
        writeLine(rows.cellCount(r), [&](qsizetype i) { return rows.cell(r, i); });
}

void writeTextTo(Output& out, const SelectionReport& report) {
    out << Texts::tr("Capacity factor: %1\nCapacity window: %2 .. %3 kW\n")
               .arg(report.factor, report.windowMin, report.windowMax);
    if (!report.list) {
        out << Texts::tr("No hand-over: the input screen stays.\n");
        return;
    }
    const ListReport& list = *report.list;
    if (list.rows.isEmpty()) {
        out << Texts::tr("No model listed.\n");
        return;
    }
    writeAlignedTable(out, list.columns, list.rows);
    out << Texts::tr("Current row %1: %2 (picture %3), capacity %4 kW\n")
               .arg(list.current)
               .arg(list.pdf, list.pic, list.capacityget);
    if (report.datasheet) {
        out << Texts::tr("\nData sheet:\n");
        for (const QString& line : report.datasheet->textLines()) out << line << '\n';
    }
}

}  // namespace

QJsonObject toJsonObject(const SelectionReport& report) {
    return rootObject(report, true);
}

void writeJson(const SelectionReport& report, std::FILE* file) {
    Output out(file);
    writeJsonTo(out, report);
}

void writeJsonLine(const SelectionReport& report, const QJsonObject& members, std::FILE* file) {
    Output out(file);
    writeCompactJsonTo(out, report, members);
    out << '\n';
}

void writeText(const SelectionReport& report, std::FILE* file) {
    Output out(file);
    writeTextTo(out, report);
}

QString toJson(const SelectionReport& report) {
    Output out(nullptr);
    writeJsonTo(out, report);
    return QString::fromUtf8(out.takeAll());
}

QString toText(const SelectionReport& report) {
    Output out(nullptr);
    writeTextTo(out, report);
    return QString::fromUtf8(out.takeAll());
}

QString messagesText(const SelectionReport& report) {
    QString text;
    const QStringList& messages = report.messages;
    for (qsizetype first = 0; first < messages.size();) {
        qsizetype next = first + 1;
        while (next < messages.size() && messages[next] == messages[first]) ++next;
        text += messages[first];
        if (next - first > 1)
            text += Texts::tr(" (%1 times)").arg(next - first);
        text += u'\n';
        first = next;
    }
    if (!report.ended.isEmpty())
        text += report.ended + u'\n';
    return text;
}

}  // namespace tav::cli
