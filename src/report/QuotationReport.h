#pragma once

#include "PdfExport.h"
#include "Quotation.h"

#include <QLocale>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace tav {

// Draws the whole quotation on the printer, on the paper it is set to (as the print dialog left
// it; a sheet shrinks to fit a smaller one). False when painting cannot begin (no printer, or a
// file that cannot be opened).
bool printQuotation(QPrinter& printer, const Quotation& quotation,
                    const QLocale& locale = QLocale());

// The quotation on the desktop: printed through the print dialog, shown in the print preview,
// and exported as a PDF, all drawn by the one report painter.
class QuotationReport final {
public:
    // Runs the print dialog on the printer; false when the user cancels. Replaced in tests.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // Asks where to write the PDF; an empty answer cancels. Replaced in tests.
    using PdfFileChooser = pdfExport::FileChooser;

    explicit QuotationReport(Quotation quotation, const QLocale& locale = QLocale());

    // Asks for a printer in the print dialog and prints every page there; "Print to File" writes
    // the PDF as exportPdf() does. False when the user cancels or printing fails (then with a
    // message).
    bool print(QWidget* parent);

    // Shows the print preview of every page, modal, with its own "Export PDF..." action.
    void showPreview(QWidget* parent);

    // Asks for the file and writes the PDF; a failure is shown as a message. False when the
    // user cancels or the file was not written.
    bool exportPdfAsked(QWidget* parent);

    // Writes the quotation as a PDF with its title, whole or not at all; false when it cannot be
    // written (the reason in error when given) or the file is one the program never writes (the
    // product database, a file of the program folder).
    bool exportPdf(const QString& fileName, QString* error = nullptr) const;

    // The default file name of the export: the title, made safe for a file name, + ".pdf".
    QString suggestedFileName() const;

    const Quotation& quotation() const { return m_quotation; }

    static void setPrintDialogRunner(PrintDialogRunner runner);
    static void setPdfFileChooser(PdfFileChooser chooser);

private:
    bool exportPdfReported(const QString& fileName) const;  // a failure shown as a message
    // The preview's pages on its printer; Print to File written as Export PDF writes it.
    void printPages(QPrinter& printer) const;

    Quotation m_quotation;
    QLocale m_locale;
};

}  // namespace tav
