// The data sheet on the real screens: list -> SELECT -> sheet -> Back, single-unit Calculate ->
// sheet -> Back, the close button, the discount box and the layout of the form.

#include "CondenserScreens.h"
#include "DatasheetScreens.h"
#include "EvaporatorScreens.h"
#include "Form5.h"
#include "Form6.h"
#include "NumberText.h"
#include "PlaceholderScreen.h"
#include "ProductDatabase.h"
#include "ScreenRegistry.h"
#include "SelectionScreens.h"
#include "SheetScreens.h"
#include "TestSupport.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tav {
namespace {

using State = ScreenRegistry::State;
using test::str;

// Fixture for the tests of the sheet. Its helpers look the screen up in the registry on each call,
// so they go on working after a sheet has been unloaded and a new one built; a Form5 pointer kept
// across Back would not.
class Form5Flow : public test::SheetScreens {
protected:
    // GoogleTest runs the most derived SetUp only, so the base's preparation has to be called by
    // hand, and first.
    void SetUp() override {
        test::SheetScreens::SetUp();
        // The picture of the one-fan TAV models; the others have none.
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(str("PICTURE")));
        // The size is read back from Image1 in the first test below; change both together.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // save picks the format from the file name and returns false when Qt has no JPEG writer at
        // hand; a fatal failure here keeps the test body from running.
        ASSERT_TRUE(picture.save(m_folder.filePath(str("PICTURE/TAV1F.jpg"))));
    }

    static Screen* screen(const char* name) { return registry().screen(str(name)); }

    // The control must exist: on reports a missing one but still returns the null pointer, and
    // text() is called on it at once.
    static QString label(const char* name) { return on<QLabel>("Form5", name)->text(); }
    // Asks whether the control would be seen once the sheet is, so the answer does not depend on
    // the window itself being on the screen.
    static bool shown(const char* name) { return on<QWidget>("Form5", name)->isVisibleTo(sheet()); }

    // In these tests F2 is 1 after the list of Form2, 2 after the list of Form3 and 0 once a
    // single-unit run is back on its input screen. toInt also gives 0 for a value that is absent
    // or no number, so an expected 0 does not tell those apart.
    static int flag(const char* screenName) {
        return registry().value(str(screenName), str("F2")).toInt();
    }

    // Single-unit mode on the input screen: the caption toggles the box; then the model.
    static void singleUnit(const char* input, const char* caption, const char* model) {
        registry().show(str(input));
        // The click goes to the caption, not to the check box, because the caption's own reaction
        // to the mouse is part of what is tried.
        QTest::mouseClick(on<QLabel>(input, caption), Qt::LeftButton);
        auto* models = on<QComboBox>(input, "ComModel");
        const int index = models->findText(str(model));
        // A fatal assertion leaves this helper only, the calling test runs on; it is also why the
        // helper must return void.
        ASSERT_GE(index, 0) << model;
        models->setCurrentIndex(index);
        // Selecting an entry from code does not raise activated, which Qt keeps for a user's
        // choice, so the signal is sent by hand.
        emit models->activated(index);
    }
};

TEST_F(Form5Flow, SelectOpensTheSheetOfTheChosenRowAndBackReturnsToTheList) {
    // Rows count from 0 and the cheapest model comes first, so row 1 is the L model of the
    // fixture.
    selectRow("Form2", 1);
    ASSERT_EQ(state("Form5"), State::Visible);
    EXPECT_EQ(state("Form6"), State::Hidden);
    EXPECT_EQ(sheet()->windowTitle(), str("TAV Selection Data"));
    EXPECT_EQ(label("Label1"), str("TAV3-035-1-13L"));
    // The fixture's Chiller 21 times 0.993 is 20.853, shown with two decimals.
    EXPECT_EQ(label("Label2"), str("20.85"));
    EXPECT_EQ(label("Label14"), str("0.98"));
    // The factor is read as the screen publishes it, a Currency inside a QVariant, and turned into
    // text to compare it without its type.
    EXPECT_EQ(numberToText(registry().value(str("Form5"), str("AirFactor")).value<Currency>()),
              str("2.02"));
    EXPECT_EQ(label("Label30"), str("20.0"));
    EXPECT_EQ(label("Label50"), str("1Ph-230V-50Hz"));
    EXPECT_FALSE(shown("lbldefrost"));
    EXPECT_FALSE(shown("Command2"));
    EXPECT_FALSE(on<QPushButton>("Form5", "Command2")->isEnabled());
    // The list gives the bare picture name; it matches the file saved in SetUp without its folder
    // and extension.
    EXPECT_EQ(list()->pic(), str("TAV1F"));
    // The label scales what it draws, but its pixmap keeps the size of the file, so 40 x 20 shows
    // that the picture came from there.
    EXPECT_EQ(on<QLabel>("Form5", "Image1")->pixmap().size(), QSize(40, 20));
    EXPECT_TRUE(m_messages.texts().isEmpty());

    click("Form5", "Command1");
    // NotLoaded, not Hidden: Back unloads the sheet, while the list was merely hidden and comes
    // back as it was.
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    EXPECT_EQ(state("Form6"), State::Visible);
    EXPECT_EQ(flag("Form2"), 1);

    // Opening again builds a new sheet, for the row now chosen.
    auto* grid = on<QTableView>("Form6", "DataGrid1");
    // The row is made current first, then double-clicked in the middle of its first cell. Item
    // views take their mouse events on the viewport, and visualRect is given in the viewport's
    // coordinates.
    grid->setCurrentIndex(grid->model()->index(2, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(2, 0)).center());
    ASSERT_EQ(state("Form5"), State::Visible);
    EXPECT_EQ(label("Label1"), str("TAV2-040-2-36"));
    EXPECT_EQ(label("Label14"), str("-0.28"));
}

TEST_F(Form5Flow, ClosingTheWindowShowsTheList) {
    selectRow("Form2", 0);
    ASSERT_EQ(state("Form5"), State::Visible);
    // By default close() would just hide a Qt window; the states that follow show that the sheet
    // unloads and brings the list back, as the Back button does.
    sheet()->close();
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    EXPECT_EQ(state("Form6"), State::Visible);
}

TEST_F(Form5Flow, DrainTrayFollowsTheChosenRow) {
    registry().show(str("Form2"));
    // Ticked before selectRow, which calculates with what the screen holds at that moment.
    on<QCheckBox>("Form2", "Check1")->setChecked(true);
    selectRow("Form2", 0);
    // Row 0 has no drain tray in the fixture, so no suffix follows the model; a null QString
    // compares equal to an empty one.
    EXPECT_EQ(label("lblE"), QString());
    click("Form5", "Command1");
    auto* grid = on<QTableView>("Form6", "DataGrid1");
    // Row 1 has a tray, so the same list must now give the suffix. This is also the other way to a
    // sheet: a current row and the SELECT button instead of a double click.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click("Form6", "CmdSELECT");
    EXPECT_EQ(label("lblE"), str("-DT"));
    // The first row's series has no drain tray: the list said so once, at its load.
    EXPECT_EQ(m_messages.texts(),
              QStringList{str("Sorry! No Double Insulated Drain Tray for TAV series")});
}

// One form serves both kinds of product, so its captions and the visibility of its controls depend
// on the row's origin: Label79 reads "Connection" here but names the air throw for a unit cooler,
// and Label14 shows a figure there but is hidden here.
TEST_F(Form5Flow, CondenserSheetFromTheListAndBack) {
    selectRow("Form3", 1);
    ASSERT_EQ(state("Form5"), State::Visible);
    EXPECT_EQ(label("Label1"), str("TRI-8064-3"));
    EXPECT_EQ(label("Lblet"), str("Ambient"));
    EXPECT_EQ(label("Label79"), str("Connection"));
    EXPECT_EQ(label("Label71"), str("Sound@10M"));
    EXPECT_FALSE(shown("Label14"));
    EXPECT_FALSE(shown("Label80"));
    EXPECT_FALSE(shown("lblM"));
    EXPECT_TRUE(shown("lblct"));
    click("Form5", "Command1");
    EXPECT_EQ(state("Form6"), State::Visible);
    // The flag still tells after Back which input screen the list belongs to.
    EXPECT_EQ(flag("Form3"), 2);
}

// Calculate in single-unit mode opens the named model's sheet; Back returns to the input screen.
struct SingleUnitCase {
    const char* name;
    const char* input;    // the input screen
    const char* caption;  // the caption that switches single-unit mode on
    const char* model;
    // Capacity and supply are the texts as the sheet shows them, rounding included, not numbers.
    const char* capacity;  // Label2
    const char* supply;    // Label50
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// in reports instead of its raw bytes; it has to stay in the namespace of the struct.
void PrintTo(const SingleUnitCase& c, std::ostream* out) {
    *out << c.name;
}

// Form5Flow already is a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SingleUnitSheet : public Form5Flow, public ::testing::WithParamInterface<SingleUnitCase> {};

TEST_P(SingleUnitSheet, OpensTheModelsSheetAndBackReturnsToTheInputScreen) {
    const SingleUnitCase& c = GetParam();
    singleUnit(c.input, c.caption, c.model);
    click(c.input, "Command3");
    ASSERT_EQ(state("Form5"), State::Visible);
    EXPECT_EQ(state(c.input), State::Hidden);
    // The list is loaded although the user does not see it: the single-unit path goes through it,
    // which is why its state is Hidden and not NotLoaded.
    EXPECT_EQ(state("Form6"), State::Hidden);
    EXPECT_EQ(label("Label1"), str(c.model));
    EXPECT_EQ(label("Label2"), str(c.capacity));
    EXPECT_EQ(label("Label50"), str(c.supply));

    click("Form5", "Command1");
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    // Back from a single-unit sheet skips the list and unloads it together with the sheet; after a
    // normal selection the list would be visible here.
    EXPECT_EQ(state("Form6"), State::NotLoaded);
    EXPECT_EQ(state(c.input), State::Visible);
    EXPECT_EQ(flag(c.input), 0);
}

// The capacities follow from the fixture: 21 times 0.993 is 20.853, shown as 20.85, and 65 times
// 1.013 is 65.845, shown as 65.85.
INSTANTIATE_TEST_SUITE_P(Paths, SingleUnitSheet,
                         ::testing::Values(SingleUnitCase{"Evaporator", "Form2", "Label11",
                                                          "TAV3-035-1-13L", "20.85",
                                                          "1Ph-230V-50Hz"},
                                           SingleUnitCase{"Condenser", "Form3", "Label5",
                                                          "TRO-412-3", "65.85", "3Ph-400V-50Hz"}),
                         test::CaseName());

// The close button differs from Back in single-unit mode: the sheet goes, but the hidden list is
// shown, and it takes the list's own Back to reach the input screen and bring the flag to 0.
TEST_F(Form5Flow, SingleUnitSheetClosedByItsWindowLeavesTheList) {
    singleUnit("Form2", "Label11", "TAV3-035-1-13");
    click("Form2", "Command3");
    ASSERT_EQ(state("Form5"), State::Visible);
    sheet()->close();
    EXPECT_EQ(state("Form6"), State::Visible);
    click("Form6", "Command1");
    EXPECT_EQ(state("Form2"), State::Visible);
    EXPECT_EQ(flag("Form2"), 0);
}

TEST_F(Form5Flow, NoDataGoesBackToTheInputScreenWithAMessage) {
    singleUnit("Form2", "Label11", "TAV2-040-2-36");
    on<QComboBox>("Form2", "ComPow")->setCurrentIndex(1);  // no 60 Hz motor
    click("Form2", "Command3");
    // Gives queued events their turn, so that a return to the input screen which is posted rather
    // than done within the click has taken place before the states are read.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    EXPECT_EQ(state("Form6"), State::NotLoaded);
    EXPECT_EQ(state("Form2"), State::Visible);
    EXPECT_EQ(flag("Form2"), 0);
    // Fatal, because last() must not be called on an empty list. Only the last message is
    // compared; earlier ones are allowed.
    ASSERT_FALSE(m_messages.texts().isEmpty());
    EXPECT_EQ(m_messages.texts().last(), str("No data for model TAV2-040-2-36 at this duty."));
}

TEST_F(Form5Flow, DiscountBoxKeepsNumberCharactersAndTheCaret) {
    selectRow("Form2", 0);
    auto* discount = on<QLineEdit>("Form5", "txtDiscount");
    EXPECT_EQ(discount->text(), str("0"));
    EXPECT_TRUE(on<QRadioButton>("Form5", "OptDiscount")->isChecked());
    // alignment() holds vertical flags as well, so the horizontal one is masked out before the
    // comparison.
    EXPECT_EQ(discount->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    discount->clear();
    // The keys arrive one at a time: the comma is dropped and the digits around it stay, which
    // leaves 125 with the caret behind the third character.
    QTest::keyClicks(discount, str("12,5"));
    EXPECT_EQ(discount->text(), str("125"));
    EXPECT_EQ(discount->cursorPosition(), 3);
    // A sign and a decimal point count as number characters and pass unchanged.
    discount->setText(str("-2.5"));
    EXPECT_EQ(discount->text(), str("-2.5"));
    // The caret stands between the sign and the 2. Refusing the x must leave it at 1; putting the
    // old text back with setText alone would move it to the end, position 4.
    discount->setCursorPosition(1);
    QTest::keyClicks(discount, str("x"));
    EXPECT_EQ(discount->text(), str("-2.5"));
    EXPECT_EQ(discount->cursorPosition(), 1);
}

TEST_F(Form5Flow, GermanLocaleSheet) {
    // Changes the regional settings, not the program's language: the figures get a decimal comma.
    // It replaces the fixture's English settings until the end of the test.
    const test::ScopedLocale german(test::german());
    selectRow("Form2", 0);
    // A sheet that did not open has usually said why, so the collected messages go into the
    // failure text.
    ASSERT_EQ(state("Form5"), State::Visible) << m_messages.texts().join(u'|').toStdString();
    EXPECT_EQ(label("Label30"), str("20,0"));
    EXPECT_EQ(label("Label2"), str("19,86"));
    EXPECT_EQ(label("Label14"), str("0,5"));
    EXPECT_EQ(label("Label49"), str("0,72"));
}

TEST_F(Form5Flow, FormLayoutFollowsTheDesign) {
    selectRow("Form2", 0);
    Form5* form = sheet();
    EXPECT_EQ(form->size(), QSize(674, 664));
    // Geometry is relative to the parent widget, so moving a control into another frame changes
    // these numbers even if it stays in place on the screen.
    EXPECT_EQ(on<QPushButton>("Form5", "Command2")->geometry(), QRect(8, 192, 89, 57));
    EXPECT_EQ(on<QPushButton>("Form5", "Command1")->text(), str("&Back"));
    EXPECT_EQ(on<QPushButton>("Form5", "Command4")->text(), str("&Print Details"));
    EXPECT_EQ(on<QGroupBox>("Form5", "Frame2")->title(), str("Picture Preview"));
    EXPECT_TRUE(on<QLabel>("Form5", "Image1")->hasScaledContents());
    // Input Data and the left column read right-aligned, the right column left-aligned.
    for (const char* name : {"Label30", "Label70", "Label1", "Label2", "Label44"})
        EXPECT_TRUE(on<QLabel>("Form5", name)->alignment() & Qt::AlignRight) << name;
    for (const char* name : {"Label46", "Label77", "lblE"})
        EXPECT_TRUE(on<QLabel>("Form5", name)->alignment() & Qt::AlignLeft) << name;
    // lblE stands right after Label1, so the code reads as one.
    EXPECT_EQ(on<QLabel>("Form5", "lblE")->x(),
              on<QLabel>("Form5", "Label1")->geometry().right() + 1);
}

// The connection values carry their unit in their text ("16 mm"): their figures end where the
// other figures of the column end, and the unit stands in the unit column.
struct ConnectionRows {
    const char* name;
    const char* inputScreen;
};

void PrintTo(const ConnectionRows& rows, std::ostream* out) {
    *out << rows.name;
}

class Form5Connections : public Form5Flow, public ::testing::WithParamInterface<ConnectionRows> {};

// The expected positions are taken from Label2 and its unit label on the same form, so moving the
// whole column does not break the test, while moving one of its rows does.
TEST_P(Form5Connections, FiguresLineUpWithTheOtherFiguresAndUnitsWithTheUnits) {
    selectRow(GetParam().inputScreen, 0);
    ASSERT_EQ(state("Form5"), State::Visible);
    // QRect::right() is the last pixel inside, left + width - 1, so adding 1 gives the edge
    // itself.
    const int figuresEnd = on<QLabel>("Form5", "Label2")->geometry().right() + 1;
    const int unitsStart = on<QLabel>("Form5", "unitLabel2")->x();
    for (const char* name : {"Label45", "Label44"}) {
        const QLabel* connection = on<QLabel>("Form5", name);
        const QString text = connection->text();
        // The last blank parts the figure from the unit: index 2 in "16 mm". The check below
        // refuses -1, no blank at all, and 0, no figure in front of it.
        const qsizetype blank = text.lastIndexOf(u' ');
        ASSERT_GT(blank, 0) << name << ": " << text.toStdString();
        // The text is right-aligned: its end is the label's.
        const int end = connection->geometry().right() + 1;
        // Both positions are counted back from the end of the text. If the label ended at 200 and
        // " mm" were 24 pixels wide, the figures would end at 176; without the blank the same sum
        // gives the start of the unit.
        const QFontMetrics metrics = connection->fontMetrics();
        // Within the few pixels by which the fonts of the window systems differ.
        EXPECT_NEAR(end - metrics.horizontalAdvance(text.mid(blank)), figuresEnd, 4) << name;
        EXPECT_NEAR(end - metrics.horizontalAdvance(text.mid(blank + 1)), unitsStart, 4) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Form5Connections,
                         ::testing::Values(ConnectionRows{"Evaporator", "Form2"},
                                           ConnectionRows{"Condenser", "Form3"}),
                         test::CaseName());

// The text a user reads on the control, whatever its kind. A control of another kind gives a null
// string, and so does a label that holds a picture instead of a text.
QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

// Lists the same four kinds as captionOf; a kind added to one has to be added to the other, or its
// controls escape the count in the test below.
bool carriesText(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control);
}

// The sheet's table is the one source of the captions: every control it names is on the form
// and shows its design caption and visibility from the start, and every control of the form that
// carries a text is named in it (the picture alone has none).
TEST(Form5Captions, TheSheetTableAndTheFormNameTheSameControls) {
    // Built directly, without registry, list or chosen row, so the controls still have the state
    // the constructor gave them.
    const Form5 form;
    const sheet::DataSheet design = sheet::designSheet();
    for (const sheet::SheetControl& entry : design.controls) {
        // Looks from the table to the form; fatal when the control is missing, since the next
        // checks read it.
        const QWidget* control = form.control<QWidget>(entry.name);
        ASSERT_NE(control, nullptr) << entry.name.toStdString();
        EXPECT_EQ(captionOf(control), entry.text) << entry.name.toStdString();
        EXPECT_EQ(control->isVisibleTo(&form), entry.visible) << entry.name.toStdString();
    }
    int checked = 0;
    // Looks from the form to the table. The search goes through all levels of children, so it also
    // meets unnamed helpers and Qt's own parts, whose names begin with "qt_"; these are passed
    // over.
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!carriesText(child) || name.isEmpty() || name.startsWith(str("qt_")) ||
            name == str("Image1"))
            continue;
        EXPECT_NE(design.find(name), nullptr) << name.toStdString();
        ++checked;
    }
    // Equal counts also catch what the two loops let through, such as a name entered twice in the
    // table.
    EXPECT_EQ(checked, design.controls.size());
}

// Every control of the sheet as the screen shows it: its text and whether it is shown.
struct ShownSheet {
    QMap<QString, QString> texts;
    QMap<QString, bool> shown;
};

// The names come from the sheet's data but the texts from the widgets, so translated captions are
// seen. The result holds copies and may outlive the form.
ShownSheet shownSheet(const Form5& form) {
    ShownSheet shown;
    for (const sheet::SheetControl& entry : form.sheet().controls) {
        const QWidget* control = form.control<QWidget>(entry.name);
        shown.texts.insert(entry.name, captionOf(control));
        shown.shown.insert(entry.name, control->isVisibleTo(&form));
    }
    return shown;
}

// The texts that read the same in German: units, symbols and the database's texts (figures and
// codes such as "R404A": digits with at most two letters in a row).
bool staysAsItIs(const QString& english) {
    // Compared as whole texts: "M" stays, but a caption that merely contains an M does not.
    static const QStringList kUnchanged = {
        str("kW"),  str("C"),   str("%"),   str("m³/h"),  str("m²"),  str("L"),
        str("mm."), str("RPM"), str("Amp"), str("Watt"),  str("Kg."), str("E"),
        str("M"),   str("TD"),  str("PDF"), str("dB(A)"), str("0"),   str("")};
    // Three letters in a row count as a word. "1Ph-230V-50Hz" has a digit and runs of two letters
    // at most, so it stays; "Sound@10M" has digits too but also a word, so it must be translated.
    static const QRegularExpression kWord(str("\\p{L}{3}"));
    return kUnchanged.contains(english) ||
           (std::any_of(english.cbegin(), english.cend(), [](QChar c) { return c.isDigit(); }) &&
            !english.contains(kWord));
}

struct GermanSheetCase {
    const char* name;
    const char* inputScreen;
    int row;
    // Texts of the sheet in German, by control name.
    std::vector<std::pair<const char*, const char*>> texts;
};

void PrintTo(const GermanSheetCase& c, std::ostream* out) {
    *out << c.name;
}

class Form5InGerman : public Form5Flow, public ::testing::WithParamInterface<GermanSheetCase> {};

// The same row's sheet in German: the sheet itself (what prints and what the JSON reports) is the
// same, every figure and value as in English, every caption in German within its control.
TEST_P(Form5InGerman, ShowsTheSameSheetWithGermanCaptionsThatFit) {
    const GermanSheetCase& c = GetParam();
    selectRow(c.inputScreen, c.row);
    // Copied, not referenced: the reset below takes the English form away.
    const sheet::DataSheet englishSheet = sheet()->sheet();
    const ShownSheet english = shownSheet(*sheet());
    // The English screens have to go before the language changes, so that the next selectRow
    // builds new ones in German.
    registry().reset();

    const test::ScopedProgramLanguage language(Language::German);
    selectRow(c.inputScreen, c.row);
    // A reference is enough here, as this sheet stays open to the end of the test.
    const sheet::DataSheet& germanSheet = sheet()->sheet();
    const ShownSheet german = shownSheet(*sheet());
    const TextCatalog& catalog = TextCatalog::of(Language::German);
    const sheet::DataSheet design = sheet::designSheet();

    ASSERT_EQ(germanSheet.controls.size(), englishSheet.controls.size());
    for (qsizetype i = 0; i < germanSheet.controls.size(); ++i) {
        EXPECT_EQ(germanSheet.controls[i].name, englishSheet.controls[i].name);
        EXPECT_EQ(germanSheet.controls[i].text, englishSheet.controls[i].text)
            << englishSheet.controls[i].name.toStdString();
        EXPECT_EQ(germanSheet.controls[i].visible, englishSheet.controls[i].visible);
    }
    EXPECT_EQ(germanSheet.AirFactor, englishSheet.AirFactor);
    EXPECT_EQ(germanSheet.reserve, englishSheet.reserve);
    EXPECT_EQ(sheet()->windowTitle(), str("TAV Auswahldaten"));

    for (const sheet::SheetControl& entry : design.controls) {
        const std::string name = entry.name.toStdString();
        const QString englishText = english.texts.value(entry.name);
        const QString germanText = german.texts.value(entry.name);
        EXPECT_EQ(german.shown.value(entry.name), english.shown.value(entry.name)) << name;
        // A control with an empty text in the design holds a value filled in at run time, and a
        // line edit holds an input; neither is a caption, so both must read exactly as in English.
        const bool caption = !entry.text.isEmpty() &&
                             !qobject_cast<const QLineEdit*>(sheet()->control<QWidget>(entry.name));
        if (entry.name == u"Label32") {  // the input's fin material, named in German
            EXPECT_EQ(germanText, tav::test::germanFinName(englishText)) << name;
            continue;
        }
        if (!caption || staysAsItIs(englishText)) {
            EXPECT_EQ(germanText, englishText) << name;
            continue;
        }
        // The source is the caption shown in English, not the one in the design, because the sheet
        // changes some captions with the kind of product. The byte array is named so that its data
        // lives through the call.
        const QByteArray source = englishText.toUtf8();
        EXPECT_EQ(germanText, catalog.translate("Form5", source.constData())) << name;
        // A caption that reads the same in both languages has to be listed in staysAsItIs,
        // otherwise it fails here.
        EXPECT_NE(germanText, englishText) << name;
        // The room is measured for visible captions only.
        if (!german.shown.value(entry.name))
            continue;
        const QList<test::Misfit> misfits =
            test::textsThatDoNotFit(*sheet(), *sheet()->control<QWidget>(entry.name));
        EXPECT_TRUE(misfits.isEmpty()) << test::described(misfits);
    }
    // The loop above takes its expected words from the catalogue and so cannot notice a wrong word
    // there; these texts are written out for that.
    for (const auto& [name, text] : c.texts)
        EXPECT_EQ(german.texts.value(str(name)), QString::fromUtf8(text)) << name;
}

// The figures keep their decimal point, "19.86" and "10.0": the language is German but the
// fixture's regional settings are still English. GermanLocaleSheet is the reverse case and shows
// "19,86".
INSTANTIATE_TEST_SUITE_P(Paths, Form5InGerman,
                         ::testing::Values(GermanSheetCase{"Evaporator",
                                                           "Form2",
                                                           0,
                                                           {{"Frame1", "Eingabedaten"},
                                                            {"Lblet", "Verdampfung"},
                                                            {"Label79", "Wurfweite"},
                                                            {"Label80", "10.0"},
                                                            {"unitLabel80", "Meter"},
                                                            {"Label2", "19.86"},
                                                            {"Command1", "&Zurück"},
                                                            {"Command4", "&Drucken"},
                                                            {"OptDiscount", "Rabatt"}}},
                                           GermanSheetCase{"Condenser",
                                                           "Form3",
                                                           1,
                                                           {{"Label1", "TRI-8064-3"},
                                                            {"Lblet", "Umgebung"},
                                                            {"Label79", "Anschluss"},
                                                            {"Label19", "Heißgaseintritt"},
                                                            {"Label20", "Flüssigkeitsaustritt"},
                                                            {"Label71", "Schalldr.@10M"}}}),
                         test::CaseName());

// A model without data at the duty is named in German.
TEST_F(Form5Flow, NoDataMessageInGerman) {
    // Set before singleUnit shows the input screen, so that the screens are made in German.
    const test::ScopedProgramLanguage language(Language::German);
    singleUnit("Form2", "Label11", "TAV2-040-2-36");
    on<QComboBox>("Form2", "ComPow")->setCurrentIndex(1);  // no 60 Hz motor
    click("Form2", "Command3");
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(state("Form5"), State::NotLoaded);
    ASSERT_FALSE(m_messages.texts().isEmpty());
    EXPECT_EQ(m_messages.texts().last(),
              str("Keine Daten für das Modell TAV2-040-2-36 bei dieser geforderten Leistung."));
}

// The sheet prints in the program's language, or in the language of a project's details it was
// given, until it unloads.
TEST_F(Form5Flow, PrintsInTheProgramsLanguageOrInTheLanguageOfTheDetailsGiven) {
    const test::ScopedProgramLanguage language(Language::German);
    selectRow("Form2", 0);
    EXPECT_EQ(sheet()->projectDetails().language, Language::German);
    ProjectDetails details;
    details.txtpro = str("Kühlhaus");
    details.language = Language::English;
    // Details given to the open sheet replace the program's language for that sheet, although the
    // program still runs in German.
    sheet()->setProjectDetails(details);
    EXPECT_EQ(sheet()->projectDetails().language, Language::English);
    EXPECT_EQ(sheet()->projectDetails().txtpro, str("Kühlhaus"));
    click("Form5", "Command1");
    ASSERT_EQ(state("Form5"), State::NotLoaded);
    // The list still has its current row, so SELECT builds a new sheet; it starts from the
    // program's language again and keeps nothing of the details given before.
    click("Form6", "CmdSELECT");
    ASSERT_EQ(state("Form5"), State::Visible);
    EXPECT_EQ(sheet()->projectDetails().language, Language::German);
}

}  // namespace
}  // namespace tav
