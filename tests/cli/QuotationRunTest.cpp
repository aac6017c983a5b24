// The quotation's PDF on the command line fails with the message the data sheet's --pdf gives.

#include "QuotationRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test program has no PDF module beside it, so the module cannot be loaded; the message names
// the file and the reason, and no file appears.
TEST(QuotationRunPdf, AFailureNamesTheFileAndTheReasonAndWritesNothing) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("quotation.pdf"));
    tav::Quotation quotation;
    quotation.project = QStringLiteral("Cold store Nord");
    EXPECT_EQ(tav::cli::writeQuotationPdfFile(target, quotation),
              u"The PDF file " + QDir::toNativeSeparators(target) +
                  u" could not be written: the PDF writer cannot be loaded.");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
