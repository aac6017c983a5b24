/*
 * Supplies what the test suites share: readable case names, guards for global state, fixture
 * databases and folder fingerprints. The guards for locale, program language and message sink all
 * work alike: the constructor remembers the current value and installs another, the destructor
 * puts the old one back. Nested guards must therefore end in reverse order, as local objects do.
 */
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cctype>
#include <stdexcept>

namespace tav::test {

namespace {

// An index past the end counts as no digit, so callers may look one character ahead. The cast is
// needed because std::isdigit is undefined for negative values, which the bytes of UTF-8 text can
// be where char is signed.
bool isDigit(std::string_view text, size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

bool isAlnum(std::string_view text, size_t i) {
    return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
}

}  // namespace

// Walks the description once, deciding each character by its neighbours. For example, "\"\" -5"
// gives "empty" for the quotes, an underscore for the space, "minus" because no letter or digit
// precedes the sign, then the digit: "empty_minus5". A hyphen inside "a-b" is only a separator and
// gives "a_b".
std::string testNameOf(std::string_view description) {
    std::string name;
    // Adds no underscore at the start or after another one, so runs of separators collapse into
    // one.
    auto separate = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    auto word = [&](const char* text) {
        separate();
        name += text;
    };
    for (size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        // Tells a decimal mark from punctuation: "1,5" becomes "1c5", whereas the comma in "a, b"
        // merely separates.
        const bool betweenDigits =
            i > 0 && isDigit(description, i - 1) && isDigit(description, i + 1);
        const bool betweenWords =
            i > 0 && isAlnum(description, i - 1) && isAlnum(description, i + 1);
        if (isAlnum(description, i)) {
            name += c;
        } else if (c == '-' && !betweenWords) {
            word("minus");
        } else if (c == '+') {
            word("plus");
        } else if (c == '%') {
            word("percent");
        } else if ((c == '.' || c == ',') && betweenDigits) {
            name += c == '.' ? 'p' : 'c';
        } else if (c == '.' && !betweenWords) {
            word("point");
        } else if ((c == '"' || c == '\'') && i + 1 < description.size() &&
                   description[i + 1] == c) {
            word("empty");
            // Skips the closing quote, which would otherwise be examined again as a character of
            // its own.
            ++i;
        } else {
            separate();
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    // A description made of separators alone leaves nothing, and a test name must not be empty.
    return name.empty() ? std::string("empty") : name;
}

QStringList texts(const std::vector<const char*>& items) {
    QStringList list;
    for (const char* item : items) list.append(QString::fromUtf8(item));
    return list;
}

QSet<QString> setOf(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end());
}

// Sorted because a QSet has no fixed order; the same set then always gives the same message.
std::string listed(const QSet<QString>& texts) {
    QStringList sorted = texts.values();
    sorted.sort();
    return sorted.join(QStringLiteral(", ")).toStdString();
}

ScopedLocale::ScopedLocale(const QLocale& locale) : m_previous(QLocale()) {
    QLocale::setDefault(locale);
}

ScopedLocale::~ScopedLocale() {
    QLocale::setDefault(m_previous);
}

ScopedProgramLanguage::ScopedProgramLanguage(Language language) : m_previous(programLanguage()) {
    setProgramLanguage(language);
}

ScopedProgramLanguage::~ScopedProgramLanguage() {
    setProgramLanguage(m_previous);
}

QString germanFinName(const QString& fin) {
    // As the glossary names them; a text that is no fin material stays as it is.
    static const std::map<QString, QString> names = {
        {QStringLiteral("Aluminium Fin"), QStringLiteral("Aluminium")},
        {QStringLiteral("Aluminum Fin"), QStringLiteral("Aluminium")},
        {QStringLiteral("Blue Coated Fin"), QStringLiteral("Blau beschichtet")},
        {QStringLiteral("Copper Fin"), QStringLiteral("Kupfer")},
    };
    const auto name = names.find(fin);
    return name == names.end() ? fin : name->second;
}

QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale german() {
    return QLocale(QLocale::German, QLocale::Germany);
}

CollectedMessages::CollectedMessages() : m_previous(&messages()) {
    setMessageSink(&m_log);
}

CollectedMessages::~CollectedMessages() {
    setMessageSink(m_previous);
}

QString makeDatabase(const QTemporaryDir& folder, const QString& sql, const QString& fileName) {
    const QString path = folder.filePath(fileName);
    // The path is part of the connection name, so that databases at different paths do not replace
    // each other's connection.
    const QString connection = QStringLiteral("fixture-") + path;
    {
        // The inner block ends the lives of the query and the database handle before
        // removeDatabase, which requires that nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create fixture database");
        QSqlQuery query(db);
        // Splits only where a line ends with a semicolon, so one inside a line stays in its
        // statement. The last statement needs no separator after it.
        for (const QString& statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            if (!query.exec(statement))
                throw std::runtime_error("fixture statement failed: " +
                                         query.lastError().text().toStdString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return path;
}

QString programFolder() {
    return QStringLiteral(TAV_BUILD_PROGRAM_DIR);
}

Snapshot snapshotOf(const QString& folder) {
    Snapshot files;
    // Hidden and system entries must be asked for, or a journal or lock file with such a name
    // would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        // A file that cannot be opened still gets an entry, with the digest of no data, so its
        // appearance or disappearance shows.
        if (file.open(QIODevice::ReadOnly))
            digest.addData(&file);
        files[QDir(folder).relativeFilePath(path)] = digest.result();
    }
    return files;
}

}  // namespace tav::test
