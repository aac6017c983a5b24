#include "SelectionReport.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tav::cli {

namespace {

// Collects output text in UTF-8 and hands it to the file in large pieces, so that a long list is
// written as it is formatted, never held whole; without a file it keeps everything.
class Output final {
public:
    explicit Output(std::FILE* file) : m_file(file) { m_bytes.reserve(kChunk + 4096); }
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(const char* text) {
        m_bytes.append(text);
        return flushIfFull();
    }
    Output& operator<<(char c) {
        m_bytes.append(c);
        return flushIfFull();
    }
    Output& operator<<(const QByteArray& bytes) {
        m_bytes.append(bytes);
        return flushIfFull();
    }
    Output& operator<<(QStringView text) {
        m_bytes.append(text.toUtf8());
        return flushIfFull();
    }
    void indent(int level) { m_bytes.append(4 * level, ' '); }

    QByteArray takeAll() { return std::exchange(m_bytes, {}); }

    void flush() {
        if (m_file && !m_bytes.isEmpty()) {
            std::fwrite(m_bytes.constData(), 1, static_cast<size_t>(m_bytes.size()), m_file);
            m_bytes.clear();
        }
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    Output& flushIfFull() {
        if (m_bytes.size() >= kChunk)
            flush();
        return *this;
    }

    std::FILE* m_file;
    QByteArray m_bytes;
};

// A JSON string as QJsonDocument writes it: quotes, backslashes and control characters escaped,
// everything else in UTF-8, a lone surrogate as a \u escape.
void writeString(Output& out, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray bytes;
    bytes.reserve(text.size() + 2);
    bytes.append('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80) {
            const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                              QChar::isLowSurrogate(text[i + 1].unicode());
            if (pair) {
                bytes.append(text.mid(i, 2).toUtf8());
                ++i;
            } else if (QChar::isSurrogate(u)) {
                bytes.append("\\u").append(kHex[u >> 12]).append(kHex[(u >> 8) & 0xf]);
                bytes.append(kHex[(u >> 4) & 0xf]).append(kHex[u & 0xf]);
            } else {
                bytes.append(text.mid(i, 1).toUtf8());
            }
            continue;
        }
        switch (u) {
            case u'"':
                bytes.append("\\\"");
                break;
            case u'\\':
                bytes.append("\\\\");
                break;
            case u'\b':
                bytes.append("\\b");
                break;
            case u'\f':
                bytes.append("\\f");
                break;
            case u'\n':
                bytes.append("\\n");
                break;
            case u'\r':
                bytes.append("\\r");
                break;
            case u'\t':
                bytes.append("\\t");
                break;
            default:
                if (u < 0x20)
                    bytes.append("\\u00").append(kHex[u >> 4]).append(kHex[u & 0xf]);
                else
                    bytes.append(static_cast<char>(u));
        }
    }
    bytes.append('"');
    out << bytes;
}

// The layout QJsonDocument::Indented gives: four blanks a level, "key": value, one item a line,
// an empty array as "[" and "]" on two lines.
void writeKey(Output& out, int level, const char* key) {
    out.indent(level);
    out << '"' << key << "\": ";
}

void writeStrings(Output& out, int level, const QStringList& texts) {
    out << "[\n";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        out.indent(level + 1);
        writeString(out, texts[i]);
        out << (i + 1 < texts.size() ? ",\n" : "\n");
    }
    out.indent(level);
    out << ']';
}

void writeStringMember(Output& out, int level, const char* key, const QString& value,
                       bool last = false) {
    writeKey(out, level, key);
    writeString(out, value);
    out << (last ? "\n" : ",\n");
}

// The members of a JSON object come out in the order of their names, as QJsonObject keeps them.
void writeList(Output& out, int level, const ListReport& list) {
    out << "{\n";
    writeStringMember(out, level + 1, "Capacityget", list.capacityget);
    writeStringMember(out, level + 1, "Doubletray", list.doubletray);
    writeStringMember(out, level + 1, "PDF", list.pdf);
    writeStringMember(out, level + 1, "SQLCOM", list.sqlcom);
    writeKey(out, level + 1, "columns");
    writeStrings(out, level + 1, list.columns);
    out << ",\n";
    writeKey(out, level + 1, "current");
    out << QByteArray::number(list.current) << ",\n";
    writeStringMember(out, level + 1, "pic", list.pic);
    writeKey(out, level + 1, "rows");
    out << "[\n";
    for (qsizetype r = 0; r < list.rows.size(); ++r) {
        out.indent(level + 2);
        writeStrings(out, level + 2, list.rows[r]);
        out << (r + 1 < list.rows.size() ? ",\n" : "\n");
    }
    out.indent(level + 1);
    out << "]\n";
    out.indent(level);
    out << '}';
}

void writePublished(Output& out, int level, QList<QPair<QString, QString>> published) {
    std::stable_sort(published.begin(), published.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A name given twice keeps its last value, as an object insert does.
    QList<QPair<QString, QString>> unique;
    for (const auto& member : published) {
        if (!unique.isEmpty() && unique.last().first == member.first)
            unique.last() = member;
        else
            unique.append(member);
    }
    out << "{\n";
    for (qsizetype i = 0; i < unique.size(); ++i) {
        out.indent(level + 1);
        writeString(out, unique[i].first);
        out << ": ";
        writeString(out, unique[i].second);
        out << (i + 1 < unique.size() ? ",\n" : "\n");
    }
    out.indent(level);
    out << '}';
}

void writeJsonTo(Output& out, const SelectionReport& report) {
    out << "{\n";
    writeStringMember(out, 1, "handover", report.handover);
    writeKey(out, 1, "list");
    if (report.list)
        writeList(out, 1, *report.list);
    else
        out << "null";
    out << ",\n";
    writeKey(out, 1, "messages");
    writeStrings(out, 1, report.messages);
    out << ",\n";
    writeStringMember(out, 1, "path", report.path);
    writeKey(out, 1, "published");
    writePublished(out, 1, report.published);
    out << "\n}\n";
}

// The aligned table of the list, the hidden drain-tray column of the unit-cooler grid left out as
// on the screen; each line ends without trailing blanks.
void writeAlignedTable(Output& out, const QStringList& headings, const QList<QStringList>& rows) {
    const qsizetype hidden = headings.indexOf(QStringLiteral("DTPRICE"));
    QList<qsizetype> widths;
    for (const QString& heading : headings) widths.append(heading.size());
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    QString line;
    const auto writeLine = [&](const QStringList& cells) {
        line.clear();
        bool first = true;
        for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
            if (i == hidden)
                continue;
            if (!first)
                line += QLatin1String("  ");
            first = false;
            line += cells[i].leftJustified(widths[i]);
        }
        out << QStringView(line).trimmed() << '\n';
    };
    writeLine(headings);
    for (const QStringList& row : rows) writeLine(row);
}

void writeTextTo(Output& out, const SelectionReport& report) {
    out << QStringLiteral("Capacity factor: %1\nCapacity window: %2 .. %3 kW\n")
               .arg(report.factor, report.windowMin, report.windowMax);
    if (!report.list) {
        out << "No hand-over: the input screen stays.\n";
        return;
    }
    const ListReport& list = *report.list;
    if (list.rows.isEmpty()) {
        out << "No model listed.\n";
        return;
    }
    writeAlignedTable(out, list.columns, list.rows);
    out << QStringLiteral("Current row %1: %2 (picture %3), capacity %4 kW\n")
               .arg(list.current)
               .arg(list.pdf, list.pic, list.capacityget);
}

}  // namespace

void writeJson(const SelectionReport& report, std::FILE* file) {
    Output out(file);
    writeJsonTo(out, report);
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

}  // namespace tav::cli
