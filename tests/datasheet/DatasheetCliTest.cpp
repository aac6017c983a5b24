// tav-cli's datasheet object against the data sheet the screens show for the same choices, on
// the fixture database: every control's text and visibility must agree.

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "Form5.h"
#include "NumberText.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "SheetFixture.h"
#include "SheetScreens.h"
#include "TestSupport.h"
#include "ToolRun.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

using tav::test::str;

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// Finds a control by screen and control name and returns it as type T. The callers use the result
// without checking it, so both names have to match the screens exactly.
template <class T>
T* on(const char* screen, const char* control) {
    return registry().screen(str(screen))->control<T>(str(control));
}

// Sends a real mouse click, so the button's own handlers run as they would for a user. A second
// click on a check box would clear it again.
void click(const char* screen, const char* button) {
    QTest::mouseClick(on<QAbstractButton>(screen, button), Qt::LeftButton);
}

void choose(const char* screen, const char* list, const char* item) {
    auto* combo = on<QComboBox>(screen, list);
    const int index = combo->findText(str(item));
    // A fatal failure leaves only this helper, not the test that called it, so the later steps
    // still run after a missing item.
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user. It
    // is sent by hand so that slots connected to it run.
    emit combo->activated(index);
}

// Rows count from zero, as they do for the tool's --row option. The row must be made current
// first, since the select button works on the current row.
void selectRow(int row) {
    auto* grid = on<QTableView>("Form6", "DataGrid1");
    grid->setCurrentIndex(grid->model()->index(row, 0));
    click("Form6", "CmdSELECT");
}

// One selection described twice, as tool arguments and as steps on the screens. Both must express
// the same choices, or the comparison fails for reasons that have nothing to do with the sheet.
struct AgreementCase {
    const char* name;
    std::vector<const char*> arguments;
    std::function<void()> onScreens;
    bool german;
};

void PrintTo(const AgreementCase& c, std::ostream* os) {
    *os << c.name;
}

// The text a control shows: a label's or text box's text, a button's caption, a frame's title.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    // Covers push buttons, check boxes and radio buttons alike, as they share this base class.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // Other kinds of control count as showing nothing, so the tool has to report an empty text for
    // them.
    return {};
}

// The screen fixture has no parameter of its own, so the parameter interface is added beside it.
// The folder and the recorded messages are inherited.
class DatasheetAgreement : public test::SheetScreens,
                           public ::testing::WithParamInterface<AgreementCase> {
protected:
    QJsonObject runCli() const {
        QStringList arguments;
        for (const char* argument : GetParam().arguments) arguments << str(argument);
        // Points the tool at the fixture's own database file, so both sides read the same data.
        arguments << str("--json") << str("--database") << m_folder.filePath(str("TAV1.db"));
        // The tool runs as a separate process, which ScopedLocale cannot reach, so its language is
        // passed along with the call.
        const QString lang = GetParam().german ? str("de_DE.UTF-8") : str("en_US.UTF-8");
        const test::ToolRun run = test::runTool(arguments, lang);
        // Not a fatal assertion, because those can be used only in functions that return void.
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        return run.json();
    }
};

TEST_P(DatasheetAgreement, EveryControlAsTheScreenShowsIt) {
    const QJsonObject cli = runCli();
    // Set before the screens are opened, so that the texts they fill in and read follow the same
    // language as the tool.
    const test::ScopedLocale locale(GetParam().german ? test::german() : test::english());
    GetParam().onScreens();
    auto* form5 = registry().get<Form5>(str("Form5"));
    // The steps must have ended on the sheet. Otherwise the form would be compared before it was
    // filled.
    ASSERT_EQ(registry().state(str("Form5")), ScreenRegistry::State::Visible);

    ASSERT_TRUE(cli[str("datasheet")].isObject());
    const QJsonObject datasheet = cli[str("datasheet")].toObject();
    const QJsonObject controls = datasheet[str("controls")].toObject();
    // The loop below visits only what the tool reports, so a control missing from its output would
    // go unnoticed without this count.
    EXPECT_EQ(controls.size(), form5->sheet().controls.size());
    for (auto entry = controls.begin(); entry != controls.end(); ++entry) {
        const QWidget* control = form5->control<QWidget>(entry.key());
        ASSERT_NE(control, nullptr) << entry.key().toStdString();
        const QJsonObject value = entry.value().toObject();
        EXPECT_EQ(value[str("text")].toString(), shownText(control)) << entry.key().toStdString();
        // Asks whether the control would be seen if the form were shown, so the result does not
        // depend on the state of the window itself.
        EXPECT_EQ(value[str("visible")].toBool(), control->isVisibleTo(form5))
            << entry.key().toStdString();
    }
    EXPECT_EQ(datasheet[str("AirFactor")].toString(), numberToText(form5->AirFactor()));
    QStringList messages;
    for (const QJsonValue& message : cli[str("messages")].toArray()) messages << message.toString();
    // Compares the lists as a whole, so the order and the number of the messages have to agree
    // too.
    EXPECT_EQ(messages, m_messages.texts());
}

// The list cases pick a row on Form6 after the calculation, while the single-unit cases reach the
// sheet straight from Command3. A case without --row is paired with row 0, the tool's default. The
// sixty-hertz case also covers the German texts.
INSTANTIATE_TEST_SUITE_P(
    Runs, DatasheetAgreement,
    ::testing::Values(
        AgreementCase{"EvaporatorRowWithElectricDefrostAndAccessories",
                      {"evaporator", "--select", "--row", "1", "--defrost", "electric", "--klixon",
                       "--drain-tray", "--fin", "Blue Coated Fin"},
                      [] {
                          registry().show(str("Form2"));
                          choose("Form2", "Comfin", "Blue Coated Fin");
                          click("Form2", "ELECTRICDEFROST");
                          click("Form2", "Check2");
                          click("Form2", "Check1");
                          click("Form2", "Command3");
                          selectRow(1);
                      },
                      false},
        AgreementCase{"EvaporatorSingleUnit",
                      {"evaporator", "--model", "TAV3-035-1-13L"},
                      [] {
                          registry().show(str("Form2"));
                          QTest::mouseClick(on<QLabel>("Form2", "Label11"), Qt::LeftButton);
                          choose("Form2", "ComModel", "TAV3-035-1-13L");
                          click("Form2", "Command3");
                      },
                      false},
        AgreementCase{"EvaporatorSixtyHertzGerman",
                      {"evaporator", "--select", "--power", "60 Hz"},
                      [] {
                          registry().show(str("Form2"));
                          choose("Form2", "ComPow", "60 Hz");
                          click("Form2", "Command3");
                          selectRow(0);
                      },
                      true},
        AgreementCase{"CondenserRow",
                      {"condenser", "--select", "--row", "1"},
                      [] {
                          registry().show(str("Form3"));
                          click("Form3", "Command3");
                          selectRow(1);
                      },
                      false},
        AgreementCase{"CondenserSingleUnitCopperFin",
                      {"condenser", "--model", "TRO-412-3", "--fin", "Copper Fin"},
                      [] {
                          registry().show(str("Form3"));
                          choose("Form3", "ComFin", "Copper Fin");
                          QTest::mouseClick(on<QLabel>("Form3", "Label5"), Qt::LeftButton);
                          choose("Form3", "ComModel", "TRO-412-3");
                          click("Form3", "Command3");
                      },
                      false}),
    tav::test::CaseName());

// A run without --select or --model gives the list only.
TEST(DatasheetCli, NoSheetWithoutSelect) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = test::makeDatabase(folder, test::sheetFixtureSql());
    const test::ToolRun run =
        test::runTool({str("evaporator"), str("--json"), str("--database"), database});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject json = run.json();
    // The key must be present with the value null: a missing key would be undefined in Qt, and
    // isNull() would then be false.
    EXPECT_TRUE(json[str("datasheet")].isNull());
    EXPECT_TRUE(json[str("list")].isObject());
}

}  // namespace
}  // namespace tav
