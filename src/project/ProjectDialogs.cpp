/*
 * Asks the project window's modal questions with Qt message boxes and file dialogs, each held in a
 * replaceable std::function. One function-local static table holds the functions in use.
 * projectDialogs() hands out a const reference to it, setProjectDialogs() overwrites it member by
 * member, and resetProjectDialogs() refills it with the desktop's own functions. A reference taken
 * earlier therefore sees a later replacement.
 */
#include "ProjectDialogs.h"

#include "RecentProjects.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tav::project {

namespace {

// Gives the free functions below a tr() with the context "ProjectDialogs"; renaming that context
// would detach the existing translations.
struct DialogTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectDialogs)
};

QString projectFiles() {
    return DialogTexts::tr("TAV projects (*.tavproj)");
}

// Where the last project opened or saved is, the usual place of the next.
QString askFileToOpen(QWidget* parent) {
    // Only the first entry of the list is used. With no recent project the folder stays empty and
    // the starting directory is left to Qt.
    const QStringList recent = recentProjects::files();
    const QString folder = recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
    return QFileDialog::getOpenFileName(parent, DialogTexts::tr("Open Project"), folder,
                                        projectFiles());
}

QString askFileToSave(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, DialogTexts::tr("Save Project As"), suggested,
                                        projectFiles());
}

// The two filters are separated by ";;". The filter the user picked is not handed back, so a
// caller has only the returned path to tell the format by.
QString askFileToExport(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, DialogTexts::tr("Export Items"), suggested,
        DialogTexts::tr("Spreadsheets (*.xlsx);;CSV files (*.csv)"));
}

// Enter answers Yes, the default button. Esc or closing the box counts as No, so the order changes
// only on an explicit Yes.
bool askToSort(QWidget* parent, const QString& column) {
    return QMessageBox::question(
               parent, DialogTexts::tr("TAV Project"),
               DialogTexts::tr("Put the items in the order of \"%1\"?").arg(column),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool askToUpdate(QWidget* parent, const QString& changes) {
    QMessageBox box(QMessageBox::Question, DialogTexts::tr("TAV Project"),
                    DialogTexts::tr("Take the current catalogue's figures?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(changes);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

UnsavedChoice askAboutItemChanges(QWidget* parent, const QString& itemName) {
    QMessageBox box(QMessageBox::Question, DialogTexts::tr("TAV Project"),
                    DialogTexts::tr("The data sheet of \"%1\" has changed.").arg(itemName),
                    QMessageBox::NoButton, parent);
    // This button has a text of its own and no StandardButton value, so its pointer is kept to
    // recognise it after the box closes.
    QPushButton* update =
        box.addButton(DialogTexts::tr("Update the item"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(update);
    box.exec();
    // exec()'s result cannot name a custom button, hence the comparison of pointers.
    if (box.clickedButton() == update)
        return UnsavedChoice::Save;
    // Whatever is neither update nor discard ends as Cancel, including Esc, so no data is dropped
    // by dismissing the box.
    return box.clickedButton() == discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
}

UnsavedChoice askAboutUnsavedChanges(QWidget* parent, const QString& projectName) {
    QMessageBox box(QMessageBox::Warning, DialogTexts::tr("TAV Project"),
                    DialogTexts::tr("The project \"%1\" has unsaved changes.").arg(projectName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(DialogTexts::tr("Save them before it is closed?"));
    box.setDefaultButton(QMessageBox::Save);
    // Each answer has its key (Alt and the underlined letter); Esc is Cancel.
    box.button(QMessageBox::Save)->setText(DialogTexts::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(DialogTexts::tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(DialogTexts::tr("&Cancel"));
    // The buttons are all standard ones, so exec() returns their StandardButton value; the new
    // captions set above do not change it.
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedChoice::Save;
        case QMessageBox::Discard:
            return UnsavedChoice::Discard;
        default:
            return UnsavedChoice::Cancel;
    }
}

ProjectDialogs desktopDialogs() {
    ProjectDialogs dialogs;
    dialogs.fileToOpen = askFileToOpen;
    dialogs.fileToSave = askFileToSave;
    dialogs.fileToExport = askFileToExport;
    dialogs.confirmSort = askToSort;
    dialogs.confirmUpdate = askToUpdate;
    dialogs.itemChanged = askAboutItemChanges;
    dialogs.unsavedChanges = askAboutUnsavedChanges;
    return dialogs;
}

// The table is built on the first call, so use during static initialisation elsewhere does not
// depend on the order of source files.
ProjectDialogs& dialogsInUse() {
    static ProjectDialogs dialogs = desktopDialogs();
    return dialogs;
}

}  // namespace

const ProjectDialogs& projectDialogs() {
    return dialogsInUse();
}

// Members not given go back to the desktop's own function, not to an earlier replacement: setting
// only fileToOpen and then only fileToSave leaves fileToOpen as the desktop's.
void setProjectDialogs(const ProjectDialogs& dialogs) {
    const ProjectDialogs own = desktopDialogs();
    ProjectDialogs& inUse = dialogsInUse();
    inUse.fileToOpen = dialogs.fileToOpen ? dialogs.fileToOpen : own.fileToOpen;
    inUse.fileToSave = dialogs.fileToSave ? dialogs.fileToSave : own.fileToSave;
    inUse.fileToExport = dialogs.fileToExport ? dialogs.fileToExport : own.fileToExport;
    inUse.confirmSort = dialogs.confirmSort ? dialogs.confirmSort : own.confirmSort;
    inUse.confirmUpdate = dialogs.confirmUpdate ? dialogs.confirmUpdate : own.confirmUpdate;
    inUse.itemChanged = dialogs.itemChanged ? dialogs.itemChanged : own.itemChanged;
    inUse.unsavedChanges = dialogs.unsavedChanges ? dialogs.unsavedChanges : own.unsavedChanges;
}

void resetProjectDialogs() {
    // Assigns into the existing table, so references from projectDialogs() stay valid.
    dialogsInUse() = desktopDialogs();
}

}  // namespace tav::project
