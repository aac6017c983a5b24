/*
 * Drives the start menu as a user would, by button clicks, menu items and closing the window, and
 * reads the outcome from the states in the screen registry. Before showing the menu, the fixture
 * points the program folder at a temporary directory, installs a recording document opener and an
 * ending handler that only counts, and adds two screens that log their steps. The registry is
 * shared by the process, so TearDown resets it and takes all of these back. The real ending is
 * tried in a child process. The layout tests compare captions, fonts and pixels with fixed values
 * that hold at 96 dpi.
 */
#include "CountingScreen.h"
#include "ProductDatabase.h"
#include "ProgramFolder.h"
#include "RecordingDocumentOpener.h"
#include "ScreenRegistry.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include "NeutralPictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace tav {
namespace {

using State = ScreenRegistry::State;

const QString kMainMenu = QStringLiteral("Form1");
// The screens that can be reached from the menu. Tests go through this list to show that a command
// loaded nothing besides what it was meant to.
const QStringList kOtherScreens = {QStringLiteral("Form2"), QStringLiteral("Form3"),
                                   QStringLiteral("Form4"), QStringLiteral("frmAbout")};

// How the user gives a command on the main menu.
enum class Gesture { ClickButton, ChooseMenuItem, CloseWindow };

struct Command {
    Gesture gesture;
    // Closing the window looks no control up; there the text serves only as the name of the test.
    const char* control;  // objectName of the button or menu item
};

void PrintTo(const Command& command, std::ostream* out) {
    *out << command.control;
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programFolder.isValid());
        tav::programFolder::setPath(programFolder.path());
        setDocumentOpener(&opener);
        registerShellScreens(registry);
        // The input screens of the other subsystems are stood in for by screens that log their
        // steps.
        for (const QString& name : {QStringLiteral("Form2"), QStringLiteral("Form3")})
            registry.add(name, [name, log = log] { return new test::CountingScreen(name, log); });
        // Counting in place of the real ending leaves the application running, so a test can look
        // at the registry after an exit command.
        registry.setEndProgramHandler([this] { ++endRequests; });
        registry.show(kMainMenu);
        mainMenu = registry.loadedScreen(kMainMenu);
        // A fatal failure here keeps the test body from running, so the tests use mainMenu without
        // checking it again.
        ASSERT_NE(mainMenu, nullptr);
    }

    void TearDown() override {
        // The screens go first, while the opener and the handler they may call are still in place.
        // Then everything that points into the fixture is withdrawn: the handler holds "this" and
        // the opener is a member.
        registry.reset();
        registry.setEndProgramHandler({});
        setDocumentOpener(nullptr);
        tav::programFolder::setPath({});
    }

    // A failed ASSERT leaves only this function, and the calling test goes on; its own
    // expectations must then fail too.
    void give(const Command& command) {
        const QString name = QString::fromLatin1(command.control);
        switch (command.gesture) {
            case Gesture::ClickButton: {
                auto* button = mainMenu->control<QPushButton>(name);
                ASSERT_NE(button, nullptr) << command.control;
                // Sends a real press and release, so the button reacts through its ordinary mouse
                // handling.
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            case Gesture::ChooseMenuItem: {
                auto* item = mainMenu->control<QAction>(name);
                ASSERT_NE(item, nullptr) << command.control;
                // Triggers the action directly, without opening the menu it belongs to.
                item->trigger();
                break;
            }
            case Gesture::CloseWindow:
                mainMenu->close();
                break;
        }
    }

    QTemporaryDir programFolder;
    test::RecordingDocumentOpener opener;
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Shared with the functions that make the logging screens: each holds its own reference, so
    // the list lives as long as one of them is registered.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    int endRequests = 0;
    // Belongs to the registry and is no longer valid after its reset.
    Screen* mainMenu = nullptr;
};

TEST_F(MainMenuTest, AtStartOnlyTheMainMenuIsOpen) {
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
    for (const QString& name : kOtherScreens)
        EXPECT_EQ(registry.state(name), State::NotLoaded) << name.toStdString();
    // Showing the menu must not open the product database.
    EXPECT_EQ(ProductDatabase::openConnections(), 0);
    EXPECT_TRUE(log->isEmpty());
}

struct Navigation {
    Command command;
    const char* shown;
};

void PrintTo(const Navigation& navigation, std::ostream* out) {
    *out << navigation.command.control << " -> " << navigation.shown;
}

class MainMenuNavigationTest : public MainMenuTest,
                               public ::testing::WithParamInterface<Navigation> {};

// The menu is hidden, not unloaded, so it is still there to return to. Hiding it must not count as
// ending the program either, which the last check covers.
TEST_P(MainMenuNavigationTest, ShowsTheChosenScreenInPlaceOfTheMenu) {
    const QString shown = QString::fromLatin1(GetParam().shown);
    give(GetParam().command);
    EXPECT_EQ(registry.state(shown), State::Visible);
    EXPECT_EQ(registry.state(kMainMenu), State::Hidden);
    for (const QString& name : kOtherScreens) {
        if (name != shown) {
            EXPECT_EQ(registry.state(name), State::NotLoaded) << name.toStdString();
        }
    }
    EXPECT_EQ(endRequests, 0);
}

// The control's name becomes the test's name and has to be unique within the suite. A button and
// the menu item for the same screen have different names, such as CmdEvaporator and evaporator.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainMenuNavigationTest,
    ::testing::Values(Navigation{{Gesture::ClickButton, "CmdEvaporator"}, "Form2"},
                      Navigation{{Gesture::ChooseMenuItem, "evaporator"}, "Form2"},
                      Navigation{{Gesture::ClickButton, "CmdCondenser"}, "Form3"},
                      Navigation{{Gesture::ChooseMenuItem, "condenser"}, "Form3"},
                      Navigation{{Gesture::ClickButton, "Command1"}, "Form4"}),
    [](const auto& info) { return std::string(info.param.command.control); });

class MainMenuEndingTest : public MainMenuTest, public ::testing::WithParamInterface<Command> {};

TEST_P(MainMenuEndingTest, EndsTheProgramAtOnceWithoutUnloadSteps) {
    // Loads Form2 without showing it, which is the one step the log may hold at the end. With the
    // About box open as well, the command meets both a hidden and a visible screen.
    registry.screen(QStringLiteral("Form2"));
    registry.show(QStringLiteral("frmAbout"));
    give(GetParam());
    EXPECT_EQ(endRequests, 1);
    EXPECT_TRUE(registry.isEnding());
    // Had the ending unloaded Form2, its steps would follow this entry. Both screens staying
    // loaded confirms it.
    EXPECT_EQ(*log, QStringList{QStringLiteral("load Form2 hidden")});
    EXPECT_TRUE(registry.isLoaded(QStringLiteral("Form2")));
    EXPECT_TRUE(registry.isLoaded(QStringLiteral("frmAbout")));
}

INSTANTIATE_TEST_SUITE_P(Commands, MainMenuEndingTest,
                         ::testing::Values(Command{Gesture::ClickButton, "ComExit"},
                                           Command{Gesture::ChooseMenuItem, "exit"},
                                           Command{Gesture::CloseWindow, "close"}),
                         [](const auto& info) { return std::string(info.param.control); });

// The real ending, with no stand-in handler: EXIT closes every window, the event loop ends with
// status 0 and no unload step runs. It ends the application's event loop, so it runs in a child
// process that reports what it saw.
TEST(MainMenuExitDeathTest, ExitLeavesTheEventLoopAndRunsNoUnloadStep) {
    // In this style the child starts the test program afresh instead of continuing a copy of a
    // process that may have several threads. The statement therefore registers and shows
    // everything itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's result comes back in two ways: the event loop's status becomes the exit code,
    // and the line printed to stderr carries the visible windows and the logged steps.
    EXPECT_EXIT(
        {
            ScreenRegistry& registry = ScreenRegistry::instance();
            registerShellScreens(registry);
            auto log = std::make_shared<QStringList>();
            registry.add(QStringLiteral("Form2"),
                         [log] { return new test::CountingScreen(QStringLiteral("Form2"), log); });
            registry.show(kMainMenu);
            registry.screen(QStringLiteral("Form2"));
            registry.show(QStringLiteral("frmAbout"));
            QTimer::singleShot(0, [&registry] {
                // The zero timer fires once the event loop runs. Clicked before exec(), the
                // request to quit would be lost and the loop would not end.
                QTest::mouseClick(registry.loadedScreen(kMainMenu)->control<QPushButton>(
                                      QStringLiteral("ComExit")),
                                  Qt::LeftButton);
            });
            const int status = QApplication::exec();
            int visible = 0;
            for (const QWidget* window : QApplication::topLevelWidgets())
                visible += window->isVisible();
            std::fprintf(stderr, "status %d, visible %d, steps: %s\n", status, visible,
                         qPrintable(log->join(QStringLiteral(", "))));
            std::exit(status);
        },
        ::testing::ExitedWithCode(0), "status 0, visible 0, steps: load Form2 hidden\n");
}

TEST_F(MainMenuTest, AboutFloatsOverTheMenuAndExistsOnce) {
    give({Gesture::ChooseMenuItem, "about"});
    Screen* about = registry.loadedScreen(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    give({Gesture::ChooseMenuItem, "about"});

    EXPECT_EQ(registry.loadedScreen(QStringLiteral("frmAbout")), about);
    EXPECT_EQ(registry.state(QStringLiteral("frmAbout")), State::Visible);
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
    // The registry knows one screen per name, so a second box made without it would go unnoticed
    // above. Counting the application's top-level windows finds it.
    int aboutBoxes = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        aboutBoxes += window->objectName() == QStringLiteral("frmAbout");
    EXPECT_EQ(aboutBoxes, 1);
}

TEST_F(MainMenuTest, DisclaimerOpensItsDocumentAndTheMenuStays) {
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("PDF")));
    QFile document(programFolder.filePath(QStringLiteral("PDF/Disclaimer.pdf")));
    // Opening for writing creates an empty file. That is enough, because the recording opener only
    // notes the path.
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    give({Gesture::ChooseMenuItem, "Disclaimer"});
    // A second choice hands the document on again, so two equal paths are expected.
    give({Gesture::ChooseMenuItem, "Disclaimer"});
    const QString expected = programFolder.path() + QStringLiteral("/PDF/Disclaimer.pdf");
    EXPECT_EQ(opener.paths(), QStringList({expected, expected}));
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
    for (const QString& name : kOtherScreens)
        EXPECT_EQ(registry.state(name), State::NotLoaded) << name.toStdString();
}

TEST_F(MainMenuTest, AMissingDisclaimerIsReportedAndTheMenuStays) {
    test::CollectedMessages messages;
    // The temporary folder has no PDF subfolder at all here, and the report is the same as for a
    // single missing file.
    give({Gesture::ChooseMenuItem, "Disclaimer"});
    EXPECT_TRUE(opener.paths().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document Disclaimer.pdf is not installed.")});
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
}

TEST_F(MainMenuTest, ADisclaimerNoProgramCanOpenIsReportedAndTheMenuStays) {
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("PDF")));
    QFile document(programFolder.filePath(QStringLiteral("PDF/Disclaimer.pdf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    // The document exists, so it gets as far as the opener, and the message differs from the one
    // for a missing file.
    opener.refuseEverything();
    test::CollectedMessages messages;
    give({Gesture::ChooseMenuItem, "Disclaimer"});
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The document Disclaimer.pdf could not be opened: no "
                                         "program is set up to open PDF files.")});
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
}

TEST_F(MainMenuTest, ClosingTheCatalogueReturnsToTheMenu) {
    give({Gesture::ClickButton, "Command1"});
    // Closing this window unloads it and brings the menu back, whereas closing the menu ends the
    // program.
    registry.loadedScreen(QStringLiteral("Form4"))->close();
    EXPECT_EQ(registry.state(QStringLiteral("Form4")), State::NotLoaded);
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
    EXPECT_EQ(endRequests, 0);
}

// An entry that opens a menu is known by the name of that menu, any other by its own. A separator
// gives an empty string, which keeps the positions right.
QStringList namesOf(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

QStringList textsOf(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) texts << action->text();
    return texts;
}

TEST_F(MainMenuTest, MenuBarHasItsEntriesInOrder) {
    auto* bar = mainMenu->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(
        namesOf(bar->actions()),
        QStringList({QStringLiteral("file"), QStringLiteral("coil"), QStringLiteral("options"),
                     QStringLiteral("Disclaimer"), QStringLiteral("about")}));
    EXPECT_EQ(
        textsOf(bar->actions()),
        QStringList({QStringLiteral("&File"), QStringLiteral("&Coils"), QStringLiteral("O&ptions"),
                     QStringLiteral("&Disclaimer"), QStringLiteral("&About")}));

    const auto* file = mainMenu->control<QMenu>(QStringLiteral("file"));
    const auto* coil = mainMenu->control<QMenu>(QStringLiteral("coil"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(coil, nullptr);
    // The project entries come before Exit, set apart by a separator.
    EXPECT_EQ(namesOf(file->actions()),
              QStringList({QStringLiteral("NewProject"), QStringLiteral("OpenProject"),
                           QStringLiteral("OpenRecent"), QString(), QStringLiteral("exit")}));
    EXPECT_EQ(textsOf(file->actions()),
              QStringList({QStringLiteral("&New Project"), QStringLiteral("&Open Project..."),
                           QStringLiteral("Open &Recent"), QString(), QStringLiteral("E&xit")}));
    // An empty name and text could also come from an unnamed entry, so the fourth one is asked
    // directly.
    EXPECT_TRUE(file->actions().at(3)->isSeparator());
    EXPECT_EQ(namesOf(coil->actions()),
              QStringList({QStringLiteral("evaporator"), QStringLiteral("condenser")}));
    EXPECT_EQ(textsOf(coil->actions()),
              QStringList({QStringLiteral("&Evaporator"), QStringLiteral("&Condenser")}));
}

// Expected pixel geometry at 96 dpi: twips / 15.
struct Placement {
    const char* name;
    const char* caption;
    // Position and size within the client area. By the rule above, a left edge of 96 pixels stands
    // for 1440 twips.
    QRect pixels;
};

TEST_F(MainMenuTest, WindowAndControlsHaveTheirSizesPositionsAndFonts) {
    // The pixel values below hold at this resolution only, so the test stops here at another one.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    EXPECT_EQ(mainMenu->windowTitle(), QStringLiteral("Welcome to TAV"));

    const Placement buttons[] = {
        {"CmdEvaporator", "&Evaporator", {96, 192, 165, 75}},
        {"CmdCondenser", "C&ondenser", {344, 192, 167, 75}},
        {"Command1", "Ca&talogue", {96, 304, 167, 75}},
        {"ComExit", "E&XIT", {344, 304, 167, 75}},
    };
    // The client area is reached as the parent of the buttons. The logo's parent is compared with
    // it further down.
    QWidget* client = nullptr;
    for (const Placement& expected : buttons) {
        SCOPED_TRACE(expected.name);
        const auto* button = mainMenu->control<QPushButton>(QString::fromLatin1(expected.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(expected.caption));
        EXPECT_EQ(button->geometry(), expected.pixels);
        // This is the family that was asked for, so the check holds even where the font is not
        // installed and another is drawn.
        EXPECT_EQ(button->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(button->font().pointSizeF(), 18.0);
        EXPECT_TRUE(button->font().bold());
        client = button->parentWidget();
    }

    const auto* logo = mainMenu->control<QLabel>(QStringLiteral("Image1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(208, 32, 169, 105));
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(logo->parentWidget(), client);

    // The client area starts below the menu bar; the window is fixed at menu bar + client area.
    const auto* bar = mainMenu->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(612, 426));
    // The height of the menu bar depends on style and font, so it is measured here and not given
    // as a number.
    EXPECT_EQ(client->y(), bar->height());
    EXPECT_EQ(mainMenu->size(), QSize(612, bar->height() + 426));
    // Equal limits are what keeps the window from being resized.
    EXPECT_EQ(mainMenu->minimumSize(), mainMenu->maximumSize());
    const Qt::WindowFlags flags = mainMenu->windowFlags();
    // With this hint Qt takes the title bar's buttons from the flags alone, so the two missing
    // ones are really left out.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainMenuTest, BackgroundIsDrawnFromTheTopLeftCornerAtItsOwnSize) {
    QWidget* client = mainMenu->control<QPushButton>(QStringLiteral("ComExit"))->parentWidget();
    const QImage shown = client->grab().toImage();
    // The picture is larger than the client area of 612 by 426, whose last pixel is (611, 425).
    // Drawn unscaled from the corner, that pixel equals the picture's own (611, 425); scaled to
    // fit, it would come from near (999, 749).
    const QImage picture =
        ui::neutralPicture(ui::NeutralPicture::Background, {1000, 750}).toImage();
    // Corners of the client area that no control covers: the picture is neither scaled nor moved.
    for (const QPoint& point : {QPoint(2, 2), QPoint(611, 0), QPoint(0, 425), QPoint(611, 425)}) {
        EXPECT_EQ(shown.pixelColor(point), picture.pixelColor(point))
            << point.x() << "," << point.y();
    }
}

struct WindowLook {
    const char* screen;
    const char* caption;
    QSize pixels;
    bool fixed;
};

TEST_F(MainMenuTest, CatalogueAndAboutBoxHaveTheirCaptionsAndSizes) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    const WindowLook looks[] = {
        {"Form4", "TAV CATALOGUE", {589, 576}, false},
        {"frmAbout", "About TAV ", {382, 237}, true},
    };
    for (const WindowLook& look : looks) {
        SCOPED_TRACE(look.screen);
        // Loads the window without showing it, so the size is the one the screen gave itself.
        const Screen* screen = registry.screen(QString::fromLatin1(look.screen));
        EXPECT_EQ(screen->windowTitle(), QString::fromLatin1(look.caption));
        EXPECT_EQ(screen->size(), look.pixels);
        // Compares two truth values, so the catalogue fails if it becomes fixed just as the About
        // box fails if it can be resized.
        EXPECT_EQ(screen->minimumSize() == screen->maximumSize(), look.fixed);
    }
    const Qt::WindowFlags aboutFlags = registry.screen(QStringLiteral("frmAbout"))->windowFlags();
    // Window types share bits with one another, so the type is cut out with the mask and compared
    // whole; testing for the bits of Tool would also accept a splash screen.
    EXPECT_EQ(aboutFlags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(aboutFlags.testFlag(Qt::CustomizeWindowHint));
}

}  // namespace
}  // namespace tav
