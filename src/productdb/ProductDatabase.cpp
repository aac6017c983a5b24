#include "ProductDatabase.h"

#include "DatabaseFile.h"
#include "DatabaseSettings.h"
#include "SqliteRowCursor.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace tav {

namespace {

// The reasons a product database cannot be used, in the program's language: they reach the
// desktop's message boxes and the tools' standard error.
struct ProductDatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(ProductDatabase)
};

QAtomicInteger<int> openConnectionCount;

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool isAsciiSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isAsciiWordCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Only SELECT statements run: the read-only connection alone would still let VACUUM INTO (which
// writes a copy of the file elsewhere) and temporary tables through. The statement starts with
// the word SELECT after any blanks. (Scanned here rather than by a regular expression, whose
// compilation on every start was a measurable part of a short tav-cli run.)
bool isReadingStatement(const QString& sql) {
    static constexpr QLatin1StringView kSelect("select");
    const QStringView text(sql);
    qsizetype at = 0;
    while (at < text.size() && isAsciiSpace(text[at])) ++at;
    const QStringView word = text.sliced(at);
    return word.startsWith(kSelect, Qt::CaseInsensitive) &&
           (word.size() == kSelect.size() || !isAsciiWordCharacter(word[kSelect.size()]));
}

// The length of a quoted decimal literal with a regional separator starting at `at` ("'-1,5'":
// a quote, an optional sign, digits, "," or the Arabic decimal separator U+066B, digits, a
// quote), or 0 when none starts there; `separator` is where its separator is.
qsizetype regionalLiteralAt(QStringView text, qsizetype at, qsizetype& separator) {
    qsizetype end = at + 1;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    const qsizetype wholeStart = end;
    while (end < text.size() && isAsciiDigit(text[end])) ++end;
    if (end == wholeStart || end >= text.size() || (text[end] != u',' && text[end] != u'\u066B'))
        return 0;
    separator = end++;
    const qsizetype fractionStart = end;
    while (end < text.size() && isAsciiDigit(text[end])) ++end;
    if (end == fractionStart || end >= text.size() || text[end] != u'\'')
        return 0;
    return end + 1 - at;
}

}  // namespace

ProductDbError::ProductDbError(const QString& text) : std::runtime_error(text.toStdString()) {}

ProductDatabase::ProductDatabase(QString password) : m_password(std::move(password)) {
    openConnectionCount.ref();
}

ProductDatabase::~ProductDatabase() {
    openConnectionCount.deref();
}

int ProductDatabase::openConnections() {
    return openConnectionCount.loadRelaxed();
}

QueryResult ProductDatabase::query(const QString& sql, const QVariantList& parameters) const {
    refuseUnlessReading(sql);
    return select(sql, parameters);
}

std::unique_ptr<RowCursor> ProductDatabase::rows(const QString& sql,
                                                 const QVariantList& parameters) const {
    refuseUnlessReading(sql);
    return cursor(sql, parameters);
}

void ProductDatabase::refuseUnlessReading(const QString& sql) const {
    if (!isReadingStatement(sql)) {
        throw ProductDbError(
            ProductDatabaseTexts::tr("A query on the product database %1 was refused: the "
                                     "product database is only read.")
                .arg(description()));
    }
}

namespace {

// The product database as an SQLite file, read through the SQLite library. The values are read
// straight from the engine, typed, without going through variants.
class SqliteProductDatabase final : public ProductDatabase {
public:
    // Opens the file read-only. Throws ProductDbError when no file is named, when it is missing,
    // a folder, not a regular file, unreadable or not a product database, and when another program
    // is writing it.
    SqliteProductDatabase(const QString& path, const QString& password);
    ~SqliteProductDatabase() override;

    bool isReadOnly() const override;
    QString description() const override { return nativePath(m_path); }

private:
    QueryResult select(const QString& sql, const QVariantList& parameters) const override;
    std::unique_ptr<RowCursor> cursor(const QString& sql,
                                      const QVariantList& parameters) const override;
    // The statement prepared with its parameters bound.
    Statement prepare(const QString& sql, const QVariantList& parameters) const;
    ProductDbError failure(const QString& reason) const;
    bool openConnection();
    // Throws unless the file is still the one opened and no other program is writing it.
    void ensureUnwritten() const;

    QString m_path;
    sqlite3* m_connection = nullptr;
    databaseFile::State m_openedState;
};

// Why the name cannot be a product database before anything is opened, or nothing.
QString unusableName(const QString& path) {
    if (path.isEmpty())
        return ProductDatabaseTexts::tr("No product database was named.");
    const QString shown = nativePath(path);
    switch (databaseFile::kind(path)) {
        case databaseFile::Kind::Missing:
            return ProductDatabaseTexts::tr("The product database %1 was not found.").arg(shown);
        case databaseFile::Kind::Folder:
            return ProductDatabaseTexts::tr(
                       "The product database %1 is a folder, not a database file.")
                .arg(shown);
        case databaseFile::Kind::NotRegular:
            // Opening a pipe or a device could wait for ever.
            return ProductDatabaseTexts::tr("The product database %1 is not a regular file.")
                .arg(shown);
        case databaseFile::Kind::Unreachable:  // opening it says why
        case databaseFile::Kind::Regular:
            break;
    }
    return {};
}

ProductDbError beingWritten(const QString& path) {
    return ProductDbError(
        ProductDatabaseTexts::tr(
            "The product database %1 cannot be read: another program is writing it.")
            .arg(nativePath(path)));
}

}  // namespace

SqliteProductDatabase::SqliteProductDatabase(const QString& path, const QString& password)
    : ProductDatabase(password), m_path(path) {
    if (const QString reason = unusableName(path); !reason.isEmpty())
        throw ProductDbError(reason);
    const QString shown = nativePath(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ProductDbError(
            ProductDatabaseTexts::tr("The product database %1 cannot be opened: %2")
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
            ProductDatabaseTexts::tr(
                "The product database %1 cannot be read: it is damaged or not a product database.")
                .arg(shown));
    }
}

void refuseWhileWritten(const QString& location) {
    if (databaseFile::hasPendingWrites(location))
        throw beingWritten(location);
}

void SqliteProductDatabase::ensureUnwritten() const {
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

bool SqliteProductDatabase::openConnection() {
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

SqliteProductDatabase::~SqliteProductDatabase() {
    sqlite3_close(m_connection);
}

bool SqliteProductDatabase::isReadOnly() const {
    return sqlite3_db_readonly(m_connection, "main") == 1;
}

ProductDbError SqliteProductDatabase::failure(const QString& reason) const {
    return ProductDbError(ProductDatabaseTexts::tr("A query on the product database %1 failed: %2")
                              .arg(description(), reason));
}

Statement SqliteProductDatabase::prepare(const QString& sql, const QVariantList& parameters) const {
    const QString text = withDotDecimalLiterals(sql);
    sqlite3_stmt* prepared = nullptr;
    const void* rest = nullptr;
    const int status =
        sqlite3_prepare16_v2(m_connection, text.utf16(),
                             static_cast<int>(text.size() * sizeof(char16_t)), &prepared, &rest);
    Statement statement(prepared);
    if (status != SQLITE_OK || !statement) {
        ensureUnwritten();  // a schema read half-written fails too
        throw failure(engineMessage(m_connection));
    }
    const auto* restBegin = static_cast<const QChar*>(rest);
    if (!QStringView(restBegin, text.constData() + text.size()).trimmed().isEmpty())
        throw failure(ProductDatabaseTexts::tr("Unable to execute multiple statements at a time"));
    if (sqlite3_bind_parameter_count(statement.get()) != parameters.size())
        throw failure(ProductDatabaseTexts::tr("Parameter count mismatch"));
    for (int i = 0; i < parameters.size(); ++i) {
        if (bindValue(statement.get(), i + 1, parameters[i]) != SQLITE_OK)
            throw failure(engineMessage(m_connection));
    }
    return statement;
}

namespace {

QStringList columnNames(sqlite3_stmt* statement) {
    QStringList columns;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) columns.append(columnName(statement, i));
    return columns;
}

}  // namespace

QueryResult SqliteProductDatabase::select(const QString& sql,
                                          const QVariantList& parameters) const {
    const Statement statement = prepare(sql, parameters);
    QueryResult result(columnNames(statement.get()));
    const int columnCount = result.columnCount();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (int i = 0; i < columnCount; ++i) appendValue(result, statement.get(), i);
    }
    ensureUnwritten();
    if (step != SQLITE_DONE)
        throw failure(engineMessage(m_connection));
    return result;
}

std::unique_ptr<RowCursor> SqliteProductDatabase::cursor(const QString& sql,
                                                         const QVariantList& parameters) const {
    Statement statement = prepare(sql, parameters);
    QStringList columns = columnNames(statement.get());
    return std::make_unique<SqliteRowCursor>(
        std::move(columns), std::move(statement), m_connection,
        [this](const QString& reason) { return failure(reason); }, [this] { ensureUnwritten(); });
}

std::unique_ptr<ProductDatabase> openProductDatabase(const QString& location) {
    return std::make_unique<SqliteProductDatabase>(location, databaseSettings::password());
}

QString withDotDecimalLiterals(const QString& sql) {
    QString out = sql;
    for (qsizetype at = out.indexOf(u'\''); at >= 0; at = out.indexOf(u'\'', at)) {
        qsizetype separator = 0;
        const qsizetype length = regionalLiteralAt(out, at, separator);
        if (length == 0) {
            ++at;
            continue;
        }
        out[separator] = u'.';
        at += length;
    }
    return out;
}

}  // namespace tav
