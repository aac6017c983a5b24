#pragma once

#include "Language.h"
#include "Project.h"
#include "Quotation.h"
#include "Screen.h"

#include <memory>
#include <optional>

class QActionGroup;

namespace Ui {
class FrmProject;
}

namespace tav {

namespace project {
class ProjectItemsModel;
}

// The project window "TAV Project": the selections of one job in a grid, with the project's
// texts printed on every sheet. Items come from the data sheet's "Add to Project"; a project is
// saved to and opened from a .tavproj file. Opening recomputes every item on the current product
// database and marks each one that could not be recomputed or prints otherwise, listing the
// differences column by column; nothing of a stored item changes by itself. An item's data sheet
// opens by driving its input screen with the stored inputs, Calculate and SELECT on its row; the
// sheet's Back returns here. The quotation (a cover page and every item's sheet) is printed or
// exported as a PDF. Closing with unsaved changes asks Save / Discard / Cancel.
//
// The main menu and the data sheet reach it by name through the invokable methods.
class FrmProject final : public Screen {
    Q_OBJECT

public:
    FrmProject();
    ~FrmProject() override;

    void unload() override;

    // Opens a project file in place of the open project (after Save / Discard / Cancel for
    // unsaved changes). A file that cannot be read is named in a message with its problem, and
    // the open project stays as it was. True when the file was opened.
    Q_INVOKABLE bool openFile(const QString& path);
    // Asks for the file first; false when the user cancels.
    Q_INVOKABLE bool openChosenFile();
    // File > New Project: an empty project in this window, after Save / Discard / Cancel.
    bool newProject();
    // Export Items...: the item list and the total as a spreadsheet (.xlsx) or CSV file.
    bool exportItems();
    // Adds the data sheet Form5 as it is shown, then shows this window with the new item current.
    Q_INVOKABLE void addDataSheet();
    // Called by the data sheet of an item before Back returns here: false keeps the sheet.
    Q_INVOKABLE bool leaveItemSheet();

    // The project as it stands: the texts as typed and the items in the grid's order.
    project::Project project() const;
    const QString& filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }
    project::ProjectItemsModel& items() const { return *m_model; }

    // Save writes to the project's file, or asks for one like Save As. False when nothing was
    // written (cancelled, or the file could not be written: a message says why).
    bool save();
    bool saveAs();

    // Edit > Document Language: the language the quotation, the sheets and the item list are
    // printed in. A change is an edit of the project (Undo takes it back).
    void setDocumentLanguage(Language language);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Edit > Undo: the items as they were before the last removal, move, duplication, sorting or
    // edit of a name, quantity or note; several steps back.
    void undo();

private:
    void connectCommands();
    void setModified(bool modified);
    void showTitle();
    void makeLanguageMenu();
    void showDocumentLanguage();
    void updateCommands();
    int currentRow() const;
    void makeCurrent(int row);

    bool saveTo(const QString& path);
    // True when the open project may be closed or replaced: nothing unsaved, or the user saved
    // or discarded it.
    bool mayLeave();

    void recomputeItems();
    void listChanges();
    void reportMarkedItems();

    void openItemSheet();
    bool driveToSheet(const project::ProjectItem& item);
    void removeItem();
    void moveItem(int step);
    std::optional<Quotation> quotation();
    void printQuotation();
    void exportQuotationPdf();

    // The items before a change, for Undo.
    struct UndoStep {
        QList<project::ProjectItem> items;
        QList<std::optional<project::RecomputedItem>> recomputed;
        int current = -1;
        std::optional<Language> language;
    };
    void rememberForUndo();
    QString startFolder() const;
    std::optional<project::ProjectItem> sheetItem(ProjectDetails* details);
    bool isUpdatable(int row) const;
    void updateItems(const QList<int>& rows);
    void startSelection(const QString& inputScreen);
    void putAwaySelection();
    void duplicateItem();
    void sortByColumn(int column);
    void showTotal();

    std::unique_ptr<Ui::FrmProject> m_ui;
    QList<UndoStep> m_undo;
    int m_openedRow = -1;      // the item whose data sheet is open
    bool m_selecting = false;  // a selection started from this window is under way
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    project::ProjectItemsModel* m_model;
    QActionGroup* m_languages;   // the document languages, one checked
    project::Project m_project;  // the stored catalogue and unknown keys; items in m_model
    QString m_filePath;
    bool m_modified = false;
};

}  // namespace tav
