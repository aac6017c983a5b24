/*
 * Drives the Form3 input screen as a user would, with keys, clicks and list choices on its named
 * widgets, then checks the widgets, the values published through ScreenRegistry, the collected
 * messages and which screen is visible. The registry and the database location are shared by the
 * whole process, so the fixture sets both up before a test and clears them after it. Tests that
 * depend on number format install their locale before showing the form. Layout, key filter,
 * single-unit mode and Calculate are mostly checked from tables of cases, so a new case is usually
 * one more row.
 */
#include "CondenserInputs.h"
#include "CondenserScreens.h"
#include "DatabaseSettings.h"
#include "Form3.h"
#include "FormLayout.h"
#include "NumberText.h"
#include "ProductDatabase.h"
#include "RegionalFormats.h"
#include "ScreenRegistry.h"
#include "StandInScreen.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <array>

using tav::Form3;
using tav::ScreenRegistry;
using State = tav::ScreenRegistry::State;

namespace {

// Each row serves a test: TC-110 has two 50 Hz supplies and one 60 Hz supply, TA-090 repeats a row
// that must be listed once, the blank model must be left out of the list, and the doubled quote
// stores the name TX'Q. Changing a row changes the expected lists in the single-unit tests.
const QString kCatalogue = QStringLiteral(
    "CREATE TABLE Condenser (Model TEXT NOT NULL, CAPACITY REAL, FanCurrent TEXT);\n"
    "INSERT INTO Condenser VALUES ('TC-110', 60, '3Ph-400V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TC-110', 60, '1Ph-230V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TC-110', 60, '3Ph-460V-60Hz');\n"
    "INSERT INTO Condenser VALUES ('TA-090', 45, '1Ph-230V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TA-090', 45, '1Ph-230V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TA-090', 45, '1Ph-220V-60Hz');\n"
    "INSERT INTO Condenser VALUES ('', 10, '3Ph-400V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TX''Q', 10, '3Ph-400V-50Hz')");

// Shared fixture. gtest builds a new object for each test, so the database counter and the
// collected messages start afresh, while the registry and the database location outlive the object
// and have to be reset by hand.
class Form3Test : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenRegistry& registry = ScreenRegistry::instance();
        registry.reset();
        for (const char* name : {"Form1", "Form5", "Form6"}) {
            const QString screen = QString::fromLatin1(name);
            // The lambda captures the name by value because the registry may call it long after
            // this loop variable is gone.
            registry.add(screen, [screen] { return new tav::test::StandInScreen(screen); });
        }
        registry.add(QStringLiteral("Form2"),
                     [] { return new tav::test::StandInScreen(QStringLiteral("Form2")); });
        tav::registerCondenserScreens(registry);
        useDatabase(kCatalogue);
    }

    void TearDown() override {
        // The registry is reset while the temporary folder still exists: gtest runs TearDown
        // before the fixture's members are destroyed, so the screens are dropped before the
        // database files are removed.
        ScreenRegistry::instance().reset();
        tav::databaseSettings::setLocation(QString());
    }

    // Makes a database from the SQL and points the program at it. The counter is raised first, so
    // SetUp gets TAV1-1.db and a second call within a test gets TAV1-2.db, a new file rather than
    // a change to one that may already be open.
    void useDatabase(const QString& sql) {
        const QString fileName = QStringLiteral("TAV1-%1.db").arg(++m_databases);
        tav::databaseSettings::setLocation(tav::test::makeDatabase(m_folder, sql, fileName));
    }

    // Shows Form3 and returns the registry's own instance. The registry keeps ownership, so
    // callers must not delete it. After Calculate has hidden the form, showing it by name again
    // brings it back with its published values.
    Form3* shownForm() {
        ScreenRegistry::instance().show(QStringLiteral("Form3"));
        return ScreenRegistry::instance().get<Form3>(QStringLiteral("Form3"));
    }

    // Looks a control up by object name and type on the registered Form3, so the form has to be
    // shown first. A name or type that doesn't match is reported with ADD_FAILURE, since the fatal
    // gtest assertions need a function returning void.
    template <class T>
    T* find(const char* name) {
        T* widget = ScreenRegistry::instance()
                        .screen(QStringLiteral("Form3"))
                        ->control<T>(QString::fromLatin1(name));
        if (!widget)
            ADD_FAILURE() << "no control " << name;
        return widget;
    }

    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) { return find<QComboBox>(name); }

    // A user's choice of a list item.
    void choose(const char* listName, const QString& item) {
        QComboBox* combo = list(listName);
        const int index = combo->findText(item);
        // Stops before selecting when the item is absent. The assertion leaves just this helper,
        // not the calling test, which goes on with the failure recorded.
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so it is sent by
        // hand. It also goes out when the index is unchanged, which lets a test choose the same
        // model twice.
        emit combo->activated(index);
    }

    // Replaces the text by real key presses and releases, so that the key filter runs, which
    // setText() would bypass. The TD is worked out along the way too: typing 40 at ambient 35
    // passes through 4 before it ends at 40 and TD 5. An empty text just clears the box.
    void typeCondensing(const QString& text) {
        QLineEdit* edit = box("TxtConTemp");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Switches single-unit mode by clicking the caption beside the check box rather than the box
    // itself, so the tests cover the label's own mouse handling.
    void clickLabel5() { QTest::mouseClick(find<QLabel>("Label5"), Qt::LeftButton); }

    void calculate() { QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton); }

    // Reads a value by screen and property name, the way another screen would, instead of through
    // the Form3 class. It works on a hidden form as well, which the tests need after Calculate.
    QVariant published(const char* name) {
        return ScreenRegistry::instance().value(QStringLiteral("Form3"), QString::fromLatin1(name));
    }

    // Returns the texts in list order, so comparing the result checks the order of the items as
    // well as their content.
    static QStringList items(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
        return out;
    }

    // Takes its list by value and sorts that copy. Used where the order in which the database
    // returns rows is not part of what is tested.
    static QStringList sorted(QStringList texts) {
        texts.sort();
        return texts;
    }

    // Holds the database files and is removed with the fixture object, after TearDown has run.
    QTemporaryDir m_folder;
    int m_databases = 0;
    // Constructed with the fixture, before SetUp, so messages raised while the form loads are
    // counted as well; a test that expects an empty list covers the load step too.
    tav::test::CollectedMessages m_messages;
};

// ---- layout ----------------------------------------------------------------------------------

// The controls as the screen is drawn: name, kind, caption or initial text, and place in twips
// (left, top, width, height).
namespace form3_layout {

enum class ControlKind { Label, TextBox, DropDownList, EditableComboBox, CheckBox, Button };
enum class TextAlign { Left, Centre, Right };

// One row of the expected layout. The views point at string literals, which live as long as the
// program, so the table can be constexpr and its rows copied freely as test parameters.
struct ControlLayout {
    QStringView name;
    ControlKind kind;
    TextAlign align;
    QStringView caption;
    int left;
    int top;
    int width;
    int height;
};

// A unit label beside a box or a list; placed to the right of its partner.
struct BesideLabel {
    QStringView name;
    QStringView caption;
    // Object name of the box or list the unit belongs to. Only the position relative to this
    // control is checked, so no coordinates are kept here.
    QStringView partner;
};

// For lists the caption is left empty and not compared, and TxtTD is skipped as well because
// loading fills it. Lists, the check box and the button must be given as Left, since horizontalOf
// answers left for widgets other than labels and line edits.
inline constexpr std::array<ControlLayout, 21> kControls{{
    {u"Label1", ControlKind::Label, TextAlign::Centre, u"CONDENSER CAPACITY", 600, 1920, 3375, 615},
    {u"TxtCapCon", ControlKind::TextBox, TextAlign::Centre, u"70", 4080, 1920, 855, 420},
    {u"Label8", ControlKind::Label, TextAlign::Centre, u"CONDENSING TEMPERATURE", 120, 2880, 3855,
     615},
    {u"TxtConTemp", ControlKind::TextBox, TextAlign::Centre, u"45", 4080, 3000, 855, 420},
    {u"Label13", ControlKind::Label, TextAlign::Centre, u"TD", 3120, 3840, 735, 375},
    {u"TxtTD", ControlKind::TextBox, TextAlign::Centre, u"", 4080, 3840, 855, 420},
    {u"lblpower", ControlKind::Label, TextAlign::Centre, u"Power", 6600, 600, 1815, 375},
    {u"ComPow", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 600, 1335, 420},
    {u"Label4", ControlKind::Label, TextAlign::Left, u"FIN MATERIAL", 6600, 1320, 1935, 375},
    {u"ComFin", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 1320, 2295, 420},
    {u"Label2", ControlKind::Label, TextAlign::Right, u"REFRIGERANT", 6480, 2160, 1935, 375},
    {u"ComRefCon", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 2160, 1335, 420},
    {u"Label3", ControlKind::Label, TextAlign::Centre, u"AMBIENT TEMPERATURE", 5760, 3000, 3255,
     735},
    {u"ComAmbT", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 3000, 1335, 420},
    {u"lblatitude", ControlKind::Label, TextAlign::Centre, u"ALTITUDE", 6840, 3960, 1335, 375},
    {u"ComAti", ControlKind::DropDownList, TextAlign::Left, u"", 9120, 3960, 1335, 420},
    {u"Model", ControlKind::CheckBox, TextAlign::Left, u"", 3000, 4560, 255, 330},
    {u"Label5", ControlKind::Label, TextAlign::Left, u"Single Unit Calc", 3480, 4560, 2055, 375},
    {u"ComModel", ControlKind::DropDownList, TextAlign::Left, u"", 3000, 4920, 3375, 420},
    {u"ComCurrent", ControlKind::EditableComboBox, TextAlign::Left, u"", 3000, 5280, 3375, 420},
    {u"Command3", ControlKind::Button, TextAlign::Left, u"&CALCULATE", 7200, 5040, 3975, 615},
}};

// These labels have no fixed width or height in the table, so a change of caption or font does not
// break the test as long as the label stays on its partner's row and to its right.
inline constexpr std::array<BesideLabel, 5> kBesideLabels{{
    {u"Label6", u"kW", u"TxtCapCon"},
    {u"Label9", u"C", u"TxtConTemp"},
    {u"Label11", u"K", u"TxtTD"},
    {u"Label10", u"C", u"ComAmbT"},
    {u"Label12", u"Meter", u"ComAti"},
}};

}  // namespace form3_layout

// Tells the two list kinds apart by isEditable(), as both are QComboBox. A null widget gives false
// for every kind, because qobject_cast passes null through.
bool hasKind(const QWidget* w, form3_layout::ControlKind kind) {
    using form3_layout::ControlKind;
    const auto* combo = qobject_cast<const QComboBox*>(w);
    switch (kind) {
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(w) != nullptr;
        case ControlKind::TextBox:
            return qobject_cast<const QLineEdit*>(w) != nullptr;
        case ControlKind::DropDownList:
            return combo && !combo->isEditable();
        case ControlKind::EditableComboBox:
            return combo && combo->isEditable();
        case ControlKind::CheckBox:
            return qobject_cast<const QCheckBox*>(w) != nullptr;
        case ControlKind::Button:
            return qobject_cast<const QPushButton*>(w) != nullptr;
    }
    // Reached only by a value outside the enumeration; it also gives the function a result on
    // every path.
    return false;
}

// Picks the text by widget type. QAbstractButton covers both the push button and the check box,
// and its text() keeps the ampersand, which is why the table holds "&CALCULATE". Other widgets
// give an empty string.
QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

// Masks out the vertical part: a label aligned left and vertically centred comes back as plain
// AlignLeft and can be compared with expectedAlignment. Widgets without an alignment of their own
// count as left.
Qt::Alignment horizontalOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->alignment() & Qt::AlignHorizontal_Mask;
    return Qt::AlignLeft;
}

Qt::Alignment expectedAlignment(form3_layout::TextAlign align) {
    switch (align) {
        case form3_layout::TextAlign::Centre:
            return Qt::AlignHCenter;
        case form3_layout::TextAlign::Right:
            return Qt::AlignRight;
        case form3_layout::TextAlign::Left:
            // Left shares the final return, which also serves a value outside the enumeration.
            break;
    }
    return Qt::AlignLeft;
}

TEST_F(Form3Test, WindowHasItsTitleAndSize) {
    Form3* form = shownForm();
    // The leading space is part of the expected title.
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" TAVCondenser"));
    EXPECT_EQ(form->size(), QSize(tav::ui::twipsToPixels(11835), tav::ui::twipsToPixels(5940)));
}

namespace form3_layout {

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of its
// type, here form3_layout. Without it a failure would print the row as raw bytes.
void PrintTo(const ControlLayout& c, std::ostream* out) {
    *out << c.name.toString().toStdString();
}

void PrintTo(const BesideLabel& c, std::ostream* out) {
    *out << c.name.toString().toStdString();
}

}  // namespace form3_layout

// Combines the fixture with one table row, so each control is its own test with a freshly loaded
// form and one misplaced control does not hide the others.
class Form3Control : public Form3Test,
                     public ::testing::WithParamInterface<form3_layout::ControlLayout> {};

TEST_P(Form3Control, HasItsKindCaptionPlaceAndFont) {
    const form3_layout::ControlLayout& c = GetParam();
    Form3* form = shownForm();
    const QString name = c.name.toString();
    const QWidget* w = form->control<QWidget>(name);
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(hasKind(w, c.kind));
    // The list captions are their items, filled at load.
    if (!qobject_cast<const QComboBox*>(w) && name != u"TxtTD") {
        // Compared after loading, so TxtCapCon and TxtConTemp must still hold their initial 70 and
        // 45. For the check box this requires an empty text, its caption being the separate
        // Label5.
        EXPECT_EQ(captionOf(w), c.caption.toString());
    }
    // Exact pixel equality: the expected rectangle goes through the program's own twips
    // conversion, so rounding is the same on both sides as long as the form uses twipsRect too.
    EXPECT_EQ(w->geometry(), tav::ui::twipsRect(c.left, c.top, c.width, c.height));
    EXPECT_EQ(horizontalOf(w), expectedAlignment(c.align));
    // The button alone uses the larger size. Both are whole numbers, so comparing them as doubles
    // is exact.
    const double points = name == u"Command3" ? 18.0 : 12.0;
    EXPECT_EQ(w->font().pointSizeF(), points);
    EXPECT_TRUE(w->font().bold());
    // QFont::family() gives the requested family, not the one the system substitutes, so the test
    // does not depend on the font being installed.
    EXPECT_EQ(w->font().family(), QStringLiteral("MS Sans Serif"));
}

INSTANTIATE_TEST_SUITE_P(Controls, Form3Control, ::testing::ValuesIn(form3_layout::kControls),
                         tav::test::PrintedName());

class Form3UnitLabel : public Form3Test,
                       public ::testing::WithParamInterface<form3_layout::BesideLabel> {};

TEST_P(Form3UnitLabel, SitsBesideItsBoxOrList) {
    const form3_layout::BesideLabel& beside = GetParam();
    Form3* form = shownForm();
    const auto* label = form->control<QLabel>(beside.name.toString());
    const QWidget* partner = form->control<QWidget>(beside.partner.toString());
    ASSERT_NE(label, nullptr);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(label->text(), beside.caption.toString());
    // QRect::right() is left + width - 1, so a partner at 100 with width 50 gives 149 and a label
    // starting at 150, touching it, still passes.
    EXPECT_GT(label->x(), partner->geometry().right());
    EXPECT_EQ(label->y(), partner->y());
}

INSTANTIATE_TEST_SUITE_P(Labels, Form3UnitLabel, ::testing::ValuesIn(form3_layout::kBesideLabels),
                         tav::test::PrintedName());

// Label6 follows TxtCapCon, which ends at 4080 + 855 = 4935 twips, while the line stands at 5520.
// That leaves 585 twips for the gap and the unit, so a wider font or caption could run into the
// line.
TEST_F(Form3Test, LeftHalfEndsAtTheDividingLine) {
    Form3* form = shownForm();
    EXPECT_LE(form->control<QLabel>(QStringLiteral("Label6"))->geometry().right(),
              tav::ui::twipsToPixels(5520));
}

TEST_F(Form3Test, LinePicturesAndColoursAreThoseOfTheScreen) {
    Form3* form = shownForm();
    const auto* line = form->control<QFrame>(QStringLiteral("Line1"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine);
    EXPECT_EQ(line->x(), tav::ui::twipsToPixels(5520));
    EXPECT_EQ(line->y(), tav::ui::twipsToPixels(960));
    // The ends are subtracted in twips and converted once, 3720 in total; converting each end
    // first could round to a different height.
    EXPECT_EQ(line->height(), tav::ui::twipsToPixels(4680 - 960));

    const struct {
        // The rectangle is in twips and only carries left, top, width and height to twipsRect. The
        // flag says whether the picture is scaled to its label or drawn at its own size.
        const char* name;
        QRect twips;
        bool stretched;
    } pictures[] = {{"Image1", {720, 240, 2175, 1215}, true},
                    {"Image2", {240, 3720, 2250, 1845}, false}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const auto* image = form->control<QLabel>(QString::fromLatin1(p.name));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(),
                  tav::ui::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
        // A null pixmap would mean that the picture was not loaded, which the geometry check alone
        // would not notice.
        EXPECT_FALSE(image->pixmap().isNull());
        EXPECT_EQ(image->hasScaledContents(), p.stretched);
    }

    // The form's colour and the check box's below differ by 2 in blue, 130 against 128, so one
    // shared constant for both would fail here.
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(255, 192, 130));
    EXPECT_TRUE(form->autoFillBackground());
    const auto* model = find<QCheckBox>("Model");
    EXPECT_EQ(model->palette().color(QPalette::Window), QColor(255, 192, 128));
    // A child widget paints its palette's window colour only with autoFillBackground on, so the
    // colour check needs this one beside it.
    EXPECT_TRUE(model->autoFillBackground());
    EXPECT_TRUE(model->text().isEmpty());
    // Unfilled, so the form's own background shows through behind the caption.
    EXPECT_FALSE(find<QLabel>("Label5")->autoFillBackground());
    // The TD is a result: the program writes it and the user can't type over it. Its dark
    // background is taken from the application palette, so it follows the style in use.
    EXPECT_TRUE(box("TxtTD")->isReadOnly());
    EXPECT_EQ(box("TxtTD")->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Dark));
    // Single-unit mode is off after loading, and the two lists it uses stay disabled until it is
    // switched on.
    EXPECT_FALSE(list("ComModel")->isEnabled());
    EXPECT_FALSE(list("ComCurrent")->isEnabled());
}

// ---- load step and TD display ------------------------------------------------------------------

TEST_F(Form3Test, LoadFillsTheListsAndShowsTdTen) {
    shownForm();
    QStringList ambients;
    // Both ends are included, so the list has 26 entries, from 25 to 50.
    for (int t = 25; t <= 50; ++t) ambients.append(QString::number(t));
    const struct {
        const char* list;
        QStringList items;
        const char* selected;
    } lists[] = {
        {"ComPow", {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")}, "50 Hz"},
        {"ComRefCon",
         {QStringLiteral("R134a"), QStringLiteral("R507"), QStringLiteral("R22"),
          QStringLiteral("R404A"), QStringLiteral("R407C")},
         "R404A"},
        {"ComFin",
         {QStringLiteral("Aluminum Fin"), QStringLiteral("Blue Coated Fin"),
          QStringLiteral("Copper Fin")},
         "Aluminum Fin"},
        {"ComAti",
         {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
          QStringLiteral("300"), QStringLiteral("500")},
         "0"},
        {"ComAmbT", ambients, "35"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        // Order counts here, unlike the power supply checks, which sort first.
        EXPECT_EQ(items(list(l.list)), l.items);
        EXPECT_EQ(list(l.list)->currentText(), QString::fromLatin1(l.selected));
    }
    EXPECT_EQ(box("TxtCapCon")->text(), QStringLiteral("70"));
    EXPECT_EQ(box("TxtConTemp")->text(), QStringLiteral("45"));
    // Follows from the two defaults: condensing 45 less ambient 35.
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("10"));
    EXPECT_EQ(published("Amb"), QVariant(35));
    EXPECT_EQ(published("C"), QVariant(45));
    EXPECT_EQ(published("modeltest"), QVariant(0));
    EXPECT_EQ(published("F2"), QVariant(0));
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

// Inputs and expected TD, which is condensing less ambient: 52 typed at ambient 40 gives 12, and
// 30 at 35 gives -5. The display takes values outside the range that Calculate accepts.
struct AmbientCase {
    const char* ambient;
    const char* typed;
    const char* td;
};

void PrintTo(const AmbientCase& c, std::ostream* out) {
    *out << "ambient " << c.ambient << " condensing \"" << c.typed << "\"";
}

class Form3AmbientTd : public Form3Test, public ::testing::WithParamInterface<AmbientCase> {};

TEST_P(Form3AmbientTd, FollowsTheAmbientChoiceAndTheTypedCondensingTemperature) {
    const AmbientCase& c = GetParam();
    shownForm();
    choose("ComAmbT", QString::fromLatin1(c.ambient));
    // Typed after the ambient choice, so the final TD must use both new values. In the case with
    // empty text the last readable 45 still counts, so ambient 25 gives 20: the ambient choice
    // alone recomputes the TD.
    typeCondensing(QString::fromLatin1(c.typed));
    EXPECT_EQ(box("TxtTD")->text(), QString::fromLatin1(c.td));
    EXPECT_EQ(published("Amb"), QVariant(QString::fromLatin1(c.ambient).toInt()));
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3AmbientTd,
                         ::testing::Values(AmbientCase{"35", "40", "5"},
                                           AmbientCase{"35", "30", "-5"},
                                           AmbientCase{"40", "52", "12"},
                                           AmbientCase{"50", "45", "-5"},
                                           AmbientCase{"25", "", "20"}),
                         tav::test::PrintedName());

// 48 less ambient 35 gives 13. Clearing the box offers no number, so the TD and the published
// value stay as they were instead of dropping to zero.
TEST_F(Form3Test, ClearedCondensingTemperatureKeepsTheLastTd) {
    shownForm();
    typeCondensing(QStringLiteral("48"));
    ASSERT_EQ(box("TxtTD")->text(), QStringLiteral("13"));
    typeCondensing(QString());
    EXPECT_EQ(box("TxtConTemp")->text(), QString());
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("13"));
    EXPECT_EQ(published("C"), QVariant(48));
}

// ---- key filter ---------------------------------------------------------------------------------

struct TypedCase {
    const char* typed;
    const char* remains;
    const char* td;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << '"' << c.typed << "\" leaves \"" << c.remains << '"';
}

class Form3TypedCondensing : public Form3Test, public ::testing::WithParamInterface<TypedCase> {};

// Each key is released before the next is pressed, so a non-digit is gone before the next
// character arrives: "4a1" goes 4, 4a, 4, 41 and gives TD 6. With "x" nothing is left to read, so
// the TD of the loaded 45 stays at 10.
TEST_P(Form3TypedCondensing, NonDigitsDisappearWhenTheKeyIsReleased) {
    const TypedCase& c = GetParam();
    shownForm();
    typeCondensing(QString::fromLatin1(c.typed));
    EXPECT_EQ(box("TxtConTemp")->text(), QString::fromLatin1(c.remains));
    EXPECT_EQ(box("TxtTD")->text(), QString::fromLatin1(c.td));
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3TypedCondensing,
                         ::testing::Values(TypedCase{"45.", "45", "10"},
                                           TypedCase{"4a1", "41", "6"}, TypedCase{"-40", "40", "5"},
                                           TypedCase{"x", "", "10"}, TypedCase{"5 0", "50", "15"}),
                         tav::test::PrintedName());

TEST_F(Form3Test, NonDigitShowsUntilReleaseThenTheLastCharacterGoesAndTheCaretEnds) {
    // Pinned to English so that the point is a decimal mark and ".45" reads as a number.
    const tav::test::ScopedLocale locale(tav::test::english());
    shownForm();
    QLineEdit* edit = box("TxtConTemp");
    typeCondensing(QStringLiteral("45"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Press and release are sent apart to see the state between them: the character is in the box
    // and already counted in the TD before the filter acts on release.
    QTest::keyPress(edit, Qt::Key_Period, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QStringLiteral(".45"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("-35"));  // ".45" reads as 0.45, rounded to 0
    QTest::keyRelease(edit, Qt::Key_Period, Qt::NoModifier);
    // the last character goes, not the typed one
    EXPECT_EQ(edit->text(), QStringLiteral(".4"));
    // The caret started at the front, so finding it at 2, the length of ".4", shows that the
    // filter moves it to the end.
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(Form3Test, DigitsAndEditingKeysAreNotFiltered) {
    shownForm();
    QLineEdit* edit = box("TxtConTemp");
    typeCondensing(QStringLiteral("451"));
    // Backspace must cost one character only. Were its release filtered like a letter, "451" would
    // end as "4" instead of "45".
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("10"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Removes the 4 in front, leaving 5, and the TD follows to 5 - 35 = -30, so edits other than
    // typing also update it.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("-30"));
}

// Text pasted whole, and the TD it must lead to at the default ambient of 35.
struct PastedCase {
    const char* pasted;
    const char* td;
};

void PrintTo(const PastedCase& c, std::ostream* out) {
    *out << '"' << c.pasted << '"';
}

class Form3PastedCondensing : public Form3Test, public ::testing::WithParamInterface<PastedCase> {};

TEST_P(Form3PastedCondensing, IsNotFiltered) {
    const tav::test::ScopedLocale locale(tav::test::english());
    shownForm();
    QLineEdit* edit = box("TxtConTemp");
    QGuiApplication::clipboard()->setText(QString::fromLatin1(GetParam().pasted));
    edit->selectAll();
    // Called directly, so no key is released and the filter has nothing to react to. A fraction
    // can therefore reach the box and is rounded to a whole number: 40.6 counts as 41, giving 6,
    // and 44.5 as 44, giving 9, since a half goes to the even neighbour.
    edit->paste();
    EXPECT_EQ(edit->text(), QString::fromLatin1(GetParam().pasted));
    EXPECT_EQ(box("TxtTD")->text(), QString::fromLatin1(GetParam().td));
}

// "abc" reads as no number: the TD of the default 45 stays.
INSTANTIATE_TEST_SUITE_P(Cases, Form3PastedCondensing,
                         ::testing::Values(PastedCase{"40.6", "6"}, PastedCase{"abc", "10"},
                                           PastedCase{"44.5", "9"}),
                         tav::test::PrintedName());

TEST_F(Form3Test, PastingWithTheKeyboardShortcutKeepsEveryCharacter) {
    shownForm();
    QLineEdit* edit = box("TxtConTemp");
    QGuiApplication::clipboard()->setText(QStringLiteral("47"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // V is not a digit, so filtering its release would cut the pasted "47" to "4"; the Ctrl
    // modifier has to exempt it.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("47"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("12"));
}

// Keys held with Alt, Meta or AltGr (Ctrl+Alt) type their character into the box, so it goes
// when the key is released; Ctrl and Ctrl+Shift keys are commands and cost no character.
struct ModifiedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ModifiedKey& c, std::ostream* out) {
    *out << c.name;
}

// One expected result covers both kinds of key. With Alt+X a filter that does nothing would leave
// "45x"; with Ctrl+A a filter that does too much would leave "4".
class Form3ModifiedKey : public Form3Test, public ::testing::WithParamInterface<ModifiedKey> {};

TEST_P(Form3ModifiedKey, IsFilteredWhenItTypesACharacter) {
    shownForm();
    QLineEdit* edit = box("TxtConTemp");
    typeCondensing(QStringLiteral("45"));
    QTest::keyClick(edit, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("10"));
}

INSTANTIATE_TEST_SUITE_P(Keys, Form3ModifiedKey,
                         ::testing::Values(ModifiedKey{"AltX", Qt::Key_X, Qt::AltModifier},
                                           ModifiedKey{"AltGrX", Qt::Key_X,
                                                       Qt::ControlModifier | Qt::AltModifier},
                                           ModifiedKey{"MetaX", Qt::Key_X, Qt::MetaModifier},
                                           ModifiedKey{"CtrlA", Qt::Key_A, Qt::ControlModifier},
                                           ModifiedKey{"CtrlShiftZ", Qt::Key_Z,
                                                       Qt::ControlModifier | Qt::ShiftModifier}),
                         tav::test::CaseName());

TEST_F(Form3Test, CommaDecimalLocaleReadsPastedCondensingTemperature) {
    const tav::test::ScopedLocale locale(tav::test::german());
    shownForm();
    // 45.5 lies halfway and goes to the even 46, so the TD is 46 - 35 = 11. setText() sends no
    // keys, which keeps the comma out of the filter's reach.
    box("TxtConTemp")->setText(QStringLiteral("45,5"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("11"));
    box("TxtConTemp")->setText(QStringLiteral("40.6"));  // no number here: C stays 46
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("11"));
}

// ---- single-unit mode ---------------------------------------------------------------------------

TEST_F(Form3Test, SingleUnitModeListsModelsAndTheirPowerSupplies) {
    shownForm();
    clickLabel5();
    EXPECT_TRUE(find<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(published("modeltest"), QVariant(1));
    QComboBox* models = list("ComModel");
    QComboBox* supplies = list("ComCurrent");
    EXPECT_TRUE(models->isEnabled());
    EXPECT_TRUE(supplies->isEnabled());
    // The five usable catalogue rows of TA-090 and TC-110 and more collapse to distinct names in
    // order, without the blank one. The first becomes current, and its supplies are listed at once
    // for the selected 50 Hz.
    EXPECT_EQ(items(models), (QStringList{QStringLiteral("TA-090"), QStringLiteral("TC-110"),
                                          QStringLiteral("TX'Q")}));
    EXPECT_EQ(models->currentText(), QStringLiteral("TA-090"));
    EXPECT_EQ(items(supplies), QStringList{QStringLiteral("1Ph-230V-50Hz")});
    EXPECT_EQ(supplies->currentText(), QStringLiteral("1Ph-230V-50Hz"));

    // Supplies are narrowed by model and by frequency, each list here written in sorted order to
    // match the sorted items. TA-090's repeated row was already seen to appear once above, and
    // TX'Q at 60 Hz shows that no match gives an empty list, not an error.
    const struct {
        const char* model;
        const char* power;
        QStringList supplies;
    } cases[] = {
        {"TC-110", "50 Hz", {QStringLiteral("1Ph-230V-50Hz"), QStringLiteral("3Ph-400V-50Hz")}},
        {"TC-110", "60 Hz", {QStringLiteral("3Ph-460V-60Hz")}},
        {"TA-090", "60 Hz", {QStringLiteral("1Ph-220V-60Hz")}},
        {"TX'Q", "60 Hz", {}},
        {"TX'Q", "50 Hz", {QStringLiteral("3Ph-400V-50Hz")}},  // the quote is data, not SQL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.power);
        choose("ComModel", QString::fromUtf8(c.model));
        // The frequency carries over from the previous case, so the supplies are checked only
        // after both choices are made.
        choose("ComPow", QString::fromLatin1(c.power));
        EXPECT_EQ(sorted(items(supplies)), c.supplies);
    }
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

TEST_F(Form3Test, DroppingDownTheModelListEmptiesThePowerSupplies) {
    shownForm();
    clickLabel5();
    QComboBox* models = list("ComModel");
    // Makes sure there is something to empty; otherwise the zero below would prove nothing.
    ASSERT_EQ(list("ComCurrent")->count(), 1);
    models->showPopup();
    EXPECT_EQ(list("ComCurrent")->count(), 0);
    models->hidePopup();
    // The current index does not change here, so the refill has to hang on activated(), not on a
    // change of index. Without that, reopening the list and keeping the model would leave the
    // supplies empty.
    choose("ComModel", QStringLiteral("TA-090"));  // the same model again fills the list again
    EXPECT_EQ(list("ComCurrent")->count(), 1);
}

TEST_F(Form3Test, SecondClickEmptiesAndDisablesTheLists) {
    shownForm();
    clickLabel5();
    clickLabel5();
    EXPECT_FALSE(find<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(published("modeltest"), QVariant(0));
    for (const char* name : {"ComModel", "ComCurrent"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(list(name)->count(), 0);
        // Checked apart from the item count because ComCurrent is editable and can hold text that
        // is not an item.
        EXPECT_EQ(list(name)->currentText(), QString());
        EXPECT_FALSE(list(name)->isEnabled());
    }
    // With the mode off a change of frequency asks the database nothing.
    choose("ComPow", QStringLiteral("60 Hz"));
    EXPECT_EQ(list("ComCurrent")->count(), 0);
}

// A double-click on the caption is one click followed by a double-click: the mode goes on once,
// and the next single click turns it off again.
TEST_F(Form3Test, DoubleClickOnTheCaptionIsOneClick) {
    shownForm();
    QLabel* caption = find<QLabel>("Label5");
    // What the caption receives from a double-click: press, release, double-click, release.
    QTest::mouseClick(caption, Qt::LeftButton);
    QTest::mouseDClick(caption, Qt::LeftButton);
    QTest::mouseRelease(caption, Qt::LeftButton);
    EXPECT_TRUE(find<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(published("modeltest"), QVariant(1));
    // Three is the count after one switch-on: a second toggle would leave none, and filling twice
    // without clearing would leave six.
    EXPECT_EQ(list("ComModel")->count(), 3);
    clickLabel5();
    EXPECT_EQ(published("modeltest"), QVariant(0));
}

// A readable table without a usable model is not an error: no message appears and the mode stays
// on, in contrast to the database failures below, which switch it off again.
TEST_F(Form3Test, EmptyModelListLeavesTheModeOnWithEmptyLists) {
    // Replaces the SetUp catalogue before the form is shown, so the screen meets just this
    // database.
    useDatabase(
        QStringLiteral("CREATE TABLE Condenser (Model TEXT, FanCurrent TEXT);\n"
                       "INSERT INTO Condenser VALUES ('', '3Ph-400V-50Hz')"));
    shownForm();
    clickLabel5();
    EXPECT_EQ(published("modeltest"), QVariant(1));
    EXPECT_EQ(list("ComModel")->count(), 0);
    EXPECT_EQ(list("ComCurrent")->count(), 0);
    EXPECT_TRUE(list("ComModel")->isEnabled());
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

struct FailureCase {
    const char* name;
    const char* sql;  // nullptr: no database file at all
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Form3DatabaseFailure : public Form3Test, public ::testing::WithParamInterface<FailureCase> {};

// Covers a failure before any model is read and one halfway. In the second case the table has a
// model but no FanCurrent column, so the model list can be read and the supply query fails; the
// model list must then be emptied again.
TEST_P(Form3DatabaseFailure, IsShownAndReturnsToNormalMode) {
    if (GetParam().sql)
        useDatabase(QString::fromLatin1(GetParam().sql));
    else
        tav::databaseSettings::setLocation(m_folder.filePath(QStringLiteral("absent.db")));
    shownForm();
    clickLabel5();
    // Exactly one message, even though switching on involves more than one query. Fatal, because
    // front() needs an element.
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().front().contains(QStringLiteral("product database")));
    EXPECT_FALSE(find<QCheckBox>("Model")->isChecked());
    EXPECT_EQ(published("modeltest"), QVariant(0));
    EXPECT_EQ(list("ComModel")->count(), 0);
    EXPECT_FALSE(list("ComModel")->isEnabled());
    EXPECT_FALSE(list("ComCurrent")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3DatabaseFailure,
                         ::testing::Values(FailureCase{"MissingFile", nullptr},
                                           FailureCase{"PowerSupplyQueryFails",
                                                       "CREATE TABLE Condenser (Model TEXT);\n"
                                                       "INSERT INTO Condenser VALUES ('TC-110')"}),
                         tav::test::CaseName());

// ---- Calculate and the hand-over
// -----------------------------------------------------------------

struct HandOverCase {
    const char* name;
    bool singleUnit;
    const char* condensing;
    const char* capacity;
    const char* opened;  // nullptr: the screen stays
    QStringList messages;
};

void PrintTo(const HandOverCase& c, std::ostream* out) {
    *out << c.name;
}

class Form3HandOver : public Form3Test, public ::testing::WithParamInterface<HandOverCase> {};

// Shared by the table and later tests. The cases around it show 16 accepted (condensing 51 at
// ambient 35) and both 17 and 5 reported.
const QString kTdError = QStringLiteral("TD must be between 6 - 16");
const QString kCapacityError = QStringLiteral("Please enter the condenser capacity as a number.");

TEST_P(Form3HandOver, OpensTheNextScreenOrStays) {
    const HandOverCase& c = GetParam();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Starts at 1 so that both outcomes can be told apart: a hand-over must set it to 0, and a
    // refusal must leave the 1 untouched.
    registry.setValue(QStringLiteral("Form2"), QStringLiteral("F2"), 1);
    shownForm();
    if (c.singleUnit)
        clickLabel5();
    typeCondensing(QString::fromLatin1(c.condensing));
    // Set directly, as the key filter tested above concerns the condensing box; "70kW" and an
    // empty text arrive here as they stand.
    box("TxtCapCon")->setText(QString::fromLatin1(c.capacity));
    calculate();

    EXPECT_EQ(m_messages.texts(), c.messages);
    if (c.opened) {
        EXPECT_EQ(registry.state(QString::fromLatin1(c.opened)), State::Visible);
        // Hidden, not unloaded: the form's published values remain readable for the screen that
        // opens.
        EXPECT_EQ(registry.state(QStringLiteral("Form3")), State::Hidden);
        EXPECT_EQ(published("F2"), QVariant(2));
        EXPECT_EQ(registry.value(QStringLiteral("Form2"), QStringLiteral("F2")), QVariant(0));
    } else {
        EXPECT_EQ(registry.state(QStringLiteral("Form3")), State::Visible);
        // NotLoaded rather than merely hidden shows that no attempt was made to open either
        // follow-up screen.
        EXPECT_EQ(registry.state(QStringLiteral("Form5")), State::NotLoaded);
        EXPECT_EQ(registry.state(QStringLiteral("Form6")), State::NotLoaded);
        EXPECT_EQ(published("F2"), QVariant(0));
        EXPECT_EQ(registry.value(QStringLiteral("Form2"), QStringLiteral("F2")), QVariant(1));
    }
}

// An out-of-range TD stops normal mode, but in single-unit mode it is only reported and Form5
// opens anyway. An unreadable capacity stops both modes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form3HandOver,
    ::testing::Values(HandOverCase{"defaults", false, "45", "70", "Form6", {}},
                      HandOverCase{"td16", false, "51", "70", "Form6", {}},
                      HandOverCase{"td17", false, "52", "70", nullptr, {kTdError}},
                      HandOverCase{"td5", false, "40", "70", nullptr, {kTdError}},
                      HandOverCase{"capacity_text", false, "45", "70kW", nullptr, {kCapacityError}},
                      HandOverCase{"single_unit", true, "45", "70", "Form5", {}},
                      HandOverCase{"single_unit_td5", true, "40", "70", "Form5", {kTdError}},
                      HandOverCase{
                          "single_unit_capacity_text", true, "45", "", nullptr, {kCapacityError}}),
    tav::test::CaseName());

// The window is still worked out from the capacity, 70 x 1.3 = 91, while the factor is published
// as 0 because TD 5 is out of range. A reader of HeatResult must therefore expect zero.
TEST_F(Form3Test, SingleUnitWithTdFiveOpensTheDataSheetWithFactorZero) {
    shownForm();
    clickLabel5();
    typeCondensing(QStringLiteral("40"));
    calculate();
    EXPECT_EQ(m_messages.texts(), QStringList{kTdError});
    EXPECT_EQ(ScreenRegistry::instance().state(QStringLiteral("Form5")), State::Visible);
    EXPECT_EQ(published("HeatResult"), QVariant(0.0));
    EXPECT_EQ(published("HeatMax"), QVariant(91.0));
}

// Inputs and results are kept as text, so the number format is tested along with the arithmetic;
// with the german flag set, capacity and expected results use a decimal comma.
struct ExampleCase {
    const char* name;
    bool german;
    const char* altitude;
    const char* condensing;
    const char* ambient;
    const char* refrigerant;
    const char* fin;
    const char* capacity;
    const char* heatResult;
    const char* heatMax;
    const char* heatMin;
};

void PrintTo(const ExampleCase& c, std::ostream* out) {
    *out << c.name;
}

class Form3Example : public Form3Test, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(Form3Example, PublishesFactorAndWindow) {
    const ExampleCase& c = GetParam();
    // In place before the form loads and until the results are turned into text, so reading and
    // writing use the same decimal mark.
    const tav::test::ScopedLocale locale(c.german ? tav::test::german() : tav::test::english());
    shownForm();
    choose("ComAti", QString::fromLatin1(c.altitude));
    choose("ComAmbT", QString::fromLatin1(c.ambient));
    typeCondensing(QString::fromLatin1(c.condensing));
    choose("ComRefCon", QString::fromLatin1(c.refrigerant));
    choose("ComFin", QString::fromLatin1(c.fin));
    box("TxtCapCon")->setText(QString::fromLatin1(c.capacity));
    calculate();

    // Fatal, since a message means the run was refused and the values below would be those of no
    // calculation; the texts are joined into the failure output.
    ASSERT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'|').toStdString();
    EXPECT_EQ(tav::numberToText(published("HeatResult").toDouble()),
              QString::fromLatin1(c.heatResult));
    // The window runs from 0.9 to 1.3 times the capacity: 55.5 gives 49.95 and 72.15, and 70 gives
    // 63 and 91.
    EXPECT_EQ(tav::numberToText(published("HeatMax").toDouble()), QString::fromLatin1(c.heatMax));
    EXPECT_EQ(tav::numberToText(published("HeatMin").toDouble()), QString::fromLatin1(c.heatMin));
    Form3* form = ScreenRegistry::instance().get<Form3>(QStringLiteral("Form3"));
    // The accessor and the published property must agree exactly, so no tolerance is used.
    EXPECT_EQ(form->HeatResult(), published("HeatResult").toDouble());
    EXPECT_EQ(form->F2(), 2);
}

// The digits matter: 1.01300001144409 is what 1.013 becomes in single precision. Moving the
// calculation to double precision would print 1.013 and fail these cases. The German case repeats
// the copper case with commas and must give the same numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form3Example,
    ::testing::Values(ExampleCase{"defaults", false, "0", "45", "35", "R404A", "Aluminum Fin", "70",
                                  "1.01300001144409", "91", "63"},
                      ExampleCase{"copper_r134a", false, "100", "52", "40", "R134a", "Copper Fin",
                                  "55.5", "1.14996394561698", "72.15", "49.95"},
                      ExampleCase{"copper_r134a_de", true, "100", "52", "40", "R134a", "Copper Fin",
                                  "55,5", "1,14996394561698", "72,15", "49,95"}),
    tav::test::CaseName());

// Calculate under every regional format: the defaults, and a duty typed in the format's own form
// (its digits and separators), give the factor and window they give under en_US and open the
// list.
class Form3RegionalCalculate : public Form3Test,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(Form3RegionalCalculate, GivesTheFactorAndWindowOfEnglish) {
    const QLocale regional(QString::fromLatin1(GetParam()));
    // Set before the form is shown, so loading the defaults is tested under this format as well.
    const tav::test::ScopedLocale locale(regional);
    shownForm();
    calculate();
    ASSERT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'|').toStdString();
    EXPECT_EQ(published("HeatMax"), QVariant(91.0));
    EXPECT_EQ(published("HeatMin"), QVariant(63.0));

    // The first run handed over and hid the form, so it is shown again for the second, which also
    // proves that a repeat run works.
    ScreenRegistry::instance().show(QStringLiteral("Form3"));
    choose("ComAti", QStringLiteral("100"));
    choose("ComAmbT", QStringLiteral("40"));
    QLineEdit* condensing = box("TxtConTemp");
    condensing->clear();
    for (const QChar c : regional.toString(52))  // one key each, in the format's own digits
        QTest::sendKeyEvent(QTest::Click, condensing, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("12"));  // the program writes ASCII digits
    choose("ComRefCon", QStringLiteral("R134a"));
    choose("ComFin", QStringLiteral("Copper Fin"));
    // Written by the locale itself, so the decimal mark and digits are those a user of that format
    // would type.
    box("TxtCapCon")->setText(regional.toString(55.5));
    calculate();
    ASSERT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'|').toStdString();
    // Nested inside the regional one so that results print with a point. It is made after the
    // calculation, which must run under the regional format, and is destroyed first.
    const tav::test::ScopedLocale english(tav::test::english());
    EXPECT_EQ(tav::numberToText(published("HeatResult").toDouble()),
              QStringLiteral("1.14996394561698"));
    EXPECT_EQ(tav::numberToText(published("HeatMax").toDouble()), QStringLiteral("72.15"));
    EXPECT_EQ(tav::numberToText(published("HeatMin").toDouble()), QStringLiteral("49.95"));
    EXPECT_EQ(ScreenRegistry::instance().state(QStringLiteral("Form6")), State::Visible);
}

INSTANTIATE_TEST_SUITE_P(Formats, Form3RegionalCalculate,
                         ::testing::ValuesIn(tav::test::kRegionalFormats), tav::test::FormatName());

// The first run gives the window of 70, with 91 at the top. The second fails on the capacity and
// must not overwrite it, yet its R134a factor replaces the 1.013 of the first run, so factor and
// window then stem from different runs.
TEST_F(Form3Test, UnreadableCapacityKeepsTheLastWindow) {
    shownForm();
    calculate();
    ScreenRegistry::instance().show(QStringLiteral("Form3"));
    box("TxtCapCon")->setText(QStringLiteral("lots"));
    choose("ComRefCon", QStringLiteral("R134a"));
    calculate();
    EXPECT_EQ(m_messages.texts(), QStringList{kCapacityError});
    EXPECT_EQ(published("HeatMax"), QVariant(91.0));
    // The factor of this run (R134a) is published all the same.
    EXPECT_EQ(tav::numberToText(published("HeatResult").toDouble(), tav::test::english()),
              QStringLiteral("0.931960027434826"));
}

// An empty or unreadable condensing temperature would leave a stale TD beside it: Calculate
// names the box instead, puts the user there and shows no TD.
struct UnreadableCondensingCase {
    const char* name;
    bool german;
    const char* text;  // pasted, as the key filter lets only digits be typed
    const char* message;
};

void PrintTo(const UnreadableCondensingCase& c, std::ostream* out) {
    *out << c.name;
}

class Form3UnreadableCondensing : public Form3Test,
                                  public ::testing::WithParamInterface<UnreadableCondensingCase> {};

TEST_P(Form3UnreadableCondensing, CalculateNamesTheBoxAndPutsTheUserThere) {
    const UnreadableCondensingCase& c = GetParam();
    const tav::test::ScopedLocale locale(c.german ? tav::test::german() : tav::test::english());
    Form3* form = shownForm();
    box("TxtConTemp")->setText(QString::fromUtf8(c.text));
    // Shows the stale TD that Calculate has to replace; 10 lies in the accepted range, so checking
    // the TD alone would let the run through.
    ASSERT_EQ(box("TxtTD")->text(), QStringLiteral("10"));  // kept from the last whole number
    calculate();
    EXPECT_EQ(m_messages.texts(), QStringList{QString::fromUtf8(c.message)});
    // focusWidget() gives the form's own focus child, which holds even when the window is not the
    // active one.
    EXPECT_EQ(form->focusWidget(), box("TxtConTemp"));
    EXPECT_EQ(box("TxtTD")->text(), QStringLiteral("N/A"));
    EXPECT_EQ(form->F2(), 0);
    EXPECT_EQ(ScreenRegistry::instance().state(QStringLiteral("Form3")), State::Visible);
    // Form6 is where the same defaults lead when the condensing temperature can be read.
    EXPECT_EQ(ScreenRegistry::instance().state(QStringLiteral("Form6")), State::NotLoaded);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Form3UnreadableCondensing,
    ::testing::Values(
        UnreadableCondensingCase{"Empty", false, "",
                                 "The condensing temperature \"\" is not a number."},
        UnreadableCondensingCase{"Letters", false, "abc",
                                 "The condensing temperature \"abc\" is not a number."},
        UnreadableCondensingCase{"PointDecimalInGerman", true, "45.5",
                                 "The condensing temperature \"45.5\" is not a number."}),
    tav::test::CaseName());

// ---- published values and unload
// -----------------------------------------------------------------

TEST_F(Form3Test, OtherScreensClearTheFlagByName) {
    shownForm();
    calculate();
    ASSERT_EQ(published("F2"), QVariant(2));
    // Written through the registry by name, with no access to the Form3 class, while the form
    // itself is hidden.
    ScreenRegistry::instance().setValue(QStringLiteral("Form3"), QStringLiteral("F2"), 0);
    EXPECT_EQ(published("F2"), QVariant(0));
    // The types are part of what other screens rely on: a factor published as text or an ambient
    // as double would fail here even if it converted to the right number.
    EXPECT_EQ(published("HeatResult").typeId(), QMetaType::Double);
    EXPECT_EQ(published("Amb").typeId(), QMetaType::Int);
}

// Closing unloads the form, while Calculate only hides it. The pointer is not used after close(),
// and the outcome is read from the registry.
TEST_F(Form3Test, ClosingTheWindowShowsTheMainMenu) {
    Form3* form = shownForm();
    form->close();
    ScreenRegistry& registry = ScreenRegistry::instance();
    EXPECT_EQ(registry.state(QStringLiteral("Form1")), State::Visible);
    EXPECT_EQ(registry.state(QStringLiteral("Form3")), State::NotLoaded);
}

}  // namespace

// Inputs given as a value land in the controls as a user's choices would (the TD follows, the
// model list follows the power supply), and the screen publishes them back unchanged.
TEST_F(Form3Test, EnteredInputsArePublishedBackAsEntered) {
    Form3* form = shownForm();
    // td is left unset, since the screen derives it; the expected value is filled in further down.
    tav::condenser::CondenserEntry entry;
    entry.capacity = QStringLiteral("85");
    entry.refrigerant = tav::condenser::refrigerants().constLast();
    entry.fin = tav::condenser::finMaterials().constLast();
    entry.condensing = QStringLiteral("48");
    entry.ambient = QStringLiteral("40");
    entry.altitude = tav::condenser::altitudes().at(2);
    // Together with the model below this differs from what switching the mode on selects, TA-090
    // at 50 Hz, so the lists have to be refilled for the entry before its fan current can be
    // found.
    entry.power = QStringLiteral("60 Hz");
    entry.singleUnitCalc = true;
    entry.model = QStringLiteral("TC-110");
    entry.fanCurrent = QStringLiteral("3Ph-460V-60Hz");

    // An empty string means that the inputs were accepted; a refusal returns its reason as text.
    EXPECT_EQ(form->enterInputs(entry), QString());

    // 48 less 40. Added only now, so the comparison shows that the form worked it out.
    entry.td = QStringLiteral("8");
    EXPECT_EQ(form->Inputs(), entry);
    EXPECT_EQ(published("Inputs").value<tav::condenser::CondenserEntry>(), entry);
    EXPECT_EQ(published("modeltest"), QVariant(1));
    // TC-110 has a single 60 Hz supply, so the list proves that both the model and the frequency
    // were applied.
    EXPECT_EQ(items(list("ComCurrent")), QStringList{QStringLiteral("3Ph-460V-60Hz")});
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

TEST_F(Form3Test, EnteredInputsNameAChoiceTheScreenDoesNotOffer) {
    Form3* form = shownForm();
    // Starts from the form's current inputs and changes what the case needs, so the returned text
    // can be traced to that change.
    const auto refused = [form](auto change) {
        tav::condenser::CondenserEntry entry = form->Inputs();
        change(entry);
        return form->enterInputs(entry);
    };
    EXPECT_EQ(refused([](auto& e) { e.refrigerant = QStringLiteral("R999"); }),
              QStringLiteral("the refrigerant \"R999\" is not offered on the input screen"));
    // One past the last ambient offered, 50.
    EXPECT_EQ(refused([](auto& e) { e.ambient = QStringLiteral("51"); }),
              QStringLiteral("the ambient \"51\" is not offered on the input screen"));
    EXPECT_EQ(refused([](auto& e) {
                  // The mode has to be on for the model to count, so this case changes two fields;
                  // TZ-1 is not in the catalogue.
                  e.singleUnitCalc = true;
                  e.model = QStringLiteral("TZ-1");
              }),
              QStringLiteral("the model \"TZ-1\" is not offered on the input screen"));
}
