// The print preview: modal, captioned "TAV PRINT PREVIEW", one page drawn by the report painter,
// and "Export PDF..." writing the same page.

#include "DataReport1.h"
#include "DatabaseSettings.h"
#include "PdfText.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

// Opens the preview of one evaporator data sheet, works on it while its modal loop runs, and
// checks the window, the exported files and the messages shown. The preview tests build a
// DataReport1 from evaporatorSheet() and pass a check to whilePreviewIsOpen(), which runs it on
// the open dialog and then closes it. The sheet has a fixed date and time, so repeated runs
// prepare the same page. The PDF file chooser and the database location are shared beyond a single
// report, so a test that sets them before opening the preview also resets them afterwards.
PreparedReport evaporatorSheet() {
    return prepareReport(test::evaporatorReport(), QDateTime(QDate(2026, 12, 14), QTime(9, 15, 2)),
                         QStringLiteral("/nowhere"), test::english());
}

// Runs the check on the preview once it is open, then closes it.
void whilePreviewIsOpen(DataReport1& report,
                        const std::function<void(QPrintPreviewDialog&)>& check) {
    // The lambda below holds these locals by reference. That works because showModal() blocks
    // until the dialog is closed, so they are still alive whenever the timer fires.
    bool checked = false;
    std::function<void()> poll;
    poll = [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // The cast gives null when no modal window is open yet and also when the modal window is
        // of another kind; both cases try again after 10 ms.
        if (dialog == nullptr) {
            QTimer::singleShot(10, poll);
            return;
        }
        check(*dialog);
        checked = true;
        // Ends the modal loop; without it showModal() would not return and the test would hang.
        dialog->reject();
    };
    // Must be queued before showModal(), which blocks: the timer then fires inside the dialog's
    // own event loop.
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
        // A failing ASSERT leaves only this lambda, so whilePreviewIsOpen() still goes on to close
        // the dialog.
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pageCount(), 1);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The preview is a window of the program: it speaks the program's language, and Qt's own
// commands keep their keys in it; the page keeps the language it was printed in.
TEST(DataReport1Preview, SpeaksTheProgramsLanguageAndShowsThePageInItsOwn) {
    const test::ScopedProgramLanguage program(Language::German);
    DataReport1 report(evaporatorSheet(), test::english());
    whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TAV DRUCKVORSCHAU"));
        const auto* exportPdf = dialog.findChild<QAction*>(QStringLiteral("ExportPdf"));
        ASSERT_NE(exportPdf, nullptr);
        EXPECT_EQ(exportPdf->text(), QStringLiteral("PDF exportieren..."));
        // Stays false when no action carries Qt's translated "Print" text, so a missing action
        // fails the test just as a missing key does.
        bool printHasItsKey = false;
        for (const QAction* action : dialog.findChildren<QAction*>())
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                printHasItsKey = action->shortcut() == QKeySequence(QKeySequence::Print);
        // translate() returns its source text when no translation is loaded. This shows that the
        // loop above really looked for a translated action.
        EXPECT_NE(QCoreApplication::translate("QPrintPreviewDialog", "Print"), u"Print");
        EXPECT_TRUE(printHasItsKey);
    });
    EXPECT_EQ(report.report().layout.language, Language::English);
    EXPECT_EQ(report.report().layout.control(QStringLiteral("Label35"))->caption,
              QStringLiteral("Refrigerant"));
}

TEST(DataReport1Preview, ExportPdfWritesTheSamePageUnderTheChosenName) {
    QTemporaryDir folder;
    // Chosen without a suffix: the export adds it, so the file to read back is "sheet.pdf".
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
    // The chooser refers to locals of this test, so it must be gone before they are.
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
    // An empty answer is a cancelled dialog; the other names a file in a folder that does not
    // exist.
    for (const QString& answer :
         {QString(), folder.filePath(QStringLiteral("no/such/dir/x.pdf"))}) {
        DataReport1::setPdfFileChooser([&](QWidget*, const QString&) { return answer; });
        whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
            dialog.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        });
    }
    DataReport1::setPdfFileChooser(nullptr);
    // Two exports but one message: the cancelled one stays silent.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("could not be written")));
    EXPECT_TRUE(messages.texts().first().endsWith(
        QStringLiteral("could not be written: No such file or directory.")))
        << messages.texts().first().toStdString();
}

TEST(DataReport1Preview, AnExportOntoTheProductDatabaseIsRefusedAndLeavesItAsItWas) {
    test::CollectedMessages messages;
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("catalogue.db"));
    {
        // The block closes the file before the export runs, so its bytes are on disk by then.
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SQLite format 3");
    }
    // The link ends in ".pdf", so its name alone does not show that it leads to the database.
    const QString link = folder.filePath(QStringLiteral("catalogue.pdf"));
    ASSERT_TRUE(QFile::link(database, link));
    databaseSettings::setLocation(database);
    DataReport1::setPdfFileChooser([&](QWidget*, const QString&) { return link; });
    DataReport1 report(evaporatorSheet(), test::english());
    whilePreviewIsOpen(report, [](QPrintPreviewDialog& dialog) {
        dialog.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
    });
    // Both settings are reset ahead of the assertions, since a failing ASSERT leaves the test at
    // once.
    DataReport1::setPdfFileChooser(nullptr);
    databaseSettings::setLocation(QString());

    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              u"The PDF file " + QDir::toNativeSeparators(link) +
                  u" could not be written: it is the product database in use, which is never "
                  u"overwritten.");
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("SQLite format 3"));
    // The two are the database and the link. Hidden and system entries are counted too, so a
    // temporary file left by the refused export would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

TEST(DataReport1FileName, IsTheModelCodeMadeSafe) {
    PreparedReport sheet = evaporatorSheet();
    // The slash would split the name into a folder and a file, so it becomes an underscore: "2/3"
    // turns into "2_3".
    sheet.title = QStringLiteral("TRO-712x2/3");
    EXPECT_EQ(DataReport1(sheet).suggestedFileName(), QStringLiteral("TRO-712x2_3.pdf"));
    sheet.title.clear();
    EXPECT_EQ(DataReport1(sheet).suggestedFileName(), QStringLiteral("datasheet.pdf"));
}

}  // namespace
}  // namespace tav
