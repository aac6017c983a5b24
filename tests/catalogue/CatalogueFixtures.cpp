/*
 * Turns rows written as lists of cells into what the catalogue tests need: CSV bytes, problem
 * lines, a database file or the output of a whole run. A test starts from a valid row, changes a
 * cell by column name and joins header and rows into CSV. From there the same reading code serves
 * both the problem list and the database, so the fixtures go through the program's own rules. Rows
 * and header must share one column order.
 */
#include "CatalogueFixtures.h"

#include "CatalogueDatabase.h"
#include "CatalogueTool.h"
#include "CsvReader.h"
#include "SafeFileWriter.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

namespace tav::test {

using catalogue::Table;

QStringList headerOf(Table table) {
    QStringList names;
    for (const catalogue::ColumnRule* rule : catalogue::columnsOf(table))
        names.append(QLatin1String(rule->name));
    return names;
}

QStringList validRow(Table table) {
    // Cells are parted by a bar, since one of them holds a double quote (3/4"). They stand in the
    // order of columnsOf, because edited() finds a cell by its column's index.
    if (table == Table::Evaporator)
        return QStringLiteral(
                   "TAV1-030-1-14|1.1|1.7|2.7|1Ph-230V-50Hz|1350|1600|8|580|675|100|15.5|1|300|"
                   "1700|"
                   "4.5|3/4\"|1|12 mm|16 mm|1.7|4|A|0.49|95|530|0|420|500|690|450|41|24.6")
            .split(u'|');
    return QStringLiteral(
               "TRO-451-2|5.5|1Ph-230V-50Hz|900|1080|1005|1075|21.9|1|450|3800|2.5|3|22 mm|16 mm|"
               "1.79|350|55.9|38|640|960|850")
        .split(u'|');
}

QStringList edited(Table table, QStringList row, const char* column, const QString& text) {
    // The name must be spelled as in this table: MODEL for evaporators, Model for condensers.
    const int index = catalogue::columnIndex(table, QLatin1String(column));
    EXPECT_GE(index, 0) << column;
    row[index] = text;
    return row;
}

QByteArray csvOf(const QStringList& header, const std::vector<QStringList>& rows, char separator) {
    QString text;
    const auto line = [separator](const QStringList& cells) -> QString {
        QStringList quoted;
        for (const QString& cell : cells) quoted.append(cli::csvCell(cell, separator));
        return quoted.join(QLatin1Char(separator)) + u'\n';
    };
    text += line(header);
    for (const QStringList& row : rows) text += line(row);
    return text.toUtf8();
}

QStringList problemTexts(Table table, const QByteArray& csv, const QString& pictures) {
    catalogue::ReadTable read = catalogue::readCsvTable(
        table, csv, table == Table::Evaporator ? QStringLiteral("E.csv") : QStringLiteral("C.csv"));
    // Reading and row checking each give their own list; sorting after the join puts them in one
    // order.
    std::vector<catalogue::Problem> problems = read.problems;
    const std::vector<catalogue::Problem> rows = catalogue::checkRows(read.data, pictures);
    problems.insert(problems.end(), rows.begin(), rows.end());
    catalogue::sortProblems(problems);
    QStringList texts;
    for (const catalogue::Problem& problem : problems) texts.append(problem.text());
    return texts;
}

QString builtDatabase(const QString& folder, const QString& name,
                      const std::vector<QStringList>& evaporators,
                      const std::vector<QStringList>& condensers) {
    std::vector<catalogue::TableData> tables;
    for (const auto& [table, rows] :
         {std::pair{Table::Evaporator, &evaporators}, std::pair{Table::Condenser, &condensers}}) {
        catalogue::ReadTable read =
            catalogue::readCsvTable(table, csvOf(headerOf(table), *rows), name);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(read.problems.empty()) << read.problems.front().text().toStdString();
        tables.push_back(std::move(read.data));
    }
    const QString path = QDir(folder).filePath(name);
    // An empty text from the writer means success; anything else shows up in the failure message.
    EXPECT_EQ(writeFileWhole(path, catalogue::databaseBytes(tables)), QString());
    return path;
}

ToolOutput runCatalogue(const QStringList& arguments) {
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    ToolOutput result;
    result.status = catalogue::runCatalogueTool(
        QStringList{QStringLiteral("tav-catalogue")} + arguments, out, err);
    result.out = QString::fromUtf8(out.data());
    result.err = QString::fromUtf8(err.data());
    return result;
}

}  // namespace tav::test
