#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tav::project {

// What the user answers when a project with unsaved changes is about to be closed or replaced.
enum class UnsavedChoice { Save, Discard, Cancel };

// The modal questions of the project window: its file dialogs and the question about unsaved
// changes (the quotation's print dialog and PDF file dialog are the quotation report's). Tests
// replace them so that no dialog waits for a user.
struct ProjectDialogs {
    // The project file to open; empty when the user cancels.
    std::function<QString(QWidget* parent)> fileToOpen;
    // The project file to save to, starting from a suggested path; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> fileToSave;
    // The file to export the item list to (.xlsx or .csv), starting from a suggested path; empty
    // when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> fileToExport;
    // Whether to put the items in the order of the column named, as the project's order.
    std::function<bool(QWidget* parent, const QString& column)> confirmSort;
    // Whether to take the current catalogue's figures for the items named, their changes listed
    // ("Item 1: Price was ..., now ..." a line each).
    std::function<bool(QWidget* parent, const QString& changes)> confirmUpdate;
    // Save, Discard or Cancel for the project named.
    std::function<UnsavedChoice(QWidget* parent, const QString& projectName)> unsavedChanges;
};

// The dialogs in use: the desktop's own unless replaced.
const ProjectDialogs& projectDialogs();
// Replaces the dialogs; an empty member keeps the desktop's own for that question.
void setProjectDialogs(const ProjectDialogs& dialogs);
// Back to the desktop's own dialogs.
void resetProjectDialogs();

}  // namespace tav::project
