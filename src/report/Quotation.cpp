#include "Quotation.h"

#include "Errors.h"
#include "NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tav {

namespace {

// The cover uses the data sheet's page: the same width and margins, and no taller than the
// sheet, so that both are drawn at the same scale and leave the same room for the footer.
const ReportLayout& sheetPage() {
    static const ReportLayout designed = ReportLayout::designed();
    return designed;
}

constexpr const char* kFace = "MS Sans Serif";
constexpr int kRowHeight = 440;      // twips: two lines of the table's font
constexpr int kHeadingHeight = 560;  // the column captions, two lines, and the rule below
constexpr int kDetailsHeight = 2900;
constexpr int kContinuedHeight = 600;
constexpr int kTotalHeight = 1100;

struct Column {
    const char* name;
    const char* caption;
    int left;
    int width;
    Alignment alignment;
};

// The table's columns across the page, in twips.
constexpr Column kColumns[] = {
    {"Name", "Item", 300, 2100, Alignment::Left},
    {"Quantity", "Qty", 2450, 450, Alignment::Right},
    {"Model", "Model", 3000, 2000, Alignment::Left},
    {"Duty", "Duty", 5050, 2150, Alignment::Left},
    {"Capacity", "Capacity\nkW", 7250, 850, Alignment::Right},
    {"UnitPrice", "Unit Price\nUSD", 8150, 1050, Alignment::Right},
    {"LinePrice", "Price\nUSD", 9250, 1085, Alignment::Right},
};
constexpr int kTableLeft = 300;
constexpr int kTableWidth = 10335 - kTableLeft;

const Column& column(const char* name) {
    for (const Column& c : kColumns)
        if (qstrcmp(c.name, name) == 0)
            return c;
    throw std::logic_error("no such quotation column");
}

ReportControl label(const QString& name, int left, int top, int width, int height,
                    const QString& caption, ReportFont font,
                    Alignment alignment = Alignment::Left) {
    ReportControl control;
    control.name = name;
    control.kind = ControlKind::Label;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.font = std::move(font);
    control.alignment = alignment;
    control.caption = caption;
    return control;
}

ReportControl rule(const QString& name, int top) {
    ReportControl control;
    control.name = name;
    control.kind = ControlKind::Line;
    control.left = kTableLeft;
    control.top = top;
    control.width = kTableWidth;
    return control;
}

ReportFont font(double pointSize, bool bold = false) {
    return {QString::fromLatin1(kFace), pointSize, bold};
}

ReportSection detailsSection(const Quotation& quotation, const QLocale& locale) {
    ReportSection section{QStringLiteral("CoverDetails"), kDetailsHeight, {}};
    auto& controls = section.controls;
    ReportControl logo;
    logo.name = QStringLiteral("Logo");
    logo.kind = ControlKind::Logo;
    logo.left = 330;
    logo.width = 2835;
    logo.height = 1500;
    controls.push_back(logo);
    controls.push_back(label(QStringLiteral("Title"), 4800, 0, 5800, 500,
                             QStringLiteral("Quotation"), font(18, true)));
    const struct {
        const char* name;
        const char* caption;
        QString value;
    } details[] = {
        {"Project", "Project", quotation.project},
        {"Customer", "Customer", quotation.customer},
        {"Date", "Date", reportDate(quotation.date, locale)},
    };
    int top = 600;
    for (const auto& detail : details) {
        const QString name = QString::fromLatin1(detail.name);
        controls.push_back(label(name + u"Caption", 4800, top, 1470, 315,
                                 QString::fromLatin1(detail.caption), font(12, true)));
        controls.push_back(label(name, 6300, top, 4300, 315, detail.value, font(12)));
        top += 430;
    }
    controls.push_back(
        label(QStringLiteral("Extra"), 4800, top + 60, 5800, 900, quotation.extra, font(9.75)));
    return section;
}

ReportSection continuedSection(const Quotation& quotation) {
    ReportSection section{QStringLiteral("CoverContinued"), kContinuedHeight, {}};
    section.controls.push_back(label(QStringLiteral("Continued"), kTableLeft, 0, kTableWidth, 400,
                                     quotation.title() + u" (continued)", font(12, true)));
    return section;
}

ReportSection headingSection() {
    ReportSection section{QStringLiteral("CoverHeading"), kHeadingHeight, {}};
    for (const Column& c : kColumns)
        section.controls.push_back(label(QString::fromLatin1(c.name) + u"Heading", c.left, 0,
                                         c.width, 440, QString::fromLatin1(c.caption),
                                         font(8.25, true), c.alignment));
    section.controls.push_back(rule(QStringLiteral("HeadingRule"), 480));
    return section;
}

// The price cells of a line: the unit and line price, or the own price text across both.
void addPriceCells(std::vector<ReportControl>& row, const QString& prefix, int top,
                   const QuotationLine& line, const QLocale& locale) {
    const Column& unit = column("UnitPrice");
    const Column& total = column("LinePrice");
    if (line.ownPrice) {
        row.push_back(label(prefix + u"OwnPrice", unit.left, top,
                            total.left + total.width - unit.left, kRowHeight, line.ownPriceText,
                            font(8.25), Alignment::Right));
        return;
    }
    if (!line.unitPrice)
        return;
    row.push_back(label(prefix + u"UnitPrice", unit.left, top, unit.width, kRowHeight,
                        moneyText(*line.unitPrice, locale), font(8.25), Alignment::Right));
    row.push_back(label(prefix + u"LinePrice", total.left, top, total.width, kRowHeight,
                        moneyText(*line.linePrice(), locale), font(8.25), Alignment::Right));
}

// The row of the line numbered number (from 1) as the rowOnPage-th row of the page's table.
void addRow(ReportSection& section, int rowOnPage, int number, const QuotationLine& line,
            const QLocale& locale) {
    const QString prefix = QStringLiteral("Line%1").arg(number);
    const int top = rowOnPage * kRowHeight;
    const QString cells[] = {line.name, locale.toString(line.quantity), line.model, line.duty,
                             line.capacity};
    for (int i = 0; i < 5; ++i) {
        const Column& c = kColumns[i];
        section.controls.push_back(label(prefix + QString::fromLatin1(c.name), c.left, top, c.width,
                                         kRowHeight, cells[i], font(8.25), c.alignment));
    }
    addPriceCells(section.controls, prefix, top, line, locale);
}

ReportSection totalSection(const Quotation& quotation, const QLocale& locale) {
    ReportSection section{QStringLiteral("CoverTotal"), kTotalHeight, {}};
    auto& controls = section.controls;
    controls.push_back(rule(QStringLiteral("TotalRule"), 60));
    const Column& total = column("LinePrice");
    controls.push_back(label(QStringLiteral("TotalCaption"), kTableLeft, 160,
                             total.left - kTableLeft - 100, 300, totalCaption(quotation),
                             font(9.75, true), Alignment::Right));
    controls.push_back(label(QStringLiteral("Total"), total.left - 300, 160, total.width + 300, 300,
                             moneyText(quotation.total(), locale), font(9.75, true),
                             Alignment::Right));
    controls.push_back(label(QStringLiteral("OwnPriceNote"), kTableLeft, 560, kTableWidth, 500,
                             ownPriceNote(quotation), font(8.25), Alignment::Right));
    return section;
}

// How many rows each cover page holds: the first page below the details, later pages below a
// short continuation title; the last page keeps room for the total, on a page of its own when
// the rows fill the last one.
std::vector<int> rowsPerPage(qsizetype lineCount) {
    const int pageHeight = sheetPage().height();
    const int firstRows = (pageHeight - kDetailsHeight - kHeadingHeight) / kRowHeight;
    const int laterRows = (pageHeight - kContinuedHeight - kHeadingHeight) / kRowHeight;
    std::vector<int> pages;
    qsizetype left = lineCount;
    int capacity = firstRows;
    int usedHeight = kDetailsHeight;
    do {
        const int rows = static_cast<int>(std::min<qsizetype>(left, capacity));
        pages.push_back(rows);
        left -= rows;
        usedHeight = (pages.size() == 1 ? kDetailsHeight : kContinuedHeight) + kHeadingHeight +
                     rows * kRowHeight;
        capacity = laterRows;
    } while (left > 0);
    if (usedHeight + kTotalHeight > pageHeight)
        pages.push_back(0);  // the total alone on a further page
    return pages;
}

ReportLayout coverPage(const Quotation& quotation, int pageIndex) {
    ReportLayout layout;
    layout.pageWidth = sheetPage().pageWidth;
    layout.margin = sheetPage().margin;
    layout.font = sheetPage().font;
    layout.previewCaption = quotation.title();
    layout.sections.push_back(pageIndex == 0 ? ReportSection() : continuedSection(quotation));
    return layout;
}

// The amount in whole cents, rounded from its four decimals with ties to the even cent.
qint64 wholeCents(Currency amount) {
    const qint64 raw = amount.raw();
    qint64 cents = raw / 100;
    const qint64 rest = raw % 100;  // with the sign of raw
    if (std::abs(rest) > 50 || (std::abs(rest) == 50 && cents % 2 != 0))
        cents += raw < 0 ? -1 : 1;
    return cents;
}

}  // namespace

std::optional<Currency> QuotationLine::linePrice() const {
    if (!unitPrice)
        return std::nullopt;
    // Rounded to the cent as printed, so that the printed line prices add up to the total.
    return Currency::fromRaw(wholeCents(*unitPrice * Currency::fromInt(quantity))) *
           Currency::fromInt(100);
}

Currency Quotation::total() const {
    Currency sum;
    for (const QuotationLine& line : lines)
        if (const std::optional<Currency> price = line.linePrice(); price && !line.ownPrice)
            sum = sum + *price;
    return sum;
}

int Quotation::ownPriceCount() const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.ownPrice; }));
}

int Quotation::pricedCount() const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return !line.ownPrice && line.unitPrice.has_value();
    }));
}

QString Quotation::title() const {
    const QString trimmed = project.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Quotation") : trimmed;
}

QuotationLine quotationLine(const QString& name, int quantity, const QString& duty,
                            const PreparedReport& sheet, bool ownPrice, const QLocale& locale) {
    QuotationLine line;
    line.name = name;
    line.quantity = quantity;
    line.duty = duty;
    line.ownPrice = ownPrice;
    const ReportRecord& record = sheet.record;
    line.model = record.text(ReportRecord::indexOf(QStringLiteral("Model")), locale);
    if (const ReportControl* capacity = sheet.layout.control(QStringLiteral("Text1")))
        line.capacity = printedText(*capacity, record, locale);
    const QString price = record.text(ReportRecord::indexOf(QStringLiteral("lblPrice")), locale);
    if (ownPrice) {
        line.ownPriceText = price;
        return line;
    }
    try {
        if (!price.trimmed().isEmpty())
            line.unitPrice = strictCurrency(price, locale);
    } catch (const ConversionError&) {
    } catch (const OverflowError&) {
    }
    return line;
}

QString moneyText(Currency amount, const QLocale& locale) {
    const qint64 cents = wholeCents(amount);
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : quint64(cents);
    const QString whole = QString::number(magnitude / 100);
    QString text = cents < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += locale.groupSeparator();
        text += whole.at(i);
    }
    return text + locale.decimalPoint() +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString totalCaption(const Quotation& quotation) {
    const int priced = quotation.pricedCount();
    return priced == 1 ? QStringLiteral("Total of 1 priced item")
                       : QStringLiteral("Total of %1 priced items").arg(priced);
}

QString ownPriceNote(const Quotation& quotation) {
    const int own = quotation.ownPriceCount();
    if (own == 0)
        return {};
    if (own == 1)
        return QStringLiteral("1 item carries its own price text instead; it is not in the total.");
    return QStringLiteral("%1 items carry their own price text instead; they are not in the total.")
        .arg(own);
}

std::vector<ReportLayout> quotationCover(const Quotation& quotation, const QLocale& locale) {
    const std::vector<int> pages = rowsPerPage(quotation.lines.size());
    std::vector<ReportLayout> cover;
    int row = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
        ReportLayout layout = coverPage(quotation, static_cast<int>(page));
        if (page == 0)
            layout.sections.front() = detailsSection(quotation, locale);
        if (pages[page] > 0 || page == 0) {
            layout.sections.push_back(headingSection());
            ReportSection rows{QStringLiteral("CoverLines"), pages[page] * kRowHeight, {}};
            for (int i = 0; i < pages[page]; ++i, ++row)
                addRow(rows, i, row + 1, quotation.lines.at(row), locale);
            layout.sections.push_back(std::move(rows));
        }
        if (page + 1 == pages.size())
            layout.sections.push_back(totalSection(quotation, locale));
        cover.push_back(std::move(layout));
    }
    return cover;
}

int quotationPageCount(const Quotation& quotation) {
    return static_cast<int>(rowsPerPage(quotation.lines.size()).size() + quotation.sheets.size());
}

QString pageFooter(int page, int pageCount) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

}  // namespace tav
