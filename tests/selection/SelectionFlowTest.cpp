// The selection list driven through the real input screens: Calculate, the grid, SELECT, BACK.

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "FixtureCatalogue.h"
#include "Form6.h"
#include "NumberText.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tav {
namespace {

using State = ScreenRegistry::State;

// One input screen with what it should produce. The models are in list order, and at least two are
// needed because the flow test moves down to row 1.
struct FlowCase {
    const char* name;
    const char* inputScreen;
    const char* capacityBox;
    int flag;
    std::vector<const char*> models;  // the defaults' window in the fixture catalogue
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

using tav::test::texts;

// Gives each test its own folder, database and freshly registered screens. The registry is a
// singleton, so whatever SetUp puts there has to be taken out again in TearDown.
class SelectionFlow : public ::testing::TestWithParam<FlowCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // The database goes into the same folder that becomes the program folder on the next line,
        // before any screen is shown.
        test::makeDatabase(m_folder, test::fixtureCatalogueSql());
        tav::programFolder::setPath(m_folder.path());
        ScreenRegistry& r = registry();
        r.add(QStringLiteral("Form1"), [] {
            return new PlaceholderScreen(QStringLiteral("Form1"), QStringLiteral("Welcome to TAV"),
                                         9180, 6390);
        });
        registerEvaporatorScreens(r);
        registerCondenserScreens(r);
        registerSelectionScreens(r);
        registerDatasheetScreens(r);
        r.show(inputScreen());
    }

    // Runs before the members are destroyed, so the registry is reset and the program path cleared
    // while the temporary folder still exists.
    void TearDown() override {
        registry().reset();
        tav::programFolder::setPath(QString());
    }

    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    static QString inputScreen() { return QLatin1String(GetParam().inputScreen); }
    static Screen* input() { return registry().screen(inputScreen()); }
    static Form6* form6() { return registry().get<Form6>(QStringLiteral("Form6")); }
    static QTableView* grid() { return form6()->control<QTableView>(QStringLiteral("DataGrid1")); }

    static void calculate() {
        QTest::mouseClick(input()->control<QPushButton>(QStringLiteral("Command3")),
                          Qt::LeftButton);
    }

    static void clickOnList(const char* button) {
        QTest::mouseClick(form6()->control<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }

    static QString cell(int row, int column) {
        return grid()->model()->index(row, column).data().toString();
    }

    // Reads column 0 from the top row down, so comparing the result checks the order of the list
    // as well as its content.
    static QStringList models() {
        QStringList out;
        for (int row = 0; row < grid()->model()->rowCount(); ++row) out << cell(row, 0);
        return out;
    }

    // The value F2 of the input screen: the case's flag while the list is open, and 0 again after
    // BACK.
    static int flag() { return registry().value(inputScreen(), QStringLiteral("F2")).toInt(); }

    QTemporaryDir m_folder;
    test::CollectedMessages m_messages;
};

TEST_P(SelectionFlow, CalculateListSelectAndBack) {
    calculate();
    // An assertion rather than an expectation, because everything below reads controls of Form6.
    ASSERT_EQ(registry().state(QStringLiteral("Form6")), State::Visible);
    EXPECT_EQ(registry().state(inputScreen()), State::Hidden);
    EXPECT_EQ(flag(), GetParam().flag);
    EXPECT_TRUE(m_messages.texts().isEmpty());
    EXPECT_EQ(models(), texts(GetParam().models));
    EXPECT_EQ(form6()->control<QLabel>(QStringLiteral("lblcap"))->text(),
              input()->control<QLineEdit>(QLatin1String(GetParam().capacityBox))->text());

    // Down must land on the second row, so the list has to open with the first row current. In the
    // Evaporator case PDF() then gives "TAV-2030-2".
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(form6()->PDF(), cell(1, 0));
    EXPECT_EQ(form6()->Capacityget(), strictCurrency(cell(1, 1)));

    clickOnList("CmdSELECT");
    EXPECT_EQ(registry().state(QStringLiteral("Form5")), State::Visible);
    // SELECT hides the list without unloading it, which lets it be shown again further down.
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Hidden);
    EXPECT_EQ(registry()
                  .loadedScreen(QStringLiteral("Form5"))
                  ->control<QLabel>(QStringLiteral("Label30"))
                  ->text(),
              input()->control<QLineEdit>(QLatin1String(GetParam().capacityBox))->text());

    // The data sheet's Back shows the list again; BACK there returns to the input screen.
    registry().unload(QStringLiteral("Form5"));
    registry().show(QStringLiteral("Form6"));
    clickOnList("Command1");
    // Unlike SELECT, BACK unloads the list, and it also clears the flag on the input screen.
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::NotLoaded);
    EXPECT_EQ(registry().state(inputScreen()), State::Visible);
    EXPECT_EQ(flag(), 0);
}

// A capacity of 500 matches no fixture unit: one message appears, yet the list still opens, with
// no rows, and BACK works as usual.
TEST_P(SelectionFlow, NoUnitEndsOnTheEmptyListAndBackKeepsTheInput) {
    input()
        ->control<QLineEdit>(QLatin1String(GetParam().capacityBox))
        ->setText(QStringLiteral("500"));
    calculate();
    EXPECT_EQ(m_messages.texts(), QStringList{QStringLiteral("No unit in the range.")});
    EXPECT_EQ(registry().state(QStringLiteral("Form6")), State::Visible);
    EXPECT_EQ(registry().state(inputScreen()), State::Hidden);
    EXPECT_EQ(grid()->model()->rowCount(), 0);

    clickOnList("Command1");
    EXPECT_EQ(registry().state(inputScreen()), State::Visible);
    EXPECT_EQ(flag(), 0);
    // The input screen was only hidden, so the typed 500 must still be there rather than the
    // default.
    EXPECT_EQ(input()->control<QLineEdit>(QLatin1String(GetParam().capacityBox))->text(),
              QStringLiteral("500"));
}

// Both tests run for both paths, four runs in all. The paths differ in input screen, capacity box,
// flag (1 or 2) and expected models.
INSTANTIATE_TEST_SUITE_P(
    Paths, SelectionFlow,
    ::testing::Values(
        FlowCase{
            "Evaporator", "Form2", "TxtCapacity", 1, {"TAV-1050-3", "TAV-2030-2", "TAV-2040-2"}},
        FlowCase{"Condenser", "Form3", "TxtCapCon", 2, {"TRE-803-2", "TRA-633x2", "TRO-602-2"}}),
    tav::test::CaseName());

}  // namespace
}  // namespace tav
