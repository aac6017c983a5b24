/*
 * Builds the evaporator and condenser input screens from real Qt controls, and derives from them
 * the entry and the selection run. The two make functions fill a screen with named controls and
 * published numbers; Inputs() reads the controls back by those names, and Run() joins that entry
 * with the calculated numbers held in members. The screen name decides the kind throughout: Form2
 * is the evaporator, and any other name takes the condenser path. Run() keeps its last result and
 * hands it out again until a control or a number changes.
 */
#include "FakeInputScreen.h"

#include "CondenserInputs.h"
#include "Currency.h"
#include "EvaporatorInputs.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace tav::test {

FakeInputScreen::FakeInputScreen(const QString& name) : Screen(name) {}

// The screen is the parent and so owns the box. The object name is what Inputs() later looks it up
// by, so it must match the name used there.
void FakeInputScreen::addTextBox(const QString& name, const QString& text) {
    auto* box = new QLineEdit(text, this);
    box->setObjectName(name);
}

// Items go in before the choice, because a list that is not editable accepts only a text it
// already holds, matched with case. If the choice is not found, the first item stays current; an
// editable list takes any text.
void FakeInputScreen::addList(const QString& name, const QStringList& items, const QString& chosen,
                              bool editable) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setEditable(editable);
    list->addItems(items);
    list->setCurrentText(chosen);
}

void FakeInputScreen::addCheckBox(const QString& name, bool checked) {
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    box->setChecked(checked);
}

// Radio buttons with the same parent exclude each other, so a second call on the same screen would
// join the same group. If the selected name is not among the names, no button is checked.
void FakeInputScreen::addOptionButtons(const QStringList& names, const QString& selected) {
    for (const QString& name : names) {
        auto* button = new QRadioButton(this);
        button->setObjectName(name);
        button->setChecked(name == selected);
    }
}

// The variant holds an EvaporatorEntry or a CondenserEntry depending on the screen name. A caller
// must ask for the matching type, as Run() does, since asking for the other yields a
// default-constructed entry.
QVariant FakeInputScreen::Inputs() const {
    auto text = [this](const char* name) { return controlText(*this, QLatin1String(name)); };
    auto checked = [this](const char* name) { return isChecked(*this, QLatin1String(name)); };
    if (screenName() == u"Form2") {
        evaporator::EvaporatorEntry entry;
        entry.capacity = text("TxtCapacity");
        entry.refrigerant = text("ComRef");
        entry.fin = text("Comfin");
        entry.evaporating = text("TxtEvpTemp");
        entry.airInlet = text("TxtRTemp");
        entry.condensing = text("TxtConTemp");
        entry.td = text("TxtTDE");
        entry.power = text("ComPow");
        // With neither button checked the entry keeps its initial defrost value, so AIRDEFROST
        // itself is not read.
        if (checked("ELECTRICDEFROST"))
            entry.defrost = evaporator::Defrost::Electric;
        else if (checked("HOTGASDEFROST"))
            entry.defrost = evaporator::Defrost::HotGas;
        entry.drainTray = checked("Check1");
        entry.heaterKlixon = checked("Check2");
        entry.singleUnitCalc = checked("Model");
        entry.model = text("ComModel");
        entry.fanCurrent = text("ComCurrent");
        return QVariant::fromValue(entry);
    }
    condenser::CondenserEntry entry;
    entry.capacity = text("TxtCapCon");
    entry.refrigerant = text("ComRefCon");
    entry.fin = text("ComFin");
    entry.ambient = text("ComAmbT");
    entry.condensing = text("TxtConTemp");
    entry.td = text("TxtTD");
    entry.altitude = text("ComAti");
    entry.power = text("ComPow");
    entry.singleUnitCalc = checked("Model");
    entry.model = text("ComModel");
    entry.fanCurrent = text("ComCurrent");
    return QVariant::fromValue(entry);
}

// Repeated calls return the same shared run as long as the key is unchanged. Whatever feeds the
// run must therefore also go into the key, or a change to it would return the old run.
SharedSelectionRun FakeInputScreen::Run() const {
    // Single-unit mode comes from m_modeltest being 1, not from the Model check box, which only
    // fills singleUnitCalc in the entry.
    const bool singleUnit = m_modeltest == 1;
    SelectionDuty duty;
    duty.singleUnit = singleUnit;
    const QVariant inputs = Inputs();
    QString key = QString::number(m_modeltest);
    if (screenName() == u"Form2") {
        duty.entry = inputs.value<evaporator::EvaporatorEntry>();
        // These numbers are not controls, so the loop over the children below would miss a change
        // to them.
        key += QStringList{numberToText(m_chooseFactor), numberToText(m_airthrowFactor),
                           numberToText(m_reMax), numberToText(m_reMin), numberToText(m_dt)}
                   .join(u'|');
    } else {
        duty.entry = inputs.value<condenser::CondenserEntry>();
        key += QStringList{numberToText(m_heatResult), numberToText(m_heatMax),
                           numberToText(m_heatMin)}
                   .join(u'|');
    }
    // Every direct child widget adds its text and its checked state, so changing TxtCapacity from
    // 20.0 to 25.0 alters the key and leads to a new run. Controls the entry does not read count
    // as well.
    for (const QObject* child : children())
        if (const auto* control = qobject_cast<const QWidget*>(child))
            key += u'|' + controlText(*this, control->objectName()) +
                   (isChecked(*this, control->objectName()) ? u"1" : u"0");
    // The pointer is tested too, because no run exists before the first call.
    if (m_run && key == m_runKey)
        return m_run;
    auto run = std::make_shared<SelectionRun>(duty);
    if (screenName() == u"Form2") {
        evaporator::CalculationResult calculated;
        calculated.ChooseFactor = m_chooseFactor;
        calculated.AirthrowFactor = m_airthrowFactor;
        calculated.ReMax = m_reMax;
        calculated.ReMin = m_reMin;
        calculated.Dt = m_dt;
        // The same mode picks the next step: m_modeltest 1 hands over to the data sheet, any other
        // value to the selection list.
        calculated.handOver = singleUnit ? HandOver::DataSheet : HandOver::SelectionList;
        run->setCalculated(calculated);
    } else {
        condenser::CondenserResult calculated;
        calculated.heatResult = m_heatResult;
        calculated.heatMax = m_heatMax;
        calculated.heatMin = m_heatMin;
        // Set outright, whatever text TxtCapCon holds, because the results here are given and not
        // calculated from it.
        calculated.capacityRead = true;
        calculated.handOver = singleUnit ? HandOver::DataSheet : HandOver::SelectionList;
        run->setCalculated(calculated);
    }
    // Run and key are replaced together, and only after the results are set. A caller still
    // holding the earlier run keeps it alive through its shared pointer.
    m_run = run;
    m_runKey = key;
    return m_run;
}

// The screen is created with new and given no parent here, so the caller has to take ownership of
// it.
FakeInputScreen* makeEvaporatorScreen() {
    auto* s = new FakeInputScreen(QStringLiteral("Form2"));
    s->addTextBox(QStringLiteral("TxtCapacity"), formatNumber(20, QStringLiteral("0.0")));
    s->addList(QStringLiteral("ComRef"), {QStringLiteral("R134a"), QStringLiteral("R404a")},
               QStringLiteral("R404a"));
    s->addList(QStringLiteral("Comfin"),
               {QStringLiteral("Aluminium Fin"), QStringLiteral("Blue Coated Fin")},
               QStringLiteral("Aluminium Fin"), true);
    s->addTextBox(QStringLiteral("TxtEvpTemp"), formatNumber(-5, QStringLiteral("0.0")));
    s->addTextBox(QStringLiteral("TxtRTemp"), formatNumber(3, QStringLiteral("0.0")));
    // Plain text without a decimal separator, so it reads the same in every regional format.
    s->addTextBox(QStringLiteral("TxtConTemp"), QStringLiteral("40"));
    s->addList(QStringLiteral("ComPow"), {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")},
               QStringLiteral("50 Hz"));
    s->addOptionButtons({QStringLiteral("AIRDEFROST"), QStringLiteral("ELECTRICDEFROST"),
                         QStringLiteral("HOTGASDEFROST")},
                        QStringLiteral("AIRDEFROST"));
    s->addCheckBox(QStringLiteral("Check1"), false);
    s->addCheckBox(QStringLiteral("Check2"), false);
    s->addCheckBox(QStringLiteral("Model"), false);
    // With no items and no editing, this list stays blank until a test adds entries. ComCurrent is
    // editable and can take a text straight away.
    s->addList(QStringLiteral("ComModel"), {}, QString());
    s->addList(QStringLiteral("ComCurrent"), {}, QString(), true);
    // The evaporator numbers are published as Currency, while the condenser screen publishes
    // doubles.
    s->setPublishedValue(QStringLiteral("ChooseFactor"),
                         QVariant::fromValue(Currency::fromDouble(0.993)));
    s->setPublishedValue(QStringLiteral("AirthrowFactor"),
                         QVariant::fromValue(Currency::fromInt(1)));
    s->setPublishedValue(QStringLiteral("ReMax"), QVariant::fromValue(Currency::fromInt(24)));
    s->setPublishedValue(QStringLiteral("ReMin"), QVariant::fromValue(Currency::fromInt(17)));
    s->setPublishedValue(QStringLiteral("Dt"), QVariant::fromValue(Currency::fromInt(8)));
    return s;
}

FakeInputScreen* makeCondenserScreen() {
    auto* s = new FakeInputScreen(QStringLiteral("Form3"));
    s->addTextBox(QStringLiteral("TxtCapCon"), QStringLiteral("70"));
    s->addTextBox(QStringLiteral("TxtConTemp"), QStringLiteral("45"));
    s->addTextBox(QStringLiteral("TxtTD"), QStringLiteral("10"));
    s->addList(QStringLiteral("ComPow"), {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")},
               QStringLiteral("50 Hz"));
    s->addList(QStringLiteral("ComFin"),
               {QStringLiteral("Aluminum Fin"), QStringLiteral("Blue Coated Fin")},
               QStringLiteral("Aluminum Fin"));
    // The refrigerant is spelt R404A here but R404a on the evaporator screen, and the choice has
    // to match its own list's spelling to be selected.
    s->addList(QStringLiteral("ComRefCon"), {QStringLiteral("R134a"), QStringLiteral("R404A")},
               QStringLiteral("R404A"));
    s->addList(QStringLiteral("ComAmbT"), {QStringLiteral("35"), QStringLiteral("40")},
               QStringLiteral("35"));
    s->addList(QStringLiteral("ComAti"), {QStringLiteral("0"), QStringLiteral("100")},
               QStringLiteral("0"));
    s->addCheckBox(QStringLiteral("Model"), false);
    s->addList(QStringLiteral("ComModel"), {}, QString());
    s->addList(QStringLiteral("ComCurrent"), {}, QString(), true);
    // The float is widened to double, which keeps its rounding: the value is about 1.0130000114,
    // not the double nearest to 1.013.
    s->setPublishedValue(QStringLiteral("HeatResult"), static_cast<double>(1.013f));
    s->setPublishedValue(QStringLiteral("HeatMax"), 91.0);
    s->setPublishedValue(QStringLiteral("HeatMin"), 63.0);
    return s;
}

}  // namespace tav::test
