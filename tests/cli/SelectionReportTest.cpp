// The report writer streams the list's rows into the JSON text; it must give, byte for byte, what
// QJsonDocument gives for the whole object tree, whatever the texts hold.

#include "SelectionReport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using tav::cli::ListReport;
using tav::cli::SelectionReport;

// The object tree's own text: what the streamed text must equal.
QByteArray documentJson(const SelectionReport& report) {
    return QJsonDocument(tav::cli::toJsonObject(report)).toJson(QJsonDocument::Indented);
}

QByteArray streamedWith(const std::function<void(const SelectionReport&, std::FILE*)>& write,
                        const SelectionReport& report) {
    std::FILE* file = std::tmpfile();
    write(report, file);
    std::fflush(file);
    QByteArray bytes(std::ftell(file), '\0');
    std::rewind(file);
    const size_t read = std::fread(bytes.data(), 1, static_cast<size_t>(bytes.size()), file);
    std::fclose(file);
    bytes.truncate(static_cast<qsizetype>(read));
    return bytes;
}

QByteArray streamed(void (*write)(const SelectionReport&, std::FILE*),
                    const SelectionReport& report) {
    return streamedWith(write, report);
}

// Quotes, backslashes, every kind of control character, DEL, non-Latin text, a character outside
// the basic plane and lone surrogates.
const QStringList kAwkwardTexts{
    QStringLiteral("Sorry! No Double Insulated Drain Tray for TAV series"),
    QStringLiteral("quote \" backslash \\ slash /"),
    QString::fromUtf16(u"\b\f\n\r\t\x01\x1f\x7f end"),
    QString::fromUtf16(u"-5 \u00b0C, 1 \u20ac, \u6e29\u5ea6, \U0001F600"),
    QString(QChar(0xd800)) + QStringLiteral(" lone ") + QChar(0xdfff),
    QString(),
};

SelectionReport listedReport(int rowCount) {
    SelectionReport report;
    report.path = QStringLiteral("evaporator");
    report.messages = kAwkwardTexts;
    report.published = {{QStringLiteral("te"), QStringLiteral("-5")},
                        {QStringLiteral("Dt"), QStringLiteral("8")},
                        {QStringLiteral("ChooseFactor"), QStringLiteral("0.993")},
                        {QStringLiteral("modeltest"), QStringLiteral("0")},
                        {QStringLiteral("Result"), kAwkwardTexts[3]}};
    report.handover = QStringLiteral("Form6");
    ListReport list;
    list.sqlcom = QStringLiteral("Select MODEL From Evaporator Where fancurrent LIKE '%50%Hz'");
    list.columns = {QStringLiteral("MODEL"), QStringLiteral("Capacity"), QStringLiteral("DTPRICE")};
    for (int r = 0; r < rowCount; ++r)
        list.rows.append(
            {kAwkwardTexts[r % kAwkwardTexts.size()], QString::number(r * 0.25), QString()});
    list.current = rowCount > 0 ? rowCount - 1 : -1;
    list.pdf = kAwkwardTexts[1];
    list.pic = QStringLiteral("TAV1");
    list.capacityget = QStringLiteral("17.48");
    list.doubletray = QStringLiteral("DTPRICE");
    report.list = list;
    return report;
}

// A report that stayed on its input screen, lists of none, a few and 20,000 rows (the text
// passes through the writer's buffer many times), and a printed sheet's object after the list.
std::vector<SelectionReport> reportsToCompare() {
    SelectionReport stayed;
    stayed.path = QStringLiteral("condenser");
    stayed.published = {{QStringLiteral("HeatResult"), QStringLiteral("0")}};
    stayed.ended = QStringLiteral("Calculate ended: the capacity \"abc\" is not a number.");
    SelectionReport printed = listedReport(3);
    printed.printed =
        QJsonObject{{QStringLiteral("record"),
                     QJsonObject{{QStringLiteral("Model"), kAwkwardTexts[1]},
                                 {QStringLiteral("drain"), QJsonValue(QJsonValue::Null)}}},
                    {QStringLiteral("controls"),
                     QJsonObject{{QStringLiteral("lblPrice"),
                                  QJsonObject{{QStringLiteral("text"), kAwkwardTexts[3]},
                                              {QStringLiteral("visible"), false}}}}}};
    return {stayed, listedReport(0), listedReport(3), printed, listedReport(20000)};
}

TEST(SelectionReportJson, StreamedTextEqualsTheJsonDocumentByteForByte) {
    for (const SelectionReport& report : reportsToCompare()) {
        EXPECT_EQ(streamed(&tav::cli::writeJson, report), documentJson(report));
        EXPECT_EQ(tav::cli::toJson(report).toUtf8(), documentJson(report));
    }
}

// A batch line: the compact text of the tree with the line's id and number in its root object.
TEST(SelectionReportJson, StreamedBatchLineEqualsTheCompactJsonDocumentByteForByte) {
    const QJsonObject members{{QStringLiteral("id"), kAwkwardTexts[1]},
                              {QStringLiteral("line"), 7}};
    const auto writeLine = [&members](const SelectionReport& report, std::FILE* file) {
        tav::cli::writeJsonLine(report, members, file);
    };
    for (const SelectionReport& report : reportsToCompare()) {
        QJsonObject tree = tav::cli::toJsonObject(report);
        for (auto member = members.begin(); member != members.end(); ++member)
            tree.insert(member.key(), member.value());
        const QByteArray expected = QJsonDocument(tree).toJson(QJsonDocument::Compact) + '\n';
        EXPECT_EQ(streamedWith(writeLine, report), expected);
    }
}

TEST(SelectionReportText, ListsTheVisibleColumnsAlignedWithoutTrailingBlanks) {
    SelectionReport report = listedReport(2);
    report.list->rows = {
        {QStringLiteral("TAV1-040-1-24"), QStringLiteral("17.48"), QStringLiteral("155")},
        {QStringLiteral("TEM-025-4"), QString(), QStringLiteral("0")}};
    report.factor = QStringLiteral("0.993");
    report.windowMin = QStringLiteral("17");
    report.windowMax = QStringLiteral("24");
    const QByteArray expected =
        "Capacity factor: 0.993\n"
        "Capacity window: 17 .. 24 kW\n"
        "MODEL          Capacity\n"
        "TAV1-040-1-24  17.48\n"
        "TEM-025-4\n"
        "Current row 1: quote \" backslash \\ slash / (picture TAV1), capacity 17.48 kW\n";
    EXPECT_EQ(streamed(&tav::cli::writeText, report), expected);
    EXPECT_EQ(tav::cli::toText(report).toUtf8(), expected);
}

}  // namespace
