#include "QuotationReport.h"

#include "DatabaseSettings.h"
#include "Messages.h"
#include "ProtectedFiles.h"
#include "QuotationPainter.h"
#include "ReportPainter.h"
#include "SafeFileWriter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace tav {

namespace {

// Every page is printed: the dialog offers no page range.
bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Quotation"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

QString askForPdfFile(QWidget* parent, const QString& suggestedFileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export PDF"),
                                        QDir(folder).filePath(suggestedFileName),
                                        QStringLiteral("PDF files (*.pdf)"));
}

QuotationReport::PrintDialogRunner& printDialogRunner() {
    static QuotationReport::PrintDialogRunner runner = runPrintDialog;
    return runner;
}

QuotationReport::PdfFileChooser& pdfFileChooser() {
    static QuotationReport::PdfFileChooser chooser = askForPdfFile;
    return chooser;
}

// Tall enough to read a whole page, on the screen of the window it was opened from.
void placePreview(QWidget& dialog, QWidget* parent) {
    QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    const int width = std::min(area.width() * 9 / 10, std::max(height * 5 / 6, 900));
    dialog.resize(width, height);
    dialog.move(area.center() - QPoint(width / 2, height / 2));
}

// The printer of the quotation, on the sheets' page until the user chooses another.
void preparePrinter(QPrinter& printer, const QString& title) {
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("TAV"));
    setReportPage(printer, ReportLayout::designed());
}

}  // namespace

bool printQuotation(QPrinter& printer, const Quotation& quotation, const QLocale& locale) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool painted = paintQuotation(painter, printer, quotation, locale);
    return painter.end() && painted;
}

QuotationReport::QuotationReport(Quotation quotation, const QLocale& locale)
    : m_quotation(std::move(quotation)), m_locale(locale) {}

void QuotationReport::setPrintDialogRunner(PrintDialogRunner runner) {
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(runPrintDialog);
}

void QuotationReport::setPdfFileChooser(PdfFileChooser chooser) {
    pdfFileChooser() = chooser ? std::move(chooser) : PdfFileChooser(askForPdfFile);
}

QString QuotationReport::suggestedFileName() const {
    QString name = m_quotation.title();
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (unsafe.contains(c) || c.unicode() < 0x20)
            c = u'_';
    return name + u".pdf";
}

bool QuotationReport::print(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_quotation.title());
    if (!printDialogRunner()(printer, parent))
        return false;
    if (!printer.outputFileName().isEmpty())  // Print to File: written as Export PDF writes it
        return exportPdfReported(printer.outputFileName());
    if (printQuotation(printer, m_quotation, m_locale))
        return true;
    showMessage(QStringLiteral("The quotation could not be printed."));
    return false;
}

bool QuotationReport::exportPdf(const QString& fileName, QString* error) const {
    QString failure;
    if (const std::optional<QString> role =
            protectedFiles(databaseSettings::location()).roleOf(fileName)) {
        failure = u"it is " + *role + u", which is never overwritten";
    } else {
        const QByteArray pdf = quotationPdf(m_quotation.title(), m_quotation, m_locale);
        failure = pdf.isEmpty() ? QStringLiteral("the quotation could not be painted")
                                : writeFileWhole(fileName, pdf);
    }
    if (error)
        *error = failure;
    return failure.isEmpty();
}

bool QuotationReport::exportPdfAsked(QWidget* parent) {
    QString fileName = pdfFileChooser()(parent, suggestedFileName());
    if (fileName.isEmpty())
        return false;
    if (!fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        fileName += u".pdf";
    return exportPdfReported(fileName);
}

bool QuotationReport::exportPdfReported(const QString& fileName) const {
    QString error;
    if (exportPdf(fileName, &error))
        return true;
    showMessage(u"The PDF file " + QDir::toNativeSeparators(fileName) + u" could not be written: " +
                error + u'.');
    return false;
}

void QuotationReport::showPreview(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_quotation.title());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("QuotationPreview"));
    const QString project = m_quotation.project.trimmed();
    dialog.setWindowTitle(project.isEmpty() ? QStringLiteral("Quotation")
                                            : u"Quotation: " + project);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) {
                         QPainter painter(target);
                         paintQuotation(painter, *target, m_quotation, m_locale);
                     });
    auto* action = new QAction(QStringLiteral("Export PDF..."), &dialog);
    action->setObjectName(QStringLiteral("ExportPdf"));
    QObject::connect(action, &QAction::triggered, &dialog,
                     [this, &dialog] { exportPdfAsked(&dialog); });
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(action);
    }
    placePreview(dialog, parent);
    dialog.exec();
}

}  // namespace tav
