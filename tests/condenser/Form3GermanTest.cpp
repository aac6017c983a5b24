#include "CondenserCalculation.h"
#include "CondenserFactors.h"
#include "CondenserInputs.h"
#include "CondenserScreens.h"
#include "CondenserTerms.h"
#include "DatabaseSettings.h"
#include "Form3.h"
#include "FormLayout.h"
#include "Language.h"
#include "ListChoice.h"
#include "Messages.h"
#include "ScreenRegistry.h"
#include "SelectionQuery.h"
#include "SelectionRun.h"
#include "StandInScreen.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

// The condenser input screen in German: its texts, its messages, and a Calculate that runs
// exactly as the English screen's does.

using tav::Form3;
using tav::Language;
using tav::ScreenRegistry;
using tav::condenser::CondenserEntry;
using tav::test::ScopedProgramLanguage;
using tav::test::str;

namespace {

// TC-110 appears twice and differs only in FanCurrent, so the model name alone does not pick a
// row. The SingleUnit duty has to give "3Ph-400V-50Hz" as well to mean the first one.
const char* const kCatalogue =
    "CREATE TABLE Condenser (Model TEXT NOT NULL, CAPACITY REAL, FanCurrent TEXT);\n"
    "INSERT INTO Condenser VALUES ('TC-110', 60, '3Ph-400V-50Hz'), ('TC-110', 60,"
    " '3Ph-460V-60Hz'), ('TA-090', 45, '1Ph-230V-50Hz');\n";

// Asks the German catalogue directly, whatever language the program is set to, so an expected text
// does not depend on the scope it is computed in.
QString german(const char* context, const char* english) {
    return tav::TextCatalog::of(Language::German).translate(context, english);
}

// One instance serves the whole process, so a screen left in it would carry over into the next
// test; the fixture resets it both before and after each one.
ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

// A fresh registry: the next Form3 asked for is made in the program's language of then.
void registerScreens() {
    registry().reset();
    tav::registerCondenserScreens(registry());
    for (const char* name : {"Form1", "Form2", "Form5", "Form6"}) {
        const QString screen = str(name);
        // The factory captures the name by value because it runs when the screen is asked for,
        // long after this loop's variable is gone.
        registry().add(screen, [screen] { return new tav::test::StandInScreen(screen); });
    }
}

// Showing comes first, since that is what has the form made in the current language. The pointer
// is good only until the next registerScreens() or TearDown resets the registry.
Form3* shownForm() {
    registry().show(str("Form3"));
    return registry().get<Form3>(str("Form3"));
}

template <class T>
T* ctl(const char* name) {
    T* found = registry().get<Form3>(str("Form3"))->control<T>(str(name));
    // An EXPECT, as gtest's ASSERT macros work only in functions returning void. A misspelt name
    // is thus reported here by name, and the null pointer still goes back to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Picks an entry as a user would. QComboBox emits activated only for user interaction, not for
// setCurrentIndex, so it is emitted by hand; without it, handlers connected to that signal would
// not run.
void choose(const char* listName, int index) {
    auto* list = ctl<QComboBox>(listName);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// click() runs directly connected slots before it returns, so the tests can read boxes and
// messages on the next line. A disabled button would ignore it.
void calculate() {
    ctl<QPushButton>("Command3")->click();
}

// Gives each test its own catalogue and registry. The language is left to the test body, which
// sets it before calling shownForm(); that works because SetUp registers the screens but shows
// none of them.
class Form3German : public ::testing::Test {
protected:
    void SetUp() override {
        tav::ui::installFontSubstitutes();  // measured in the program's fonts
        ASSERT_TRUE(m_folder.isValid());
        // The catalogue is in place before any screen can be made. If the folder check above
        // fails, gtest skips the test body but still runs TearDown.
        tav::databaseSettings::setLocation(
            tav::test::makeDatabase(m_folder, str(kCatalogue), str("catalogue.db")));
        registerScreens();
    }

    void TearDown() override {
        // Screens go first, while the catalogue file still exists; m_folder deletes it only when
        // the fixture is destroyed, after TearDown.
        registry().reset();
        tav::databaseSettings::setLocation(QString());
    }

    // Keeps the regional format English while the texts are German, so inputs such as "55.5" are
    // written with a decimal point in both languages and only the language varies.
    const tav::test::ScopedLocale m_locale{tav::test::english()};
    QTemporaryDir m_folder;
};

// ---- The screen's texts

// Every text the screen shows a user, by control: "Form3" is the window title, "name.a" a
// control's accessible name, "name.N" the list's entry N.
std::map<QString, QString> shownTexts(Form3* form) {
    std::map<QString, QString> texts{{str("Form3"), form->windowTitle()}};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // The first matching type decides the key. QAbstractButton takes in check boxes as well as
        // push buttons. Line edits match none of these, so typed values are left out of the
        // comparison.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[name] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[name] = button->text();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts[name + u'.' + QString::number(i)] = list->itemText(i);
        // Stands outside the chain above because a control can have both a text and an accessible
        // name, and both need translating.
        if (!w->accessibleName().isEmpty())
            texts[name + str(".a")] = w->accessibleName();
    }
    return texts;
}

// Units, numbers, refrigerants, power supplies and "TD" read the same in both languages.
bool staysAsItIs(const QString& control, const QString& text) {
    static const QStringList kSame = tav::test::texts({"", "kW", "C", "K", "TD", "Meter"});
    // Matched as prefixes of the control key, so "ComPow.0" and "ComPow.1" are both exempt. ComFin
    // is absent on purpose: its entries do have to change.
    static const QStringList kSameLists =
        tav::test::texts({"ComRefCon.", "ComPow.", "ComAmbT.", "ComAti."});
    return kSame.contains(text) ||
           std::any_of(kSameLists.begin(), kSameLists.end(),
                       [&](const QString& list) { return control.startsWith(list); });
}

TEST_F(Form3German, NoEnglishTextIsLeftOnTheGermanScreen) {
    // Filled inside the block and used after it: the map holds copies, so it outlives both the
    // English form and the English language scope.
    std::map<QString, QString> english;
    {
        const ScopedProgramLanguage speaking(Language::English);
        english = shownTexts(shownForm());
    }
    registerScreens();
    const ScopedProgramLanguage speaking(Language::German);
    const std::map<QString, QString> translated = shownTexts(shownForm());
    // Guards the loop below, where at() throws if a control is missing from the German map.
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [control, text] : english) {
        if (staysAsItIs(control, text))
            continue;
        EXPECT_NE(translated.at(control), text) << control.toStdString() << " is still English";
        EXPECT_FALSE(translated.at(control).isEmpty()) << control.toStdString();
    }
}

struct GermanText {
    const char* name;
    const char* control;  // as shownTexts names it
    const char* german;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as the
// type; failures then print the case name instead of raw bytes.
void PrintTo(const GermanText& c, std::ostream* os) {
    *os << c.name;
}

// Adds WithParamInterface to the fixture instead of using TestWithParam, which would bring in a
// second ::testing::Test base.
class Form3GermanText : public Form3German, public ::testing::WithParamInterface<GermanText> {};

TEST_P(Form3GermanText, UsesTheGlossarysWords) {
    const ScopedProgramLanguage speaking(Language::German);
    const std::map<QString, QString> texts = shownTexts(shownForm());
    const auto found = texts.find(str(GetParam().control));
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(found, texts.end());
    EXPECT_EQ(found->second, str(GetParam().german));
}

// The keys follow shownTexts: "Model.a" is the accessible name of the control Model, "ComFin.0"
// the first fin entry. The button's text keeps its "&", the shortcut marker that text() returns.
INSTANTIATE_TEST_SUITE_P(
    Controls, Form3GermanText,
    ::testing::Values(GermanText{"CapacityLabel", "Label1", "VERFLÜSSIGERLEISTUNG"},
                      GermanText{"AmbientLabel", "Label3", "UMGEBUNGSTEMPERATUR"},
                      GermanText{"AltitudeLabel", "lblatitude", "HÖHE"},
                      GermanText{"SingleUnitLabel", "Label5", "Einzelgerät"},
                      GermanText{"SingleUnitBoxName", "Model.a", "Einzelgerät"},
                      GermanText{"AluminiumFin", "ComFin.0", "Aluminium"},
                      GermanText{"CalculateButton", "Command3", "&BERECHNEN"}),
    tav::test::CaseName());

// Each text of the German screen fits its control in the control's font: the labels and the
// button on one line, the fin captions within the list's text field.
TEST_F(Form3German, EveryTextFitsItsControl) {
    const ScopedProgramLanguage speaking(Language::German);
    Form3* form = shownForm();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QFontMetrics metrics(w->font());
        const std::string name = w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
                << name << ": " << label->text().toStdString();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // The "&" marks the shortcut and takes no width on the button, so "&BERECHNEN" is
            // measured as "BERECHNEN". text() returns a copy, so the button itself keeps its
            // marker.
            EXPECT_LE(metrics.horizontalAdvance(button->text().remove(u'&')),
                      button->contentsRect().width())
                << name;
        }
    }
    auto* fin = ctl<QComboBox>("ComFin");
    QStyleOptionComboBox option;
    option.initFrom(fin);
    // The style says how much room is left for text beside the arrow; the widget's full width
    // would let a caption pass that is cut off on screen.
    const QRect field = fin->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, fin);
    for (int index = 0; index < fin->count(); ++index)
        EXPECT_LE(QFontMetrics(fin->font()).horizontalAdvance(fin->itemText(index)), field.width())
            << fin->itemText(index).toStdString();
}

// ---- The fin list: captions shown, names calculated

// A TD beside an unreadable condensing temperature reads "k. A." on the German screen; the
// screen's inputs keep the "N/A" it stands for.
TEST_F(Form3German, TheTdBoxSaysNotAvailableInGermanAndTheInputsKeepNA) {
    const ScopedProgramLanguage speaking(Language::German);
    // Never read here, but Calculate does show a message for "abc", as the CondensingLetters case
    // further down expects.
    tav::test::CollectedMessages messages;
    Form3* form = shownForm();
    ctl<QLineEdit>("TxtConTemp")->setText(str("abc"));
    calculate();
    EXPECT_EQ(ctl<QLineEdit>("TxtTD")->text(), str("k. A."));
    EXPECT_EQ(form->Inputs().td, str("N/A"));
}

TEST_F(Form3German, TheFinListShowsCaptionsAndTheInputsKeepTheNames) {
    const ScopedProgramLanguage speaking(Language::German);
    Form3* form = shownForm();
    const QStringList names = tav::condenser::finMaterials();
    auto* fin = ctl<QComboBox>("ComFin");
    // Fatal, since the loop uses one index for both the list and the names: entry N must be the
    // caption of name N.
    ASSERT_EQ(fin->count(), names.size());
    EXPECT_EQ(fin->currentText(), german("CondenserTerms", "Aluminum Fin"));
    for (int index = 0; index < names.size(); ++index) {
        choose("ComFin", index);
        EXPECT_EQ(fin->currentText(),
                  german("CondenserTerms", names.at(index).toUtf8().constData()));
        EXPECT_EQ(form->Inputs().fin, names.at(index));
    }
}

TEST_F(Form3German, EnteredInputsShowTheCaptionAndArePublishedBackAsEntered) {
    const ScopedProgramLanguage speaking(Language::German);
    Form3* form = shownForm();
    CondenserEntry entry = form->Inputs();
    // The rest stays at the form's own defaults, so the comparison of whole entries below also
    // shows that entering a fin and a refrigerant disturbs no other input.
    entry.fin = str("Blue Coated Fin");
    entry.refrigerant = str("R134a");
    // An empty string means the entry was accepted; a refusal returns its reason, as the last
    // check of this test shows.
    EXPECT_EQ(form->enterInputs(entry), QString());
    EXPECT_EQ(ctl<QComboBox>("ComFin")->currentText(), german("CondenserTerms", "Blue Coated Fin"));
    EXPECT_EQ(form->Inputs(), entry);

    // A fin the list does not offer is refused by the name it was given.
    entry.fin = str("Kupfer");
    EXPECT_EQ(form->enterInputs(entry), tav::ui::notOffered(str("fin"), str("Kupfer")));
}

// ---- Calculate in German runs as in English

// What a Calculate hands on: the duty, the factors, the window, where it goes and the list's
// query; and how many messages it showed.
struct RunRecord {
    CondenserEntry entry;
    bool singleUnit = false;
    float c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    double fin = 0, heatResult = 0, heatMax = 0, heatMin = 0;
    bool capacityRead = false;
    tav::HandOver handOver = tav::HandOver::None;
    QString listSql;
    QVariantList listParameters;
    // Only the number is kept: the wording differs between languages by design and would make
    // equal runs compare unequal.
    qsizetype messages = 0;

    // Compares member by member, floating-point values exactly. No tolerance is needed, as both
    // runs should do the same arithmetic on the same inputs. A field added to the record is
    // compared automatically.
    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

void PrintTo(const RunRecord& r, std::ostream* os) {
    *os << "fin " << r.entry.fin.toStdString() << ", factor " << r.heatResult << ", window "
        << r.heatMin << "-" << r.heatMax << ", " << r.messages << " messages, query "
        << r.listSql.toStdString();
}

struct Duty {
    const char* name;
    // A function from the defaults to the duty, because the defaults are known only once a form
    // exists. The lambdas in the table convert to this pointer only as long as they capture
    // nothing.
    CondenserEntry (*make)(CondenserEntry defaults);
};

void PrintTo(const Duty& c, std::ostream* os) {
    *os << c.name;
}

class Form3GermanCalculate : public Form3German, public ::testing::WithParamInterface<Duty> {
protected:
    // Makes a new form in the given language, runs the duty and copies the outcome into a record
    // that stays valid after the next call resets the registry. With no run it returns a default
    // record.
    RunRecord calculatedIn(Language language) {
        registerScreens();
        const ScopedProgramLanguage speaking(language);
        tav::test::CollectedMessages messages;
        Form3* form = shownForm();
        EXPECT_EQ(form->calculateDuty(GetParam().make(form->Inputs())), QString());
        RunRecord record;
        const tav::SharedSelectionRun run = form->Run();
        if (!run)
            return record;
        record.entry = run->condenserEntry();
        record.singleUnit = run->duty().singleUnit;
        const tav::condenser::CondenserResult& r = run->condenserResult();
        record.c1 = r.c1;
        record.c2 = r.c2;
        record.c3 = r.c3;
        record.c4 = r.c4;
        record.fin = r.fin;
        record.heatResult = r.heatResult;
        record.heatMax = r.heatMax;
        record.heatMin = r.heatMin;
        record.capacityRead = r.capacityRead;
        record.handOver = run->handOver();
        // The query is optional; without one, the SQL and parameters stay empty in the record, and
        // so still have to match between languages.
        if (const auto query = run->listQuery()) {
            record.listSql = query->sql;
            record.listParameters = query->parameters;
        }
        record.messages = messages.texts().size();
        return record;
    }
};

TEST_P(Form3GermanCalculate, GivesTheRunOfTheEnglishScreen) {
    const RunRecord english = calculatedIn(Language::English);
    const RunRecord translated = calculatedIn(Language::German);
    // Two calculations that both left no run would give two equal default records and pass
    // unnoticed. A filled-in fin proves that the English one really ran.
    ASSERT_FALSE(english.entry.fin.isEmpty());
    EXPECT_EQ(translated, english);
}

INSTANTIATE_TEST_SUITE_P(Duties, Form3GermanCalculate,
                         ::testing::Values(Duty{"Defaults", [](CondenserEntry e) { return e; }},
                                           Duty{"CopperFinR134aAtAltitude",
                                                [](CondenserEntry e) {
                                                    e.fin = str("Copper Fin");
                                                    e.refrigerant = str("R134a");
                                                    e.altitude = str("300");
                                                    e.ambient = str("40");
                                                    e.condensing = str("52");
                                                    e.capacity = str("55.5");
                                                    return e;
                                                }},
                                           Duty{"BlueFinAtSixtyHertz",
                                                [](CondenserEntry e) {
                                                    e.fin = str("Blue Coated Fin");
                                                    e.power = str("60 Hz");
                                                    return e;
                                                }},
                                           Duty{"SingleUnit",
                                                [](CondenserEntry e) {
                                                    e.singleUnitCalc = true;
                                                    e.model = str("TC-110");
                                                    e.fanCurrent = str("3Ph-400V-50Hz");
                                                    return e;
                                                }},
                                           Duty{"TdOutsideTheTable",
                                                [](CondenserEntry e) {
                                                    // A duty outside the table must still be accepted by
                                                    // calculateDuty and leave a run, so this case
                                                    // compares the outcome of a failed lookup too.
                                                    e.condensing = str("60");
                                                    return e;
                                                }}),
                         tav::test::CaseName());

// ---- Messages in German

struct BadInput {
    const char* name;
    const char* condensing;  // set as pasted
    const char* capacity;
    QString message;  // the one message Calculate shows
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class Form3GermanMessage : public Form3German, public ::testing::WithParamInterface<BadInput> {};

TEST_P(Form3GermanMessage, IsTheTranslation) {
    const BadInput& c = GetParam();
    const ScopedProgramLanguage speaking(Language::German);
    tav::test::CollectedMessages messages;
    shownForm();
    // setText sends no key events, so "abc" here and "70kW" below reach Calculate whole, past
    // anything that acts key by key.
    ctl<QLineEdit>("TxtConTemp")->setText(str(c.condensing));
    ctl<QLineEdit>("TxtCapCon")->setText(str(c.capacity));
    calculate();
    // Compares the complete list, so a second message, or none, fails as well as a wrong wording.
    EXPECT_EQ(messages.texts(), QStringList{c.message});
}

// Each row spoils one input. With capacity 70, condensing 52 draws the TD message; 45 gets past
// that check, which lets "70kW" draw the capacity message instead.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Form3GermanMessage,
    ::testing::Values(BadInput{"TdAboveTheTable", "52", "70",
                               str("TD muss zwischen 6 - 16 liegen")},
                      BadInput{"CapacityNotANumber", "45", "70kW",
                               str("Bitte geben Sie die Verflüssigerleistung als Zahl ein.")},
                      BadInput{"CondensingEmpty", "", "70",
                               str("Verflüssigungstemperatur: \"\" ist keine Zahl.")},
                      BadInput{"CondensingLetters", "abc", "70",
                               str("Verflüssigungstemperatur: \"abc\" ist keine Zahl.")}),
    tav::test::CaseName());

// The lookups the screen's fixed lists cannot reach, in German.
TEST(CondenserFactorsGerman, TheLookupsMessagesAreGerman) {
    const ScopedProgramLanguage speaking(Language::German);
    tav::MessageLog log;
    EXPECT_EQ(tav::condenser::chooseC1(str("7"), log), 0.0f);
    EXPECT_EQ(tav::condenser::chooseC4(str("R12"), log), 0.0f);
    // "Aluminium" is the German caption of the first fin, not its name, "Aluminum Fin". Passing a
    // caption where a name belongs finds nothing: the factor is 0 and a message is logged.
    EXPECT_EQ(tav::condenser::FinType(str("Aluminium"), log), 0.0f);
    EXPECT_EQ(log.texts(), (QStringList{str("Fehler"), str("Fehler"),
                                        str("Fehler: Bitte wählen Sie den Lamellenwerkstoff")}));
}

// The messages are made when shown: the same calculation speaks the language of the moment.
TEST(CondenserFactorsGerman, MessagesFollowTheProgramsLanguage) {
    tav::condenser::CondenserInput input;
    input.altitude = str("0");
    input.td = str("20");
    input.ambient = str("35");
    input.refrigerant = str("R404A");
    input.finMaterial = str("Aluminum Fin");
    // The td of 20 set above lies over the upper limit of 16, and it is the only input expected to
    // draw a message.
    input.capacity = str("70");
    // German comes round again after English, so a text kept from its first use would be caught on
    // the second or third pass.
    for (const Language language : {Language::German, Language::English, Language::German}) {
        const ScopedProgramLanguage speaking(language);
        tav::MessageLog log;
        tav::condenser::calculate(input, 0, log);
        EXPECT_EQ(log.texts(), QStringList{tav::TextCatalog::of(language).translate(
                                   "CondenserFactors", "TD must be between 6 - 16")});
    }
}

// Every fin name has its German caption: a fin added to the table without one would show in
// English on the German screen.
TEST(CondenserFinCaptions, EveryFinHasAGermanCaptionAndOtherTextsStay) {
    const ScopedProgramLanguage speaking(Language::German);
    for (const QString& name : tav::condenser::finMaterials()) {
        // finCaption hands back a text it has no caption for, as the "Alu" check below shows, so
        // getting the name itself back means the translation is missing.
        EXPECT_NE(tav::condenser::finCaption(name), name) << name.toStdString();
        EXPECT_FALSE(tav::condenser::finCaption(name).isEmpty());
    }
    EXPECT_EQ(tav::condenser::finCaption(str("Alu")), str("Alu"));
}

}  // namespace
