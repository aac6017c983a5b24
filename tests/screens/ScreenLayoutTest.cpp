// The controls of the screens, dumped after their load step (the data sheet also as designed and
// filled from each list), against the reference dumps kept beside this test.

#include "CondenserScreens.h"
#include "ControlDump.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "Form5.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "ProjectScreens.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "SheetScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

using test::str;

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// A file that cannot be opened gives an empty string; expectReferenceDump turns that into a
// failure of its own.
QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Compares a window's dump with the reference <name>.txt, or writes it to the folder named by
// TAV_WRITE_CONTROL_DUMPS.
void expectReferenceDump(const QWidget& window, const QString& name) {
    const QString dump = test::dumpControls(window);
    const QString fileName = name + QStringLiteral(".txt");

    const QString outFolder = qEnvironmentVariable("TAV_WRITE_CONTROL_DUMPS");
    // With the variable set, the dump is written and the function returns before any comparison,
    // so such a run renews the references and checks nothing against them.
    if (!outFolder.isEmpty()) {
        QDir().mkpath(outFolder);
        QFile out(QDir(outFolder).filePath(fileName));
        // A fatal assertion leaves only this function, which must return void for it to compile.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(dump.toUtf8());
        return;
    }
    const QStringList expected =
        readFile(QDir(QStringLiteral(TAV_CONTROL_DUMPS)).filePath(fileName)).split(u'\n');
    const QStringList actual = dump.split(u'\n');
    // Splitting an empty text still yields one empty string, so the list itself is never empty.
    // Joining it detects a missing or blank reference, which is then reported once instead of line
    // by line.
    ASSERT_FALSE(expected.join(QString()).isEmpty())
        << "no reference dump for " << name.toStdString();
    // Runs to the end of the longer dump. QStringList::value gives an empty string past the end,
    // so a missing or surplus line with text in it is reported as a difference at its own number.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i)) << name.toStdString() << " line " << i + 1;
}

void registerAllScreens() {
    ScreenRegistry& r = registry();
    registerShellScreens(r);
    registerEvaporatorScreens(r);
    registerCondenserScreens(r);
    registerSelectionScreens(r);
    registerDatasheetScreens(r);
    registerProjectScreens(r);
}

// Gives each case an empty temporary program folder, so files of a real installation cannot
// influence the dump.
class ScreenLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no screen is dumped
        // without a valid folder.
        ASSERT_TRUE(programFolder.isValid());
        tav::programFolder::setPath(programFolder.path());
        registerAllScreens();
    }

    void TearDown() override {
        // The screens go first, while the program folder path they were loaded with is still set.
        registry().reset();
        tav::programFolder::setPath({});
    }

    QTemporaryDir programFolder;
    test::CollectedMessages messages;
};

// The parameter serves both as the registry name and as the name of the reference file, so Form2
// is compared with Form2.txt.
TEST_P(ScreenLayoutTest, ControlsMatchTheReferenceDump) {
    const QString name = QString::fromLatin1(GetParam());
    expectReferenceDump(*registry().screen(name), name);
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreenLayoutTest,
                         ::testing::Values("Form1", "Form2", "Form3", "Form4", "Form6", "frmAbout",
                                           "FrmProject"),
                         [](const auto& info) { return std::string(info.param); });

TEST(DataSheetLayout, DesignedSheetMatchesTheReferenceDump) {
    // Constructed directly instead of through the registry, so no load step runs and the dump
    // shows the sheet as designed.
    const Form5 sheet;
    expectReferenceDump(sheet, str("Form5"));
}

// The sheet filled from the list of each input screen with its default duty (the second row).
struct FilledSheetCase {
    // Becomes the suffix of the reference file: Evaporator stands for Form5-Evaporator.txt.
    const char* name;
    const char* inputScreen;
};

void PrintTo(const FilledSheetCase& c, std::ostream* os) {
    *os << c.name << " list";
}

// SheetScreens already supplies the GoogleTest fixture base, so just the parameter interface is
// added; TestWithParam would bring in a second one.
class FilledDataSheetLayout : public test::SheetScreens,
                              public ::testing::WithParamInterface<FilledSheetCase> {};

TEST_P(FilledDataSheetLayout, ControlsMatchTheReferenceDump) {
    // Rows count from zero, so index 1 is the second row.
    selectRow(GetParam().inputScreen, 1);
    // Any message collected while the sheet was filled fails the test and is printed in the
    // failure.
    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
    expectReferenceDump(*sheet(), str("Form5-") + str(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Lists, FilledDataSheetLayout,
                         ::testing::Values(FilledSheetCase{"Evaporator", "Form2"},
                                           FilledSheetCase{"Condenser", "Form3"}),
                         tav::test::CaseName());

}  // namespace
}  // namespace tav
