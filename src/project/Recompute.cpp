/*
 * Runs stored project items through the selection engine again, compares what they print now with
 * what was stored, and builds items and quotations from such runs. Stored numbers are neutral to
 * the regional format: dutyOf() and detailsOf() convert them for the engine, storeAsPrinted()
 * converts them back. recomputeItem() joins the steps: it runs the duty on the item's row,
 * prepares and prints the sheet, and returns an error or the changed columns. unitPrice() and
 * quotationOf() then read the prepared sheet and pass over items that failed.
 */
#include "Project.h"

#include "NeutralText.h"
#include "ProgramFolder.h"
#include "ReportRecord.h"
#include "SelectionList.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace tav::project {

namespace {

// These two options steer a run and are not inputs of the item: itemFromRun() leaves them out and
// runOnRow() sets them afresh.
const QString kSelect = QStringLiteral("select");
const QString kRow = QStringLiteral("row");

struct RecomputeTexts {
    Q_DECLARE_TR_FUNCTIONS(Recompute)
};

QString messagesOf(const cli::SelectionReport& report) {
    QStringList texts = report.messages;
    if (!report.ended.isEmpty())
        texts.append(report.ended);
    // The closing text may repeat one of the messages; the first occurrence stays, in its place.
    texts.removeDuplicates();
    return texts.join(u' ');
}

// Both records in the stored form, so that numbers compare as values whichever regional format
// printed them.
QList<ColumnChange> compare(const QJsonObject& shown, const QJsonObject& record,
                            const ReportLayout& page) {
    QList<ColumnChange> changes;
    // Goes by the fixed list of report columns, so a key in either record that is not among them
    // is never reported.
    for (const ReportColumn& column : ReportRecord::columns()) {
        const QString name = QString::fromLatin1(column.name);
        // A column missing from the stored record counts as an empty one.
        const QJsonValue was = shown.contains(name) ? shown.value(name) : QJsonValue::Null;
        const QJsonValue now = record.contains(name) ? record.value(name) : QJsonValue::Null;
        // Because absent and null are the same here, a column reported as changed has a value on
        // at least one side.
        if (was != now)
            changes.append({name, columnCaption(name, page), was, now});
    }
    return changes;
}

QString sheetError(const ProjectItem& item, const cli::SelectionReport& report) {
    // All three parts are needed: recomputeItem() reads the list without testing it again, and
    // dutyText() takes its figures from the sheet inputs.
    if (report.datasheet && report.sheetInputs && report.list)
        return {};
    const QString why = messagesOf(report);
    const QString model = cli::quotedValue(item.model);
    return why.isEmpty()
               ? RecomputeTexts::tr("The data sheet of %1 no longer opens.").arg(model)
               : RecomputeTexts::tr("The data sheet of %1 no longer opens: %2").arg(model, why);
}

QString noListError(const cli::SelectionReport& report) {
    const QString why = messagesOf(report);
    return why.isEmpty()
               ? RecomputeTexts::tr("The duty no longer reaches a selection list.")
               : RecomputeTexts::tr("The duty no longer reaches a selection list: %1").arg(why);
}

QString notListedError(const ProjectItem& item) {
    return RecomputeTexts::tr("The duty no longer lists %1 with the supply %2.")
        .arg(cli::quotedValue(item.model), cli::quotedValue(item.supply));
}

// The index compares model codes in ASCII case alone; a code with any other letter is looked for
// in the whole list, where it is compared as the list compares it.
bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Runs the duty with SELECT, on the row of the item's model and supply.
QString runOnRow(const ProjectItem& item, cli::DatabaseSession& database,
                 cli::SelectionReport& report, const QLocale& locale) {
    cli::Duty duty = dutyOf(item, locale);
    duty.values.insert(kSelect, QStringLiteral("1"));
    // A stored model input means the item was made in single-unit mode, where no list row has to
    // be found.
    if (item.inputs.contains(QStringLiteral("model"))) {
        report = cli::runDuty(duty, database);
        return sheetError(item, report);  // single-unit mode: the sheet shows the inputs' supply
    }
    // Whether the row is still listed is asked of the list's rows of its model; only a sheet
    // that does not open runs the whole list, whose messages then say why.
    if (isAscii(item.model)) {
        // The quick attempt, limited to the item's own model and supply.
        report = cli::runDutyOnUnit(duty, database, {item.model, item.supply});
        if (!report.list)
            return noListError(report);
        if (report.run->list().rowOf(item.model, item.supply) < 0)
            return notListedError(item);
        // An error at this point is not returned; control falls through to the run of the whole
        // list, which replaces the report.
        if (sheetError(item, report).isEmpty())
            return {};
    }
    report = cli::runDuty(duty, database);
    if (!report.list)
        return noListError(report);
    // Looked up again, since a model code with non-ASCII letters arrives here without the check
    // above.
    const int row = report.run->list().rowOf(item.model, item.supply);
    if (row < 0)
        return notListedError(item);
    // The run opened the sheet of the current row. If that is row 0 and the item is in row 4, the
    // duty runs once more with row "4"; if they agree, the second run is spared.
    if (row != report.list->current) {
        duty.values.insert(kRow, QString::number(row));
        report = cli::runDuty(duty, database);
    }
    return sheetError(item, report);
}

}  // namespace

cli::Duty dutyOf(const ProjectItem& item, const QLocale& locale) {
    cli::Duty duty;
    duty.path = item.path;
    const QMap<QString, QString> inputs = regionalInputs(item.inputs, locale);
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        // itemFromRun() stores a switch that is off as "0", but the engine takes the mere presence
        // of an option as on, so it must be left out.
        if (cli::isFlag(it.key()) && it.value() != u"1")
            continue;  // a switch that is off is an option not given
        duty.values.insert(it.key(), it.value());
    }
    return duty;
}

// The counterpart of storeAsPrinted(): the project supplies the texts and the language, the item
// its discount or own price.
ProjectDetails detailsOf(const ProjectItem& item, const Project& project, const QLocale& locale) {
    ProjectDetails details;
    details.txtpro = project.project;
    details.txtcus = project.customer;
    details.txtExtra = project.extra;
    details.language = documentLanguage(project);
    if (item.discount)
        details.txtDiscount = regionalNumber(*item.discount, locale);
    // An own price also switches the calculated price off; storeAsPrinted() reads that switch to
    // decide which of the two to store.
    if (item.ownPrice) {
        details.OptNotShowPrice = true;
        // A number as it is typed: in the regional format, ungrouped.
        details.TxtPrice = regionalNumber(*item.ownPrice, locale);
    }
    return details;
}

void storeAsPrinted(ProjectItem& item, const QMap<QString, QString>& typedInputs,
                    const ProjectDetails& details, const QJsonObject& printedRecord,
                    const QLocale& locale) {
    item.inputs = storedInputs(typedInputs, locale);
    // Both are cleared first, so an item stored again does not keep the discount or own price of
    // its previous sheet.
    item.discount.reset();
    item.ownPrice.reset();
    const QString discount = details.txtDiscount.trimmed();
    // The own price goes first: with it set, a discount typed as well is not stored. Text that
    // cannot be read as a number is kept as typed, for either of them.
    if (details.OptNotShowPrice)
        item.ownPrice = dotNumber(details.TxtPrice, locale).value_or(details.TxtPrice);
    else if (!discount.isEmpty() && discount != u"0")
        item.discount = dotNumber(discount, locale).value_or(discount);
    item.shown = storedRecord(printedRecord, locale);
}

ProjectItem itemFromRun(const QString& name, int quantity, const cli::Duty& duty,
                        const cli::SelectionReport& report, const ProjectDetails& details,
                        const QLocale& locale) {
    ProjectItem item;
    item.name = name;
    item.quantity = quantity;
    item.path = duty.path;
    QMap<QString, QString> typed;
    // Walks all options of the path, not just those given, so that a switch left off is stored as
    // an explicit "0". Other options not given are left out.
    for (const QString& option : cli::dutyOptionNames(duty.path)) {
        if (option == kSelect || option == kRow)
            continue;
        if (cli::isFlag(option))
            typed.insert(option, duty.has(option) ? QStringLiteral("1") : QStringLiteral("0"));
        else if (duty.has(option))
            typed.insert(option, duty.values.value(option));
    }
    // A run that printed nothing gives an empty record, and the item is then stored without shown
    // values.
    const QJsonObject record =
        report.printed ? report.printed->value(QStringLiteral("record")).toObject() : QJsonObject();
    storeAsPrinted(item, typed, details, record, locale);
    // With no current row, model keeps its empty default.
    if (report.list && report.list->current >= 0) {
        item.model = report.list->pdf;
        item.supply = report.run->list().supplyOf(report.list->current);
    }
    // The supply the sheet printed: in single-unit mode the input screen's, whichever list row
    // is current.
    const QJsonValue printedSupply = record.value(QStringLiteral("current"));
    // A missing, null or empty value leaves the supply taken from the list row.
    if (printedSupply.isString() && !printedSupply.toString().isEmpty())
        item.supply = printedSupply.toString();
    return item;
}

RecomputedItem recomputeItem(const ProjectItem& item, const Project& project,
                             cli::DatabaseSession& database, const QDateTime& now) {
    // The duty reads its inputs in the current regional format (the engine's), so the stored
    // numbers are handed to it and the record is printed in that one.
    const QLocale locale;
    RecomputedItem result;
    // Usage and discount errors become the text of this item's result, so one bad item does not
    // stop a caller that goes through several. Other exceptions pass through.
    try {
        result.error = runOnRow(item, database, result.report, locale);
        // The report is already in the result, but prepared and changed stay empty, so a caller
        // must look at the error first.
        if (!result.error.isEmpty())
            return result;
        cli::SelectionReport& report = result.report;
        // An empty error guarantees that the list is there; that is why it is dereferenced without
        // a test.
        result.prepared = report.run->prepareReport(
            report.list->pic, detailsOf(item, project, locale), now, programFolder::path(), locale);
        report.printed = reportJson(*result.prepared, locale);
        // The new record is brought to the stored form before the comparison; otherwise a decimal
        // comma alone would count as a change.
        result.changed = compare(
            item.shown,
            storedRecord(report.printed->value(QStringLiteral("record")).toObject(), locale),
            result.prepared->layout);
    } catch (const cli::UsageError& error) {
        result.error = error.text();
    } catch (const DiscountError& error) {
        result.error = error.message();
    }
    return result;
}

QString captionIn(Language language, const QString& caption) {
    // The caption is the lookup key within the "DataReport1" context, so it has to be the
    // untranslated source text.
    return TextCatalog::of(language).translate("DataReport1", caption.toUtf8().constData());
}

bool isUnchanged(const RecomputedItem& item) {
    // Both tests are needed: a failed item has no changes listed either.
    return item.error.isEmpty() && item.changed.isEmpty();
}

std::optional<Currency> unitPrice(const ProjectItem& item, const RecomputedItem& recomputed) {
    // An error can also arise after the sheet was prepared, so a prepared sheet alone does not
    // prove success.
    if (!recomputed.error.isEmpty() || !recomputed.prepared)
        return std::nullopt;
    // The duty text is left empty because only the price of the line is used.
    return quotationLine(item.name, item.quantity, QString(), *recomputed.prepared,
                         item.ownPrice.has_value())
        .unitPrice;
}

Currency projectTotal(const Project& project, const QList<RecomputedItem>& items) {
    // Built through the quotation so that both totals agree; items that failed are missing from
    // it. The null date is not printed anywhere.
    return quotationOf(project, items, QDate()).total();
}

QString dutyText(const QString& capacity, const QString& temperature, const QString& other) {
    return QStringLiteral("%1 kW, %2 / %3 \u00B0C").arg(capacity, temperature, other);
}

QString dutyText(const cli::SelectionReport& report) {
    // Without an opened sheet there are no inputs to describe, and the text is empty.
    if (!report.sheetInputs)
        return {};
    const sheet::SheetInputs& in = *report.sheetInputs;
    const bool condenser = report.path == u"condenser";
    return dutyText(in.capacity, condenser ? in.condensing : in.evaporating,
                    condenser ? in.ambient : in.airInlet);
}

Quotation quotationOf(const Project& project, const QList<RecomputedItem>& items,
                      const QDate& date) {
    Quotation quotation;
    quotation.project = project.project;
    quotation.customer = project.customer;
    quotation.extra = project.extra;
    quotation.date = date;
    quotation.language = documentLanguage(project);
    // Items and results are paired by position, so both must be in the same order. With five items
    // and three results only the first three are quoted.
    for (qsizetype i = 0; i < project.items.size() && i < items.size(); ++i) {
        const ProjectItem& item = project.items[i];
        // A skipped item leaves no gap, so a line's position may differ from that of its item.
        if (!items[i].error.isEmpty() || !items[i].prepared)
            continue;
        QuotationLine line = quotationLine(item.name, item.quantity, dutyText(items[i].report),
                                           *items[i].prepared, item.ownPrice.has_value());
        line.note = item.note;
        // Line and sheet are appended together, which keeps the two lists at the same length with
        // matching positions.
        quotation.lines.append(line);
        quotation.sheets.append(*items[i].prepared);
    }
    return quotation;
}

}  // namespace tav::project
