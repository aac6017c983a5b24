// The input screens' lists and default texts are those of the evaporator and condenser
// libraries, which the command-line tool checks and defaults its options against as well.

#include "CommandRun.h"
#include "CondenserInputs.h"
#include "CondenserScreens.h"
#include "EvaporatorInputs.h"
#include "EvaporatorScreens.h"
#include "PowerSupplies.h"
#include "ScreenRegistry.h"
#include "StandInScreen.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <ostream>

namespace tav {
namespace {

// A missing combo box gives an empty list instead of a crash, because the loop condition tests the
// pointer before it asks for a count. The comparison with a library list that has entries then
// fails and shows the gap.
QStringList itemsOf(const Screen& screen, const QString& list) {
    const auto* box = screen.control<QComboBox>(list);
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i) items.append(box->itemText(i));
    return items;
}

// The combo box is tried first and the line edit second, so one table of names can mix both kinds:
// TxtCapacity is no combo box and falls through to the line edit. A name that fits neither gives a
// marker text holding that name, so the failed comparison tells which control is absent.
QString textOf(const Screen& screen, const QString& control) {
    if (const auto* list = screen.control<QComboBox>(control))
        return list->currentText();
    if (const auto* box = screen.control<QLineEdit>(control))
        return box->text();
    return QStringLiteral("<no control %1>").arg(control);
}

// One parameter of the suite: the regional format to run under, and the label printed for it.
struct LocaleCase {
    const char* name;
    QLocale locale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class InputScreenDefaults : public ::testing::TestWithParam<LocaleCase> {
protected:
    // The locale and messages members are constructed before SetUp runs, so both are in place
    // before any screen is registered.
    void SetUp() override {
        ScreenRegistry& registry = ScreenRegistry::instance();
        registerEvaporatorScreens(registry);
        registerCondenserScreens(registry);
        // The name is captured by copy, because the list the loop walks is gone once SetUp
        // returns, while the registry keeps the factory.
        for (const QString& name :
             {QStringLiteral("Form1"), QStringLiteral("Form5"), QStringLiteral("Form6")})
            registry.add(name, [name] { return new test::StandInScreen(name); });
    }
    // The registry is one shared instance, so it is emptied before the next case registers the
    // same names. This happens while the members below still exist.
    void TearDown() override { ScreenRegistry::instance().reset(); }

    test::ScopedLocale locale{GetParam().locale};
    test::CollectedMessages messages;
};

// List comparisons cover order as well as content, so an entry that only moved also fails.
TEST_P(InputScreenDefaults, EvaporatorScreenShowsTheLibrarysListsAndDefaults) {
    const Screen& form2 = *ScreenRegistry::instance().screen(QStringLiteral("Form2"));
    const evaporator::InputDefaults defaults = evaporator::inputDefaults();
    EXPECT_EQ(itemsOf(form2, QStringLiteral("ComRef")), evaporator::refrigerants());
    EXPECT_EQ(itemsOf(form2, QStringLiteral("Comfin")), evaporator::finMaterials());
    EXPECT_EQ(itemsOf(form2, QStringLiteral("ComPow")), powerSupplies());
    // Expected texts come from the library, not from literals, so a changed default needs no edit
    // here.
    const std::pair<const char*, QString> texts[] = {
        {"TxtCapacity", defaults.capacity}, {"ComRef", defaults.refrigerant},
        {"Comfin", defaults.fin},           {"TxtEvpTemp", defaults.evaporating},
        {"TxtRTemp", defaults.airInlet},    {"TxtConTemp", defaults.condensing},
        {"ComPow", defaults.power},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(textOf(form2, QString::fromLatin1(control)), text) << control;
    // Each option's button must exist, carry its caption and be checked exactly when it is the
    // default. A second checked button fails just as a missing check does.
    for (const evaporator::DefrostOption& option : evaporator::kDefrostOptions) {
        const auto* button = form2.control<QRadioButton>(QString::fromLatin1(option.control));
        // ASSERT ends the test here, since the next lines dereference the button.
        ASSERT_NE(button, nullptr) << option.control;
        EXPECT_EQ(button->text(), QString::fromLatin1(option.caption));
        EXPECT_EQ(button->isChecked(), option.defrost == defaults.defrost) << option.control;
    }
}

// Control names are matched exactly: the fin list is ComFin on this screen but Comfin on Form2.
// Ambient temperature and altitude are lists here, so both their entries and their chosen text are
// compared.
TEST_P(InputScreenDefaults, CondenserScreenShowsTheLibrarysListsAndDefaults) {
    const Screen& form3 = *ScreenRegistry::instance().screen(QStringLiteral("Form3"));
    const condenser::InputDefaults defaults = condenser::inputDefaults();
    EXPECT_EQ(itemsOf(form3, QStringLiteral("ComRefCon")), condenser::refrigerants());
    EXPECT_EQ(itemsOf(form3, QStringLiteral("ComFin")), condenser::finMaterials());
    EXPECT_EQ(itemsOf(form3, QStringLiteral("ComAmbT")), condenser::ambientTemperatures());
    EXPECT_EQ(itemsOf(form3, QStringLiteral("ComAti")), condenser::altitudes());
    EXPECT_EQ(itemsOf(form3, QStringLiteral("ComPow")), powerSupplies());
    const std::pair<const char*, QString> texts[] = {
        {"TxtCapCon", defaults.capacity},    {"TxtConTemp", defaults.condensing},
        {"ComAmbT", defaults.ambient},       {"ComAti", defaults.altitude},
        {"ComRefCon", defaults.refrigerant}, {"ComFin", defaults.fin},
        {"ComPow", defaults.power},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(textOf(form3, QString::fromLatin1(control)), text) << control;
}

// No screen is read here. The tool's starting options are held against the same library defaults
// as the screens above, which ties all three together in each regional format.
TEST_P(InputScreenDefaults, CommandLineToolDefaultsAndChecksAgainstTheSameLists) {
    const cli::EvaporatorOptions evaporator = cli::EvaporatorOptions::defaults();
    const evaporator::InputDefaults e = evaporator::inputDefaults();
    EXPECT_EQ(evaporator.capacity, e.capacity);
    EXPECT_EQ(evaporator.refrigerant, e.refrigerant);
    EXPECT_EQ(evaporator.fin, e.fin);
    EXPECT_EQ(evaporator.evaporating, e.evaporating);
    EXPECT_EQ(evaporator.airInlet, e.airInlet);
    EXPECT_EQ(evaporator.condensing, e.condensing);
    EXPECT_EQ(evaporator.power, e.power);
    EXPECT_EQ(evaporator.defrost, e.defrost);
    const cli::CondenserOptions condenser = cli::CondenserOptions::defaults();
    const condenser::InputDefaults c = condenser::inputDefaults();
    EXPECT_EQ(condenser.capacity, c.capacity);
    EXPECT_EQ(condenser.condensing, c.condensing);
    EXPECT_EQ(condenser.ambient, c.ambient);
    EXPECT_EQ(condenser.altitude, c.altitude);
    EXPECT_EQ(condenser.refrigerant, c.refrigerant);
    EXPECT_EQ(condenser.fin, c.fin);
    EXPECT_EQ(condenser.power, c.power);
}

// Each TEST_P above runs once per value, so three tests give six cases.
INSTANTIATE_TEST_SUITE_P(Locales, InputScreenDefaults,
                         ::testing::Values(LocaleCase{"English", test::english()},
                                           LocaleCase{"German", test::german()}),
                         tav::test::CaseName());

// The defaults in the user's regional format.
TEST(InputDefaults, NumbersFollowTheRegionalFormat) {
    // The locale is passed explicitly, so this test needs no fixture. One decimal is kept even for
    // whole numbers: 20 reads 20.0 in English and 20,0 in German.
    EXPECT_EQ(evaporator::inputDefaults(test::english()).capacity, QStringLiteral("20.0"));
    EXPECT_EQ(evaporator::inputDefaults(test::german()).capacity, QStringLiteral("20,0"));
    EXPECT_EQ(evaporator::inputDefaults(test::german()).evaporating, QStringLiteral("-5,0"));
    EXPECT_EQ(evaporator::inputDefaults(test::german()).airInlet, QStringLiteral("3,0"));
}

}  // namespace
}  // namespace tav
