// A product database that cannot be read ends the desktop program before any window opens, with
// the reason on standard error, exit status 3, and only that on standard error. A window system
// that no installed plugin serves ends it as a bad option does, with exit status 1.

#include "DatabaseWriter.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using tav::test::str;

// The outcome of one run. The exit code stays -1 unless the program ended normally, which no row
// expects, so a crash cannot pass for a refusal. Standard error is kept as raw bytes for the
// caller to decode.
struct Start {
    int exitCode = -1;
    QByteArray err;
};

// windowSystem: QT_QPA_PLATFORM for the program, "" to remove it; null to leave it as it is.
Start startProgram(const QStringList& arguments, const char* windowSystem = nullptr) {
    QProcess process;
    if (windowSystem != nullptr) {
        // A process environment replaces the inherited one entirely, so it starts as a copy of the
        // test's own and changes in one variable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed first, so that "" really leaves the variable unset even when the test run itself
        // has it set.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (*windowSystem != '\0')
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(windowSystem));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(TAV_APP_PATH), arguments);
    // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(process.waitForStarted(60000));
    // A program that opened its main menu would not end by itself.
    if (!process.waitForFinished(60000)) {
        // Killing only requests the end; the second wait lets the process finish before its status
        // and output are read.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end: it opened its windows";
    }
    Start start;
    start.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    start.err = process.readAllStandardError();
    return start;
}

// One way of naming a database that the program must refuse, with the exact complaint expected.
struct RefusedDatabase {
    const char* name;
    // Prepares the database in the folder (a writer at work is kept in `writer`) and returns the
    // --database value.
    std::function<QString(const QTemporaryDir& folder,
                          std::unique_ptr<tav::test::DatabaseWriter>& writer)>
        prepare;
    const char* message;  // what standard error says, "%1" standing for the folder
};

void PrintTo(const RefusedDatabase& refused, std::ostream* out) {
    *out << refused.name;
}

// Works on a copy, so that a writer's locks and deletions never touch the build's sample database.
// Failure throws, since going on would test a refusal for the wrong reason.
QString copyOfSample(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("TAV1.db"));
    if (!QFile::copy(QDir(tav::test::programFolder()).filePath(QStringLiteral("TAV1.db")), path))
        throw std::runtime_error("cannot copy the sample database");
    return path;
}

const RefusedDatabase kRefused[] = {
    {"Folder", [](const QTemporaryDir& folder, auto&) { return folder.path(); },
     "tav: The product database %1 is a folder, not a database file.\n"},
    {"EmptyName", [](const QTemporaryDir&, auto&) { return QString(); },
     "tav: No product database was named.\n"},
    {"Fifo",
     [](const QTemporaryDir& folder, auto&) {
         const QString path = folder.filePath(QStringLiteral("pipe"));
         // Nothing opens the other end of this pipe. A program that simply opened it for reading
         // would block, and the test would fail at its time limit, so the refusal has to come from
         // the kind of file.
         mkfifo(QFile::encodeName(path).constData(), 0600);
         return path;
     },
     "tav: The product database %1/pipe is not a regular file.\n"},
    {"Device", [](const QTemporaryDir&, auto&) { return str("/dev/null"); },
     "tav: The product database /dev/null is not a regular file.\n"},
    {"BeingWritten",
     [](const QTemporaryDir& folder, auto& writer) {
         const QString path = copyOfSample(folder);
         // Handed to the caller rather than kept local: the writer's destructor rolls the deletion
         // back, and the program would then find a database nobody is writing.
         writer = std::make_unique<tav::test::DatabaseWriter>(path);
         writer->beginUnfinishedDelete(QStringLiteral("Evaporator"));
         return path;
     },
     "tav: The product database %1/TAV1.db cannot be read: another program is writing it.\n"},
};

class DesktopStart : public ::testing::TestWithParam<RefusedDatabase> {};

TEST_P(DesktopStart, EndsBeforeAnyWindowWithTheReason) {
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the transaction is rolled back while
    // the database file still exists.
    std::unique_ptr<tav::test::DatabaseWriter> writer;
    const QString database = GetParam().prepare(folder, writer);
    const Start start = startProgram({str("--database"), database});
    EXPECT_EQ(start.exitCode, 3);
    // Compares the whole output, so an additional warning fails the test too. For the row Fifo,
    // "%1/pipe" becomes the temporary folder's path followed by "/pipe".
    EXPECT_EQ(QString::fromLocal8Bit(start.err),
              QString::fromUtf8(GetParam().message).replace(QStringLiteral("%1"), folder.path()));
}

INSTANTIATE_TEST_SUITE_P(Databases, DesktopStart, ::testing::ValuesIn(kRefused),
                         tav::test::CaseName());

// One choice of window system, by option, by environment or by both, and whether the program is
// expected to find it.
struct WindowSystem {
    const char* name;
    QStringList arguments;
    const char* environment;  // QT_QPA_PLATFORM ("": not set)
    const char* unavailable;  // the window system named in the refusal; null when it starts
};

void PrintTo(const WindowSystem& windowSystem, std::ostream* out) {
    *out << windowSystem.name;
}

// The program that starts ends right away on the unexpected argument "extra".
const WindowSystem kWindowSystems[] = {
    {"MissingByOption", {str("-platform"), str("nonexistent")}, "", "nonexistent"},
    {"MissingByTwoDashOption", {str("--platform"), str("nonexistent")}, "", "nonexistent"},
    {"MissingByEnvironment", {}, "nonexistent", "nonexistent"},
    {"EveryChoiceMissing",
     {str("-platform"), str("nonexistent;alsomissing:x=1")},
     "offscreen",
     "nonexistent;alsomissing:x=1"},
    {"OptionOverInstalledEnvironment",
     {str("-platform"), str("nonexistent")},
     "offscreen",
     "nonexistent"},
    {"InstalledWithOptions",
     {str("-platform"), str("offscreen:fontengine=freetype"), str("extra")},
     "nonexistent",
     nullptr},
    {"InstalledAsLaterChoice",
     {str("-platform"), str("nonexistent;offscreen"), str("extra")},
     "nonexistent",
     nullptr},
    {"InstalledByEnvironment", {str("extra")}, "offscreen", nullptr},
};

class DesktopWindowSystem : public ::testing::TestWithParam<WindowSystem> {};

// Rows that start and rows that are refused both exit with status 1, the former because of
// "extra", so only the message tells them apart. "nonexistent;offscreen" must reach the complaint
// about the argument, which shows that the second choice was taken.
TEST_P(DesktopWindowSystem, MissingEndsAsABadOptionDoes) {
    const WindowSystem& row = GetParam();
    const Start start = startProgram(row.arguments, row.environment);
    EXPECT_EQ(start.exitCode, 1);
    const QString err = QString::fromLocal8Bit(start.err);
    if (row.unavailable == nullptr) {
        EXPECT_EQ(err, str("tav: unexpected argument \"extra\"; --help lists the options\n"));
        return;
    }
    // The refusal quotes the request whole, not its first entry: for EveryChoiceMissing it names
    // "nonexistent;alsomissing:x=1", options included.
    const QString refusal = u"tav: the window system \"" + QString::fromUtf8(row.unavailable) +
                            u"\" is not available (installed: ";
    EXPECT_TRUE(err.startsWith(refusal)) << err.toStdString();
    // The list of installed plugins differs between machines, so only its frame is checked: it
    // closes the message, and the single newline proves that nothing else was printed.
    EXPECT_TRUE(err.endsWith(u")\n") && err.count(u'\n') == 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"offscreen")) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Choices, DesktopWindowSystem, ::testing::ValuesIn(kWindowSystems),
                         tav::test::CaseName());

// The language the program speaks from its start: the one chosen in Options > Language, else
// the environment's.
struct StartLanguage {
    const char* name;
    const char* environment;  // LANGUAGE
    const char* saved;        // the settings' choice, "" for none
    QStringList arguments;
    // 1 for a bad argument or window system, 3 for a refused database, whatever the language.
    int exitCode;
    const char* standardError;  // its start; the rest varies with the machine where it ends "..."
};

void PrintTo(const StartLanguage& start, std::ostream* out) {
    *out << start.name;
}

// The unexpected argument is a cheap probe for the language: the program ends at once, and its
// complaint shows which translation was loaded.
const char kGermanUnexpected[] =
    "tav: unerwartetes Argument \"extra\"; --help listet die Optionen auf\n";
const char kEnglishUnexpected[] = "tav: unexpected argument \"extra\"; --help lists the options\n";

// The two Saved rows set environment and settings against each other. In
// SavedEnglishOverGermanEnvironment, LANGUAGE is "de" and the settings say "en", so the English
// complaint proves that the saved choice wins.
const StartLanguage kStartLanguages[] = {
    {"GermanEnvironment", "de_DE", "", {str("extra")}, 1, kGermanUnexpected},
    {"EnglishEnvironment", "en", "", {str("extra")}, 1, kEnglishUnexpected},
    {"SavedEnglishOverGermanEnvironment", "de", "en", {str("extra")}, 1, kEnglishUnexpected},
    {"SavedGermanOverEnglishEnvironment", "en", "de", {str("extra")}, 1, kGermanUnexpected},
    {"GermanDatabaseRefusal",
     "de",
     "",
     {str("--database"), str("/dev/null")},
     3,
     "tav: Die Produktdatenbank /dev/null ist keine reguläre Datei.\n"},
    {"GermanWindowSystemRefusal",
     "de",
     "",
     {str("-platform"), str("nonexistent")},
     1,
     "tav: das Fenstersystem \"nonexistent\" ist nicht verfügbar (installiert: ..."},
};

class DesktopStartLanguage : public ::testing::TestWithParam<StartLanguage> {};

TEST_P(DesktopStartLanguage, IsTheSavedChoiceElseTheEnvironments) {
    const StartLanguage& row = GetParam();
    QTemporaryDir settings;
    // Without a saved choice the settings folder stays empty, which leaves the decision to the
    // environment.
    if (*row.saved != '\0') {
        QDir(settings.path()).mkpath(str("TAV"));
        // Local to this block, so the file is flushed and closed before the program starts and
        // reads it. For a saved "en" it holds the section [options] with the line language=en.
        QFile file(settings.filePath(str("TAV/TAV.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[options]\nlanguage=") + row.saved + '\n');
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program at the temporary settings, so that a language chosen by the user who runs
    // the tests has no influence.
    environment.insert(str("XDG_CONFIG_HOME"), settings.path());
    environment.insert(str("LANGUAGE"), str(row.environment));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAV_APP_PATH), row.arguments);
    // Fatal, because exit code and output mean nothing while the program is still running.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), row.exitCode);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QString expected = str(row.standardError);
    if (expected.endsWith(u"...")) {
        // Drops the three dots that mark an open end, then compares only the start: the German
        // window system refusal goes on with the plugins installed on this machine.
        expected.chop(3);
        EXPECT_TRUE(err.startsWith(expected)) << err.toStdString();
    } else {
        EXPECT_EQ(err, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, DesktopStartLanguage, ::testing::ValuesIn(kStartLanguages),
                         tav::test::CaseName());

TEST(DesktopHelp, IsInTheEnvironmentsLanguageWithQtsOwnTexts) {
    QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty settings folder: with no saved choice, LANGUAGE alone decides.
    environment.insert(str("XDG_CONFIG_HOME"), settings.path());
    environment.insert(str("LANGUAGE"), str("de"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAV_APP_PATH), {str("--help")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // Requested help goes to standard output with status 0, unlike the refusals, which use
    // standard error.
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList lines = help.split(u'\n');
    EXPECT_TRUE(lines.contains(str("Geräteauswahl für Luftkühler und luftgekühlte Verflüssiger.")))
        << help.toStdString();
    // The option's text is wrapped to the width of a terminal.
    EXPECT_TRUE(help.contains(
        str("--database <DATEI>  Liest die Produktdatenbank DATEI anstelle von TAV1.db im")))
        << help.toStdString();
    // Qt's own part of the help ("Options:", the help option) comes from Qt's translation.
    EXPECT_TRUE(help.contains(str("Optionen:"))) << help.toStdString();
    // Finding German text does not rule out English beside it, so the untranslated wording of Qt's
    // help option must also be absent.
    EXPECT_FALSE(help.contains(str("Displays help"))) << help.toStdString();
}

}  // namespace
