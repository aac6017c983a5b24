#include "Form5.h"

#include "DataReport1.h"

#include "ActivePath.h"
#include "DatabaseSettings.h"
#include "DiscountFilter.h"
#include "FormLayout.h"
#include "Messages.h"
#include "NeutralPictures.h"
#include "PictureRules.h"
#include "ProgramFolder.h"
#include "ScreenNames.h"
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

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

}  // namespace

Form5::Form5(QWidget* parent)
    : Screen(screens::Form5, parent), m_ui(std::make_unique<Ui::Form5>()) {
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
    // Esc goes back, as the Back button does.
    setCancelButton(m_ui->Command1);
}

Form5::~Form5() = default;

void Form5::load() {
    m_run = activeRun();
    if (!m_run) {
        abandon(QString());
        return;
    }
    // Opened by SELECT, the sheet finds the list on display; in single-unit mode the list is
    // loaded here, hidden, and runs its query for the named model.
    const bool fromList = registry().state(screens::Form6) == ScreenRegistry::State::Visible;
    registry().screen(screens::Form6);
    try {
        m_cnData = openProductDatabase(databaseSettings::location());
        const QString failure = m_run->openSheet(*m_cnData, fromList);
        if (!failure.isEmpty()) {
            abandon(failure);
            return;
        }
        m_sheet = *m_run->sheet();
    } catch (const ProductDbError& error) {
        abandon(error.text());
        return;
    }
    showSheet();
    showPicture(m_run->openedSheetInputs());
}

// The sheet keeps its captions in English; the screen shows them in the program's language.
void Form5::showSheet() {
    const Language language = programLanguage();
    for (const sheet::SheetControl& entry : std::as_const(m_sheet.controls)) {
        QWidget* control = this->control<QWidget>(entry.name);
        if (!control)
            continue;
        const QString text = sheet::shownText(entry, language);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(entry.text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
        control->setVisible(entry.visible);
    }
}

// The picture rules choose the picture of the sheet's model, with the fan quantity of the
// list's row; a missing file leaves the preview empty.
void Form5::showPicture(const sheet::SheetInputs& inputs) {
    const QString model = m_sheet.text(QStringLiteral("Label1"));
    m_picture =
        choosePicture(model, inputs.path, inputs.gridRow.value(SelectionList::kFanQuantityColumn));
    m_ui->Image1->setPixmap(QPixmap(picturePath(m_picture)));
    // A screen reader names the picture by the model it shows.
    m_ui->Image1->setAccessibleName(model);
    m_ui->Image1->setAccessibleDescription(model);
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
    registry().unload(screens::Form5);
    backToInputScreen(path);
    registry().unload(screens::Form6);
}

void Form5::unload() {
    m_report.reset();
    m_documentLanguage.reset();
    m_run.reset();
    m_cnData.reset();
    if (m_abandoned)
        return;
    if (!m_backTo.isEmpty())
        returnTo(m_backTo);
    else
        registry().show(screens::Form6);
}

// A sheet opened for another screen (an item of a project) leaves no list or input screen on
// display behind it.
void Form5::returnTo(const QString& screenName) {
    registry().unload(screens::Form6);
    registry().hide(screens::Form2);
    registry().hide(screens::Form3);
    registry().show(screenName);
}

// Single-unit mode goes back to the input screen of the active path; the list goes with it.
void Form5::back() {
    if (!m_backTo.isEmpty()) {
        // The screen the sheet was opened for may keep it (an item whose sheet has changed).
        bool leave = true;
        if (Screen* owner = registry().loadedScreen(m_backTo);
            owner && owner->metaObject()->indexOfMethod("leaveItemSheet()") >= 0)
            QMetaObject::invokeMethod(owner, "leaveItemSheet", Q_RETURN_ARG(bool, leave));
        if (leave)
            registry().unload(screens::Form5);
        return;
    }
    const SelectionPath path = activePath();
    const bool singleUnit = m_run && m_run->duty().singleUnit;
    registry().unload(screens::Form5);
    if (singleUnit) {
        backToInputScreen(path);
        registry().unload(screens::Form6);
    } else {
        registry().show(screens::Form6);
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
    project.language = m_documentLanguage.value_or(programLanguage());
    return project;
}

void Form5::setProjectDetails(const ProjectDetails& details) {
    m_ui->txtpro->setText(details.txtpro);
    m_ui->txtcus->setText(details.txtcus);
    m_ui->txtExtra->setText(details.txtExtra);
    m_ui->txtDiscount->setText(details.txtDiscount);
    m_ui->TxtPrice->setText(details.TxtPrice);
    m_ui->OptNotShowPrice->setChecked(details.OptNotShowPrice);
    m_documentLanguage = details.language;
}

// Every print starts from the designed page.
PreparedReport Form5::reportAsPrinted(const QDateTime& now) const {
    if (!m_run) {  // never opened: the page of the designed sheet
        return prepareReport(
            reportInputs(sheet::SheetInputs(), m_sheet, QueryResult(), m_picture, projectDetails()),
            now, programFolder::path());
    }
    return m_run->prepareReport(m_picture, projectDetails(), now, programFolder::path());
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
    Screen* project = registry().screen(screens::FrmProject);
    QMetaObject::invokeMethod(project, "addDataSheet");
}

}  // namespace tav
