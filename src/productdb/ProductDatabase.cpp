#include "ProductDatabase.h"

#include "ProgramFolder.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <limits>
#include <stdexcept>

namespace tav {

namespace {

QString nextConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("tav-product-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Only SELECT statements run: the read-only connection alone would still let VACUUM INTO (which
// writes a copy of the file elsewhere) and temporary tables through.
bool isReadingStatement(const QString& sql) {
    static const QRegularExpression select(QStringLiteral("^\\s*select\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

}  // namespace

ProductDbError::ProductDbError(const QString& text) : std::runtime_error(text.toStdString()) {}

QueryResult::QueryResult(QStringList columns) : m_columns(std::move(columns)) {}

QueryResult::QueryResult(QStringList columns, const std::vector<QVariantList>& rows)
    : m_columns(std::move(columns)) {
    for (const QVariantList& row : rows) {
        for (int column = 0; column < m_columns.size(); ++column)
            append(fromVariant(row.value(column)));
    }
}

void QueryResult::append(const DbValue& value) {
    constexpr qsizetype kMostHeld = std::numeric_limits<quint32>::max();
    if (const auto* text = std::get_if<QString>(&value)) {
        if (m_texts.size() + text->size() > kMostHeld)
            throw std::length_error("the result's texts exceed what a result holds");
        m_cells.emplace_back(
            TextSpan{static_cast<quint32>(m_texts.size()), static_cast<quint32>(text->size())});
        m_texts.append(*text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        m_cells.emplace_back(BytesIndex{static_cast<quint32>(m_bytes.size())});
        m_bytes.push_back(*bytes);
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        m_cells.emplace_back(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        m_cells.emplace_back(*real);
    } else {
        m_cells.emplace_back(std::monostate{});
    }
}

int QueryResult::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

DbValue QueryResult::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return std::monostate{};
    const HeldValue& held = m_cells[static_cast<size_t>(row) * static_cast<size_t>(columnCount()) +
                                    static_cast<size_t>(column)];
    if (const auto* span = std::get_if<TextSpan>(&held))
        return m_texts.mid(span->from, span->length);
    if (const auto* bytes = std::get_if<BytesIndex>(&held))
        return m_bytes[bytes->index];
    if (const auto* integer = std::get_if<qint64>(&held))
        return *integer;
    if (const auto* real = std::get_if<double>(&held))
        return *real;
    return std::monostate{};
}

QVariant QueryResult::value(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return toVariant(cell(row, column));
}

QVariant QueryResult::value(int row, const QString& columnName) const {
    return value(row, columnIndex(columnName));
}

QVariantList QueryResult::row(int row) const {
    QVariantList values;
    values.reserve(columnCount());
    for (int column = 0; column < columnCount(); ++column) values.append(value(row, column));
    return values;
}

QVariant toVariant(const DbValue& value) {
    struct Visitor {
        // The SQL module gives a NULL as a null text.
        QVariant operator()(std::monostate) const {
            return QVariant(QMetaType::fromType<QString>());
        }
        QVariant operator()(qint64 number) const {
            return QVariant(static_cast<qlonglong>(number));
        }
        QVariant operator()(double number) const { return QVariant(number); }
        QVariant operator()(const QString& text) const { return QVariant(text); }
        QVariant operator()(const QByteArray& bytes) const { return QVariant(bytes); }
    };
    return std::visit(Visitor{}, value);
}

DbValue fromVariant(const QVariant& value) {
    if (value.isNull())
        return std::monostate{};
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toDouble();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return static_cast<qint64>(value.toLongLong());
        case QMetaType::QByteArray:
            return value.toByteArray();
        default:
            return value.toString();
    }
}

namespace {

QString& defaultPathOverride() {
    static QString path;
    return path;
}

}  // namespace

QString ProductDatabase::programFolder() {
    return programFolder::path();
}

void ProductDatabase::setProgramFolder(const QString& folder) {
    programFolder::setPath(folder);
}

QString ProductDatabase::defaultPath() {
    if (!defaultPathOverride().isEmpty())
        return defaultPathOverride();
    return programFolder::entry(QString::fromLatin1(kFileName));
}

void ProductDatabase::setDefaultPath(const QString& path) {
    defaultPathOverride() = path;
}

QString ProductDatabase::passwordSetting() {
    QSettings settings;
    return settings.value(QStringLiteral("database/password"), QStringLiteral("BLUEHAVENS"))
        .toString();
}

ProductDatabase::ProductDatabase(const QString& path)
    : m_path(path), m_connectionName(nextConnectionName()) {
    const QString shown = nativePath(path);
    if (!QFileInfo(path).isFile())
        throw ProductDbError(QStringLiteral("The product database %1 was not found.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ProductDbError(QStringLiteral("The product database %1 cannot be opened: %2")
                                 .arg(shown, file.errorString()));
    }
    file.close();
    if (!openConnection()) {
        QSqlDatabase::removeDatabase(m_connectionName);
        throw ProductDbError(
            QStringLiteral(
                "The product database %1 cannot be read: it is damaged or not a product database.")
                .arg(shown));
    }
}

namespace {

// The file as an SQLite URI opened immutable: the engine then takes no locks and never creates
// the "-wal", "-shm" or "-journal" files beside it, not even for a file in WAL mode (which a plain
// read-only connection would leave behind). Changes still waiting in a "-wal" file of another
// program are not seen; the product database is a finished file that nobody writes while the
// program runs.
QString immutableUri(const QString& path) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=ro&immutable=1"));
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace

bool ProductDatabase::openConnection() const {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(immutableUri(m_path));
    db.setPassword(passwordSetting());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (!db.open())
        return false;
    // SQLite opens any file lazily, and an empty file reads as an empty database: only a file
    // whose schema can be read and holds tables is a product database.
    QSqlQuery probe(db);
    return probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) &&
           probe.next() && probe.value(0).toInt() > 0;
}

ProductDatabase::~ProductDatabase() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QueryResult ProductDatabase::query(const QString& sql, const QVariantList& parameters) const {
    if (!isReadingStatement(sql)) {
        throw ProductDbError(QStringLiteral("A query on the product database %1 was refused: the "
                                            "product database is only read.")
                                 .arg(nativePath(m_path)));
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(withDotDecimalLiterals(sql));
    if (ok) {
        for (const QVariant& parameter : parameters) query.addBindValue(parameter);
        ok = query.exec();
    }
    if (!ok) {
        throw ProductDbError(QStringLiteral("A query on the product database %1 failed: %2")
                                 .arg(nativePath(m_path), query.lastError().text()));
    }
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i) columns.append(record.fieldName(i));
    // Each value is taken over typed as it is read.
    QueryResult result(std::move(columns));
    while (query.next()) {
        for (int i = 0; i < record.count(); ++i) result.append(fromVariant(query.value(i)));
    }
    return result;
}

QString withDotDecimalLiterals(const QString& sql) {
    static const QRegularExpression commaLiteral(QStringLiteral("'([-+]?\\d+),(\\d+)'"));
    QString out = sql;
    return out.replace(commaLiteral, QStringLiteral("'\\1.\\2'"));
}

}  // namespace tav
