#pragma once

#include "Language.h"
#include "Messages.h"

#include <QByteArray>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Lets failing expectations print texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tav::test {

// A text written in the test as UTF-8.
inline QString str(const char* text) {
    return QString::fromUtf8(text);
}

// Name generators for parameterised suites, so that every case has a readable name that stays
// the same when cases are added or reordered.

// Names each case after its `name` member.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

// A test name from a readable description, in the letters, digits and underscores a test name may
// hold: a decimal point or comma between digits becomes "p" or "c", a sign "minus" or "plus", any
// other point "point", "%" "percent", an empty quoted text "empty", and every other run of
// characters one underscore ("te -12.99 dt 7 en" becomes "te_minus12p99_dt_7_en").
std::string testNameOf(std::string_view description);

// Names each case after what its PrintTo shows.
struct PrintedName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return testNameOf(::testing::PrintToString(info.param));
    }
};

// Texts written in the test as UTF-8, as a list.
QStringList texts(const std::vector<const char*>& items);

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

// Speaks language (the program's texts and Qt's own) for the lifetime of the object; screens
// made meanwhile are in it. Restores the language before.
class ScopedProgramLanguage final {
public:
    explicit ScopedProgramLanguage(Language language);
    ~ScopedProgramLanguage();
    ScopedProgramLanguage(const ScopedProgramLanguage&) = delete;
    ScopedProgramLanguage& operator=(const ScopedProgramLanguage&) = delete;

private:
    Language m_previous;
};

// A fin material's name as the German screens and pages show it (the unit cooler's and the
// condenser's fins); any other text as it is.
QString germanFinName(const QString& fin);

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

// Every file under a folder (hidden ones included) by its path relative to the folder, with the
// SHA-256 of its content: compared before and after, it shows that nothing was touched.
using Snapshot = std::map<QString, QByteArray>;
Snapshot snapshotOf(const QString& folder);

}  // namespace tav::test
