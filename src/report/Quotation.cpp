#include "Quotation.h"

#include "Errors.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tav {

namespace {

// A text of the quotation in its language.
QString text(const Quotation& quotation, const char* english) {
    return TextCatalog::of(quotation.language).translate("Quotation", english);
}

// The cover uses the data sheet's page: the same width and margins, and no taller than the
// sheet, so that both are drawn at the same scale and leave the same room for the footer.
const ReportLayout& sheetPage() {
    static const ReportLayout designed = ReportLayout::designed();
    return designed;
}

constexpr const char* kFace = "MS Sans Serif";
constexpr double kTableFontSize = 8.25;
constexpr int kRowPadding = 80;      // twips between two rows of the table
constexpr int kHeadingHeight = 560;  // the column captions, two lines, and the rule below
constexpr int kContinuedHeight = 600;
constexpr int kTotalHeight = 1100;
constexpr int kMostLines = 12;  // a longer text is cut off at the foot of its cell

// The lines a text takes when wrapped at word boundaries in a box of the given width, estimated
// from the letter widths of the sheet's face with a tenth to spare (the layout has no fonts; the
// painter has).
double estimatedAdvance(QChar c, double pointSize) {
    const double em = pointSize * 20 * 1.1;  // twips, with the spare tenth
    if (c == u'M' || c == u'W' || c == u'%' || c == u'@')
        return 0.95 * em;
    if (c.isUpper())
        return 0.78 * em;
    if (c == u'm' || c == u'w')
        return 0.85 * em;
    if (c.isSpace() || QStringView(u"iljtfr.,;:'!|()[]-/").contains(c))
        return 0.34 * em;
    return 0.58 * em;
}

double estimatedWidthOf(const QString& text, double pointSize) {
    double width = 0;
    for (const QChar c : text) width += estimatedAdvance(c, pointSize);
    return width;
}

int estimatedLinesOf(const QString& text, int width, double pointSize) {
    const auto advance = [pointSize](QChar c) { return estimatedAdvance(c, pointSize); };
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        ++lines;
        double used = 0;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            double wordWidth = 0;
            for (const QChar c : word) wordWidth += advance(c);
            const double needed = (used > 0 ? advance(u' ') : 0) + wordWidth;
            if (wordWidth > width) {
                // A word wider than the box is broken at its hyphens or runs over: count the
                // lines it would fill.
                lines += (used > 0 ? 1 : 0) + static_cast<int>(wordWidth / width);
                used = width;
            } else if (used > 0 && used + needed > width) {
                ++lines;
                used = wordWidth;
            } else {
                used += needed;
            }
        }
    }
    return std::clamp(lines, 1, kMostLines);
}

// The lines of a cover text: the painter's measure where it gives one, else the estimate.
int estimatedLines(const CoverLineCount& lines, const QString& text, int width, double pointSize) {
    if (lines)
        return std::clamp(lines(text, width, pointSize), 1, kMostLines);
    return estimatedLinesOf(text, width, pointSize);
}

// The height of so many lines of a font, in twips.
int linesHeight(int lines, double pointSize) {
    return static_cast<int>(lines * pointSize * 20 * 1.25);
}

struct Column {
    const char* name;
    const char* caption;
    int left;
    int width;
    Alignment alignment;
};

// The table's columns across the page, in twips.
constexpr Column kColumns[] = {
    {"Name", QT_TRANSLATE_NOOP("Quotation", "Item"), 300, 1800, Alignment::Left},
    {"Quantity", QT_TRANSLATE_NOOP("Quotation", "Qty"), 2150, 400, Alignment::Right},
    {"Model", QT_TRANSLATE_NOOP("Quotation", "Model"), 2600, 2150, Alignment::Left},
    {"Duty", QT_TRANSLATE_NOOP("Quotation", "Duty"), 4800, 1850, Alignment::Left},
    {"Capacity", QT_TRANSLATE_NOOP("Quotation", "Capacity\nkW"), 6700, 800, Alignment::Right},
    {"Reserve", QT_TRANSLATE_NOOP("Quotation", "Reserve\n%"), 7550, 650, Alignment::Right},
    {"UnitPrice", QT_TRANSLATE_NOOP("Quotation", "Unit Price\nUSD"), 8250, 1000, Alignment::Right},
    {"LinePrice", QT_TRANSLATE_NOOP("Quotation", "Price\nUSD"), 9300, 1035, Alignment::Right},
};
constexpr int kTextColumns = 6;  // the columns before the prices
constexpr int kTableLeft = 300;
constexpr int kTableWidth = 10335 - kTableLeft;

const Column& column(const char* name) {
    for (const Column& c : kColumns)
        if (qstrcmp(c.name, name) == 0)
            return c;
    throw std::logic_error("no such quotation column");
}

// A control of the cover at its place; a line keeps the height a control starts with.
ReportControl placed(const QString& name, ControlKind kind, int left, int top, int width,
                     std::optional<int> height = std::nullopt) {
    ReportControl control;
    control.name = name;
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    if (height)
        control.height = *height;
    return control;
}

ReportControl label(const QString& name, int left, int top, int width, int height,
                    const QString& caption, ReportFont font,
                    Alignment alignment = Alignment::Left) {
    ReportControl control = placed(name, ControlKind::Label, left, top, width, height);
    control.font = std::move(font);
    control.alignment = alignment;
    control.caption = caption;
    return control;
}

ReportControl rule(const QString& name, int top) {
    return placed(name, ControlKind::Line, kTableLeft, top, kTableWidth);
}

ReportFont font(double pointSize, bool bold = false) {
    return {QString::fromLatin1(kFace), pointSize, bold};
}

ReportSection detailsSection(const Quotation& quotation, const QLocale& locale,
                             const CoverLineCount& lines) {
    ReportSection section{QStringLiteral("CoverDetails"), 0, {}};
    auto& controls = section.controls;
    ReportControl logo;
    logo.name = QStringLiteral("Logo");
    logo.kind = ControlKind::Logo;
    logo.left = 330;
    logo.width = 2835;
    logo.height = 1500;
    controls.push_back(logo);
    controls.push_back(label(QStringLiteral("Title"), 4800, 0, 5800, 500,
                             text(quotation, QT_TRANSLATE_NOOP("Quotation", "Quotation")),
                             font(18, true)));
    const struct {
        const char* name;
        const char* caption;
        QString value;
    } details[] = {
        {"Project", QT_TRANSLATE_NOOP("Quotation", "Project"), quotation.project},
        {"Customer", QT_TRANSLATE_NOOP("Quotation", "Customer"), quotation.customer},
        {"Date", QT_TRANSLATE_NOOP("Quotation", "Date"), reportDate(quotation.date, locale)},
    };
    int top = 600;
    for (const auto& detail : details) {
        const QString name = QString::fromLatin1(detail.name);
        const int height = linesHeight(estimatedLines(lines, detail.value, 4300, 12), 12);
        controls.push_back(label(name + u"Caption", 4800, top, 1470, 315,
                                 text(quotation, detail.caption), font(12, true)));
        controls.push_back(label(name, 6300, top, 4300, height, detail.value, font(12)));
        top += height + 115;
    }
    const int extraHeight = linesHeight(estimatedLines(lines, quotation.extra, 5800, 9.75), 9.75);
    controls.push_back(label(QStringLiteral("Extra"), 4800, top + 60, 5800, extraHeight,
                             quotation.extra, font(9.75)));
    section.height = std::max(1800, top + 60 + extraHeight) + 500;
    return section;
}

ReportSection continuedSection(const Quotation& quotation) {
    ReportSection section{QStringLiteral("CoverContinued"), kContinuedHeight, {}};
    section.controls.push_back(label(
        QStringLiteral("Continued"), kTableLeft, 0, kTableWidth, 400,
        text(quotation, QT_TRANSLATE_NOOP("Quotation", "%1 (continued)")).arg(quotation.title()),
        font(12, true)));
    return section;
}

ReportSection headingSection(const Quotation& quotation) {
    ReportSection section{QStringLiteral("CoverHeading"), kHeadingHeight, {}};
    for (const Column& c : kColumns)
        section.controls.push_back(label(QString::fromLatin1(c.name) + u"Heading", c.left, 0,
                                         c.width, 440, text(quotation, c.caption), font(8.25, true),
                                         c.alignment));
    section.controls.push_back(rule(QStringLiteral("HeadingRule"), 480));
    return section;
}

// A line price or the total as printed; a sum beyond the range of money (an absurd quantity)
// prints as such instead of ending the print.
QString printedAmount(const Quotation& quotation, const std::function<Currency()>& amount,
                      const QLocale& locale) {
    try {
        return moneyText(amount(), locale);
    } catch (const OverflowError&) {
        return text(quotation, QT_TRANSLATE_NOOP("Quotation", "too large"));
    }
}

struct Cell {
    QString name;
    int left;
    int width;
    Alignment alignment;
    QString text;
    bool below = false;  // on a line of its own under the row's cells (the item's note)
};

// The cells of a line's row: the texts of the columns, then the unit and line price, or the own
// price text across both price columns.
std::vector<Cell> rowCells(const Quotation& quotation, const QuotationLine& line,
                           const QLocale& locale) {
    const QString reserve = line.reserve && std::isfinite(*line.reserve)
                                ? formatNumber(*line.reserve, QStringLiteral("##0.##"), locale)
                                : text(quotation, QT_TRANSLATE_NOOP("Quotation", "N/A"));
    const QString texts[kTextColumns] = {
        line.name, locale.toString(line.quantity), line.model, line.duty, line.capacity, reserve};
    std::vector<Cell> cells;
    for (int i = 0; i < kTextColumns; ++i) {
        const Column& c = kColumns[i];
        cells.push_back({QString::fromLatin1(c.name), c.left, c.width, c.alignment, texts[i]});
    }
    const Column& unit = column("UnitPrice");
    const Column& total = column("LinePrice");
    if (line.ownPrice) {
        cells.push_back({QStringLiteral("OwnPrice"), unit.left,
                         total.left + total.width - unit.left, Alignment::Right,
                         line.ownPriceText});
    } else if (line.unitPrice) {
        cells.push_back({QStringLiteral("UnitPrice"), unit.left, unit.width, Alignment::Right,
                         moneyText(*line.unitPrice, locale)});
        cells.push_back({QStringLiteral("LinePrice"), total.left, total.width, Alignment::Right,
                         printedAmount(
                             quotation, [&line] { return *line.linePrice(); }, locale)});
    }
    if (!line.note.trimmed().isEmpty()) {
        const Column& duty = column("Duty");
        cells.push_back({QStringLiteral("Note"), kTableLeft, duty.left + duty.width - kTableLeft,
                         Alignment::Left, line.note, true});
    }
    return cells;
}

// The height of the row's cells (its tallest), and of its note under them.
int cellsHeight(const std::vector<Cell>& cells, const CoverLineCount& measure) {
    int lines = 1;
    for (const Cell& cell : cells)
        if (!cell.below)
            lines = std::max(lines, estimatedLines(measure, cell.text, cell.width, kTableFontSize));
    return linesHeight(lines, kTableFontSize);
}

int noteHeight(const std::vector<Cell>& cells, const CoverLineCount& measure) {
    for (const Cell& cell : cells)
        if (cell.below)
            return linesHeight(estimatedLines(measure, cell.text, cell.width, kTableFontSize),
                               kTableFontSize);
    return 0;
}

// The row's height: its tallest cell, its note and the space below.
int rowHeight(const std::vector<Cell>& cells, const CoverLineCount& measure) {
    return cellsHeight(cells, measure) + noteHeight(cells, measure) + kRowPadding;
}

// Adds the row of the line numbered number (from 1) at the foot of the page's table.
void addRow(ReportSection& section, int number, const std::vector<Cell>& cells,
            const CoverLineCount& measure) {
    const QString prefix = QStringLiteral("Line%1").arg(number);
    const int height = cellsHeight(cells, measure);
    for (const Cell& cell : cells) {
        const int top = cell.below ? section.height + height : section.height;
        section.controls.push_back(label(prefix + cell.name, cell.left, top, cell.width,
                                         cell.below ? noteHeight(cells, measure) : height,
                                         cell.text, font(kTableFontSize), cell.alignment));
    }
    section.height += rowHeight(cells, measure);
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
                             printedAmount(
                                 quotation, [&quotation] { return quotation.total(); }, locale),
                             font(9.75, true), Alignment::Right));
    controls.push_back(label(QStringLiteral("OwnPriceNote"), kTableLeft, 560, kTableWidth, 500,
                             ownPriceNote(quotation), font(8.25), Alignment::Right));
    return section;
}

// The items' capacities, each in percent of its own required duty, as a chart under the total.
CapacityChart itemsChart(const Quotation& quotation) {
    CapacityChart chart;
    chart.scale = ChartScale::PercentOfDuty;
    chart.language = quotation.language;
    for (const QuotationLine& line : quotation.lines) {
        ChartRow row;
        row.label = line.name;
        row.capacity = line.capacityValue.value_or(Currency());
        row.reserve = line.reserve;
        chart.rows.append(row);
    }
    return chart;
}

// The width of a text in the table's font, as the row heights estimate it.
double estimatedWidth(const QString& text) {
    return estimatedWidthOf(text, kTableFontSize);
}

constexpr int kChartTitleHeight = 360;
constexpr int kChartSpaceBelow = 200;

// The section of a part of the items' chart, titled on the first part.
ReportSection chartSection(const Quotation& quotation, const CapacityChart& part, bool first,
                           const QLocale& locale) {
    ReportSection section{QStringLiteral("CoverChart"), 0, {}};
    int top = 0;
    if (first) {
        section.controls.push_back(label(
            QStringLiteral("ChartTitle"), kTableLeft, 0, kTableWidth, 300,
            text(quotation, QT_TRANSLATE_NOOP("Quotation", "Capacity against the required duty")),
            font(9.75, true)));
        top = kChartTitleHeight;
    }
    ReportControl chart =
        placed(QStringLiteral("Chart"), ControlKind::Chart, kTableLeft, top, kTableWidth);
    chart.font = font(kTableFontSize);
    chart.height = static_cast<int>(std::ceil(
        layOutChart(part, kTableWidth, chartLineHeight(kTableFontSize), estimatedWidth, locale)
            .size.height()));
    chart.chart = std::make_shared<CapacityChart>(part);
    section.controls.push_back(chart);
    section.height = chart.top + chart.height + kChartSpaceBelow;
    return section;
}

ReportLayout coverPage(const Quotation& quotation) {
    ReportLayout layout;
    layout.pageWidth = sheetPage().pageWidth;
    layout.margin = sheetPage().margin;
    layout.font = sheetPage().font;
    layout.previewCaption = quotation.title();
    return layout;
}

// The chart of the items after the total: as many bars on the page as fit, the rest on further
// pages, every part on the scale of the whole.
void addItemsChart(std::vector<ReportLayout>& cover, const Quotation& quotation, int pageHeight,
                   const QLocale& locale) {
    const CapacityChart all = itemsChart(quotation);
    // A part's height grows by one row's with each bar: measured once, not for every count.
    const auto heightOf = [&](qsizetype shown, bool first) {
        CapacityChart part = all;
        part.shownCount = shown;
        return chartSection(quotation, part, first, locale).height;
    };
    const int perBar = heightOf(1, false) - heightOf(0, false);
    const int titleRoom = heightOf(0, true) - heightOf(0, false);
    const int bare = heightOf(0, false);
    qsizetype done = 0;
    while (done < all.rows.size()) {
        const bool first = done == 0;
        const int room = pageHeight - cover.back().height() - bare - (first ? titleRoom : 0);
        qsizetype fits = perBar > 0 ? std::max(0, room) / perBar : all.rows.size();
        fits = std::min(fits, all.rows.size() - done);
        const bool freshPage = cover.back().sections.size() == 1;  // its title alone
        if (fits == 0 && freshPage)
            fits = 1;  // a bar fits any page; never stall
        if (fits == 0) {
            ReportLayout next = coverPage(quotation);
            next.sections.push_back(continuedSection(quotation));
            cover.push_back(std::move(next));
            continue;
        }
        CapacityChart part = all;
        part.firstShown = done;
        part.shownCount = fits;
        ReportSection section = chartSection(quotation, part, first, locale);
        // Rounded to whole twips the estimate may be a twip short: one bar fewer then.
        while (part.shownCount > 1 && cover.back().height() + section.height > pageHeight) {
            --part.shownCount;
            section = chartSection(quotation, part, first, locale);
        }
        done += part.shownCount;
        cover.back().sections.push_back(std::move(section));
    }
}

// Starts the next cover page: the details on the first, a short continuation title on later
// ones, then the table's heading and its rows.
void startPage(std::vector<ReportLayout>& cover, const Quotation& quotation, const QLocale& locale,
               const CoverLineCount& lines) {
    ReportLayout layout = coverPage(quotation);
    layout.sections.push_back(cover.empty() ? detailsSection(quotation, locale, lines)
                                            : continuedSection(quotation));
    layout.sections.push_back(headingSection(quotation));
    layout.sections.push_back(ReportSection{QStringLiteral("CoverLines"), 0, {}});
    cover.push_back(std::move(layout));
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
    return trimmed.isEmpty() ? text(*this, QT_TRANSLATE_NOOP("Quotation", "Quotation")) : trimmed;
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
        line.capacity = printedText(*capacity, record, locale, sheet.layout.language);
    line.capacityValue = sheet.capacity;
    line.reserve = sheet.reserve;
    if (ownPrice)
        line.ownPriceText = record.text(ReportRecord::indexOf(QStringLiteral("lblPrice")), locale);
    else
        line.unitPrice = sheet.price;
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
    return priced == 1 ? text(quotation, QT_TRANSLATE_NOOP("Quotation", "Total of 1 priced item"))
                       : text(quotation, QT_TRANSLATE_NOOP("Quotation", "Total of %1 priced items"))
                             .arg(priced);
}

QString ownPriceNote(const Quotation& quotation) {
    const int own = quotation.ownPriceCount();
    if (own == 0)
        return {};
    if (own == 1)
        return text(
            quotation,
            QT_TRANSLATE_NOOP(
                "Quotation", "1 item carries its own price text instead; it is not in the total."));
    return text(quotation,
                QT_TRANSLATE_NOOP(
                    "Quotation",
                    "%1 items carry their own price text instead; they are not in the total."))
        .arg(own);
}

std::vector<ReportLayout> quotationCover(const Quotation& quotation, const QLocale& locale,
                                         const CoverLineCount& lines) {
    // A row goes on the page while it fits; a row taller than a whole page stands alone.
    const int pageHeight = sheetPage().height();
    std::vector<ReportLayout> cover;
    startPage(cover, quotation, locale, lines);
    for (int i = 0; i < quotation.lines.size(); ++i) {
        const std::vector<Cell> cells = rowCells(quotation, quotation.lines.at(i), locale);
        ReportLayout& page = cover.back();
        const bool pageHasRows = page.sections.back().height > 0;
        if (pageHasRows && page.height() + rowHeight(cells, lines) > pageHeight)
            startPage(cover, quotation, locale, lines);
        addRow(cover.back().sections.back(), i + 1, cells, lines);
    }
    if (cover.back().height() + kTotalHeight > pageHeight) {
        // The total alone on a further page.
        ReportLayout last = coverPage(quotation);
        last.sections.push_back(continuedSection(quotation));
        cover.push_back(std::move(last));
    }
    cover.back().sections.push_back(totalSection(quotation, locale));
    addItemsChart(cover, quotation, pageHeight, locale);
    return cover;
}

int quotationPageCount(const Quotation& quotation, const QLocale& locale) {
    return static_cast<int>(quotationCover(quotation, locale).size() + quotation.sheets.size());
}

QString pageFooter(int page, int pageCount, Language language) {
    const char* const footer = QT_TRANSLATE_NOOP("Quotation", "Page %1 of %2");
    return TextCatalog::of(language).translate("Quotation", footer).arg(page).arg(pageCount);
}

}  // namespace tav
