#pragma once

#include "Duty.h"
#include "ReportFromSheet.h"
#include "SelectionReport.h"

#include <QString>

#include <cstdio>
#include <functional>

namespace tav::cli {

// A row of a batch whose data sheet opened and was printed.
struct BatchSheet {
    QString id;        // the row's id; empty when it has none
    int line = 0;      // where the row starts in the file
    int quantity = 1;  // the row's quantity cell; 1 when empty or when there is no such column
    const Duty& duty;
    const SelectionReport& report;  // report.printed is set
    const ProjectDetails& details;  // what the sheet was printed with: texts, discount, own price
    QString note;                   // the row's note cell
};

// The most data sheet PDFs a batch paints at a time (--jobs); the default is the number of cores,
// up to this.
inline constexpr int kMostJobs = 32;
int defaultJobs();

struct BatchOptions {
    QString file;         // the CSV file; "-" for standard input
    QString summaryFile;  // empty: no summary
    QString database;     // the product database file
    bool select = false;  // SELECT on every duty's list: open the data sheet of the current row
    QString pdfDir;       // with select: one data sheet PDF per duty in this folder; empty: none
    QString chartDir;     // one capacity chart (SVG) per listed duty in this folder; empty: none
    // The project texts printed on each data sheet, and the discount of every row (--discount)
    // unless its discount or own-price cell says otherwise.
    ProjectDetails project;
    int jobs = 1;  // how many data sheet PDFs are painted at a time, on as many threads
    // With select: called for each row whose data sheet opened, once it is printed, in the order
    // of the rows (this is how a project takes the rows of a batch); empty: none.
    std::function<void(const BatchSheet&)> onSheet;
};

// Runs every duty of a CSV file on one product database session: one JSON object per row on out
// (JSON Lines), each row's usage error also on err, and the summary CSV when asked for. An
// optional quantity column holds a whole number of at least 1 (empty: 1). Returns the exit
// status: 0 when every duty was handed over, 1 when some stayed on the input screen, 2 when some
// rows had usage errors (a data sheet PDF or chart onto a file that is never written counts as
// one), 4 (before 1) when some duty's data sheet PDF, chart or the summary was not written. Throws
// UsageError when the file cannot be read as a batch (the message names the file and the line) or
// the summary names a file that is never written, ProductDbError when the database fails, which
// stops the batch and leaves an earlier summary as it was.
int runBatch(const BatchOptions& options, std::FILE* out, std::FILE* err);

}  // namespace tav::cli
