#include "Form2.h"

#include "ClickComboBox.h"
#include "ClickableLabel.h"
#include "EvaporatorMessages.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "NumberText.h"
#include "ScreenRegistry.h"
#include "SingleUnitQueries.h"
#include "WrappingCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tav {

using namespace Qt::StringLiterals;
using evaporator::ClickComboBox;
using evaporator::TemperatureBox;

namespace {

// A place in twips relative to the parent: left, top, width, height.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

template <class Widget>
Widget* placed(Widget* widget, const QString& name, Twips at) {
    widget->setObjectName(name);
    ui::placeTwips(widget, at.left, at.top, at.width, at.height);
    return widget;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                 Qt::Alignment horizontal = Qt::AlignLeft) {
    auto* label = placed(new QLabel(caption, parent), name, at);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, Twips at) {
    auto* box = placed(new QLineEdit(text, parent), name, at);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

template <class List = QComboBox>
List* addList(QWidget* parent, const QString& name, Twips at, bool editable) {
    auto* list = placed(new List(parent), name, at);
    list->setEditable(editable);
    return list;
}

QRadioButton* addOption(QWidget* frame, const QString& name, const QString& caption, Twips at) {
    auto* option = placed(new QRadioButton(caption, frame), name, at);
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    option->setPalette(palette);
    return option;
}

// Check boxes keep the 12 pt font of the inputs inside the frames too; a long caption wraps.
QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, Twips at) {
    auto* box = placed(new evaporator::WrappingCheckBox(caption, parent), name, at);
    box->setFont(ui::sansSerifFont(12, true));
    return box;
}

// Frames are drawn in the light yellow of the screen and titled in the small bold font, which
// the option buttons inside them take on.
QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, Twips at) {
    auto* frame = placed(new QGroupBox(caption, parent), name, at);
    ui::setBackground(frame, 250, 231, 152);
    frame->setFont(ui::sansSerifFont(8.25, true));
    return frame;
}

Currency currencyOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    return Currency::fromDouble(value.toDouble());
}

}  // namespace

Form2::Form2() : Screen(u"Form2"_s) {
    setWindowTitle(u"TAV - Evaporator"_s);
    ui::setClientSizeTwips(this, 11955, 7350);
    ui::setBackground(this, 255, 192, 130);
    setFont(ui::sansSerifFont(12, true));
    createControls();
    connectHandlers();
}

Form2::~Form2() = default;

void Form2::createControls() {
    createPictures();
    createDutyControls();
    createTdDisplay();
    createDefrostFrame();
    createAccessoryFrame();
    createSingleUnitControls();
    auto* calculate =
        placed(new QPushButton(u"Calculate"_s, this), u"Command3"_s, {4800, 6120, 6375, 735});
    calculate->setFont(ui::sansSerifFont(18, true));
    ui::setBackground(calculate, 250, 231, 152);
}

void Form2::createDutyControls() {
    addLabel(this, u"Label10"_s, u"Power"_s, {5400, 240, 2415, 375});
    m_comPow = addList<ClickComboBox>(this, u"ComPow"_s, {8280, 120, 1215, 420}, false);

    addLabel(this, u"Label1"_s, u"Required Capacity"_s, {5520, 720, 2295, 375}, Qt::AlignRight);
    m_txtCapacity = addTextBox(this, u"TxtCapacity"_s, u"20.0"_s, {8280, 720, 1215, 360});
    addLabel(this, u"Label5"_s, u"kW"_s, {9600, 720, 495, 375});

    addLabel(this, u"Label2"_s, u"Refrigerant"_s, {6240, 1200, 1575, 375});
    m_comRef = addList(this, u"ComRef"_s, {8280, 1200, 2175, 420}, false);

    addLabel(this, u"lalFin"_s, u"Fin Material"_s, {5640, 1800, 2175, 375});
    m_comfin = addList(this, u"Comfin"_s, {8280, 1800, 2175, 420}, true);

    addLabel(this, u"Label3"_s, u"Evaporating Temperature"_s, {4200, 2400, 3615, 375});
    m_txtEvpTemp = addTextBox(this, u"TxtEvpTemp"_s, u"-5.0"_s, {8280, 2400, 975, 360});
    addLabel(this, u"Label6"_s, u"C"_s, {9360, 2400, 255, 375});

    addLabel(this, u"Label4"_s, u"Air-Inlet Temperature"_s, {4680, 2880, 3135, 375});
    m_txtRTemp = addTextBox(this, u"TxtRTemp"_s, u"3.0"_s, {8280, 2880, 975, 360});
    addLabel(this, u"Label7"_s, u"C"_s, {9360, 2880, 255, 375});

    addLabel(this, u"Label8"_s, u"Condensing Temperature"_s, {4200, 3360, 3615, 375});
    m_txtConTemp = addTextBox(this, u"TxtConTemp"_s, u"40"_s, {8280, 3360, 975, 375});
    addLabel(this, u"Label9"_s, u"C"_s, {9360, 3360, 255, 375});
}

// The display is drawn over its frame; it is read-only and coloured like an application
// workspace with menu text.
void Form2::createTdDisplay() {
    QGroupBox* frame = addFrame(this, u"TD"_s, u"TD"_s, {9720, 2520, 1455, 855});
    addLabel(frame, u"C"_s, u"C"_s, {1080, 360, 255, 375})->setFont(ui::sansSerifFont(12, true));

    m_txtTDE = addTextBox(this, u"TxtTDE"_s, u"TD"_s, {9840, 2880, 855, 375});
    m_txtTDE->setReadOnly(true);
    QPalette palette = m_txtTDE->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Dark));
    palette.setColor(QPalette::Text, QApplication::palette("QMenu").color(QPalette::WindowText));
    m_txtTDE->setPalette(palette);
    m_txtTDE->raise();
}

void Form2::createDefrostFrame() {
    QGroupBox* frame = addFrame(this, u"Heater"_s, u"Defrosting"_s, {4800, 4200, 3495, 1695});
    m_airDefrost = addOption(frame, u"AIRDEFROST"_s, u"AIR DEFROST"_s, {480, 360, 2895, 255});
    m_electricDefrost =
        addOption(frame, u"ELECTRICDEFROST"_s, u"ELECTRIC DEFROST"_s, {480, 720, 2895, 255});
    m_hotGasDefrost =
        addOption(frame, u"HOTGASDEFROST"_s, u"HOT GAS DEFROST"_s, {480, 1080, 2895, 255});
    m_airDefrost->setChecked(true);
}

void Form2::createAccessoryFrame() {
    QGroupBox* frame = addFrame(this, u"Frame1"_s, u"Accessory"_s, {8520, 4200, 2655, 1695});
    // The drain tray caption takes two lines at 12 pt.
    addCheckBox(frame, u"Check1"_s, u"Double Insulated Drain Tray"_s, {120, 240, 2415, 600});
    m_check2 = addCheckBox(frame, u"Check2"_s, u"Heater Klixon"_s, {120, 840, 2415, 375});
    m_check2->setEnabled(false);
    addCheckBox(frame, u"Check3"_s, u"N/A"_s, {120, 1320, 2415, 360})->setEnabled(false);
}

void Form2::createSingleUnitControls() {
    m_model = addCheckBox(this, u"Model"_s, QString(), {720, 5760, 255, 330});
    m_label11 = placed(new ClickableLabel(u"Single Unit Calc"_s, this), u"Label11"_s,
                       {1200, 5760, 2055, 375});
    m_label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_comModel = addList<ClickComboBox>(this, u"ComModel"_s, {720, 6120, 3375, 420}, false);
    m_comModel->setEnabled(false);
    m_comCurrent = addList(this, u"ComCurrent"_s, {720, 6480, 3375, 420}, true);
    m_comCurrent->setEnabled(false);
}

// Three stretched decorative pictures in the free space on the left.
void Form2::createPictures() {
    const struct {
        const char* name;
        ui::NeutralPicture kind;
        Twips at;
    } pictures[] = {
        {"Image1", ui::NeutralPicture::Logo, {240, 240, 3735, 1335}},
        {"Image2", ui::NeutralPicture::UnitCooler, {240, 1800, 3735, 1815}},
        {"Image3", ui::NeutralPicture::UnitCooler, {240, 3840, 3735, 1695}},
    };
    for (const auto& picture : pictures) {
        auto* image = placed(new QLabel(this), QString::fromLatin1(picture.name), picture.at);
        image->setScaledContents(true);
        image->setPixmap(ui::neutralPicture(picture.kind, image->size()));
    }
}

void Form2::connectHandlers() {
    connect(m_txtEvpTemp, &QLineEdit::textChanged, this,
            [this] { refreshTd(TemperatureBox::Evaporating); });
    connect(m_txtRTemp, &QLineEdit::textChanged, this,
            [this] { refreshTd(TemperatureBox::AirInlet); });
    connect(m_airDefrost, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            disableHeaterKlixon();
    });
    connect(m_electricDefrost, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_check2->setEnabled(true);
    });
    connect(m_hotGasDefrost, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            disableHeaterKlixon();
    });
    connect(m_label11, &ClickableLabel::clicked, this, &Form2::toggleModel);
    connect(m_model, &QCheckBox::stateChanged, this, &Form2::modelClick);
    connect(m_comModel, &ClickComboBox::dropDown, m_comCurrent, &QComboBox::clear);
    connect(m_comModel, &ClickComboBox::click, this, &Form2::listFanSupplies);
    connect(m_comPow, &ClickComboBox::click, this, &Form2::powerClick);
    connect(control<QPushButton>(u"Command3"_s), &QPushButton::clicked, this, &Form2::Calculate);
}

void Form2::load() {
    m_txtCapacity->setText(formatNumber(20, u"0.0"_s));
    m_txtEvpTemp->setText(formatNumber(-5, u"0.0"_s));
    m_txtRTemp->setText(formatNumber(3, u"0.0"_s));
    m_comRef->addItems({u"R134a"_s, u"R507"_s, u"R22"_s, u"R404a"_s});
    m_comRef->setCurrentIndex(3);
    m_comPow->addItems({u"50 Hz"_s, u"60 Hz"_s});
    m_comPow->setCurrentIndex(0);
    m_comfin->addItems({u"Aluminium Fin"_s, u"Blue Coated Fin"_s, u"Copper Fin"_s});
    m_comfin->setCurrentIndex(0);
    m_txtTDE->setText(
        evaporator::tdDisplayAtLoad(m_txtEvpTemp->text(), m_txtRTemp->text(), m_txtTDE->text()));
}

void Form2::unload() {
    ScreenRegistry::instance().show(u"Form1"_s);
}

QVariant Form2::publishedValue(const QString& name) const {
    if (name == u"te"_s)
        return m_te;
    if (name == u"Dt"_s)
        return QVariant::fromValue(m_Dt);
    if (name == u"ChooseFactor"_s)
        return QVariant::fromValue(m_ChooseFactor);
    if (name == u"AirthrowFactor"_s)
        return QVariant::fromValue(m_AirthrowFactor);
    if (name == u"Result"_s)
        return QVariant::fromValue(m_Result);
    if (name == u"ReMax"_s)
        return QVariant::fromValue(m_ReMax);
    if (name == u"ReMin"_s)
        return QVariant::fromValue(m_ReMin);
    if (name == u"F2"_s)
        return static_cast<int>(m_F2);
    if (name == u"modeltest"_s)
        return static_cast<int>(m_modeltest);
    return Screen::publishedValue(name);
}

void Form2::setPublishedValue(const QString& name, const QVariant& value) {
    if (name == u"te"_s)
        m_te = value.toString();
    else if (name == u"Dt"_s)
        m_Dt = currencyOf(value);
    else if (name == u"ChooseFactor"_s)
        m_ChooseFactor = currencyOf(value);
    else if (name == u"AirthrowFactor"_s)
        m_AirthrowFactor = currencyOf(value);
    else if (name == u"Result"_s)
        m_Result = currencyOf(value);
    else if (name == u"ReMax"_s)
        m_ReMax = currencyOf(value);
    else if (name == u"ReMin"_s)
        m_ReMin = currencyOf(value);
    else if (name == u"F2"_s)
        m_F2 = static_cast<qint16>(value.toInt());
    else if (name == u"modeltest"_s)
        m_modeltest = static_cast<qint16>(value.toInt());
    else
        Screen::setPublishedValue(name, value);
}

// ---- TD display, defrost, single-unit label

// The advice comes between the difference and its magnitude, so a negative difference is on
// display while the advice is shown.
void Form2::refreshTd(TemperatureBox edited) {
    m_txtTDE->setText(evaporator::tdDifferenceDisplay(edited, m_txtEvpTemp->text(),
                                                      m_txtRTemp->text(), m_txtTDE->text()));
    if (edited == TemperatureBox::AirInlet && evaporator::drainTrayAdvised(m_txtRTemp->text()))
        showMessage(evaporator::text::drainTrayAdvice());
    m_txtTDE->setText(evaporator::tdMagnitudeDisplay(m_txtTDE->text()));
}

void Form2::disableHeaterKlixon() {
    m_check2->setEnabled(false);
    m_check2->setChecked(false);
}

// Unchecked becomes checked; anything else becomes unchecked.
void Form2::toggleModel() {
    m_model->setCheckState(m_model->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

// ---- Single-unit mode. Its state lives in modeltest; the box follows it as long as every
// change of the box comes through here.

void Form2::modelClick() {
    if (m_modeltest == 1) {
        clearSingleUnitLists();
        m_modeltest = 0;
        return;
    }
    m_modeltest = 1;
    enterSingleUnitMode();
}

void Form2::enterSingleUnitMode() {
    m_comCurrent->setEnabled(true);
    m_comModel->setEnabled(true);
    try {
        m_cnData.reset();  // the connection of an earlier switch-on goes first
        m_cnData = std::make_unique<ProductDatabase>();
        m_comModel->clear();
        m_comCurrent->clear();
        const BoundQuery query = evaporator::modelListQuery();
        const QueryResult rsexe = m_cnData->query(query.sql, query.parameters);
        if (rsexe.position() == -1)
            return;
        // The whole list goes in first, so that the first entry's fan supplies load once.
        const QSignalBlocker quiet(m_comModel);
        for (int row = 0; row < rsexe.rowCount(); ++row) {
            m_comModel->addItem(rsexe.value(row, u"Model"_s).toString());
            m_comModel->setCurrentIndex(0);
        }
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    listFanSupplies();  // selecting the first entry raises the Click of ComModel
}

void Form2::clearSingleUnitLists() {
    m_comModel->clear();
    m_comCurrent->clear();
    m_comModel->setEnabled(false);
    m_comCurrent->setEnabled(false);
}

// The database cannot be opened or read: say so and return to normal mode.
void Form2::productDbFailed(const ProductDbError& error) {
    showMessage(error.text());
    {
        const QSignalBlocker quiet(m_model);
        m_model->setChecked(false);
    }
    clearSingleUnitLists();
    m_modeltest = 0;
    m_cnData.reset();
}

void Form2::listFanSupplies() {
    if (!m_cnData)  // normal mode, or the database failed
        return;
    const BoundQuery query =
        evaporator::fanSupplyQuery(m_comModel->currentText(), m_comPow->currentText());
    QueryResult rsexe1;
    try {
        rsexe1 = m_cnData->query(query.sql, query.parameters);
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    m_comCurrent->clear();
    if (rsexe1.position() == -1)
        return;
    for (int row = 0; row < rsexe1.rowCount(); ++row)
        m_comCurrent->addItem(rsexe1.value(row, u"fancurrent"_s).toString());
    m_comCurrent->setCurrentIndex(0);
}

void Form2::powerClick() {
    if (m_model->checkState() != Qt::Checked)
        return;
    m_comCurrent->clear();
    listFanSupplies();
}

// ---- Calculate

void Form2::Calculate() {
    const evaporator::CalculationResult result =
        evaporator::calculate(calculationInput(), messages());
    publish(result);
    switch (result.handOver) {
        case evaporator::HandOver::Form5:
            handOverTo(u"Form5"_s);
            break;
        case evaporator::HandOver::Form6:
            handOverTo(u"Form6"_s);
            break;
        case evaporator::HandOver::None:
            break;
    }
}

evaporator::CalculationInput Form2::calculationInput() const {
    evaporator::CalculationInput input;
    input.TxtCapacity = m_txtCapacity->text();
    input.ComRef = m_comRef->currentText();
    input.Comfin = m_comfin->currentText();
    input.TxtEvpTemp = m_txtEvpTemp->text();
    input.TxtRTemp = m_txtRTemp->text();
    input.TxtConTemp = m_txtConTemp->text();
    input.TxtTDE = m_txtTDE->text();
    input.AIRDEFROST = m_airDefrost->isChecked();
    input.modeltest = m_modeltest;
    return input;
}

// Overwrites the published values the calculation reached.
void Form2::publish(const evaporator::CalculationResult& result) {
    m_te = result.te.value_or(m_te);
    m_Dt = result.Dt.value_or(m_Dt);
    m_AirthrowFactor = result.AirthrowFactor.value_or(m_AirthrowFactor);
    m_ChooseFactor = result.ChooseFactor.value_or(m_ChooseFactor);
    m_Result = result.Result.value_or(m_Result);
    m_ReMax = result.ReMax.value_or(m_ReMax);
    m_ReMin = result.ReMin.value_or(m_ReMin);
}

void Form2::handOverTo(const QString& screen) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.setValue(u"Form3"_s, u"F2"_s, 0);
    m_F2 = 1;
    registry.show(screen);
    registry.hide(screenName());
}

}  // namespace tav
