// The language tav-cli speaks: the environment's for people (help, messages, the text output),
// English for scripts reading JSON unless --language asks otherwise, and a clear refusal of a
// language it does not have.

#include "Language.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using tav::Language;
using tav::TextCatalog;
using tav::test::runTool;
using tav::test::str;
using tav::test::ToolRun;
using tav::test::ToolStart;

// Expected texts come from the same catalog the German runs are checked against, looked up by
// context plus English source. Placeholders such as %1 stay in the result, so the caller has to
// fill them with arg().
QString german(const char* context, const char* english) {
    return TextCatalog::of(Language::German).translate(context, english);
}

// A run with LANGUAGE set as given (empty: unset, so that LC_ALL decides).
ToolRun runSpeaking(const QString& language, const QStringList& arguments,
                    const QString& locale = QStringLiteral("en_US.UTF-8")) {
    ToolStart start;
    // An empty language is still inserted, as an empty value, so it replaces a LANGUAGE inherited
    // from the shell that runs the tests.
    start.environment = {{QStringLiteral("LANGUAGE"), language}};
    // This overload is needed because the one that takes input has no way to pass extra variables.
    return runTool(start, arguments, locale);
}

// One row sets the language by environment, by option or by both; the last member selects which
// half of the test's checks applies.
struct HelpLanguageCase {
    const char* name;
    const char* languageVariable;  // LANGUAGE
    const char* locale;            // LANG and LC_ALL
    QStringList arguments;
    bool german;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const HelpLanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpLanguageTest : public ::testing::TestWithParam<HelpLanguageCase> {};

// The help's first line and an option's description in the expected language, nothing of the
// other language's help left, and every line within a terminal of 80 columns.
TEST_P(HelpLanguageTest, SpeaksTheAskedLanguageWithinEightyColumns) {
    const HelpLanguageCase& c = GetParam();
    const ToolRun run =
        runSpeaking(QLatin1String(c.languageVariable), c.arguments, QLatin1String(c.locale));
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString help = QString::fromUtf8(run.out);
    const QString englishUsage = QStringLiteral("Usage: tav-cli condenser [options]");
    const QString germanUsage =
        german("CommandLine", "Usage: tav-cli %1 [options]").arg(QStringLiteral("condenser"));
    // If the lookup gave back the English text, the German cases would accept an English first
    // line. Stopping here reports the real cause.
    ASSERT_NE(germanUsage, englishUsage) << "the German translation is not compiled in";
    const QString englishCapacity = QStringLiteral("Required capacity in kW");
    const QString germanCapacity = german("CommandLine", "Required capacity in kW");
    if (c.german) {
        // The added newline makes the usage the whole first line; a line that merely begins with
        // it fails.
        EXPECT_TRUE(help.startsWith(germanUsage + u'\n')) << run.out.left(200).constData();
        EXPECT_TRUE(help.contains(germanCapacity));
        EXPECT_TRUE(help.contains(QStringLiteral("Vorgabe:")));
        // A half-translated help would pass the positive checks above, so the English counterparts
        // must be absent as well.
        for (const QString& english : {englishCapacity, QStringLiteral("Default:"),
                                       QStringLiteral("Options:"), QStringLiteral("Displays help")})
            EXPECT_FALSE(help.contains(english)) << english.toStdString();
    } else {
        EXPECT_TRUE(help.startsWith(englishUsage + u'\n')) << run.out.left(200).constData();
        EXPECT_TRUE(help.contains(englishCapacity));
        EXPECT_FALSE(help.contains(germanCapacity));
    }
    // The output was decoded from UTF-8 first, so an umlaut counts as one column here and not as
    // two bytes.
    for (const QString& line : help.split(u'\n')) EXPECT_LE(line.size(), 80) << line.toStdString();
}

// The rows fix the order of precedence. In "fr:de_AT:en" French is passed over and de_AT is served
// by German before English is reached; an empty LANGUAGE leaves the choice to LC_ALL; --language
// wins over both. The last row shows that help is meant for people even beside --json, so it keeps
// following the environment.
const HelpLanguageCase kHelpLanguageCases[] = {
    {"LanguageVariableGerman", "de", "en_US.UTF-8", {str("help"), str("condenser")}, true},
    {"LanguageListFirstAvailable",
     "fr:de_AT:en",
     "en_US.UTF-8",
     {str("condenser"), str("--help")},
     true},
    {"LcAllGermanWithoutLanguageVariable",
     "",
     "de_DE.UTF-8",
     {str("condenser"), str("--help")},
     true},
    {"LanguageOptionGerman",
     "en",
     "en_US.UTF-8",
     {str("condenser"), str("--help"), str("--language"), str("de")},
     true},
    {"LanguageOptionEnglishOverTheEnvironment",
     "de",
     "de_DE.UTF-8",
     {str("condenser"), str("--help"), str("--language=en")},
     false},
    {"HelpOfABatchRunFollowsTheEnvironment",
     "de",
     "en_US.UTF-8",
     {str("help"), str("condenser"), str("--json")},
     true},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, HelpLanguageTest, ::testing::ValuesIn(kHelpLanguageCases),
                         tav::test::CaseName());

// Every command's help and the overview fit 80 columns in German too.
TEST(GermanHelp, EveryCommandsHelpFitsEightyColumns) {
    // The condenser's help is left out here because the German rows of the parameterised test
    // already measure it.
    for (const QStringList& arguments :
         {QStringList{str("--help")}, QStringList{str("help"), str("evaporator")},
          QStringList{str("help"), str("batch")}, QStringList{str("help"), str("project")}}) {
        // The locale stays at its en_US default, so LANGUAGE alone selects German.
        const ToolRun run = runSpeaking(QStringLiteral("de"), arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QString help = QString::fromUtf8(run.out);
        // A literal is used instead of a catalog lookup, so an untranslated usage line cannot
        // match itself.
        EXPECT_TRUE(help.startsWith(QStringLiteral("Aufruf: tav-cli ")))
            << arguments.join(u' ').toStdString();
        for (const QString& line : help.split(u'\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// The word "zehn" is no number in any format, so the run stops with status 2 before it writes a
// result, and standard output stays empty.
TEST(GermanMessages, AUsageErrorOnStandardErrorIsGerman) {
    const ToolRun run =
        runSpeaking(QStringLiteral("de"), {str("condenser"), str("--capacity"), str("zehn")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // Two lines are built: "tav-cli: " with the complaint about --capacity and "zehn", then the
    // usage hint. The inner usage text gets its "condenser" first and then becomes %1 of the hint,
    // whose %2 is "condenser" again. The two-argument arg() fills both places in one pass, so a
    // percent sign in the first text would not be replaced by the second.
    const QString expected =
        QStringLiteral("tav-cli: ") +
        german("CommandRun", "%1: %2 is not a number")
            .arg(QStringLiteral("--capacity"), QStringLiteral("\"zehn\"")) +
        u'\n' +
        german("CommandLine", "%1; \"tav-cli help %2\" lists the options.")
            .arg(german("CommandLine", "Usage: tav-cli %1 [options]").arg(str("condenser")),
                 str("condenser")) +
        u'\n';
    // Standard error is compared whole, so one additional line of output fails the test.
    EXPECT_EQ(QString::fromUtf8(run.err), expected);
    // The expected text comes from the catalog; this literal proves that it is German and not an
    // English fallback matching an English run.
    EXPECT_TRUE(expected.contains(QStringLiteral("keine Zahl")));
}

TEST(GermanMessages, TheTextOutputIsGerman) {
    // Without --json the tool writes its text output, which follows the environment's language.
    const ToolRun run =
        runSpeaking(QStringLiteral("de"), {str("condenser"), str("--capacity"), str("30")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Korrekturfaktor: ")))
        << run.out.left(200).constData();
    EXPECT_TRUE(out.contains(QStringLiteral("Leistungsfenster: ")));
    // Rows are counted from zero, so the first row of the list is current.
    EXPECT_TRUE(out.contains(QStringLiteral("Aktuelle Zeile 0: ")));
    for (const char* english : {"Capacity factor", "Capacity window", "Current row"})
        EXPECT_FALSE(out.contains(QLatin1String(english))) << english;
}

// A batch row with a usage error and one that runs: the batch's lines carry messages.
const QByteArray kBatchInput =
    "path,id,capacity,air-inlet\n"
    "evaporator,cold,10,-30\n"
    "pump,bad,10,\n";

// The input is what the run reads from standard input; a run that needs none leaves it empty.
struct JsonRun {
    const char* name;
    QStringList arguments;
    QByteArray input;
};

void PrintTo(const JsonRun& c, std::ostream* os) {
    *os << c.name;
}

class JsonLanguageTest : public ::testing::TestWithParam<JsonRun> {};

// Scripts read the JSON: under a German environment it is byte for byte the English run, and so
// is what goes to standard error alongside it.
TEST_P(JsonLanguageTest, StaysEnglishUnderAGermanEnvironment) {
    const JsonRun& c = GetParam();
    // The reference run inherits LANGUAGE from the test program's own environment, as this
    // overload sets just LANG and LC_ALL.
    const ToolRun inEnglish =
        tav::test::runTool(c.arguments, QStringLiteral("en_US.UTF-8"), c.input);
    ToolRun inGerman;
    {
        // The input goes through standard input: the environment variable alone differs.
        qputenv("LANGUAGE", "de");
        // Each run copies the test program's environment anew, so the variable set just before
        // reaches this child.
        inGerman = tav::test::runTool(c.arguments, QStringLiteral("en_US.UTF-8"), c.input);
        // The variable belongs to the whole test process; left at "de" it would turn later runs in
        // the same process German.
        qputenv("LANGUAGE", "en");
    }
    // The codes are compared with each other, not with zero, because the batch row contains a
    // usage error and ends with a failure status.
    EXPECT_EQ(inGerman.exitCode, inEnglish.exitCode);
    // Two empty outputs would be equal too, so the comparison below counts only when something was
    // written.
    EXPECT_FALSE(inEnglish.out.isEmpty());
    EXPECT_EQ(inGerman.out, inEnglish.out);
    EXPECT_EQ(inGerman.err, inEnglish.err);
}

// The argument "-" makes the batch read standard input. The table copies kBatchInput while it is
// being initialised, so that constant has to stay defined above it.
const JsonRun kJsonRuns[] = {
    {"SingleRunWithAMessage",
     {str("evaporator"), str("--capacity"), str("10"), str("--air-inlet"), str("-30"),
      str("--json")},
     {}},
    {"BatchWithAUsageError", {str("batch"), str("-")}, kBatchInput},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, JsonLanguageTest, ::testing::ValuesIn(kJsonRuns),
                         tav::test::CaseName());

TEST(JsonLanguage, LanguageOptionGivesGermanTextsInTheJson) {
    const ToolRun run = tav::test::runTool({str("batch"), str("-"), str("--language"), str("de")},
                                           QStringLiteral("en_US.UTF-8"), kBatchInput);
    // One bad row decides the status of the whole batch, although the other row ran.
    EXPECT_EQ(run.exitCode, 2);
    const QList<QJsonObject> lines = run.jsonLines();
    // The header gives no output line, so two data rows give two objects. The test must stop here
    // on another count, since it indexes both below.
    ASSERT_EQ(lines.size(), 2) << run.out.constData();
    const QString error = german("CommandRun", "the path %1 is neither evaporator nor condenser")
                              .arg(QStringLiteral("\"pump\""));
    // Guards against a missing translation, with which the next check would accept English.
    EXPECT_NE(error, QStringLiteral("the path \"pump\" is neither evaporator nor condenser"));
    EXPECT_EQ(lines[1].value(QStringLiteral("error")).toString(), error);
    // The keys stay as they are.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("messages")));
    EXPECT_EQ(lines[0].value(QStringLiteral("path")).toString(), QStringLiteral("evaporator"));
    // The screens' messages too are in the asked language.
    const QJsonArray messages = lines[0].value(QStringLiteral("messages")).toArray();
    // Stops before the first message is read from an empty array.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages[0].toString(),
              german("EvaporatorMessages", "Double Insulated Drain Tray is recommended"));
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral(" Zeile 3: ") + error));
}

struct BadLanguage {
    const char* name;
    QStringList arguments;
};

void PrintTo(const BadLanguage& c, std::ostream* os) {
    *os << c.name;
}

class BadLanguageTest : public ::testing::TestWithParam<BadLanguage> {};

// A refused language is treated like any other usage error: status 2, nothing on standard output
// and the reason on standard error.
TEST_P(BadLanguageTest, IsAUsageErrorNamingTheLanguages) {
    const ToolRun run = runTool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).constData();
    const QString err = QString::fromUtf8(run.err);
    // The check ends at the opening quote because the quoted code differs from row to row.
    EXPECT_TRUE(err.startsWith(QStringLiteral("tav-cli: --language \""))) << run.err.constData();
    // The newline closes the list, so offering a further language after "de" requires a change
    // here.
    EXPECT_TRUE(err.contains(QStringLiteral("is not offered; choose one of: en, de\n")))
        << run.err.constData();
}

// The option takes bare codes: "de_DE" is refused although LANGUAGE accepts "de_AT". An empty code
// is an error, not the same as leaving the option out, and --help does not excuse a bad code.
const BadLanguage kBadLanguages[] = {
    {"UnknownCode", {str("condenser"), str("--language"), str("fr")}},
    {"LocaleNameInsteadOfCode", {str("evaporator"), str("--language=de_DE")}},
    {"EmptyCode", {str("batch"), str("-"), str("--language=")}},
    {"WithTheOverview", {str("--language"), str("klingon"), str("--help")}},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, BadLanguageTest, ::testing::ValuesIn(kBadLanguages),
                         tav::test::CaseName());

}  // namespace
