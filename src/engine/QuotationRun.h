#pragma once

#include "Quotation.h"

#include <QString>

// The quotation's PDF on the command line: painted by the tool's PDF module, as the data sheet's.
namespace tav::cli {

// Writes the quotation as one PDF with its title, whole or not at all. Returns an empty text on
// success, otherwise the message of a PDF that could not be written, as --pdf gives it: "The PDF
// file NAME could not be written: REASON." The caller refuses protected targets beforehand, as
// for --pdf.
QString writeQuotationPdfFile(const QString& fileName, const Quotation& quotation);

}  // namespace tav::cli
