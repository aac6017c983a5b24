// The print preview: modal, captioned "TAV PRINT PREVIEW", one page drawn by the report painter,
// and "Export PDF..." writing the same page.

#include "DataReport1.h"
#include "PdfText.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

PreparedReport evaporatorSheet() {
    return prepareReport(test::evaporatorReport(), QDateTime(QDate(2026, 12, 14), QTime(9, 15, 2)),
                         QStringLiteral("/nowhere"), test::english());
}

// Runs the check on the preview once it is open, then closes it.
void whilePreviewIsOpen(DataReport1& report,
                        const std::function<void(QPrintPreviewDialog&)>& check) {
    bool checked = false;
    std::function<void()> poll;
    poll = [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(10, poll);
            return;
        }
        check(*dialog);
        checked = true;
        dialog->reject();
    };
    QTimer::singleShot(0, poll);
    report.showModal(nullptr);
    EXPECT_TRUE(checked);
}

TEST(DataReport1Preview, OpensModalWithItsCaptionAndOnePage) {
    test::ScopedLocale locale(test::english());
    DataReport1 report(evaporatorSheet(), test::english());
    whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TAV PRINT PREVIEW"));
        EXPECT_TRUE(dialog.isModal());
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pageCount(), 1);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(DataReport1Preview, ExportPdfWritesTheSamePageUnderTheChosenName) {
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("sheet"));
    QString suggested;
    DataReport1::setPdfFileChooser([&](QWidget*, const QString& name) {
        suggested = name;
        return chosen;
    });
    DataReport1 report(evaporatorSheet(), test::english());
    whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
        auto* action = dialog.findChild<QAction*>(QStringLiteral("ExportPdf"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral("Export PDF..."));
        action->trigger();
    });
    DataReport1::setPdfFileChooser(nullptr);

    EXPECT_EQ(suggested, QStringLiteral("TAV1-040-2-34E-Kx-DT.pdf"));
    const QString written = chosen + u".pdf";
    EXPECT_EQ(test::pdfTitle(written), QStringLiteral("TAV1-040-2-34E-Kx-DT"));
    const QString direct = folder.filePath(QStringLiteral("direct.pdf"));
    ASSERT_TRUE(report.exportPdf(direct));
    EXPECT_EQ(test::pdfText(written), test::pdfText(direct));
}

TEST(DataReport1Preview, CancelledExportWritesNothingAndAFailedOneSaysSo) {
    test::CollectedMessages messages;
    QTemporaryDir folder;
    DataReport1 report(evaporatorSheet(), test::english());
    for (const QString& answer :
         {QString(), folder.filePath(QStringLiteral("no/such/dir/x.pdf"))}) {
        DataReport1::setPdfFileChooser([&](QWidget*, const QString&) { return answer; });
        whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
            dialog.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        });
    }
    DataReport1::setPdfFileChooser(nullptr);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("could not be written")));
}

TEST(DataReport1FileName, IsTheModelCodeMadeSafe) {
    PreparedReport sheet = evaporatorSheet();
    sheet.title = QStringLiteral("TRO-712x2/3");
    EXPECT_EQ(DataReport1(sheet).suggestedFileName(), QStringLiteral("TRO-712x2_3.pdf"));
    sheet.title.clear();
    EXPECT_EQ(DataReport1(sheet).suggestedFileName(), QStringLiteral("datasheet.pdf"));
}

}  // namespace
}  // namespace tav
