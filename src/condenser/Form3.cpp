#include "Form3.h"

#include "ClickableLabel.h"
#include "CondenserSingleUnitQueries.h"
#include "DigitsOnlyLineEdit.h"
#include "DropDownComboBox.h"
#include "Form3Layout.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "ScreenRegistry.h"
#include "TdDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace tav {

namespace {

using form3_layout::ControlKind;
using form3_layout::ControlLayout;
using form3_layout::TextAlign;

constexpr int kClientWidth = 11835;
constexpr int kClientHeight = 5940;

// The vertical line between the left and the right half.
constexpr int kLineX = 5520;
constexpr int kLineTop = 960;
constexpr int kLineBottom = 4680;

// Labels at least this tall (in twips) hold a caption over two lines.
constexpr int kTwoLineLabelHeight = 600;

// Unit labels sit this far to the right of their box or list, as wide as the room allows.
constexpr int kBesideGap = 60;
constexpr int kBesideWidth = 1095;

Qt::Alignment horizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter;
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

QLabel* createLabel(const ControlLayout& c, QWidget* parent) {
    const QString caption = c.caption.toString();
    // Clicking the caption of the single-unit box toggles the box.
    QLabel* label =
        c.name == u"Label5" ? new ClickableLabel(caption, parent) : new QLabel(caption, parent);
    label->setAlignment(horizontalAlignment(c.align) | Qt::AlignTop);
    // Captions drawn over two lines wrap; one-line captions stay on their line.
    label->setWordWrap(c.height >= kTwoLineLabelHeight);
    return label;
}

QLineEdit* createTextBox(const ControlLayout& c, QWidget* parent) {
    QLineEdit* box =
        c.name == u"TxtConTemp" ? new DigitsOnlyLineEdit(parent) : new QLineEdit(parent);
    box->setText(c.caption.toString());
    box->setAlignment(horizontalAlignment(c.align) | Qt::AlignVCenter);
    return box;
}

QWidget* createControl(const ControlLayout& c, QWidget* parent) {
    switch (c.kind) {
        case ControlKind::Label:
            return createLabel(c, parent);
        case ControlKind::TextBox:
            return createTextBox(c, parent);
        case ControlKind::DropDownList:
            // The model list reports its drop-down, which empties the power-supply list.
            return c.name == u"ComModel" ? new DropDownComboBox(parent) : new QComboBox(parent);
        case ControlKind::EditableComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            return combo;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(c.caption.toString(), parent);
        case ControlKind::Button:
            return new QPushButton(c.caption.toString(), parent);
    }
    return nullptr;
}

const ControlLayout& layoutOf(QStringView name) {
    return *std::find_if(form3_layout::kControls.begin(), form3_layout::kControls.end(),
                         [&](const ControlLayout& c) { return c.name == name; });
}

void createBesideLabels(QWidget* parent) {
    for (const auto& beside : form3_layout::kBesideLabels) {
        const ControlLayout& partner = layoutOf(beside.partner);
        const int left = partner.left + partner.width + kBesideGap;
        const int roomRight = partner.left < kLineX ? kLineX : kClientWidth;
        auto* label = new QLabel(beside.caption.toString(), parent);
        label->setObjectName(beside.name.toString());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::placeTwips(label, left, partner.top, std::min(kBesideWidth, roomRight - left),
                       partner.height);
    }
}

QLabel* createPicture(const QString& name, ui::NeutralPicture kind, QRect twips, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    ui::placeTwips(image, twips.x(), twips.y(), twips.width(), twips.height());
    image->setPixmap(ui::neutralPicture(kind, image->size()));
    return image;
}

}  // namespace

Form3::Form3() : Screen(QStringLiteral("Form3")) {
    setWindowTitle(QStringLiteral(" TAVCondenser"));
    ui::setBackground(this, 255, 192, 130);
    setFont(ui::sansSerifFont(12, true));
    createControls();
    createPictures();
    connectHandlers();
    ui::setClientSizeTwips(this, kClientWidth, kClientHeight);
}

Form3::~Form3() = default;

void Form3::createControls() {
    for (const ControlLayout& c : form3_layout::kControls) {
        QWidget* widget = createControl(c, this);
        widget->setObjectName(c.name.toString());
        ui::placeTwips(widget, c.left, c.top, c.width, c.height);
    }
    createBesideLabels(this);

    m_txtCapCon = control<QLineEdit>(QStringLiteral("TxtCapCon"));
    m_txtConTemp = control<QLineEdit>(QStringLiteral("TxtConTemp"));
    m_txtTD = control<QLineEdit>(QStringLiteral("TxtTD"));
    m_comPow = control<QComboBox>(QStringLiteral("ComPow"));
    m_comFin = control<QComboBox>(QStringLiteral("ComFin"));
    m_comRefCon = control<QComboBox>(QStringLiteral("ComRefCon"));
    m_comAmbT = control<QComboBox>(QStringLiteral("ComAmbT"));
    m_comAti = control<QComboBox>(QStringLiteral("ComAti"));
    m_model = control<QCheckBox>(QStringLiteral("Model"));
    m_label5 = control<ClickableLabel>(QStringLiteral("Label5"));
    m_comModel = control<DropDownComboBox>(QStringLiteral("ComModel"));
    m_comCurrent = control<QComboBox>(QStringLiteral("ComCurrent"));

    // The TD display is locked and shown on the colour of the application workspace.
    m_txtTD->setReadOnly(true);
    QPalette tdPalette = m_txtTD->palette();
    tdPalette.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Dark));
    m_txtTD->setPalette(tdPalette);

    ui::setBackground(m_model, 255, 192, 128);
    m_comModel->setEnabled(false);
    m_comCurrent->setEnabled(false);
    control<QPushButton>(QStringLiteral("Command3"))->setFont(ui::sansSerifFont(18, true));
}

void Form3::createPictures() {
    QLabel* logo = createPicture(QStringLiteral("Image1"), ui::NeutralPicture::Logo,
                                 QRect(720, 240, 2175, 1215), this);
    logo->setScaledContents(true);
    createPicture(QStringLiteral("Image2"), ui::NeutralPicture::Condenser,
                  QRect(240, 3720, 2250, 1845), this);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    ui::placeTwips(line, kLineX, kLineTop, 15, kLineBottom - kLineTop);
}

void Form3::connectHandlers() {
    connect(m_comAmbT, &QComboBox::activated, this, &Form3::refreshTd);
    connect(m_txtConTemp, &QLineEdit::textChanged, this, &Form3::refreshTd);
    connect(m_label5, &ClickableLabel::clicked, m_model, &QCheckBox::toggle);
    connect(m_model, &QCheckBox::toggled, this, &Form3::modelClick);
    connect(m_comModel, &DropDownComboBox::droppingDown, m_comCurrent, &QComboBox::clear);
    connect(m_comModel, &QComboBox::activated, this, &Form3::modelListClick);
    connect(m_comPow, &QComboBox::activated, this, &Form3::powerClick);
    connect(control<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &Form3::calculateClick);
}

void Form3::selectItem(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void Form3::load() {
    const auto fill = [](QComboBox* list, const QStringList& items, const QString& selected) {
        list->addItems(items);
        selectItem(list, list->findText(selected));
    };
    fill(m_comPow, {QStringLiteral("50 Hz"), QStringLiteral("60 Hz")}, QStringLiteral("50 Hz"));
    fill(m_comRefCon,
         {QStringLiteral("R134a"), QStringLiteral("R507"), QStringLiteral("R22"),
          QStringLiteral("R404A"), QStringLiteral("R407C")},
         QStringLiteral("R404A"));
    fill(m_comFin,
         {QStringLiteral("Aluminum Fin"), QStringLiteral("Blue Coated Fin"),
          QStringLiteral("Copper Fin")},
         QStringLiteral("Aluminum Fin"));
    fill(m_comAti,
         {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
          QStringLiteral("300"), QStringLiteral("500")},
         QStringLiteral("0"));
    QStringList ambients;
    for (int t = 25; t <= 50; ++t) ambients.append(QString::number(t));
    fill(m_comAmbT, ambients, QStringLiteral("35"));
}

void Form3::unload() {
    ScreenRegistry::instance().show(QStringLiteral("Form1"));
}

QVariant Form3::publishedValue(const QString& name) const {
    if (name == u"F2")
        return int{m_f2};
    if (name == u"modeltest")
        return int{m_modeltest};
    if (name == u"Amb")
        return int{m_amb};
    if (name == u"C")
        return int{m_c};
    if (name == u"HeatResult")
        return m_heatResult;
    if (name == u"HeatMax")
        return m_heatMax;
    if (name == u"HeatMin")
        return m_heatMin;
    return Screen::publishedValue(name);
}

void Form3::setPublishedValue(const QString& name, const QVariant& value) {
    if (name == u"F2")
        setF2(value.toInt());
    else
        Screen::setPublishedValue(name, value);
}

void Form3::setF2(int value) {
    m_f2 = static_cast<qint16>(value);
}

void Form3::refreshTd() {
    const condenser::TdDisplay next = condenser::refreshTd(
        {m_amb, m_c, m_txtTD->text()}, m_comAmbT->currentText(), m_txtConTemp->text());
    m_amb = next.Amb;
    m_c = next.C;
    m_txtTD->setText(next.TxtTD);
}

void Form3::modelClick() {
    if (m_modeltest == 1)
        leaveSingleUnitMode();
    else
        enterSingleUnitMode();
}

void Form3::leaveSingleUnitMode() {
    m_comModel->clear();
    m_comCurrent->clear();
    m_comModel->setEnabled(false);
    m_comCurrent->setEnabled(false);
    m_modeltest = 0;
}

void Form3::enterSingleUnitMode() {
    m_modeltest = 1;
    m_comCurrent->setEnabled(true);
    m_comModel->setEnabled(true);
    try {
        m_cnData = std::make_unique<ProductDatabase>();
        m_comModel->clear();
        m_comCurrent->clear();
        const BoundQuery models = condenser::modelListQuery();
        m_rsexe = m_cnData->query(models.sql, models.parameters);
    } catch (const ProductDbError& error) {
        productDbFailed(error);
        return;
    }
    if (m_rsexe.isEmpty())
        return;
    for (int row = 0; row < m_rsexe.rowCount(); ++row)
        m_comModel->addItem(m_rsexe.value(row, QStringLiteral("Model")).toString());
    selectItem(m_comModel, 0);
}

// The product database cannot be read: say why and go back to normal mode.
void Form3::productDbFailed(const ProductDbError& error) {
    showMessage(error.text());
    leaveSingleUnitMode();
    m_rsexe = {};
    m_rsexe1 = {};
    m_cnData.reset();
    const QSignalBlocker quiet(m_model);
    m_model->setChecked(false);
}

void Form3::modelListClick() {
    try {
        listPowerSupplies();
    } catch (const ProductDbError& error) {
        productDbFailed(error);
    }
}

void Form3::powerClick() {
    if (!m_model->isChecked())
        return;
    m_comCurrent->clear();
    modelListClick();
}

void Form3::listPowerSupplies() {
    if (!m_cnData)
        return;
    const BoundQuery supplies =
        condenser::powerSupplyQuery(m_comModel->currentText(), m_comPow->currentText());
    m_rsexe1 = m_cnData->query(supplies.sql, supplies.parameters);
    m_comCurrent->clear();
    if (m_rsexe1.isEmpty())
        return;
    for (int row = 0; row < m_rsexe1.rowCount(); ++row)
        m_comCurrent->addItem(m_rsexe1.value(row, QStringLiteral("fancurrent")).toString());
    m_comCurrent->setCurrentIndex(0);
}

void Form3::calculateClick() {
    const condenser::CondenserInput input{
        m_comAti->currentText(),    m_txtTD->text(),         m_comAmbT->currentText(),
        m_comRefCon->currentText(), m_comFin->currentText(), m_txtCapCon->text(),
    };
    const condenser::CondenserResult result = condenser::calculate(input, m_modeltest, messages());
    m_heatResult = result.heatResult;
    if (result.capacityRead) {
        m_heatMax = result.heatMax;
        m_heatMin = result.heatMin;
    }
    handOver(result.handOver);
}

void Form3::handOver(condenser::HandOver target) {
    if (target == condenser::HandOver::None)
        return;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.setValue(QStringLiteral("Form2"), QStringLiteral("F2"), 0);
    m_f2 = 2;
    registry.show(target == condenser::HandOver::DataSheet ? QStringLiteral("Form5")
                                                           : QStringLiteral("Form6"));
    hide();
}

}  // namespace tav
