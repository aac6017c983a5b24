/*
 * Prints a quotation, previews it or writes it as a PDF, with paintQuotation drawing the pages in
 * each case. Printing and the preview both start from a printer set to the title and the designed
 * page. When the user picks a file instead of paper, the job leaves the printer and goes through
 * exportPdf, which refuses protected files and writes finished bytes. The dialog runner and the
 * file chooser are shared by the whole process, so replacing one affects every QuotationReport.
 */
#include "QuotationReport.h"

#include "DatabaseSettings.h"
#include "Messages.h"
#include "PdfExport.h"
#include "ProtectedFiles.h"
#include "QuotationPainter.h"
#include "ReportPainter.h"
#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tav {

namespace {

struct QuotationReportTexts {
    Q_DECLARE_TR_FUNCTIONS(QuotationReport)
};

// Every page is printed: the dialog offers no page range.
bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QuotationReportTexts::tr("Print Quotation"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

// Made on first use and returned by reference, so the setter assigns to the same object that
// print() calls.
QuotationReport::PrintDialogRunner& printDialogRunner() {
    static QuotationReport::PrintDialogRunner runner = runPrintDialog;
    return runner;
}

QuotationReport::PdfFileChooser& pdfFileChooser() {
    static QuotationReport::PdfFileChooser chooser = pdfExport::askForFile;
    return chooser;
}

// The printer of the quotation, on the sheets' page until the user chooses another.
void preparePrinter(QPrinter& printer, const QString& title) {
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("TAV"));
    // Set before the dialog or preview opens, so a paper the user picks there replaces it.
    setReportPage(printer, ReportLayout::designed());
}

}  // namespace

bool printQuotation(QPrinter& printer, const Quotation& quotation, const QLocale& locale) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool painted = paintQuotation(painter, printer, quotation, locale);
    // end() comes first so that it runs even after a failed page; its own failure counts too.
    return painter.end() && painted;
}

QuotationReport::QuotationReport(Quotation quotation, const QLocale& locale)
    : m_quotation(std::move(quotation)), m_locale(locale) {}

void QuotationReport::setPrintDialogRunner(PrintDialogRunner runner) {
    // An empty function brings the real dialog back, so a replacement can be undone.
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(runPrintDialog);
}

void QuotationReport::setPdfFileChooser(PdfFileChooser chooser) {
    pdfFileChooser() = chooser ? std::move(chooser) : PdfFileChooser(pdfExport::askForFile);
}

QString QuotationReport::suggestedFileName() const {
    return pdfExport::safeFileName(m_quotation.title()) + u".pdf";
}

bool QuotationReport::print(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_quotation.title());
    if (!printDialogRunner()(printer, parent))
        return false;
    // This can be known only after the dialog has run, since the user chooses the file there.
    if (!printer.outputFileName().isEmpty())  // Print to File: written as Export PDF writes it
        return exportPdfReported(printer.outputFileName());
    if (printQuotation(printer, m_quotation, m_locale))
        return true;
    showMessage(QuotationReportTexts::tr("The quotation could not be printed."));
    return false;
}

bool QuotationReport::exportPdf(const QString& fileName, QString* error) const {
    QString failure;
    // Checked before any painting, so a protected file is refused without being opened.
    if (const std::optional<QString> role =
            protectedFiles(databaseSettings::location()).roleOf(fileName)) {
        failure = QuotationReportTexts::tr("it is %1, which is never overwritten").arg(*role);
    } else {
        // The whole PDF is made in memory first; if painting fails, the target file has not been
        // touched.
        const QByteArray pdf = quotationPdf(m_quotation.title(), m_quotation, m_locale);
        failure = pdf.isEmpty() ? QuotationReportTexts::tr("the quotation could not be painted")
                                : writeFileWhole(fileName, pdf);
    }
    // Also set on success, to an empty text, so an old message does not linger in the caller's
    // string.
    if (error)
        *error = failure;
    return failure.isEmpty();
}

bool QuotationReport::exportPdfAsked(QWidget* parent) {
    return pdfExport::exportAsked(
        parent, pdfFileChooser(), suggestedFileName(),
        [this](const QString& fileName, QString* error) { return exportPdf(fileName, error); });
}

bool QuotationReport::exportPdfReported(const QString& fileName) const {
    return pdfExport::writeReported(
        fileName, [this](const QString& name, QString* error) { return exportPdf(name, error); });
}

void QuotationReport::printPages(QPrinter& printer) const {
    // Print to File goes through the one writer, as Export PDF does.
    if (const QString fileName = pdfExport::takePrintToFile(printer); !fileName.isEmpty()) {
        exportPdfReported(fileName);
        return;
    }
    // Begins painting in the constructor and ends it when the function returns.
    QPainter painter(&printer);
    paintQuotation(painter, printer, m_quotation, m_locale);
}

void QuotationReport::showPreview(QWidget* parent) {
    // Declared before the dialog, which keeps a pointer to it, so it is destroyed after the
    // dialog.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_quotation.title());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("QuotationPreview"));
    const QString project = m_quotation.project.trimmed();
    dialog.setWindowTitle(project.isEmpty()
                              ? QuotationReportTexts::tr("Quotation")
                              : QuotationReportTexts::tr("Quotation: %1").arg(project));
    // The preview may ask for its pages repeatedly, such as after a change of paper, and each
    // request paints the whole quotation again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { printPages(*target); });
    pdfExport::addExportAction(dialog, [this, &dialog] { exportPdfAsked(&dialog); });
    // Wide enough for the cover's columns.
    pdfExport::placePreview(dialog, parent, 900);
    dialog.exec();
}

}  // namespace tav
