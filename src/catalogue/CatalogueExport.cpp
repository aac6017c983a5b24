/*
 * Reads a table from a database in stored order and writes a query result as CSV text. storedTable
 * settles the real table name first, and tableCsv sends each value through cellText, which picks
 * the form by its type. Numbers skip the quoting because fileNumber writes no comma.
 */
#include "CatalogueExport.h"

#include "CatalogueNumbers.h"
#include "CsvReader.h"

namespace tav::catalogue {

namespace {

QString cellText(const DbValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return cli::csvCell(*text, ',');
    if (const auto* whole = std::get_if<qint64>(&value))
        return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return fileNumber(*real);
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return cli::csvCell(QString::fromUtf8(*bytes), ',');
    return {};
}

}  // namespace

std::optional<QueryResult> storedTable(const ProductDatabase& database, Table table) {
    // LIKE ignores ASCII case, so a table spelt "EVAPORATOR" is found too. The name as stored then
    // goes into the second query, because an identifier cannot be bound as a parameter.
    const QueryResult found = database.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ?"),
        {tableName(table)});
    if (found.isEmpty())
        return std::nullopt;
    return database.query(
        QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(found.value(0, 0).toString()));
}

QByteArray tableCsv(const QueryResult& table) {
    QString text;
    QStringList cells;
    for (const QString& column : table.columns()) cells.append(cli::csvCell(column, ','));
    text += cells.join(u',') + u'\n';
    for (int row = 0; row < table.rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(cellText(table.cell(row, column)));
        text += cells.join(u',') + u'\n';
    }
    return text.toUtf8();
}

QString csvFileName(Table table) {
    return tableName(table) + QStringLiteral(".csv");
}

}  // namespace tav::catalogue
