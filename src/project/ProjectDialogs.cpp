#include "ProjectDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tav::project {

namespace {

const QString kProjectFiles = QStringLiteral("TAV projects (*.tavproj)");

QString askFileToOpen(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Project"), QString(),
                                        kProjectFiles);
}

QString askFileToSave(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Project As"), suggested,
                                        kProjectFiles);
}

QString askFileToExport(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Items"), suggested,
                                        QStringLiteral("Spreadsheets (*.xlsx);;CSV files (*.csv)"));
}

bool askToSort(QWidget* parent, const QString& column) {
    return QMessageBox::question(
               parent, QStringLiteral("TAV Project"),
               QStringLiteral("Put the items in the order of \"%1\"?").arg(column),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool askToUpdate(QWidget* parent, const QString& changes) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("TAV Project"),
                    QStringLiteral("Take the current catalogue's figures?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(changes);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

UnsavedChoice askAboutUnsavedChanges(QWidget* parent, const QString& projectName) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TAV Project"),
                    QStringLiteral("The project \"%1\" has unsaved changes.").arg(projectName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(QStringLiteral("Save them before it is closed?"));
    box.setDefaultButton(QMessageBox::Save);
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
    return {askFileToOpen, askFileToSave, askFileToExport,
            askToSort,     askToUpdate,   askAboutUnsavedChanges};
}

ProjectDialogs& dialogsInUse() {
    static ProjectDialogs dialogs = desktopDialogs();
    return dialogs;
}

}  // namespace

const ProjectDialogs& projectDialogs() {
    return dialogsInUse();
}

void setProjectDialogs(const ProjectDialogs& dialogs) {
    const ProjectDialogs own = desktopDialogs();
    ProjectDialogs& inUse = dialogsInUse();
    inUse.fileToOpen = dialogs.fileToOpen ? dialogs.fileToOpen : own.fileToOpen;
    inUse.fileToSave = dialogs.fileToSave ? dialogs.fileToSave : own.fileToSave;
    inUse.fileToExport = dialogs.fileToExport ? dialogs.fileToExport : own.fileToExport;
    inUse.confirmSort = dialogs.confirmSort ? dialogs.confirmSort : own.confirmSort;
    inUse.confirmUpdate = dialogs.confirmUpdate ? dialogs.confirmUpdate : own.confirmUpdate;
    inUse.unsavedChanges = dialogs.unsavedChanges ? dialogs.unsavedChanges : own.unsavedChanges;
}

void resetProjectDialogs() {
    dialogsInUse() = desktopDialogs();
}

}  // namespace tav::project
