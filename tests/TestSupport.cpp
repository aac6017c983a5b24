#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace tav::test {

QSet<QString> setOf(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end());
}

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
    const QString connection = QStringLiteral("fixture-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create fixture database");
        QSqlQuery query(db);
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

}  // namespace tav::test
