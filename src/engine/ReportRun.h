#pragma once

#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "SelectionReport.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QCommandLineParser;

// The print step of the command-line tool: the same record, page and PDF as Print Details on the
// data sheet, without a display.
namespace tav::cli {

struct PrintOptions {
    bool requested = false;      // --pdf or any project or price option
    std::optional<QString> pdf;  // the file to write
    ProjectDetails project;
};

// The printing options of a parsed evaporator or condenser command line.
PrintOptions printOptions(const QCommandLineParser& parser);

// True when the arguments ask for a PDF or a chart, which need the offscreen window system for
// their fonts.
bool asksForPdf(const QStringList& arguments);

struct PrintOutcome {
    bool printed = false;
    // Why the PDF was not written, naming the file and the system's reason; also among the
    // report's messages. Empty when it was written (or not asked for).
    QString writeFailure;
};

// Prints the data sheet of the report: fills report.printed and writes the PDF when asked. The
// data sheet must have opened. Nothing is printed, with the reason among the messages, when the
// discount is no number or the PDF could not be written.
PrintOutcome printDataSheet(SelectionReport& report, const PrintOptions& options,
                            const QDateTime& now);

// The print of a data sheet in two steps, so that the PDF can be painted and written elsewhere
// (on another thread) between them: the prepared page, none when nothing can be printed (no
// sheet, or a discount that is no number, which the messages then say) ...
std::optional<PreparedReport> preparePrint(SelectionReport& report, const PrintOptions& options,
                                           const QDateTime& now);
// ... and, once the PDF of options.pdf is written (writeFailure: why it was not, the system's
// reason; empty when written or not asked for), the report's printed record or the failure among
// its messages. printDataSheet takes both steps with writePdf between them.
PrintOutcome finishPrint(SelectionReport& report, const PreparedReport& prepared,
                         const PrintOptions& options, const QString& writeFailure);

// Writes the capacity chart of the report's list (SVG or PNG by the file name). Returns why it
// was not written, naming the file (also among the report's messages): no list to chart, or the
// system's reason; empty when it was written.
QString writeListChart(SelectionReport& report, const QString& fileName);

}  // namespace tav::cli
