/*
 * Reads the print options, prepares the data sheet of the selected unit, has it written and
 * records the result in the SelectionReport. printDataSheet takes the steps in order:
 * preparePrint, writePdf, finishPrint; a caller that does the writing elsewhere can call the first
 * and last itself. Failures handled here become messages of the report. writeListChart stands
 * apart and needs only a run that reached its list.
 */
#include "ReportRun.h"

#include "Language.h"
#include "PdfModule.h"
#include "ProgramFolder.h"
#include "ReportPrintStep.h"
#include "RunChart.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

}  // namespace

PrintOptions printOptions(const QCommandLineParser& parser) {
    PrintOptions options;
    // An option set to an empty text is still a value, so it counts as given.
    const auto value = [&parser](const char* name) -> std::optional<QString> {
        const QString option = QString::fromLatin1(name);
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };
    options.pdf = value("pdf");
    ProjectDetails& project = options.project;
    project.language = programLanguage();  // the run's
    project.txtpro = value("project").value_or(QString());
    project.txtcus = value("customer").value_or(QString());
    project.txtExtra = value("extra").value_or(QString());
    // Without the option the discount keeps the default of ProjectDetails, while the texts above
    // become empty.
    project.txtDiscount = value("discount").value_or(project.txtDiscount);
    // Giving a price of one's own also sets OptNotShowPrice; without it both fields keep their
    // defaults.
    if (const auto ownPrice = value("own-price")) {
        project.OptNotShowPrice = true;
        project.TxtPrice = *ownPrice;
    }
    // Any one of these marks a print as requested, even without a PDF file. A new print option has
    // to be added to this list too.
    for (const char* name : {"pdf", "project", "customer", "extra", "discount", "own-price"})
        options.requested = options.requested || value(name).has_value();
    return options;
}

// Works on the raw arguments, without a parser. Both "--pdf x" and "--pdf=x" match, but "--pdfx"
// does not, since a longer argument must go on with "=".
bool asksForPdf(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        for (const QLatin1String option : {QLatin1String("--pdf"), QLatin1String("--pdf-dir"),
                                           QLatin1String("--chart"), QLatin1String("--chart-dir")})
            if (argument == option || argument.startsWith(option + u'='))
                return true;
    }
    return false;
}

std::optional<PreparedReport> preparePrint(SelectionReport& report, const PrintOptions& options,
                                           const QDateTime& now) {
    // Without a data sheet, list or run there is nothing to print, and no message is added.
    if (!report.datasheet || !report.list || !report.run)
        return std::nullopt;
    // Only a refused discount becomes a message; other exceptions go on to the caller.
    try {
        return report.run->prepareReport(report.list->pic, options.project, now,
                                         programFolder::path());
    } catch (const DiscountError& error) {
        report.messages.append(error.message());
    }
    return std::nullopt;
}

PrintOutcome finishPrint(SelectionReport& report, const PreparedReport& prepared,
                         const PrintOptions& options, const QString& writeFailure) {
    PrintOutcome outcome;
    // After a failed write, report.printed is left alone, so the report does not claim a print.
    if (options.pdf && !writeFailure.isEmpty()) {
        outcome.writeFailure = Texts::tr("The PDF file %1 could not be written: %2.")
                                   .arg(QDir::toNativeSeparators(*options.pdf), writeFailure);
        report.messages.append(outcome.writeFailure);
        return outcome;
    }
    report.printed = reportJson(prepared);
    outcome.printed = true;
    return outcome;
}

PrintOutcome printDataSheet(SelectionReport& report, const PrintOptions& options,
                            const QDateTime& now) {
    const std::optional<PreparedReport> prepared = preparePrint(report, options, now);
    if (!prepared)
        return {};
    // Without a PDF file the reason is empty, which finishPrint takes as success, so the print is
    // still recorded.
    const QString reason = options.pdf ? writePdf(*options.pdf, prepared->title, prepared->layout,
                                                  prepared->record, QLocale())
                                       : QString();
    return finishPrint(report, *prepared, options, reason);
}

QString writeListChart(SelectionReport& report, const QString& fileName) {
    const QString shown = QDir::toNativeSeparators(fileName);
    QString failure;
    // The run is tested first, as hasList is called through it.
    if (!report.run || !report.run->hasList()) {
        failure =
            Texts::tr("The chart file %1 is not written: the duty reached no list.").arg(shown);
    } else if (const QString reason = writeChart(fileName, capacityChartOf(*report.run), QLocale());
               !reason.isEmpty()) {
        failure = Texts::tr("The chart file %1 could not be written: %2.").arg(shown, reason);
    }
    if (!failure.isEmpty())
        report.messages.append(failure);
    return failure;
}

}  // namespace tav::cli
