// The quotation as data: each item's cover line taken from its printed sheet, the line prices
// and the total in cents, the own-price items kept out of the total, and the cover's pages.

#include "NumberText.h"
#include "Quotation.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

namespace tav {
namespace {

// Checks the quotation's figures and cover pages as data, without painting or writing a file. The
// first tests prepare a real sheet and follow its model, capacity and price through
// quotationLine() into a cover line; the next ones check rounding, totals and notes on hand-made
// lines; the last ones lay out covers with quotationCover() and read the captions and chart rows
// back by control name. Most run from tables of named cases, so a new case is usually one more
// row. Amounts are exact Currency values in steps of 1/10,000, and the expected texts are written
// out as printed.
const QDateTime kNow(QDate(2026, 12, 14), QTime(9, 15, 2));

// Time and path are the same for each sheet, so only the inputs and the locale decide the result.
PreparedReport prepare(const ReportInputs& inputs, const QLocale& locale) {
    return prepareReport(inputs, kNow, QStringLiteral("/opt/tav"), locale);
}

// Reads the amount in the C locale, with a point as the decimal mark, so the tables mean the same
// whatever format a test prints in.
Currency money(const char* text) {
    return strictCurrency(QString::fromLatin1(text), QLocale::c());
}

// One item and the line expected from it. The null pointers carry meaning: no `unitPrice` means
// the line must have no price at all, and a non-null `ownPriceText` also makes the test pass the
// item as own-priced.
struct LineCase {
    const char* name;
    // A function and not finished inputs, so they are built when the case runs and not while the
    // table is initialised.
    std::function<ReportInputs()> inputs;
    int quantity;
    const char* locale;
    const char* model;
    const char* capacity;
    const char* unitPrice;  // as the cover prints it; nullptr: no price
    const char* linePrice;
    const char* ownPriceText;  // nullptr: the item has no own price
};

// GoogleTest finds this through the struct's namespace and prints the case's name in its messages;
// without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// Changes a fresh set of inputs on each call, so no case sees the edits of another.
ReportInputs evaporatorWith(const std::function<void(ReportInputs&)>& change) {
    ReportInputs inputs = test::evaporatorReport();
    change(inputs);
    return inputs;
}

const LineCase kLineCases[] = {
    {"PricedUnitCooler", test::evaporatorReport, 1, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65",
     "1,234.50", "1,234.50", nullptr},
    {"QuantityThree", test::evaporatorReport, 3, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65",
     "1,234.50", "3,703.50", nullptr},
    {"TenPercentDiscount",
     [] {
         // 1000 less 10 % is 900.00, and two of them are 1,800.00: the discount is already in the
         // unit price before the quantity multiplies it.
         return evaporatorWith([](ReportInputs& inputs) {
             test::setGridPrice(inputs, QStringLiteral("1000.0"));
             inputs.sheet.txtDiscount = QStringLiteral("10");
         });
     },
     2, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65", "900.00", "1,800.00", nullptr},
    // 12.3 less 5 % is 11.685: the cover takes the unit price the sheet prints.
    {"HalfCentDiscountFollowsTheSheet",
     [] {
         // The half cent goes up to 11.69, and twice that is 23.38. Doubling 11.685 first would
         // give 23.37, a line price that doesn't match the unit price printed beside it.
         return evaporatorWith([](ReportInputs& inputs) {
             test::setGridPrice(inputs, QStringLiteral("12.3"));
             inputs.sheet.txtDiscount = QStringLiteral("5");
         });
     },
     2, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65", "11.69", "23.38", nullptr},
    {"GermanSeparators",
     [] {
         // The list price arrives as German text with a decimal comma. The capacity is set as a
         // number, so the comma in the expected "7,65" comes from the formatting.
         return evaporatorWith([](ReportInputs& inputs) {
             test::setGridPrice(inputs, QStringLiteral("1234,5"));
             inputs.list.Capacityget = Currency::fromDouble(7.65);
         });
     },
     2, "de_DE", "TAV1-040-2-34E-Kx-DT", "7,65", "1.234,50", "2.469,00", nullptr},
    {"Condenser", test::condenserReport, 4, "en_US", "TRO-714-3", "44.1", "2,000.00", "8,000.00",
     nullptr},
    {"OwnPriceText",
     [] {
         // With an own text the line has neither unit price nor line price, although the
         // evaporator's list price is still there in the inputs.
         return evaporatorWith([](ReportInputs& inputs) {
             inputs.sheet.OptNotShowPrice = true;
             inputs.sheet.TxtPrice = QStringLiteral("on request");
         });
     },
     2, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65", nullptr, nullptr, "on request"},
    // A number typed as the own price is still the user's text, not a list price.
    {"OwnPriceThatIsANumber",
     [] {
         return evaporatorWith([](ReportInputs& inputs) {
             inputs.sheet.OptNotShowPrice = true;
             inputs.sheet.TxtPrice = QStringLiteral("1500");
         });
     },
     1, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65", nullptr, nullptr, "1500"},
    {"UnreadableListPrice",
     [] {
         // The third kind of item: no usable list price and no own text either. It must not be
         // taken for an own-priced one, so `ownPrice` stays false and both prices are without a
         // value.
         return evaporatorWith(
             [](ReportInputs& inputs) { test::setGridPrice(inputs, QStringLiteral("")); });
     },
     1, "en_US", "TAV1-040-2-34E-Kx-DT", "7.65", nullptr, nullptr, nullptr},
};

class QuotationLineFromSheet : public ::testing::TestWithParam<LineCase> {};

// Prepares the sheet in the case's locale and makes the cover line from it in the same locale.
// Name, quantity and duty are the caller's and must come through unchanged; the other fields are
// drawn from the sheet.
TEST_P(QuotationLineFromSheet, TakesModelCapacityAndPriceAsTheSheetPrintsThem) {
    const LineCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    const QuotationLine line =
        quotationLine(QStringLiteral("Freezer room 1"), c.quantity, QStringLiteral("7 kW"),
                      prepare(c.inputs(), locale), c.ownPriceText != nullptr, locale);
    EXPECT_EQ(line.name, QStringLiteral("Freezer room 1"));
    EXPECT_EQ(line.quantity, c.quantity);
    EXPECT_EQ(line.duty, QStringLiteral("7 kW"));
    EXPECT_EQ(line.model, QString::fromLatin1(c.model));
    EXPECT_EQ(line.capacity, QString::fromLatin1(c.capacity));
    EXPECT_EQ(line.ownPrice, c.ownPriceText != nullptr);
    // fromLatin1() turns a null pointer into a null string, which compares equal to an empty one,
    // so items without an own price are covered by the same check.
    EXPECT_EQ(line.ownPriceText, QString::fromLatin1(c.ownPriceText));
    // These two end the test on a mismatch, because the block below dereferences both values.
    ASSERT_EQ(line.unitPrice.has_value(), c.unitPrice != nullptr);
    ASSERT_EQ(line.linePrice().has_value(), c.linePrice != nullptr);
    if (c.unitPrice) {
        EXPECT_EQ(moneyText(*line.unitPrice, locale), QString::fromLatin1(c.unitPrice));
        EXPECT_EQ(moneyText(*line.linePrice(), locale), QString::fromLatin1(c.linePrice));
    }
}

INSTANTIATE_TEST_SUITE_P(Items, QuotationLineFromSheet, ::testing::ValuesIn(kLineCases),
                         test::CaseName());

// The cover takes the price the sheet computed, not its printed text: a sheet printed in one
// regional format gives the same line in any other.
TEST(QuotationLineFromSheet, TakesTheSheetsPriceWhicheverFormatTheCoverIsMadeIn) {
    // 1234.5 less 10 % is 1111.05, and two of them are 2222.10. Read in the wrong regional format,
    // "1.234,5" would not give this amount, so the check fails if the cover parses the printed
    // price again.
    const ReportInputs inputs = evaporatorWith([](ReportInputs& in) {
        test::setGridPrice(in, QStringLiteral("1.234,5"));
        in.sheet.txtDiscount = QStringLiteral("10");
    });
    const PreparedReport german = prepare(inputs, test::german());
    // German is the format the sheet was made in; English and French differ from it in separators,
    // so both a matching and a foreign cover are tried.
    for (const QLocale& cover : {test::english(), test::german(), QLocale(QLocale::French)}) {
        const QuotationLine line =
            quotationLine(QStringLiteral("Freezer room 1"), 2, QString(), german, false, cover);
        ASSERT_TRUE(line.unitPrice.has_value()) << cover.name().toStdString();
        // Compares the amounts themselves and not formatted text, so the cover's locale can't
        // influence the comparison.
        EXPECT_EQ(*line.unitPrice, money("1111.05")) << cover.name().toStdString();
        EXPECT_EQ(line.linePrice(), money("2222.10"));
    }
}

// A list price and a discount with the amount the sheet must print. The same text is then expected
// from the price value that the cover uses.
struct AgreementCase {
    const char* name;
    const char* listPrice;  // as the list shows it in English
    const char* discount;
    const char* printed;  // the sheet's price column
};

void PrintTo(const AgreementCase& c, std::ostream* os) {
    *os << c.name;
}

// These are list prices at the edges of rounding. 2015 less 12.5 % is 1763.125 and goes up to
// 1,763.13. 1.00499999 must stay 1.00: rounded to four decimals first it would be 1.0050, and a
// second rounding would then lift it to 1.01. A price of zero is still a price, so "0.00" is
// printed and the value is present.
const AgreementCase kAgreementCases[] = {
    {"HalfCentRoundsUp", "12.3", "5", "11.69"},
    {"ThirdOffARoundSum", "100", "33.3333", "66.67"},
    {"JustBelowAHalfCent", "1.00499999", "0", "1.00"},
    {"FiveAfterTheCentsOfAFraction", "2015", "12.5", "1,763.13"},
    {"LargePrice", "987654321.125", "0", "987,654,321.13"},
    {"FreeOfCharge", "0", "0", "0.00"},
};

class CoverAndSheet : public ::testing::TestWithParam<AgreementCase> {};

// Compares three things for each case: the text in the sheet's price column, the text expected by
// the table, and the sheet's price value formatted by the cover's own function.
TEST_P(CoverAndSheet, AgreeToTheCent) {
    const AgreementCase& c = GetParam();
    const ReportInputs inputs = evaporatorWith([&c](ReportInputs& in) {
        test::setGridPrice(in, QString::fromLatin1(c.listPrice));
        in.sheet.txtDiscount = QString::fromLatin1(c.discount);
    });
    const PreparedReport sheet = prepare(inputs, test::english());
    // The printed text is fetched through the record by the name of the price control, the way it
    // stands in the sheet's column.
    const QString printed =
        sheet.record.text(ReportRecord::indexOf(QStringLiteral("lblPrice")), test::english());
    EXPECT_EQ(printed, QString::fromLatin1(c.printed));
    ASSERT_TRUE(sheet.price.has_value());
    EXPECT_EQ(moneyText(*sheet.price, test::english()), printed);
    // A cent is 100 raw units, so 11.69 is 116,900 with no remainder. The sheet rounds halves up
    // while moneyText() rounds them to even; with whole cents stored, the second rule has nothing
    // left to decide.
    EXPECT_EQ(sheet.price->raw() % 100, 0) << "whole cents";
}

INSTANTIATE_TEST_SUITE_P(Prices, CoverAndSheet, ::testing::ValuesIn(kAgreementCases),
                         test::CaseName());

// The amount is given in raw units because that reaches exact halves and the end of the range
// without any parsing in between.
struct MoneyCase {
    const char* name;
    qint64 raw;  // in 1/10,000
    const char* locale;
    const char* printed;
};

void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.name;
}

// Exact halves go to the even cent: 1250 is 0.125 and prints 0.12, 1350 is 0.135 and prints 0.14,
// while 1251 is already above the half and goes up. 9999950 is 999.995, whose even neighbour is
// 1,000.00, so the carry runs through to the grouping. The largest value must be rounded without
// leaving the 64-bit range, which adding half a cent to it first would do.
const MoneyCase kMoneyCases[] = {
    {"Zero", 0, "en_US", "0.00"},
    {"HalfCentDownToEven", 1250, "en_US", "0.12"},
    {"HalfCentUpToEven", 1350, "en_US", "0.14"},
    {"AboveHalfCentUp", 1251, "en_US", "0.13"},
    {"NegativeHalfCentToEven", -1250, "en_US", "-0.12"},
    {"CarryIntoTheWholePart", 9999950, "en_US", "1,000.00"},
    {"Grouped", 12345678910, "en_US", "1,234,567.89"},
    {"GermanGrouped", 12345678910, "de_DE", "1.234.567,89"},
    {"LargestAmount", std::numeric_limits<qint64>::max(), "en_US", "922,337,203,685,477.58"},
};

class QuotationMoney : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(QuotationMoney, IsRoundedToTheCentWithTiesToEven) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(moneyText(Currency::fromRaw(c.raw), QLocale(QString::fromLatin1(c.locale))),
              QString::fromLatin1(c.printed));
}

INSTANTIATE_TEST_SUITE_P(Amounts, QuotationMoney, ::testing::ValuesIn(kMoneyCases),
                         test::CaseName());

// A line with just what the total needs, made without a sheet. The amount is kept as given, so
// "0.125" still has its half cent when the total is formed.
QuotationLine priced(const char* unitPrice, int quantity) {
    QuotationLine line;
    line.quantity = quantity;
    line.unitPrice = money(unitPrice);
    return line;
}

// Leaves `unitPrice` without a value, as quotationLine() does for an own-priced item, so the line
// can only count towards the note.
QuotationLine ownPriced(const char* text) {
    QuotationLine line;
    line.ownPrice = true;
    line.ownPriceText = QString::fromLatin1(text);
    return line;
}

// A list of lines and the three things the cover says about it: the sum, the caption with the
// number of priced items, and the note on own prices, empty where there are none.
struct TotalCase {
    const char* name;
    QList<QuotationLine> lines;
    const char* total;
    const char* caption;
    const char* note;
};

void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.name;
}

// Quantities multiply before adding: 3 × 1,234.50 + 2 × 2,000 = 7,703.50. The caption counts
// lines, not pieces, so those five pieces are "2 priced items". An own price of "1500" changes
// only the note, and a line with no price of either kind appears in neither count. Singular and
// plural are covered for both texts.
const TotalCase kTotalCases[] = {
    {"NoItems", {}, "0.00", "Total of 0 priced items", ""},
    {"OnePricedItem", {priced("1234.5", 1)}, "1,234.50", "Total of 1 priced item", ""},
    {"QuantitiesMultiply",
     {priced("1234.5", 3), priced("2000", 2)},
     "7,703.50",
     "Total of 2 priced items",
     ""},
    // Each line is rounded to the cent as printed; the total adds the printed line prices.
    {"HalfCentLinesAddAsPrinted",
     {priced("0.125", 1), priced("0.125", 1), priced("0.135", 1)},
     "0.38",
     "Total of 3 priced items",
     ""},
    {"OwnPricesStayOutOfTheTotal",
     {priced("900", 2), ownPriced("1500"), priced("100", 1)},
     "1,900.00",
     "Total of 2 priced items",
     "1 item carries its own price text instead; it is not in the total."},
    {"SeveralOwnPrices",
     {ownPriced("on request"), ownPriced("")},
     "0.00",
     "Total of 0 priced items",
     "2 items carry their own price text instead; they are not in the total."},
    {"AnItemWithoutPriceIsNoPricedItem",
     {priced("10", 1), QuotationLine{}},
     "10.00",
     "Total of 1 priced item",
     ""},
};

class QuotationTotal : public ::testing::TestWithParam<TotalCase> {};

// Total, caption and note are derived from the lines alone, so the quotation needs no sheets,
// project or date here.
TEST_P(QuotationTotal, AddsThePricedLinesAndCountsTheOwnPrices) {
    const TotalCase& c = GetParam();
    Quotation quotation;
    quotation.lines = c.lines;
    EXPECT_EQ(moneyText(quotation.total(), test::english()), QString::fromLatin1(c.total));
    EXPECT_EQ(totalCaption(quotation), QString::fromLatin1(c.caption));
    EXPECT_EQ(ownPriceNote(quotation), QString::fromLatin1(c.note));
}

INSTANTIATE_TEST_SUITE_P(Lines, QuotationTotal, ::testing::ValuesIn(kTotalCases), test::CaseName());

// Every caption of a cover page, by control name.
QMap<QString, QString> captions(const ReportLayout& page) {
    // Charts and other controls are left out. A name that occurs twice on a page would keep only
    // its last caption, so looking up by name relies on the cover giving its labels distinct
    // names.
    QMap<QString, QString> texts;
    for (const ReportSection& section : page.sections)
        for (const ReportControl& control : section.controls)
            if (control.kind == ControlKind::Label)
                texts.insert(control.name, control.caption);
    return texts;
}

// Line i is called "Room i" and has quantity i at 1,000 each, so its line price is i × 1,000 and a
// mixed-up row shows in its figures. No sheets are added; a test that counts pages must do that
// itself.
Quotation quotationOf(int lineCount) {
    Quotation quotation;
    quotation.project = QStringLiteral("Cold store Nord");
    quotation.customer = QStringLiteral("Cold Store Ltd");
    quotation.extra = QStringLiteral("Offer 1187, valid 30 days");
    quotation.date = QDate(2026, 12, 14);
    for (int i = 1; i <= lineCount; ++i) {
        QuotationLine line = priced("1000", i);
        line.name = QStringLiteral("Room %1").arg(i);
        line.model = QStringLiteral("TAV1-040-2-34");
        quotation.lines.append(line);
    }
    return quotation;
}

TEST(QuotationCover, OnePageHoldsTheDetailsTheLinesAndTheTotal) {
    // Two priced rows of 1,000 and 2,000 make the total of 3.000,00; the third row has its own
    // text and stays out of it.
    Quotation quotation = quotationOf(2);
    quotation.lines.append(ownPriced("on request"));
    // The German locale changes numbers and the date, while headings and notes stay in English:
    // language and number format are separate matters on the cover.
    const std::vector<ReportLayout> cover = quotationCover(quotation, test::german());
    ASSERT_EQ(cover.size(), 1u);
    const QMap<QString, QString> texts = captions(cover.front());
    EXPECT_EQ(texts.value(QStringLiteral("Title")), QStringLiteral("Quotation"));
    EXPECT_EQ(texts.value(QStringLiteral("Project")), QStringLiteral("Cold store Nord"));
    EXPECT_EQ(texts.value(QStringLiteral("Customer")), QStringLiteral("Cold Store Ltd"));
    EXPECT_EQ(texts.value(QStringLiteral("Extra")), QStringLiteral("Offer 1187, valid 30 days"));
    EXPECT_EQ(texts.value(QStringLiteral("Date")), QStringLiteral("14.12.26"));
    // Rows are numbered from 1 in the control names, so Line2 is the second line of the quotation.
    EXPECT_EQ(texts.value(QStringLiteral("Line2Name")), QStringLiteral("Room 2"));
    EXPECT_EQ(texts.value(QStringLiteral("Line2Quantity")), QStringLiteral("2"));
    EXPECT_EQ(texts.value(QStringLiteral("Line2UnitPrice")), QStringLiteral("1.000,00"));
    EXPECT_EQ(texts.value(QStringLiteral("Line2LinePrice")), QStringLiteral("2.000,00"));
    EXPECT_EQ(texts.value(QStringLiteral("Line3OwnPrice")), QStringLiteral("on request"));
    // For an own-priced item the row has no line price label at all, not one with an empty
    // caption.
    EXPECT_FALSE(texts.contains(QStringLiteral("Line3LinePrice")));
    EXPECT_EQ(texts.value(QStringLiteral("Total")), QStringLiteral("3.000,00"));
    EXPECT_EQ(texts.value(QStringLiteral("TotalCaption")),
              QStringLiteral("Total of 2 priced items"));
    EXPECT_EQ(texts.value(QStringLiteral("OwnPriceNote")),
              QStringLiteral("1 item carries its own price text instead; it is not in the total."));
}

// Each row gives its reserve as the item's sheet computed it, in the regional format, and the
// chart after the total has every item's bar with the same figures.
TEST(QuotationCover, EachRowGivesItsReserveAndTheChartShowsItAgainstTheDuty) {
    // The third line is left without a reserve and a capacity value to show what a row prints when
    // its sheet gave none.
    Quotation quotation = quotationOf(3);
    quotation.lines[0].capacityValue = Currency::fromDouble(17.48);
    quotation.lines[0].reserve = -12.6;
    quotation.lines[1].capacityValue = Currency::fromDouble(21.25);
    quotation.lines[1].reserve = 6.25;
    const std::vector<ReportLayout> cover = quotationCover(quotation, test::german());
    ASSERT_EQ(cover.size(), 1u);
    const QMap<QString, QString> texts = captions(cover.front());
    EXPECT_EQ(texts.value(QStringLiteral("ReserveHeading")), QStringLiteral("Reserve\n%"));
    EXPECT_EQ(texts.value(QStringLiteral("Line1Reserve")), QStringLiteral("-12,6"));
    EXPECT_EQ(texts.value(QStringLiteral("Line2Reserve")), QStringLiteral("6,25"));
    EXPECT_EQ(texts.value(QStringLiteral("Line3Reserve")), QStringLiteral("N/A"));
    EXPECT_EQ(texts.value(QStringLiteral("ChartTitle")),
              QStringLiteral("Capacity against the required duty"));
    // Points into the first page of `cover`, which therefore has to live as long as the pointer is
    // used.
    const ReportControl* chart = cover.front().control(QStringLiteral("Chart"));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->kind, ControlKind::Chart);
    // The item without a reserve keeps its row in the chart, so the rows match the table's lines
    // one to one. The count is settled before a row is indexed.
    ASSERT_EQ(chart->chart->rows.size(), 3);
    EXPECT_EQ(chart->chart->scale, ChartScale::PercentOfDuty);
    EXPECT_EQ(chart->chart->rows[1].label, QStringLiteral("Room 2"));
    EXPECT_EQ(chart->chart->rows[1].reserve, 6.25);
    EXPECT_EQ(chart->chart->rows[1].capacity, Currency::fromDouble(21.25));
    // The chart stands below the total.
    const ReportControl* total = cover.front().control(QStringLiteral("Total"));
    ASSERT_NE(total, nullptr);
    // A control's top is relative to its section, so positions from different sections are
    // comparable only after the section's own top is added. An unknown section gives -1, above any
    // real place on the page.
    const auto top = [&](const char* section, const ReportControl& control) {
        for (const ReportSection& s : cover.front().sections)
            if (s.name == QLatin1String(section))
                return cover.front().sectionTop(s) + control.top;
        return -1;
    };
    EXPECT_GT(top("CoverChart", *chart), top("CoverTotal", *total));
}

// A row is as tall as the lines its own texts take as the painter wraps them, no taller: a
// long duty that fits its cell stays on one line.
TEST(QuotationCover, ARowIsAsTallAsTheLinesItsTextsTake) {
    Quotation quotation = quotationOf(3);
    quotation.lines[0].duty = QStringLiteral("20.5 kW, -25.5 / -18.5 \u00B0C");
    quotation.lines[1].duty = QStringLiteral("two\nlines");
    // Takes the place of the real measurement and counts line breaks only, ignoring the other two
    // arguments. The first duty is long but has no break and so counts as one line; the second
    // counts as two.
    const CoverLineCount painterLines = [](const QString& text, int, double) {
        return static_cast<int>(text.count(u'\n')) + 1;
    };
    // Copies the page out, because the vector returned by quotationCover() is gone after this
    // statement.
    const ReportLayout page = quotationCover(quotation, test::english(), painterLines).front();
    const auto height = [&](int line) {
        return page.control(QStringLiteral("Line%1Duty").arg(line))->height;
    };
    // The third line has no duty text, so equal heights show that a long text on one line costs no
    // extra space; the row with two lines is then exactly twice as tall.
    EXPECT_EQ(height(1), height(3));
    EXPECT_EQ(height(2), 2 * height(1));
}

TEST(QuotationCover, AnAmountBeyondTheRangeOfMoneyPrintsAsTooLarge) {
    Quotation quotation = quotationOf(0);
    // A million times 2,147,483,647 is about 2.1 × 10^15, beyond the largest amount of roughly 9.2
    // × 10^14. The unit price is still in range and prints normally; the line price and the total
    // that includes it do not.
    quotation.lines = {priced("1000000", std::numeric_limits<int>::max())};
    const QMap<QString, QString> texts =
        captions(quotationCover(quotation, test::english()).back());
    EXPECT_EQ(texts.value(QStringLiteral("Line1UnitPrice")), QStringLiteral("1,000,000.00"));
    EXPECT_EQ(texts.value(QStringLiteral("Line1LinePrice")), QStringLiteral("too large"));
    EXPECT_EQ(texts.value(QStringLiteral("Total")), QStringLiteral("too large"));
}

// A number of rows, the cover pages they need together with the total and the chart, and where the
// total must stand.
struct PagingCase {
    const char* name;
    int lines;
    int coverPages;
    int totalPage;  // from 0: the page of the total, after which only the items' chart follows
};

void PrintTo(const PagingCase& c, std::ostream* os) {
    *os << c.name;
}

// With 41 lines the rows fill the first page and the total moves to the second. With 200 the total
// stands on the fifth page, index 4, and the chart goes on up to the ninth. A change to row
// height, margins or chart size shifts these numbers.
const PagingCase kPagingCases[] = {
    {"NoLines", 0, 1, 0},
    {"FewLines", 5, 1, 0},
    {"FullFirstPageLeavesTheTotalToTheNext", 41, 2, 1},
    {"SixtyLines", 60, 3, 1},
    {"TwoHundredLines", 200, 9, 4},
};

class QuotationCoverPages : public ::testing::TestWithParam<PagingCase> {};

// Walks the cover page by page, collecting row names and chart labels, and compares both with the
// quotation's lines at the end. It also holds each page to the dimensions of the designed sheet,
// since cover and sheets share one document.
TEST_P(QuotationCoverPages, EveryLineOnceTheTotalAfterItAndEachPageFitsTheSheetsPage) {
    const PagingCase& c = GetParam();
    Quotation quotation = quotationOf(c.lines);
    // Empty sheets are enough for counting: each adds one page, so 200 lines give 9 + 200 = 209
    // pages.
    quotation.sheets.resize(c.lines);
    const std::vector<ReportLayout> cover = quotationCover(quotation, test::english());
    ASSERT_EQ(static_cast<int>(cover.size()), c.coverPages);
    EXPECT_EQ(quotationPageCount(quotation), c.coverPages + c.lines);
    std::set<QString> names;
    QStringList charted;
    for (size_t page = 0; page < cover.size(); ++page) {
        const QMap<QString, QString> texts = captions(cover[page]);
        EXPECT_LE(cover[page].height(), ReportLayout::designed().height()) << page;
        EXPECT_EQ(cover[page].pageWidth, ReportLayout::designed().pageWidth);
        EXPECT_EQ(cover[page].margin, ReportLayout::designed().margin);
        // The project's details stand on the first page only, and the total on exactly one page.
        EXPECT_EQ(texts.contains(QStringLiteral("Project")), page == 0) << page;
        EXPECT_EQ(texts.contains(QStringLiteral("Total")), static_cast<int>(page) == c.totalPage)
            << page;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (it.key().endsWith(u"Name") && it.key().startsWith(u"Line")) {
                EXPECT_LE(static_cast<int>(page), c.totalPage) << "a row after the total";
                // insert() reports false for a name that is already there, so a row repeated after
                // a page break fails at once. The map runs in the order of control names, with
                // Line10Name before Line2Name, which is why the rows go into a set and their order
                // isn't judged here.
                EXPECT_TRUE(names.insert(it.value()).second) << it.value().toStdString();
            }
        for (const ReportSection& section : cover[page].sections)
            for (const ReportControl& control : section.controls)
                if (control.kind == ControlKind::Chart) {
                    EXPECT_GE(static_cast<int>(page), c.totalPage) << "the chart before the total";
                    // A chart that runs over several pages gives only the rows shown on this page,
                    // and appending them page by page joins the parts in reading order.
                    for (const ChartRow& row : control.chart->shownRows())
                        charted.append(row.label);
                }
    }
    // Duplicates were caught above, so an equal count means that no line was lost between pages.
    EXPECT_EQ(static_cast<int>(names.size()), c.lines);
    // Every item has its bar once, in the table's order, whatever pages the chart takes.
    QStringList expected;
    for (const QuotationLine& line : quotation.lines) expected.append(line.name);
    EXPECT_EQ(charted, expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, QuotationCoverPages, ::testing::ValuesIn(kPagingCases),
                         test::CaseName());

// Spaces around the project are trimmed for the title, and without a project the plain word takes
// its place, so a document is never left untitled.
TEST(QuotationTitle, IsTheProjectOrQuotation) {
    Quotation quotation;
    EXPECT_EQ(quotation.title(), QStringLiteral("Quotation"));
    quotation.project = QStringLiteral("  Cold store Nord ");
    EXPECT_EQ(quotation.title(), QStringLiteral("Cold store Nord"));
}

}  // namespace
}  // namespace tav
