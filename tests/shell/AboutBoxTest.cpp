/*
 * Opens the About box the way a user does, through the main menu's action, and checks its layout,
 * painted colours, tab order, ways of closing and system information button. Screens live in one
 * shared ScreenRegistry, so every test starts by registering and showing them and ends by
 * resetting it. Messages are collected instead of shown, except in the focus tests, which put up a
 * real message box and answer it from a timer. Whether the box has closed is read from the
 * registry state, since the widget itself may be gone by then.
 */
#include "MessageBoxSink.h"
#include "Messages.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "ShellFixtures.h"
#include "ShellScreens.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

using State = ScreenRegistry::State;

const QString kAbout = QStringLiteral("frmAbout");
const QString kMainMenu = QStringLiteral("Form1");

// The About box's controls, transcribed from its layout: pixels are twips / 15 at 96 dpi.
struct AboutControl {
    const char* name;
    const char* caption;  // nullptr: the text is ours to choose
    // Position and size relative to the box, in the order x, y, width, height.
    QRect pixels;
};

void PrintTo(const AboutControl& control, std::ostream* out) {
    *out << control.name;
}

// A null caption makes the label test ask only for some visible text, so the wording of the
// disclaimer can change without touching this table.
constexpr AboutControl kLabels[] = {
    {"Label2", "TAV COIL SELECTION PROGRAM", {152, 16, 217, 41}},
    {"lblVersion", "Version 2.1.5", {152, 72, 259, 15}},
    {"lblDescription",
     "This program is for selection Unit cooler and Condenser. ",
     {54, 99, 291, 38}},
    {"Label1", "Updated: 15 Dec 2016", {184, 128, 265, 17}},
    {"lblDisclaimer", nullptr, {17, 159, 258, 71}},
};

constexpr AboutControl kButtons[] = {
    {"cmdOK", "OK", {283, 175, 84, 23}},
    {"cmdSysInfo", "&System Info...", {284, 205, 83, 23}},
};

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected rectangles hold at this density only: an inch is 1440 twips, and 1440 / 96
        // gives the 15 twips per pixel used for the tables.
        ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        registerShellScreens(registry);
        registry.show(kMainMenu);
        // trigger() runs the connected slots before it returns, so the box can be fetched from the
        // registry on the next line.
        registry.loadedScreen(kMainMenu)->findChild<QAction*>(QStringLiteral("about"))->trigger();
        about = registry.loadedScreen(kAbout);
        ASSERT_NE(about, nullptr);
    }

    void TearDown() override {
        // The registry outlives the fixture, so a screen left loaded here would still be loaded
        // when the next test starts.
        registry.reset();
        // Unloaded screens are deleted later; do it now, so no test sees another's windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPushButton* button(const char* name) const {
        return about->control<QPushButton>(QString::fromLatin1(name));
    }

    // Belongs to the fixture object, which gtest creates anew for each test. One test stores a
    // system information program and another relies on none being configured.
    test::ScopedSettingsFolder settingsFolder;
    test::CollectedMessages messages;
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Not owned. Once the box has been unloaded this pointer may dangle, so tests that close it go
    // on with the registry only.
    Screen* about = nullptr;
};

class AboutLabelTest : public AboutBoxTest, public ::testing::WithParamInterface<AboutControl> {};

TEST_P(AboutLabelTest, HasItsTextAndPlaceOnATransparentBackground) {
    const auto* label = about->control<QLabel>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(label, nullptr);
    if (GetParam().caption)
        EXPECT_EQ(label->text(), QString::fromLatin1(GetParam().caption));
    else
        EXPECT_FALSE(label->text().trimmed().isEmpty());
    EXPECT_EQ(label->geometry(), GetParam().pixels);
    // Without a fill of its own the label lets the colour of the box show through.
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_TRUE(label->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Labels, AboutLabelTest, ::testing::ValuesIn(kLabels),
                         tav::test::CaseName());

class AboutButtonTest : public AboutBoxTest, public ::testing::WithParamInterface<AboutControl> {};

TEST_P(AboutButtonTest, HasItsCaptionAndPlace) {
    const QPushButton* shown = button(GetParam().name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(shown->geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AboutButtonTest, ::testing::ValuesIn(kButtons),
                         tav::test::CaseName());

TEST_F(AboutBoxTest, IsASmallFixedLightOrangeDialogOutOfTheTaskbar) {
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About TAV "));
    EXPECT_EQ(about->size(), QSize(382, 237));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    // Window types share bits, and Qt::Tool contains those of Qt::Dialog and Qt::Popup, so the
    // whole masked value is compared instead of testing one flag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(255, 192, 130));
    // The palette only states the colour; this checks that it is painted. The point lies above and
    // to the left of all the controls in the tables, so it shows bare background.
    EXPECT_EQ(about->grab().toImage().pixelColor(4, 4), QColor(255, 192, 130));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred before the frame is known: off by the frame's width at most.
    EXPECT_LE((about->frameGeometry().center() - available.center()).manhattanLength(), 8);
}

TEST_F(AboutBoxTest, SeparatorIsAGreyLineOverAWhiteOne) {
    const auto* grey = about->control<QFrame>(QStringLiteral("Line1_1"));
    const auto* white = about->control<QFrame>(QStringLiteral("Line1_0"));
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(grey->geometry(), QRect(8, 144, 371, 1));
    EXPECT_EQ(white->geometry(), QRect(8, 144, 370, 2));
    // The two frames overlap in row 144, so grey there shows that the grey one is stacked on top.
    // Row 145 is covered by the white frame alone, which is two pixels high.
    const QImage shown = about->grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 144), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(100, 145), QColor(255, 255, 255));
}

TEST_F(AboutBoxTest, OkIsTheDefaultButtonAndComesFirstInTheTabOrder) {
    EXPECT_TRUE(button("cmdOK")->isDefault());
    // The focus chain also contains widgets that take no focus, so the two buttons have to be
    // direct neighbours in it.
    EXPECT_EQ(button("cmdOK")->nextInFocusChain(), button("cmdSysInfo"));
}

struct Closing {
    const char* name;
    const char* target;  // the control the key goes to, or the box itself
    Qt::Key key;         // Qt::Key_unknown: a click on OK
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class AboutClosingTest : public AboutBoxTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(AboutClosingTest, UnloadsTheBoxAndLeavesTheMenu) {
    // The cast gives both branches a common type, as a button pointer and a Screen pointer do not
    // convert to each other. For the click case the target is worked out but not used.
    QWidget* target = GetParam().target ? static_cast<QWidget*>(button(GetParam().target)) : about;
    if (GetParam().key == Qt::Key_unknown)
        QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(target, GetParam().key);
    EXPECT_EQ(registry.state(kAbout), State::NotLoaded);
    // Closing the box must not take the menu that opened it along, nor raise a message.
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
    EXPECT_TRUE(messages.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Gestures, AboutClosingTest,
                         ::testing::Values(Closing{"ClickOk", nullptr, Qt::Key_unknown},
                                           Closing{"ReturnOnOk", "cmdOK", Qt::Key_Return},
                                           Closing{"EnterOnOk", "cmdOK", Qt::Key_Enter},
                                           Closing{"EscapeOnOk", "cmdOK", Qt::Key_Escape},
                                           Closing{"EscapeOnSystemInfo", "cmdSysInfo",
                                                   Qt::Key_Escape},
                                           Closing{"ReturnOnTheBox", nullptr, Qt::Key_Return},
                                           Closing{"EscapeOnTheBox", nullptr, Qt::Key_Escape}),
                         tav::test::CaseName());

TEST_F(AboutBoxTest, ClosingByTheWindowUnloadsTheBox) {
    // Takes the path of the window's own close button, without any key or button of the box.
    about->close();
    EXPECT_EQ(registry.state(kAbout), State::NotLoaded);
    EXPECT_EQ(registry.state(kMainMenu), State::Visible);
}

#ifndef Q_OS_WIN
// Without a registry the system information program comes from the settings only.
TEST_F(AboutBoxTest, SystemInfoWithNothingConfiguredIsUnavailable) {
    QTest::mouseClick(button("cmdSysInfo"), Qt::LeftButton);
    // Comparing the whole list also checks that the message comes exactly once.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    EXPECT_EQ(registry.state(kAbout), State::Visible);
}

TEST_F(AboutBoxTest, SystemInfoStartsTheConfiguredProgram) {
    // Stored while the box is already open, so the program has to be looked up at the click and
    // not when the box loads.
    QSettings().setValue(QStringLiteral("about/systemInfoProgram"), QStringLiteral("/bin/true"));
    QTest::mouseClick(button("cmdSysInfo"), Qt::LeftButton);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(registry.state(kAbout), State::Visible);
}

TEST_F(AboutBoxTest, SystemInfoWithAProgramThatCannotStartIsUnavailable) {
    QSettings().setValue(QStringLiteral("about/systemInfoProgram"),
                         QStringLiteral("/nonexistent/sysinfo"));
    // Return on this button has to act as a press of it, not of the default OK button; otherwise
    // the box would close and no message would come.
    QTest::keyClick(button("cmdSysInfo"), Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    EXPECT_EQ(registry.state(kAbout), State::Visible);
}

// A real message box this time, closed with Enter as soon as it is up: the keys that follow must
// reach the About box, as they would if the user had clicked it.
class AboutFocusAfterMessageTest : public AboutBoxTest,
                                   public ::testing::WithParamInterface<Qt::Key> {
protected:
    void SetUp() override {
        AboutBoxTest::SetUp();
        // Comes after the base SetUp, so the real message box replaces the collecting sink that
        // the other tests use.
        setMessageSink(&boxes);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so it is taken out before the object that it
        // points to is destroyed.
        setMessageSink(nullptr);
        AboutBoxTest::TearDown();
    }

    // Presses Enter on the message box once it is shown, and keeps its text.
    void closeTheBoxWhenItShows() {
        // Runs inside the event loop of the modal message box, which holds up the test until it
        // closes. If no box is up yet it tries again 10 ms later. Having the About box as context
        // drops the timer when that box is destroyed.
        QTimer::singleShot(10, about, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                closeTheBoxWhenItShows();
                return;
            }
            // If some other modal widget is up, the text stays empty and the comparison in the
            // test fails, but the widget still gets the key.
            if (const auto* shown = qobject_cast<QMessageBox*>(box))
                boxText = shown->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
    }

    MessageBoxSink boxes;
    QString boxText;
};

TEST_P(AboutFocusAfterMessageTest, TheBoxHasTheKeyboardAgain) {
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    // click() does not move the focus, so OK should have it again after the message. On the system
    // information button, Return would open the message once more instead of closing the box.
    button("cmdOK")->setFocus();
    // Has to be armed before the click, because click() does not return until the message box is
    // closed.
    closeTheBoxWhenItShows();
    button("cmdSysInfo")->click();
    EXPECT_EQ(boxText, QStringLiteral("System Information Is Unavailable At This Time"));
    // The window system makes the box active again in its own time (on a busy machine, late).
    ASSERT_TRUE(QTest::qWaitForWindowActive(about, 30000));
    // The key goes to whichever widget really holds the focus, not to a button chosen by the test,
    // since the return of the focus is what is being checked.
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    QTest::keyClick(keyboard, GetParam());
    EXPECT_EQ(registry.state(kAbout), State::NotLoaded);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutFocusAfterMessageTest,
                         ::testing::Values(Qt::Key_Escape, Qt::Key_Return), [](const auto& info) {
                             // gtest needs a unique name for each value. A third key would also be
                             // called Return here, so it needs a name of its own.
                             return std::string(info.param == Qt::Key_Escape ? "Escape" : "Return");
                         });
#endif

}  // namespace
}  // namespace tav
