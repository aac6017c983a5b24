// The printed page and the quotation in their document language: every caption fits its box in
// either language, a German page prints from an English program and an English one from a
// German program, and the figures and places are those of the English page.

#include "PdfText.h"
#include "QuotationPainter.h"
#include "ReportFixtures.h"
#include "ReportPainter.h"
#include "ReportPrintStep.h"
#include "TestSupport.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tav {
namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

PreparedReport prepare(ReportInputs inputs, Language language,
                       const QLocale& locale = test::english()) {
    inputs.language = language;
    return prepareReport(inputs, kNow, QStringLiteral("/nowhere"), locale);
}

// The unit cooler that shows every accessory line, the klixon among them.
ReportInputs evaporatorWithEverything() {
    ReportInputs inputs = test::evaporatorReport();
    inputs.evaporator.heaterKlixon = true;
    inputs.evaporator.drainTray = true;
    return inputs;
}

ReportInputs hotGasEvaporator() {
    ReportInputs inputs = test::evaporatorReport();
    inputs.evaporator.defrost = evaporator::Defrost::HotGas;
    return inputs;
}

// The condenser's rows with a model of the galvanised series.
QueryResult galvanisedRows(const QueryResult& rows) {
    QVariantList row = rows.row(0);
    row[rows.columnIndex(QStringLiteral("Model"))] = QStringLiteral("TRE-714-3");
    return QueryResult(rows.columns(), {row});
}

// A condenser of the other casing, and one whose sheet cannot give its capacity.
ReportInputs galvanisedCondenser() {
    ReportInputs inputs = test::condenserReport();
    inputs.sheet.rsSheet = galvanisedRows(inputs.sheet.rsSheet);
    inputs.sheet.capacity = QStringLiteral("N/A");
    return inputs;
}

// A control's text where it is drawn, wrapped as the painter wraps it.
struct PlacedText {
    QString name;
    QString text;
    QRectF box;
    QRectF ink;
};

PlacedText placed(const ReportLayout& layout, const ReportSection& section,
                  const ReportControl& control, const QString& text) {
    const QRectF box = controlRect(layout, section, control);
    const QFontMetricsF metrics(reportFont(control.font));
    return {control.name, text, box, metrics.boundingRect(box, textFlags(control), text)};
}

void expectFits(const PlacedText& p, const std::string& where) {
    EXPECT_LE(p.ink.width(), p.box.width() + 1)
        << where << ": " << p.name.toStdString() << " \"" << p.text.toStdString()
        << "\" is wider than its box";
    EXPECT_LE(p.ink.height(), p.box.height() + 1)
        << where << ": " << p.name.toStdString() << " \"" << p.text.toStdString()
        << "\" wraps below its box";
}

struct LanguageCase {
    const char* name;
    Language language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

const LanguageCase kLanguages[] = {{"English", Language::English}, {"German", Language::German}};

class PageInLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Every label of the designed page, shown or hidden, since a print step may show any of them.
TEST_P(PageInLanguage, EveryDesignedCaptionFitsItsBox) {
    const ReportLayout layout = ReportLayout::designed(GetParam().language);
    int labels = 0;
    for (const ReportSection& section : layout.sections)
        for (const ReportControl& control : section.controls)
            if (control.kind == ControlKind::Label && !control.caption.isEmpty()) {
                ++labels;
                expectFits(placed(layout, section, control, control.caption), "designed page");
            }
    EXPECT_GT(labels, 60);
}

// Every text a prepared page prints, its captions and the program's words in its record.
TEST_P(PageInLanguage, EveryPrintedTextOfEachPathFitsItsBox) {
    const struct {
        const char* name;
        std::function<ReportInputs()> inputs;
    } pages[] = {
        {"evaporator, electric defrost", evaporatorWithEverything},
        {"evaporator, hot gas", hotGasEvaporator},
        {"condenser", test::condenserReport},
        {"galvanised condenser without capacity", galvanisedCondenser},
    };
    for (const auto& page : pages) {
        const PreparedReport report = prepare(page.inputs(), GetParam().language);
        for (const ReportSection& section : report.layout.sections)
            for (const ReportControl& control : section.controls) {
                const QString text =
                    printedText(control, report.record, test::english(), report.layout.language);
                if (control.visible && !text.isEmpty())
                    expectFits(placed(report.layout, section, control, text), page.name);
            }
    }
}

// A quotation whose cover shows every caption it has: priced items, an own price, a price too
// large to add up, an item without a reserve, and rows enough for a second page.
Quotation everyCoverText(Language language) {
    const PreparedReport evaporator = prepare(test::evaporatorReport(), language);
    ReportInputs own = test::condenserReport();
    own.sheet.OptNotShowPrice = true;
    own.sheet.TxtPrice = QStringLiteral("on request");
    const PreparedReport condenser = prepare(own, language);
    Quotation quotation;
    quotation.language = language;
    quotation.project = QStringLiteral("Cold store Nord");
    quotation.customer = QStringLiteral("Cold Store Ltd");
    quotation.extra = QStringLiteral("Offer 1187");
    quotation.date = QDate(2026, 12, 14);
    QuotationLine priced = quotationLine(QStringLiteral("Freezer room 1"), 2,
                                         QStringLiteral("7 kW"), evaporator, false);
    QuotationLine huge = priced;  // its line price beyond the range of money
    huge.quantity = std::numeric_limits<int>::max();
    huge.unitPrice = Currency::fromInt(1000000);
    QuotationLine noReserve = priced;
    noReserve.reserve.reset();
    quotation.lines = {
        priced, huge, noReserve,
        quotationLine(QStringLiteral("Roof"), 1, QStringLiteral("44 kW"), condenser, true)};
    for (int i = 0; i < 40; ++i) quotation.lines.append(priced);
    quotation.lines.append(
        quotationLine(QStringLiteral("Roof 2"), 1, QStringLiteral("44 kW"), condenser, true));
    quotation.sheets = {evaporator, condenser};
    return quotation;
}

TEST_P(PageInLanguage, EveryCaptionOfTheQuotationCoverFitsItsBox) {
    const std::vector<ReportLayout> cover = quotationCover(everyCoverText(GetParam().language));
    ASSERT_GE(cover.size(), 2u);
    QStringList names;
    for (const ReportLayout& page : cover)
        for (const ReportSection& section : page.sections)
            for (const ReportControl& control : section.controls)
                if (control.kind == ControlKind::Label && !control.caption.isEmpty()) {
                    names.append(control.name);
                    // The absurd quantity and price of the second line are the user's.
                    if (control.name.startsWith(u"Line2") && control.name != u"Line2LinePrice")
                        continue;
                    expectFits(placed(page, section, control, control.caption), "cover");
                }
    for (const char* name : {"Title", "ProjectCaption", "CustomerCaption", "DateCaption",
                             "QuantityHeading", "UnitPriceHeading", "Continued", "TotalCaption",
                             "OwnPriceNote", "ChartTitle", "Line2LinePrice", "Line3Reserve"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Languages, PageInLanguage, ::testing::ValuesIn(kLanguages),
                         test::CaseName());

}  // namespace
}  // namespace tav
