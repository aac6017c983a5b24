/*
 * Shows a prepared report in a modal print preview and sends it to a printer or a PDF file. The
 * preview asks for its pages through printPage, which paints them or, for Print to File, turns to
 * exportPdf; the export action ends in exportPdf as well, so the check for protected files covers
 * both ways. The file chooser is one for the whole program, shared by all reports.
 */
#include "DataReport1.h"

#include "DatabaseSettings.h"
#include "PdfExport.h"
#include "ProtectedFiles.h"
#include "ReportPainter.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace tav {

namespace {

// Supplies tr() with the context DataReport1, since the class itself is no QObject.
struct DataReport1Texts {
    Q_DECLARE_TR_FUNCTIONS(DataReport1)
};

DataReport1::PdfFileChooser& pdfFileChooser() {
    static DataReport1::PdfFileChooser chooser = pdfExport::askForFile;
    return chooser;
}

// Wide enough for every tool button.
int toolsWidth(const QPrintPreviewDialog& dialog) {
    // Gives 0 when the dialog has no tool bar.
    const auto* toolBar = dialog.findChild<QToolBar*>();
    return toolBar != nullptr ? toolBar->sizeHint().width() + 40 : 0;
}

}  // namespace

DataReport1::DataReport1(PreparedReport report, const QLocale& locale)
    : m_report(std::move(report)), m_locale(locale) {}

void DataReport1::setPdfFileChooser(PdfFileChooser chooser) {
    // An empty chooser brings the default dialog back.
    pdfFileChooser() = chooser ? std::move(chooser) : PdfFileChooser(pdfExport::askForFile);
}

QString DataReport1::suggestedFileName() const {
    const QString name = pdfExport::safeFileName(m_report.title.trimmed());
    return (name.isEmpty() ? QStringLiteral("datasheet") : name) + u".pdf";
}

bool DataReport1::exportPdf(const QString& fileName, QString* error) const {
    // Checked before anything is written, so a protected file stays untouched; the reason is
    // passed on only if the caller gave a place for it.
    if (const std::optional<QString> role =
            protectedFiles(databaseSettings::location()).roleOf(fileName)) {
        if (error)
            *error = DataReport1Texts::tr("it is %1, which is never overwritten").arg(*role);
        return false;
    }
    return writeReportPdf(fileName, m_report.title, m_report.layout, m_report.record, m_locale,
                          error);
}

void DataReport1::printPage(QPrinter& printer) const {
    // Print to File goes through the one writer, as Export PDF does.
    if (const QString fileName = pdfExport::takePrintToFile(printer); !fileName.isEmpty()) {
        pdfExport::writeReported(fileName, [this](const QString& name, QString* error) {
            return exportPdf(name, error);
        });
        return;
    }
    QPainter painter(&printer);
    paintReport(painter, m_report.layout, m_report.record, m_locale);
}

void DataReport1::addExportAction(QPrintPreviewDialog& dialog) const {
    pdfExport::addExportAction(dialog, [this, &dialog] {
        // The chooser is looked up when the action is used, so one set after the preview opened
        // still counts. The captured dialog and report both outlive the action, as showModal stays
        // in exec meanwhile.
        pdfExport::exportAsked(
            &dialog, pdfFileChooser(), suggestedFileName(),
            [this](const QString& fileName, QString* error) { return exportPdf(fileName, error); });
    });
}

void DataReport1::showModal(QWidget* parent) {
    // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report.title);
    printer.setCreator(QStringLiteral("TAV"));
    setReportPage(printer, m_report.layout);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("DataReport1"));
    // The caption comes from the layout at run time; without a matching translation it is shown as
    // it stands.
    dialog.setWindowTitle(
        DataReport1Texts::tr(m_report.layout.previewCaption.toUtf8().constData()));
    // Connected before exec, because the dialog asks for its pages as soon as it is shown.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { printPage(*target); });
    addExportAction(dialog);
    // Comes after the export action, so that whatever this adds to the tool bar counts in the
    // measured width.
    pdfExport::placePreview(dialog, parent, toolsWidth(dialog));
    dialog.exec();
}

}  // namespace tav
