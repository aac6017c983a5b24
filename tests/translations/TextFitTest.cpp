// Every text of every screen fits its control, in each language: the screens keep their layout
// whatever the language, so a translation too long for its control is shortened, never clipped.
// The screens are made as the program makes them (its style and font substitutes) on the sample
// catalogue, also with a list and a data sheet shown for each path. Then the check itself: each
// kind of control with a text too long for it, and a translation too long for a real screen's
// control, are named.

#include "TextFit.h"

#include "CondenserScreens.h"
#include "DatabaseSettings.h"
#include "DatasheetScreens.h"
#include "DeferredIconStyle.h"
#include "EvaporatorScreens.h"
#include "FocusFrameStyle.h"
#include "FormLayout.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "ProjectScreens.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace tav {
namespace {

using test::Misfit;
using test::str;

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// Texts that do not fit as the screens were designed, in any language: the control and the text.
struct KnownMisfit {
    const char* control;
    const char* text;
};

// None so far: every English text fits.
const std::vector<KnownMisfit> kKnownMisfits = {};

QList<Misfit> unexpected(const QList<Misfit>& misfits) {
    QList<Misfit> left;
    for (const Misfit& misfit : misfits) {
        const bool known = std::any_of(kKnownMisfits.begin(), kKnownMisfits.end(), [&](auto& k) {
            return misfit.control == str(k.control) && misfit.text == str(k.text);
        });
        if (!known)
            left << misfit;
    }
    return left;
}

// The desktop program's screens on a copy of the build's sample catalogue, styled as the program
// styles them.
class ProgramScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QApplication::setStyle(new ui::FocusFrameStyle(new ui::DeferredIconStyle));
        ui::installFontSubstitutes();
    }

    void SetUp() override {
        ASSERT_TRUE(m_program.isValid());
        const QDir build(test::programFolder());
        const QString database = QLatin1String(databaseSettings::kFileName);
        ASSERT_TRUE(
            QFile::copy(build.filePath(database), QDir(m_program.path()).filePath(database)));
        for (const char* folder : {"PICTURE", "PDF"})
            QFile::link(build.filePath(QLatin1String(folder)),
                        QDir(m_program.path()).filePath(QLatin1String(folder)));
        programFolder::setPath(m_program.path());
        ScreenRegistry& r = registry();
        r.reset();
        registerShellScreens(r);
        registerEvaporatorScreens(r);
        registerCondenserScreens(r);
        registerSelectionScreens(r);
        registerDatasheetScreens(r);
        registerProjectScreens(r);
    }

    void TearDown() override {
        registry().reset();
        programFolder::setPath({});
    }

public:
    // Shows the screen as the program does and lets it lay itself out.
    static Screen* shown(const char* name) {
        registry().show(str(name));
        QApplication::processEvents();
        return registry().screen(str(name));
    }

    static void click(const char* screen, const char* button) {
        registry().screen(str(screen))->control<QAbstractButton>(str(button))->click();
        QApplication::processEvents();
    }

    // Calculate with the input screen's defaults: the list of its path.
    static Screen* listOf(const char* input) {
        shown(input);
        click(input, "Command3");
        Screen* list = shown("Form6");
        EXPECT_GT(list->control<QTableView>(str("DataGrid1"))->model()->rowCount(), 1);
        return list;
    }

    // The second row of the path's list, selected: its data sheet.
    static Screen* sheetOf(const char* input) {
        listOf(input);
        auto* grid = registry().screen(str("Form6"))->control<QTableView>(str("DataGrid1"));
        grid->setCurrentIndex(grid->model()->index(1, 0));
        click("Form6", "CmdSELECT");
        return shown("Form5");
    }

    // The condenser list's second sheet added to the project: the project window with an item.
    static Screen* projectWithAnItem() {
        sheetOf("Form3");
        click("Form5", "CmdAddToProject");
        Screen* project = shown("FrmProject");
        EXPECT_EQ(project->control<QTableView>(str("GridItems"))->model()->rowCount(), 1);
        return project;
    }

    static Screen* singleUnit(const char* input) {
        shown(input);
        click(input, "Model");
        return shown(input);
    }

protected:
    QTemporaryDir m_program;
    test::CollectedMessages m_messages;
};

struct ScreenCase {
    const char* name;
    std::function<Screen*()> show;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

struct Speaking {
    const char* name;
    Language language;
};

void PrintTo(const Speaking& s, std::ostream* os) {
    *os << s.name;
}

class EveryScreen : public ProgramScreens,
                    public ::testing::WithParamInterface<std::tuple<ScreenCase, Speaking>> {};

TEST_P(EveryScreen, ShowsEachTextWhole) {
    const auto& [screen, language] = GetParam();
    const test::ScopedProgramLanguage speaking(language.language);
    Screen* window = screen.show();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const QList<Misfit> misfits = unexpected(test::textsThatDoNotFit(*window));
    EXPECT_TRUE(misfits.isEmpty()) << screen.name << " in " << language.name << ":\n"
                                   << test::described(misfits);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreen,
    ::testing::Combine(
        ::testing::Values(
            ScreenCase{"main_menu", [] { return ProgramScreens::shown("Form1"); }},
            ScreenCase{"evaporator_input", [] { return ProgramScreens::shown("Form2"); }},
            ScreenCase{"evaporator_input_single_unit",
                       [] { return ProgramScreens::singleUnit("Form2"); }},
            ScreenCase{"condenser_input", [] { return ProgramScreens::shown("Form3"); }},
            ScreenCase{"condenser_input_single_unit",
                       [] { return ProgramScreens::singleUnit("Form3"); }},
            ScreenCase{"catalogue", [] { return ProgramScreens::shown("Form4"); }},
            ScreenCase{"about_box", [] { return ProgramScreens::shown("frmAbout"); }},
            ScreenCase{"project_window", [] { return ProgramScreens::shown("FrmProject"); }},
            ScreenCase{"evaporator_list", [] { return ProgramScreens::listOf("Form2"); }},
            ScreenCase{"condenser_list", [] { return ProgramScreens::listOf("Form3"); }},
            ScreenCase{"evaporator_sheet", [] { return ProgramScreens::sheetOf("Form2"); }},
            ScreenCase{"condenser_sheet", [] { return ProgramScreens::sheetOf("Form3"); }},
            ScreenCase{"project_window_with_an_item",
                       [] { return ProgramScreens::projectWithAnItem(); }}),
        ::testing::Values(Speaking{"English", Language::English},
                          Speaking{"German", Language::German})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_in_" + std::get<1>(info.param).name;
    });

// ---- The check catches a text too long for its control

// One control on a window of its own, made with the text it shows.
struct ControlCase {
    const char* name;
    const char* control;  // its path as a misfit names it
    std::function<void(QWidget& window, const QString& text)> make;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kShortText = str("Rabatt");
const QString kLongText = str("Verdampfungstemperatur des Kältemittels am Verdampfereintritt");

class EachKindOfControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(EachKindOfControl, IsNamedWhenItsTextDoesNotFit) {
    for (const QString& text : {kShortText, kLongText}) {
        QWidget window;
        window.setObjectName(str("Window"));
        window.resize(400, 300);
        GetParam().make(window, text);
        window.show();
        QApplication::processEvents();
        const QList<Misfit> misfits = test::textsThatDoNotFit(window);
        if (text == kShortText) {
            EXPECT_TRUE(misfits.isEmpty()) << test::described(misfits);
            continue;
        }
        ASSERT_EQ(misfits.size(), 1) << test::described(misfits);
        EXPECT_EQ(misfits[0].control, str(GetParam().control));
        EXPECT_EQ(misfits[0].text, kLongText);
    }
}

template <class T>
T* placed(QWidget& window, const char* name, QRect geometry) {
    auto* control = new T(&window);
    control->setObjectName(str(name));
    control->setGeometry(geometry);
    return control;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EachKindOfControl,
    ::testing::Values(
        ControlCase{"label", "Window/Caption",
                    [](QWidget& w, const QString& text) {
                        placed<QLabel>(w, "Caption", {10, 10, 120, 20})->setText(text);
                    }},
        // Wide enough for each word, too low for the lines the words wrap into.
        ControlCase{"word_wrapping_label", "Window/Caption",
                    [](QWidget& w, const QString& text) {
                        auto* label = placed<QLabel>(w, "Caption", {10, 10, 220, 20});
                        label->setWordWrap(true);
                        label->setText(text);
                    }},
        ControlCase{"push_button", "Window/Calculate",
                    [](QWidget& w, const QString& text) {
                        placed<QPushButton>(w, "Calculate", {10, 10, 120, 30})->setText(text);
                    }},
        ControlCase{"check_box", "Window/Heater",
                    [](QWidget& w, const QString& text) {
                        placed<QCheckBox>(w, "Heater", {10, 10, 140, 24})->setText(text);
                    }},
        ControlCase{"radio_button", "Window/Defrost",
                    [](QWidget& w, const QString& text) {
                        placed<QRadioButton>(w, "Defrost", {10, 10, 140, 24})->setText(text);
                    }},
        ControlCase{"frame_title", "Window/Accessory",
                    [](QWidget& w, const QString& text) {
                        placed<QGroupBox>(w, "Accessory", {10, 10, 160, 80})->setTitle(text);
                    }},
        ControlCase{"list_entry", "Window/Refrigerant",
                    [](QWidget& w, const QString& text) {
                        placed<QComboBox>(w, "Refrigerant", {10, 10, 160, 26})
                            ->addItems({str("R404A"), text});
                    }},
        ControlCase{"grid_heading", "Window/Grid/QHeaderView",
                    [](QWidget& w, const QString& text) {
                        auto* grid = placed<QTableView>(w, "Grid", {10, 10, 380, 200});
                        grid->verticalHeader()->hide();
                        auto* model = new QStandardItemModel(2, 2, grid);
                        model->setHorizontalHeaderLabels({str("Model"), text});
                        grid->setModel(model);
                        grid->setColumnWidth(1, 120);
                    }}),
    test::CaseName());

// A translator of one text, tried before the program's own: a translation too long for the
// control that shows it.
class OneOverlongText final : public QTranslator {
public:
    OneOverlongText(const char* context, const char* source, QString text)
        : m_context(context), m_source(source), m_text(std::move(text)) {}

    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, m_context) == 0 && qstrcmp(source, m_source) == 0 ? m_text
                                                                                  : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    const char* m_source;
    QString m_text;
};

struct OverlongCase {
    const char* name;
    const char* control;  // on the evaporator input screen
    const char* source;   // its English text, translated in context "Form2"
};

void PrintTo(const OverlongCase& c, std::ostream* os) {
    *os << c.name;
}

class AnOverlongTranslation : public ProgramScreens,
                              public ::testing::WithParamInterface<OverlongCase> {};

TEST_P(AnOverlongTranslation, IsNamedWithItsScreenAndControl) {
    const test::ScopedProgramLanguage german(Language::German);
    const QString overlong = kLongText + u' ' + kLongText;
    OneOverlongText translator("Form2", GetParam().source, overlong);
    QApplication::installTranslator(&translator);
    Screen* window = shown("Form2");
    const QList<Misfit> misfits = test::textsThatDoNotFit(*window);
    QApplication::removeTranslator(&translator);
    const bool named = std::any_of(misfits.begin(), misfits.end(), [&](const Misfit& misfit) {
        return misfit.control.endsWith(u'/' + str(GetParam().control)) &&
               misfit.control.startsWith(str("Form2/")) && misfit.text == overlong;
    });
    EXPECT_TRUE(named) << test::described(misfits);
}

INSTANTIATE_TEST_SUITE_P(
    Form2, AnOverlongTranslation,
    ::testing::Values(OverlongCase{"label", "Label1", "Required Capacity"},
                      OverlongCase{"button", "Command3", "&Calculate"},
                      OverlongCase{"radio_button", "AIRDEFROST", "AIR DEFROST"},
                      OverlongCase{"frame_title", "Heater", "Defrosting"},
                      OverlongCase{"wrapping_check_box", "Check1", "Double Insulated Drain Tray"}),
    test::CaseName());

}  // namespace
}  // namespace tav
