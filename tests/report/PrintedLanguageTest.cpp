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
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tav {
namespace {

// Prepares data sheets and quotations in English and German and checks that their texts fit, that
// no caption of the other language is left, and that only the words differ. Inputs pass through
// prepare(), which sets the document language and uses one fixed time, so two pages of the same
// inputs can be compared directly. The fit tests measure texts with the painter's own font,
// rectangle and flags; the PDF tests write a page and read its text back as words and numbers. The
// document language is separate from the program's language, and several tests set the two apart
// to show that the page follows its own.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// The inputs are a copy, so the caller's stay as they were. The language has to be set before
// prepareReport() reads them. The locale stays English for a German page too, which is why its
// figures can be compared with the English ones character by character.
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

// The same unit with another defrost, so the page takes the path without the electric heater.
ReportInputs hotGasEvaporator() {
    ReportInputs inputs = test::evaporatorReport();
    inputs.evaporator.defrost = evaporator::Defrost::HotGas;
    return inputs;
}

// The condenser's rows with a model of the galvanised series.
QueryResult galvanisedRows(const QueryResult& rows) {
    QVariantList row = rows.row(0);
    row[rows.columnIndex(QStringLiteral("Model"))] = QStringLiteral("TRE-714-3");
    // The columns stay, but the result holds just the first row with its model replaced; further
    // rows are dropped.
    return QueryResult(rows.columns(), {row});
}

// A condenser of the other casing, and one whose sheet cannot give its capacity.
ReportInputs galvanisedCondenser() {
    ReportInputs inputs = test::condenserReport();
    inputs.sheet.rsSheet = galvanisedRows(inputs.sheet.rsSheet);
    // The German page is expected to show this as "k. A."; see CondenserWithoutCapacity in
    // kPathCases.
    inputs.sheet.capacity = QStringLiteral("N/A");
    return inputs;
}

// A control's text where it is drawn, wrapped as the painter wraps it.
struct PlacedText {
    QString name;
    QString text;
    // The box is the room the control has, the ink the room its text needs. The ink may be larger
    // than the box, which is what expectFits() looks for.
    QRectF box;
    QRectF ink;
};

PlacedText placed(const ReportLayout& layout, const ReportSection& section,
                  const ReportControl& control, const QString& text) {
    const QRectF box = controlRect(layout, section, control);
    const QFontMetricsF metrics(reportFont(control.font));
    // boundingRect() lays the text out within the box but does not clip the result, so a word too
    // long for a line makes it wider and too many lines make it taller.
    return {control.name, text, box, metrics.boundingRect(box, textFlags(control), text)};
}

void expectFits(const PlacedText& p, const std::string& where) {
    // One unit of tolerance absorbs rounding in the font metrics: in a box 100 wide, a text of 101
    // still passes and one of 101.5 fails.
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

// GoogleTest finds this by the argument's type and prints the case's name in its reports instead
// of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

const LanguageCase kLanguages[] = {{"English", Language::English}, {"German", Language::German}};

class PageInLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Every label of the designed page, shown or hidden, since a print step may show any of them.
TEST_P(PageInLanguage, EveryDesignedCaptionFitsItsBox) {
    // The layout as designed, before a record or a print step has touched it, so the test needs no
    // inputs.
    const ReportLayout layout = ReportLayout::designed(GetParam().language);
    int labels = 0;
    for (const ReportSection& section : layout.sections)
        for (const ReportControl& control : section.controls)
            if (control.kind == ControlKind::Label && !control.caption.isEmpty()) {
                ++labels;
                expectFits(placed(layout, section, control, control.caption), "designed page");
            }
    // A layout without labels would pass the loop without measuring anything; at least 61 captions
    // must have been checked.
    EXPECT_GT(labels, 60);
}

// Every text a prepared page prints, its captions and the program's words in its record.
TEST_P(PageInLanguage, EveryPrintedTextOfEachPathFitsItsBox) {
    // Each entry holds a function rather than ready inputs, so they are built afresh for each
    // language. The four together cover both defrosts, both condenser casings and the missing
    // capacity.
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
                // Gives the words as they are drawn, for labels and for text boxes filled from the
                // record alike. Hidden controls are passed over here because, unlike on the
                // designed page, the print steps have already run.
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
    // With this option the sheet carries the text in TxtPrice instead of an amount, which gives
    // the cover an item that the total leaves out.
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
    priced.reserve = 12.5;
    // Copied after the reserve was set, so this line and noReserve start out with 12.5 as well.
    QuotationLine huge = priced;  // its line price beyond the range of money
    // 2,147,483,647 pieces at 1,000,000 each come to about 2.1 thousand million million. Quantity
    // and unit price are valid by themselves; only their product is too large, so the cover prints
    // words in place of the line price.
    huge.quantity = std::numeric_limits<int>::max();
    huge.unitPrice = Currency::fromInt(1000000);
    QuotationLine noReserve = priced;
    // An empty reserve is not the same as a reserve of 0: the cover prints words for it rather
    // than a figure.
    noReserve.reserve.reset();
    QuotationLine ownPrice =
        quotationLine(QStringLiteral("Roof"), 1, QStringLiteral("44 kW"), condenser, true);
    // Below zero, so that the cover and its chart have to place a shortfall as well as a surplus.
    ownPrice.reserve = -3.25;
    // The order matters. The tests below look for "Line2LinePrice" and "Line3Reserve" by position,
    // and smallQuotation() takes the lines at index 0 and 3.
    quotation.lines = {priced, huge, noReserve, ownPrice};
    // With the four lines above and the one below this makes 45 lines, enough for the cover to run
    // on to another page.
    for (int i = 0; i < 40; ++i) quotation.lines.append(priced);
    quotation.lines.append(ownPrice);
    quotation.sheets = {evaporator, condenser};
    return quotation;
}

TEST_P(PageInLanguage, EveryCaptionOfTheQuotationCoverFitsItsBox) {
    const std::vector<ReportLayout> cover = quotationCover(everyCoverText(GetParam().language));
    // The caption that continues the table belongs to a cover of more than one page, so a single
    // page would leave it unmeasured.
    ASSERT_GE(cover.size(), 2u);
    QStringList names;
    for (const ReportLayout& page : cover)
        for (const ReportSection& section : page.sections)
            for (const ReportControl& control : section.controls)
                if (control.kind == ControlKind::Label && !control.caption.isEmpty()) {
                    // Recorded before the skip below, so the list holds every caption found,
                    // measured or not.
                    names.append(control.name);
                    // The absurd quantity and price of the second line are the user's.
                    if (control.name.startsWith(u"Line2") && control.name != u"Line2LinePrice")
                        continue;
                    expectFits(placed(page, section, control, control.caption), "cover");
                }
    // Proves that the special captions really occurred. Without this, a cover that had lost its
    // own price note or its chart title would pass, having nothing to measure.
    for (const char* name : {"Title", "ProjectCaption", "CustomerCaption", "DateCaption",
                             "QuantityHeading", "UnitPriceHeading", "Continued", "TotalCaption",
                             "OwnPriceNote", "ChartTitle", "Line2LinePrice", "Line3Reserve"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Languages, PageInLanguage, ::testing::ValuesIn(kLanguages),
                         test::CaseName());

// The page's visible captions by control name.
QMap<QString, QString> shownCaptions(const PreparedReport& report) {
    // Keyed by control name, so that the same control can be looked up on the page of the other
    // language. If a name occurred twice, the later caption would replace the earlier one.
    QMap<QString, QString> captions;
    for (const ReportSection& section : report.layout.sections)
        for (const ReportControl& control : section.controls)
            if (control.kind == ControlKind::Label && control.visible && !control.caption.isEmpty())
                captions.insert(control.name, control.caption);
    return captions;
}

// The words of a text of three letters or more.
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    // Takes runs of letters only: digits, underscores and punctuation end a word, and shorter runs
    // are dropped. "Page 2 of 5" gives just "Page".
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("[^\\W\\d_]{3,}")).globalMatch(text);
    while (it.hasNext()) words.insert(it.next().captured());
    return words;
}

// The words a page of another language may share with this one: its captions' and its values'.
QSet<QString> sharedWords(const PreparedReport& report) {
    QSet<QString> words;
    // Hidden controls count too, and text boxes add the values of the record. The set may thus
    // hold more than the page prints, which only makes the search for foreign words more lenient.
    for (const ReportSection& section : report.layout.sections)
        for (const ReportControl& control : section.controls)
            words.unite(wordsOf(
                printedText(control, report.record, test::english(), report.layout.language)));
    return words;
}

// Every word of the caption on the page (a caption that wraps is read back in pieces), and none
// of another language's caption but those the page has itself.
void expectCaptionOnPage(const QString& pageText, const QString& caption, const std::string& name) {
    // The words may stand anywhere on the page and in any order, but their case must match. An
    // empty caption has no words and passes.
    for (const QString& word : wordsOf(caption))
        EXPECT_TRUE(wordsOf(pageText).contains(word)) << name << ": " << word.toStdString();
}

void expectCaptionNotOnPage(const QString& pageText, const QString& caption,
                            const QSet<QString>& pagesOwnWords, const std::string& name) {
    // A word that the page uses itself cannot prove that a foreign caption was left behind, so it
    // is excused; the remaining words of the caption are still looked for.
    for (const QString& word : wordsOf(caption))
        if (!pagesOwnWords.contains(word)) {
            EXPECT_FALSE(wordsOf(pageText).contains(word)) << name << ": " << word.toStdString();
        }
}

bool containsWords(const QString& text, const QString& words) {
    // Finds a phrase as whole words, so "Page" is not found in "Pages". Both texts are simplified
    // first, which turns line breaks and column gaps into single spaces. The phrase is escaped so
    // that the dots of "k. A." are plain dots, and the end is tested with a non-word character
    // because \b would not match between that last dot and a space.
    const QString pattern = QStringLiteral("(^|\\W)") +
                            QRegularExpression::escape(words.simplified()) +
                            QStringLiteral("($|\\W)");
    return QRegularExpression(pattern).match(text.simplified()).hasMatch();
}

// The numbers a text holds, in order of size: figures, date and time.
QStringList numbersOf(const QString& text) {
    // A number starts with a digit and runs on through dots, commas and colons, so 09:15:02 is one
    // entry, while the sign of -8 is left out. Repeated numbers are kept.
    QStringList numbers;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\d[\\d.,:]*")).globalMatch(text);
    while (it.hasNext()) numbers.append(it.next().captured());
    // The sort compares text, so "10" comes before "9". That is enough here: both pages are sorted
    // alike, and the place of a number on the page no longer matters.
    numbers.sort();
    return numbers;
}

struct PathCase {
    const char* name;
    // A function, so that each language and each test prepares its page from fresh inputs.
    std::function<ReportInputs()> inputs;
    std::vector<const char*> germanTexts;  // what the German page prints, beside its figures
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// The first case has every accessory line and so lists the most texts. The last one covers what
// its inputs change: the missing capacity, and the casing, whose text goes from "Zinkstahl,
// pulverbeschichtet" to "Stahl verzinkt, pulverbeschichtet" with the other model.
const PathCase kPathCases[] = {
    {"Evaporator",
     evaporatorWithEverything,
     {"Verdampfer",
      "Erstellt am",
      "Projekt",
      "Kunde",
      "MODELL",
      "Leistung",
      "Kältemittel",
      "Verdampfungstemperatur",
      "Lufteintrittstemperatur",
      "Technische Daten",
      "Ablauf",
      "VENTILATOR",
      "Zubehör",
      "Abtauheizung",
      "Sicherheits-Klixon an der Heizung",
      "Doppelt isolierte Tropfschale",
      "Abmessungen",
      "Gewicht",
      "Preis",
      "Aluminium, beidseitig pulverbeschichtet"}},
    {"Condenser",
     test::condenserReport,
     {"Verflüssiger", "Verflüssigungstemperatur", "Umgebungstemperatur", "Schalldruckpegel",
      "Zinkstahl, pulverbeschichtet", "Leistungsaufnahme"}},
    {"CondenserWithoutCapacity",
     galvanisedCondenser,
     {"k. A.", "Stahl verzinkt, pulverbeschichtet"}},
};

class PrintedLanguagePdf : public ::testing::TestWithParam<PathCase> {
protected:
    QString printed(const PreparedReport& report, const QString& name) {
        const QString file = m_folder.filePath(name);
        // An ASSERT is only possible in a function that returns nothing, so a failed write is
        // recorded here and the reading goes on.
        EXPECT_TRUE(
            writeReportPdf(file, report.title, report.layout, report.record, test::english()));
        return test::pdfText(file);
    }
    QTemporaryDir m_folder;
};

TEST_P(PrintedLanguagePdf, AGermanPageFromAnEnglishProgramHasNoEnglishCaptionLeft) {
    // The test means something only when program and page differ in language; a program left in
    // German by an earlier test would stop it here.
    ASSERT_EQ(programLanguage(), Language::English);
    const PreparedReport english = prepare(GetParam().inputs(), Language::English);
    const PreparedReport german = prepare(GetParam().inputs(), Language::German);
    const QString text = printed(german, QStringLiteral("german.pdf"));
    for (const char* expected : GetParam().germanTexts)
        EXPECT_TRUE(containsWords(text, QString::fromUtf8(expected))) << expected << "\n"
                                                                      << text.toStdString();
    const QMap<QString, QString> germanCaptions = shownCaptions(german);
    // Collected from the German page itself, so a word that both languages use is not taken for an
    // English remainder.
    const QSet<QString> germanWords = sharedWords(german);
    int translated = 0;
    for (const auto& [name, caption] : shownCaptions(english).asKeyValueRange()) {
        // value() gives an empty text for a control that the German page does not show; its
        // English caption then counts as translated and must not be on the page.
        if (germanCaptions.value(name) == caption)
            continue;  // a unit, a figure or the user's text
        ++translated;
        expectCaptionNotOnPage(text, caption, germanWords, name.toStdString());
    }
    // If the German layout had kept its English captions, the line above would skip every one of
    // them and nothing would fail. At least 21 must differ.
    EXPECT_GT(translated, 20);
}

TEST_P(PrintedLanguagePdf, AnEnglishPageFromAGermanProgramHasNoGermanCaption) {
    const test::ScopedProgramLanguage program(Language::German);
    const PreparedReport english = prepare(GetParam().inputs(), Language::English);
    const PreparedReport german = prepare(GetParam().inputs(), Language::German);
    const QString text = printed(english, QStringLiteral("english.pdf"));
    const QMap<QString, QString> englishCaptions = shownCaptions(english);
    const QSet<QString> englishWords = sharedWords(english);
    // Walks the names shown on the German page and looks up their English captions. Each English
    // caption must be printed in full; the German one must be absent unless both are the same
    // text.
    for (const auto& [name, caption] : shownCaptions(german).asKeyValueRange()) {
        expectCaptionOnPage(text, englishCaptions.value(name), name.toStdString());
        if (englishCaptions.value(name) != caption)
            expectCaptionNotOnPage(text, caption, englishWords, name.toStdString());
    }
}

// Only the words change: the record, every box, what it shows and every figure printed.
TEST_P(PrintedLanguagePdf, TheGermanPageHasTheFiguresAndPlacesOfTheEnglishOne) {
    const PreparedReport english = prepare(GetParam().inputs(), Language::English);
    const PreparedReport german = prepare(GetParam().inputs(), Language::German);
    // The record is the same in both languages: the program's own words in it are translated when
    // they are printed, not when the report is prepared.
    EXPECT_EQ(reportJson(german, test::english()).value(QStringLiteral("record")),
              reportJson(english, test::english()).value(QStringLiteral("record")));
    EXPECT_EQ(german.title, english.title);
    EXPECT_EQ(german.price, english.price);
    // An ASSERT, because the loop indexes both lists by the English size and would otherwise run
    // past the end of a shorter one. The controls below are guarded in the same way.
    ASSERT_EQ(german.layout.sections.size(), english.layout.sections.size());
    for (size_t s = 0; s < english.layout.sections.size(); ++s) {
        const ReportSection& en = english.layout.sections[s];
        const ReportSection& de = german.layout.sections[s];
        EXPECT_EQ(de.height, en.height);
        ASSERT_EQ(de.controls.size(), en.controls.size());
        for (size_t c = 0; c < en.controls.size(); ++c) {
            const ReportControl& a = en.controls[c];
            const ReportControl& b = de.controls[c];
            const std::string name = a.name.toStdString();
            EXPECT_EQ(b.name, a.name);
            // Joined into one rectangle so that a failure shows position and size together.
            EXPECT_EQ(QRect(b.left, b.top, b.width, b.height),
                      QRect(a.left, a.top, a.width, a.height))
                << name;
            EXPECT_EQ(b.visible, a.visible) << name;
            EXPECT_EQ(b.font.pointSize, a.font.pointSize) << name;
            // Captions are meant to differ, so only text boxes are compared. Those showing a word
            // of the program, such as a material, are left out too; figures and the user's own
            // texts must print alike.
            if (a.kind == ControlKind::TextBox &&
                !ReportRecord::isProgramWord(ReportRecord::indexOf(a.column),
                                             printedText(a, english.record, test::english()))) {
                EXPECT_EQ(printedText(b, german.record, test::english(), Language::German),
                          printedText(a, english.record, test::english()))
                    << name;
            }
        }
    }
    // Compares what really reached the paper, including numbers inside captions. The printed date
    // and time agree because both pages were prepared with kNow.
    EXPECT_EQ(numbersOf(printed(german, QStringLiteral("german.pdf"))),
              numbersOf(printed(english, QStringLiteral("english.pdf"))));
}

INSTANTIATE_TEST_SUITE_P(Paths, PrintedLanguagePdf, ::testing::ValuesIn(kPathCases),
                         test::CaseName());

// Pages count from 1. Giving the same number as first and last page limits the output to that
// page, and the closing "-" sends the text to standard output, which is what runPdfTool() returns.
QString pdfPage(const QString& file, int page) {
    const QString number = QString::number(page);
    return test::runPdfTool(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                             QStringLiteral("-l"), number, file, QStringLiteral("-")});
}

// A small quotation: a priced unit cooler, a condenser with its own price.
Quotation smallQuotation(Language language) {
    Quotation quotation = everyCoverText(language);
    // Index 0 is the priced line and 3 the one with its own price. The new list is complete before
    // it replaces the old one, so reading from it here is fine. Both sheets stay, so the document
    // has three pages: the cover and two data sheets.
    quotation.lines = {quotation.lines.at(0), quotation.lines.at(3)};
    return quotation;
}

TEST(QuotationInLanguage, AGermanQuotationReadsBackInGermanOnEveryPage) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("angebot.pdf"));
    const Quotation quotation = smallQuotation(Language::German);
    QFile out(file);
    const QByteArray pdf = quotationPdf(quotation.title(), quotation, test::english());
    // open() has to succeed before write() is tried, and a write that stores fewer bytes than the
    // PDF has counts as a failure.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
    // Flushes the bytes to disk before another process reads the file.
    out.close();
    const QString cover = pdfPage(file, 1);
    // One of the two lines has an amount and one its own text, so both the total and the note are
    // expected in the singular.
    for (const char* expected :
         {"Angebot", "Projekt", "Kunde", "Datum", "Position", "Stk.", "Modell",
          "Geforderte Leistung", "Leistung", "Reserve", "Stückpreis", "Preis",
          "Summe von 1 Position mit Preis",
          "1 Position trägt stattdessen einen eigenen Preistext; sie ist nicht in der Summe "
          "enthalten.",
          "Leistung gegenüber der geforderten Leistung",
          "Leistungsreserve gegenüber der geforderten Leistung (%)", "Seite 1 von 3"})
        EXPECT_TRUE(containsWords(cover, QString::fromUtf8(expected))) << expected << "\n"
                                                                       << cover.toStdString();
    // The data sheets follow the cover in the order of quotation.sheets: unit cooler first, then
    // condenser. Their footers count the pages of the whole document.
    EXPECT_TRUE(containsWords(pdfPage(file, 2), QStringLiteral("Verdampfer")));
    EXPECT_TRUE(containsWords(pdfPage(file, 2), QStringLiteral("Seite 2 von 3")));
    EXPECT_TRUE(containsWords(pdfPage(file, 3), QStringLiteral("Verflüssiger")));
    // The English words are looked for on all pages at once, since one left on a data sheet is as
    // wrong as one on the cover.
    const QString all = test::pdfText(file);
    for (const char* english :
         {"Quotation", "Page", "Total of", "Item", "Qty", "Duty", "Unit Price", "Customer", "Date",
          "Required duty", "Capacity against", "Evaporator", "Condenser", "Refrigerant",
          "Created on", "priced item", "own price text"})
        EXPECT_FALSE(containsWords(all, QString::fromLatin1(english))) << english;
}

TEST(QuotationInLanguage, TheGermanCoverHasThePlacesAndFiguresOfTheEnglishOne) {
    const std::vector<ReportLayout> english = quotationCover(everyCoverText(Language::English));
    const std::vector<ReportLayout> german = quotationCover(everyCoverText(Language::German));
    ASSERT_EQ(german.size(), english.size());
    // The controls whose text may change with the language. Besides the captions these are cells
    // that hold words in place of a figure: the second line's price and the total are beyond the
    // range of money, and the third line has no reserve.
    const QStringList captions = {QStringLiteral("Title"),        QStringLiteral("Continued"),
                                  QStringLiteral("TotalCaption"), QStringLiteral("OwnPriceNote"),
                                  QStringLiteral("ChartTitle"),   QStringLiteral("Line2LinePrice"),
                                  QStringLiteral("Total"),        QStringLiteral("Line3Reserve")};
    for (size_t page = 0; page < english.size(); ++page) {
        ASSERT_EQ(german[page].sections.size(), english[page].sections.size());
        for (size_t s = 0; s < english[page].sections.size(); ++s) {
            const ReportSection& en = english[page].sections[s];
            const ReportSection& de = german[page].sections[s];
            EXPECT_EQ(de.height, en.height) << en.name.toStdString();
            ASSERT_EQ(de.controls.size(), en.controls.size());
            for (size_t c = 0; c < en.controls.size(); ++c) {
                const ReportControl& a = en.controls[c];
                const ReportControl& b = de.controls[c];
                EXPECT_EQ(b.name, a.name);
                EXPECT_EQ(QRect(b.left, b.top, b.width, b.height),
                          QRect(a.left, a.top, a.width, a.height))
                    << a.name.toStdString();
                // Headings and captions are recognised by the end of their name, which saves
                // listing each one above.
                const bool words = captions.contains(a.name) || a.name.endsWith(u"Heading") ||
                                   a.name.endsWith(u"Caption");
                // What remains is figures and the user's own texts, and these must be the same in
                // both languages.
                if (a.kind == ControlKind::Label && !words) {
                    EXPECT_EQ(b.caption, a.caption) << a.name.toStdString();
                }
                // A chart has no caption to compare, so the language it was given is checked
                // instead.
                if (a.kind == ControlKind::Chart) {
                    EXPECT_EQ(b.chart->language, Language::German);
                }
            }
        }
    }
}

struct TitleCase {
    const char* name;
    const char* project;
    Language language;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

// The first project is two spaces: a blank name counts as no project, so the title falls back to
// the word for a quotation.
const TitleCase kTitleCases[] = {
    {"EnglishWithoutProject", "  ", Language::English, "Quotation"},
    {"GermanWithoutProject", "", Language::German, "Angebot"},
    {"GermanWithProject", "Kühlhaus Nord", Language::German, "Kühlhaus Nord"},
};

class QuotationTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(QuotationTitle, IsTheProjectOrQuotationInItsLanguage) {
    Quotation quotation;
    quotation.project = QString::fromUtf8(GetParam().project);
    quotation.language = GetParam().language;
    // The program is set to the language the quotation does not have, so a title taken from the
    // program's language would fail in each case.
    const test::ScopedProgramLanguage program(
        GetParam().language == Language::German ? Language::English : Language::German);
    EXPECT_EQ(quotation.title(), QString::fromUtf8(GetParam().title));
    // The heading of the cover is the word for a quotation even when title() is the project: for
    // "Kühlhaus Nord" the cover still says "Angebot". A quotation without lines has a first page
    // too, which front() relies on.
    EXPECT_EQ(quotationCover(quotation).front().control(QStringLiteral("Title"))->caption,
              TextCatalog::of(GetParam().language).translate("Quotation", "Quotation"));
}

INSTANTIATE_TEST_SUITE_P(Projects, QuotationTitle, ::testing::ValuesIn(kTitleCases),
                         test::CaseName());

TEST(QuotationInLanguage, TheFooterCountsPagesInTheQuotationsLanguage) {
    const test::ScopedProgramLanguage program(Language::German);
    // Without a language the footer is English, even in a German program; a caller with a German
    // document has to pass its language.
    EXPECT_EQ(pageFooter(2, 5), QStringLiteral("Page 2 of 5"));
    EXPECT_EQ(pageFooter(2, 5, Language::German), QStringLiteral("Seite 2 von 5"));
}

}  // namespace
}  // namespace tav
