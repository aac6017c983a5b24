/*
 * Drives the application's own screens for the data sheet tests, without a main program. SetUp
 * fills a temporary folder with the fixture database, points the program folder there and
 * registers the screens in the shared registry, where the helpers find them by name. The registry
 * and the folder setting outlive a single test, so TearDown resets both.
 */
#include "SheetScreens.h"

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "SelectionScreens.h"
#include "SheetFixture.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tav::test {

void SheetScreens::SetUp() {
    // A fatal failure here makes GoogleTest skip the test body.
    ASSERT_TRUE(m_folder.isValid());
    makeDatabase(m_folder, sheetFixtureSql());
    tav::programFolder::setPath(m_folder.path());
    ScreenRegistry& r = registry();
    r.add(str("Form1"),
          [] { return new PlaceholderScreen(str("Form1"), str("Welcome to TAV"), 9180, 6390); });
    registerEvaporatorScreens(r);
    registerCondenserScreens(r);
    registerSelectionScreens(r);
    registerDatasheetScreens(r);
}

void SheetScreens::TearDown() {
    registry().reset();
    tav::programFolder::setPath(QString());
}

ScreenRegistry::State SheetScreens::state(const char* screen) {
    return registry().state(str(screen));
}

Form5* SheetScreens::sheet() {
    return registry().get<Form5>(str("Form5"));
}

Form6* SheetScreens::list() {
    return registry().get<Form6>(str("Form6"));
}

void SheetScreens::click(const char* screenName, const char* button) {
    QTest::mouseClick(on<QPushButton>(screenName, button), Qt::LeftButton);
}

void SheetScreens::selectRow(const char* input, int row) {
    registry().show(str(input));
    click(input, "Command3");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(state("Form6"), ScreenRegistry::State::Visible);
    auto* grid = on<QTableView>("Form6", "DataGrid1");
    grid->setCurrentIndex(grid->model()->index(row, 0));
    click("Form6", "CmdSELECT");
    ASSERT_EQ(state("Form5"), ScreenRegistry::State::Visible);
}

}  // namespace tav::test
