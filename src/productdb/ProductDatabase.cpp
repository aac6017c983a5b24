#include "ProductDatabase.h"

#include "ProgramFolder.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace tav {

namespace {

QAtomicInteger<int> openConnectionCount;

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
    if (const auto* text = std::get_if<QString>(&value))
        appendText(*text);
    else if (const auto* bytes = std::get_if<QByteArray>(&value))
        appendBytes(*bytes);
    else if (const auto* integer = std::get_if<qint64>(&value))
        appendInteger(*integer);
    else if (const auto* real = std::get_if<double>(&value))
        appendReal(*real);
    else
        appendNull();
}

void QueryResult::appendText(QStringView text) {
    constexpr qsizetype kMostHeld = std::numeric_limits<quint32>::max();
    if (m_texts.size() + text.size() > kMostHeld)
        throw std::length_error("the result's texts exceed what a result holds");
    m_cells.emplace_back(
        TextSpan{static_cast<quint32>(m_texts.size()), static_cast<quint32>(text.size())});
    m_texts.append(text);
}

void QueryResult::appendBytes(const QByteArray& bytes) {
    m_cells.emplace_back(BytesIndex{static_cast<quint32>(m_bytes.size())});
    m_bytes.push_back(bytes);
}

void QueryResult::appendInteger(qint64 number) {
    m_cells.emplace_back(number);
}

void QueryResult::appendReal(double number) {
    m_cells.emplace_back(number);
}

void QueryResult::appendNull() {
    m_cells.emplace_back(std::monostate{});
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

namespace {

// Why the name cannot be a product database before anything is opened, or nothing.
QString unusableName(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("No product database was named.");
    const QString shown = nativePath(path);
    switch (databaseFile::kind(path)) {
        case databaseFile::Kind::Missing:
            return QStringLiteral("The product database %1 was not found.").arg(shown);
        case databaseFile::Kind::Folder:
            return QStringLiteral("The product database %1 is a folder, not a database file.")
                .arg(shown);
        case databaseFile::Kind::NotRegular:
            // Opening a pipe or a device could wait for ever.
            return QStringLiteral("The product database %1 is not a regular file.").arg(shown);
        case databaseFile::Kind::Regular:
            break;
    }
    return {};
}

ProductDbError beingWritten(const QString& path) {
    return ProductDbError(
        QStringLiteral("The product database %1 cannot be read: another program is writing it.")
            .arg(nativePath(path)));
}

}  // namespace

ProductDatabase::ProductDatabase(const QString& path)
    : m_path(path), m_password(passwordSetting()) {
    if (const QString reason = unusableName(path); !reason.isEmpty())
        throw ProductDbError(reason);
    const QString shown = nativePath(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ProductDbError(QStringLiteral("The product database %1 cannot be opened: %2")
                                 .arg(shown, file.errorString()));
    }
    file.close();
    m_openedState = databaseFile::State::of(path);
    refuseWhileWritten(path);
    const bool opened = openConnection();
    const bool written =
        databaseFile::hasPendingWrites(path) || databaseFile::State::of(path) != m_openedState;
    if (!opened || written) {
        sqlite3_close(m_connection);
        if (written)
            throw beingWritten(path);
        throw ProductDbError(
            QStringLiteral(
                "The product database %1 cannot be read: it is damaged or not a product database.")
                .arg(shown));
    }
    openConnectionCount.ref();
}

void ProductDatabase::refuseWhileWritten(const QString& path) {
    if (databaseFile::hasPendingWrites(path))
        throw beingWritten(path);
}

void ProductDatabase::ensureUnwritten() const {
    if (databaseFile::hasPendingWrites(m_path) || databaseFile::State::of(m_path) != m_openedState)
        throw beingWritten(m_path);
}

namespace {

// The file as an SQLite URI opened immutable: the engine then takes no locks and never creates
// the "-wal", "-shm" or "-journal" files beside it, not even for a file in WAL mode (which a plain
// read-only connection would leave behind). Changes still waiting in a "-wal" file of another
// program are not seen: the product database is a finished file, and ensureUnwritten() refuses
// it while another program writes it.
QString immutableUri(const QString& path) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=ro&immutable=1"));
    return url.toString(QUrl::FullyEncoded);
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString engineMessage(sqlite3* connection) {
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(connection)));
}

// Binds a value as the SQL module binds it: by its type, anything else as its text.
int bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(statement, index, value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(statement, index, value.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(statement, index, bytes.constData(),
                                       static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        }
        default: {
            const QString text = value.toString();
            return sqlite3_bind_text16(statement, index, text.utf16(),
                                       static_cast<int>(text.size() * sizeof(char16_t)),
                                       SQLITE_TRANSIENT);
        }
    }
}

// The column's name as the engine gives it, without double quotes (as the SQL module shows it).
QString columnName(sqlite3_stmt* statement, int column) {
    return QString::fromUtf16(
               static_cast<const char16_t*>(sqlite3_column_name16(statement, column)))
        .remove(u'"');
}

void appendValue(QueryResult& result, sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            result.appendInteger(sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT:
            result.appendReal(sqlite3_column_double(statement, column));
            break;
        case SQLITE_NULL:
            result.appendNull();
            break;
        case SQLITE_BLOB:
            result.appendBytes(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                           sqlite3_column_bytes(statement, column)));
            break;
        default: {
            const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement, column));
            const int length = sqlite3_column_bytes16(statement, column) / 2;
            result.appendText(QStringView(text, length));
        }
    }
}

}  // namespace

bool ProductDatabase::openConnection() {
    const QByteArray uri = immutableUri(m_path).toUtf8();
    const int flags =
        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    if (sqlite3_open_v2(uri.constData(), &m_connection, flags, nullptr) != SQLITE_OK)
        return false;
    // A small page cache: the selection reads the whole table once, so a large cache would only
    // take fresh memory page by page for pages never read again; the operating system keeps the
    // file cached anyway.
    sqlite3_exec(m_connection, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
    // SQLite opens any file lazily, and an empty file reads as an empty database: only a file
    // whose schema can be read and holds tables is a product database.
    sqlite3_stmt* probe = nullptr;
    const int prepared =
        sqlite3_prepare_v2(m_connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table'",
                           -1, &probe, nullptr);
    const Statement finalizer(probe);
    return prepared == SQLITE_OK && sqlite3_step(probe) == SQLITE_ROW &&
           sqlite3_column_int64(probe, 0) > 0;
}

ProductDatabase::~ProductDatabase() {
    sqlite3_close(m_connection);
    openConnectionCount.deref();
}

bool ProductDatabase::isReadOnly() const {
    return sqlite3_db_readonly(m_connection, "main") == 1;
}

int ProductDatabase::openConnections() {
    return openConnectionCount.loadRelaxed();
}

QueryResult ProductDatabase::query(const QString& sql, const QVariantList& parameters) const {
    if (!isReadingStatement(sql)) {
        throw ProductDbError(QStringLiteral("A query on the product database %1 was refused: the "
                                            "product database is only read.")
                                 .arg(nativePath(m_path)));
    }
    const auto failure = [this](const QString& reason) {
        return ProductDbError(QStringLiteral("A query on the product database %1 failed: %2")
                                  .arg(nativePath(m_path), reason));
    };
    const QString text = withDotDecimalLiterals(sql);
    sqlite3_stmt* prepared = nullptr;
    const void* rest = nullptr;
    const int status =
        sqlite3_prepare16_v2(m_connection, text.utf16(),
                             static_cast<int>(text.size() * sizeof(char16_t)), &prepared, &rest);
    const Statement statement(prepared);
    if (status != SQLITE_OK || !statement) {
        ensureUnwritten();  // a schema read half-written fails too
        throw failure(engineMessage(m_connection));
    }
    const auto* restBegin = static_cast<const QChar*>(rest);
    if (!QStringView(restBegin, text.constData() + text.size()).trimmed().isEmpty())
        throw failure(QStringLiteral("Unable to execute multiple statements at a time"));
    if (sqlite3_bind_parameter_count(statement.get()) != parameters.size())
        throw failure(QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < parameters.size(); ++i) {
        if (bindValue(statement.get(), i + 1, parameters[i]) != SQLITE_OK)
            throw failure(engineMessage(m_connection));
    }

    const int columnCount = sqlite3_column_count(statement.get());
    QStringList columns;
    for (int i = 0; i < columnCount; ++i) columns.append(columnName(statement.get(), i));
    QueryResult result(std::move(columns));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (int i = 0; i < columnCount; ++i) appendValue(result, statement.get(), i);
    }
    ensureUnwritten();
    if (step != SQLITE_DONE)
        throw failure(engineMessage(m_connection));
    return result;
}

QString withDotDecimalLiterals(const QString& sql) {
    static const QRegularExpression commaLiteral(QStringLiteral("'([-+]?\\d+),(\\d+)'"));
    QString out = sql;
    return out.replace(commaLiteral, QStringLiteral("'\\1.\\2'"));
}

}  // namespace tav
