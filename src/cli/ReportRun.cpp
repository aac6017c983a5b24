/*
 * Turns the print options of the command line into project details and prints the data sheet of a
 * finished selection. asksForPdf scans the raw arguments, so it needs no parser; printOptions
 * reads the parsed ones. printDataSheet then prepares the sheet, writes the PDF if one was named,
 * and leaves the JSON form in the report.
 */
#include "ReportRun.h"

#include "PdfModule.h"
#include "ProgramFolder.h"
#include "ReportPrintStep.h"

#include <QCommandLineParser>
#include <QDir>

namespace tav::cli {

PrintOptions printOptions(const QCommandLineParser& parser) {
    PrintOptions options;
    // Tells an absent option (nullopt) from one given with an empty text, which still counts as
    // requested.
    const auto value = [&parser](const char* name) -> std::optional<QString> {
        const QString option = QString::fromLatin1(name);
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };
    options.pdf = value("pdf");
    ProjectDetails& project = options.project;
    project.txtpro = value("project").value_or(QString());
    project.txtcus = value("customer").value_or(QString());
    project.txtExtra = value("extra").value_or(QString());
    // Without the option, the discount that ProjectDetails starts with stays.
    project.txtDiscount = value("discount").value_or(project.txtDiscount);
    if (const auto ownPrice = value("own-price")) {
        project.OptNotShowPrice = true;
        project.TxtPrice = *ownPrice;
    }
    for (const char* name : {"pdf", "project", "customer", "extra", "discount", "own-price"})
        options.requested = options.requested || value(name).has_value();
    return options;
}

bool asksForPdf(const QStringList& arguments) {
    // Testing the whole name and the name with "=" keeps longer option names that merely begin
    // with --pdf from matching.
    for (const QString& argument : arguments)
        if (argument == u"--pdf" || argument.startsWith(u"--pdf=") || argument == u"--pdf-dir" ||
            argument.startsWith(u"--pdf-dir="))
            return true;
    return false;
}

bool printDataSheet(SelectionReport& report, const PrintOptions& options, const QDateTime& now) {
    if (!report.datasheet || !report.sheetInputs || !report.list)
        return false;
    const ReportInputs inputs = reportInputs(*report.sheetInputs, *report.datasheet, report.rsSheet,
                                             report.list->pic, options.project);
    try {
        const PreparedReport prepared = prepareReport(inputs, now, programFolder::path());
        // The PDF comes first: if it fails, report.printed is not set and a message is added.
        // Without --pdf only the JSON form is made.
        if (options.pdf &&
            !writePdf(*options.pdf, prepared.title, prepared.layout, prepared.record, QLocale())) {
            report.messages.append(u"The PDF file " + QDir::toNativeSeparators(*options.pdf) +
                                   u" could not be written.");
            return false;
        }
        report.printed = reportJson(prepared);
    } catch (const DiscountError&) {
        report.messages.append(DiscountError::message());
        return false;
    }
    return true;
}

}  // namespace tav::cli
