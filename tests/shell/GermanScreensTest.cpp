// The main menu, the catalogue and the About box made while the program speaks German: every
// text a user reads there is its German translation, nothing English is left where one exists,
// and every German text fits its control as the layout stands.

#include "Language.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "ShellFixtures.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace tav {
namespace {

using test::str;

// Where a text stands on a window ("button CmdEvaporator", "menu file", "title") and the text.
using ShownTexts = std::map<QString, QString>;

void addMenuTexts(const QList<QAction*>& actions, ShownTexts& texts) {
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (const QMenu* menu = action->menu()) {
            texts[u"menu " + menu->objectName()] = menu->title();
            addMenuTexts(menu->actions(), texts);
        } else {
            texts[u"entry " + action->objectName()] = action->text();
        }
    }
}

ShownTexts shownTexts(const Screen& screen) {
    ShownTexts texts;
    texts[str("title")] = screen.windowTitle();
    for (const QPushButton* button : screen.findChildren<QPushButton*>())
        texts[u"button " + button->objectName()] = button->text();
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts[u"label " + label->objectName()] = label->text();
    }
    for (const QMenuBar* bar : screen.findChildren<QMenuBar*>())
        addMenuTexts(bar->actions(), texts);
    return texts;
}

struct GermanScreen {
    const char* name;
    const char* screen;
    const char* form;  // the context of the form's texts
    // The texts that read the same in both languages: names, numbers, "OK".
    QStringList same;
};

void PrintTo(const GermanScreen& screen, std::ostream* out) {
    *out << screen.name;
}

const GermanScreen kScreens[] = {
    {"MainMenu", "Form1", "Form1", test::texts({"&English", "&Deutsch"})},
    {"Catalogue", "Form4", "Form4", test::texts({"&TAV1", "T&RO", "T&IN", "TO&B1"})},
    {"AboutBox", "frmAbout", "FrmAbout", test::texts({"Version 2.1.5", "OK"})},
};

class GermanScreens : public ::testing::TestWithParam<GermanScreen> {
protected:
    void SetUp() override { registerShellScreens(ScreenRegistry::instance()); }
    void TearDown() override { ScreenRegistry::instance().reset(); }

    static Screen* make(const GermanScreen& screen) {
        return ScreenRegistry::instance().screen(str(screen.screen));
    }
    // Every screen made is gone; the next is made anew, in the language spoken then.
    static void unloadAll() { ScreenRegistry::instance().reset(); }

    test::ScopedSettingsFolder settings;  // no recent files in the File menu
};

TEST_P(GermanScreens, ShowTheGermanTranslationOfEveryText) {
    const GermanScreen& look = GetParam();
    const Screen* englishScreen = make(look);
    const ShownTexts english = shownTexts(*englishScreen);
    const QByteArray className = englishScreen->metaObject()->className();
    unloadAll();

    const test::ScopedProgramLanguage speaking(Language::German);
    const ShownTexts german = shownTexts(*make(look));
    ASSERT_EQ(german.size(), english.size());

    const TextCatalog& catalog = TextCatalog::of(Language::German);
    for (const auto& [where, source] : english) {
        SCOPED_TRACE(where.toStdString());
        ASSERT_TRUE(german.count(where));
        const QByteArray utf8 = source.toUtf8();
        // Texts of the form are in its context, texts of the code in the class's.
        QString expected = catalog.translate(look.form, utf8.constData());
        if (expected == source)
            expected = catalog.translate(className.constData(), utf8.constData());
        if (expected == source) {
            EXPECT_TRUE(look.same.contains(source)) << "no German for " << source.toStdString();
        }
        EXPECT_EQ(german.at(where), expected);
    }
}

QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

// A button's text fits the room its style leaves inside the frame; a label's fits its width, or,
// wrapped, its height.
QStringList textsThatDoNotFit(const Screen& screen) {
    QStringList overflowing;
    for (const QPushButton* button : screen.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
        if (needed > room)
            overflowing << u"button " + button->objectName() + u" \"" + button->text() + u"\"";
    }
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->fontMetrics().horizontalAdvance(label->text()) <=
                                    label->contentsRect().width();
        if (!fits)
            overflowing << u"label " + label->objectName() + u" \"" + label->text() + u"\"";
    }
    return overflowing;
}

TEST_P(GermanScreens, FitEveryTextIntoItsControl) {
    for (const Language language : availableLanguages()) {
        SCOPED_TRACE(languageName(language).toStdString());
        const test::ScopedProgramLanguage speaking(language);
        const Screen* screen = make(GetParam());
        EXPECT_EQ(textsThatDoNotFit(*screen), QStringList());
        unloadAll();
    }
}

// The letter after a text's "&", in lower case; nothing when it has none.
QString mnemonicOf(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
}

// The texts of one scope whose mnemonic another text of that scope has too.
QStringList repeatedMnemonics(const QStringList& texts) {
    std::map<QString, QStringList> byLetter;
    for (const QString& text : texts) {
        if (const QString letter = mnemonicOf(text); !letter.isEmpty())
            byLetter[letter] << text;
    }
    QStringList repeated;
    for (const auto& [letter, holders] : byLetter) {
        if (holders.size() > 1)
            repeated << holders.join(u" / ");
    }
    return repeated;
}

// The window's buttons and menu bar share one scope; each menu is a scope of its own.
TEST_P(GermanScreens, GiveEveryMnemonicOnceInGerman) {
    const test::ScopedProgramLanguage speaking(Language::German);
    const Screen* screen = make(GetParam());
    QStringList window;
    for (const QPushButton* button : screen->findChildren<QPushButton*>()) window << button->text();
    for (const QMenuBar* bar : screen->findChildren<QMenuBar*>()) {
        for (const QAction* entry : bar->actions()) window << entry->text();
    }
    EXPECT_EQ(repeatedMnemonics(window), QStringList());
    for (const QMenu* menu : screen->findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QStringList entries;
        for (const QAction* entry : menu->actions()) entries << entry->text();
        EXPECT_EQ(repeatedMnemonics(entries), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GermanScreens, ::testing::ValuesIn(kScreens), test::CaseName());

}  // namespace
}  // namespace tav
