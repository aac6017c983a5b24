// The painted page: every text fits its place without touching another, the value columns line
// up, superscripts sit raised beside their unit, and the PDF carries the texts as text.

#include "PdfText.h"
#include "ReportFixtures.h"
#include "ReportPainter.h"
#include "ReportPrintStep.h"
#include "TestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

// Checks the page in two ways: by measuring the laid-out controls with font metrics, and by
// writing PDF files and reading their texts and pictures back. The measuring tests turn each
// visible control into a box and the rectangle its text takes, or compare positions in the
// designed layout. The PDF tests write into a temporary folder that also serves as the program
// folder when a model picture is wanted. Preparing and printing each take a locale, and a test has
// to pass the same one to both. The clock is fixed so that the printed date and time are known.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// With the default folder no model picture is expected to be found; tests about pictures pass
// their own folder. The language stays as the inputs hold it, so a German locale changes the
// number and date formats but not the captions.
PreparedReport prepare(const ReportInputs& inputs,
                       const QString& folder = QStringLiteral("/nowhere"),
                       const QLocale& locale = test::english()) {
    return prepareReport(inputs, kNow, folder, locale);
}

// The unit cooler with the longest texts the sample catalogue and the screens produce.
ReportInputs fullEvaporator() {
    // Starts from the plain fixture and lengthens the texts most likely to outgrow their boxes.
    // The price gains a digit over the fixture's 1234.5, which adds width once it is printed with
    // separators and two decimals.
    ReportInputs inputs = test::evaporatorReport();
    inputs.sheet.optionSuffix = QStringLiteral("E-BF-Kx-DT");
    inputs.sheet.fin = QStringLiteral("Blue Coated Fin");
    inputs.list.currentRow[7] = QStringLiteral("3Ph-400V-50Hz");
    test::setGridPrice(inputs, QStringLiteral("12345.6"));
    return inputs;
}

// Box and ink share one coordinate system. The ink may be larger than the box, and that is how a
// text that does not fit is recognised.
struct PlacedText {
    QString name;
    QRectF box;
    QRectF ink;  // where the text lands
};

// Measures without painting: the control's own font and alignment flags place the text in its box.
// Hidden controls and empty texts are left out, because they put nothing on the page and would
// only report false overlaps.
std::vector<PlacedText> placedTexts(const PreparedReport& report, const QLocale& locale) {
    std::vector<PlacedText> placed;
    for (const ReportSection& section : report.layout.sections)
        for (const ReportControl& control : section.controls) {
            const QString text = printedText(control, report.record, locale);
            if (!control.visible || text.isEmpty())
                continue;
            const QRectF box = controlRect(report.layout, section, control);
            const QFontMetricsF metrics(reportFont(control.font));
            // This form of boundingRect returns the room the text needs, aligned within the box
            // but not clipped to it, so an overlong text keeps its full size for the check.
            placed.push_back(
                {control.name, box, metrics.boundingRect(box, textFlags(control), text)});
        }
    return placed;
}

// A superscript sits inside the measured rectangle of its unit by design, so these two pairs are
// excused from the overlap check. Sets make the order of the two names irrelevant. A new raised
// label needs an entry here and in SuperscriptsSitRaisedAfterTheM.
bool isSuperscriptPair(const QString& a, const QString& b) {
    const QSet<QString> pair{a, b};
    return pair == QSet<QString>{QStringLiteral("Label11"), QStringLiteral("Label40")} ||
           pair == QSet<QString>{QStringLiteral("Label12"), QStringLiteral("Label41")};
}

struct PageCase {
    const char* name;
    std::function<ReportInputs()> inputs;
    const char* locale;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

// The German row uses the same inputs as the first and changes only the locale, which tests the
// number and date formats for width. The hot gas row keeps the long texts and swaps the defrost,
// so the captions that depend on it are measured under the same crowding.
const PageCase kPageCases[] = {
    {"EvaporatorFull", fullEvaporator, "en_US"},
    {"EvaporatorFullGerman", fullEvaporator, "de_DE"},
    {"EvaporatorHotGas",
     [] {
         ReportInputs inputs = fullEvaporator();
         inputs.evaporator.defrost = evaporator::Defrost::HotGas;
         return inputs;
     },
     "en_US"},
    {"Condenser", test::condenserReport, "en_US"},
};

class ReportPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReportPage, EveryTextFitsItsPlaceAndTouchesNoOther) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    const PreparedReport report = prepare(GetParam().inputs(), QStringLiteral("/nowhere"), locale);
    const std::vector<PlacedText> placed = placedTexts(report, locale);
    // Without a lower bound the loops below would pass on an empty or nearly empty page.
    ASSERT_GT(placed.size(), 60u);
    for (const PlacedText& p : placed) {
        // One unit of slack absorbs rounding in the metrics: in a box 100 wide, a text of 100.8
        // passes and one of 101.5 fails.
        EXPECT_LE(p.ink.width(), p.box.width() + 1) << p.name.toStdString() << " is cut off";
        EXPECT_LE(p.ink.height(), p.box.height() + 1) << p.name.toStdString() << " is cut off";
    }
    // Starting at i + 1 visits each pair once and never compares a text with itself.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (isSuperscriptPair(placed[i].name, placed[j].name))
                continue;
            // Rectangles that merely share an edge do not intersect for QRectF, so neighbouring
            // texts may abut.
            EXPECT_FALSE(placed[i].ink.intersects(placed[j].ink))
                << placed[i].name.toStdString() << " overlaps " << placed[j].name.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Paths, ReportPage, ::testing::ValuesIn(kPageCases), tav::test::CaseName());

// Works in the layout's own units without page scaling, which is enough to compare edges. The name
// must be one the layout holds, as the control is read straight away.
double rightEdge(const ReportLayout& layout, const char* name) {
    const ReportControl* control = layout.control(QString::fromLatin1(name));
    return control->left + control->width;
}

TEST(ReportPageDesign, RightAlignedValueColumnsLineUp) {
    const ReportLayout layout = ReportLayout::designed();
    // Each inner list is one column of values. Its first entry is the reference the others are
    // compared with, so a control that moves or changes width has to keep left plus width the same
    // as its neighbours.
    const std::vector<std::vector<const char*>> columns = {
        {"Text1", "Text4"},
        {"Text5", "Text27"},
        {"Text8", "Text9", "Text10"},
        {"Text14", "Text15", "Text25"},
        {"Text12", "Text13", "Text29"},
        {"Text17", "Text18", "Text19", "Text28"},
    };
    for (const auto& column : columns)
        for (const char* name : column)
            EXPECT_EQ(rightEdge(layout, name), rightEdge(layout, column.front())) << name;
}

TEST(ReportPageDesign, SuperscriptsSitRaisedAfterTheM) {
    const ReportLayout layout = ReportLayout::designed();
    const ReportSection& detail = *layout.section(QStringLiteral("Section1"));
    for (const auto& [base, superscript] :
         {std::pair{"Label11", "Label40"}, std::pair{"Label12", "Label41"}}) {
        const ReportControl& unit = *layout.control(QString::fromLatin1(base));
        const ReportControl& power = *layout.control(QString::fromLatin1(superscript));
        // Unit and superscript are measured separately, each in its own font, because the checks
        // below set the baseline of one against that of the other.
        const QFontMetricsF unitMetrics(reportFont(unit.font));
        const QFontMetricsF powerMetrics(reportFont(power.font));
        const QRectF unitBox = controlRect(layout, detail, unit);
        const QRectF powerBox = controlRect(layout, detail, power);
        // After the "m", and (in "m  / Hr") before the "/".
        EXPECT_GE(powerBox.left(),
                  unitBox.left() + unitMetrics.horizontalAdvance(QStringLiteral("m")))
            << superscript;
        // Only a caption with a slash has something to the right that the superscript could run
        // into. For "m  / Hr" the text before the slash is "m" and two blanks, so the superscript
        // has to end within those blanks.
        if (unit.caption.contains(u'/')) {
            EXPECT_LE(powerBox.left() + powerMetrics.horizontalAdvance(power.caption),
                      unitBox.left() + unitMetrics.horizontalAdvance(
                                           unit.caption.left(unit.caption.indexOf(u'/'))))
                << superscript;
        }
        // Raised: its baseline at least a quarter of the unit's size above the unit's baseline,
        // and its top no higher than the unit's cap height reaches above.
        const double unitBaseline = unitBox.top() + unitMetrics.ascent();
        // The baseline lies one ascent below the top of the box, which holds for a single line set
        // from the top. Vertical positions grow downwards, so a raised baseline is the smaller
        // number.
        const double powerBaseline = powerBox.top() + powerMetrics.ascent();
        // With a unit font 12 high, the superscript's baseline has to lie at least 3 above the
        // unit's.
        EXPECT_GE(unitBaseline - powerBaseline, unitMetrics.height() / 4) << superscript;
        // Sets the upper limit: the top of the superscript's capitals may rise at most one full
        // font height above the top of the unit's. With a unit baseline at 100, a cap height of 8
        // and a font height of 12, that top must not be smaller than 80.
        EXPECT_GE(powerBox.top() + powerMetrics.ascent() - powerMetrics.capHeight(),
                  unitBaseline - unitMetrics.capHeight() - unitMetrics.height())
            << superscript;
    }
}

// GoogleTest builds a new fixture for each test, so every test has its own temporary folder, and
// QTemporaryDir removes it with its files afterwards. File names therefore cannot clash between
// tests.
class ReportPdf : public ::testing::Test {
protected:
    // A failed write is recorded with EXPECT, since ASSERT can only be used in functions that
    // return nothing. The path is returned either way and the test goes on, so the first message
    // tells the cause.
    QString write(const PreparedReport& report, const QString& name,
                  const QLocale& locale = test::english()) {
        const QString file = m_folder.filePath(name);
        EXPECT_TRUE(writeReportPdf(file, report.title, report.layout, report.record, locale));
        return file;
    }
    QTemporaryDir m_folder;
};

TEST_F(ReportPdf, EvaporatorSheetTextIsSelectable) {
    const QString file = write(prepare(test::evaporatorReport()), QStringLiteral("evaporator.pdf"));
    const QString text = test::pdfText(file);
    // The search covers the text of the whole page, so it proves that a text is present and
    // selectable but not where it stands; places are checked by the measuring tests. The price
    // shows the formatting: 1234.5 from the grid has to appear as 1,234.50.
    for (const char* expected : {"TAV1-040-2-34E-Kx-DT",
                                 "Evaporator",
                                 "1,234.50",
                                 "USD",
                                 "Defrost Heater",
                                 "kW",
                                 "Heater Safety Klixon Fitted",
                                 "Double Insulated Drain Tray",
                                 "12,346",
                                 "45.6",
                                 "13.2",
                                 "Air Inlet",
                                 "Air Throw",
                                 "Meters",
                                 "Drain fitting",
                                 "Fruit store 2",
                                 "Cold Store Ltd",
                                 "Offer 1187",
                                 "9:15:02 AM",
                                 "Aluminum powder coated both sides",
                                 "1Ph-230V-50Hz",
                                 "Sound Pressure",
                                 "E1",
                                 "Created on"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // The document title is stored apart from the page's content, so finding the model's name
    // among the printed texts would not prove it.
    EXPECT_EQ(test::pdfTitle(file), QStringLiteral("TAV1-040-2-34E-Kx-DT"));
}

// A project, customer or extra text longer than its label ends with an ellipsis there instead of
// being cut off in the middle of a letter.
TEST_F(ReportPdf, LongProjectTextsEndWithAnEllipsisInTheirLabels) {
    ReportInputs inputs = test::evaporatorReport();
    // The start of this text has to survive and its last words have to disappear, which shows that
    // it was shortened at the end. The short customer beside it checks that a text which fits is
    // printed in full.
    inputs.sheet.txtpro = QStringLiteral(
        "Cold store Nord, hall 3, freezer rooms 1 to 12 and the "
        "dispatch area with its loading bays");
    inputs.sheet.txtcus = QStringLiteral("Short");
    const QString file = write(prepare(inputs), QStringLiteral("long.pdf"));
    const QString text = test::pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Cold store Nord, hall 3"))) << text.toStdString();
    // This is the single ellipsis character; three separate dots would not match.
    EXPECT_TRUE(text.contains(QStringLiteral("\u2026"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("loading bays"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Short")));
}

TEST_F(ReportPdf, CondenserSheetHasItsTitlesAndNoUnitCoolerRows) {
    const QString file = write(prepare(test::condenserReport()), QStringLiteral("condenser.pdf"));
    const QString text = test::pdfText(file);
    for (const char* expected : {"Condenser", "Condensing Temp", "Ambient", "Sound Presure", "10M",
                                 "TD", "2,000.00", "Zinc Steel Powder Coated", "Weight"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    for (const char* absent : {"Evaporator", "Air Throw", "Drain fitting", "Defrost", "Meters",
                               "Air Out Temp", "Klixon"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    // Single letters are matched as whole words only. A plain search for "M" would hit the "10M"
    // that this page has to contain, whereas here the letter needs white space or the end of the
    // text on both sides.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)(E|E1|M)(\\s|$)"))))
        << text.toStdString();
}

TEST_F(ReportPdf, GermanSheetUsesCommaDecimals) {
    ReportInputs inputs = test::evaporatorReport();
    // The price is typed in German notation as well, so this covers reading and printing: "1234,5"
    // goes in and "1.234,50" has to come out. The sheet figures show the same change, "12,346" of
    // the English page becoming "12.346".
    test::setGridPrice(inputs, QStringLiteral("1234,5"));
    inputs.sheet.airOutlet = QStringLiteral("0,98");
    const QString file = write(prepare(inputs, QStringLiteral("/nowhere"), test::german()),
                               QStringLiteral("german.pdf"), test::german());
    const QString text = test::pdfText(file);
    for (const char* expected :
         {"1.234,50", "12.346", "45,6", "1,0", "0,85", "09:15:02", "14.12.26"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(ReportPdf, PrinterAndPdfWriterPrintTheSamePage) {
    const PreparedReport report = prepare(test::evaporatorReport());
    const QString written = write(report, QStringLiteral("written.pdf"));
    // Printing to a PDF file takes the QPrinter route without needing a real printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(paintReport(printer, report.layout, report.record, test::english()));
    // The extracted texts are compared and not the files, because a PDF also carries data such as
    // its creation time that differs from one run to the next.
    EXPECT_EQ(test::pdfText(printed), test::pdfText(written));
}

TEST_F(ReportPdf, ModelPictureIsPrintedAndAMissingOneLeavesItOut) {
    // The picture is looked up in the PICTURE folder below the folder given to prepare(), under
    // the name the fixture's list holds. Renaming either one here would leave the page without its
    // picture.
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("PICTURE")));
    QImage picture(300, 120, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // Saving as JPEG depends on Qt's image plugin, so a failure stops the test here instead of
    // showing up later as a wrong picture count.
    ASSERT_TRUE(picture.save(m_folder.filePath(QStringLiteral("PICTURE/TAV_2FAN.jpg"))));

    const QString with =
        write(prepare(test::evaporatorReport(), m_folder.path()), QStringLiteral("with.pdf"));
    EXPECT_EQ(test::pdfImageCount(with), 1);

    // A picture that cannot be found must not fail the report: write() still expects success, and
    // the model's name has to be on the page.
    ReportInputs missing = test::evaporatorReport();
    missing.list.pic = QStringLiteral("no_such_picture");
    const QString without = write(prepare(missing, m_folder.path()), QStringLiteral("without.pdf"));
    EXPECT_EQ(test::pdfImageCount(without), 0);
    EXPECT_TRUE(test::pdfText(without).contains(QStringLiteral("TAV1-040-2-34E-Kx-DT")));
}

// A document of many sheets (a quotation) that shows one picture on each holds it once.
TEST_F(ReportPdf, APictureOnEveryPageOfOneDocumentIsHeldOnce) {
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("PICTURE")));
    QImage picture(300, 120, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(m_folder.filePath(QStringLiteral("PICTURE/TAV_2FAN.jpg"))));
    const PreparedReport report = prepare(test::evaporatorReport(), m_folder.path());
    const QString file = m_folder.filePath(QStringLiteral("pages.pdf"));
    {
        // The block ends the life of the painter and the writer, so the file is complete and
        // closed before pdfimages opens it.
        QPdfWriter writer(file);
        // The page has to be set up before the painter begins, because begin() already opens the
        // first page.
        setReportPage(writer, report.layout);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&writer));
        paintReport(painter, report.layout, report.record, test::english());
        writer.newPage();
        paintReport(painter, report.layout, report.record, test::english());
        ASSERT_TRUE(painter.end());
    }
    // pdfimages lists each page's picture with the number of the object that holds it.
    QStringList lines =
        test::runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
            .split(u'\n', Qt::SkipEmptyParts)
            .mid(2);
    // The first two lines of the listing are the column titles and a rule and were dropped above,
    // which leaves one line for each of the two pages.
    ASSERT_EQ(lines.size(), 2);
    // Counted from 0, field 10 of a pdfimages row is the object number. Equal numbers mean that
    // both pages refer to one stored picture.
    const auto objectOf = [](const QString& line) {
        return line.split(u' ', Qt::SkipEmptyParts).value(10);
    };
    EXPECT_EQ(objectOf(lines[0]), objectOf(lines[1]));
}

TEST_F(ReportPdf, LetterPaperShrinksThePageToFit) {
    const PreparedReport report = prepare(test::evaporatorReport());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString letter = m_folder.filePath(QStringLiteral("letter.pdf"));
    printer.setOutputFileName(letter);
    // The paper is set by hand and setReportPage is not called, so paintReport meets a sheet other
    // than the report's own and has to scale the page itself.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(25, 25, 25, 25), QPageLayout::Point));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    paintReport(painter, report.layout, report.record, test::english());
    painter.end();
    // The last row of the page, the weight, ends inside the bottom margin of the sheet.
    const QString boxes = test::runPdfTool(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-bbox"), letter, QStringLiteral("-")});
    // The -bbox output gives each word with its rectangle, measured in points from the top of the
    // page, so yMax is the lower edge of the word. The pattern picks that value for the first
    // "Kg".
    const QRegularExpressionMatch kg =
        QRegularExpression(QStringLiteral("yMax=\"([0-9.]+)\">Kg<")).match(boxes);
    ASSERT_TRUE(kg.hasMatch()) << boxes.toStdString();
    const double letterHeight = 792;  // points
    // Dividing by 20 turns the layout's units into points. A margin of 500, for instance, would be
    // 25 points, and the weight would have to end at 767 or above.
    const double margin = report.layout.margin / 20.0;
    EXPECT_LE(kg.captured(1).toDouble(), letterHeight - margin);
}

TEST_F(ReportPdf, UnwritableFileIsReported) {
    const PreparedReport report = prepare(test::evaporatorReport());
    // The parent folders do not exist and nothing creates them, so the file cannot be opened. The
    // caller has to learn this from the return value.
    EXPECT_FALSE(writeReportPdf(m_folder.filePath(QStringLiteral("no/such/folder/x.pdf")),
                                report.title, report.layout, report.record, test::english()));
}

}  // namespace
}  // namespace tav
