// The language tav-catalogue's check speaks: the environment's, or the one --language names, and
// the program's own language as it was once the run is over (the tests run it in their process).

#include "CatalogueFixtures.h"
#include "CatalogueRules.h"
#include "Language.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::Language;
using tav::catalogue::Table;

// Takes the wording from the German catalogue directly, whatever language the program is set to,
// so expected texts follow the translation instead of repeating it.
QString german(const char* context, const char* english) {
    return tav::TextCatalog::of(Language::German).translate(context, english);
}

// Sets LANGUAGE for its lifetime.
class ScopedLanguageVariable final {
public:
    // The old value is read in the initializer, before the body overwrites it.
    explicit ScopedLanguageVariable(const QByteArray& value) : m_before(qgetenv("LANGUAGE")) {
        qputenv("LANGUAGE", value);
    }
    ~ScopedLanguageVariable() { qputenv("LANGUAGE", m_before); }
    // A copy would put the old value back at its own end, while the first object still needs the
    // new one.
    ScopedLanguageVariable(const ScopedLanguageVariable&) = delete;
    ScopedLanguageVariable& operator=(const ScopedLanguageVariable&) = delete;

private:
    QByteArray m_before;
};

struct CheckLanguageCase {
    const char* name;
    QByteArray languageVariable;
    // Added after the check command's own arguments; empty leaves the choice to the environment.
    QStringList options;
    bool german;
};

void PrintTo(const CheckLanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckLanguageTest : public ::testing::TestWithParam<CheckLanguageCase> {};

// A list price of -5: the problem line and the summary in the expected language.
TEST_P(CheckLanguageTest, ReportsTheProblemsInTheRunsLanguage) {
    const CheckLanguageCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("E.csv"));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(tav::test::csvOf(
        tav::test::headerOf(Table::Evaporator),
        {tav::test::edited(Table::Evaporator, tav::test::validRow(Table::Evaporator), "LISTPRICE",
                           QStringLiteral("-5"))}));
    // Closing writes out what is still buffered; the tool opens the file by its path and would
    // otherwise find it incomplete.
    csv.close();

    // Set before the run, which picks its language from it, and held until the test ends.
    const ScopedLanguageVariable language(c.languageVariable);
    const tav::test::ToolOutput run = tav::test::runCatalogue(
        QStringList{QStringLiteral("check"), QStringLiteral("--evaporators"), file} + c.options);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // The tool runs in the test's own process, so a language left set would carry over into the
    // tests that follow.
    EXPECT_EQ(tav::programLanguage(), Language::English) << "the run left its language behind";

    const QString englishProblem = QStringLiteral("-5 must be more than 0 (the list price)");
    // The sentence and the column's description are translated apart, each in its own context,
    // then joined: -5 goes to %1 and the German for "the list price" to %2.
    const QString germanProblem =
        german("CatalogueCheck", "%1 must be more than 0 (%2)")
            .arg(QStringLiteral("-5"), german("CatalogueRules", "the list price"));
    // With equal texts the German cases would also accept an English problem line.
    ASSERT_NE(germanProblem, englishProblem) << "the German translation is not compiled in";
    const QString line = file + QStringLiteral(":2: LISTPRICE: ");
    // Only the nouns are filled in, giving "1 problem in 1 rows" in English: the second noun stays
    // plural even for a single row.
    const QString summary = QStringLiteral("tav-catalogue: 1 %1 in 1 %2\n");
    if (c.german) {
        EXPECT_EQ(run.out, line + germanProblem + u'\n');
        EXPECT_EQ(run.err, summary.arg(QStringLiteral("Problem"), QStringLiteral("Zeilen")));
    } else {
        EXPECT_EQ(run.out, line + englishProblem + u'\n');
        EXPECT_EQ(run.err, summary.arg(QStringLiteral("problem"), QStringLiteral("rows")));
    }
}

// The environment decides when no option is given, and the option wins over it in both directions.
// The last two cases also cover both spellings, the value as its own argument and after an equals
// sign.
const CheckLanguageCase kCheckLanguageCases[] = {
    {"EnglishEnvironment", "en", {}, false},
    {"GermanEnvironment", "de", {}, true},
    {"LanguageOptionGerman", "en", {QStringLiteral("--language"), QStringLiteral("de")}, true},
    {"LanguageOptionEnglishOverTheEnvironment", "de", {QStringLiteral("--language=en")}, false},
};

INSTANTIATE_TEST_SUITE_P(CatalogueTool, CheckLanguageTest, ::testing::ValuesIn(kCheckLanguageCases),
                         tav::test::CaseName());

TEST(CatalogueLanguage, HelpInGermanFitsEightyColumns) {
    const ScopedLanguageVariable language("de");
    // Three ways to ask for help: for the whole tool, through the help command, and by the option
    // after a command.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("help"), QStringLiteral("diff")},
          QStringList{QStringLiteral("export"), QStringLiteral("--help")}}) {
        const tav::test::ToolOutput run = tav::test::runCatalogue(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Aufruf: tav-catalogue ")))
            << run.out.left(200).toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("Usage:")));
        // Splitting at line ends measures each line by itself; the empty piece after a final line
        // end passes too.
        for (const QString& text : run.out.split(u'\n'))
            EXPECT_LE(text.size(), 80) << text.toStdString();
    }
}

TEST(CatalogueLanguage, ABadLanguageIsAUsageError) {
    const tav::test::ToolOutput run =
        tav::test::runCatalogue({QStringLiteral("check"), QStringLiteral("--language"),
                                 QStringLiteral("fr"), QStringLiteral("x.db")});
    // Status 2 marks a usage error, apart from the 1 of a check that found problems. The message
    // must begin with the refused language, so x.db, which this test never creates, is not what
    // the run complains about first.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("tav-catalogue: --language \"fr\" is not offered; choose one of: en, de\n")))
        << run.err.toStdString();
}

}  // namespace
