#include "FrmProject.h"

#include "DatabaseSettings.h"
#include "Form5.h"
#include "Form6.h"
#include "FormLayout.h"
#include "InputScreenFields.h"
#include "ItemsExport.h"
#include "Messages.h"
#include "NeutralText.h"
#include "ProjectDialogs.h"
#include "ProjectItemsModel.h"
#include "ProtectedFiles.h"
#include "Quotation.h"
#include "QuotationReport.h"
#include "RecentProjects.h"
#include "ScreenNames.h"
#include "ScreenRegistry.h"
#include "ui_FrmProject.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

#include <utility>

namespace tav {

namespace {

using project::ProjectItem;
using project::ProjectItemsModel;

const QString kSuffix = QStringLiteral(".tavproj");

ScreenRegistry& registry() {
    return ScreenRegistry::instance();
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Form6* selectionList() {
    return qobject_cast<Form6*>(registry().loadedScreen(screens::Form6));
}

QString changeText(const QString& column, const QJsonValue& value) {
    return value.isString() ? project::shownColumnText(column, value, QLocale())
                            : FrmProject::tr("(empty)");
}

// Where the program writes nothing: the product database in use and the program folder.
std::optional<QString> protectedRole(const QString& path) {
    // Worked out anew at each call, so a database chosen since the last save is the one that
    // counts.
    return protectedFiles(databaseSettings::location()).roleOf(path);
}

}  // namespace

FrmProject::FrmProject()
    : Screen(screens::FrmProject),
      m_ui(std::make_unique<Ui::FrmProject>()),
      m_model(new ProjectItemsModel(this)),
      m_languages(new QActionGroup(this)) {
    m_ui->setupUi(this);
    m_project.language = programLanguage();  // a new project prints in the program's language
    makeLanguageMenu();
    m_ui->GridItems->setModel(m_model);
    QHeaderView* header = m_ui->GridItems->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ProjectItemsModel::Duty, QHeaderView::Stretch);
    m_ui->GridItems->verticalHeader()->hide();
    // Each column as wide as its texts, the last taking the rest, after every recompute too.
    QHeaderView* changes = m_ui->ListChanges->horizontalHeader();
    changes->setSectionResizeMode(QHeaderView::ResizeToContents);
    changes->setStretchLastSection(true);
    // A long item name or note is cut with an ellipsis rather than pushing the figures away.
    header->setMaximumSectionSize(320);
    m_ui->ListChanges->verticalHeader()->hide();
    m_ui->FrameChanges->hide();
    leaveTheCloseKeyToACommand();  // File > Close
    connectCommands();
    m_ui->Undo->setEnabled(false);
    showTitle();
    updateCommands();
    ui::centreOnScreen(this);
}

// Defined here because the header only declares Ui::FrmProject, and the unique_ptr needs the
// complete type to delete it.
FrmProject::~FrmProject() = default;

// One entry per language, named in its own language.
void FrmProject::makeLanguageMenu() {
    m_languages->setExclusive(true);
    for (const Language language : availableLanguages()) {
        QAction* entry = m_ui->MenuLanguage->addAction(languageName(language));
        entry->setObjectName(QStringLiteral("DocumentLanguage_") + languageCode(language));
        entry->setCheckable(true);
        m_languages->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, language] { setDocumentLanguage(language); });
    }
    showDocumentLanguage();
}

void FrmProject::showDocumentLanguage() {
    const QString code = languageCode(project::documentLanguage(m_project));
    for (QAction* entry : m_languages->actions())
        entry->setChecked(entry->objectName().endsWith(u'_' + code));
}

void FrmProject::setDocumentLanguage(Language language) {
    if (m_project.language == language) {
        showDocumentLanguage();
        return;
    }
    // A file without a language prints in the program's: choosing that one changes nothing.
    if (!m_project.language && language == project::documentLanguage(m_project)) {
        showDocumentLanguage();
        return;
    }
    rememberForUndo();
    m_project.language = language;
    showDocumentLanguage();
    setModified(true);
}

void FrmProject::connectCommands() {
    connect(m_ui->Save, &QAction::triggered, this, &FrmProject::save);
    connect(m_ui->SaveAs, &QAction::triggered, this, &FrmProject::saveAs);
    connect(m_ui->ExportItems, &QAction::triggered, this, &FrmProject::exportItems);
    connect(m_ui->NewProject, &QAction::triggered, this, &FrmProject::newProject);
    connect(m_ui->OpenProject, &QAction::triggered, this, &FrmProject::openChosenFile);
    connect(m_ui->PrintQuotation, &QAction::triggered, this, &FrmProject::printQuotation);
    connect(m_ui->MainMenu, &QAction::triggered, this, [] { registry().show(screens::Form1); });
    connect(m_ui->AddEvaporator, &QAction::triggered, this,
            [this] { startSelection(screens::Form2); });
    connect(m_ui->AddCondenser, &QAction::triggered, this,
            [this] { startSelection(screens::Form3); });
    connect(m_ui->CloseProject, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->CmdOpenSheet, &QPushButton::clicked, this, &FrmProject::openItemSheet);
    connect(m_ui->CmdRemove, &QPushButton::clicked, this, &FrmProject::removeItem);
    connect(m_ui->CmdDuplicate, &QPushButton::clicked, this, &FrmProject::duplicateItem);
    connect(m_ui->CmdUpdate, &QPushButton::clicked, this, [this] { updateItems({currentRow()}); });
    connect(m_ui->CmdUpdateAll, &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (int row = 0; row < m_model->rowCount(); ++row) rows.append(row);
        updateItems(rows);
    });
    connect(m_ui->Undo, &QAction::triggered, this, &FrmProject::undo);
    connect(m_model, &ProjectItemsModel::aboutToEdit, this, &FrmProject::rememberForUndo);
    // After the message the keyboard goes back to the cell, once its editor has closed.
    connect(m_model, &ProjectItemsModel::editRefused, this, [this](const QModelIndex& index) {
        QTimer::singleShot(0, this, [this, index = QPersistentModelIndex(index)] {
            if (!index.isValid())
                return;
            m_ui->GridItems->setCurrentIndex(index);
            m_ui->GridItems->setFocus(Qt::OtherFocusReason);
        });
    });
    m_ui->GridItems->installEventFilter(this);
    connect(m_ui->GridItems->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FrmProject::sortByColumn);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FrmProject::showTotal);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FrmProject::showTotal);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FrmProject::showTotal);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &FrmProject::showTotal);
    connect(m_ui->CmdMoveUp, &QPushButton::clicked, this, [this] { moveItem(-1); });
    connect(m_ui->CmdMoveDown, &QPushButton::clicked, this, [this] { moveItem(+1); });
    connect(m_ui->CmdPrint, &QPushButton::clicked, this, &FrmProject::printQuotation);
    connect(m_ui->CmdPdf, &QPushButton::clicked, this, &FrmProject::exportQuotationPdf);
    connect(m_ui->GridItems, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!(m_model->flags(index) & Qt::ItemIsEditable))
            openItemSheet();
    });
    for (QLineEdit* box : {m_ui->TxtProject, m_ui->TxtCustomer, m_ui->TxtExtra})
        connect(box, &QLineEdit::textEdited, this, [this] { setModified(true); });
    connect(m_model, &ProjectItemsModel::edited, this, [this] { setModified(true); });
    connect(m_ui->GridItems->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FrmProject::updateCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FrmProject::updateCommands);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FrmProject::updateCommands);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FrmProject::updateCommands);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &FrmProject::updateCommands);
}

// The main menu comes back unless a screen of the selection flow or the catalogue is on
// display, so that the program is never left without a window.
void FrmProject::unload() {
    for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6"})
        if (registry().state(QString::fromLatin1(name)) == ScreenRegistry::State::Visible)
            return;
    if (registry().knows(screens::Form1))
        registry().show(screens::Form1);
}

// Enter opens the current item's data sheet, Delete removes it (Undo brings it back); F2 and
// typing edit the cell, the arrow keys move in the grid and Tab leaves it.
bool FrmProject::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is edited its editor has the keys, not the grid.
    if (watched == m_ui->GridItems && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openItemSheet();
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeItem();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

// Esc closes the window as File > Close does; a cell being edited takes Esc itself.
void FrmProject::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Screen::keyPressEvent(event);
}

void FrmProject::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open with its project. The base class sees the
    // event only once the user has agreed to leave.
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    Screen::closeEvent(event);
}

project::Project FrmProject::project() const {
    // Starts from m_project so that the catalogue and the file's unknown keys survive a save. Its
    // texts and items may be older than the window's, so the boxes and the model replace them.
    project::Project project = m_project;
    project.project = m_ui->TxtProject->text();
    project.customer = m_ui->TxtCustomer->text();
    project.extra = m_ui->TxtExtra->text();
    project.items = m_model->items();
    return project;
}

void FrmProject::setModified(bool modified) {
    m_modified = modified;
    showTitle();
}

void FrmProject::showTitle() {
    const QString name = m_filePath.isEmpty() ? tr("Untitled") : QFileInfo(m_filePath).fileName();
    setWindowTitle(tr("%1%2 - TAV Project").arg(name, m_modified ? u"*" : u""));
}

void FrmProject::updateCommands() {
    const int row = currentRow();
    const bool current = row >= 0;
    m_ui->CmdOpenSheet->setEnabled(current);
    m_ui->CmdRemove->setEnabled(current);
    m_ui->CmdDuplicate->setEnabled(current);
    // The top item cannot move up, nor the last one down.
    m_ui->CmdMoveUp->setEnabled(current && row > 0);
    m_ui->CmdMoveDown->setEnabled(current && row < m_model->rowCount() - 1);
    const bool any = m_model->rowCount() > 0;
    m_ui->CmdUpdate->setEnabled(current && isUpdatable(row));
    bool anyUpdatable = false;
    for (int other = 0; other < m_model->rowCount(); ++other)
        anyUpdatable = anyUpdatable || isUpdatable(other);
    m_ui->CmdUpdateAll->setEnabled(anyUpdatable);
    m_ui->CmdPrint->setEnabled(any);
    m_ui->CmdPdf->setEnabled(any);
}

// Returns -1 when the grid has no current cell; removeItem and openItemSheet then stop.
int FrmProject::currentRow() const {
    const QModelIndex current = m_ui->GridItems->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FrmProject::makeCurrent(int row) {
    // Rows outside the grid are ignored, so callers may pass 0 for an empty project or -1 after
    // the last item was removed.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_ui->GridItems->setCurrentIndex(m_model->index(row, ProjectItemsModel::Name));
    m_ui->GridItems->selectRow(row);
    // The selection signal is silent when the row number stays the same, so the buttons are
    // refreshed here too.
    updateCommands();
}

// ---- Files

bool FrmProject::mayLeave() {
    if (!m_modified)
        return true;
    const QString name = m_filePath.isEmpty() ? tr("Untitled") : QFileInfo(m_filePath).fileName();
    switch (project::projectDialogs().unsavedChanges(this, name)) {
        case project::UnsavedChoice::Save:
            return save();
        case project::UnsavedChoice::Discard:
            return true;
        case project::UnsavedChoice::Cancel:
            return false;
    }
    return false;
}

bool FrmProject::save() {
    return m_filePath.isEmpty() ? saveAs() : saveTo(m_filePath);
}

// Beside the open project; for a new one where the last project was, else the documents folder.
QString FrmProject::startFolder() const {
    if (!m_filePath.isEmpty())
        return QFileInfo(m_filePath).absolutePath();
    const QStringList recent = recentProjects::files();
    if (!recent.isEmpty() && QFileInfo(recent.first()).absoluteDir().exists())
        return QFileInfo(recent.first()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool FrmProject::saveAs() {
    const QString folder = startFolder();
    QString name = m_filePath.isEmpty() ? m_ui->TxtProject->text().trimmed()
                                        : QFileInfo(m_filePath).completeBaseName();
    if (name.isEmpty())
        name = tr("project", "the file name of a new project");
    QString path =
        project::projectDialogs().fileToSave(this, QDir(folder).filePath(name + kSuffix));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += kSuffix;
    return saveTo(path);
}

bool FrmProject::saveTo(const QString& path) {
    if (const std::optional<QString> role = protectedRole(path)) {
        showMessage(tr("The project cannot be saved as \"%1\": it is %2, which is "
                       "never overwritten.")
                        .arg(nativePath(path), *role));
        return false;
    }
    project::Project current = project();
    if (current.catalogue.isEmpty())
        project::stampCatalogue(current, databaseSettings::location());
    try {
        project::saveProject(path, current);
    } catch (const project::ProjectFileError& error) {
        showMessage(error.text());
        return false;
    }
    m_project.catalogue = current.catalogue;
    m_project.catalogueFile = current.catalogueFile;
    m_filePath = QFileInfo(path).absoluteFilePath();
    recentProjects::remember(m_filePath);
    setModified(false);
    return true;
}

// The item list with every item recomputed now, as the quotation prints it; beside the project
// file, named after it, unless the user names another place.
bool FrmProject::exportItems() {
    const QString folder = startFolder();
    const QString name = m_filePath.isEmpty() ? tr("items", "the file name of an item list")
                                              : QFileInfo(m_filePath).completeBaseName();
    QString path = project::projectDialogs().fileToExport(
        this, QDir(folder).filePath(name + QStringLiteral(".xlsx")));
    if (path.isEmpty())
        return false;
    // The file is one of the two kinds; any other name becomes a spreadsheet's.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"xlsx" && suffix != u"csv")
        path += QStringLiteral(".xlsx");
    std::optional<QString> role = protectedRole(path);
    if (!role && !m_filePath.isEmpty() && QFileInfo(path) == QFileInfo(m_filePath))
        role = tr("the project file itself");
    if (role) {
        showMessage(tr("The items cannot be exported to \"%1\": it is %2, which is "
                       "never overwritten.")
                        .arg(nativePath(path), *role));
        return false;
    }
    recomputeItems();
    QList<project::RecomputedItem> results;
    for (int row = 0; row < m_model->rowCount(); ++row)
        results.append(m_model->recomputed(row).value_or(project::RecomputedItem()));
    const QString reason = project::writeItems(path, project::itemsExport(project(), results));
    if (!reason.isEmpty()) {
        showMessage(
            tr("The items could not be exported to \"%1\": %2.").arg(nativePath(path), reason));
        return false;
    }
    return true;
}

bool FrmProject::openChosenFile() {
    const QString path = project::projectDialogs().fileToOpen(this);
    return !path.isEmpty() && openFile(path);
}

bool FrmProject::openFile(const QString& path) {
    project::Project opened;
    try {
        opened = project::readProject(path);
    } catch (const project::ProjectFileError& error) {
        showMessage(error.text());
        return false;
    }
    if (!mayLeave())
        return false;
    m_project = opened;
    showDocumentLanguage();
    m_ui->TxtProject->setText(opened.project);
    m_ui->TxtCustomer->setText(opened.customer);
    m_ui->TxtExtra->setText(opened.extra);
    m_undo.clear();
    m_ui->Undo->setEnabled(false);
    m_model->setItems(opened.items);
    m_filePath = QFileInfo(path).absoluteFilePath();
    recentProjects::remember(m_filePath);
    setModified(false);
    recomputeItems();
    makeCurrent(0);
    // The marks are on screen before the message about them.
    registry().show(screens::FrmProject);
    reportMarkedItems();
    return true;
}

// ---- Recomputing on the current product database

void FrmProject::recomputeItems() {
    const project::Project current = project();
    QList<project::RecomputedItem> results;
    try {
        // One session and one time serve all items, so they are computed on the same database and
        // for the same moment.
        cli::DatabaseSession session(databaseSettings::location());
        const QDateTime now = QDateTime::currentDateTime();
        for (const ProjectItem& item : current.items)
            results.append(project::recomputeItem(item, current, session, now));
    } catch (const std::exception& error) {
        // The database itself failed: no item could be recomputed, each says why.
        results.clear();
        // Results gathered before the failure are dropped: if the third of five items throws, all
        // five get the same error. The list thus keeps one entry per item, which matters because
        // results belong to items by position.
        project::RecomputedItem failed;
        failed.error = QString::fromStdString(error.what());
        for (qsizetype i = 0; i < current.items.size(); ++i) results.append(failed);
    }
    // The model takes the results before listChanges, which reads them back from it row by row.
    m_model->setRecomputed(results);
    listChanges();
}

void FrmProject::listChanges() {
    QTableWidget* list = m_ui->ListChanges;
    list->setRowCount(0);
    auto addRow = [list](const QStringList& cells) {
        const int row = list->rowCount();
        list->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            list->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    };
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const std::optional<project::RecomputedItem>& result = m_model->recomputed(row);
        if (!result)
            continue;
        const QString name = m_model->items().at(row).name;
        if (!result->error.isEmpty())
            addRow({name, tr("(not recomputed)"), QString(), result->error});
        for (const project::ColumnChange& change : result->changed)
            addRow({name, project::captionIn(programLanguage(), change.caption),
                    changeText(change.column, change.was), changeText(change.column, change.now)});
    }
    m_ui->FrameChanges->setVisible(list->rowCount() > 0);
}

void FrmProject::reportMarkedItems() {
    int marked = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) marked += m_model->isMarked(row) ? 1 : 0;
    if (marked == 0)
        return;
    showMessage(tr("%1 of the %2 items of \"%3\" could not be recomputed on the "
                   "current product database or print otherwise than when they "
                   "were stored. They are marked; the list of changes shows each "
                   "difference.")
                    .arg(marked)
                    .arg(m_model->rowCount())
                    .arg(QFileInfo(m_filePath).fileName()));
}

// ---- Items

// The item the open data sheet makes: its inputs, row, discount or own price and printed record;
// none without a sheet of a listed unit, or with a discount that is no number (said so).
std::optional<ProjectItem> FrmProject::sheetItem(ProjectDetails* details) {
    auto* sheet = qobject_cast<Form5*>(registry().loadedScreen(screens::Form5));
    const Form6* list = selectionList();
    if (!sheet || !list || list->currentModel().isEmpty())
        return std::nullopt;
    const bool evaporator = registry().value(screens::Form2, QStringLiteral("F2")).toInt() == 1;
    ProjectItem item;
    item.path = evaporator ? QStringLiteral("evaporator") : QStringLiteral("condenser");
    PreparedReport printed;
    try {
        printed = sheet->reportAsPrinted(QDateTime::currentDateTime());
    } catch (const DiscountError& error) {
        showMessage(error.message());
        return std::nullopt;
    }
    item.model = list->currentModel();
    item.supply = list->currentSupply();
    *details = sheet->projectDetails();
    // Stored in the "." form, so that the project opens alike in every regional format.
    project::storeAsPrinted(
        item,
        project::readInputScreen(*registry().screen(project::inputScreenOf(item.path)), item.path),
        *details, reportJson(printed).value(QStringLiteral("record")).toObject());
    // The supply the sheet printed: in single-unit mode the input screen's.
    if (const QString printedSupply = item.shown.value(QStringLiteral("current")).toString();
        !printedSupply.isEmpty())
        item.supply = printedSupply;
    return item;
}

void FrmProject::addDataSheet() {
    ProjectDetails details;
    std::optional<ProjectItem> added = sheetItem(&details);
    if (!added)
        return;
    ProjectItem& item = *added;
    item.name = tr("Item %1").arg(m_model->rowCount() + 1);

    // A new project takes its texts from the sheet it starts with.
    if (m_model->rowCount() == 0) {
        if (m_ui->TxtProject->text().isEmpty())
            m_ui->TxtProject->setText(details.txtpro);
        if (m_ui->TxtCustomer->text().isEmpty())
            m_ui->TxtCustomer->setText(details.txtcus);
        if (m_ui->TxtExtra->text().isEmpty())
            m_ui->TxtExtra->setText(details.txtExtra);
    }
    m_model->append(item);
    makeCurrent(m_model->rowCount() - 1);
    setModified(true);
    if (m_selecting) {
        // The selection was the project's: its screens go, the project window is the home.
        m_selecting = false;
        putAwaySelection();
    }
    registry().show(screens::FrmProject);
    raise();
    activateWindow();
}

// Add Evaporator... and Add Condenser...: the input screen with the project as the target; its
// data sheet's Add to Project comes back here.
void FrmProject::startSelection(const QString& inputScreen) {
    registry().unload(screens::Form5);
    registry().unload(screens::Form6);
    m_selecting = true;
    registry().show(inputScreen);
}

void FrmProject::putAwaySelection() {
    registry().unload(screens::Form5);
    registry().unload(screens::Form6);
    registry().hide(screens::Form2);
    registry().hide(screens::Form3);
}

// A new, empty project in this window once the open one may be left.
bool FrmProject::newProject() {
    if (!mayLeave())
        return false;
    m_filePath.clear();
    m_project = project::Project();
    m_project.language = programLanguage();
    showDocumentLanguage();
    m_ui->TxtProject->clear();
    m_ui->TxtCustomer->clear();
    m_ui->TxtExtra->clear();
    m_undo.clear();
    m_ui->Undo->setEnabled(false);
    m_model->setItems({});
    listChanges();
    setModified(false);
    return true;
}

void FrmProject::removeItem() {
    const int row = currentRow();
    if (row < 0)
        return;
    rememberForUndo();
    m_model->remove(row);
    makeCurrent(std::min(row, m_model->rowCount() - 1));
    listChanges();
    setModified(true);
}

void FrmProject::moveItem(int step) {
    const int row = currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return;
    rememberForUndo();
    m_model->move(row, step);
    makeCurrent(row + step);
    listChanges();
    setModified(true);
}

// A marked item that was recomputed (one that cannot be has no current figures to take).
bool FrmProject::isUpdatable(int row) const {
    if (row < 0 || row >= m_model->rowCount() || !m_model->isMarked(row))
        return false;
    const std::optional<project::RecomputedItem>& result = m_model->recomputed(row);
    return result && result->error.isEmpty() && result->report.printed;
}

// The stored records of the marked items among the rows replaced by what they print on the
// current catalogue, once the user has seen what changes; nothing else changes them.
void FrmProject::updateItems(const QList<int>& rows) {
    QStringList changes;
    QList<int> updatable;
    for (const int row : rows) {
        if (!isUpdatable(row))
            continue;
        updatable.append(row);
        for (const project::ColumnChange& change : m_model->recomputed(row)->changed)
            changes.append(tr("%1: %2 was %3, now %4")
                               .arg(m_model->items().at(row).name,
                                    project::captionIn(programLanguage(), change.caption),
                                    changeText(change.column, change.was),
                                    changeText(change.column, change.now)));
    }
    if (updatable.isEmpty() || !project::projectDialogs().confirmUpdate(this, changes.join(u'\n')))
        return;
    rememberForUndo();
    QList<ProjectItem> items = m_model->items();
    QList<std::optional<project::RecomputedItem>> recomputed = m_model->allRecomputed();
    for (const int row : std::as_const(updatable)) {
        project::RecomputedItem& result = *recomputed[row];
        items[row].shown = project::storedRecord(
            result.report.printed->value(QStringLiteral("record")).toObject(), QLocale());
        result.changed.clear();  // it now prints as stored
    }
    const int current = currentRow();
    m_model->restore(items, recomputed);
    makeCurrent(current);
    listChanges();
    setModified(true);
}

void FrmProject::rememberForUndo() {
    constexpr qsizetype kMostSteps = 100;
    m_undo.append({m_model->items(), m_model->allRecomputed(), currentRow(), m_project.language});
    if (m_undo.size() > kMostSteps)
        m_undo.removeFirst();
    m_ui->Undo->setEnabled(true);
}

void FrmProject::undo() {
    if (m_undo.isEmpty())
        return;
    const UndoStep step = m_undo.takeLast();
    m_project.language = step.language;
    showDocumentLanguage();
    m_model->restore(step.items, step.recomputed);
    makeCurrent(step.current >= 0 ? step.current : 0);
    m_ui->Undo->setEnabled(!m_undo.isEmpty());
    listChanges();
    setModified(true);
}

// A copy of the current item right after it, named as a copy.
void FrmProject::duplicateItem() {
    const int row = currentRow();
    if (row < 0)
        return;
    rememberForUndo();
    ProjectItem copy = m_model->items().at(row);
    copy.name = tr("%1 (copy)").arg(copy.name);
    // The copy prints as the item does: it shares its recomputation and its mark.
    m_model->insert(row + 1, copy, m_model->recomputed(row));
    makeCurrent(row + 1);
    setModified(true);
}

// A click on a heading puts the items in the order of that column, as the stored order, once
// the user agrees; a second click reverses it. Undo brings the order back.
void FrmProject::sortByColumn(int column) {
    if (m_model->rowCount() < 2)
        return;
    const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    const QString caption = m_model->headerData(column, Qt::Horizontal).toString();
    if (!project::projectDialogs().confirmSort(this, caption))
        return;
    rememberForUndo();
    m_model->sortBy(column, order);
    m_sortColumn = column;
    m_sortOrder = order;
    m_ui->GridItems->horizontalHeader()->setSortIndicator(column, order);
    m_ui->GridItems->horizontalHeader()->setSortIndicatorShown(true);
    makeCurrent(0);
    listChanges();
    setModified(true);
}

// The total of the priced items under the grid, as the window shows their prices.
void FrmProject::showTotal() {
    const int priced = m_model->pricedCount();
    if (m_model->rowCount() == 0) {
        m_ui->LblTotal->clear();
        return;
    }
    const QString total = moneyText(m_model->total());
    m_ui->LblTotal->setText(priced == 1
                                ? tr("Total of %1 priced item: %2").arg(priced).arg(total)
                                : tr("Total of %1 priced items: %2").arg(priced).arg(total));
}

void FrmProject::openItemSheet() {
    const int row = currentRow();
    if (row < 0)
        return;
    const ProjectItem item = m_model->items().at(row);
    if (!driveToSheet(item))
        return;
    registry().setValue(screens::Form5, QStringLiteral("BackTo"), screens::FrmProject);
    registry().get<Form5>(screens::Form5)->setProjectDetails(project::detailsOf(item, project()));
    m_openedRow = row;
    registry().hide(screens::FrmProject);
}

// Back on an item's data sheet: a sheet that now makes another item (another discount or own
// price) is offered as an update of the item, or discarded, or kept on display.
bool FrmProject::leaveItemSheet() {
    const int row = std::exchange(m_openedRow, -1);
    if (row < 0 || row >= m_model->rowCount())
        return true;
    ProjectDetails details;
    const std::optional<ProjectItem> now = sheetItem(&details);
    if (!now) {
        m_openedRow = row;
        return false;  // the message said why; the user corrects the sheet or discards it
    }
    const ProjectItem& stored = m_model->items().at(row);
    if (now->inputs == stored.inputs && now->model == stored.model &&
        now->supply == stored.supply && now->discount == stored.discount &&
        now->ownPrice == stored.ownPrice && now->shown == stored.shown)
        return true;
    switch (project::projectDialogs().itemChanged(this, stored.name)) {
        case project::UnsavedChoice::Cancel:
            m_openedRow = row;
            return false;
        case project::UnsavedChoice::Discard:
            return true;
        case project::UnsavedChoice::Save:
            break;
    }
    rememberForUndo();
    QList<ProjectItem> items = m_model->items();
    QList<std::optional<project::RecomputedItem>> recomputed = m_model->allRecomputed();
    ProjectItem updated = *now;
    updated.name = stored.name;
    updated.quantity = stored.quantity;
    updated.note = stored.note;
    updated.extraKeys = stored.extraKeys;
    items[row] = updated;
    recomputed[row].reset();  // printed now, on the current catalogue
    m_model->restore(items, recomputed);
    makeCurrent(row);
    listChanges();
    setModified(true);
    return true;
}

// The item's inputs calculated on its input screen, then its unit opened from the list. When the
// sheet does not open, the input screens and the list are put away again and the message says why.
bool FrmProject::driveToSheet(const ProjectItem& item) {
    const QString inputScreen = project::inputScreenOf(item.path);
    if (inputScreen.isEmpty())
        return false;
    registry().unload(screens::Form5);
    registry().unload(screens::Form6);
    registry().hide(screens::Form2);
    registry().hide(screens::Form3);
    Screen* input = registry().screen(inputScreen);
    auto fail = [&](const QString& why) {
        if (!why.isEmpty())
            showMessage(tr("The data sheet of \"%1\" cannot be opened: %2.").arg(item.name, why));
        registry().unload(screens::Form5);
        registry().unload(screens::Form6);
        registry().hide(screens::Form2);
        registry().hide(screens::Form3);
        registry().show(screens::FrmProject);
        return false;
    };
    if (const QString refusal = project::calculateDuty(
            *input, item.path, project::regionalInputs(item.inputs, QLocale()));
        !refusal.isEmpty())
        return fail(refusal);
    if (registry().state(screens::Form5) == ScreenRegistry::State::Visible)
        return true;
    Form6* list = selectionList();
    if (registry().state(screens::Form6) != ScreenRegistry::State::Visible || !list)
        return fail(QString());  // Calculate stayed on the input screen and said why
    if (!list->selectUnit(item.model, item.supply))
        return fail(tr("the list no longer shows the model %1 with the power "
                       "supply %2")
                        .arg(item.model, item.supply));
    if (registry().state(screens::Form5) != ScreenRegistry::State::Visible)
        return fail(QString());
    return true;
}

// ---- The quotation

// Every item recomputed now, on the current product database, so that the quotation prints
// today's figures, made as the command line's project command makes it; an item that cannot be
// recomputed keeps the whole quotation from printing rather than going missing from it.
std::optional<Quotation> FrmProject::quotation() {
    recomputeItems();
    QStringList unprinted;
    QList<project::RecomputedItem> results;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const std::optional<project::RecomputedItem>& result = m_model->recomputed(row);
        if (!result || !result->error.isEmpty() || !result->prepared)
            unprinted << u'"' + m_model->items().at(row).name + u'"';
        else
            results.append(*result);
    }
    if (!unprinted.isEmpty()) {
        showMessage(tr("The quotation cannot be made: %1 could not be recomputed on "
                       "the current product database; the list of changes says why.")
                        .arg(unprinted.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return project::quotationOf(project(), results, QDate::currentDate());
}

// The print preview first, with Print and Export PDF in it, as the data sheet's Print Details.
void FrmProject::printQuotation() {
    if (std::optional<Quotation> made = quotation())
        QuotationReport(std::move(*made)).showPreview(this);
}

void FrmProject::exportQuotationPdf() {
    if (std::optional<Quotation> made = quotation())
        QuotationReport(std::move(*made)).exportPdfAsked(this);
}

}  // namespace tav
