/*
 * Runs the condenser input screen: it fills the lists, keeps the TD in step with the two
 * temperatures, and passes the inputs to a SelectionRun whose result decides which screen opens
 * next. Most work hangs on the lists' activated signal, so code that selects an item has to raise
 * that signal as a user's choice would. Single-unit mode is tracked by m_modeltest beside the
 * check box, and its model and supply lists are read through one connection held in m_cnData. A
 * database failure on any of these reads puts the screen back into normal mode.
 */
#include "Form3.h"

#include "CondenserCalculation.h"
#include "CondenserInputs.h"
#include "CondenserTerms.h"
#include "DatabaseSettings.h"
#include "FormLayout.h"
#include "ListChoice.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "PowerSupplies.h"
#include "ScreenRegistry.h"
#include "SingleUnitQueries.h"
#include "TdDisplay.h"

#include "ui_Form3.h"

#include <QGuiApplication>
#include <QSignalBlocker>

namespace tav {

Form3::Form3() : Screen(QStringLiteral("Form3")), m_ui(std::make_unique<Ui::Form3>()) {
    m_ui->setupUi(this);
    // The TD display is shown on the colour of the application workspace.
    QPalette tdPalette = m_ui->TxtTD->palette();
    tdPalette.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Dark));
    m_ui->TxtTD->setPalette(tdPalette);
    m_ui->ComCurrent->keepTypedText();
    // The handlers are connected here, before load runs, because load relies on them to react to
    // the default choices.
    fillPictures();
    connectHandlers();
    ui::centreOnScreen(this);
}

Form3::~Form3() = default;

void Form3::fillPictures() {
    m_ui->Image1->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, m_ui->Image1->size()));
    m_ui->Image2->setPixmap(
        ui::neutralPicture(ui::NeutralPicture::Condenser, m_ui->Image2->size()));
}

void Form3::connectHandlers() {
    connect(m_ui->ComAmbT, &QComboBox::activated, this, &Form3::refreshTd);
    connect(m_ui->TxtConTemp, &QLineEdit::textChanged, this, &Form3::refreshTd);
    connect(m_ui->Label5, &ClickableLabel::clicked, m_ui->Model, &QCheckBox::toggle);
    connect(m_ui->Model, &QCheckBox::toggled, this, &Form3::modelClick);
    // Opening the model list empties the supplies, which belong to the model chosen before;
    // modelListClick fills them again once a model is picked.
    connect(m_ui->ComModel, &PopupComboBox::droppingDown, m_ui->ComCurrent, &QComboBox::clear);
    connect(m_ui->ComModel, &QComboBox::activated, this, &Form3::modelListClick);
    connect(m_ui->ComPow, &QComboBox::activated, this, &Form3::powerClick);
    connect(m_ui->Command3, &QPushButton::clicked, this, &Form3::Calculate);
}

// QComboBox does not emit activated when the index is set by code, so it is emitted by hand. With
// -1, the result of a failed search, the list shows no choice and the signal still goes out.
void Form3::selectItem(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void Form3::load() {
    const auto fill = [](QComboBox* list, const QStringList& items, const QString& selected) {
        list->addItems(items);
        selectItem(list, list->findText(selected));
    };
    const condenser::InputDefaults defaults = condenser::inputDefaults();
    fill(m_ui->ComPow, powerSupplies(), defaults.power);
    fill(m_ui->ComRefCon, condenser::refrigerants(), defaults.refrigerant);
    // The fins show their captions; each entry keeps its name, which Calculate reads.
    for (const QString& fin : condenser::finMaterials())
        m_ui->ComFin->addItem(condenser::finCaption(fin), fin);
    selectItem(m_ui->ComFin, m_ui->ComFin->findData(defaults.fin));
    fill(m_ui->ComAti, condenser::altitudes(), defaults.altitude);
    // Choosing the ambient temperature raises activated, so refreshTd runs and the TD box is
    // filled as part of loading.
    fill(m_ui->ComAmbT, condenser::ambientTemperatures(), defaults.ambient);
}

void Form3::unload() {
    ScreenRegistry::instance().show(QStringLiteral("Form1"));
}

void Form3::setF2(int value) {
    // The cast keeps the low 16 bits, so 65536 would be stored as 0.
    m_f2 = static_cast<qint16>(value);
}

// The TD box shows "N/A" in the screen's language; the TD logic, the published inputs and the
// printed record keep the English "N/A" it stands for.
QString Form3::tdText() const {
    const QString shown = m_ui->TxtTD->text();
    return shown == tr("N/A") ? QStringLiteral("N/A") : shown;
}

void Form3::setTdText(const QString& td) {
    m_ui->TxtTD->setText(td == u"N/A" ? tr("N/A") : td);
}

void Form3::refreshTd() {
    // The previous values go in because a temperature that cannot be read keeps its last one.
    // Ambient 35 and condensing 45 show 10; typing "4x" as condensing leaves C at 45.
    const condenser::TdDisplay next = condenser::refreshTd(
        {m_amb, m_c, tdText()}, m_ui->ComAmbT->currentText(), m_ui->TxtConTemp->text());
    m_amb = next.Amb;
    m_c = next.C;
    setTdText(next.TxtTD);
}

// Goes by m_modeltest, not by the state of the box, so each toggled signal switches the mode. Code
// that changes the box without wanting a switch has to block the signal.
void Form3::modelClick() {
    if (m_modeltest == 1)
        leaveSingleUnitMode();
    else
        enterSingleUnitMode();
}

void Form3::leaveSingleUnitMode() {
    m_ui->ComModel->clear();
    m_ui->ComCurrent->clear();
    m_ui->ComModel->setEnabled(false);
    m_ui->ComCurrent->setEnabled(false);
    m_modeltest = 0;
}

void Form3::enterSingleUnitMode() {
    m_modeltest = 1;
    m_ui->ComCurrent->setEnabled(true);
    m_ui->ComModel->setEnabled(true);
    try {
        // The connection is opened anew each time the mode is entered, and is kept for the supply
        // queries that follow.
        m_cnData = openProductDatabase(databaseSettings::location());
        m_ui->ComModel->clear();
        m_ui->ComCurrent->clear();
        const BoundQuery models = modelListQuery(UnitTable::Condenser);
        m_rsexe = m_cnData->query(models.sql, models.parameters);
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    // With no models the mode stays on, with both lists empty.
    if (m_rsexe.isEmpty())
        return;
    for (int row = 0; row < m_rsexe.rowCount(); ++row)
        m_ui->ComModel->addItem(m_rsexe.value(row, QStringLiteral("Model")).toString());
    // Selecting the first model raises activated, which leads through modelListClick to its power
    // supplies.
    selectItem(m_ui->ComModel, 0);
}

// The product database cannot be read: say why and go back to normal mode.
void Form3::productDbFailed(const ProductDbError& error) {
    showMessage(error.text());
    leaveSingleUnitMode();
    m_rsexe = {};
    m_rsexe1 = {};
    m_cnData.reset();
    // leaveSingleUnitMode has already set m_modeltest to 0. Unblocked, unchecking the box would
    // call modelClick, which would take that 0 as a request to enter the mode and open the
    // database again.
    const QSignalBlocker quiet(m_ui->Model);
    m_ui->Model->setChecked(false);
}

void Form3::modelListClick() {
    try {
        listPowerSupplies();
    } catch (const ProductDbError& error) {
        productDbFailed(error);
    }
}

// The supplies depend on the frequency in the power text, so a new power choice reads them again
// for the same model. Outside single-unit mode there is nothing to refresh.
void Form3::powerClick() {
    if (!m_ui->Model->isChecked())
        return;
    m_ui->ComCurrent->clear();
    modelListClick();
}

void Form3::listPowerSupplies() {
    if (!m_cnData)
        return;
    const BoundQuery supplies = supplyQuery(UnitTable::Condenser, m_ui->ComModel->currentText(),
                                            m_ui->ComPow->currentText());
    m_rsexe1 = m_cnData->query(supplies.sql, supplies.parameters);
    m_ui->ComCurrent->clear();
    if (m_rsexe1.isEmpty())
        return;
    for (int row = 0; row < m_rsexe1.rowCount(); ++row)
        m_ui->ComCurrent->addItem(m_rsexe1.value(row, QStringLiteral("fancurrent")).toString());
    // No handler is connected to ComCurrent, so the plain index change is enough here.
    m_ui->ComCurrent->setCurrentIndex(0);
}

// Stops at the first input that is refused, and the controls set before it keep their new values.
// The td field is not entered, since refreshTd works it out from the temperatures.
QString Form3::enterInputs(const condenser::CondenserEntry& inputs) {
    m_ui->TxtCapCon->setText(inputs.capacity);
    if (!ui::chooseAsUser(*m_ui->ComRefCon, inputs.refrigerant))
        return ui::notOffered(QStringLiteral("refrigerant"), inputs.refrigerant);
    // The fin is chosen by its name, which each entry keeps behind its caption.
    const int fin = m_ui->ComFin->findData(inputs.fin);
    if (fin < 0)
        return ui::notOffered(QStringLiteral("fin"), inputs.fin);
    selectItem(m_ui->ComFin, fin);
    m_ui->TxtConTemp->setText(inputs.condensing);
    if (!ui::chooseAsUser(*m_ui->ComAmbT, inputs.ambient))
        return ui::notOffered(QStringLiteral("ambient"), inputs.ambient);
    if (!ui::chooseAsUser(*m_ui->ComAti, inputs.altitude))
        return ui::notOffered(QStringLiteral("altitude"), inputs.altitude);
    if (!ui::chooseAsUser(*m_ui->ComPow, inputs.power))
        return ui::notOffered(QStringLiteral("power"), inputs.power);
    // Switched on afresh, so that the model list is read again for the power supply just chosen.
    ui::setCheckedAsUser(*m_ui->Model, false);
    if (!inputs.singleUnitCalc)
        return {};
    ui::setCheckedAsUser(*m_ui->Model, true);
    if (!ui::chooseAsUser(*m_ui->ComModel, inputs.model))
        return ui::notOffered(QStringLiteral("model"), inputs.model);
    // An empty supply is no refusal: the list keeps the one it has selected itself.
    if (!inputs.fanCurrent.isEmpty() && !ui::chooseAsUser(*m_ui->ComCurrent, inputs.fanCurrent))
        return ui::notOffered(QStringLiteral("supply"), inputs.fanCurrent);
    return {};
}

condenser::CondenserEntry Form3::Inputs() const {
    condenser::CondenserEntry entry;
    entry.capacity = m_ui->TxtCapCon->text();
    entry.refrigerant = m_ui->ComRefCon->currentText();
    // Reads the name stored behind the entry; currentText would give the translated caption, which
    // the fin lookups do not match.
    entry.fin = m_ui->ComFin->currentData().toString();
    entry.ambient = m_ui->ComAmbT->currentText();
    entry.condensing = m_ui->TxtConTemp->text();
    entry.td = tdText();
    entry.altitude = m_ui->ComAti->currentText();
    entry.power = m_ui->ComPow->currentText();
    entry.singleUnitCalc = m_ui->Model->isChecked();
    entry.model = m_ui->ComModel->currentText();
    entry.fanCurrent = m_ui->ComCurrent->currentText();
    return entry;
}

QString Form3::calculateDuty(const condenser::CondenserEntry& inputs) {
    const QString refusal = enterInputs(inputs);
    if (refusal.isEmpty())
        Calculate();
    return refusal;
}

void Form3::Calculate() {
    if (const auto message = condenser::condensingNotANumber(m_ui->TxtConTemp->text())) {
        // The TD beside an unreadable temperature is stale: show none and put the user there.
        setTdText(QStringLiteral("N/A"));
        showMessage(*message);
        m_ui->TxtConTemp->setFocus();
        m_ui->TxtConTemp->selectAll();
        return;
    }
    // Each calculation gets a new run, so a screen still holding the previous shared pointer keeps
    // that run unchanged. The early return above leaves m_run as it was.
    m_run = std::make_shared<SelectionRun>(SelectionDuty{Inputs(), m_modeltest == 1});
    m_run->calculate(messages());
    const condenser::CondenserResult& result = m_run->condenserResult();
    m_heatResult = result.heatResult;
    // The limits keep their previous values when the capacity could not be read, whereas the heat
    // result is taken over in either case.
    if (result.capacityRead) {
        m_heatMax = result.heatMax;
        m_heatMin = result.heatMin;
    }
    handOver(result.handOver);
}

void Form3::handOver(HandOver target) {
    if (target == HandOver::None)
        return;
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Both marks are set before the next screen is shown, so that they already hold if it reads
    // them while opening.
    registry.setValue(QStringLiteral("Form2"), QStringLiteral("F2"), 0);
    m_f2 = 2;
    registry.show(target == HandOver::DataSheet ? QStringLiteral("Form5")
                                                : QStringLiteral("Form6"));
    hide();
}

}  // namespace tav
