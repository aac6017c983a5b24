/*
 * Renders a SelectionReport in two forms: toJson for programs and toText for people. Both only
 * read the report. toJson writes all its keys, with null for a part the run did not reach, while
 * toText adds section after section and returns early once there is nothing further to show.
 */
#include "SelectionReport.h"

#include "NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tav::cli {

namespace {

QJsonArray toJsonArray(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts) array.append(text);
    return array;
}

QJsonObject listToJson(const ListReport& list) {
    QJsonArray rows;
    for (const QStringList& row : list.rows) rows.append(toJsonArray(row));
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
    // Controls are keyed by name, so of two with the same name the later one replaces the earlier.
    for (const sheet::SheetControl& control : datasheet.controls) {
        controls.insert(control.name, QJsonObject{{QStringLiteral("text"), control.text},
                                                  {QStringLiteral("visible"), control.visible}});
    }
    return QJsonObject{{QStringLiteral("controls"), controls},
                       {QStringLiteral("AirFactor"), numberToText(datasheet.AirFactor)}};
}

// Each column is as wide as its longest text, heading included: under the heading "kW" a cell
// "10.5" makes the width 4, and the heading is padded by two blanks. The headings set the number
// of columns; cells beyond them are dropped, and a shorter row just ends early.
QString alignedTable(const QStringList& headings, const QList<QStringList>& rows) {
    QList<qsizetype> widths;
    for (const QString& heading : headings) widths.append(heading.size());
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    const auto line = [&widths](const QStringList& cells) -> QString {
        QStringList padded;
        for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i)
            padded.append(cells[i].leftJustified(widths[i]));
        // Two blanks separate the columns; trimmed() removes the padding after the last cell, and
        // blanks at the start of the line as well.
        return padded.join(QStringLiteral("  ")).trimmed() + u'\n';
    };
    QString text = line(headings);
    for (const QStringList& row : rows) text += line(row);
    return text;
}

}  // namespace

QString toJson(const SelectionReport& report) {
    QJsonObject published;
    // QJsonObject sorts its keys, so the order of the published list is not kept in the output.
    for (const auto& [name, value] : report.published) published.insert(name, value);
    QJsonObject root{
        {QStringLiteral("path"), report.path},
        {QStringLiteral("messages"), toJsonArray(report.messages)},
        {QStringLiteral("published"), published},
        {QStringLiteral("handover"), report.handover},
        {QStringLiteral("list"),
         report.list ? QJsonValue(listToJson(*report.list)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("datasheet"), report.datasheet
                                          ? QJsonValue(datasheetToJson(*report.datasheet))
                                          : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("report"),
         report.printed ? QJsonValue(*report.printed) : QJsonValue(QJsonValue::Null)},
    };
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QString toText(const SelectionReport& report) {
    // One arg() call with all three texts replaces the markers in a single pass, so a percent sign
    // inside a value is not taken for a marker.
    QString text = QStringLiteral("Capacity factor: %1\nCapacity window: %2 .. %3 kW\n")
                       .arg(report.factor, report.windowMin, report.windowMax);
    if (!report.list) {
        text += QStringLiteral("No hand-over: the input screen stays.\n");
        return text;
    }
    const ListReport& list = *report.list;
    if (list.rows.isEmpty()) {
        text += QStringLiteral("No model listed.\n");
        return text;
    }
    // The hidden drain-tray column of the unit-cooler grid is left out, as on the screen.
    QStringList headings = list.columns;
    // Headings and rows are copied because the hidden column is cut from them; the report, and so
    // the JSON form, keeps it.
    QList<QStringList> rows = list.rows;
    // The same index is removed from the headings and from each row to keep them in step, so each
    // row must have a cell there. Without that heading indexOf gives -1 and nothing is removed.
    const qsizetype hidden = headings.indexOf(QStringLiteral("DTPRICE"));
    if (hidden >= 0) {
        headings.removeAt(hidden);
        for (QStringList& row : rows) row.removeAt(hidden);
    }
    text += alignedTable(headings, rows);
    // The number fills %1 first, then the three texts fill %2 to %4 together.
    text += QStringLiteral("Current row %1: %2 (picture %3), capacity %4 kW\n")
                .arg(list.current)
                .arg(list.pdf, list.pic, list.capacityget);
    // Reached only with a list that has rows, so a data sheet is never shown without its table.
    if (report.datasheet) {
        text += QStringLiteral("\nData sheet:\n");
        for (const QString& line : report.datasheet->textLines()) text += line + u'\n';
    }
    return text;
}

}  // namespace tav::cli
