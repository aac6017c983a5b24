#include "Form5.h"

#include "DataReport1.h"

#include "ActivePath.h"
#include "CondenserInputs.h"
#include "DatabaseSettings.h"
#include "DiscountFilter.h"
#include "EvaporatorInputs.h"
#include "Form6.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "PictureRules.h"
#include "ProgramFolder.h"
#include "ScreenRegistry.h"
#include "ui_Form5.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace tav {

namespace {

const QString kForm2 = QStringLiteral("Form2");
const QString kForm3 = QStringLiteral("Form3");
const QString kForm5 = QStringLiteral("Form5");
const QString kForm6 = QStringLiteral("Form6");
const QString kModeltest = QStringLiteral("modeltest");
const QString kInputs = QStringLiteral("Inputs");

// The widest grid: the unit-cooler list with its hidden drain-tray column.
constexpr int kGridColumns = 12;

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

Currency currencyValue(const Screen& screen, const QString& name) {
    return screen.publishedValue(name).value<Currency>();
}

void readEvaporatorScreen(const Screen& form2, sheet::SheetInputs& in) {
    const auto entry = form2.publishedValue(kInputs).value<evaporator::EvaporatorEntry>();
    in.path = SelectionPath::Evaporator;
    in.singleUnit = form2.publishedValue(kModeltest).toInt() == 1;
    in.capacity = entry.capacity;
    in.refrigerant = entry.refrigerant;
    in.fin = entry.fin;
    in.evaporating = entry.evaporating;
    in.airInlet = entry.airInlet;
    in.tdDisplay = entry.td;
    in.power = entry.power;
    in.Dt = currencyValue(form2, QStringLiteral("Dt"));
    in.ChooseFactor = currencyValue(form2, QStringLiteral("ChooseFactor"));
    in.AirthrowFactor = currencyValue(form2, QStringLiteral("AirthrowFactor"));
    in.defrost = entry.defrost;
    in.heaterKlixon = entry.heaterKlixon;
    in.drainTray = entry.drainTray;
    in.singleUnitCalc = entry.singleUnitCalc;
    in.model = entry.model;
    in.fanCurrent = entry.fanCurrent;
}

void readCondenserScreen(const Screen& form3, sheet::SheetInputs& in) {
    const auto entry = form3.publishedValue(kInputs).value<condenser::CondenserEntry>();
    in.path = SelectionPath::Condenser;
    in.singleUnit = form3.publishedValue(kModeltest).toInt() == 1;
    in.capacity = entry.capacity;
    in.refrigerant = entry.refrigerant;
    in.fin = entry.fin;
    in.ambient = entry.ambient;
    in.condensing = entry.condensing;
    in.td = entry.td;
    in.altitude = entry.altitude;
    in.power = entry.power;
    in.model = entry.model;
}

// The list's published values, read by name, and its current row; reading them loads the list
// hidden when the sheet opens in single-unit mode, which runs its query for the named model.
void readList(sheet::SheetInputs& in) {
    in.PDF = registry().value(kForm6, QStringLiteral("PDF")).toString();
    in.Capacityget = registry().value(kForm6, QStringLiteral("Capacityget")).value<Currency>();
    in.Doubletray = registry().value(kForm6, QStringLiteral("Doubletray")).toString();
    const auto* list = registry().get<Form6>(kForm6);
    if (!list || list->currentRowText(0).isEmpty())
        return;
    for (int column = 0; column < kGridColumns; ++column)
        in.gridRow.append(list->currentRowText(column));
}

}  // namespace

Form5::Form5(QWidget* parent) : Screen(kForm5, parent), m_ui(std::make_unique<Ui::Form5>()) {
    m_ui->setupUi(this);
    // Designer keeps whole points; the screens' font is 8.25 pt.
    setFont(ui::sansSerifFont(8.25));
    ui::centreOnScreen(this);
    m_ui->LOGO->setPixmap(ui::neutralPicture(ui::NeutralPicture::Logo, m_ui->LOGO->size()));
    // The sheet's table holds every caption; the form holds none of its own.
    m_sheet = sheet::designSheet();
    showSheet();
    connect(m_ui->Command1, &QPushButton::clicked, this, &Form5::back);
    connect(m_ui->txtDiscount, &QLineEdit::textChanged, this, &Form5::filterDiscount);
    connect(m_ui->Command4, &QPushButton::clicked, this, &Form5::printDetails);
    connect(m_ui->CmdAddToProject, &QPushButton::clicked, this, &Form5::addToProject);
}

Form5::~Form5() = default;

sheet::SheetInputs Form5::sheetInputs() const {
    sheet::SheetInputs in;
    const SelectionPath path = activePath();
    if (path == SelectionPath::Evaporator)
        readEvaporatorScreen(*registry().screen(kForm2), in);
    else if (path == SelectionPath::Condenser)
        readCondenserScreen(*registry().screen(kForm3), in);
    else
        return in;
    // The list shows the sheet after copying the input texts; in single-unit mode it is loaded
    // here, hidden.
    in.fromList = registry().state(kForm6) == ScreenRegistry::State::Visible;
    readList(in);
    return in;
}

void Form5::load() {
    const sheet::SheetInputs inputs = sheetInputs();
    if (inputs.path == SelectionPath::None) {
        abandon(QString());
        return;
    }
    try {
        m_cnData = openProductDatabase(databaseSettings::location());
        sheet::SheetLoad loaded = sheet::loadSheet(inputs, *m_cnData);
        if (!loaded.sheet) {
            abandon(loaded.failure);
            return;
        }
        m_rsSheet = std::move(loaded.rsSheet);
        m_sheet = std::move(*loaded.sheet);
    } catch (const ProductDbError& error) {
        abandon(error.text());
        return;
    }
    showSheet();
    showPicture(inputs);
}

void Form5::showSheet() {
    for (const sheet::SheetControl& entry : std::as_const(m_sheet.controls)) {
        QWidget* control = this->control<QWidget>(entry.name);
        if (!control)
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(entry.text);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(entry.text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(entry.text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(entry.text);
        control->setVisible(entry.visible);
    }
}

// The picture rules choose the picture of the sheet's model, with the fan quantity of the
// list's row; a missing file leaves the preview empty.
void Form5::showPicture(const sheet::SheetInputs& inputs) {
    m_picture = choosePicture(m_sheet.text(QStringLiteral("Label1")), inputs.path,
                              inputs.gridRow.value(SelectionList::kFanQuantityColumn));
    m_ui->Image1->setPixmap(QPixmap(picturePath(m_picture)));
}

// No sheet for this duty: say why (when there is something to say) and go back to the input
// screen once the caller's show and hide steps are done.
void Form5::abandon(const QString& message) {
    m_abandoned = true;
    if (!message.isEmpty())
        showMessage(message);
    QTimer::singleShot(0, this, &Form5::returnToInputScreen);
}

void Form5::setVisible(bool visible) {
    if (visible && m_abandoned)
        return;
    Screen::setVisible(visible);
}

void Form5::returnToInputScreen() {
    const SelectionPath path = activePath();
    registry().unload(kForm5);
    backToInputScreen(path);
    registry().unload(kForm6);
}

void Form5::unload() {
    m_report.reset();
    m_rsSheet = QueryResult();
    m_cnData.reset();
    if (m_abandoned)
        return;
    if (!m_backTo.isEmpty())
        returnTo(m_backTo);
    else
        registry().show(kForm6);
}

// A sheet opened for another screen (an item of a project) leaves no list or input screen on
// display behind it.
void Form5::returnTo(const QString& screenName) {
    registry().unload(kForm6);
    registry().hide(kForm2);
    registry().hide(kForm3);
    registry().show(screenName);
}

// Single-unit mode goes back to the input screen of the active path; the list goes with it.
void Form5::back() {
    if (!m_backTo.isEmpty()) {
        registry().unload(kForm5);
        return;
    }
    const SelectionPath path = activePath();
    const QString input = path == SelectionPath::Evaporator ? kForm2 : kForm3;
    const bool singleUnit =
        path != SelectionPath::None && registry().value(input, kModeltest).toInt() == 1;
    registry().unload(kForm5);
    if (singleUnit) {
        backToInputScreen(path);
        registry().unload(kForm6);
    } else {
        registry().show(kForm6);
    }
}

void Form5::filterDiscount() {
    QLineEdit* box = m_ui->txtDiscount;
    const sheet::FilteredText filtered = sheet::filterDiscount(box->text(), box->cursorPosition());
    if (filtered.text == box->text())
        return;
    box->setText(filtered.text);
    box->setCursorPosition(static_cast<int>(filtered.caret));
}

ProjectDetails Form5::projectDetails() const {
    ProjectDetails project;
    project.txtpro = m_ui->txtpro->text();
    project.txtcus = m_ui->txtcus->text();
    project.txtExtra = m_ui->txtExtra->text();
    project.txtDiscount = m_ui->txtDiscount->text();
    project.OptNotShowPrice = m_ui->OptNotShowPrice->isChecked();
    project.TxtPrice = m_ui->TxtPrice->text();
    return project;
}

void Form5::setProjectDetails(const ProjectDetails& details) {
    m_ui->txtpro->setText(details.txtpro);
    m_ui->txtcus->setText(details.txtcus);
    m_ui->txtExtra->setText(details.txtExtra);
    m_ui->txtDiscount->setText(details.txtDiscount);
    m_ui->TxtPrice->setText(details.TxtPrice);
    m_ui->OptNotShowPrice->setChecked(details.OptNotShowPrice);
}

// Every print reads the input screens and the list afresh and starts from the designed page.
PreparedReport Form5::reportAsPrinted(const QDateTime& now) const {
    return prepareReport(
        reportInputs(sheetInputs(), m_sheet, m_rsSheet, m_picture, projectDetails()), now,
        programFolder::path());
}

// A discount that is not a number from 0 to 100 prints nothing and leaves the sheet as it was.
void Form5::printDetails() {
    const ProjectDetails project = projectDetails();
    try {
        m_report = reportAsPrinted(QDateTime::currentDateTime());
    } catch (const DiscountError& error) {
        showMessage(error.message());
        return;
    }
    if (project.OptNotShowPrice)
        m_ui->txtDiscount->setEnabled(true);
    if (activePath() == SelectionPath::Condenser)
        if (auto* unit = control<QWidget>(QStringLiteral("Label64")))
            unit->hide();
    QCoreApplication::processEvents();

    DataReport1 report(*m_report);
    report.showModal(this);
    raise();
    activateWindow();
}

// The project window reads the sheet, the list and the input screen by name; a new project
// window opens when none is open.
void Form5::addToProject() {
    Screen* project = registry().screen(QStringLiteral("FrmProject"));
    QMetaObject::invokeMethod(project, "addDataSheet");
}

}  // namespace tav
