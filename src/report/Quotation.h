#pragma once

#include "Currency.h"
#include "Language.h"
#include "ReportLayout.h"
#include "ReportPrintStep.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The quotation of a project: cover pages (project, customer, extra text, date and a table of
// the items with their prices and the total) followed by each item's data sheet page as it
// prints alone. Here as data; the report painter draws it, with "Page n of m" on every page.
//
//   items --(quotationLine, prepareReport)--> Quotation --(quotationCover)--> cover layouts
//                                                      --(painter)--> printer, preview, PDF
namespace tav {

// One row of the cover's table.
struct QuotationLine {
    QString name;      // the item's name, such as "Freezer room 1"
    int quantity = 1;  // at least 1
    QString model;     // the model code with its option suffix, as printed
    QString duty;      // the required duty in the caller's words (capacity and temperatures)
    QString capacity;  // the model's capacity as printed on its sheet
    std::optional<Currency> capacityValue;  // that capacity; none where the sheet prints "N/A"
    std::optional<double> reserve;          // the capacity against the required duty, in percent
    std::optional<Currency> unitPrice;      // the sheet's price of one unit; none for an own price
    QString ownPriceText;                   // the own price as typed, when ownPrice
    bool ownPrice = false;  // the item carries its own price text instead of a price
    QString note;           // the item's note, printed under its row

    // The unit price times the quantity, rounded to the cent with ties to the even cent;
    // nothing without a unit price. Throws OverflowError.
    std::optional<Currency> linePrice() const;
};

struct Quotation {
    QString project, customer, extra;
    QDate date;
    Language language = Language::English;  // the language of the cover and of every sheet
    QList<QuotationLine> lines;
    QList<PreparedReport> sheets;  // each item's page as prepareReport made it, in line order

    // The sum of the line prices of the priced items (own prices are not in it). Throws
    // OverflowError.
    Currency total() const;
    // How many items carry their own price text and are therefore not in the total.
    int ownPriceCount() const;
    // How many items have a unit price and are in the total.
    int pricedCount() const;
    // The document's title: the project, or "Quotation" in its language when it has none.
    QString title() const;
};

// The cover line of an item from its prepared sheet: the model and the capacity as the sheet
// prints them, the unit price the sheet computed (its typed price, which its printed price shows
// to the cent), or the printed price as the own price text when ownPrice. A sheet without a
// price gives a line without one.
QuotationLine quotationLine(const QString& name, int quantity, const QString& duty,
                            const PreparedReport& sheet, bool ownPrice,
                            const QLocale& locale = QLocale());

// A sum of money as the cover prints it: "##,##0.00" with the regional separators, rounded to
// the cent with ties to the even cent.
QString moneyText(Currency amount, const QLocale& locale = QLocale());

// The cover's closing lines, in the quotation's language: "Total of 2 priced items" and, when
// some item has its own price, "1 item carries its own price text instead; it is not in the
// total".
QString totalCaption(const Quotation& quotation);
QString ownPriceNote(const Quotation& quotation);

// The cover as page layouts for the report painter (labels and lines, no record columns): the
// first page with the project details, every page with the table's heading, the last with the
// total and a chart of every item's capacity in percent of its required duty. A row is as tall
// as its longest text needs; a long table continues on further pages.
// How many lines a text takes wrapped at word boundaries in a box of that width (twips), in the
// cover's face at that size; the painter measures with its fonts, the default estimates.
using CoverLineCount = std::function<int(const QString& text, int width, double pointSize)>;

std::vector<ReportLayout> quotationCover(const Quotation& quotation,
                                         const QLocale& locale = QLocale(),
                                         const CoverLineCount& lines = {});

// The number of pages of the whole document: the cover pages and one page per sheet.
int quotationPageCount(const Quotation& quotation, const QLocale& locale = QLocale());

// The footer of every page of a quotation, pages counted from 1, in the quotation's language.
QString pageFooter(int page, int pageCount, Language language = Language::English);

}  // namespace tav
