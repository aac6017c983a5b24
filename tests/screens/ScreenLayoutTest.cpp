// The controls of the main screens, dumped after their load step, against the reference dumps
// kept beside this test.

#include "CondenserScreens.h"
#include "ControlDump.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "ProductDatabase.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

class ScreenLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(programFolder.isValid());
        ProductDatabase::setProgramFolder(programFolder.path());
        ScreenRegistry& registry = ScreenRegistry::instance();
        registerShellScreens(registry);
        registerEvaporatorScreens(registry);
        registerCondenserScreens(registry);
        registerSelectionScreens(registry);
        registerDatasheetScreens(registry);
    }

    void TearDown() override {
        ScreenRegistry::instance().reset();
        ProductDatabase::setProgramFolder({});
    }

    QTemporaryDir programFolder;
    test::CollectedMessages messages;
};

QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST_P(ScreenLayoutTest, ControlsMatchTheReferenceDump) {
    const QString name = QString::fromLatin1(GetParam());
    const QString dump = test::dumpControls(*ScreenRegistry::instance().screen(name));
    const QString fileName = name + QStringLiteral(".txt");

    const QString outFolder = qEnvironmentVariable("TAV_WRITE_CONTROL_DUMPS");
    if (!outFolder.isEmpty()) {
        QDir().mkpath(outFolder);
        QFile out(QDir(outFolder).filePath(fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(dump.toUtf8());
        return;
    }
    const QStringList expected =
        readFile(QDir(QStringLiteral(TAV_CONTROL_DUMPS)).filePath(fileName)).split(u'\n');
    const QStringList actual = dump.split(u'\n');
    ASSERT_FALSE(expected.join(QString()).isEmpty()) << "no reference dump for " << GetParam();
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i)) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreenLayoutTest,
                         ::testing::Values("Form1", "Form2", "Form3", "Form6"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tav
