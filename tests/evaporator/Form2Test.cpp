#include "ClassicFrame.h"
#include "Currency.h"
#include "DatabaseSettings.h"
#include "EvaporatorInputs.h"
#include "EvaporatorScreens.h"
#include "Form2.h"
#include "FormLayout.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "RegionalFormats.h"
#include "ScreenRegistry.h"
#include "StandInScreen.h"
#include "TestSupport.h"
#include "WrappingCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

using tav::Currency;
using tav::Form2;
using tav::ScreenRegistry;
using tav::test::CollectedMessages;

namespace {

using tav::test::str;

using State = ScreenRegistry::State;

// The models and fan supplies of a small catalogue. One model name holds a quote, which a
// spliced query would break on; one model has no 50 Hz supply.
const char* const kCatalogue =
    "CREATE TABLE Evaporator (MODEL TEXT, FanCurrent TEXT);\n"
    "INSERT INTO Evaporator VALUES ('UC-200', '3Ph-400V-50Hz'), ('UC-200', '1Ph-230V-50Hz'),"
    " ('UC-200', '3Ph-460V-60Hz'), ('UC-100', '1Ph-230V-50Hz'), ('UC-100', '1Ph-220V-60Hz'),"
    " ('UC-100', '1Ph-230V-50Hz'), ('', '1Ph-230V-50Hz'), ('UC-300', '3Ph-460V-60Hz'),"
    " ('Q''UC-9', '1Ph-230V-50Hz');\n";

// Shared fixture. The registry and the database location are global to the process, so SetUp and
// TearDown both put them in a known state; otherwise a screen or path left by one test would reach
// the next. The static helpers work on whichever Form2 the registry currently holds, so tests do
// not pass a screen pointer around.
class Form2Screen : public ::testing::Test {
protected:
    void SetUp() override {
        tav::ui::installFontSubstitutes();  // the screen is measured in the program's fonts
        ScreenRegistry& registry = ScreenRegistry::instance();
        // Screens left in the singleton are dropped before the real ones are registered, so every
        // test begins with nothing loaded and can expect NotLoaded for a screen that was not
        // touched.
        registry.reset();
        tav::registerEvaporatorScreens(registry);
        for (const char* name : {"Form1", "Form3", "Form5", "Form6"}) {
            const QString screen = str(name);
            // The name is captured by value because the registry calls the factory later, after
            // the loop variable has gone.
            registry.add(screen, [screen] { return new tav::test::StandInScreen(screen); });
        }
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // without a folder to hold its database.
        ASSERT_TRUE(m_folder.isValid());
        m_catalogue = tav::test::makeDatabase(m_folder, str(kCatalogue), str("catalogue.db"));
        useCatalogue();
    }

    // Runs before the fixture's members are destroyed, so the screens are gone before the
    // temporary folder and its database files are deleted.
    void TearDown() override {
        ScreenRegistry::instance().reset();
        tav::databaseSettings::setLocation(QString());
    }

    // Also called in the middle of a test to bring the full catalogue back after a failure; the
    // screen has to read the location anew at the next switch to single-unit mode for that to
    // work.
    void useCatalogue() { tav::databaseSettings::setLocation(m_catalogue); }

    // A database of its own, "other.db", in place of the catalogue.
    void useDatabase(const char* sql) {
        tav::databaseSettings::setLocation(
            tav::test::makeDatabase(m_folder, str(sql), str("other.db")));
    }

    // Names a file inside the temporary folder that nothing creates, so opening it fails on any
    // machine, and the file name can be looked for in the message.
    void useMissingDatabase() {
        tav::databaseSettings::setLocation(m_folder.filePath(str("missing.db")));
    }

    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // The first call in a test loads the screen, which runs its load step under the locale then in
    // force. Closing the screen unloads it, so a pointer obtained earlier must not be used after
    // that.
    static Form2* form() { return registry().get<Form2>(str("Form2")); }

    // Finds a control by object name and type. A missing control is recorded as a failure that
    // names it, but the test carries on with a null pointer: the fatal ASSERT macros return void
    // and cannot be used in a function that returns a value.
    template <class T>
    static T* ctl(const char* name) {
        T* found = form()->control<T>(str(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Replaces the text key by key, so the screen's change handling runs for every intermediate
    // text. Typing "-30" passes through "", "-", "-3" and "-30", which matters wherever a test
    // counts messages. An empty text only clears the box.
    static void type(const char* box, const char* text) {
        auto* edit = ctl<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, str(text));
    }

    // Types any characters, one key each (keyClicks knows the keys of ASCII characters only).
    static void typeCharacters(const char* box, const QString& text) {
        auto* edit = ctl<QLineEdit>(box);
        edit->clear();
        // The line edit inserts the text carried by the key event, so the key code can stay
        // unknown. This lets digits and minus signs outside ASCII reach the box.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Reads the entries in the order the list shows them, for the lists whose order is part of the
    // expectation.
    static QStringList items(const char* list) {
        QStringList out;
        auto* combo = ctl<QComboBox>(list);
        for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
        return out;
    }

    // For the fan supplies when there are several: the tests fix which ones are offered but not
    // their order, so both sides are compared sorted.
    static QStringList sortedItems(const char* list) {
        QStringList out = items(list);
        out.sort();
        return out;
    }

    // Reads a value by name through the registry, the way another screen would, instead of calling
    // the getter. A variant holding some other type would come back as a default Currency, so
    // tests that expect Currency() are expecting zero.
    static Currency published(const char* name) {
        return registry().value(str("Form2"), str(name)).value<Currency>();
    }

    // Label11 is the caption beside the Model check box, and a left click on it toggles the box
    // and with it single-unit mode. Each call therefore flips the mode instead of setting it.
    static void clickLabel11() { QTest::mouseClick(ctl<QLabel>("Label11"), Qt::LeftButton); }

private:
    // Deletes the folder and the databases in it when the fixture is destroyed, which is after
    // TearDown has dropped the screens.
    QTemporaryDir m_folder;
    QString m_catalogue;
};

// ---- Layout

enum class Kind { Label, TextBox, DropDownList, EditableCombo, CheckBox, Option, Frame, Button };

// One row of the layout tables. Positions and sizes are in twips (1/1440 inch) relative to the
// parent, and are converted to pixels by the same function for the expected rectangle of every
// row.
struct ControlCase {
    const char* name;
    Kind kind;
    const char* text;  // caption, or the text after the load step
    int left, top, width, height;
    const char* parent;  // the frame that holds it, or the screen
};

// Gives the text a user would see, whatever the widget class. Check boxes, radio buttons and push
// buttons share the QAbstractButton branch. The result keeps the mnemonic ampersand, hence
// "&Calculate" in the table. A widget of any other class gives an empty string, which equals an
// expected ""; isKind is what catches such a mismatch.
QString textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return {};
}

// Checks the class of a widget, accepting subclasses, so a WrappingCheckBox counts as a CheckBox.
// The two combo kinds share one class and differ only in whether the user can type into them.
bool isKind(QWidget* w, Kind kind) {
    auto* combo = qobject_cast<QComboBox*>(w);
    switch (kind) {
        case Kind::Label:
            return qobject_cast<QLabel*>(w) != nullptr;
        case Kind::TextBox:
            return qobject_cast<QLineEdit*>(w) != nullptr;
        case Kind::DropDownList:
            return combo && !combo->isEditable();
        case Kind::EditableCombo:
            return combo && combo->isEditable();
        case Kind::CheckBox:
            return qobject_cast<QCheckBox*>(w) != nullptr;
        case Kind::Option:
            return qobject_cast<QRadioButton*>(w) != nullptr;
        case Kind::Frame:
            return qobject_cast<QGroupBox*>(w) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(w) != nullptr;
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return false;
}

// Controls with a fixed rectangle. TxtTDE lies within the area of the TD frame (9840 to 10695
// twips across, against 9720 to 11175) but is a child of the screen, so its position is given in
// screen coordinates, unlike the label C, which belongs to the frame. The texts are those after an
// English load, such as "20.0".
const ControlCase kControls[] = {
    {"Label1", Kind::Label, "Required Capacity", 5520, 720, 2295, 375, "Form2"},
    {"TxtCapacity", Kind::TextBox, "20.0", 8280, 720, 1215, 360, "Form2"},
    {"Label2", Kind::Label, "Refrigerant", 6240, 1200, 1575, 375, "Form2"},
    {"ComRef", Kind::DropDownList, "R404a", 8280, 1200, 2175, 420, "Form2"},
    {"lalFin", Kind::Label, "Fin Material", 5640, 1800, 2175, 375, "Form2"},
    // Wider than the refrigerant box, so that "Blue Coated Fin" shows whole.
    {"Comfin", Kind::EditableCombo, "Aluminium Fin", 8280, 1800, 2655, 420, "Form2"},
    {"Label3", Kind::Label, "Evaporating Temperature", 4200, 2400, 3615, 375, "Form2"},
    {"TxtEvpTemp", Kind::TextBox, "-5.0", 8280, 2400, 975, 360, "Form2"},
    {"Label4", Kind::Label, "Air-Inlet Temperature", 4680, 2880, 3135, 375, "Form2"},
    {"TxtRTemp", Kind::TextBox, "3.0", 8280, 2880, 975, 360, "Form2"},
    {"Label8", Kind::Label, "Condensing Temperature", 4200, 3360, 3615, 375, "Form2"},
    {"TxtConTemp", Kind::TextBox, "40", 8280, 3360, 975, 375, "Form2"},
    {"TD", Kind::Frame, "TD", 9720, 2520, 1455, 855, "Form2"},
    {"TxtTDE", Kind::TextBox, "8", 9840, 2880, 855, 375, "Form2"},
    {"Label10", Kind::Label, "Power", 5400, 240, 2415, 375, "Form2"},
    {"ComPow", Kind::DropDownList, "50 Hz", 8280, 120, 1215, 420, "Form2"},
    {"Heater", Kind::Frame, "Defrosting", 4800, 4200, 3495, 1695, "Form2"},
    {"Frame1", Kind::Frame, "Accessory", 8520, 4200, 2655, 1695, "Form2"},
    {"Model", Kind::CheckBox, "", 720, 5760, 255, 330, "Form2"},
    {"Label11", Kind::Label, "Single Unit Calc", 1200, 5760, 2055, 375, "Form2"},
    {"ComModel", Kind::DropDownList, "", 720, 6120, 3375, 420, "Form2"},
    {"ComCurrent", Kind::EditableCombo, "", 720, 6480, 3375, 420, "Form2"},
    {"Command3", Kind::Button, "&Calculate", 4800, 6120, 6375, 735, "Form2"},
};

// Controls whose size is not fixed: their place within the frame or beside their box.
const ControlCase kPlacedControls[] = {
    {"AIRDEFROST", Kind::Option, "AIR DEFROST", 480, 360, 0, 0, "Heater"},
    {"ELECTRICDEFROST", Kind::Option, "ELECTRIC DEFROST", 480, 720, 0, 0, "Heater"},
    {"HOTGASDEFROST", Kind::Option, "HOT GAS DEFROST", 480, 1080, 0, 0, "Heater"},
    {"Check1", Kind::CheckBox, "Double Insulated Drain Tray", 120, 240, 0, 0, "Frame1"},
    {"Check2", Kind::CheckBox, "Heater Klixon", 120, 840, 0, 0, "Frame1"},
    {"Check3", Kind::CheckBox, "N/A", 120, 1320, 0, 0, "Frame1"},
    {"C", Kind::Label, "C", 0, 0, 0, 0, "TD"},
    {"Label5", Kind::Label, "kW", 0, 0, 0, 0, "Form2"},
    {"Label6", Kind::Label, "C", 0, 0, 0, 0, "Form2"},
    {"Label7", Kind::Label, "C", 0, 0, 0, 0, "Form2"},
    {"Label9", Kind::Label, "C", 0, 0, 0, 0, "Form2"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the control's name in a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs a test once per layout row, with the whole fixture set up anew for each row.
class Form2Control : public Form2Screen, public ::testing::WithParamInterface<ControlCase> {
protected:
    // Makes the checks both layout suites share and returns the widget for the position check, or
    // null when it is missing. The expectations are non-fatal, so a wrong kind, text and parent
    // are all reported in one run.
    QWidget* checkedControl() {
        const ControlCase& c = GetParam();
        QWidget* w = ctl<QWidget>(c.name);
        if (!w)
            return nullptr;
        EXPECT_TRUE(isKind(w, c.kind));
        EXPECT_EQ(textOf(w), str(c.text));
        EXPECT_EQ(w->parentWidget()->objectName(), str(c.parent));
        return w;
    }
};

TEST_P(Form2Control, HasItsKindTextAndPlace) {
    // Must precede the first access to a control: loading under another locale would write "20,0"
    // instead of the "20.0" in the table.
    const tav::test::ScopedLocale locale(tav::test::english());
    const ControlCase& c = GetParam();
    const QWidget* w = checkedControl();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), tav::ui::twipsRect(c.left, c.top, c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Sized, Form2Control, ::testing::ValuesIn(kControls),
                         tav::test::CaseName());

// A suite of its own, because an instantiation applies to every test in its suite: with a shared
// one, the rows without a size would also run through the full geometry check.
class Form2PlacedControl : public Form2Control {};

// Controls whose size is not fixed: their place within the frame or beside their box.
TEST_P(Form2PlacedControl, HasItsKindTextAndPlace) {
    const tav::test::ScopedLocale locale(tav::test::english());
    const ControlCase& c = GetParam();
    const QWidget* w = checkedControl();
    ASSERT_NE(w, nullptr);
    // A row with both coordinates zero has no expected position, as with the unit labels "C" and
    // "kW"; for those only kind, text and parent are checked. Where a position is given, only the
    // top left corner counts.
    if (c.left || c.top) {
        EXPECT_EQ(w->pos(), tav::ui::twipsRect(c.left, c.top, 0, 0).topLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(Placed, Form2PlacedControl, ::testing::ValuesIn(kPlacedControls),
                         tav::test::CaseName());

TEST_F(Form2Screen, WindowHasItsTitleAndSize) {
    EXPECT_EQ(form()->windowTitle(), str("TAV - Evaporator"));
    EXPECT_EQ(form()->size(), tav::ui::twipsRect(0, 0, 11955, 7350).size());
}

struct FontCase {
    const char* name;
    double points;
};

void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.name << " " << c.points << " pt";
}

class Form2Font : public Form2Screen, public ::testing::WithParamInterface<FontCase> {};

// The family compared is the one requested. QFont::family() keeps returning "MS Sans Serif" even
// where a substitute does the drawing, so the test holds on a machine without that font.
TEST_P(Form2Font, IsTheScreensBoldSansSerifInItsSize) {
    const QFont font = ctl<QWidget>(GetParam().name)->font();
    // Sizes such as 8.25 are exact in binary, so no wider tolerance is needed.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), GetParam().points);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), str("MS Sans Serif"));
}

INSTANTIATE_TEST_SUITE_P(Controls, Form2Font,
                         ::testing::Values(FontCase{"TxtCapacity", 12}, FontCase{"Label3", 12},
                                           FontCase{"ComRef", 12}, FontCase{"C", 12},
                                           FontCase{"Check1", 12}, FontCase{"Check2", 12},
                                           FontCase{"Check3", 12}, FontCase{"Model", 12},
                                           FontCase{"Heater", 8.25}, FontCase{"AIRDEFROST", 8.25},
                                           FontCase{"Command3", 18}),
                         tav::test::CaseName());

// Covers what the geometry table leaves out: colours, alignment, captions fitting their boxes, and
// the pictures.
TEST_F(Form2Screen, ColoursAndPictures) {
    EXPECT_EQ(form()->palette().color(QPalette::Window), QColor(255, 192, 130));
    for (const char* yellow : {"TD", "Heater", "Frame1"})
        EXPECT_EQ(ctl<QWidget>(yellow)->palette().color(QPalette::Window), QColor(250, 231, 152))
            << yellow;
    EXPECT_EQ(ctl<QWidget>("Command3")->palette().color(QPalette::Button), QColor(250, 231, 152));
    for (const char* option : {"AIRDEFROST", "ELECTRICDEFROST", "HOTGASDEFROST"})
        EXPECT_EQ(ctl<QWidget>(option)->palette().color(QPalette::WindowText), QColor(255, 0, 0))
            << option;
    EXPECT_TRUE(ctl<QLineEdit>("TxtTDE")->isReadOnly());
    EXPECT_EQ(ctl<QLineEdit>("TxtCapacity")->alignment(), Qt::AlignCenter);
    // Tests the single flag, because the alignment may combine it with a vertical one. The
    // capacity box above is compared with the whole value instead.
    EXPECT_TRUE(ctl<QLabel>("Label1")->alignment() & Qt::AlignRight);
    for (const char* accessory : {"Check1", "Check2", "Check3"}) {
        auto* box = ctl<tav::evaporator::WrappingCheckBox>(accessory);
        // Fatal, since the lines below dereference the box; a check box of a plain class would
        // give null here.
        ASSERT_NE(box, nullptr);
        const QRect area = box->captionRect();
        // Lays the caption out again with word wrap inside the caption area. Text that needs more
        // room than the area offers gives a rectangle reaching outside it, and the containment
        // check then fails.
        const QRect needed = box->fontMetrics().boundingRect(
            area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, box->text());
        EXPECT_TRUE(area.contains(needed)) << accessory;  // the whole caption is in view
    }
    for (const char* image : {"Image1", "Image2", "Image3"}) {
        auto* picture = ctl<QLabel>(image);
        EXPECT_TRUE(picture->hasScaledContents()) << image;
        // A null pixmap means that the label holds no picture, for example because its image did
        // not load.
        EXPECT_FALSE(picture->pixmap().isNull()) << image;
        // The leftmost captions of the input rows, Label3 and Label8, start at 4200 twips, so a
        // picture has to end before that column to stay clear of them.
        EXPECT_LT(picture->geometry().right(), tav::ui::twipsToPixels(4200)) << image;
    }
}

// ---- Load step

TEST_F(Form2Screen, LoadSetsTheDefaultsInTheirOrder) {
    const tav::test::ScopedLocale locale(tav::test::english());
    EXPECT_EQ(items("ComRef"), (QStringList{str("R134a"), str("R507"), str("R22"), str("R404a")}));
    EXPECT_EQ(ctl<QComboBox>("ComRef")->currentIndex(), 3);
    EXPECT_EQ(items("ComPow"), (QStringList{str("50 Hz"), str("60 Hz")}));
    EXPECT_EQ(ctl<QComboBox>("ComPow")->currentText(), str("50 Hz"));
    EXPECT_EQ(items("Comfin"),
              (QStringList{str("Aluminium Fin"), str("Blue Coated Fin"), str("Copper Fin")}));
    EXPECT_EQ(ctl<QComboBox>("Comfin")->currentText(), str("Aluminium Fin"));
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("8"));
    EXPECT_TRUE(ctl<QRadioButton>("AIRDEFROST")->isChecked());
    EXPECT_TRUE(ctl<QCheckBox>("Check1")->isEnabled());
    EXPECT_FALSE(ctl<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("Check2")->isEnabled());
    EXPECT_FALSE(ctl<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("Check3")->isEnabled());
    EXPECT_FALSE(ctl<QCheckBox>("Model")->isChecked());
    EXPECT_FALSE(ctl<QComboBox>("ComModel")->isEnabled());
    EXPECT_FALSE(ctl<QComboBox>("ComCurrent")->isEnabled());
    // The two flags that other screens read by name both start at 0: single-unit mode is off and
    // no calculation has handed over yet.
    EXPECT_EQ(registry().value(str("Form2"), str("modeltest")).toInt(), 0);
    EXPECT_EQ(registry().value(str("Form2"), str("F2")).toInt(), 0);
}

// Only the defaults with a decimal part change with the locale. The TD comes out as a whole 8 (3,0
// against -5,0) and so carries no separator.
TEST_F(Form2Screen, LoadWritesTheDefaultsWithTheRegionalSeparator) {
    const tav::test::ScopedLocale locale(tav::test::german());
    EXPECT_EQ(ctl<QLineEdit>("TxtCapacity")->text(), str("20,0"));
    EXPECT_EQ(ctl<QLineEdit>("TxtEvpTemp")->text(), str("-5,0"));
    EXPECT_EQ(ctl<QLineEdit>("TxtRTemp")->text(), str("3,0"));
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("8"));
}

// ---- TD display and drain tray advice while typing

struct Keystrokes {
    const char* box;
    const char* typed;
    // Indexed by the position of the typed character, so it needs at least as many entries as the
    // text has characters.
    std::vector<const char*> displays;  // after each character
};

TEST_F(Form2Screen, TdDisplayFollowsEveryKeystroke) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    // The cases run on one screen and build on each other, so their order matters. After "-12" the
    // air inlet is still 3, giving 4 at "-1" and 15 at "-12". Typing "-2" as air inlet then gives
    // 10 against -12, evaporating 5 gives 7 against -2, and air inlet 2 gives 3 against 5.
    const Keystrokes cases[] = {
        {"TxtEvpTemp", "-12", {"N/A", "4", "15"}},
        {"TxtRTemp", "-2", {"N/A", "10"}},
        {"TxtEvpTemp", "5", {"7"}},
        {"TxtRTemp", "2", {"3"}},
    };
    for (const Keystrokes& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = ctl<QLineEdit>(c.box);
        // Clearing is a change too: with one box empty there is no difference to show, so the
        // display must read N/A before the first key.
        box->clear();
        EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("N/A"));
        const QString typed = str(c.typed);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTest::keyClick(box, typed.at(i).toLatin1());
            EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str(c.displays[static_cast<size_t>(i)]))
                << i;
        }
    }
    // None of these texts brings the air inlet to -25 or below, so typing must stay silent.
    // Unfinished input such as a lone minus raises no message either.
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The TD box after typing the air-inlet and then the evaporating temperature.
struct TdDisplayCase {
    const char* name;
    bool german;
    const char* evaporating;
    const char* airInlet;
    const char* display;
};

void PrintTo(const TdDisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class TdDisplay : public Form2Screen, public ::testing::WithParamInterface<TdDisplayCase> {};

// Both boxes are filled by typing, so the last key in the evaporating box decides the display. For
// BelowTheAirInlet, -10.5 less -2 is -8.5, shown as 8.5. Values like 5.1 and 3.3 have no exact
// binary form, so the AcrossZero cases also show that the display stays at 8.4 without a rounding
// tail.
TEST_P(TdDisplay, ShowsTheDifferenceAsTyped) {
    const TdDisplayCase& c = GetParam();
    const tav::test::ScopedLocale locale(c.german ? tav::test::german() : tav::test::english());
    type("TxtRTemp", c.airInlet);
    type("TxtEvpTemp", c.evaporating);
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str(c.display));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TdDisplay,
    ::testing::Values(TdDisplayCase{"BelowTheAirInlet", false, "-10.5", "-2", "8.5"},
                      TdDisplayCase{"AboveTheAirInlet", false, "5", "2", "3"},
                      TdDisplayCase{"NoNumber", false, "abc", "2", "N/A"},
                      TdDisplayCase{"AcrossZero", false, "-5.1", "3.3", "8.4"},
                      TdDisplayCase{"CommaLocaleBelowTheAirInlet", true, "-10,5", "-2", "8,5"},
                      TdDisplayCase{"CommaLocaleAcrossZero", true, "-5,1", "3,3", "8,4"}),
    tav::test::CaseName());

TEST_F(Form2Screen, DrainTrayAdviceOnEveryChangeAtMinus25AndBelow) {
    const char* const advice = "Double Insulated Drain Tray is recommended";
    struct AdviceCase {
        bool german;
        const char* typed;
        int messages;
    };
    // The count follows the intermediate texts. "-300" passes through "-30" and "-300", both at or
    // below -25, hence two messages; "-30" gives one because "-3" is still above the limit;
    // "-24.9" never reaches it.
    for (const AdviceCase& c :
         {AdviceCase{false, "-25", 1}, AdviceCase{false, "-24.9", 0}, AdviceCase{false, "-30", 1},
          AdviceCase{false, "-300", 2}, AdviceCase{false, "-3", 0}, AdviceCase{true, "-25", 1}}) {
        const tav::test::ScopedLocale locale(c.german ? tav::test::german() : tav::test::english());
        // A new collector for each case, so the counts do not add up across cases.
        CollectedMessages messages;
        type("TxtRTemp", c.typed);
        // The QStringList constructor with a count repeats the advice that many times, and a count
        // of 0 gives the empty list.
        EXPECT_EQ(messages.texts(), QStringList(c.messages, str(advice))) << c.typed;
        // The advice is only a message: the drain tray box stays as the user left it.
        EXPECT_FALSE(ctl<QCheckBox>("Check1")->isChecked());
    }
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    // Setting the whole text at once is a single change, so this line accounts for the one message
    // expected. The -30 typed into the evaporating box afterwards must add none.
    ctl<QLineEdit>("TxtRTemp")->setText(str("-25.0"));
    type("TxtEvpTemp", "-30");
    EXPECT_EQ(messages.texts(), QStringList{str(advice)});  // only the air-inlet box advises
}

// Records the TD display at the moment each message is shown.
class DisplayAtMessage final : public tav::MessageSink {
public:
    // The current sink is stored by the initialiser list before the body installs this one, so the
    // destructor can put it back. Sinks must therefore end in the reverse order of their creation.
    // The display is only borrowed and has to outlive this object.
    explicit DisplayAtMessage(const QLineEdit* display)
        : m_display(display), m_previous(&tav::messages()) {
        tav::setMessageSink(this);
    }
    ~DisplayAtMessage() override { tav::setMessageSink(m_previous); }
    void show(const QString&) override { displays.append(m_display->text()); }

    QStringList displays;

private:
    const QLineEdit* m_display;
    tav::MessageSink* m_previous;
};

// The advice comes before a negative difference is turned into its magnitude.
TEST_F(Form2Screen, DrainTrayAdviceShowsTheDifferenceBeforeItsMagnitude) {
    const tav::test::ScopedLocale locale(tav::test::english());
    // Set before the recorder exists, so only the air-inlet typing is recorded. At "-3" the limit
    // is not reached and nothing is shown.
    ctl<QLineEdit>("TxtEvpTemp")->setText(str("-40"));
    DisplayAtMessage shown(ctl<QLineEdit>("TxtTDE"));
    type("TxtRTemp", "-30");
    // At "-30" the evaporating temperature less the air inlet is -40 + 30 = -10. The display still
    // has the sign while the message is up and turns into 10 once it returns.
    EXPECT_EQ(shown.displays, QStringList{str("-10")});
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("10"));
}

// ---- Defrost and the Heater Klixon

TEST_F(Form2Screen, HeaterKlixonFollowsElectricDefrost) {
    // The option is available with electric defrost only. Leaving electric defrost disables the
    // box and also clears its tick, and coming back enables it without restoring the tick. Both
    // other defrost kinds are tried, each after the box has been ticked again, so that the
    // clearing is really seen.
    auto* klixon = ctl<QCheckBox>("Check2");
    ctl<QRadioButton>("ELECTRICDEFROST")->click();
    EXPECT_TRUE(klixon->isEnabled());
    klixon->click();
    EXPECT_TRUE(klixon->isChecked());
    ctl<QRadioButton>("AIRDEFROST")->click();
    EXPECT_FALSE(klixon->isEnabled());
    EXPECT_FALSE(klixon->isChecked());
    ctl<QRadioButton>("ELECTRICDEFROST")->click();
    EXPECT_TRUE(klixon->isEnabled());
    EXPECT_FALSE(klixon->isChecked());
    klixon->click();
    ctl<QRadioButton>("HOTGASDEFROST")->click();
    EXPECT_FALSE(klixon->isEnabled());
    EXPECT_FALSE(klixon->isChecked());
}

// ---- Single-unit mode

TEST_F(Form2Screen, SingleUnitModeListsModelsAndTheirFanSupplies) {
    CollectedMessages messages;
    // Connected before the mode is switched on, so that it sees every index change the filling
    // causes. Only changes to index 0 are counted, because emptying a list may report other
    // indexes.
    QSignalSpy supplyChoices(ctl<QComboBox>("ComCurrent"), &QComboBox::currentIndexChanged);
    clickLabel11();
    EXPECT_EQ(supplyChoices.count(QList<QVariant>{0}), 1);  // the first model's supplies load once
    EXPECT_TRUE(ctl<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(form()->modeltest(), 1);
    EXPECT_TRUE(ctl<QComboBox>("ComModel")->isEnabled());
    EXPECT_TRUE(ctl<QComboBox>("ComCurrent")->isEnabled());
    // The catalogue's repeated rows collapse to one entry per model, the row with a blank model
    // name is dropped, and the names come sorted. Q'UC-9 comes first, and its supply loading below
    // shows that the quote in the name does no harm to the query.
    EXPECT_EQ(items("ComModel"),
              (QStringList{str("Q'UC-9"), str("UC-100"), str("UC-200"), str("UC-300")}));
    EXPECT_EQ(ctl<QComboBox>("ComModel")->currentIndex(), 0);
    EXPECT_EQ(items("ComCurrent"), QStringList{str("1Ph-230V-50Hz")});
    EXPECT_EQ(ctl<QComboBox>("ComCurrent")->currentText(), str("1Ph-230V-50Hz"));

    // Index 2 is UC-200, which has two supplies at 50 Hz and one at 60 Hz. Changing the power
    // supply reloads the list for the model already chosen, so only the 460 V entry remains.
    ctl<QComboBox>("ComModel")->setCurrentIndex(2);
    EXPECT_EQ(sortedItems("ComCurrent"), (QStringList{str("1Ph-230V-50Hz"), str("3Ph-400V-50Hz")}));
    ctl<QComboBox>("ComPow")->setCurrentIndex(1);
    EXPECT_EQ(items("ComCurrent"), QStringList{str("3Ph-460V-60Hz")});
    // Back to 50 Hz before UC-300 is chosen, because its only supply is for 60 Hz. An empty result
    // is a normal outcome here and raises no message.
    ctl<QComboBox>("ComPow")->setCurrentIndex(0);
    ctl<QComboBox>("ComModel")->setCurrentIndex(3);
    EXPECT_TRUE(items("ComCurrent").isEmpty());  // no 50 Hz supply
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Form2Screen, DroppingDownTheModelListClearsTheSupplies) {
    clickLabel11();
    // Makes sure there is something to clear; with a list that was empty from the start, the check
    // after the popup would prove nothing.
    ASSERT_FALSE(items("ComCurrent").isEmpty());
    auto* models = ctl<QComboBox>("ComModel");
    models->showPopup();
    EXPECT_TRUE(items("ComCurrent").isEmpty());
    models->hidePopup();
    // Picking the entry that was already current loads its supplies again.
    emit models->activated(models->currentIndex());
    EXPECT_EQ(items("ComCurrent"), QStringList{str("1Ph-230V-50Hz")});
}

// Leaving single-unit mode empties and disables both lists, so no model or supply remains from the
// earlier choice.
TEST_F(Form2Screen, Label11TwiceReturnsToNormalMode) {
    clickLabel11();
    clickLabel11();
    EXPECT_FALSE(ctl<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(form()->modeltest(), 0);
    EXPECT_TRUE(items("ComModel").isEmpty());
    EXPECT_TRUE(items("ComCurrent").isEmpty());
    EXPECT_FALSE(ctl<QComboBox>("ComModel")->isEnabled());
    EXPECT_FALSE(ctl<QComboBox>("ComCurrent")->isEnabled());
}

// A double click is one click followed by a double-click event: the box toggles once. A press
// released beside the label, or a right click, is no click.
TEST_F(Form2Screen, Label11TogglesOncePerClick) {
    auto* label = ctl<QLabel>("Label11");
    auto* model = ctl<QCheckBox>("Model");
    QTest::mouseClick(label, Qt::LeftButton);
    // The box is on after the first click. Had the double-click event or the release after it
    // toggled as well, the state would have changed again and the checks below would fail.
    QTest::mouseDClick(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_TRUE(model->isChecked());
    EXPECT_EQ(form()->modeltest(), 1);

    QTest::mousePress(label, Qt::LeftButton);
    // The release point lies 5 pixels beyond the right edge, so the press begins on the label but
    // does not end there.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 5));
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_TRUE(model->isChecked());
    EXPECT_EQ(form()->modeltest(), 1);
}

TEST_F(Form2Screen, FrequencyInNormalModeLeavesTheSupplyListAlone) {
    // The list is disabled in normal mode, but code can still add to it. The marker entry would
    // vanish if the frequency change reloaded or cleared the supplies.
    ctl<QComboBox>("ComCurrent")->addItem(str("kept"));
    ctl<QComboBox>("ComPow")->setCurrentIndex(1);
    EXPECT_EQ(items("ComCurrent"), QStringList{str("kept")});
}

TEST_F(Form2Screen, EmptyCatalogueLeavesBothListsEmptyWithoutAMessage) {
    // The location is changed before the click because switching the mode on is what reads the
    // models. The single row has a blank model name, so the query succeeds but leaves no model to
    // offer, which is not treated as a failure.
    useDatabase(
        "CREATE TABLE Evaporator (MODEL TEXT, FanCurrent TEXT);\n"
        "INSERT INTO Evaporator VALUES ('', '1Ph-230V-50Hz');\n");
    CollectedMessages messages;
    clickLabel11();
    EXPECT_EQ(form()->modeltest(), 1);
    EXPECT_TRUE(items("ComModel").isEmpty());
    EXPECT_TRUE(items("ComCurrent").isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

struct FailureCase {
    const char* name;
    const char* sql;  // nullptr: the database file is missing
    // A part of the expected message. The file name is used because the rest of the path differs
    // from run to run.
    const char* textPart;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Form2DatabaseFailure : public Form2Screen,
                             public ::testing::WithParamInterface<FailureCase> {};

// A database failure while switching single-unit mode on has to undo the switch completely: the
// box, the flag and both lists end up as in normal mode.
TEST_P(Form2DatabaseFailure, ShowsTheReasonAndReturnsToNormalMode) {
    if (GetParam().sql)
        useDatabase(GetParam().sql);
    else
        useMissingDatabase();
    CollectedMessages messages;
    clickLabel11();
    // Fatal, because first() may not be called on an empty list. Exactly one message also means
    // that the failure is not reported a second time for the supplies.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(str(GetParam().textPart)))
        << messages.texts().first().toStdString();
    EXPECT_FALSE(ctl<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(form()->modeltest(), 0);
    EXPECT_TRUE(items("ComModel").isEmpty());
    EXPECT_TRUE(items("ComCurrent").isEmpty());
    EXPECT_FALSE(ctl<QComboBox>("ComModel")->isEnabled());
    EXPECT_FALSE(ctl<QComboBox>("ComCurrent")->isEnabled());

    // Once the catalogue is back, the box switches single-unit mode on again.
    useCatalogue();
    // The failed attempt left the box off, so one click is enough to switch on again. The message
    // count stays at 1, the earlier failure, and the four models show that the catalogue was read
    // anew.
    clickLabel11();
    EXPECT_EQ(form()->modeltest(), 1);
    EXPECT_EQ(items("ComModel").size(), 4);
    EXPECT_EQ(messages.texts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Form2DatabaseFailure,
                         ::testing::Values(FailureCase{"MissingFile", nullptr, "missing.db"},
                                           FailureCase{"NoUnitCoolerTable",
                                                       "CREATE TABLE Condenser (Model TEXT);\n",
                                                       "other.db"},
                                           FailureCase{"NoFanSupplyColumn",
                                                       "CREATE TABLE Evaporator (MODEL TEXT);\n"
                                                       "INSERT INTO Evaporator VALUES ('UC-1');\n",
                                                       "other.db"}),
                         tav::test::CaseName());

// ---- Look and typed input

// The frames and the Calculate button are filled flat in the screen's yellow, with no shading.
TEST_F(Form2Screen, FramesAndTheCalculateButtonAreFlatInTheirColour) {
    registry().show(str("Form2"));
    // Paints the screen into an image, so the test sees the colours as drawn and not just the
    // palette entries. The sample points are used directly as image pixels, which agree at a
    // device pixel ratio of 1.
    const QImage image = form()->grab().toImage();
    const QColor yellow(250, 231, 152);
    const struct {
        const char* control;
        QPoint inside;  // a point of the control clear of its border, caption and controls
    } samples[] = {{"Heater", {10, 105}},
                   {"Frame1", {172, 108}},
                   {"TD", {4, 52}},
                   {"Command3", {12, 24}},
                   {"Command3", {412, 24}}};
    // Each point is given relative to its control and mapped to the screen before the lookup. The
    // button is sampled on both sides of its caption, where a difference in fill would show.
    for (const auto& sample : samples) {
        const QWidget* control = ctl<QWidget>(sample.control);
        const QPoint at = control->mapTo(form(), sample.inside);
        EXPECT_EQ(image.pixelColor(at), yellow)
            << sample.control << " at " << at.x() << "," << at.y();
    }
}

// The frame's border runs through the middle of its title, clear above the first check box.
TEST_F(Form2Screen, TheDrainTrayCaptionKeepsClearOfTheFrameBorder) {
    const auto* frame = ctl<tav::ClassicFrame>("Frame1");
    const auto* check1 = ctl<tav::evaporator::WrappingCheckBox>("Check1");
    // The caption area is relative to the check box. Adding the box's y gives a position within
    // Frame1, the system borderTop() uses as well, so the two can be subtracted. At least 6 pixels
    // must remain between them.
    const int captionTop = check1->y() + check1->captionRect().top();
    EXPECT_GE(captionTop - frame->borderTop(), 6);
}

// What the user types into the fin box stays as typed, so that Calculate judges that text.
TEST_F(Form2Screen, TypedFinTextIsKeptAndJudgedByCalculate) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    auto* fin = ctl<QComboBox>("Comfin");
    fin->lineEdit()->clear();
    QTest::keyClicks(fin->lineEdit(), str("alu"));
    // Leaving the box is the moment an editable combo could replace "alu" with the matching entry
    // "Aluminium Fin". The text has to survive that, and Calculate then rejects it as an unknown
    // fin.
    QTest::keyClick(fin->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(fin->currentText(), str("alu"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_TRUE(messages.texts().contains(str("Error: Please Select FinType")));
    // Still the three original fins: the typed text was not added as a choice.
    EXPECT_EQ(fin->count(), 3);
}

// A long entry shows from its first letter once chosen.
TEST_F(Form2Screen, AChosenFinShowsFromItsFirstLetter) {
    auto* fin = ctl<QComboBox>("Comfin");
    fin->setCurrentIndex(fin->findText(str("Blue Coated Fin")));
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 keeps the start of a long
    // name visible. At the end, the beginning could be scrolled out.
    EXPECT_EQ(fin->lineEdit()->cursorPosition(), 0);
}

// Every fin name shows whole: drawn from its first letter (the box without focus) it looks the
// same as drawn up to its last (the caret at the end, as when the box has the focus), so neither
// end is scrolled out of the box.
TEST_F(Form2Screen, EveryFinShowsWholeWithAndWithoutFocus) {
    auto* fin = ctl<QComboBox>("Comfin");
    QLineEdit* edit = fin->lineEdit();
    for (int index = 0; index < fin->count(); ++index) {
        fin->setCurrentIndex(index);
        edit->setCursorPosition(0);
        // If a name were wider than the box, moving the cursor to the end would scroll it and the
        // two images would differ. Equal images mean that the box never had to scroll.
        const QImage fromTheStart = edit->grab().toImage();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        const QImage toTheEnd = edit->grab().toImage();
        EXPECT_EQ(fromTheStart, toTheEnd) << fin->currentText().toStdString();
    }
}

// ---- Calculate and the hand-over

TEST_F(Form2Screen, CalculateOnTheDefaultsOpensTheSelectionList) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(registry().value(str("Form2"), str("te")).toString(), str("-5.0"));
    // The TD is the magnitude of -5 less 3. The capacity of 20 becomes Result, and the search
    // range runs from 17 (0.85 x 20) to 24 (1.2 x 20).
    EXPECT_EQ(published("Dt"), Currency::fromInt(8));
    EXPECT_EQ(published("ChooseFactor"), Currency::fromDouble(0.993));
    EXPECT_EQ(published("AirthrowFactor"), Currency::fromInt(1));
    EXPECT_EQ(published("Result"), Currency::fromInt(20));
    EXPECT_EQ(published("ReMax"), Currency::fromInt(24));
    EXPECT_EQ(published("ReMin"), Currency::fromInt(17));
    EXPECT_EQ(registry().value(str("Form2"), str("F2")).toInt(), 1);
    EXPECT_EQ(registry().state(str("Form6")), State::Visible);
    EXPECT_EQ(registry().state(str("Form2")), State::Hidden);
    EXPECT_EQ(registry().state(str("Form3")), State::Hidden);  // touched to clear its flag
    // The data sheet belongs to single-unit mode, so a normal run must not even load it.
    EXPECT_EQ(registry().state(str("Form5")), State::NotLoaded);
    EXPECT_EQ(ctl<QLineEdit>("TxtCapacity")->text(), str("20.0"));  // kept while hidden
}

// Calculate under every regional format: the defaults as the screen wrote them, and a duty typed
// in the format's own form (its digits and signs), give the values they give under en_US.
class Form2RegionalCalculate : public Form2Screen,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(Form2RegionalCalculate, TheDefaultsOpenTheSelectionList) {
    // The parameter is a locale name. The locale goes into force before the screen is shown, so
    // the defaults are written, and then read back by Calculate, in that format.
    const QLocale regional(QString::fromLatin1(GetParam()));
    const tav::test::ScopedLocale locale(regional);
    CollectedMessages messages;
    registry().show(str("Form2"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList());
    // Published as text in the regional form and not as a number, so the expected text goes
    // through the same formatter instead of being written out.
    EXPECT_EQ(registry().value(str("Form2"), str("te")).toString(),
              tav::formatNumber(-5, str("0.0"), regional));
    EXPECT_EQ(published("ChooseFactor"), Currency::fromDouble(0.993));
    EXPECT_EQ(published("ReMax"), Currency::fromInt(24));
    EXPECT_EQ(published("ReMin"), Currency::fromInt(17));
    EXPECT_EQ(registry().state(str("Form6")), State::Visible);
}

TEST_P(Form2RegionalCalculate, ADutyTypedInTheFormatsOwnFormOpensTheSelectionList) {
    const QLocale regional(QString::fromLatin1(GetParam()));
    const tav::test::ScopedLocale locale(regional);
    CollectedMessages messages;
    registry().show(str("Form2"));
    // The format's own digits and signs may lie outside ASCII, which is why this does not use
    // type().
    typeCharacters("TxtCapacity", regional.toString(25.5));
    typeCharacters("TxtEvpTemp", regional.toString(-6));
    typeCharacters("TxtRTemp", regional.toString(2));
    // The magnitude of -6 less 2. The display is expected as a plain 8 under every format, whereas
    // the evaporating temperature keeps its regional form.
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("8"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(registry().value(str("Form2"), str("te")).toString(),
              tav::formatNumber(-6, str("0.0"), regional));
    EXPECT_EQ(published("Dt"), Currency::fromInt(8));
    EXPECT_EQ(published("Result"), Currency::fromDouble(25.5));
    // Again 1.2 and 0.85 times the capacity: 25.5 x 1.2 = 30.6 and 25.5 x 0.85 = 21.675.
    EXPECT_EQ(published("ReMax"), Currency::fromDouble(30.6));
    EXPECT_EQ(published("ReMin"), Currency::fromDouble(21.675));
    EXPECT_EQ(registry().state(str("Form6")), State::Visible);
}

INSTANTIATE_TEST_SUITE_P(Formats, Form2RegionalCalculate,
                         ::testing::ValuesIn(tav::test::kRegionalFormats), tav::test::FormatName());

TEST_F(Form2Screen, AFailedLookupKeepsTheScreenAndTheFlags) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    // 60 lies above the upper limit of 55, so no factor can be looked up.
    type("TxtConTemp", "60");
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList{str("Condenser Tempeture limit 30 to 55")});
    // The values of this run are published even though it fails: the factor is zero, while ReMin
    // is still worked out from the capacity as 0.85 x 20 = 17. Only the hand-over is withheld.
    EXPECT_EQ(published("ChooseFactor"), Currency());
    EXPECT_EQ(published("ReMin"), Currency::fromInt(17));
    EXPECT_EQ(form()->F2(), 0);
    EXPECT_EQ(registry().state(str("Form2")), State::Visible);
    // Form3 is not even loaded, since its flag is cleared only on the way to the next screen.
    EXPECT_EQ(registry().state(str("Form3")), State::NotLoaded);
    EXPECT_EQ(registry().state(str("Form6")), State::NotLoaded);
}

// The R134a check ends Calculate before anything is computed: the published values keep what the
// previous run set.
TEST_F(Form2Screen, TheR134aCheckKeepsThePreviousValues) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    // The first run supplies the earlier values. It also hides the screen and sets F2 to 1, so the
    // screen is shown again and the flag put back to 0; otherwise the F2 check at the end could
    // not tell the two runs apart.
    ctl<QPushButton>("Command3")->click();
    registry().show(str("Form2"));
    form()->setF2(0);
    ctl<QComboBox>("ComRef")->setCurrentIndex(0);
    // With the air inlet at 3 this gives a TD of 5, below the 7 that R134a needs. The value -2.0
    // also differs from the earlier -5.0, so a published te would show.
    type("TxtEvpTemp", "-2.0");
    ASSERT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("5"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(),
              QStringList{str("Warning!!! TD for R134a should not be lower than 7TD")});
    EXPECT_EQ(form()->te(), str("-5.0"));
    EXPECT_EQ(form()->Dt(), Currency::fromInt(8));
    EXPECT_EQ(form()->ChooseFactor(), Currency::fromDouble(0.993));
    EXPECT_EQ(form()->F2(), 0);
    EXPECT_EQ(registry().state(str("Form2")), State::Visible);
}

// In normal mode a zero factor keeps the user on the input screen. In single-unit mode the model
// is already chosen, so the limit message is shown and Form5 opens all the same, with F2 set; the
// selection list on Form6 is skipped.
TEST_F(Form2Screen, SingleUnitCalculateOpensTheDataSheetEvenWithAZeroFactor) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    clickLabel11();
    type("TxtConTemp", "60");
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList{str("Condenser Tempeture limit 30 to 55")});
    EXPECT_EQ(published("ChooseFactor"), Currency());
    EXPECT_EQ(form()->F2(), 1);
    EXPECT_EQ(registry().state(str("Form5")), State::Visible);
    EXPECT_EQ(registry().state(str("Form6")), State::NotLoaded);
    EXPECT_EQ(registry().state(str("Form2")), State::Hidden);
}

// No data sheet can describe the model at an evaporating temperature outside the limits: after
// the limit message the user stays on the input screen, with nothing more said.
TEST_F(Form2Screen, SingleUnitWithTheEvaporatingTemperatureOutsideTheLimitsStays) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    clickLabel11();
    // 12 is just above the upper limit of 11. The air inlet of 20 keeps the TD at its usual 8, so
    // the temperature limit is the only thing out of line.
    type("TxtEvpTemp", "12");
    type("TxtRTemp", "20");
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList{str("Evaporating Temperature Limit +11 to -40.C")});
    EXPECT_EQ(form()->F2(), 0);
    EXPECT_EQ(registry().state(str("Form2")), State::Visible);
    EXPECT_EQ(registry().state(str("Form5")), State::NotLoaded);
    EXPECT_EQ(registry().state(str("Form6")), State::NotLoaded);
}

TEST_F(Form2Screen, CommaLocaleDutyTypedIntoTheScreen) {
    const tav::test::ScopedLocale locale(tav::test::german());
    CollectedMessages messages;
    registry().show(str("Form2"));
    type("TxtCapacity", "12,5");
    // With the air inlet still at its default 3,0 the TD is 8,5, which takes a decimal comma
    // through the display, the published text and the calculation.
    type("TxtEvpTemp", "-5,5");
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("8,5"));
    ctl<QPushButton>("Command3")->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(form()->te(), str("-5,5"));
    EXPECT_EQ(form()->Dt(), Currency::fromDouble(8.5));
    // The product is 1.046895, expected here to four decimals.
    EXPECT_EQ(form()->ChooseFactor(), Currency::fromDouble(1.0469));  // 1.065 x 0.983
    // 0.85 x 12.5, and ReMax below is 1.2 x 12.5.
    EXPECT_EQ(form()->ReMin(), Currency::fromDouble(10.625));
    EXPECT_EQ(form()->ReMax(), Currency::fromInt(15));
    EXPECT_EQ(registry().state(str("Form6")), State::Visible);
}

// A temperature box that holds no number stops Calculate with a message naming the box and its
// text; the user is put into that box, and the TD display shows no stale difference.
struct UnreadableCase {
    const char* name;
    const char* box;
    const char* text;
    const char* message;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class Form2Unreadable : public Form2Screen, public ::testing::WithParamInterface<UnreadableCase> {};

// The first run leaves known published values behind. The second, with one unreadable box, must
// stop before publishing, which shows in te and Dt still holding the values of the first.
TEST_P(Form2Unreadable, CalculateNamesTheBoxAndPutsTheUserThere) {
    const UnreadableCase& c = GetParam();
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    ctl<QPushButton>("Command3")->click();  // a first run publishes its values and hands over
    registry().show(str("Form2"));
    // The successful run set the flag; it is cleared so that a second hand-over would be noticed.
    form()->setF2(0);
    messages.clear();
    type(c.box, c.text);
    ctl<QPushButton>("Command3")->click();
    EXPECT_EQ(messages.texts(), QStringList{str(c.message)});
    // The screen remembers which child last received the focus even when its window is not the
    // active one, so this also works where a test window is never activated.
    EXPECT_EQ(form()->focusWidget(), ctl<QLineEdit>(c.box));
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("N/A"));
    EXPECT_EQ(form()->te(), str("-5.0"));  // nothing of this run was published
    EXPECT_EQ(form()->Dt(), Currency::fromInt(8));
    EXPECT_EQ(form()->F2(), 0);
    EXPECT_EQ(registry().state(str("Form2")), State::Visible);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Form2Unreadable,
    ::testing::Values(UnreadableCase{"EvaporatingLetters", "TxtEvpTemp", "abc",
                                     "The evaporating temperature \"abc\" is not a number."},
                      UnreadableCase{"EvaporatingEmpty", "TxtEvpTemp", "",
                                     "The evaporating temperature \"\" is not a number."},
                      UnreadableCase{"EvaporatingMinusAlone", "TxtEvpTemp", "-",
                                     "The evaporating temperature \"-\" is not a number."},
                      UnreadableCase{"AirInletLetters", "TxtRTemp", "3x",
                                     "The air-inlet temperature \"3x\" is not a number."},
                      UnreadableCase{"AirInletEmptyWithAirDefrost", "TxtRTemp", "",
                                     "The air-inlet temperature \"\" is not a number."}),
    tav::test::CaseName());

// Writing by name has to reach the screen's own members, which the getters then return. Currency
// is not a built-in QVariant type, so it is wrapped with fromValue, while the integer flag
// converts by itself.
TEST_F(Form2Screen, OtherScreensWriteTheFlagsByName) {
    registry().setValue(str("Form2"), str("F2"), 1);
    EXPECT_EQ(form()->F2(), 1);
    registry().setValue(str("Form2"), str("ReMax"), QVariant::fromValue(Currency::fromDouble(2.5)));
    EXPECT_EQ(form()->ReMax(), Currency::fromDouble(2.5));
}

TEST_F(Form2Screen, ClosingTheScreenShowsTheMainMenu) {
    registry().show(str("Form2"));
    form()->close();
    // Asks the registry for the state without going through form(), which would load a new screen
    // after the close.
    EXPECT_EQ(registry().state(str("Form2")), State::NotLoaded);
    EXPECT_EQ(registry().state(str("Form1")), State::Visible);
}

}  // namespace

// Inputs given as a value land in the controls as a user's choices would (the TD follows, the
// Heater Klixon is enabled by electric defrost, the model list follows the power supply), and
// the screen publishes them back unchanged.
TEST_F(Form2Screen, EnteredInputsArePublishedBackAsEntered) {
    const tav::test::ScopedLocale locale(tav::test::english());
    CollectedMessages messages;
    registry().show(str("Form2"));
    tav::evaporator::EvaporatorEntry entry;
    entry.capacity = str("12.5");
    entry.refrigerant = str("R22");
    entry.fin = tav::evaporator::finMaterials().constLast();
    entry.evaporating = str("-25");
    entry.airInlet = str("-18");
    entry.condensing = str("45");
    entry.power = str("50 Hz");
    // Electric defrost is what allows the Klixon tick below: with another defrost kind the box is
    // disabled and stays clear, and the entry would not come back unchanged.
    entry.defrost = tav::evaporator::Defrost::Electric;
    entry.heaterKlixon = true;
    entry.drainTray = true;
    entry.singleUnitCalc = true;
    entry.model = str("UC-200");
    // One of the two 50 Hz supplies of UC-200, so it can be chosen only once the power supply and
    // the model are in place.
    entry.fanCurrent = str("1Ph-230V-50Hz");

    EXPECT_EQ(form()->enterInputs(entry), QString());

    // Left unset until now because the screen works it out itself: the magnitude of -25 less -18
    // is 7.
    entry.td = str("7");
    EXPECT_EQ(form()->Inputs(), entry);
    EXPECT_EQ(
        registry().value(str("Form2"), str("Inputs")).value<tav::evaporator::EvaporatorEntry>(),
        entry);
    EXPECT_EQ(registry().value(str("Form2"), str("modeltest")).toInt(), 1);
    EXPECT_TRUE(ctl<QCheckBox>("Check2")->isEnabled());
    EXPECT_EQ(sortedItems("ComCurrent"), (QStringList{str("1Ph-230V-50Hz"), str("3Ph-400V-50Hz")}));
}

TEST_F(Form2Screen, EnteredInputsNameAChoiceTheScreenDoesNotOffer) {
    registry().show(str("Form2"));
    // Starts from the screen's own inputs, so only the field changed next can be refused and the
    // message has to name that one.
    tav::evaporator::EvaporatorEntry entry = form()->Inputs();
    entry.refrigerant = str("R999");
    EXPECT_EQ(form()->enterInputs(entry),
              str("the refrigerant \"R999\" is not offered on the input screen"));
    // Read again so that the refused refrigerant does not carry over. Single-unit mode must be on
    // for the second case, since it fills the model list in which UC-999 is looked up.
    entry = form()->Inputs();
    entry.singleUnitCalc = true;
    entry.model = str("UC-999");
    EXPECT_EQ(form()->enterInputs(entry),
              str("the model \"UC-999\" is not offered on the input screen"));
}
