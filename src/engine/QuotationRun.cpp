#include "QuotationRun.h"

#include "PdfModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

}  // namespace

QString writeQuotationPdfFile(const QString& fileName, const Quotation& quotation) {
    const QString reason = writeQuotationPdf(fileName, quotation.title(), quotation, QLocale());
    if (reason.isEmpty())
        return {};
    return Texts::tr("The PDF file %1 could not be written: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

}  // namespace tav::cli
