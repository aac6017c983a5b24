/*
 * Drives the process-wide screen registry through loading, showing, hiding, unloading, ending and
 * resetting, and checks both the state it reports and the steps the screens perform. The fixture
 * registers two names with factories for counting screens, and these screens write their load and
 * unload steps into one shared string list. A test therefore compares that list with the exact
 * sequence it expects, and an extra or missing step shows up as a difference. Because the registry
 * outlives each test, the fixture resets it and removes its handler afterwards.
 */
#include "CountingScreen.h"
#include "ScreenRegistry.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tav {
namespace {

using State = ScreenRegistry::State;

const QString kAlpha = QStringLiteral("Alpha");
const QString kBeta = QStringLiteral("Beta");

class ScreenRegistryTest : public ::testing::Test {
protected:
    // Registering a name creates no screen; the factory runs when the registry first needs one,
    // which is why the log is still empty when a test starts.
    void SetUp() override {
        for (const QString& name : {kAlpha, kBeta}) {
            // The init capture copies the shared pointer into the factory instead of capturing the
            // fixture, so a screen can still write to the list when the fixture is gone.
            registry.add(name, [name, log = log] { return new test::CountingScreen(name, log); });
        }
        // This handler captures the fixture by pointer, so it must not stay in the registry after
        // the test; TearDown replaces it with an empty one.
        registry.setEndProgramHandler([this] { ++endRequests; });
    }

    void TearDown() override {
        // Drops the loaded screens and the ending flag, so the next test finds its screens not
        // loaded.
        registry.reset();
        registry.setEndProgramHandler({});
    }

    ScreenRegistry& registry = ScreenRegistry::instance();
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    int endRequests = 0;
};

// One row of the protocol table. The log is the whole list accumulated since the start of the
// test, not just what this row adds.
struct LifecycleStep {
    const char* action;
    std::function<void(ScreenRegistry&)> act;
    State state;
    QStringList log;
};

// The rows run in order on the same registry, and each starts in the state the row before it left.
// Moving, adding or removing a row that loads or unloads changes the expected log of the rows
// after it.
TEST_F(ScreenRegistryTest, StatesAndStepsFollowTheScreenProtocol) {
    const QString loadHidden = QStringLiteral("load Alpha hidden");
    const QString unload = QStringLiteral("unload Alpha");
    const LifecycleStep steps[] = {
        {"unload while not loaded",
         [](ScreenRegistry& r) { r.unload(kAlpha); },
         State::NotLoaded,
         {}},
        {"hide while not loaded", [](ScreenRegistry& r) { r.hide(kAlpha); }, State::NotLoaded, {}},
        {"first touch", [](ScreenRegistry& r) { r.screen(kAlpha); }, State::Hidden, {loadHidden}},
        {"second touch", [](ScreenRegistry& r) { r.screen(kAlpha); }, State::Hidden, {loadHidden}},
        {"show loaded", [](ScreenRegistry& r) { r.show(kAlpha); }, State::Visible, {loadHidden}},
        {"touch visible",
         [](ScreenRegistry& r) { r.screen(kAlpha); },
         State::Visible,
         {loadHidden}},
        {"hide", [](ScreenRegistry& r) { r.hide(kAlpha); }, State::Hidden, {loadHidden}},
        {"show again", [](ScreenRegistry& r) { r.show(kAlpha); }, State::Visible, {loadHidden}},
        {"unload",
         [](ScreenRegistry& r) { r.unload(kAlpha); },
         State::NotLoaded,
         {loadHidden, unload}},
        {"read a value",
         [](ScreenRegistry& r) { r.value(kAlpha, QStringLiteral("Mark")); },
         State::Hidden,
         {loadHidden, unload, loadHidden}},
        {"write a value after unload",
         [](ScreenRegistry& r) {
             // The row before left the screen loaded, so this unload adds a step and the write
             // then loads a new screen: the log grows from three entries to five.
             r.unload(kAlpha);
             r.setValue(kAlpha, QStringLiteral("Mark"), 3);
         },
         State::Hidden,
         {loadHidden, unload, loadHidden, unload, loadHidden}},
    };
    for (const LifecycleStep& step : steps) {
        SCOPED_TRACE(step.action);
        step.act(registry);
        EXPECT_EQ(registry.state(kAlpha), step.state);
        EXPECT_EQ(*log, step.log);
    }
    // The table touches only Alpha, so Beta must still be unloaded: loading one screen does not
    // load the others.
    EXPECT_EQ(registry.state(kBeta), State::NotLoaded);
}

TEST_F(ScreenRegistryTest, ShowOfAScreenNotLoadedRunsTheLoadStepBeforeShowing) {
    registry.show(kAlpha);
    EXPECT_EQ(registry.state(kAlpha), State::Visible);
    EXPECT_EQ(*log, QStringList{QStringLiteral("load Alpha hidden")});
}

// Compares pointers, so a registry that rebuilt the screen on show or hide would fail here even if
// it carried the values over.
TEST_F(ScreenRegistryTest, ALoadedScreenKeepsItsInstanceAndValuesWhileHiddenAndShown) {
    Screen* first = registry.screen(kAlpha);
    registry.setValue(kAlpha, QStringLiteral("Mark"), 7);
    registry.show(kAlpha);
    registry.hide(kAlpha);
    EXPECT_EQ(registry.screen(kAlpha), first);
    EXPECT_EQ(registry.get<test::CountingScreen>(kAlpha), first);
    EXPECT_EQ(registry.value(kAlpha, QStringLiteral("Mark")).toInt(), 7);
}

TEST_F(ScreenRegistryTest, UnloadDiscardsTheScreenAndTheNextAccessCreatesAFreshOne) {
    registry.setValue(kAlpha, QStringLiteral("Mark"), 7);
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching a dangling pointer.
    QPointer<Screen> discarded = registry.screen(kAlpha);
    registry.unload(kAlpha);
    EXPECT_EQ(registry.loadedScreen(kAlpha), nullptr);
    // The test runs no event loop, so deletions requested through deleteLater are carried out here
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(discarded.isNull());

    // Reading the value loads a fresh screen, where Mark is 0 again instead of 7, and that
    // accounts for the second load entry below.
    EXPECT_EQ(registry.value(kAlpha, QStringLiteral("Mark")).toInt(), 0);
    EXPECT_EQ(*log,
              (QStringList{QStringLiteral("load Alpha hidden"), QStringLiteral("unload Alpha"),
                           QStringLiteral("load Alpha hidden")}));
}

TEST_F(ScreenRegistryTest, ClosingAScreensWindowUnloadsIt) {
    registry.show(kAlpha);
    registry.loadedScreen(kAlpha)->close();
    EXPECT_EQ(registry.state(kAlpha), State::NotLoaded);
    EXPECT_EQ(*log,
              (QStringList{QStringLiteral("load Alpha hidden"), QStringLiteral("unload Alpha")}));
}

TEST_F(ScreenRegistryTest, EndProgramRunsNoUnloadStep) {
    registry.show(kAlpha);
    registry.screen(kBeta);
    registry.endProgram();
    EXPECT_EQ(endRequests, 1);
    EXPECT_TRUE(registry.isEnding());

    // A window closed while the program ends does not unload its screen either.
    registry.loadedScreen(kAlpha)->close();
    EXPECT_TRUE(registry.isLoaded(kAlpha));
    EXPECT_TRUE(registry.isLoaded(kBeta));
    EXPECT_EQ(*log, (QStringList{QStringLiteral("load Alpha hidden"),
                                 QStringLiteral("load Beta hidden")}));
}

// After show and endProgram the log holds one load entry, and it must still hold just that entry
// after the reset.
TEST_F(ScreenRegistryTest, ResetForgetsTheEndingAndEveryScreenWithoutUnloadSteps) {
    registry.show(kAlpha);
    registry.endProgram();
    registry.reset();
    EXPECT_FALSE(registry.isEnding());
    EXPECT_EQ(registry.state(kAlpha), State::NotLoaded);
    EXPECT_EQ(*log, QStringList{QStringLiteral("load Alpha hidden")});
}

TEST_F(ScreenRegistryTest, AnUnknownScreenIsAProgrammingError) {
    EXPECT_FALSE(registry.knows(QStringLiteral("Nowhere")));
    EXPECT_THROW(registry.screen(QStringLiteral("Nowhere")), std::logic_error);
    // Asking for the state of an unknown name does not throw, unlike asking for its screen.
    EXPECT_EQ(registry.state(QStringLiteral("Nowhere")), State::NotLoaded);
}

// Published values are the screen's declared properties; anything else is a programming error,
// reported at once rather than read as an empty value or stored as a new property.
TEST_F(ScreenRegistryTest, AValueTheScreenDoesNotPublishIsAProgrammingError) {
    EXPECT_THROW(registry.value(kAlpha, QStringLiteral("Mrak")), std::logic_error);
    EXPECT_THROW(registry.setValue(kAlpha, QStringLiteral("Mrak"), 1), std::logic_error);
    // Every widget has these properties; a screen does not publish them.
    EXPECT_THROW(registry.value(kAlpha, QStringLiteral("visible")), std::logic_error);
    EXPECT_THROW(registry.setValue(kAlpha, QStringLiteral("enabled"), false), std::logic_error);
    // QObject::setProperty would silently add a dynamic property for an undeclared name, so an
    // empty list shows that the rejected writes stored nothing.
    EXPECT_TRUE(registry.screen(kAlpha)->dynamicPropertyNames().isEmpty());
}

TEST_F(ScreenRegistryTest, AValueOfTheWrongTypeIsAProgrammingError) {
    // A QPoint has no conversion to a number. The write must throw and leave the value as it was,
    // read back as 0 below.
    EXPECT_THROW(
        registry.setValue(kAlpha, QStringLiteral("Mark"), QVariant::fromValue(QPoint(1, 2))),
        std::logic_error);
    EXPECT_EQ(registry.value(kAlpha, QStringLiteral("Mark")).toInt(), 0);
}

}  // namespace
}  // namespace tav
