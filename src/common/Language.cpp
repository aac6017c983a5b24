#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace tav {

namespace {

const QString kLanguageKey = QStringLiteral("options/language");

struct LanguageEntry {
    Language language;
    const char* code;
    const char* name;  // in its own language
};

const LanguageEntry kLanguages[] = {
    {Language::English, "en", "English"},
    {Language::German, "de", "Deutsch"},
};

const LanguageEntry& entryOf(Language language) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.language == language)
            return entry;
    }
    return kLanguages[0];
}

// The compiled translation of the program's texts, built into every program.
QString translationFile(Language language) {
    return QStringLiteral(":/translations/tav_%1.qm").arg(languageCode(language));
}

Language installed = Language::English;

}  // namespace

const std::vector<Language>& availableLanguages() {
    static const std::vector<Language> languages = [] {
        std::vector<Language> list;
        for (const LanguageEntry& entry : kLanguages) list.push_back(entry.language);
        return list;
    }();
    return languages;
}

QString languageCode(Language language) {
    return QString::fromLatin1(entryOf(language).code);
}

std::optional<Language> languageFromCode(const QString& code) {
    // "de", "de_AT", "de-CH", "de_DE.UTF-8@euro": the language is what comes before the first
    // separator.
    const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    const QString language = code.left(end).toLower();
    for (const LanguageEntry& entry : kLanguages) {
        if (language == QLatin1String(entry.code))
            return entry.language;
    }
    return std::nullopt;
}

QString languageName(Language language) {
    return QString::fromUtf8(entryOf(language).name);
}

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
    if (language != Language::English)
        m_translations->loaded = m_translations->translator.load(translationFile(language));
}

TextCatalog::~TextCatalog() = default;

const TextCatalog& TextCatalog::of(Language language) {
    // One catalogue per language, made on first use (thread-safe) and kept for the run.
    static const TextCatalog english(Language::English);
    static const TextCatalog german(Language::German);
    return language == Language::German ? german : english;
}

QString TextCatalog::translate(const char* context, const char* source, const char* disambiguation,
                               int n) const {
    if (m_translations->loaded) {
        const QString text =
            m_translations->translator.translate(context, source, disambiguation, n);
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
    QCoreApplication::removeTranslator(&programTexts);
    QCoreApplication::removeTranslator(&qtTexts);
    installed = language;
    if (language == Language::English)
        return;
    if (qtTexts.load(QStringLiteral("qtbase_") + languageCode(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    if (programTexts.load(translationFile(language)))
        QCoreApplication::installTranslator(&programTexts);
}

std::optional<Language> savedLanguageChoice() {
    return languageFromCode(QSettings().value(kLanguageKey).toString());
}

void saveLanguageChoice(std::optional<Language> choice) {
    QSettings settings;
    if (choice)
        settings.setValue(kLanguageKey, languageCode(*choice));
    else
        settings.remove(kLanguageKey);
}

}  // namespace tav
