#pragma once

#include <QString>

#include <cstdio>

namespace tav::cli {

struct BatchOptions {
    QString file;         // the CSV file; "-" for standard input
    QString summaryFile;  // empty: no summary
    QString database;     // the product database file
    bool select = false;  // SELECT on every duty's list: open the data sheet of the current row
    QString pdfDir;       // with select: one data sheet PDF per duty in this folder; empty: none
};

// Runs every duty of a CSV file on one product database session: one JSON object per row on out
// (JSON Lines), each row's usage error also on err, and the summary CSV when asked for. Returns
// the exit status: 0 when every duty was handed over, 1 when some stayed on the input screen, 2
// when some rows had usage errors (a data sheet PDF onto a file that is never written counts as
// one), 4 (before 1) when some duty's data sheet PDF or the summary was not written. Throws
// UsageError when the file cannot be read as a batch (the message names the file and the line) or
// the summary names a file that is never written, ProductDbError when the database fails, which
// stops the batch and leaves an earlier summary as it was.
int runBatch(const BatchOptions& options, std::FILE* out, std::FILE* err);

}  // namespace tav::cli
