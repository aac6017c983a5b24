#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The languages the program speaks. English is the language of the source texts; every other
// language is one translation file (translations/tav_<code>.ts), compiled into the programs and
// found there at run time, so a further language needs no code. The regional format of numbers
// and dates (QLocale) is independent of the language.
namespace tav {

// A language, by its code ("en", "de"). English and German are named; any other is one of
// availableLanguages().
class Language {
public:
    static const Language English;
    static const Language German;

    constexpr Language() : Language("en") {}  // English

    friend constexpr bool operator==(const Language&, const Language&) = default;

private:
    friend QString languageCode(Language language);
    friend Language languageOfCode(const QString& code);
    static constexpr std::size_t kMostCodeLetters = 7;  // "pt_BR", "sr_Latn"

    constexpr explicit Language(const char* code) {
        for (std::size_t i = 0; i < kMostCodeLetters && code[i] != '\0'; ++i) m_code[i] = code[i];
    }
    std::array<char, kMostCodeLetters + 1> m_code{};
};

inline constexpr Language Language::English{"en"};
inline constexpr Language Language::German{"de"};

// English, then every language there is a compiled translation for, by code.
const std::vector<Language>& availableLanguages();
// English, then the language of each translation file name "tav_<code>.qm" in files, in their
// order; other names are no translation.
std::vector<Language> languagesOfTranslations(const QStringList& files);

// "en", "de": the code the command lines, the settings and the project file use.
QString languageCode(Language language);
// The codes of availableLanguages(), in order: "en", "de".
QStringList languageCodes();
// The available language whose code is exactly code, as the command lines and the project file
// take it; nothing for any other text (a locale name such as "de_DE" included).
std::optional<Language> languageOfExactCode(const QString& code);
// A code as languageCode gives it, or a locale name starting with one ("de_AT.UTF-8", "de-CH");
// letters in either case. Nothing for any other text.
std::optional<Language> languageFromCode(const QString& code);
// The language's name in that language ("English", "Deutsch"), as a language menu lists it.
QString languageName(Language language);

// The language the environment asks for, as command-line programs read it: the first entry of
// LANGUAGE (a ":" list) that names an available language, else the locale of LC_ALL, LC_MESSAGES
// or LANG (the first that is set) when it names one; English otherwise ("C", "POSIX", unset).
Language languageOfEnvironment();
Language languageOfEnvironment(const std::function<QString(const char*)>& variable);

// The texts of one language, whatever the program's own language is: a printed document takes
// its captions from the catalogue of its language. Safe to use from several threads.
class TextCatalog {
public:
    static const TextCatalog& of(Language language);

    Language language() const { return m_language; }
    // The translation of source in context (as tr() and QCoreApplication::translate take them),
    // or source itself where the language has none.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const;

    TextCatalog(const TextCatalog&) = delete;
    TextCatalog& operator=(const TextCatalog&) = delete;
    ~TextCatalog();

private:
    explicit TextCatalog(Language language);
    struct Translations;
    Language m_language;
    std::unique_ptr<Translations> m_translations;
};

// The language the program's own texts (tr()) are in: English until setProgramLanguage says
// otherwise. Setting it installs the program's translation and Qt's own (dialog buttons, the
// print and file dialogs) into the application; screens made afterwards speak it.
Language programLanguage();
void setProgramLanguage(Language language);

// The desktop program's language setting: the desktop's language (nothing stored) or one chosen.
std::optional<Language> savedLanguageChoice();
void saveLanguageChoice(std::optional<Language> choice);

}  // namespace tav
