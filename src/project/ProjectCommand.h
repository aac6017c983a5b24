#pragma once

#include "Batch.h"
#include "Language.h"
#include "Project.h"

#include <QString>

#include <cstdio>
#include <optional>

// The project side of tav-cli: "tav-cli project FILE" and the project file a batch writes.
namespace tav::project {

struct ProjectCommandOptions {
    QString file;                 // the project file
    QString database;             // the product database file
    bool json = false;            // one JSON object in place of one line per item
    std::optional<QString> pdf;   // the quotation's PDF
    std::optional<QString> xlsx;  // the item list as a spreadsheet
    std::optional<QString> csv;   // the item list as CSV
    // The language of the quotation and the item list in place of the project's own.
    std::optional<Language> language;
};

// Recomputes every item of the project file and prints the outcome on out. Returns the exit
// status: 0 when every item recomputed unchanged, 1 when some item changed or could not be
// recomputed, 2 when the file cannot be read as a project (the message, naming the file and the
// problem, goes to err), 4 when the PDF or an item list was asked for and not written. Throws
// cli::UsageError for an output onto a file that is never written, ProductDbError when the
// database fails.
int runProjectCommand(const ProjectCommandOptions& options, std::FILE* out, std::FILE* err);

// The JSON object of "tav-cli project --json".
QJsonObject projectReportJson(const QString& file, const Project& project,
                              const QString& currentCatalogue, const QList<RecomputedItem>& items);

// Collects the rows of a batch into a project, to be saved when the batch has ended.
class BatchProject final {
public:
    BatchProject(QString file, const ProjectDetails& texts);

    // The hook the batch calls for each row whose data sheet was printed.
    void add(const cli::BatchSheet& sheet);
    // Writes the project file whole. Returns an empty text on success, else the message; with
    // no item it writes nothing and says so, leaving an existing file as it was.
    QString save(const QString& databasePath);

private:
    QString m_file;
    ProjectDetails m_texts;
    Project m_project;
};

}  // namespace tav::project
