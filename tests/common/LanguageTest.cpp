// The language the environment asks for, a language read from its code, and the messages of the
// common library in the program's language.

#include "Language.h"
#include "Messages.h"
#include "ProtectedFiles.h"
#include "Quantity.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

using tav::Language;
using tav::test::str;

// Turns a language, or the lack of one, into a short text, so that a plain Language and an
// optional one compare alike and a failure shows "de" instead of raw bytes. A language other than
// German reads "en", which fits the two tables that use it: they expect English, German or none.
const char* codeOf(std::optional<Language> language) {
    if (!language)
        return "none";
    return *language == Language::German ? "de" : "en";
}

// One set of environment variables and the language the programs should speak under it.
struct Environment {
    const char* name;
    std::map<std::string, QString> variables;  // the ones set; every other is unset
    Language expected;
};

void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.name;
}

// The expected order is LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG. LANGUAGE is a list in
// which unsupported and empty entries are passed over: "fr:it:de_AT:en" skips fr and it and takes
// German from de_AT. When the list yields nothing, as "fr:es" does, the locale variables decide.
// Among those there is no such search: a French LC_MESSAGES ends in English although LANG asks for
// German.
const Environment kEnvironments[] = {
    {"NothingSet", {}, Language::English},
    {"LangGerman", {{"LANG", str("de_DE.UTF-8")}}, Language::German},
    {"LangGermanOfSwitzerland", {{"LANG", str("de_CH")}}, Language::German},
    {"LangEnglish", {{"LANG", str("en_GB.UTF-8")}}, Language::English},
    {"LangC", {{"LANG", str("C")}}, Language::English},
    {"LangPosix", {{"LANG", str("POSIX")}}, Language::English},
    {"LangCUtf8", {{"LANG", str("C.UTF-8")}}, Language::English},
    {"LangUnsupported", {{"LANG", str("fr_FR.UTF-8")}}, Language::English},
    {"LcMessagesOverLang",
     {{"LANG", str("en_US.UTF-8")}, {"LC_MESSAGES", str("de_DE.UTF-8")}},
     Language::German},
    {"LcAllOverLcMessages",
     {{"LANG", str("de_DE.UTF-8")}, {"LC_MESSAGES", str("de_DE.UTF-8")}, {"LC_ALL", str("C")}},
     Language::English},
    {"LcAllGerman",
     {{"LANG", str("en_US.UTF-8")}, {"LC_ALL", str("de_AT.UTF-8")}},
     Language::German},
    // The first locale variable that is set decides, even when it names no language we have.
    {"UnsupportedLcMessagesHidesLang",
     {{"LANG", str("de_DE.UTF-8")}, {"LC_MESSAGES", str("fr_FR.UTF-8")}},
     Language::English},
    {"EmptyLcAllIsUnset", {{"LC_ALL", QString()}, {"LANG", str("de_DE.UTF-8")}}, Language::German},
    {"LanguageListOverLocale",
     {{"LANGUAGE", str("de")}, {"LC_ALL", str("en_US.UTF-8")}},
     Language::German},
    {"LanguageListEnglishOverGermanLocale",
     {{"LANGUAGE", str("en_GB:de")}, {"LANG", str("de_DE.UTF-8")}},
     Language::English},
    {"LanguageListSkipsUnsupported", {{"LANGUAGE", str("fr:it:de_AT:en")}}, Language::German},
    {"LanguageListSkipsEmptyEntries", {{"LANGUAGE", str("::de")}}, Language::German},
    {"LanguageListOfNoneFallsToLocale",
     {{"LANGUAGE", str("fr:es")}, {"LANG", str("de_DE.UTF-8")}},
     Language::German},
    {"LanguageListOfNoneAndCLocale",
     {{"LANGUAGE", str("fr")}, {"LANG", str("C")}},
     Language::English},
};

class EnvironmentLanguage : public ::testing::TestWithParam<Environment> {};

TEST_P(EnvironmentLanguage, IsTheOneTheVariablesAskFor) {
    const Environment& environment = GetParam();
    // The variables come through a lookup function, so the test neither reads nor changes the
    // environment of its own process. A variable that is absent gives an empty QString, the same
    // answer as one set to nothing, which is why the EmptyLcAllIsUnset case goes on to LANG.
    const Language language = tav::languageOfEnvironment([&](const char* name) {
        const auto found = environment.variables.find(name);
        return found == environment.variables.end() ? QString() : found->second;
    });
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare the
    // pointers.
    EXPECT_STREQ(codeOf(language), codeOf(environment.expected));
}

INSTANTIATE_TEST_SUITE_P(Variables, EnvironmentLanguage, ::testing::ValuesIn(kEnvironments),
                         tav::test::CaseName());

// A language code as text and the language it names; std::nullopt where it names none that is
// supported.
struct Code {
    const char* name;
    const char* text;
    std::optional<Language> expected;
};

void PrintTo(const Code& code, std::ostream* out) {
    *out << code.name;
}

// The two letters count in either case, and what follows them must be nothing or begin with "_",
// "-", "." or "@": "de_DE@euro" is German, while "deu" and "Deutsch" go on with a letter and name
// nothing. "C" and "POSIX" name no language here either; it is the reading of the environment that
// turns them into English.
const Code kCodes[] = {
    {"English", "en", Language::English},
    {"German", "de", Language::German},
    {"UpperCase", "DE", Language::German},
    {"Territory", "de_AT", Language::German},
    {"TerritoryWithHyphen", "de-CH", Language::German},
    {"WithEncoding", "de_DE.UTF-8", Language::German},
    {"WithModifier", "de_DE@euro", Language::German},
    {"EncodingOnly", "en.UTF-8", Language::English},
    {"Empty", "", std::nullopt},
    {"C", "C", std::nullopt},
    {"Posix", "POSIX", std::nullopt},
    {"Unsupported", "fr_FR", std::nullopt},
    {"LongerWordStartingWithACode", "deu", std::nullopt},
    {"CodeNotAtTheStart", "x_de", std::nullopt},
    {"LanguageName", "Deutsch", std::nullopt},
};

class LanguageCode : public ::testing::TestWithParam<Code> {};

TEST_P(LanguageCode, NamesItsLanguageOrNone) {
    EXPECT_STREQ(codeOf(tav::languageFromCode(str(GetParam().text))), codeOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageCode, ::testing::ValuesIn(kCodes), tav::test::CaseName());

// Code and language must be inverse to each other for whatever translations the build holds, so
// the loop asks for the available languages instead of listing them.
TEST(LanguageCode, OfEveryLanguageReadsBackAsThatLanguage) {
    for (const Language language : tav::availableLanguages()) {
        SCOPED_TRACE(tav::languageName(language).toStdString());
        EXPECT_EQ(tav::languageFromCode(tav::languageCode(language)), language);
    }
}

// The messages are made in the language the program speaks when they are made.
TEST(CommonMessages, AreInTheProgramLanguageWhenTheyAreMade) {
    // Made before the switch to German and compared after it, to show that a finished message does
    // not change with the language.
    const QString english = tav::notANumberMessage(str("Verdampfungstemperatur"), str("abc"));
    {
        // German holds until the end of this block, where the guard's destructor ends it; the
        // checks below the block rely on that.
        const tav::test::ScopedProgramLanguage german(Language::German);
        EXPECT_EQ(tav::notANumberMessage(str("Verdampfungstemperatur"), str("abc")),
                  str("Verdampfungstemperatur: \"abc\" ist keine Zahl."));
        // A long input is cut in the message: of the 45 sevens the first 40 are shown, followed by
        // "..." and the full length.
        EXPECT_EQ(tav::notANumberMessage(str("Menge"), QString(45, u'7')),
                  str("Menge: \"%1...\" (45 Zeichen) ist keine Zahl.").arg(QString(40, u'7')));
        // The words follow the program language and the digit grouping follows the locale passed
        // in: 99.999 here, 99,999 in the English check below.
        EXPECT_EQ(tav::quantityRule(tav::test::german()), str("eine ganze Zahl von 1 bis 99.999"));
    }
    // A message made before stays as it was made; one made now is English again.
    EXPECT_EQ(english, str("The Verdampfungstemperatur \"abc\" is not a number."));
    EXPECT_EQ(tav::quantityRule(tav::test::english()), str("a whole number from 1 to 99,999"));
}

TEST(CommonMessages, ARefusalToWriteAProtectedFileIsInTheProgramLanguage) {
    QTemporaryDir folder;
    // The database lies in the temporary folder, which is removed with its contents when the test
    // ends.
    const QString database = tav::test::makeDatabase(folder, str("CREATE TABLE t (x)"));
    const tav::test::ScopedProgramLanguage german(Language::German);
    // The roles are named when the list is made, so the list is made in German too.
    const tav::ProtectedFiles files = tav::protectedFiles(database);
    EXPECT_EQ(
        tav::refusal(files, str("--output"), database),
        str("--output: %1 wird nie geschrieben (die verwendete Produktdatenbank)").arg(database));
    // The name with "-journal" added is refused as well, and with a reason of its own, so the
    // message tells the two files apart.
    EXPECT_EQ(tav::refusal(files, str("--output"), database + str("-journal")),
              str("--output: %1-journal wird nie geschrieben (eine Datei, die die "
                  "Datenbank-Engine neben der verwendeten Produktdatenbank führt)")
                  .arg(database));
}

// A further language is its translation file: the programs find it among their compiled
// translations and name it as it names itself.
TEST(FurtherLanguage, IsFoundByItsTranslationFileAlone) {
    // Four names yield a language: de, fr, pt_BR and sr_Latn. The others each break the pattern in
    // one way: another prefix or one in capitals, a code of no, one or four letters, an empty
    // territory or one with a digit, a hyphen, a letter outside ASCII, a further suffix, or no
    // code at all. The second tav_de.qm must not add German twice.
    const std::vector<Language> languages = tav::languagesOfTranslations(
        {str("tav_de.qm"), str("tav_fr.qm"), str("tav_pt_BR.qm"), str("qtbase_it.qm"),
         str("tav_.qm"), str("tav_de.qm.bak"), str("tav_de.qm"), str("tav_d.qm"),
         str("tav_deut.qm"), str("tav_pt_.qm"), str("tav_pt_B1.qm"), str("tav_de-AT.qm"),
         str("TAV_nl.qm"), str("tav_sr_Latn.qm"), str("tav_é.qm"), str("tav_qm")});
    QStringList codes;
    for (const Language language : languages) codes << tav::languageCode(language);
    // English comes first although no file names it, since the source texts are English. The
    // checks below index into this order.
    EXPECT_EQ(codes, (QStringList{str("en"), str("de"), str("fr"), str("pt_BR"), str("sr_Latn")}));
    // The language found by its file must equal the built-in constant, so that comparisons with
    // Language::German hold for it.
    EXPECT_EQ(languages[1], Language::German);
    EXPECT_EQ(tav::languageName(languages[2]), str("Français"));
    // Without a compiled translation its texts are the English sources.
    EXPECT_EQ(tav::TextCatalog::of(languages[2]).translate("Form1", "&Calculate"),
              str("&Calculate"));
}

TEST(FurtherLanguage, TheProgramsSpeakEveryLanguageOfTheirTranslationFiles) {
    // English is put in by hand for the same reason; the other codes come from the names of the
    // translation sources.
    QStringList codes{str("en")};
    // The name loses "tav_" in front and ".ts" at the end, so "tav_pt_BR.ts" leaves "pt_BR". QDir
    // lists the files sorted by name, and the comparison below depends on that order too.
    for (const QString& file : QDir(str(TAV_TRANSLATIONS_DIR)).entryList({str("tav_*.ts")}))
        codes << file.mid(4).chopped(3);
    QStringList spoken;
    for (const Language language : tav::availableLanguages()) spoken << tav::languageCode(language);
    EXPECT_EQ(spoken, codes);
    // Makes sure the folder was really read: from a wrong or empty one the list would hold "en"
    // alone.
    EXPECT_TRUE(codes.contains(str("de")));
    EXPECT_EQ(tav::languageName(Language::German), str("Deutsch"));
    EXPECT_EQ(tav::languageName(Language::English), str("English"));
}

}  // namespace
