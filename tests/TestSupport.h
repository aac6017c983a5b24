#pragma once

#include "Messages.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <string>

// Lets failing expectations print texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tav::test {

// A text written in the test as UTF-8.
inline QString str(const char* text) {
    return QString::fromUtf8(text);
}

// The texts of a list as a set, and a set as a sorted, comma-separated list for a message.
QSet<QString> setOf(const QStringList& texts);
std::string listed(const QSet<QString>& texts);

// Sets the default locale for the lifetime of the object (the user's regional settings as the
// code sees them through QLocale()), and restores the previous one.
class ScopedLocale final {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_previous;
};

QLocale english();  // "." decimal separator, "," grouping
QLocale german();   // "," decimal separator, "." grouping

// Installs a fresh message log for the lifetime of the object and restores the previous sink.
class CollectedMessages final {
public:
    CollectedMessages();
    ~CollectedMessages();
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;

    const QStringList& texts() const { return m_log.texts(); }
    void clear() { m_log.clear(); }

private:
    MessageLog m_log;
    MessageSink* m_previous;
};

// Creates an SQLite file in a temporary folder from SQL statements (separated by ";\n").
// Returns the file's path; the folder lives as long as the given QTemporaryDir.
QString makeDatabase(const QTemporaryDir& folder, const QString& sql,
                     const QString& fileName = QStringLiteral("TAV1.db"));

// The program folder of the build (executable, TAV1.db, PICTURE, PDF).
QString programFolder();

}  // namespace tav::test
