#include "Form2.h"

#include "DatabaseSettings.h"
#include "EvaporatorInputs.h"
#include "EvaporatorMessages.h"
#include "EvaporatorTerms.h"
#include "FormLayout.h"
#include "ListChoice.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "PowerSupplies.h"
#include "ScreenRegistry.h"
#include "SingleUnitQueries.h"

#include "ui_Form2.h"

#include <QApplication>
#include <QSignalBlocker>

namespace tav {

using namespace Qt::StringLiterals;
using evaporator::TemperatureBox;

namespace {

// The two temperature texts, as the check before Calculate reads them.
evaporator::CalculationInput temperaturesOf(const evaporator::EvaporatorEntry& entry) {
    evaporator::CalculationInput input;
    input.evaporating = entry.evaporating;
    input.airInlet = entry.airInlet;
    return input;
}

// The fin as Calculate takes it: the name behind the entry whose caption the box shows, or the
// text as the user typed it.
QString finOf(const QComboBox& list) {
    const int index =
        list.findText(list.currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return index >= 0 ? list.itemData(index).toString() : list.currentText();
}

}  // namespace

// The order matters: setupUi creates the widgets that all later steps use, and the pictures take
// their size from the labels it has laid out.
Form2::Form2() : Screen(u"Form2"_s), m_ui(std::make_unique<Ui::Form2>()) {
    m_ui->setupUi(this);
    ui::applyClassicSmallFont(this);
    // The TD display is coloured like an application workspace with menu text.
    QPalette palette = m_ui->TxtTDE->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Dark));
    palette.setColor(QPalette::Text, QApplication::palette("QMenu").color(QPalette::WindowText));
    m_ui->TxtTDE->setPalette(palette);
    m_ui->Comfin->keepTypedText();
    m_ui->ComCurrent->keepTypedText();
    fillPictures();
    connectHandlers();
    ui::centreOnScreen(this);
}

// Defined here because the header only forward-declares Ui::Form2, and unique_ptr needs the
// complete type to delete it.
Form2::~Form2() = default;

// Three stretched decorative pictures in the free space on the left.
void Form2::fillPictures() {
    const std::pair<QLabel*, ui::NeutralPicture> pictures[] = {
        {m_ui->Image1, ui::NeutralPicture::Logo},
        {m_ui->Image2, ui::NeutralPicture::UnitCooler},
        {m_ui->Image3, ui::NeutralPicture::UnitCooler},
    };
    // The size is read once, at construction; a label resized later keeps the picture made for its
    // first size.
    for (const auto& [image, kind] : pictures)
        image->setPixmap(ui::neutralPicture(kind, image->size()));
}

void Form2::connectHandlers() {
    connect(m_ui->TxtEvpTemp, &QLineEdit::textChanged, this,
            [this] { refreshTd(TemperatureBox::Evaporating); });
    connect(m_ui->TxtRTemp, &QLineEdit::textChanged, this,
            [this] { refreshTd(TemperatureBox::AirInlet); });
    // The toggled signal also fires for the button that goes off. Testing on lets only the newly
    // chosen defrost decide about Check2; without it, the button being left would act as well.
    connect(m_ui->AIRDEFROST, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            disableHeaterKlixon();
    });
    connect(m_ui->ELECTRICDEFROST, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_ui->Check2->setEnabled(true);
    });
    connect(m_ui->HOTGASDEFROST, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            disableHeaterKlixon();
    });
    connect(m_ui->Label11, &ClickableLabel::clicked, this, &Form2::toggleModel);
    connect(m_ui->Model, &QCheckBox::stateChanged, this, &Form2::modelClick);
    // Opening the model list empties the fan supplies, so those of the previous model do not stand
    // beside a new choice; the click that follows fills them again through listFanSupplies.
    connect(m_ui->ComModel, &PopupComboBox::droppingDown, m_ui->ComCurrent, &QComboBox::clear);
    connect(m_ui->ComModel, &PopupComboBox::click, this, &Form2::listFanSupplies);
    connect(m_ui->ComPow, &PopupComboBox::click, this, &Form2::powerClick);
    connect(m_ui->Command3, &QPushButton::clicked, this, &Form2::Calculate);
}

void Form2::load() {
    const evaporator::InputDefaults defaults = evaporator::inputDefaults();
    m_ui->TxtCapacity->setText(defaults.capacity);
    m_ui->TxtEvpTemp->setText(defaults.evaporating);
    m_ui->TxtRTemp->setText(defaults.airInlet);
    m_ui->ComRef->addItems(evaporator::refrigerants());
    m_ui->ComRef->setCurrentIndex(m_ui->ComRef->findText(defaults.refrigerant));
    m_ui->ComPow->addItems(powerSupplies());
    m_ui->ComPow->setCurrentIndex(m_ui->ComPow->findText(defaults.power));
    for (const QString& fin : evaporator::finMaterials())
        m_ui->Comfin->addItem(evaporator::finCaption(fin), fin);
    m_ui->Comfin->setCurrentIndex(m_ui->Comfin->findData(defaults.fin));
    setTdText(
        evaporator::tdDisplayAtLoad(m_ui->TxtEvpTemp->text(), m_ui->TxtRTemp->text(), tdText()));
}

void Form2::unload() {
    ScreenRegistry::instance().show(u"Form1"_s);
}

// ---- TD display, defrost, single-unit label

// The TD box shows "N/A" in the screen's language; the TD logic, the published inputs and the
// printed record keep the English "N/A" it stands for.
QString Form2::tdText() const {
    const QString shown = m_ui->TxtTDE->text();
    return shown == tr("N/A") ? QStringLiteral("N/A") : shown;
}

void Form2::setTdText(const QString& td) {
    m_ui->TxtTDE->setText(td == u"N/A" ? tr("N/A") : td);
}

// The advice comes between the difference and its magnitude, so a negative difference is on
// display while the advice is shown.
void Form2::refreshTd(TemperatureBox edited) {
    setTdText(evaporator::tdDifferenceDisplay(edited, m_ui->TxtEvpTemp->text(),
                                              m_ui->TxtRTemp->text(), tdText()));
    if (edited == TemperatureBox::AirInlet && evaporator::drainTrayAdvised(m_ui->TxtRTemp->text()))
        showMessage(evaporator::text::drainTrayAdvice());
    setTdText(evaporator::tdMagnitudeDisplay(tdText()));
}

void Form2::disableHeaterKlixon() {
    // Disabling alone is not enough: Inputs reads the check mark even from a disabled box, so a
    // tick left from electric defrost would still be reported as heaterKlixon.
    m_ui->Check2->setEnabled(false);
    m_ui->Check2->setChecked(false);
}

// Unchecked becomes checked; anything else becomes unchecked.
void Form2::toggleModel() {
    m_ui->Model->setCheckState(m_ui->Model->checkState() == Qt::Unchecked ? Qt::Checked
                                                                          : Qt::Unchecked);
}

// ---- Single-unit mode. Its state lives in modeltest; the box follows it as long as every
// change of the box comes through here.

void Form2::modelClick() {
    // The mode flips on m_modeltest and not on the state of the box, so a box change that bypasses
    // this handler has to set m_modeltest itself, as productDbFailed does.
    if (m_modeltest == 1) {
        clearSingleUnitLists();
        m_modeltest = 0;
        return;
    }
    // Set before the lists are loaded, because productDbFailed may put it back to 0 during the
    // call; assigning 1 afterwards would leave the mode on after a failure.
    m_modeltest = 1;
    enterSingleUnitMode();
}

void Form2::enterSingleUnitMode() {
    m_ui->ComCurrent->setEnabled(true);
    m_ui->ComModel->setEnabled(true);
    try {
        m_cnData.reset();  // the connection of an earlier switch-on goes first
        m_cnData = openProductDatabase(databaseSettings::location());
        m_ui->ComModel->clear();
        m_ui->ComCurrent->clear();
        const BoundQuery query = modelListQuery(UnitTable::Evaporator);
        const QueryResult rsexe = m_cnData->query(query.sql, query.parameters);
        // This early return leaves both lists empty but enabled, with the mode still on and the
        // connection kept.
        if (rsexe.position() == -1)
            return;
        // The whole list goes in first, so that the first entry's fan supplies load once.
        const QSignalBlocker quiet(m_ui->ComModel);
        for (int row = 0; row < rsexe.rowCount(); ++row) {
            m_ui->ComModel->addItem(rsexe.value(row, u"Model"_s).toString());
            m_ui->ComModel->setCurrentIndex(0);
        }
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    listFanSupplies();  // selecting the first entry raises the Click of ComModel
}

// Shared by the ordinary switch-off and the failure path. It does not touch m_cnData, so after an
// ordinary switch-off the connection stays open.
void Form2::clearSingleUnitLists() {
    m_ui->ComModel->clear();
    m_ui->ComCurrent->clear();
    m_ui->ComModel->setEnabled(false);
    m_ui->ComCurrent->setEnabled(false);
}

// The database cannot be opened or read: say so and return to normal mode.
void Form2::productDbFailed(const ProductDbError& error) {
    showMessage(error.text());
    {
        // Without the blocker, unchecking would run modelClick from inside the failure handling;
        // the lines below do the whole switch-off themselves.
        const QSignalBlocker quiet(m_ui->Model);
        m_ui->Model->setChecked(false);
    }
    clearSingleUnitLists();
    m_modeltest = 0;
    m_cnData.reset();
}

// Runs after the model list is loaded, on a click in ComModel and from powerClick. It reads the
// model and the power supply from the controls each time, so both must hold their new values
// before the call.
void Form2::listFanSupplies() {
    if (!m_cnData)  // normal mode, or the database failed
        return;
    const BoundQuery query = supplyQuery(UnitTable::Evaporator, m_ui->ComModel->currentText(),
                                         m_ui->ComPow->currentText());
    QueryResult rsexe1;
    try {
        rsexe1 = m_cnData->query(query.sql, query.parameters);
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    // Cleared only after the query has succeeded; a result without rows then leaves the list empty
    // instead of showing the supplies of an earlier model.
    m_ui->ComCurrent->clear();
    if (rsexe1.position() == -1)
        return;
    for (int row = 0; row < rsexe1.rowCount(); ++row)
        m_ui->ComCurrent->addItem(rsexe1.value(row, u"fancurrent"_s).toString());
    m_ui->ComCurrent->setCurrentIndex(0);
}

void Form2::powerClick() {
    // The null check in listFanSupplies does not cover this case: after an ordinary switch-off
    // m_cnData is still set, and a new power supply would fill the disabled list.
    if (m_ui->Model->checkState() != Qt::Checked)
        return;
    m_ui->ComCurrent->clear();
    listFanSupplies();
}

// ---- Calculate

QString Form2::calculateDuty(const evaporator::EvaporatorEntry& inputs) {
    const QString refusal = enterInputs(inputs);
    if (refusal.isEmpty())
        Calculate();
    return refusal;
}

void Form2::Calculate() {
    const evaporator::EvaporatorEntry entry = Inputs();
    if (const auto unreadable = evaporator::unreadableTemperature(temperaturesOf(entry))) {
        refuseTemperature(*unreadable);
        return;
    }
    m_run = std::make_shared<SelectionRun>(SelectionDuty{entry, m_modeltest == 1});
    const HandOver handOver = m_run->calculate(messages());
    publish(m_run->evaporatorResult());
    switch (handOver) {
        case HandOver::DataSheet:
            handOverTo(u"Form5"_s);
            break;
        case HandOver::SelectionList:
            handOverTo(u"Form6"_s);
            break;
        case HandOver::None:
            break;
    }
}

// Names the box that holds no number, puts the user there and shows no stale TD beside it.
void Form2::refuseTemperature(const evaporator::UnreadableTemperature& unreadable) {
    QLineEdit* box =
        unreadable.box == TemperatureBox::Evaporating ? m_ui->TxtEvpTemp : m_ui->TxtRTemp;
    setTdText(QStringLiteral("N/A"));
    showMessage(unreadable.message);
    box->setFocus();
    box->selectAll();
}

QRadioButton* Form2::defrostButton(evaporator::Defrost defrost) const {
    switch (defrost) {
        case evaporator::Defrost::Electric:
            return m_ui->ELECTRICDEFROST;
        case evaporator::Defrost::HotGas:
            return m_ui->HOTGASDEFROST;
        // Air leaves the switch and shares the final return, which also serves a value outside the
        // enumeration.
        case evaporator::Defrost::Air:
            break;
    }
    return m_ui->AIRDEFROST;
}

evaporator::EvaporatorEntry Form2::Inputs() const {
    evaporator::EvaporatorEntry entry;
    entry.capacity = m_ui->TxtCapacity->text();
    entry.refrigerant = m_ui->ComRef->currentText();
    entry.fin = finOf(*m_ui->Comfin);
    entry.evaporating = m_ui->TxtEvpTemp->text();
    entry.airInlet = m_ui->TxtRTemp->text();
    entry.condensing = m_ui->TxtConTemp->text();
    entry.td = tdText();
    entry.power = m_ui->ComPow->currentText();
    if (m_ui->ELECTRICDEFROST->isChecked())
        entry.defrost = evaporator::Defrost::Electric;
    else if (m_ui->HOTGASDEFROST->isChecked())
        entry.defrost = evaporator::Defrost::HotGas;
    entry.heaterKlixon = m_ui->Check2->isChecked();
    entry.drainTray = m_ui->Check1->isChecked();
    entry.singleUnitCalc = m_ui->Model->isChecked();
    entry.model = m_ui->ComModel->currentText();
    entry.fanCurrent = m_ui->ComCurrent->currentText();
    return entry;
}

QString Form2::enterInputs(const evaporator::EvaporatorEntry& inputs) {
    m_ui->TxtCapacity->setText(inputs.capacity);
    if (!ui::chooseAsUser(*m_ui->ComRef, inputs.refrigerant))
        return ui::notOffered(u"refrigerant"_s, inputs.refrigerant);
    if (!ui::chooseAsUser(*m_ui->Comfin, evaporator::finCaption(inputs.fin)))
        return ui::notOffered(u"fin"_s, inputs.fin);
    m_ui->TxtEvpTemp->setText(inputs.evaporating);
    m_ui->TxtRTemp->setText(inputs.airInlet);
    m_ui->TxtConTemp->setText(inputs.condensing);
    if (!ui::chooseAsUser(*m_ui->ComPow, inputs.power))
        return ui::notOffered(u"power"_s, inputs.power);
    defrostButton(inputs.defrost)->setChecked(true);
    // The Heater Klixon after the defrost that enables it.
    ui::setCheckedAsUser(*m_ui->Check1, inputs.drainTray);
    ui::setCheckedAsUser(*m_ui->Check2, inputs.heaterKlixon);
    // Switched on afresh, so that the model list is read again for the power supply just chosen.
    ui::setCheckedAsUser(*m_ui->Model, false);
    if (!inputs.singleUnitCalc)
        return {};
    ui::setCheckedAsUser(*m_ui->Model, true);
    if (!ui::chooseAsUser(*m_ui->ComModel, inputs.model))
        return ui::notOffered(u"model"_s, inputs.model);
    if (!inputs.fanCurrent.isEmpty() && !ui::chooseAsUser(*m_ui->ComCurrent, inputs.fanCurrent))
        return ui::notOffered(u"supply"_s, inputs.fanCurrent);
    return {};
}

// Overwrites the published values the calculation reached.
void Form2::publish(const evaporator::CalculationResult& result) {
    // A value the calculation did not reach keeps its earlier content. If a run yields te but no
    // Result, m_te is new while m_result still belongs to the run before.
    m_te = result.te.value_or(m_te);
    m_dt = result.Dt.value_or(m_dt);
    m_airthrowFactor = result.AirthrowFactor.value_or(m_airthrowFactor);
    m_chooseFactor = result.ChooseFactor.value_or(m_chooseFactor);
    m_result = result.Result.value_or(m_result);
    m_reMax = result.ReMax.value_or(m_reMax);
    m_reMin = result.ReMin.value_or(m_reMin);
}

void Form2::handOverTo(const QString& screen) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Both F2 values are set before show, so the screen being opened finds them in place. This
    // screen is hidden and not closed, which keeps its published values readable.
    registry.setValue(u"Form3"_s, u"F2"_s, 0);
    m_f2 = 1;
    registry.show(screen);
    registry.hide(screenName());
}

}  // namespace tav
