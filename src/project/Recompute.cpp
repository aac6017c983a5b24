#include "Project.h"

#include "ProgramFolder.h"
#include "ReportRecord.h"

#include <QLocale>

#include <optional>

namespace tav::project {

namespace {

// Makes the named regional format the default for its lifetime (nothing for an empty name).
class RegionalFormatScope {
public:
    explicit RegionalFormatScope(const QString& name) {
        if (!name.isEmpty() && name != QLocale().name()) {
            m_previous = QLocale();
            QLocale::setDefault(QLocale(name));
        }
    }
    ~RegionalFormatScope() {
        if (m_previous)
            QLocale::setDefault(*m_previous);
    }
    RegionalFormatScope(const RegionalFormatScope&) = delete;
    RegionalFormatScope& operator=(const RegionalFormatScope&) = delete;

private:
    std::optional<QLocale> m_previous;
};

const QString kSelect = QStringLiteral("select");
const QString kRow = QStringLiteral("row");

// The column of the list that shows each row's power supply.
qsizetype supplyColumn(const QStringList& columns) {
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (columns[c].compare(u"Power Supply", Qt::CaseInsensitive) == 0 ||
            columns[c].compare(u"FanCurrent", Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString supplyOf(const cli::ListReport& list, qsizetype row) {
    const qsizetype column = supplyColumn(list.columns);
    return column < 0 ? QString() : list.rows.cell(row, column);
}

// The list's row of this model and supply (model codes compare as the lookups do, without
// regard to case); -1 when the list has none.
qsizetype rowOf(const cli::ListReport& list, const QString& model, const QString& supply) {
    for (qsizetype row = 0; row < list.rows.size(); ++row) {
        if (list.rows.cell(row, 0).compare(model, Qt::CaseInsensitive) == 0 &&
            supplyOf(list, row) == supply)
            return row;
    }
    return -1;
}

QString messagesOf(const cli::SelectionReport& report) {
    QStringList texts = report.messages;
    if (!report.ended.isEmpty())
        texts.append(report.ended);
    texts.removeDuplicates();
    return texts.join(u' ');
}

QList<ColumnChange> compare(const QJsonObject& shown, const QJsonObject& record) {
    QList<ColumnChange> changes;
    for (const ReportColumn& column : ReportRecord::columns()) {
        const QString name = QString::fromLatin1(column.name);
        // A column missing from the stored record counts as an empty one.
        const QJsonValue was = shown.contains(name) ? shown.value(name) : QJsonValue::Null;
        const QJsonValue now = record.contains(name) ? record.value(name) : QJsonValue::Null;
        if (was != now)
            changes.append({name, was, now});
    }
    return changes;
}

QString sheetError(const ProjectItem& item, const cli::SelectionReport& report) {
    if (report.datasheet && report.sheetInputs && report.list)
        return {};
    const QString why = messagesOf(report);
    return QStringLiteral("The data sheet of %1 no longer opens")
               .arg(cli::quotedValue(item.model)) +
           (why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
}

// Runs the duty with SELECT, on the row of the item's model and supply.
QString runOnRow(const ProjectItem& item, cli::DatabaseSession& database,
                 cli::SelectionReport& report) {
    cli::Duty duty = dutyOf(item);
    duty.values.insert(kSelect, QStringLiteral("1"));
    report = cli::runDuty(duty, database);
    if (item.inputs.contains(QStringLiteral("model")))
        return sheetError(item, report);  // single-unit mode: the sheet shows the inputs' supply
    if (!report.list) {
        const QString why = messagesOf(report);
        return QStringLiteral("The duty no longer reaches a selection list") +
               (why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
    }
    const qsizetype row = rowOf(*report.list, item.model, item.supply);
    if (row < 0) {
        return QStringLiteral("The duty no longer lists %1 with the supply %2.")
            .arg(cli::quotedValue(item.model), cli::quotedValue(item.supply));
    }
    if (row != report.list->current) {
        duty.values.insert(kRow, QString::number(row));
        report = cli::runDuty(duty, database);
    }
    return sheetError(item, report);
}

}  // namespace

cli::Duty dutyOf(const ProjectItem& item) {
    cli::Duty duty;
    duty.path = item.path;
    for (auto it = item.inputs.begin(); it != item.inputs.end(); ++it) {
        if (cli::isFlag(it.key()) && it.value() != u"1")
            continue;  // a switch that is off is an option not given
        duty.values.insert(it.key(), it.value());
    }
    return duty;
}

ProjectDetails detailsOf(const ProjectItem& item, const Project& project) {
    ProjectDetails details;
    details.txtpro = project.project;
    details.txtcus = project.customer;
    details.txtExtra = project.extra;
    if (item.discount)
        details.txtDiscount = *item.discount;
    if (item.ownPrice) {
        details.OptNotShowPrice = true;
        details.TxtPrice = *item.ownPrice;
    }
    return details;
}

ProjectItem itemFromRun(const QString& name, int quantity, const cli::Duty& duty,
                        const cli::SelectionReport& report, const ProjectDetails& details) {
    ProjectItem item;
    item.name = name;
    item.quantity = quantity;
    item.path = duty.path;
    for (const QString& option : cli::dutyOptionNames(duty.path)) {
        if (option == kSelect || option == kRow)
            continue;
        if (cli::isFlag(option))
            item.inputs.insert(option,
                               duty.has(option) ? QStringLiteral("1") : QStringLiteral("0"));
        else if (duty.has(option))
            item.inputs.insert(option, duty.values.value(option));
    }
    if (report.list && report.list->current >= 0) {
        item.model = report.list->pdf;
        item.supply = supplyOf(*report.list, report.list->current);
    }
    // The supply the sheet printed: in single-unit mode the input screen's, whichever list row
    // is current.
    const QJsonValue printedSupply =
        report.printed ? (*report.printed)[QStringLiteral("record")][QStringLiteral("current")]
                       : QJsonValue();
    if (printedSupply.isString() && !printedSupply.toString().isEmpty())
        item.supply = printedSupply.toString();
    if (details.OptNotShowPrice)
        item.ownPrice = details.TxtPrice;
    else if (!details.txtDiscount.isEmpty() && details.txtDiscount != u"0")
        item.discount = details.txtDiscount;
    if (report.printed)
        item.shown = report.printed->value(QStringLiteral("record")).toObject();
    item.locale = QLocale().name();
    return item;
}

RecomputedItem recomputeItem(const ProjectItem& item, const Project& project,
                             cli::DatabaseSession& database, const QDateTime& now) {
    // The inputs are read and the record printed in the item's own regional format, so a
    // project opened under another one reads "7,5" as typed and compares like with like.
    const RegionalFormatScope regionalFormat(item.locale);
    RecomputedItem result;
    try {
        result.error = runOnRow(item, database, result.report);
        if (!result.error.isEmpty())
            return result;
        cli::SelectionReport& report = result.report;
        const ReportInputs inputs =
            reportInputs(*report.sheetInputs, *report.datasheet, report.rsSheet, report.list->pic,
                         detailsOf(item, project));
        result.prepared = prepareReport(inputs, now, programFolder::path());
        report.printed = reportJson(*result.prepared);
        result.changed =
            compare(item.shown, report.printed->value(QStringLiteral("record")).toObject());
    } catch (const cli::UsageError& error) {
        result.error = error.text();
    } catch (const DiscountError& error) {
        result.error = error.message();
    }
    return result;
}

bool isUnchanged(const RecomputedItem& item) {
    return item.error.isEmpty() && item.changed.isEmpty();
}

std::optional<Currency> unitPrice(const ProjectItem& item, const RecomputedItem& recomputed) {
    if (!recomputed.error.isEmpty() || !recomputed.prepared)
        return std::nullopt;
    return quotationLine(item.name, item.quantity, QString(), *recomputed.prepared,
                         item.ownPrice.has_value())
        .unitPrice;
}

Currency projectTotal(const Project& project, const QList<RecomputedItem>& items) {
    return quotationOf(project, items, QDate()).total();
}

QString dutyText(const cli::SelectionReport& report) {
    if (!report.sheetInputs)
        return {};
    const sheet::SheetInputs& in = *report.sheetInputs;
    const bool condenser = report.path == u"condenser";
    return QStringLiteral("%1 kW, %2 / %3 °C")
        .arg(in.capacity, condenser ? in.condensing : in.evaporating,
             condenser ? in.ambient : in.airInlet);
}

Quotation quotationOf(const Project& project, const QList<RecomputedItem>& items,
                      const QDate& date) {
    Quotation quotation;
    quotation.project = project.project;
    quotation.customer = project.customer;
    quotation.extra = project.extra;
    quotation.date = date;
    for (qsizetype i = 0; i < project.items.size() && i < items.size(); ++i) {
        const ProjectItem& item = project.items[i];
        if (!items[i].error.isEmpty() || !items[i].prepared)
            continue;
        quotation.lines.append(quotationLine(item.name, item.quantity, dutyText(items[i].report),
                                             *items[i].prepared, item.ownPrice.has_value()));
        quotation.sheets.append(*items[i].prepared);
    }
    return quotation;
}

}  // namespace tav::project
