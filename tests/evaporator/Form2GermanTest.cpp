/*
 * Drives the real unit-cooler input screen in German and holds it against the English one. The
 * fixture puts a tiny catalogue database into a temporary folder and registers the screens afresh;
 * the free helpers then fetch the one Form2 from the registry, type into it and press its button.
 * A form speaks the language in force when it was made, so a test sets a ScopedProgramLanguage
 * before it first calls shownForm, and calls registerScreens again when it needs a form in another
 * language. Expected texts are either written out or taken from the catalogue of translations.
 */
#include "Currency.h"
#include "DatabaseSettings.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorInputs.h"
#include "EvaporatorScreens.h"
#include "EvaporatorTerms.h"
#include "Form2.h"
#include "FormLayout.h"
#include "Language.h"
#include "Messages.h"
#include "ScreenRegistry.h"
#include "SelectionQuery.h"
#include "SelectionRun.h"
#include "StandInScreen.h"
#include "TestSupport.h"
#include "WrappingCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>

// The unit-cooler input screen in German: its texts, its messages, and a Calculate that runs
// exactly as the English screen's does.

using tav::Currency;
using tav::Form2;
using tav::Language;
using tav::ScreenRegistry;
using tav::evaporator::EvaporatorEntry;
using tav::test::ScopedProgramLanguage;
using tav::test::str;

namespace {

// UC-200 comes with two supplies and UC-100 with one, which gives the single-unit duty further
// down a real pair to name. The list's query is compared as text in these tests, so the table
// needs no price or capacity columns.
const char* const kCatalogue =
    "CREATE TABLE Evaporator (MODEL TEXT, FanCurrent TEXT);\n"
    "INSERT INTO Evaporator VALUES ('UC-200', '3Ph-400V-50Hz'), ('UC-200', '1Ph-230V-50Hz'),"
    " ('UC-100', '1Ph-230V-50Hz');\n";

// An expectation built with this follows the catalogue's wording: it shows which text was used,
// not that its words are right.
QString german(const char* context, const char* english) {
    return tav::TextCatalog::of(Language::German).translate(context, english);
}

// The registry is one instance for the whole process, so forms left in it would reach the next
// test; SetUp and TearDown both reset it.
ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// A fresh registry: the next Form2 asked for is made in the program's language of then.
void registerScreens() {
    registry().reset();
    tav::registerEvaporatorScreens(registry());
    for (const char* name : {"Form1", "Form3", "Form5", "Form6"}) {
        const QString screen = str(name);
        // The name is captured by value, because the factory runs long after this turn of the loop
        // has ended.
        registry().add(screen, [screen] { return new tav::test::StandInScreen(screen); });
    }
}

// Calling it again does not make another form as long as the registry is not reset; tests use that
// to read the inputs of the form they have just changed.
Form2* shownForm() {
    registry().show(str("Form2"));
    return registry().get<Form2>(str("Form2"));
}

// Finds a control without showing the form, so shownForm comes first in a test. A missing control
// is reported here, but the null pointer is still returned.
template <class T>
T* ctl(const char* name) {
    T* found = registry().get<Form2>(str("Form2"))->control<T>(str(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Real key strokes, one per character, so the box reacts as it does to a user; some messages and
// the TD box change while typing, without Calculate.
void type(const char* box, const char* text) {
    auto* edit = ctl<QLineEdit>(box);
    edit->clear();
    QTest::keyClicks(edit, str(text));
}

// The fin box is an editable list, so the text goes to its line edit. Tab leaves the box and
// thereby ends the edit, the moment at which a typed caption can be taken for the fin it names.
void typeFin(const QString& text) {
    QLineEdit* edit = ctl<QComboBox>("Comfin")->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QStringList items(const char* list) {
    QStringList out;
    auto* combo = ctl<QComboBox>(list);
    for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
    return out;
}

// click() sends the button's signals without a mouse position; on a disabled button it does
// nothing.
void calculate() {
    ctl<QPushButton>("Command3")->click();
}

class Form2German : public ::testing::Test {
protected:
    void SetUp() override {
        tav::ui::installFontSubstitutes();  // measured in the program's fonts
        ASSERT_TRUE(m_folder.isValid());
        // Set before a form can be made, so that Form2 finds the catalogue from the start.
        tav::databaseSettings::setLocation(
            tav::test::makeDatabase(m_folder, str(kCatalogue), str("catalogue.db")));
        registerScreens();
    }

    void TearDown() override {
        // The forms go first, while the database folder still exists; the folder is a member and
        // is removed after TearDown. The location outlives the fixture and would otherwise still
        // point to that folder in the next test.
        registry().reset();
        tav::databaseSettings::setLocation(QString());
    }

    // Regional settings stay English while the language changes, so numbers are typed and shown
    // with a decimal point, even inside German messages such as "4.5 - 12.0".
    const tav::test::ScopedLocale m_locale{tav::test::english()};
    QTemporaryDir m_folder;
};

// ---- The screen's texts

// Every text the screen shows a user, by control: "Form2" is the window title, "name.a" a
// control's accessible name, "name.N" the list's entry N.
std::map<QString, QString> shownTexts(Form2* form) {
    std::map<QString, QString> texts{{str("Form2"), form->windowTitle()}};
    // The search covers all levels below the form. Line edits add no text of their own, since what
    // they hold is input; controls without a name share one key, where the last one stands.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Push buttons, options and check boxes all come in through QAbstractButton. A list adds
        // one text per entry, counted from 0, so the third fin is "Comfin.2".
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[name] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[name] = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            texts[name] = frame->title();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts[name + u'.' + QString::number(i)] = list->itemText(i);
        // Taken for any kind of control, beside its text: "ComCurrent.a" is the name a screen
        // reader speaks for the supply list.
        if (!w->accessibleName().isEmpty())
            texts[name + str(".a")] = w->accessibleName();
    }
    return texts;
}

// Units, refrigerants, power supplies and "TD" read the same in both languages.
bool staysAsItIs(const QString& control, const QString& text) {
    // The dot belongs to the prefix, so only keys of that very list match, not a control whose
    // name merely begins the same way.
    return text.isEmpty() || text == str("kW") || text == str("C") || text == str("TD") ||
           control.startsWith(str("ComRef.")) || control.startsWith(str("ComPow."));
}

// Compares the two screens key by key instead of against a word list, so a control added later
// without a translation is noticed too.
TEST_F(Form2German, NoEnglishTextIsLeftOnTheGermanScreen) {
    std::map<QString, QString> english;
    {
        // The language holds for the inner block only; the texts are copied into the outer map
        // because the form they come from is dropped next.
        const ScopedProgramLanguage speaking(Language::English);
        english = shownTexts(shownForm());
    }
    // Without new screens the second shownForm would hand back the English form.
    registerScreens();
    const ScopedProgramLanguage speaking(Language::German);
    const std::map<QString, QString> translated = shownTexts(shownForm());
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [control, text] : english) {
        if (staysAsItIs(control, text))
            continue;
        // at() throws for a key the German screen lacks, which GoogleTest reports as a failure;
        // equal sizes alone would not show that.
        EXPECT_NE(translated.at(control), text) << control.toStdString() << " is still English";
        EXPECT_FALSE(translated.at(control).isEmpty()) << control.toStdString();
    }
}

struct GermanText {
    const char* name;
    const char* control;  // as shownTexts names it
    const char* german;
};

// Found by GoogleTest through the type's namespace; a failing case is then reported by name and
// not as bytes.
void PrintTo(const GermanText& c, std::ostream* os) {
    *os << c.name;
}

class Form2GermanText : public Form2German, public ::testing::WithParamInterface<GermanText> {};

// Complements the comparison above: that one asks whether a text was translated, this one whether
// the agreed word was used.
TEST_P(Form2GermanText, UsesTheGlossarysWords) {
    const ScopedProgramLanguage speaking(Language::German);
    const std::map<QString, QString> texts = shownTexts(shownForm());
    // Checked before use, so a control name misspelt in the table fails cleanly instead of reading
    // past the end of the map.
    const auto found = texts.find(str(GetParam().control));
    ASSERT_NE(found, texts.end());
    EXPECT_EQ(found->second, str(GetParam().german));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Form2GermanText,
    ::testing::Values(GermanText{"WindowTitle", "Form2", "TAV - Verdampfer"},
                      GermanText{"RefrigerantLabel", "Label2", "Kältemittel"},
                      GermanText{"DefrostFrame", "Heater", "Abtauung"},
                      GermanText{"HotGasDefrost", "HOTGASDEFROST", "HEISSGASABTAUUNG"},
                      GermanText{"DrainTray", "Check1", "Doppelt isolierte Tropfschale"},
                      GermanText{"SingleUnitLabel", "Label11", "Einzelgerät"},
                      GermanText{"SupplyListsName", "ComCurrent.a", "Stromversorgung"},
                      GermanText{"CopperFin", "Comfin.2", "Kupfer"},
                      GermanText{"CalculateButton", "Command3", "&Berechnen"}),
    tav::test::CaseName());

// Each text of the German screen fits its control in the control's font: one line within the
// label, option or button; the check boxes' captions wrapped within theirs; frame titles within
// the frame's top edge.
TEST_F(Form2German, EveryTextFitsItsControl) {
    const ScopedProgramLanguage speaking(Language::German);
    Form2* form = shownForm();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Each control is measured in its own font, as captions may differ in size.
        const QFontMetrics metrics(w->font());
        const std::string name = w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                << name << ": " << label->text().toStdString();
        } else if (auto* check = qobject_cast<tav::evaporator::WrappingCheckBox*>(w);
                   check && !check->text().isEmpty()) {
            // The space left for the caption, without the box itself.
            const QRect room = check->captionRect();
            // The text is wrapped to the width of the room and grows downwards. A single word that
            // is too long cannot be wrapped and makes the result wider, which is why the width is
            // checked as well as the height.
            const QRect needed =
                metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, check->text());
            EXPECT_LE(needed.width(), room.width()) << name;
            EXPECT_LE(needed.height(), room.height()) << name;
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            // The style needs the option's size and state to tell how much room remains beside the
            // round indicator.
            QStyleOptionButton style;
            style.initFrom(option);
            const QRect room =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            EXPECT_LE(metrics.horizontalAdvance(option->text()), room.width()) << name;
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // The ampersand marks the shortcut letter and takes no room, so "&Berechnen" is
            // measured as "Berechnen". text() returns a copy; the button keeps its mark.
            EXPECT_LE(metrics.horizontalAdvance(button->text().remove(u'&')),
                      button->contentsRect().width())
                << name;
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            // Sixteen pixels of the frame's width are kept free, so a title may not run from
            // corner to corner.
            EXPECT_LT(metrics.horizontalAdvance(frame->title()), frame->width() - 16) << name;
        }
    }
}

// Every fin caption shows whole: drawn from its first letter it looks the same as drawn up to its
// last, so neither end is scrolled out of the box.
TEST_F(Form2German, EveryFinCaptionShowsWhole) {
    const ScopedProgramLanguage speaking(Language::German);
    shownForm();
    auto* fin = ctl<QComboBox>("Comfin");
    QLineEdit* edit = fin->lineEdit();
    for (int index = 0; index < fin->count(); ++index) {
        fin->setCurrentIndex(index);
        // With the cursor at 0 the box shows the start of its text, with the cursor behind the
        // last letter it shows the end. A caption wider than the box scrolls between the two, and
        // the pictures differ.
        edit->setCursorPosition(0);
        const QImage fromTheStart = edit->grab().toImage();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        EXPECT_EQ(edit->grab().toImage(), fromTheStart) << fin->currentText().toStdString();
    }
}

// ---- The fin list: captions shown, names calculated

TEST_F(Form2German, TheFinListShowsCaptionsAndTheInputsKeepTheNames) {
    const ScopedProgramLanguage speaking(Language::German);
    shownForm();
    // The names are the English ones the calculation works with, in the order of the list, so one
    // index serves both.
    const QStringList names = tav::evaporator::finMaterials();
    // Fatal, because the loop below uses each index on both lists.
    ASSERT_EQ(items("Comfin").size(), names.size());
    EXPECT_EQ(ctl<QComboBox>("Comfin")->currentText(), german("EvaporatorTerms", "Aluminium Fin"));
    for (int index = 0; index < names.size(); ++index) {
        ctl<QComboBox>("Comfin")->setCurrentIndex(index);
        EXPECT_EQ(items("Comfin").at(index),
                  german("EvaporatorTerms", names.at(index).toUtf8().constData()));
        // The box shows "Kupfer" while the inputs say "Copper Fin": the caption is translated back
        // before anything is calculated.
        EXPECT_EQ(shownForm()->Inputs().fin, names.at(index));
    }
}

// A TD that cannot be shown reads "k. A." on the German screen; the screen's inputs (what the
// list, the printed record and the project take) keep the "N/A" it stands for.
TEST_F(Form2German, TheTdBoxSaysNotAvailableInGermanAndTheInputsKeepNA) {
    const ScopedProgramLanguage speaking(Language::German);
    // Calculate also complains about the unreadable temperature; the message is collected here but
    // not checked.
    tav::test::CollectedMessages messages;
    shownForm();
    type("TxtEvpTemp", "abc");
    calculate();
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("k. A."));
    EXPECT_EQ(shownForm()->Inputs().td, str("N/A"));
    // Air inlet 3 minus evaporating -5 gives 8. The box leaves "k. A." as soon as both numbers can
    // be read, without another Calculate.
    type("TxtEvpTemp", "-5");
    type("TxtRTemp", "3");
    EXPECT_EQ(ctl<QLineEdit>("TxtTDE")->text(), str("8"));
}

struct TypedFin {
    const char* name;
    // What the user types, and beside it the text the inputs must then hold.
    QString typed;
    QString calculated;
};

void PrintTo(const TypedFin& c, std::ostream* os) {
    *os << c.name;
}

class Form2GermanTypedFin : public Form2German, public ::testing::WithParamInterface<TypedFin> {};

// A typed caption is the fin it names; any other text goes to Calculate as typed.
TEST_P(Form2GermanTypedFin, IsCalculatedAsTheFinItNames) {
    const ScopedProgramLanguage speaking(Language::German);
    shownForm();
    typeFin(GetParam().typed);
    EXPECT_EQ(shownForm()->Inputs().fin, GetParam().calculated);
}

// The caption is matched exactly: "Kupfer" becomes "Copper Fin", but "kupfer" stays as typed, and
// so does "alu", which names no fin. An English name passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, Form2GermanTypedFin,
    ::testing::Values(TypedFin{"GermanCaption", str("Kupfer"), str("Copper Fin")},
                      TypedFin{"EnglishName", str("Blue Coated Fin"), str("Blue Coated Fin")},
                      TypedFin{"CaptionInOtherCase", str("kupfer"), str("kupfer")},
                      TypedFin{"NoFin", str("alu"), str("alu")}),
    tav::test::CaseName());

TEST_F(Form2German, EnteredInputsShowTheCaptionAndArePublishedBackAsEntered) {
    const ScopedProgramLanguage speaking(Language::German);
    Form2* form = shownForm();
    // Starts from the screen's own defaults, so the entry is complete and differs in three fields
    // only.
    EvaporatorEntry entry = form->Inputs();
    entry.fin = str("Copper Fin");
    entry.defrost = tav::evaporator::Defrost::HotGas;
    entry.drainTray = true;
    // An empty text means that the entry was accepted.
    EXPECT_EQ(form->enterInputs(entry), QString());
    EXPECT_EQ(ctl<QComboBox>("Comfin")->currentText(), str("Kupfer"));
    // Compares the whole entry, so a field lost or altered on the way through the screen fails
    // too, not just the three set here.
    EXPECT_EQ(form->Inputs(), entry);
}

// ---- Calculate in German runs as in English

// What a Calculate hands on: the duty, the factors, the window, where it goes and the list's
// query; and how many messages it showed.
struct RunRecord {
    // Holds plain copies, so the record of the English run stays valid after its form is gone. The
    // numbers are optional because a calculation may end before it has them all.
    EvaporatorEntry entry;
    bool singleUnit = false;
    std::optional<Currency> tdNumber, finType, conNumber, evapNumber, choosecap;
    std::optional<Currency> airthrowFactor, chooseFactor, result, reMax, reMin;
    tav::HandOver handOver = tav::HandOver::None;
    QString listSql;
    QVariantList listParameters;
    // A count and not the texts, since the texts differ between the languages by design.
    qsizetype messages = 0;

    // Compares member by member; a field added to the record joins the comparison by itself, but
    // its type must have an equality of its own.
    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// Prints a selection, with -1 for a missing number, so two records may print alike and still be
// unequal.
void PrintTo(const RunRecord& r, std::ostream* os) {
    *os << "fin " << r.entry.fin.toStdString() << ", factor "
        << (r.chooseFactor ? r.chooseFactor->toDouble() : -1) << ", window "
        << (r.reMin ? r.reMin->toDouble() : -1) << "-" << (r.reMax ? r.reMax->toDouble() : -1)
        << ", " << r.messages << " messages, query " << r.listSql.toStdString();
}

struct Duty {
    const char* name;
    // A plain function pointer, to which lambdas without a capture convert. It changes the
    // defaults it is given, so each duty states just what is special about it.
    EvaporatorEntry (*make)(EvaporatorEntry defaults);
};

void PrintTo(const Duty& c, std::ostream* os) {
    *os << c.name;
}

class Form2GermanCalculate : public Form2German, public ::testing::WithParamInterface<Duty> {
protected:
    RunRecord calculatedIn(Language language) {
        // The second run of a test needs new screens, or it would get the form made in the first
        // language.
        registerScreens();
        const ScopedProgramLanguage speaking(language);
        tav::test::CollectedMessages messages;
        Form2* form = shownForm();
        // The duty is built from the defaults of this very form, so the German run starts from
        // what the German screen reports. Not fatal, since fatal assertions are not allowed in a
        // function that returns a value.
        EXPECT_EQ(form->calculateDuty(GetParam().make(form->Inputs())), QString());
        RunRecord record;
        // Without a run the record keeps its empty values; the test then stops at its check of the
        // English chooseFactor.
        const tav::SharedSelectionRun run = form->Run();
        if (!run)
            return record;
        record.entry = run->evaporatorEntry();
        record.singleUnit = run->duty().singleUnit;
        const tav::evaporator::CalculationResult& r = run->evaporatorResult();
        record.tdNumber = r.factors.TdNumber;
        record.finType = r.factors.FinType;
        record.conNumber = r.factors.ConNumber;
        record.evapNumber = r.factors.EvapNumber;
        record.choosecap = r.factors.Choosecap;
        record.airthrowFactor = r.AirthrowFactor;
        record.chooseFactor = r.ChooseFactor;
        record.result = r.Result;
        record.reMax = r.ReMax;
        record.reMin = r.ReMin;
        record.handOver = run->handOver();
        // The query is optional; without one the text stays empty and there are no parameters.
        if (const auto query = run->listQuery()) {
            record.listSql = query->sql;
            record.listParameters = query->parameters;
        }
        // Read at the end, so it counts what was shown from the form's first showing to the
        // finished calculation.
        record.messages = messages.texts().size();
        return record;
    }
};

TEST_P(Form2GermanCalculate, GivesTheRunOfTheEnglishScreen) {
    const RunRecord english = calculatedIn(Language::English);
    const RunRecord translated = calculatedIn(Language::German);
    // Two empty records would be equal, so this makes sure that the calculation really got as far
    // as a factor.
    ASSERT_TRUE(english.chooseFactor.has_value());
    EXPECT_EQ(translated, english);
}

INSTANTIATE_TEST_SUITE_P(Duties, Form2GermanCalculate,
                         ::testing::Values(Duty{"Defaults", [](EvaporatorEntry e) { return e; }},
                                           Duty{"CopperFinElectricDefrostDrainTray",
                                                [](EvaporatorEntry e) {
                                                    // Given by its English name in both runs; the German
                                                    // form shows it as "Kupfer" and has to hand the name
                                                    // on again.
                                                    e.fin = str("Copper Fin");
                                                    e.defrost = tav::evaporator::Defrost::Electric;
                                                    e.heaterKlixon = true;
                                                    e.drainTray = true;
                                                    e.capacity = str("12.5");
                                                    return e;
                                                }},
                                           Duty{"BlueFinHotGasAtSixtyHertz",
                                                [](EvaporatorEntry e) {
                                                    e.fin = str("Blue Coated Fin");
                                                    e.defrost = tav::evaporator::Defrost::HotGas;
                                                    e.power = str("60 Hz");
                                                    e.refrigerant = str("R22");
                                                    return e;
                                                }},
                                           Duty{"SingleUnit",
                                                [](EvaporatorEntry e) {
                                                    // Model and supply form a pair that is in the
                                                    // catalogue made by SetUp.
                                                    e.singleUnitCalc = true;
                                                    e.model = str("UC-200");
                                                    e.fanCurrent = str("1Ph-230V-50Hz");
                                                    return e;
                                                }},
                                           Duty{"FrostWarningAndAFailedLookup",
                                                [](EvaporatorEntry e) {
                                                    // The TD stays at 8, as 1 minus -7, so what stands
                                                    // out is the low temperature and the condensing
                                                    // value 60, which lies outside the table's 30 to 55.
                                                    e.airInlet = str("1");
                                                    e.evaporating = str("-7");
                                                    e.condensing = str("60");
                                                    return e;
                                                }}),
                         tav::test::CaseName());

// ---- Messages in German

struct BadInput {
    const char* name;
    const char* box;  // typed into; empty: the fin box
    const char* text;
    bool singleUnit;
    QString message;  // the one message Calculate shows
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class Form2GermanMessage : public Form2German, public ::testing::WithParamInterface<BadInput> {};

TEST_P(Form2GermanMessage, IsTheTranslation) {
    const BadInput& c = GetParam();
    const ScopedProgramLanguage speaking(Language::German);
    tav::test::CollectedMessages messages;
    shownForm();
    if (c.singleUnit)
        QTest::mouseClick(ctl<QLabel>("Label11"), Qt::LeftButton);
    // Looks at the first character: an empty box name sends the text to the fin list, which needs
    // the Tab that typeFin adds.
    if (*c.box)
        type(c.box, c.text);
    else
        typeFin(str(c.text));
    calculate();
    // Compares the whole list, so a second message, or one raised while typing, fails the case as
    // well.
    EXPECT_EQ(messages.texts(), QStringList{c.message});
}

// With the default evaporating temperature of -5 an air inlet of 10 makes a TD of 15, above the
// 12.0 of the chiller table. The 12.5 in the evaporating case lies above the upper limit of +11.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Form2GermanMessage,
    ::testing::Values(BadInput{"CondensingOutsideTheTable", "TxtConTemp", "60", false,
                               str("Grenzen der Verflüssigungstemperatur: 30 bis 55")},
                      BadInput{"FinNotInTheList", "", "alu", false,
                               str("Fehler: Bitte wählen Sie den Lamellenwerkstoff")},
                      BadInput{"EvaporatingOutsideTheLimits", "TxtEvpTemp", "12.5", true,
                               str("Grenzen der Verdampfungstemperatur: +11 bis -40 °C")},
                      BadInput{"ChillerTdOutsideTheTable", "TxtRTemp", "10", false,
                               str("TD sollte zwischen 4.5 - 12.0 liegen")},
                      BadInput{"UnreadableEvaporating", "TxtEvpTemp", "abc", false,
                               str("Verdampfungstemperatur: \"abc\" ist keine Zahl.")},
                      BadInput{"UnreadableAirInlet", "TxtRTemp", "3x", false,
                               str("Lufteintrittstemperatur: \"3x\" ist keine Zahl.")}),
    tav::test::CaseName());

// The R134a check and the frost warning, in the order Calculate shows them.
TEST_F(Form2German, WarningsBeforeCalculateAreGerman) {
    const ScopedProgramLanguage speaking(Language::German);
    tav::test::CollectedMessages messages;
    shownForm();
    ctl<QComboBox>("ComRef")->setCurrentIndex(ctl<QComboBox>("ComRef")->findText(str("R134a")));
    // Air inlet 0 minus evaporating -5 gives a TD of 5, below the 7 that R134a asks for.
    type("TxtRTemp", "0");
    type("TxtEvpTemp", "-5");
    calculate();
    EXPECT_EQ(messages.texts(),
              (QStringList{str("Vereisungsgefahr! Abtauung empfohlen!"),
                           german("EvaporatorMessages",
                                  "Warning!!! TD for R134a should not be lower than 7TD")}));
    // The expectation above comes from the catalogue and would also hold for an untranslated
    // entry; the written-out word proves that the text is German.
    EXPECT_TRUE(messages.texts().constLast().startsWith(str("Warnung!!!")));
}

TEST_F(Form2German, TheDrainTrayAdviceIsGerman) {
    const ScopedProgramLanguage speaking(Language::German);
    tav::test::CollectedMessages messages;
    shownForm();
    // The advice appears while typing, so Calculate is not pressed. value(0) gives an empty text
    // when nothing was shown, which fails the check instead of crashing.
    type("TxtRTemp", "-25");
    EXPECT_EQ(messages.texts().value(0), str("Eine doppelt isolierte Tropfschale wird empfohlen"));
}

// The messages are made when shown: the same calculation speaks the language of the moment.
TEST_F(Form2German, CalculationMessagesFollowTheProgramsLanguage) {
    // Calls the calculation directly, without a form, to show that the language is looked up there
    // and not handed over by the screen.
    tav::evaporator::CalculationInput input;
    input.capacity = str("20");
    input.refrigerant = str("R404a");
    // Names no fin, so the calculation ends with the message about the fin type; the other fields
    // hold readable values and add no message.
    input.fin = str("alu");
    input.evaporating = str("-5");
    input.airInlet = str("3");
    input.condensing = str("40");
    input.td = str("8");
    // German comes twice, around English: a text kept from an earlier round would show up in the
    // second or third.
    for (const Language language : {Language::German, Language::English, Language::German}) {
        const ScopedProgramLanguage speaking(language);
        tav::MessageLog log;
        tav::evaporator::calculate(input, log);
        EXPECT_EQ(log.texts(), QStringList{tav::TextCatalog::of(language).translate(
                                   "EvaporatorMessages", "Error: Please Select FinType")});
    }
}

// Every fin name has its German caption: a fin added to the table without one would show in
// English on the German screen.
TEST(EvaporatorFinCaptions, EveryFinHasAGermanCaptionAndOtherTextsStay) {
    const ScopedProgramLanguage speaking(Language::German);
    for (const QString& name : tav::evaporator::finMaterials()) {
        // finCaption gives back a text it has no caption for, as the last check shows with "alu",
        // so a result equal to the name means that the translation is missing.
        EXPECT_NE(tav::evaporator::finCaption(name), name) << name.toStdString();
        EXPECT_FALSE(tav::evaporator::finCaption(name).isEmpty());
    }
    EXPECT_EQ(tav::evaporator::finCaption(str("alu")), str("alu"));
}

}  // namespace
