// Every window of the program, as a screen reader and a keyboard user meet it: each control that
// takes the focus has an accessible name (its caption, a label naming it as its buddy, or one set
// for it), each grid names its columns, each window has a title, and no two commands of a window
// share a mnemonic. Read through Qt's accessibility interface, which the AT-SPI bridge hands to
// Orca on Linux. Then the keys of the screens whose keys are their own: the list, the project
// window's commands at the ends of the list, the preview's pages and zoom, the unsaved-changes
// question, and where the keyboard is after a message.

#include "KeyboardDriver.h"

#include "Language.h"

#include "Form5.h"
#include "MessageBoxSink.h"
#include "Messages.h"
#include "ProjectDialogs.h"
#include "Quotation.h"
#include "QuotationReport.h"
#include "Screen.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace tav {
namespace {

using test::str;

// ---- What is checked in a window

QString pathOf(const QWidget& window, const QWidget& widget) {
    QStringList names;
    for (const QObject* o = &widget; o && o != &window; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(u'/');
}

// A widget inside a list, a grid or a text box belongs to that control (a list's text box, a
// grid's scroll bars); a menu is checked by its items.
bool isPartOfAControl(const QWidget& window, const QWidget& widget) {
    for (const QObject* o = widget.parent(); o && o != &window; o = o->parent()) {
        if (o->inherits("QComboBox") || o->inherits("QAbstractScrollArea") ||
            o->inherits("QLineEdit") || o->inherits("QMenuBar") || o->inherits("QMenu"))
            return true;
    }
    return false;
}

// What a screen reader announces a control by. Qt on Linux names a list (a combo box) by its
// chosen item and takes what it is from a label that names it as its buddy; a list without such
// a label has its name set for it, which Qt hands to the readers of other systems. Every other
// control by its accessible name: its caption, its buddy label's text, its frame's title or the
// name set for it.
QString announcedName(QWidget& widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&widget);
    if (control == nullptr)
        return {};
    if (qobject_cast<QComboBox*>(&widget) == nullptr)
        return control->text(QAccessible::Name).trimmed();
    for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
        if (label != nullptr && !label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    }
    return widget.accessibleName().trimmed();
}

QStringList unnamedControls(QWidget& window) {
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || !(widget->focusPolicy() & Qt::TabFocus) ||
            isPartOfAControl(window, *widget))
            continue;
        if (announcedName(*widget).isEmpty())
            unnamed << pathOf(window, *widget);
    }
    return unnamed;
}

QStringList unnamedColumns(QWidget& window) {
    QStringList unnamed;
    for (QTableView* grid : window.findChildren<QTableView*>()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface* table = control ? control->tableInterface() : nullptr;
        if (table == nullptr) {
            unnamed << pathOf(window, *grid) + u" (no table)";
            continue;
        }
        for (int column = 0; column < table->columnCount(); ++column) {
            if (!grid->isColumnHidden(column) &&
                table->columnDescription(column).trimmed().isEmpty())
                unnamed << pathOf(window, *grid) + u" column " + QString::number(column);
        }
    }
    return unnamed;
}

// The commands a mnemonic reaches in one scope (a window, or one menu): a text's "&" letter.
void addMnemonic(QMap<QString, QStringList>& scope, const QString& text, const QString& owner) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        scope[key.toString()] << owner;
}

QStringList repeatedMnemonics(const QMap<QString, QStringList>& scope, const QString& where) {
    QStringList repeated;
    for (auto it = scope.cbegin(); it != scope.cend(); ++it) {
        if (it.value().size() > 1)
            repeated << where + u": " + it.key() + u" for " + it.value().join(QStringLiteral(", "));
    }
    return repeated;
}

QStringList sharedMnemonics(QWidget& window) {
    QMap<QString, QStringList> commands;
    QStringList repeated;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        addMnemonic(commands, button->text(), pathOf(window, *button));
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() != nullptr)
            addMnemonic(commands, label->text(), pathOf(window, *label));
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        addMnemonic(commands, frame->title(), pathOf(window, *frame));
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* entry : bar->actions()) {
            addMnemonic(commands, entry->text(), u"menu " + entry->text());
            if (QMenu* menu = entry->menu()) {
                QMap<QString, QStringList> items;
                for (QAction* item : menu->actions())
                    addMnemonic(items, item->text(), item->text());
                repeated << repeatedMnemonics(items, u"menu " + entry->text());
            }
        }
    }
    return repeated + repeatedMnemonics(commands, window.objectName());
}

// Every shown push button and menu of the program's own windows carries a mnemonic, but the
// button that Enter presses.
QStringList commandsWithoutMnemonic(QWidget& window) {
    QStringList missing;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&window) && !button->isDefault() &&
            QKeySequence::mnemonic(button->text()).isEmpty())
            missing << pathOf(window, *button);
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* entry : bar->actions()) {
            if (QKeySequence::mnemonic(entry->text()).isEmpty())
                missing << u"menu " + entry->text();
        }
    }
    return missing;
}

// Everything a screen reader and the keyboard need of a window, as a list of what is wrong.
QStringList accessProblems(QWidget& window) {
    QStringList problems;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&window);
    if (self == nullptr || self->text(QAccessible::Name).trimmed().isEmpty())
        problems << QStringLiteral("the window has no title");
    for (const QString& control : unnamedControls(window))
        problems << u"no accessible name: " + control;
    for (const QString& column : unnamedColumns(window))
        problems << u"no column heading: " + column;
    for (const QString& shared : sharedMnemonics(window))
        problems << u"one mnemonic for two commands: " + shared;
    return problems;
}

std::string listed(const QStringList& problems) {
    return problems.join(u'\n').toStdString();
}

// ---- The program's windows, each reached by the keyboard

class KeyboardAccess : public test::KeyboardProgram {
public:
    static Screen* screen(const char* name) { return registry().screen(str(name)); }

    template <class T>
    static T* control(const char* screenName, const char* name) {
        return screen(screenName)->control<T>(str(name));
    }

    // Presses a command by the mnemonic its caption shows, in whatever language the screen
    // speaks: a button of the screen, or an entry of its menu bar.
    static void pressMnemonicOf(const char* screenName, const char* command) {
        QString caption;
        if (auto* button = screen(screenName)->findChild<QAbstractButton*>(str(command)))
            caption = button->text();
        else if (auto* entry = screen(screenName)->findChild<QAction*>(str(command)))
            caption = entry->text();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        ASSERT_FALSE(key.isEmpty()) << command << " on " << screenName << " has no mnemonic";
        pressAlt(key[0].key());
    }

    // The main menu's command that opens an input screen.
    static const char* commandOf(const char* inputScreen) {
        return qstrcmp(inputScreen, "Form3") == 0 ? "CmdCondenser" : "CmdEvaporator";
    }

    // The main menu, then the input screen (Evaporator, Alt+E in English, or Condenser, Alt+O),
    // then Calculate (Alt+C).
    static void openList(const char* inputScreen) {
        start();
        pressMnemonicOf("Form1", commandOf(inputScreen));
        pressMnemonicOf(inputScreen, "Command3");
        ASSERT_TRUE(isShown("Form6"));
    }

    static void openSheet(const char* inputScreen) {
        openList(inputScreen);
        press(Qt::Key_Return);
        ASSERT_TRUE(isShown("Form5"));
    }

    // A project of as many items as asked, each the condenser list's first sheet added.
    static void openProject(int items) {
        openSheet("Form3");
        pressMnemonicOf("Form5", "CmdAddToProject");
        for (int i = 1; i < items; ++i) {
            pressMnemonicOf("FrmProject", "CmdOpenSheet");  // the current item's sheet
            pressMnemonicOf("Form5", "CmdAddToProject");    // added again
        }
        ASSERT_TRUE(isShown("FrmProject"));
    }

    static Quotation quotationOfTwoSheets() {
        openSheet("Form3");
        const PreparedReport sheet =
            registry().get<Form5>(str("Form5"))->reportAsPrinted(QDateTime::currentDateTime());
        Quotation quotation;
        quotation.project = str("Keyboard");
        quotation.date = QDate(2026, 12, 15);
        for (const char* name : {"Line 1", "Line 2"}) {
            QuotationLine line;
            line.name = str(name);
            line.model = sheet.title;
            quotation.lines << line;
            quotation.sheets << sheet;
        }
        return quotation;
    }
};

struct ScreenCase {
    const char* name;
    const char* screen;
    std::function<void()> reach;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// The checks of a window run in each language: a translation keeps every control named and
// every mnemonic on one command.
struct Speaking {
    const char* name;
    Language language;
};

void PrintTo(const Speaking& s, std::ostream* os) {
    *os << s.name;
}

const auto kEachLanguage =
    ::testing::Values(Speaking{"English", Language::English}, Speaking{"German", Language::German});

template <class Case>
std::string caseInLanguage(const ::testing::TestParamInfo<std::tuple<Case, Speaking>>& info) {
    return std::string(std::get<0>(info.param).name) + "_in_" + std::get<1>(info.param).name;
}

class EveryScreen : public KeyboardAccess,
                    public ::testing::WithParamInterface<std::tuple<ScreenCase, Speaking>> {};

TEST_P(EveryScreen, NamesEveryControlAndGivesEachMnemonicOneCommand) {
    const auto& [window, language] = GetParam();
    const test::ScopedProgramLanguage speaking(language.language);
    window.reach();
    Screen* shown = screen(window.screen);
    ASSERT_TRUE(shown->isVisible());
    const QStringList problems = accessProblems(*shown) + commandsWithoutMnemonic(*shown);
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreen,
    ::testing::Combine(
        ::testing::Values(
            ScreenCase{"main_menu", "Form1", [] { KeyboardAccess::start(); }},
            ScreenCase{"evaporator_input", "Form2",
                       [] {
                           KeyboardAccess::start();
                           KeyboardAccess::pressMnemonicOf("Form1", "CmdEvaporator");
                       }},
            ScreenCase{"evaporator_input_single_unit", "Form2",
                       [] {
                           KeyboardAccess::start();
                           KeyboardAccess::pressMnemonicOf("Form1", "CmdEvaporator");
                           KeyboardAccess::tabTo("Model");
                           KeyboardAccess::press(Qt::Key_Space);
                       }},
            ScreenCase{"condenser_input_single_unit", "Form3",
                       [] {
                           KeyboardAccess::start();
                           KeyboardAccess::pressMnemonicOf("Form1", "CmdCondenser");
                           KeyboardAccess::tabTo("Model");
                           KeyboardAccess::press(Qt::Key_Space);
                       }},
            ScreenCase{"catalogue", "Form4",
                       [] {
                           KeyboardAccess::start();
                           KeyboardAccess::pressMnemonicOf("Form1", "Command1");
                       }},
            ScreenCase{"about_box", "frmAbout",
                       [] {
                           KeyboardAccess::start();
                           KeyboardAccess::pressMnemonicOf("Form1", "about");
                       }},
            ScreenCase{"evaporator_list", "Form6", [] { KeyboardAccess::openList("Form2"); }},
            ScreenCase{"condenser_list", "Form6", [] { KeyboardAccess::openList("Form3"); }},
            ScreenCase{"evaporator_sheet", "Form5", [] { KeyboardAccess::openSheet("Form2"); }},
            ScreenCase{"condenser_sheet", "Form5", [] { KeyboardAccess::openSheet("Form3"); }},
            ScreenCase{"project_window", "FrmProject", [] { KeyboardAccess::openProject(2); }}),
        kEachLanguage),
    caseInLanguage<ScreenCase>);

// The windows that open over a screen: each reached, checked while it is open, and closed by a
// key.
class EveryOpenedWindow;

struct ModalCase {
    const char* name;
    // Opens the window and runs the check on it while it is open.
    std::function<void(EveryOpenedWindow& test, const std::function<void(QWidget*)>& check)> open;
};

void PrintTo(const ModalCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryOpenedWindow : public KeyboardAccess,
                          public ::testing::WithParamInterface<std::tuple<ModalCase, Speaking>> {
public:
    // The next modal window is checked, then closed by the key.
    void checkNextModal(const std::function<void(QWidget*)>& check, int closingKey) {
        whenModalOpens([check, closingKey](QWidget* window) {
            check(window);
            press(closingKey);
        });
    }
};

TEST_P(EveryOpenedWindow, NamesEveryControlAndGivesEachMnemonicOneCommand) {
    const auto& [window, language] = GetParam();
    const test::ScopedProgramLanguage speaking(language.language);
    QStringList problems;
    bool checked = false;
    window.open(*this, [&](QWidget* opened) {
        checked = true;
        problems = accessProblems(*opened);
    });
    EXPECT_TRUE(checked) << "the window did not open";
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryOpenedWindow,
                         ::testing::Combine(
                             ::testing::Values(
                                 ModalCase{"data_sheet_preview",
                                           [](EveryOpenedWindow& test, const auto& check) {
                                               KeyboardAccess::openSheet("Form2");
                                               test.checkNextModal(check, Qt::Key_Escape);
                                               KeyboardAccess::pressMnemonicOf("Form5", "Command4");
                                           }},
                                 ModalCase{"refused_discount_message",
                                           [](EveryOpenedWindow& test, const auto& check) {
                                               KeyboardAccess::openSheet("Form2");
                                               KeyboardAccess::tabTo("txtDiscount");
                                               KeyboardAccess::typeOver(str("150"));
                                               test.checkNextModal(check, Qt::Key_Return);
                                               KeyboardAccess::pressMnemonicOf("Form5", "Command4");
                                           }},
                                 ModalCase{"unsaved_changes_question",
                                           [](EveryOpenedWindow& test, const auto& check) {
                                               KeyboardAccess::start();
                                               test.checkNextModal(
                                                   [check](QWidget* question) {
                                                       check(question);
                                                       const QStringList missing =
                                                           commandsWithoutMnemonic(*question);
                                                       EXPECT_TRUE(missing.isEmpty())
                                                           << listed(missing);
                                                   },
                                                   Qt::Key_Escape);
                                               project::projectDialogs().unsavedChanges(
                                                   KeyboardAccess::screen("Form1"),
                                                   str("walk.tavproj"));
                                           }},
                                 ModalCase{"capacity_chart",
                                           [](EveryOpenedWindow&, const auto& check) {
                                               KeyboardAccess::openList("Form2");
                                               KeyboardAccess::pressMnemonicOf("Form6", "CmdChart");
                                               auto* chart =
                                                   KeyboardAccess::screen("Form6")
                                                       ->findChild<QWidget*>(str("CapacityChart"));
                                               EXPECT_NE(chart, nullptr);
                                               if (chart != nullptr && chart->isVisible())
                                                   check(chart);
                                           }}),
                             kEachLanguage),
                         caseInLanguage<ModalCase>);

// The checks catch what a translation can break: translators of a few texts, tried before the
// program's own, give two commands one mnemonic letter, or a caption no mnemonic or no text.
class TranslatedTexts final : public QTranslator {
public:
    TranslatedTexts(const char* context, std::vector<std::pair<const char*, const char*>> texts)
        : m_context(context), m_texts(std::move(texts)) {}

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, m_context) != 0)
            return {};
        for (const auto& [english, translation] : m_texts)
            if (qstrcmp(source, english) == 0)
                return str(translation);
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    std::vector<std::pair<const char*, const char*>> m_texts;
};

struct BrokenTranslationCase {
    const char* name;
    const char* screen;  // reached from the main menu by this command (none: the main menu)
    const char* command;
    std::vector<std::pair<const char*, const char*>> texts;  // translated in the screen's context
    std::vector<const char*> problem;  // the parts of one problem as the check names it
};

void PrintTo(const BrokenTranslationCase& c, std::ostream* os) {
    *os << c.name;
}

class ABrokenTranslation : public KeyboardAccess,
                           public ::testing::WithParamInterface<BrokenTranslationCase> {};

TEST_P(ABrokenTranslation, IsNamedByTheChecks) {
    const BrokenTranslationCase& c = GetParam();
    const test::ScopedProgramLanguage german(Language::German);
    TranslatedTexts translator(c.screen, c.texts);
    QApplication::installTranslator(&translator);
    start();
    if (c.command != nullptr)
        pressMnemonicOf("Form1", c.command);
    Screen* window = screen(c.screen);
    const QStringList problems = accessProblems(*window) + commandsWithoutMnemonic(*window);
    QApplication::removeTranslator(&translator);
    const bool named = std::any_of(problems.begin(), problems.end(), [&c](const QString& problem) {
        return std::all_of(c.problem.begin(), c.problem.end(),
                           [&problem](const char* part) { return problem.contains(str(part)); });
    });
    EXPECT_TRUE(named) << listed(problems);
}

INSTANTIATE_TEST_SUITE_P(
    German, ABrokenTranslation,
    ::testing::Values(
        BrokenTranslationCase{
            "one_letter_for_two_buttons",
            "Form1",
            nullptr,
            {{"&Evaporator", "&Xenon-Verdampfer"}, {"C&ondenser", "&Xenon-Verflüssiger"}},
            {"one mnemonic for two commands: Form1: Alt+X for ", "client/CmdEvaporator",
             "client/CmdCondenser"}},
        BrokenTranslationCase{
            "mnemonic_lost", "Form2", "CmdEvaporator", {{"&Calculate", "Berechnen"}}, {"Command3"}},
        BrokenTranslationCase{"caption_lost",
                              "Form2",
                              "CmdEvaporator",
                              {{"&Calculate", " "}},
                              {"no accessible name: Command3"}}),
    test::CaseName());

// The picture is described by the model it shows, on the list (its current row's) and the sheet.
TEST_F(KeyboardAccess, PicturesAreDescribedByTheirModel) {
    openList("Form2");
    press(Qt::Key_Down);
    const QString model = registry().value(str("Form6"), str("PDF")).toString();
    ASSERT_FALSE(model.isEmpty());
    auto described = [](QWidget* picture) {
        return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
    };
    EXPECT_EQ(described(control<QLabel>("Form6", "Image1")), model);
    press(Qt::Key_Return);
    EXPECT_EQ(described(control<QLabel>("Form5", "Image1")), model);
}

// ---- The modal windows: previews, messages, the question

TEST_F(KeyboardAccess, TheDataSheetPreviewIsNamedAndItsCommandsHaveKeys) {
    openSheet("Form2");
    QStringList problems;
    QStringList keys;
    whenModalOpens([&](QWidget* preview) {
        problems = accessProblems(*preview);
        for (QAction* action : preview->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                keys << action->text() + u'=' + action->shortcut().toString();
        press(Qt::Key_Escape);
    });
    pressAlt(Qt::Key_P);
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
    keys.sort();
    EXPECT_EQ(keys, QStringList({str("Export PDF...=Ctrl+E"), str("First page=Ctrl+Home"),
                                 str("Last page=Ctrl+End"), str("Next page=PgDown"),
                                 str("Previous page=PgUp"), str("Print=Ctrl+P"),
                                 str("Zoom in=Ctrl++"), str("Zoom out=Ctrl+-")}));
    EXPECT_TRUE(isShown("Form5")) << "Esc closes the preview only";
}

// The quotation's pages: Page Down and Page Up step, Ctrl+End and Ctrl+Home go to the ends;
// Ctrl++ and Ctrl+- zoom.
TEST_F(KeyboardAccess, TheQuotationPreviewTurnsPagesAndZoomsByKeys) {
    QuotationReport report(quotationOfTwoSheets());
    QStringList problems;
    QList<int> pages;
    bool zoomedIn = false;
    bool zoomedOut = false;
    whenModalOpens([&](QWidget* preview) {
        problems = accessProblems(*preview);
        auto* pageView = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pageView, nullptr);
        pageView->setViewMode(QPrintPreviewWidget::SinglePageView);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_PageDown, Qt::NoModifier},
                                             {Qt::Key_End, Qt::ControlModifier},
                                             {Qt::Key_PageUp, Qt::NoModifier},
                                             {Qt::Key_Home, Qt::ControlModifier}}) {
            press(key, modifiers);
            pages << pageView->currentPage();
        }
        const qreal zoom = pageView->zoomFactor();
        press(Qt::Key_Plus, Qt::ControlModifier);
        zoomedIn = pageView->zoomFactor() > zoom;
        press(Qt::Key_Minus, Qt::ControlModifier);
        press(Qt::Key_Minus, Qt::ControlModifier);
        zoomedOut = pageView->zoomFactor() < zoom;
        press(Qt::Key_Escape);
    });
    report.showPreview(screen("Form5"));
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
    EXPECT_EQ(pages, QList<int>({2, 3, 2, 1}));
    EXPECT_TRUE(zoomedIn);
    EXPECT_TRUE(zoomedOut);
}

TEST_F(KeyboardAccess, AMessageIsNamedAndTheKeyboardGoesBackToWhereItWas) {
    openSheet("Form2");
    tabTo("txtDiscount");
    typeOver(str("150"));
    QStringList problems;
    whenModalOpens([&](QWidget* box) {
        problems = accessProblems(*box);
        press(Qt::Key_Return);
    });
    pressAlt(Qt::Key_P);  // a discount above 100 is refused with a message
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
    EXPECT_EQ(focused(), control<QWidget>("Form5", "txtDiscount"));
}

// The message comes while the user types or after a button; after OK the keyboard is on the
// control that caused it: the box being typed in, the box whose number Calculate refused (ready
// to be typed over), or the button.
struct MessageCase {
    const char* name;
    int inputScreenKey;  // Alt and this key on the main menu
    const char* box;
    const char* typed;   // typed over the box's text
    const char* button;  // then pressed with Space; none when the typing brings the message
    const char* focusAfter;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterAMessage : public KeyboardAccess, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(AfterAMessage, TheKeyboardIsBackOnTheControlThatCausedIt) {
    const MessageCase& c = GetParam();
    start();
    pressAlt(c.inputScreenKey);
    int messages = 0;
    whenModalOpens([&messages](QWidget*) {
        ++messages;
        press(Qt::Key_Return);
    });
    tabTo(c.box);
    typeOver(str(c.typed));
    if (c.button != nullptr) {
        tabTo(c.button);
        press(Qt::Key_Space);
    }
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(focused()->objectName(), str(c.focusAfter));
}

INSTANTIATE_TEST_SUITE_P(Messages, AfterAMessage,
                         ::testing::Values(MessageCase{"drain_tray_advice_while_typing", Qt::Key_E,
                                                       "TxtRTemp", "-25", nullptr, "TxtRTemp"},
                                           MessageCase{"evaporating_temperature_no_number",
                                                       Qt::Key_E, "TxtEvpTemp", "abc", "Command3",
                                                       "TxtEvpTemp"},
                                           MessageCase{"condenser_TD_out_of_range", Qt::Key_O,
                                                       "TxtConTemp", "60", "Command3", "Command3"}),
                         test::CaseName());

struct AnswerCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    project::UnsavedChoice choice;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedChangesQuestion : public KeyboardAccess,
                               public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UnsavedChangesQuestion, IsAnsweredByKeys) {
    start();
    QStringList problems;
    whenModalOpens([&](QWidget* question) {
        problems = accessProblems(*question) + commandsWithoutMnemonic(*question);
        press(GetParam().key, GetParam().modifiers);
    });
    const project::UnsavedChoice choice =
        project::projectDialogs().unsavedChanges(screen("Form1"), str("walk.tavproj"));
    EXPECT_EQ(choice, GetParam().choice);
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChangesQuestion,
    ::testing::Values(
        AnswerCase{"Alt_S_saves", Qt::Key_S, Qt::AltModifier, project::UnsavedChoice::Save},
        AnswerCase{"Enter_saves", Qt::Key_Return, Qt::NoModifier, project::UnsavedChoice::Save},
        AnswerCase{"Alt_D_discards", Qt::Key_D, Qt::AltModifier, project::UnsavedChoice::Discard},
        AnswerCase{"Alt_C_cancels", Qt::Key_C, Qt::AltModifier, project::UnsavedChoice::Cancel},
        AnswerCase{"Esc_cancels", Qt::Key_Escape, Qt::NoModifier, project::UnsavedChoice::Cancel}),
    test::CaseName());

// ---- The list's keys

struct ListKeyCase {
    const char* name;
    const char* focus;  // the control that has the focus
    int key;
    const char* shown;  // the screen on display after the key
};

void PrintTo(const ListKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ListKeys : public KeyboardAccess, public ::testing::WithParamInterface<ListKeyCase> {};

// The arrow keys move the row wherever the focus is; Enter presses the focused button, else
// SELECT; Esc is BACK.
TEST_P(ListKeys, MoveTheRowThenSelectOrGoBack) {
    openList("Form2");
    tabTo(GetParam().focus);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(control<QTableView>("Form6", "DataGrid1")->currentIndex().row(), 1);
    EXPECT_EQ(focused()->objectName(), str(GetParam().focus)) << "the arrows move no focus";
    const QString model = registry().value(str("Form6"), str("PDF")).toString();
    press(GetParam().key);
    EXPECT_TRUE(isShown(GetParam().shown));
    if (isShown("Form5")) {
        EXPECT_EQ(control<QLabel>("Form5", "Label1")->text(), model) << "the row's sheet";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeys,
    ::testing::Values(ListKeyCase{"Enter_on_SELECT", "CmdSELECT", Qt::Key_Return, "Form5"},
                      ListKeyCase{"Enter_in_the_grid", "DataGrid1", Qt::Key_Return, "Form5"},
                      ListKeyCase{"Enter_on_BACK", "Command1", Qt::Key_Return, "Form2"},
                      ListKeyCase{"Esc_on_SELECT", "CmdSELECT", Qt::Key_Escape, "Form2"},
                      ListKeyCase{"Esc_in_the_grid", "DataGrid1", Qt::Key_Escape, "Form2"}),
    test::CaseName());

// The chart (Alt+C) opens beside the list and leaves the keyboard on it.
TEST_F(KeyboardAccess, TheChartLeavesTheKeyboardOnTheList) {
    openList("Form2");
    pressAlt(Qt::Key_C);
    auto* chart = screen("Form6")->findChild<QWidget*>(str("CapacityChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->window(), screen("Form6"));
    press(Qt::Key_Down);
    EXPECT_EQ(control<QTableView>("Form6", "DataGrid1")->currentIndex().row(), 1);
    const QStringList problems = accessProblems(*chart);
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
}

// ---- The project window's commands at the ends of the list

struct EndsCase {
    const char* name;
    int items;
    int current;
    bool moveUp;
    bool moveDown;
};

void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectCommands : public KeyboardAccess, public ::testing::WithParamInterface<EndsCase> {};

TEST_P(ProjectCommands, MoveUpAndMoveDownOnlyWhereTheItemCanMove) {
    openProject(GetParam().items);
    auto* grid = control<QTableView>("FrmProject", "GridItems");
    tabTo("GridItems");
    press(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < GetParam().current; ++i) press(Qt::Key_Down);
    ASSERT_EQ(grid->currentIndex().row(), GetParam().current);
    EXPECT_EQ(control<QPushButton>("FrmProject", "CmdMoveUp")->isEnabled(), GetParam().moveUp);
    EXPECT_EQ(control<QPushButton>("FrmProject", "CmdMoveDown")->isEnabled(), GetParam().moveDown);
}

INSTANTIATE_TEST_SUITE_P(Ends, ProjectCommands,
                         ::testing::Values(EndsCase{"only_item", 1, 0, false, false},
                                           EndsCase{"top_of_three", 3, 0, false, true},
                                           EndsCase{"middle_of_three", 3, 1, true, true},
                                           EndsCase{"last_of_three", 3, 2, true, false}),
                         test::CaseName());

}  // namespace
}  // namespace tav
