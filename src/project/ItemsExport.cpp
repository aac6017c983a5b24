/*
 * Turns a project and its recomputed items into rows and a total, and writes these as CSV or as a
 * spreadsheet. itemsExport gathers the rows once; itemsCsv and itemsXlsx both lay them out by the
 * Column enum and share rowTexts, so the two formats agree on wording and rounding. The
 * spreadsheet library is loaded on first use, and its function table has to be complete before a
 * workbook is made. writeItems picks the format from the file name and hands the finished bytes to
 * the file writer.
 */
#include "ItemsExport.h"

#include "NumberText.h"
#include "Quotation.h"
#include "RuntimeLibrary.h"
#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tav::project {

namespace {

// The values index the cell texts, the headings and the column widths, and are the column numbers
// in the spreadsheet. A new column goes before ColumnCount and needs a heading at the same
// position.
enum Column {
    Name,
    Quantity,
    Path,
    Model,
    Supply,
    Duty,
    Capacity,
    Reserve,
    UnitPrice,
    LinePrice,
    Note,
    ColumnCount
};

// The list's words, in the document language whatever the program speaks.
QString text(Language language, const char* source) {
    // The source text is looked up at run time, so each caller marks its literal with
    // QT_TRANSLATE_NOOP for the translation tools to find it under this context.
    return TextCatalog::of(language).translate("ItemsExport", source);
}

// Any path other than "condenser" is captioned as the evaporator.
QString pathCaption(const QString& path, Language language) {
    return path == u"condenser" ? text(language, QT_TRANSLATE_NOOP("ItemsExport", "Condenser"))
                                : text(language, QT_TRANSLATE_NOOP("ItemsExport", "Evaporator"));
}

QString totalCaption(Language language) {
    return text(language, QT_TRANSLATE_NOOP("ItemsExport", "Total"));
}

// Written without thousands separators and in the C locale, so that a CSV reader takes it as a
// number; no amount gives an empty cell.
QString money(const std::optional<Currency>& amount) {
    return amount ? formatNumber(amount->toDouble(), QStringLiteral("0.00"), QLocale::c())
                  : QString();
}

// Money as the quotation rounds it: to the cent, ties to the even cent.
std::optional<Currency> toCents(const std::optional<Currency>& amount) {
    if (!amount)
        return std::nullopt;
    // Rounding goes through the printed text, so the export cannot differ from what moneyText
    // shows. Commas between thousands are dropped before parsing: "1,234.50" is read as 1234.50.
    const QString text = moneyText(*amount, QLocale::c());
    return tryStrictCurrency(QString(text).remove(u','), QLocale::c());
}

// The texts of a row in the "." form, in the order of the headings.
QStringList rowTexts(const ExportRow& row) {
    // Sized to all columns at once, so cells are set by index and one without a value stays an
    // empty text.
    QStringList texts(ColumnCount);
    texts[Name] = row.name;
    texts[Quantity] = QString::number(row.quantity);
    texts[Path] = row.path;
    texts[Model] = row.model;
    texts[Supply] = row.supply;
    texts[Duty] = row.duty;
    texts[Capacity] = row.capacity ? dotNumberText(*row.capacity) : QString();
    // An infinite or undefined reserve gives an empty cell.
    texts[Reserve] = row.reserve && std::isfinite(*row.reserve)
                         ? formatNumber(*row.reserve, QStringLiteral("##0.##"), QLocale::c())
                         : QString();
    // A price of the user's own is passed on as its text, without rounding or reformatting.
    texts[UnitPrice] = row.ownPrice.isEmpty() ? money(toCents(row.unitPrice)) : row.ownPrice;
    texts[LinePrice] = money(toCents(row.linePrice));
    texts[Note] = row.note;
    return texts;
}

// Quotes a cell only when it holds a comma, a quote or a line break, and doubles the quotes
// inside. For example, Fan 3" becomes "Fan 3""" while Fan 3 stays as it is.
QString csvCell(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QByteArray csvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& cell : cells) quoted.append(csvCell(cell));
    return quoted.join(u',').toUtf8() + "\r\n";
}

// libxlsxwriter, loaded when a spreadsheet is written rather than at every start of the
// programs: linked, it and the libraries it brings (minizip, libcrypto) cost each start of tav-cli
// about 1 ms, a third of a run that writes none.
struct XlsxWriter {
    // Each pointer takes its type from the library's header, so a call is checked by the compiler
    // although nothing is linked. The pointers may be called only when loaded is true.
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    bool loaded = false;
};

// The table is filled on the first call and kept for the run. A failed load is kept too, so
// installing the library takes effect only after a restart.
const XlsxWriter& xlsx() {
    static const XlsxWriter functions = [] {
        XlsxWriter loaded;
        // The second argument is the version number in the library's file name, as in
        // libxlsxwriter.so.4 on Linux.
        QLibrary library(QStringLiteral("xlsxwriter"), 4);
#ifdef Q_OS_WIN
        library.setFileName(QStringLiteral("libxlsxwriter"));  // as MSYS2 names the DLL
#endif
        if (!library.load())
            return loaded;
        bool all = true;
        const auto resolve = [&library, &all](auto*& function, const char* name) {
            // One missing function is enough to make the whole table count as not loaded.
            all = resolveFunction(library, function, name) && all;
        };
        resolve(loaded.workbook_new_opt, "workbook_new_opt");
        resolve(loaded.workbook_add_worksheet, "workbook_add_worksheet");
        resolve(loaded.workbook_add_format, "workbook_add_format");
        resolve(loaded.workbook_close, "workbook_close");
        resolve(loaded.format_set_bold, "format_set_bold");
        resolve(loaded.format_set_num_format, "format_set_num_format");
        resolve(loaded.worksheet_write_string, "worksheet_write_string");
        resolve(loaded.worksheet_write_number, "worksheet_write_number");
        resolve(loaded.worksheet_set_column, "worksheet_set_column");
        resolve(loaded.worksheet_freeze_panes, "worksheet_freeze_panes");
        loaded.loaded = all;
        return loaded;  // the library stays loaded for the run
    }();
    return functions;
}

// What libxlsxwriter needs: text as UTF-8 that lives while the call runs.
class Sheet final {
public:
    // The formats belong to the workbook, which frees them when it is closed, so a Sheet must not
    // be used after workbook_close. The function table must be loaded before one is constructed.
    Sheet(lxw_workbook* book, lxw_worksheet* sheet) : m_book(book), m_sheet(sheet) {
        m_bold = xlsx().workbook_add_format(book);
        xlsx().format_set_bold(m_bold);
        m_money = xlsx().workbook_add_format(book);
        // The cell keeps the plain number and the format only shows it with separators, 1234.5 as
        // 1,234.50.
        xlsx().format_set_num_format(m_money, "#,##0.00");
        m_boldMoney = xlsx().workbook_add_format(book);
        xlsx().format_set_num_format(m_boldMoney, "#,##0.00");
        xlsx().format_set_bold(m_boldMoney);
        m_number = xlsx().workbook_add_format(book);
        xlsx().format_set_num_format(m_number, "0.00");
    }

    void text(int row, int column, const QString& value, bool bold = false) {
        fit(column, value.size());
        // An empty text writes no cell. The UTF-8 temporary lives until the end of the whole call,
        // which is as long as the pointer into it is needed.
        if (!value.isEmpty())
            xlsx().worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                          value.toUtf8().constData(), bold ? m_bold : nullptr);
    }

    // The shown text only measures the column's width; the cell itself receives the value. A null
    // format leaves the display to the spreadsheet's default.
    void number(int row, int column, double value, const QString& shown, lxw_format* format) {
        fit(column, shown.size());
        xlsx().worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format);
    }

    // A missing amount leaves the cell blank rather than writing 0.
    void amount(int row, int column, const std::optional<Currency>& value, bool bold = false) {
        if (value) {
            number(row, column, value->toDouble(), moneyText(*value, QLocale::c()),
                   bold ? m_boldMoney : m_money);
        }
    }

    lxw_format* numberFormat() const { return m_number; }

    // Call this after the last cell, since widths set earlier would miss later texts. Two
    // characters are added as margin and the width stops at 60: a longest text of 8 characters
    // gives 10, one of 200 gives 60.
    void fitColumns() {
        for (int column = 0; column < ColumnCount; ++column)
            xlsx().worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column),
                                        std::min(60.0, m_widths[column] + 2.0), nullptr);
    }

private:
    void fit(int column, qsizetype characters) {
        m_widths[column] = std::max(m_widths[column], double(characters));
    }

    lxw_workbook* m_book;
    lxw_worksheet* m_sheet;
    lxw_format* m_bold = nullptr;
    lxw_format* m_money = nullptr;
    lxw_format* m_boldMoney = nullptr;
    lxw_format* m_number = nullptr;
    // The longest text so far in each column, in characters.
    double m_widths[ColumnCount] = {};
};

// Quantities, capacities, reserves and prices become number cells, so the spreadsheet can
// calculate with them; the other columns are written as text.
void writeRow(Sheet& sheet, int line, const ExportRow& row) {
    const QStringList texts = rowTexts(row);
    for (const int column : {Name, Path, Model, Supply, Duty, Note})
        sheet.text(line, column, texts[column]);
    sheet.number(line, Quantity, row.quantity, texts[Quantity], nullptr);
    if (row.capacity)
        sheet.number(line, Capacity, row.capacity->toDouble(), texts[Capacity],
                     sheet.numberFormat());
    // A number cell cannot hold infinity or NaN, so such a reserve is left blank.
    if (row.reserve && std::isfinite(*row.reserve))
        sheet.number(line, Reserve, *row.reserve, texts[Reserve], sheet.numberFormat());
    // An own price is free text and goes in as such, and the line price cell then stays empty.
    if (!row.ownPrice.isEmpty()) {
        sheet.text(line, UnitPrice, row.ownPrice);
    } else {
        sheet.amount(line, UnitPrice, toCents(row.unitPrice));
        sheet.amount(line, LinePrice, toCents(row.linePrice));
    }
}

}  // namespace

QStringList exportHeadings(Language language) {
    // The order must follow the Column enum. A heading too many does not compile, but one too few
    // leaves a null pointer at the end.
    static const char* const kHeadings[ColumnCount] = {
        QT_TRANSLATE_NOOP("ItemsExport", "Item"),
        QT_TRANSLATE_NOOP("ItemsExport", "Quantity"),
        QT_TRANSLATE_NOOP("ItemsExport", "Path"),
        QT_TRANSLATE_NOOP("ItemsExport", "Model"),
        QT_TRANSLATE_NOOP("ItemsExport", "Power Supply"),
        QT_TRANSLATE_NOOP("ItemsExport", "Duty"),
        QT_TRANSLATE_NOOP("ItemsExport", "Capacity (kW)"),
        QT_TRANSLATE_NOOP("ItemsExport", "Reserve (%)"),
        QT_TRANSLATE_NOOP("ItemsExport", "Unit Price (USD)"),
        QT_TRANSLATE_NOOP("ItemsExport", "Price (USD)"),
        QT_TRANSLATE_NOOP("ItemsExport", "Note")};
    QStringList headings;
    for (const char* heading : kHeadings) headings.append(text(language, heading));
    return headings;
}

// Items and recomputed results are paired by position, so both lists must be in the same order.
// Every project item gets a row, even when the second list is shorter.
ItemsExport itemsExport(const Project& project, const QList<RecomputedItem>& items) {
    ItemsExport out;
    out.language = documentLanguage(project);
    for (qsizetype i = 0; i < project.items.size(); ++i) {
        const ProjectItem& item = project.items[i];
        ExportRow row;
        // These stored values are what remains when an item was not recomputed; its duty,
        // capacity, reserve and prices are then not filled in.
        row.name = item.name;
        row.quantity = item.quantity;
        row.path = pathCaption(item.path, out.language);
        row.model = item.model;
        row.supply = item.supply;
        row.note = item.note;
        const RecomputedItem* recomputed = i < items.size() ? &items[i] : nullptr;
        // A result is used only if it has no error and carries prepared data, which is
        // dereferenced below.
        if (recomputed && recomputed->error.isEmpty() && recomputed->prepared) {
            const QuotationLine line =
                quotationLine(item.name, item.quantity, dutyText(recomputed->report),
                              *recomputed->prepared, item.ownPrice.has_value(), QLocale::c());
            // The recomputed model replaces the stored one, while the supply stays as stored.
            row.model = line.model;
            row.duty = line.duty;
            row.capacity = line.capacityValue;
            row.reserve = line.reserve;
            row.ownPrice = line.ownPrice ? line.ownPriceText : QString();
            // Prices are taken over only without an own price, since writers show the own text in
            // the unit price column instead.
            if (!line.ownPrice) {
                row.unitPrice = line.unitPrice;
                row.linePrice = line.linePrice();
            }
        }
        out.rows.append(row);
    }
    // The total comes from the project and the recomputed items, not from adding up the rows.
    out.total = projectTotal(project, items);
    return out;
}

QByteArray itemsCsv(const ItemsExport& items) {
    QByteArray csv = csvLine(exportHeadings(items.language));
    for (const ExportRow& row : items.rows) csv += csvLine(rowTexts(row));
    // The total line has as many cells as the others, which keeps the columns aligned: nine commas
    // stand between the caption and the amount, and one more follows for the empty note.
    QStringList total(ColumnCount);
    total[Name] = totalCaption(items.language);
    total[LinePrice] = money(toCents(items.total));
    csv += csvLine(total);
    return csv;
}

// Returns empty bytes on any failure that is checked here; the temporary folder and its contents
// go away on every return.
QByteArray itemsXlsx(const ItemsExport& items) {
    // libxlsxwriter writes to a file of its own; the bytes then go through the one writer.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("items.xlsx")));
    // Without this check the calls below would go through null pointers.
    if (!xlsx().loaded)
        return {};
    lxw_workbook_options options{};
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    // The library's own temporary files are directed into the same folder. The option is declared
    // as a non-const pointer, hence the cast.
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* book = xlsx().workbook_new_opt(path.constData(), &options);
    if (!book)
        return {};
    const QByteArray sheetName =
        text(items.language, QT_TRANSLATE_NOOP("ItemsExport", "Items")).toUtf8();
    lxw_worksheet* worksheet = xlsx().workbook_add_worksheet(book, sheetName.constData());
    Sheet sheet(book, worksheet);
    const QStringList headings = exportHeadings(items.language);
    for (int column = 0; column < ColumnCount; ++column)
        sheet.text(0, column, headings[column], true);
    // Row 0 holds the headings. After the loop the counter stands on the row below the last item,
    // where the total goes: with three items that is row 4.
    int line = 1;
    for (const ExportRow& row : items.rows) writeRow(sheet, line++, row);
    sheet.text(line, Name, totalCaption(items.language), true);
    sheet.amount(line, LinePrice, toCents(items.total), true);
    sheet.fitColumns();
    // Keeps the heading row in view while scrolling; no column is frozen.
    xlsx().worksheet_freeze_panes(worksheet, 1, 0);
    // Closing is what writes the file, and it frees the workbook even when it reports an error, so
    // nothing is left to release.
    if (xlsx().workbook_close(book) != LXW_NO_ERROR)
        return {};
    QFile file(folder.filePath(QStringLiteral("items.xlsx")));
    // The bytes are read in full here because the folder is deleted when the function returns.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeItems(const QString& file, const ItemsExport& items) {
    // The ending is compared without regard to case, so LIST.XLSX is a spreadsheet too; any other
    // name gets CSV.
    const bool xlsx = file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
    const QByteArray bytes = xlsx ? itemsXlsx(items) : itemsCsv(items);
    // CSV has at least its heading and total lines, so empty bytes can only come from the
    // spreadsheet. Returning here leaves an existing target file untouched.
    if (bytes.isEmpty())
        return QCoreApplication::translate("ItemsExport", "the spreadsheet could not be made");
    return writeFileWhole(file, bytes);
}

}  // namespace tav::project
