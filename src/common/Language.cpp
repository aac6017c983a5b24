/*
 * Finds the languages from the names of the translation files in the program's resources, and
 * matches codes, locale names and environment variables against them. That list is read once, and
 * a text that names no language in it gives no result. Texts are translated in two independent
 * ways: setProgramLanguage installs translators into the application for tr(), while TextCatalog
 * keeps a translator of its own for each language and leaves the application alone. Where a
 * translation is missing, both fall back to the English source text.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace tav {

namespace {

const QString kLanguageKey = QStringLiteral("options/language");

// The compiled translation of the program's texts, built into every program.
QString translationFile(Language language) {
    return QStringLiteral(":/translations/tav_%1.qm").arg(languageCode(language));
}

Language installed = Language::English;

}  // namespace

// Does not check that the language is available. The code is cut to seven letters, which leaves
// the last of the eight places in m_code zero; languageCode relies on that zero to find the end.
Language languageOfCode(const QString& code) {
    return Language(code.toLatin1().left(Language::kMostCodeLetters).constData());
}

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The code of a translation file's name "tav_CODE.qm", CODE two or three letters and perhaps "_"
// and further letters ("de", "pt_BR"); nothing for any other name. Read by hand: a regular
// expression compiled for it cost every start of the tools more than the rest of this.
std::optional<QString> translationCode(const QString& file) {
    const QLatin1String prefix("tav_");
    const QLatin1String suffix(".qm");
    // The size test keeps prefix and suffix from overlapping and leaves at least one character for
    // the code: "tav_.qm" has 4 + 3 = 7 characters and is refused, so the length given to sliced
    // below is at least 1.
    if (file.size() <= prefix.size() + suffix.size() || !file.startsWith(prefix) ||
        !file.endsWith(suffix))
        return std::nullopt;
    const QStringView code =
        QStringView(file).sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    qsizetype letters = 0;
    while (letters < code.size() && isAsciiLetter(code[letters])) ++letters;
    if (letters < 2 || letters > 3)
        return std::nullopt;
    if (letters < code.size()) {
        // For "pt_BR" letters is 2 and rest is "BR"; for "pt_" rest is empty and the name is
        // refused.
        const QStringView rest = code.sliced(letters + 1);
        if (code[letters] != u'_' || rest.isEmpty() ||
            !std::all_of(rest.begin(), rest.end(), isAsciiLetter))
            return std::nullopt;
    }
    return code.toString();
}

}  // namespace

std::vector<Language> languagesOfTranslations(const QStringList& files) {
    std::vector<Language> list{Language::English};
    for (const QString& file : files) {
        const std::optional<QString> code = translationCode(file);
        if (!code)
            continue;
        const Language language = languageOfCode(*code);
        // Drops a second file for the same language, and one for English, which already heads the
        // list.
        if (std::find(list.begin(), list.end(), language) == list.end())
            list.push_back(language);
    }
    return list;
}

const std::vector<Language>& availableLanguages() {
    // Filled on the first call and kept for the run, so the returned reference stays valid.
    // Sorting by file name makes the order of the languages repeatable.
    static const std::vector<Language> languages = languagesOfTranslations(
        QDir(QStringLiteral(":/translations")).entryList(QDir::Files, QDir::Name));
    return languages;
}

QString languageCode(Language language) {
    return QString::fromLatin1(language.m_code.data());
}

QStringList languageCodes() {
    QStringList codes;
    for (const Language language : availableLanguages()) codes.append(languageCode(language));
    return codes;
}

std::optional<Language> languageOfExactCode(const QString& code) {
    for (const Language language : availableLanguages()) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

std::optional<Language> languageFromCode(const QString& code) {
    // "de", "de_AT", "de-CH", "de_DE.UTF-8@euro": the language is what comes before the first
    // separator.
    const auto separator = std::find_if(code.begin(), code.end(), [](QChar c) {
        return c == u'_' || c == u'.' || c == u'@' || c == u'-';
    });
    // Without a separator the search stops at the end and the whole text is taken: "DE" gives
    // "de", as "de_DE.UTF-8@euro" does.
    const QString language = code.left(separator - code.begin()).toLower();
    for (const Language known : availableLanguages()) {
        if (language == languageCode(known))
            return known;
    }
    return std::nullopt;
}

QString languageName(Language language) {
    if (language == Language::English)
        return QStringLiteral("English");
    // The name the language gives itself, as a menu of languages starts it: "Deutsch".
    QString name = QLocale(languageCode(language)).nativeLanguageName();
    // Also guards the access to the first letter below, which needs a name that is not empty.
    if (name.isEmpty())
        return languageCode(language);
    name[0] = name[0].toUpper();
    return name;
}

// The two steps differ for an unknown name. An unknown entry of LANGUAGE is passed over for the
// next one, but the first of the other variables that is set decides alone: LC_ALL "C" with LANG
// "de_DE" gives English.
Language languageOfEnvironment(const std::function<QString(const char*)>& variable) {
    for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        if (const std::optional<Language> language = languageFromCode(entry))
            return *language;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = variable(name);
        if (!locale.isEmpty())
            return languageFromCode(locale).value_or(Language::English);
    }
    return Language::English;
}

Language languageOfEnvironment() {
    return languageOfEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

struct TextCatalog::Translations {
    QTranslator translator;
    bool loaded = false;
};

TextCatalog::TextCatalog(Language language)
    : m_language(language), m_translations(std::make_unique<Translations>()) {
    // When the file cannot be loaded, loaded stays false and translate returns the source texts.
    if (language != Language::English)
        m_translations->loaded = m_translations->translator.load(translationFile(language));
}

// Defined here because destroying m_translations needs the complete Translations type, which the
// header only declares.
TextCatalog::~TextCatalog() = default;

const TextCatalog& TextCatalog::of(Language language) {
    // One catalogue per language, made on first use and kept for the run; several threads may
    // ask at once.
    static QMutex guard;
    static std::vector<std::unique_ptr<TextCatalog>> catalogues;
    // Held over both the search and the insertion, so two threads cannot make the same catalogue
    // twice. The vector holds pointers, so references given out earlier survive its growth.
    const QMutexLocker lock(&guard);
    for (const std::unique_ptr<TextCatalog>& catalogue : catalogues) {
        if (catalogue->language() == language)
            return *catalogue;
    }
    catalogues.push_back(std::unique_ptr<TextCatalog>(new TextCatalog(language)));
    return *catalogues.back();
}

QString TextCatalog::translate(const char* context, const char* source, const char* disambiguation,
                               int n) const {
    if (m_translations->loaded) {
        const QString text =
            m_translations->translator.translate(context, source, disambiguation, n);
        // The translator answers with an empty text where it has no translation.
        if (!text.isEmpty())
            return text;
    }
    QString text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

Language programLanguage() {
    return installed;
}

void setProgramLanguage(Language language) {
    // The translators live as long as the program; a second call replaces the first's.
    static QTranslator programTexts;
    static QTranslator qtTexts;
    // Both are taken out before either is loaded again; on the first call this does nothing.
    QCoreApplication::removeTranslator(&programTexts);
    QCoreApplication::removeTranslator(&qtTexts);
    // Set before the installations below, because each sends a language change event, and a
    // handler asking programLanguage() must get the new language.
    installed = language;
    if (language == Language::English)
        return;
    // Qt searches the translator installed last first, so the program's own texts go in after Qt's
    // and win where both have one. Each loads on its own: if one file is missing, the other still
    // works.
    if (qtTexts.load(QStringLiteral("qtbase_") + languageCode(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    if (programTexts.load(translationFile(language)))
        QCoreApplication::installTranslator(&programTexts);
}

std::optional<Language> savedLanguageChoice() {
    return languageFromCode(QSettings().value(kLanguageKey).toString());
}

// No choice removes the key instead of storing a value, so that savedLanguageChoice then finds
// nothing and returns nothing.
void saveLanguageChoice(std::optional<Language> choice) {
    QSettings settings;
    if (choice)
        settings.setValue(kLanguageKey, languageCode(*choice));
    else
        settings.remove(kLanguageKey);
}

}  // namespace tav
