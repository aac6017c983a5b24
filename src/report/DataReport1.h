#pragma once

#include "PdfExport.h"
#include "ReportPrintStep.h"

#include <QLocale>
#include <QString>

#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace tav {

// The printed data sheet shown in its modal preview "TAV PRINT PREVIEW", from which the user
// prints on any installed printer or exports the same page as a PDF. The preview, the printer and
// the PDF all draw through the one report painter.
class DataReport1 final {
public:
    // Asks where to write the PDF; an empty answer cancels. Replaced in tests.
    using PdfFileChooser = pdfExport::FileChooser;

    explicit DataReport1(PreparedReport report, const QLocale& locale = QLocale());

    // Shows the preview modal; returns when the user closes it.
    void showModal(QWidget* parent);

    // Writes the page as a PDF with the model code as its title, whole or not at all; false when
    // it cannot be written (the reason in error when given) or the file is one the program never
    // writes (the product database, a file of the program folder).
    bool exportPdf(const QString& fileName, QString* error = nullptr) const;

    // Paints the page for the preview or a printer. Print to File (a printer writing a PDF file)
    // is written as Export PDF writes it: the target checked, whole or not at all, a failure
    // shown as a message.
    void printPage(QPrinter& printer) const;

    // The default file name of the export: the model code, made safe for a file name, + ".pdf".
    QString suggestedFileName() const;

    const PreparedReport& report() const { return m_report; }

    static void setPdfFileChooser(PdfFileChooser chooser);

private:
    void addExportAction(QPrintPreviewDialog& dialog) const;

    PreparedReport m_report;
    QLocale m_locale;
};

}  // namespace tav
