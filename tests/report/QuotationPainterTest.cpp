// The quotation on paper: the cover, then each item's sheet as it prints alone, "Page n of m" at
// the foot of every page; the PDF read back as a reader sees it, and the desktop's print dialog,
// preview and PDF export.

#include "DatabaseSettings.h"
#include "PdfModuleEntry.h"
#include "PdfText.h"
#include "QuotationPainter.h"
#include "QuotationReport.h"
#include "ReportFixtures.h"
#include "ReportPainter.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Builds a small sample quotation, prints it to PDF by several routes and reads the files back
// with pdfinfo and pdftotext, so the machine running these tests needs both tools. One fixed time
// goes into the prepared sheets, which keeps their content repeatable. The cover test works on
// layouts and font metrics alone; the QuotationPdf tests write files into a temporary folder; the
// QuotationDesktop tests put lambdas in place of the print dialog and the file chooser and clear
// them afterwards. The page numbers expected here rest on one order: the cover pages first, then
// one page for each sheet.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// Passes the same time and path on each call, so the sheets of this file differ only by their
// inputs and locale.
PreparedReport prepare(const ReportInputs& inputs, const QLocale& locale) {
    return prepareReport(inputs, kNow, QStringLiteral("/nowhere"), locale);
}

// A freezer room with two priced unit coolers and a condenser with its own price text.
Quotation coldStore(const QLocale& locale = test::english()) {
    ReportInputs condenser = test::condenserReport();
    // The own-price setting belongs to the sheet, and quotationLine() below is told of it again by
    // its `true` argument. The two have to agree, or cover and sheet would treat the price
    // differently.
    condenser.sheet.OptNotShowPrice = true;
    condenser.sheet.TxtPrice = QStringLiteral("on request");
    ReportInputs evaporator = test::evaporatorReport();
    // The list price is text in the user's regional format: "1,234.5" in English, "1.234,5" in
    // German. Writing it with the same locale that prepares the sheet lets the sheet read it back
    // as 1234.5.
    test::setGridPrice(evaporator, locale.toString(1234.5));  // as the list shows it
    const PreparedReport evaporatorSheet = prepare(evaporator, locale);
    const PreparedReport condenserSheet = prepare(condenser, locale);
    Quotation quotation;
    quotation.project = QStringLiteral("Cold store Nord");
    quotation.customer = QStringLiteral("Cold Store Ltd");
    quotation.extra = QStringLiteral("Offer 1187");
    quotation.date = QDate(2026, 12, 14);
    quotation.lines = {
        quotationLine(QStringLiteral("Freezer room 1"), 2, QStringLiteral("7 kW, -8 / 0 °C"),
                      evaporatorSheet, false, locale),
        quotationLine(QStringLiteral("Roof condenser"), 1, QStringLiteral("44 kW, 45 / 35 °C"),
                      condenserSheet, true, locale),
    };
    // The sheets stand in the order of the lines, so page 2 of the finished document is the
    // evaporator and page 3 the condenser.
    quotation.sheets = {evaporatorSheet, condenserSheet};
    return quotation;
}

// A project whose texts are as long as users type them: every row needs several lines.
Quotation wordyProject() {
    // Starting from coldStore() keeps real prices and quantities in the rows, so the long texts
    // have to share the row with filled number columns.
    Quotation quotation = coldStore();
    quotation.project =
        QStringLiteral("Cold store Nord, extension of the fruit and vegetable hall");
    quotation.customer =
        QStringLiteral("Müller Kälte- und Klimatechnik GmbH & Co. KG Niederlassung");
    quotation.extra = QStringLiteral(
        "Offer 1187 valid for 30 days from the date above; delivery ex works, packing included, "
        "installation and commissioning quoted separately on request");
    QuotationLine wordy = quotation.lines.first();
    wordy.name = QStringLiteral("Freezer room 1, north wall above the loading door, two units");
    wordy.duty = QStringLiteral("7 kW at -25 °C evaporating, -18 °C air inlet, R404A, 50 Hz");
    wordy.model = QStringLiteral("TAV1-040-2-34E-BF-Kx-DT");
    // A name with hyphens but no spaces can only be wrapped at its hyphens or inside a word, a
    // different case from the names made of separate words.
    QuotationLine hyphenated = wordy;
    hyphenated.name = QStringLiteral("Kühlraum-Nord-Ost-Erweiterung-Halle-3-Tiefkühlbereich");
    quotation.lines.first() = wordy;
    quotation.lines.last().ownPriceText = QStringLiteral(
        "Price on request: please ask our sales office for the current price of the blue coated "
        "fins");
    quotation.lines.append(hyphenated);
    // Together with the three lines above this makes 33 tall rows, enough to push the cover onto a
    // second page, which the layout test requires. The sheets stay at two, as that test looks only
    // at the cover.
    for (int i = 0; i < 30; ++i) quotation.lines.append(wordy);
    return quotation;
}

// A label's place on the page next to the space its text really takes: `box` is the rectangle the
// layout gives it, `ink` the rectangle the font metrics measure for the wrapped caption. `ink` may
// be larger than `box`, and that is how a text that doesn't fit shows up.
struct PlacedText {
    QString name;
    QRectF box;
    QRectF ink;
};

// Measures with the same font and text flags that the report code derives from the control, so
// wrapping and alignment count in the result. Sections are walked in page order and the rectangles
// are page positions, which makes labels of different sections comparable.
std::vector<PlacedText> placedTexts(const ReportLayout& page) {
    std::vector<PlacedText> placed;
    for (const ReportSection& section : page.sections)
        for (const ReportControl& control : section.controls) {
            // Lines, charts and empty labels put no caption on the paper, so they can't collide
            // with one.
            if (control.kind != ControlKind::Label || control.caption.isEmpty())
                continue;
            const QRectF box = controlRect(page, section, control);
            const QFontMetricsF metrics(reportFont(control.font));
            placed.push_back({control.name, box,
                              metrics.boundingRect(box, textFlags(control), control.caption)});
        }
    return placed;
}

// Reads the "Pages:" line of pdfinfo's output. The multiline option lets ^ match at that line
// although others come before it. Without a match the result is -1, which no expected count
// equals, so a missing or unreadable file fails the comparison.
int pageCount(const QString& file) {
    const QString info = test::runPdfTool(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages count from 1. Giving the same number as first and last page limits the text to that page,
// -layout keeps the columns side by side, and the final "-" sends the text to standard output
// instead of a file.
QString pageText(const QString& file, int page) {
    const QString number = QString::number(page);
    return test::runPdfTool(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                             QStringLiteral("-l"), number, file, QStringLiteral("-")});
}

// Works on the layout before anything is painted, in both languages because their number and date
// texts differ in width. A text must stay within its own box and clear of the other texts on its
// page.
TEST(QuotationCoverPage, LongTextsFitTheirPlaceAndTouchNoOther) {
    for (const QLocale& locale : {test::english(), test::german()}) {
        const std::vector<ReportLayout> cover = quotationCover(wordyProject(), locale);
        // With a single page the continuation page would go unchecked, so the test stops here if
        // the project fits on one.
        ASSERT_GE(cover.size(), 2u);
        for (const ReportLayout& page : cover) {
            const std::vector<PlacedText> placed = placedTexts(page);
            for (const PlacedText& p : placed) {
                // The extra unit absorbs rounding between the font's fractional measurements and
                // the layout's box.
                EXPECT_LE(p.ink.width(), p.box.width() + 1) << p.name.toStdString();
                EXPECT_LE(p.ink.height(), p.box.height() + 1) << p.name.toStdString();
            }
            // Starting j after i compares each pair once and never a text with itself. Rectangles
            // that merely share an edge do not count as intersecting.
            for (size_t i = 0; i < placed.size(); ++i)
                for (size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed[i].ink.intersects(placed[j].ink))
                        << placed[i].name.toStdString() << " overlaps "
                        << placed[j].name.toStdString();
        }
    }
}

// Gives its tests a folder of their own that disappears with the fixture, and a helper that paints
// a quotation in memory and stores it as a file for the PDF tools.
class QuotationPdf : public ::testing::Test {
protected:
    // Returns the path of the finished file. The checks are EXPECT and not ASSERT because ASSERT
    // returns without a value, which a function returning QString can't do. The local QFile closes
    // as the function returns, so the bytes are on disk before a PDF tool opens the path.
    QString write(const Quotation& quotation, const QString& name,
                  const QLocale& locale = test::english()) {
        const QString file = m_folder.filePath(name);
        QFile out(file);
        const QByteArray pdf = quotationPdf(quotation.title(), quotation, locale);
        EXPECT_FALSE(pdf.isEmpty());
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
        return file;
    }
    QTemporaryDir m_folder;
};

TEST_F(QuotationPdf, CoverThenEverySheetWithPageNofMOnEachPage) {
    const QString file = write(coldStore(), QStringLiteral("quotation.pdf"));
    // One cover page and two sheets. The later checks ask for pages by number, so a wrong count
    // ends the test here.
    ASSERT_EQ(pageCount(file), 3);
    EXPECT_EQ(test::pdfTitle(file), QStringLiteral("Cold store Nord"));
    // The unit price 1,234.50 times 2 gives the 2,469.00 looked for below. The condenser adds
    // nothing to the total and appears through its "on request" text and the note about own
    // prices.
    const QString cover = pageText(file, 1);
    for (const char* expected :
         {"Quotation", "Cold store Nord", "Cold Store Ltd", "Offer 1187", "12/14/26",
          "Freezer room 1", "Roof condenser", "TAV1-040-2-34E-Kx-DT", "TRO-714-3", "7.65", "44.1",
          "1,234.50", "2,469.00", "on request", "Total of 1 priced item",
          "1 item carries its own price text instead; it is not in the total.", "Page 1 of 3"})
        EXPECT_TRUE(cover.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << cover.toStdString();
    EXPECT_TRUE(pageText(file, 2).contains(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(pageText(file, 2).contains(QStringLiteral("TAV1-040-2-34E-Kx-DT")));
    EXPECT_TRUE(pageText(file, 3).contains(QStringLiteral("Page 3 of 3")));
    EXPECT_TRUE(pageText(file, 3).contains(QStringLiteral("TRO-714-3")));
}

TEST_F(QuotationPdf, EachSheetPrintsAsItDoesAloneAndAloneHasNoFooter) {
    const Quotation quotation = coldStore();
    const QString whole = write(quotation, QStringLiteral("quotation.pdf"));
    for (int i = 0; i < quotation.sheets.size(); ++i) {
        const PreparedReport& sheet = quotation.sheets.at(i);
        const QString alone = m_folder.filePath(QStringLiteral("sheet%1.pdf").arg(i));
        // writeReportPdf() prints a single sheet from the same prepared layout and record that the
        // quotation holds, so a difference in the text can only come from the painting.
        ASSERT_TRUE(
            writeReportPdf(alone, sheet.title, sheet.layout, sheet.record, test::english()));
        const QString aloneText = test::pdfText(alone);
        EXPECT_FALSE(aloneText.contains(QStringLiteral("Page"))) << aloneText.toStdString();
        // `i` counts from 0 and the cover takes page 1, so sheet 0 carries "Page 2 of 3".
        const QString footer = QStringLiteral("Page %1 of 3").arg(i + 2);
        const QString inQuotation = pageText(whole, i + 2);
        // The footer has to be found before it is removed below; otherwise a quotation page
        // without a footer would pass the comparison.
        ASSERT_TRUE(inQuotation.contains(footer));
        // remove() changes the string it works on, hence the copy. simplified() folds runs of
        // spaces and line breaks into one space, so the footer's effect on the spacing doesn't
        // matter, only the words and their order.
        EXPECT_EQ(QString(inQuotation).remove(footer).simplified(), aloneText.simplified());
    }
}

TEST_F(QuotationPdf, GermanCoverUsesCommaDecimalsAndPointGrouping) {
    // The locale is needed twice: once to prepare the sheets and write the list price, once to
    // print the cover.
    const QString file =
        write(coldStore(test::german()), QStringLiteral("german.pdf"), test::german());
    const QString cover = pageText(file, 1);
    for (const char* expected : {"1.234,50", "2.469,00", "7,65", "44,1", "14.12.26"})
        EXPECT_TRUE(cover.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << cover.toStdString();
}

TEST_F(QuotationPdf, ALongProjectContinuesOnFurtherCoverPagesAndCountsThemAll) {
    Quotation quotation = coldStore();
    // Has to be a copy, since clear() destroys the line it is taken from.
    const QuotationLine first = quotation.lines.front();
    quotation.lines.clear();
    for (int i = 1; i <= 60; ++i) {
        QuotationLine line = first;
        line.name = QStringLiteral("Room %1").arg(i);
        quotation.lines.append(line);
    }
    const QString file = write(quotation, QStringLiteral("long.pdf"));
    // Sixty rows with their chart take three cover pages, and the two sheets of coldStore()
    // follow: lines and sheets are counted independently here.
    ASSERT_EQ(pageCount(file), 5);
    const QString second = pageText(file, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Cold store Nord (continued)")));
    EXPECT_TRUE(second.contains(QStringLiteral("Room 60")));
    EXPECT_TRUE(second.contains(QStringLiteral("Total of 60 priced items")));
    // 60 lines of 2 × 1,234.50 are 60 × 2,469.00 = 148,140.00.
    EXPECT_TRUE(second.contains(QStringLiteral("148,140.00")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of 5")));
    // The items' chart follows the total and goes on over the next cover page.
    EXPECT_TRUE(second.contains(QStringLiteral("Capacity against the required duty")));
    const QString third = pageText(file, 3);
    EXPECT_TRUE(third.contains(QStringLiteral("Cold store Nord (continued)")));
    EXPECT_TRUE(third.contains(QStringLiteral("Room 60")));
    EXPECT_TRUE(third.contains(QStringLiteral("Capacity reserve against the required duty (%)")));
    EXPECT_TRUE(pageText(file, 5).contains(QStringLiteral("Page 5 of 5")));
}

// On Letter paper the page shrinks a little more than alone, so its last row stays above the
// footer.
TEST_F(QuotationPdf, OnLetterPaperTheFooterStaysBelowTheSheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString letter = m_folder.filePath(QStringLiteral("letter.pdf"));
    printer.setOutputFileName(letter);
    // Letter is 612 by 792 points and so shorter than A4. The margins are given in points too,
    // which lets the limit below be written as 792 - 25.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(25, 25, 25, 25), QPageLayout::Point));
    ASSERT_TRUE(printQuotation(printer, coldStore(), test::english()));
    // With -bbox pdftotext gives a rectangle in points for each word, measured from the top of the
    // page, so a larger y lies further down. Page 2 is the evaporator's sheet.
    const QString boxes =
        test::runPdfTool(QStringLiteral("pdftotext"),
                         {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
                          QStringLiteral("-l"), QStringLiteral("2"), letter, QStringLiteral("-")});
    const auto match = [&](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(boxes);
    };
    // Takes the lower edge of the first "Kg" on the sheet and the upper edge of the footer's
    // "Page". The [^>]* keeps the second pattern inside one word's tag, so the yMin belongs to
    // that very word.
    const QRegularExpressionMatch kg = match("yMax=\"([0-9.]+)\">Kg<");
    const QRegularExpressionMatch page = match("yMin=\"([0-9.]+)\" [^>]*>Page<");
    ASSERT_TRUE(kg.hasMatch() && page.hasMatch()) << boxes.toStdString();
    EXPECT_LT(kg.captured(1).toDouble(), page.captured(1).toDouble());
    // The footer must also begin above the bottom margin: 792 - 25 = 767 points from the top.
    EXPECT_LE(page.captured(1).toDouble(), 792 - 25);
}

// The command-line tool paints the quotation inside its PDF module, through the module's entry.
TEST_F(QuotationPdf, TheToolsPdfModulePaintsTheSameDocument) {
    QLibrary module(QStringLiteral(TAV_CLI_PDF_PATH));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    // The entry is looked up by name and cast to the function type from PdfModuleEntry.h; the
    // compiler can't check the match, so the signature and the exported function must change
    // together.
    const auto paint =
        reinterpret_cast<cli::PaintQuotationPdf>(module.resolve(cli::kPaintQuotationPdf));
    ASSERT_NE(paint, nullptr);
    const Quotation quotation = coldStore();
    const QString title = quotation.title();
    const QLocale locale = test::english();
    QByteArray pdf;
    ASSERT_TRUE(paint(&pdf, &title, &quotation, &locale));
    const QString file = m_folder.filePath(QStringLiteral("module.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
    // Unlike in write(), the file object lives on to the end of the test, so it is closed by hand
    // before pdfinfo and pdftotext read the path.
    out.close();
    EXPECT_EQ(pageCount(file), 3);
    EXPECT_EQ(test::pdfTitle(file), QStringLiteral("Cold store Nord"));
    const QString direct = write(quotation, QStringLiteral("direct.pdf"));
    // The text is compared page by page with a document painted directly in this program, so both
    // routes must agree in numbers, texts and footers.
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(pageText(file, page), pageText(direct, page)) << page;
}

class QuotationDesktop : public ::testing::Test {
protected:
    // Both hooks are static and outlive the test, while the lambdas capture its locals by
    // reference. Clearing them keeps a later test from calling into variables that are gone.
    void TearDown() override {
        QuotationReport::setPrintDialogRunner({});
        QuotationReport::setPdfFileChooser({});
    }
    QTemporaryDir m_folder;
};

TEST_F(QuotationDesktop, PrintDialogPrintsEveryPageOnTheChosenPrinter) {
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    QString docName;
    // Stands in for the user: it sends the printer to a PDF file and returns true, as if the
    // dialog had been accepted. Reading docName() here shows that the document was named before
    // the dialog opened.
    QuotationReport::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        docName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    QuotationReport report(coldStore(), test::english());
    ASSERT_TRUE(report.print(nullptr));
    EXPECT_EQ(docName, QStringLiteral("Cold store Nord"));
    ASSERT_EQ(pageCount(printed), 3);
    EXPECT_TRUE(pageText(printed, 1).contains(QStringLiteral("2,469.00")));
    EXPECT_TRUE(pageText(printed, 3).contains(QStringLiteral("Page 3 of 3")));
}

TEST_F(QuotationDesktop, CancelledPrintDialogPrintsNothing) {
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    QuotationReport::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // The printer is fully set up before the refusal, so a file would appear if print() went
        // on regardless of the false result.
        return false;
    });
    QuotationReport report(coldStore(), test::english());
    EXPECT_FALSE(report.print(nullptr));
    EXPECT_FALSE(QFile::exists(printed));
}

TEST_F(QuotationDesktop, ExportWritesThePdfUnderTheChosenNameAndAddsTheExtension) {
    QString suggested;
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString& name) {
        // Two directions are checked: the name proposed to the user comes in as an argument, and
        // the name chosen goes back without an extension.
        suggested = name;
        return m_folder.filePath(QStringLiteral("offer"));
    });
    Quotation quotation = coldStore();
    quotation.project = QStringLiteral("Nord/Halle 2");
    QuotationReport report(quotation, test::english());
    ASSERT_TRUE(report.exportPdfAsked(nullptr));
    // The slash can't stand in a file name and becomes an underscore in the suggestion; the title
    // inside the PDF keeps the project as typed.
    EXPECT_EQ(suggested, QStringLiteral("Nord_Halle 2.pdf"));
    const QString file = m_folder.filePath(QStringLiteral("offer.pdf"));
    EXPECT_EQ(pageCount(file), 3);
    EXPECT_EQ(test::pdfTitle(file), QStringLiteral("Nord/Halle 2"));
}

TEST_F(QuotationDesktop, ExportOntoTheProductDatabaseIsRefusedAndLeavesItAsItWas) {
    const QString database = m_folder.filePath(QStringLiteral("TAV1.db"));
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A short marker text is enough: the refusal goes by the location set below, and the test
        // later looks for these same bytes. The inner block closes the file before the export
        // runs.
        file.write("catalogue");
    }
    const QString before = databaseSettings::location();
    databaseSettings::setLocation(database);
    QString error;
    const bool written = QuotationReport(coldStore()).exportPdf(database, &error);
    // The location is shared by the whole program, so it is put back before any check that could
    // leave the test early.
    databaseSettings::setLocation(before);
    EXPECT_FALSE(written);
    EXPECT_EQ(error,
              QStringLiteral("it is the product database in use, which is never overwritten"));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("catalogue"));
}

TEST_F(QuotationDesktop, ExportIntoAMissingFolderSaysSoWithTheSystemsReason) {
    test::CollectedMessages messages;
    const QString target = m_folder.filePath(QStringLiteral("no/such/offer.pdf"));
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString&) { return target; });
    EXPECT_FALSE(QuotationReport(coldStore()).exportPdfAsked(nullptr));
    // Exactly one message is expected, so the failure is neither silent nor reported twice.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(), u"The PDF file " + QDir::toNativeSeparators(target) +
                                            u" could not be written: No such file or directory.");
}

TEST_F(QuotationDesktop, PreviewShowsEveryPageModalAndExportsFromItsToolBar) {
    const QString target = m_folder.filePath(QStringLiteral("from-preview.pdf"));
    QuotationReport::setPdfFileChooser([&](QWidget*, const QString&) { return target; });
    QuotationReport report(coldStore(), test::english());
    bool checked = false;
    // Declared before it is assigned so that the lambda can capture it by reference and pass it to
    // the timer again. It has to outlive the preview, which it does as a local of the test.
    std::function<void()> poll;
    poll = [&] {
        // Runs inside the preview's own event loop, because showPreview() returns only once the
        // dialog is closed. Until the dialog is the active modal window the poll tries again every
        // 10 ms.
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(10, poll);
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quotation: Cold store Nord"));
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pageCount(), 3);
        // trigger() runs the export while the dialog is still open; only then does reject() close
        // it and let showPreview() return.
        dialog->findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        checked = true;
        dialog->reject();
    };
    QTimer::singleShot(0, poll);
    report.showPreview(nullptr);
    // Shows that the poll got through its checks, and that the preview did not just close by
    // itself.
    EXPECT_TRUE(checked);
    EXPECT_EQ(pageCount(target), 3);
}

// The preview is a window of the program: a German program titles it in German, whatever
// language the quotation is printed in.
TEST_F(QuotationDesktop, ThePreviewIsTitledInTheProgramsLanguage) {
    // Only the program's language is German here; the report below is still made with the English
    // locale, so the title shows which of the two counts. Without a project the title is the bare
    // word, with no colon after it.
    const test::ScopedProgramLanguage program(Language::German);
    for (const auto& [project, title] :
         {std::pair{QStringLiteral("Cold store Nord"), QStringLiteral("Angebot: Cold store Nord")},
          std::pair{QString(), QStringLiteral("Angebot")}}) {
        Quotation quotation = coldStore();
        quotation.project = project;
        QuotationReport report(quotation, test::english());
        QString shown;
        std::function<void()> poll;
        poll = [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                QTimer::singleShot(10, poll);
                return;
            }
            // Copied out before reject(), so the comparison after showPreview() doesn't need the
            // dialog any more.
            shown = dialog->windowTitle();
            dialog->reject();
        };
        QTimer::singleShot(0, poll);
        report.showPreview(nullptr);
        EXPECT_EQ(shown, title);
    }
}

}  // namespace
}  // namespace tav
