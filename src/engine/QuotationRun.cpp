/*
 * Hands the quotation to the PDF module with its title and the default locale, and wraps a
 * failure's reason in a full sentence.
 */
#include "QuotationRun.h"

#include "PdfModule.h"

#include <QDir>
#include <QLocale>

namespace tav::cli {

QString writeQuotationPdfFile(const QString& fileName, const Quotation& quotation) {
    const QString reason = writeQuotationPdf(fileName, quotation.title(), quotation, QLocale());
    if (reason.isEmpty())
        return {};
    return u"The PDF file " + QDir::toNativeSeparators(fileName) + u" could not be written: " +
           reason + u'.';
}

}  // namespace tav::cli
