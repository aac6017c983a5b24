// Options > Language on the main menu: the desktop's language or one by its own name, the saved
// choice checked; choosing saves it and says when it takes effect.

#include "Language.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "ShellFixtures.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tav {
namespace {

using test::str;

const QString kMainMenu = QStringLiteral("Form1");
// In the order of the menu: the entries' names are compared with this list as a whole, so a new
// language needs its entry here.
const QStringList kEntries = {QStringLiteral("Language_system"), QStringLiteral("Language_en"),
                              QStringLiteral("Language_de")};

// Sets LANGUAGE for the lifetime of the object.
class ScopedLanguageVariable final {
public:
    // The old value is taken in the initializer list, before the body overwrites it.
    explicit ScopedLanguageVariable(const char* value) : m_previous(qgetenv("LANGUAGE")) {
        qputenv("LANGUAGE", value);
    }
    ~ScopedLanguageVariable() { qputenv("LANGUAGE", m_previous); }
    // A copy would put the old value back a second time, perhaps while another object still needs
    // its own.
    ScopedLanguageVariable(const ScopedLanguageVariable&) = delete;
    ScopedLanguageVariable& operator=(const ScopedLanguageVariable&) = delete;

private:
    QByteArray m_previous;
};

class LanguageMenuTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process; resetting it makes the next test build its menu
    // anew, with its own language and saved choice.
    void TearDown() override { ScreenRegistry::instance().reset(); }

    // Call this after saving the choice and setting the language, since the menu takes its texts
    // from the language spoken when it is made. The registry keeps the screen; the pointer is good
    // until the reset in TearDown.
    Screen* showMainMenu() {
        ScreenRegistry& registry = ScreenRegistry::instance();
        registerShellScreens(registry);
        registry.show(kMainMenu);
        return registry.loadedScreen(kMainMenu);
    }

    // Returns every checked entry and not just the first, so comparing with a list of one also
    // proves that no second entry is checked. An entry that is not found counts as unchecked.
    static QStringList checkedEntries(const Screen& menu) {
        QStringList checked;
        for (const QString& name : kEntries) {
            const auto* entry = menu.findChild<QAction*>(name);
            if (entry != nullptr && entry->isChecked())
                checked << name;
        }
        return checked;
    }

    test::ScopedSettingsFolder settings;
    test::CollectedMessages messages;
};

// The spoken language decides the texts, the saved choice decides the check mark. With German
// spoken and nothing saved, "Language_system" is checked, not "Language_de".
struct MenuLook {
    const char* name;
    Language spoken;
    std::optional<Language> saved;
    const char* checked;
    QStringList texts;  // the entries' texts, in order
};

void PrintTo(const MenuLook& look, std::ostream* out) {
    *out << look.name;
}

const MenuLook kLooks[] = {
    {"NothingSavedInEnglish", Language::English, std::nullopt, "Language_system",
     test::texts({"&System", "&English", "&Deutsch"})},
    {"EnglishSavedInEnglish", Language::English, Language::English, "Language_en",
     test::texts({"&System", "&English", "&Deutsch"})},
    {"GermanSavedInGerman", Language::German, Language::German, "Language_de",
     test::texts({"&Systemsprache", "&English", "&Deutsch"})},
    {"NothingSavedInGerman", Language::German, std::nullopt, "Language_system",
     test::texts({"&Systemsprache", "&English", "&Deutsch"})},
};

class LanguageMenuLook : public LanguageMenuTest, public ::testing::WithParamInterface<MenuLook> {};

TEST_P(LanguageMenuLook, ListsTheLanguagesByTheirOwnNamesWithTheSavedChoiceChecked) {
    const MenuLook& look = GetParam();
    // An empty optional stands for no choice of one's own, which leaves the system entry checked.
    saveLanguageChoice(look.saved);
    const test::ScopedProgramLanguage spoken(look.spoken);
    const Screen* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);

    const auto* options = menu->control<QMenu>(QStringLiteral("options"));
    const auto* languages = menu->control<QMenu>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(languages, nullptr);
    // Options has a single action, and that action must be the one that opens the language menu.
    ASSERT_EQ(options->actions().size(), 1);
    EXPECT_EQ(options->actions().constFirst()->menu(), languages);

    QStringList names;
    QStringList texts;
    for (const QAction* entry : languages->actions()) {
        names << entry->objectName();
        texts << entry->text();
        EXPECT_TRUE(entry->isCheckable()) << entry->objectName().toStdString();
    }
    EXPECT_EQ(names, kEntries);
    EXPECT_EQ(texts, look.texts);
    EXPECT_EQ(checkedEntries(*menu), QStringList{str(look.checked)});
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguageMenuLook, ::testing::ValuesIn(kLooks), test::CaseName());

// A message is due when the language of the next start differs from the one spoken now, whatever
// was saved before. With German saved and English spoken, choosing English changes the saved
// choice but says nothing. Choosing the system entry with LANGUAGE at "de_DE" while English is
// spoken announces Deutsch.
struct Choice {
    const char* name;
    Language spoken;
    const char* environment;  // LANGUAGE, which the desktop's language is read from
    std::optional<Language> savedBefore;
    const char* entry;
    std::optional<Language> savedAfter;
    const char* message;  // in the spoken language; "" when nothing is said
};

void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.name;
}

const Choice kChoices[] = {
    {"GermanWhileSpeakingEnglish", Language::English, "en", std::nullopt, "Language_de",
     Language::German, "The language changes to Deutsch the next time the program starts."},
    {"EnglishWhileSpeakingEnglish", Language::English, "en", Language::German, "Language_en",
     Language::English, ""},
    {"SystemOfEnglishWhileSpeakingEnglish", Language::English, "en", Language::German,
     "Language_system", std::nullopt, ""},
    {"SystemOfGermanWhileSpeakingEnglish", Language::English, "de_DE", Language::English,
     "Language_system", std::nullopt,
     "The language changes to Deutsch the next time the program starts."},
    {"EnglishWhileSpeakingGerman", Language::German, "de", Language::German, "Language_en",
     Language::English, "Die Sprache wechselt beim nächsten Programmstart zu English."},
    {"SystemOfEnglishWhileSpeakingGerman", Language::German, "en", Language::German,
     "Language_system", std::nullopt,
     "Die Sprache wechselt beim nächsten Programmstart zu English."},
    {"GermanWhileSpeakingGerman", Language::German, "en", std::nullopt, "Language_de",
     Language::German, ""},
};

class LanguageMenuChoice : public LanguageMenuTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(LanguageMenuChoice, SavesTheChoiceAndSaysWhenItTakesEffect) {
    const Choice& choice = GetParam();
    // Has to be in force when the entry is triggered, because the system entry is resolved through
    // LANGUAGE. Being declared first, it is also undone last.
    const ScopedLanguageVariable environment(choice.environment);
    saveLanguageChoice(choice.savedBefore);
    const test::ScopedProgramLanguage spoken(choice.spoken);
    Screen* menu = showMainMenu();
    ASSERT_NE(menu, nullptr);
    auto* entry = menu->findChild<QAction*>(str(choice.entry));
    ASSERT_NE(entry, nullptr);

    entry->trigger();

    // The choice is read back from the settings, so this fails if only the check mark moved.
    EXPECT_EQ(savedLanguageChoice(), choice.savedAfter);
    EXPECT_EQ(checkedEntries(*menu), QStringList{str(choice.entry)});
    // An empty text in the row means that no message at all is expected, not one empty message.
    const QStringList expected =
        *choice.message == '\0' ? QStringList() : QStringList{str(choice.message)};
    EXPECT_EQ(messages.texts(), expected);
    // The program goes on in the language it started in.
    EXPECT_EQ(programLanguage(), choice.spoken);
    // The open window keeps its title, which shows that its texts were not translated again on the
    // spot.
    EXPECT_EQ(menu->windowTitle(), choice.spoken == Language::German ? str("Willkommen bei TAV")
                                                                     : str("Welcome to TAV"));
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguageMenuChoice, ::testing::ValuesIn(kChoices),
                         test::CaseName());

}  // namespace
}  // namespace tav
