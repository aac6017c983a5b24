// Why a product database cannot be used is told in the language the program speaks when it
// happens: the desktop shows it in a box, the tools on standard error.

#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using tav::test::str;

// A case runs in two halves: prepare puts the file or folder in place before the language changes,
// and use runs once German is set. The text under test therefore comes from opening or querying,
// not from the setup.
struct GermanFailure {
    const char* name;
    // Makes what is opened in the folder and returns its path ("" for no name).
    std::function<QString(const QTemporaryDir& folder)> prepare;
    // Has to throw a ProductDbError; a normal return fails the test.
    std::function<void(const QString& path)> use;
    // Compared as a whole, not as a phrase, so punctuation and the closing full stop count too.
    const char* message;  // "%1" stands for the path as shown
};

// GoogleTest picks this overload by the argument type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const GermanFailure& failure, std::ostream* out) {
    *out << failure.name;
}

// Gives opening the signature that use expects. The result is dropped because these cases must
// throw before there is a connection to query.
void open(const QString& path) {
    (void)tav::openProductDatabase(path);
}

const GermanFailure kFailures[] = {
    {"NoName", [](const QTemporaryDir&) { return QString(); }, open,
     "Es wurde keine Produktdatenbank angegeben."},
    {"Missing", [](const QTemporaryDir& folder) { return folder.filePath(str("TAV1.db")); }, open,
     "Die Produktdatenbank %1 wurde nicht gefunden."},
    {"Folder", [](const QTemporaryDir& folder) { return folder.path(); }, open,
     "Die Produktdatenbank %1 ist ein Ordner, keine Datenbankdatei."},
    {"Damaged",
     [](const QTemporaryDir& folder) {
         const QString path = folder.filePath(str("TAV1.db"));
         QFile file(path);
         // An ASSERT macro cannot stand in a lambda that returns a value. If the file could not be
         // written it would be missing, and the exact message comparison would fail the case.
         if (file.open(QIODevice::WriteOnly))
             file.write(QByteArray(4096, 'x'));
         return path;
     },
     open,
     "Die Produktdatenbank %1 kann nicht gelesen werden: Sie ist beschädigt oder keine "
     "Produktdatenbank."},
    {"WriteThroughQuery",
     [](const QTemporaryDir& folder) {
         return tav::test::makeDatabase(folder, str("CREATE TABLE Evaporator (MODEL TEXT)"));
     },
     [](const QString& path) {
         tav::openProductDatabase(path)->query(str("DELETE FROM Evaporator"));
     },
     "Eine Abfrage der Produktdatenbank %1 wurde abgewiesen: Die Produktdatenbank wird nur "
     "gelesen."},
    {"FailingQuery",
     [](const QTemporaryDir& folder) {
         return tav::test::makeDatabase(folder, str("CREATE TABLE Evaporator (MODEL TEXT)"));
     },
     [](const QString& path) {
         // The statement has one placeholder and gets no value, so the counts are 1 and 0.
         tav::openProductDatabase(path)->query(str("SELECT MODEL FROM Evaporator WHERE MODEL = ?"));
     },
     "Eine Abfrage der Produktdatenbank %1 ist fehlgeschlagen: Die Anzahl der Parameter stimmt "
     "nicht"},
};

class GermanDatabaseFailure : public ::testing::TestWithParam<GermanFailure> {};

TEST_P(GermanDatabaseFailure, IsToldInGerman) {
    QTemporaryDir folder;
    const QString path = GetParam().prepare(folder);
    // Declared outside the try block so that it is still alive when the handler reads the error
    // text.
    const tav::test::ScopedProgramLanguage german(tav::Language::German);
    try {
        GetParam().use(path);
        FAIL() << "nothing was refused";
    } catch (const tav::ProductDbError& error) {
        QString expected = str(GetParam().message);
        // The message shows the path with the platform's separators. NoName has no "%1", so its
        // text passes through unchanged.
        expected.replace(str("%1"), QDir::toNativeSeparators(path));
        EXPECT_EQ(error.text(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, GermanDatabaseFailure, ::testing::ValuesIn(kFailures),
                         tav::test::CaseName());

}  // namespace
