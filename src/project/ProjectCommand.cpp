#include "ProjectCommand.h"

#include "Cores.h"
#include "ItemsExport.h"
#include "NeutralText.h"
#include "NumberText.h"
#include "OutputTargets.h"
#include "ProgramFolder.h"
#include "Quotation.h"
#include "QuotationRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace tav::project {

namespace {

struct CommandTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectCommand)
};

// The bytes are written by length and not as a format, so a percent sign in an item's name or in
// an error text prints as it stands.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A changed column's value as the record beside it prints it, in the regional format.
QJsonValue printedValue(const QString& column, const QJsonValue& value) {
    // Only a string goes through the column's formatting. A null, which stands for a column that a
    // record lacks, stays a JSON null.
    return value.isString() ? QJsonValue(shownColumnText(column, value, QLocale())) : value;
}

QJsonObject itemJson(const ProjectItem& item, const RecomputedItem& recomputed) {
    QJsonArray changed;
    for (const ColumnChange& change : recomputed.changed)
        changed.append(
            QJsonObject{{QStringLiteral("column"), change.column},
                        {QStringLiteral("caption"), change.caption},
                        {QStringLiteral("was"), printedValue(change.column, change.was)},
                        {QStringLiteral("now"), printedValue(change.column, change.now)}});
    const QJsonValue report = recomputed.error.isEmpty() && recomputed.report.printed
                                  ? QJsonValue(*recomputed.report.printed)
                                  : QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("name"), item.name},
                       {QStringLiteral("quantity"), item.quantity},
                       {QStringLiteral("model"), item.model},
                       {QStringLiteral("supply"), item.supply},
                       {QStringLiteral("changed"), changed},
                       {QStringLiteral("error"), textOrNull(recomputed.error)},
                       {QStringLiteral("report"), report}};
}

QString shownValue(const QString& column, const QJsonValue& value) {
    return value.isNull() ? CommandTexts::tr("empty")
                          : cli::quotedValue(shownColumnText(column, value, QLocale()));
}

// "Freezer room 1: 2 x TAV1-045-1-34 (3Ph-400V-50Hz), unchanged"; the columns named as the
// sheet names them in the program's language.
QString itemLine(const ProjectItem& item, const RecomputedItem& recomputed) {
    const QString quantity = QString::number(item.quantity);
    if (!recomputed.error.isEmpty())
        return CommandTexts::tr("%1: %2 x %3 (%4), not recomputed: %5")
            .arg(item.name, quantity, item.model, item.supply, recomputed.error);
    if (recomputed.changed.isEmpty())
        return CommandTexts::tr("%1: %2 x %3 (%4), unchanged")
            .arg(item.name, quantity, item.model, item.supply);
    QStringList changes;
    for (const ColumnChange& change : recomputed.changed)
        changes.append(CommandTexts::tr("%1 was %2, now %3")
                           .arg(captionIn(programLanguage(), change.caption),
                                shownValue(change.column, change.was),
                                shownValue(change.column, change.now)));
    return CommandTexts::tr("%1: %2 x %3 (%4), changed: %5")
        .arg(item.name, quantity, item.model, item.supply, changes.join(QStringLiteral("; ")));
}

// The quotation of the recomputed items as a PDF; an item that could not be recomputed has no
// sheet and is left out, which err says.
bool writeQuotation(const QString& file, const Project& project, const QList<RecomputedItem>& items,
                    const QDate& date, std::FILE* err) {
    const Quotation quotation = quotationOf(project, items, date);
    const qsizetype leftOut = project.items.size() - quotation.lines.size();
    if (leftOut > 0) {
        print(err, CommandTexts::tr("tav-cli: the quotation %1 leaves out %2 item(s) that could "
                                    "not be recomputed\n")
                       .arg(QDir::toNativeSeparators(file))
                       .arg(leftOut));
    }
    const QString failure = cli::writeQuotationPdfFile(file, quotation);
    if (failure.isEmpty())
        return true;
    print(err, QStringLiteral("tav-cli: %1\n").arg(failure));
    return false;
}

// The item list as a spreadsheet or CSV file, with the figures of the recomputed items.
bool writeItemList(const QString& file, const Project& project, const QList<RecomputedItem>& items,
                   std::FILE* err) {
    const QString reason = writeItems(file, itemsExport(project, items));
    if (reason.isEmpty())
        return true;
    print(err, CommandTexts::tr("tav-cli: the item list %1 could not be written: %2\n")
                   .arg(QDir::toNativeSeparators(file), reason));
    return false;
}

// Recomputes every item, on as many threads as there are cores, each with its own connection to
// the database; the items come back in the project's order. When the database fails, the failure
// of the first item meeting it is thrown, as recomputing them one by one would throw it.
QList<RecomputedItem> recomputeItems(const Project& project, const QString& databasePath,
                                     const QDateTime& now) {
    const qsizetype count = project.items.size();
    QList<RecomputedItem> items(count);
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> failed = false;
    const auto recompute = [&] {
        cli::DatabaseSession database(databasePath);  // opened by its first query
        // An item is taken only while none has failed; every item before a failed one was taken
        // earlier and is finished, so the first failure in the order is the one thrown.
        for (qsizetype i = 0; !failed && (i = next++) < count;) {
            try {
                items[i] = recomputeItem(project.items[i], project, database, now);
            } catch (...) {
                failures[static_cast<std::size_t>(i)] = std::current_exception();
                failed = true;
            }
        }
    };
    // The program folder each sheet names, found once before the threads read it.
    programFolder::path();
    const qsizetype threads = std::min<qsizetype>(usableCores(), count);
    std::vector<std::thread> helpers;
    for (qsizetype t = 1; t < threads; ++t) helpers.emplace_back(recompute);
    recompute();
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return items;
}

}  // namespace

QJsonObject projectReportJson(const QString& file, const Project& project,
                              const QString& currentCatalogue, const QList<RecomputedItem>& items) {
    QJsonArray array;
    // Items and results are paired by index, and the loop ends with the shorter list, so an item
    // without a result does not appear in the array.
    for (qsizetype i = 0; i < project.items.size() && i < items.size(); ++i)
        array.append(itemJson(project.items[i], items[i]));
    return QJsonObject{{QStringLiteral("file"), file},
                       {QStringLiteral("catalogue"),
                        QJsonObject{{QStringLiteral("stored"), project.catalogue},
                                    {QStringLiteral("current"), textOrNull(currentCatalogue)}}},
                       {QStringLiteral("items"), array},
                       {QStringLiteral("total"), numberToText(projectTotal(project, items))}};
}

int runProjectCommand(const ProjectCommandOptions& options, std::FILE* out, std::FILE* err) {
    ProtectedFiles files = cli::protectedFiles(options.database);
    files.add(options.file, CommandTexts::tr("the project file being read"));
    for (const auto& [option, target] :
         {std::pair{"--pdf", options.pdf}, std::pair{"--xlsx", options.xlsx},
          std::pair{"--csv", options.csv}}) {
        if (target)
            cli::refuseProtected(files, QLatin1String(option), *target);
    }
    Project project;
    try {
        project = readProject(options.file);
    } catch (const ProjectFileError& error) {
        print(err, QStringLiteral("tav-cli: %1\n").arg(error.text()));
        return 2;
    }
    if (options.language)  // the documents in the language asked for, not the project's
        project.language = options.language;
    // The JSON names the catalogue's hash: only a file that is not the one the project stamped
    // is hashed, on another core while the items are recomputed.
    std::future<QString> current;
    if (options.json) {
        current = std::async(std::launch::async, [&] {
            return currentCatalogueSha256(options.database, project.catalogue,
                                          project.catalogueFile);
        });
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QList<RecomputedItem> items = recomputeItems(project, options.database, now);
    const bool allUnchanged = std::all_of(items.begin(), items.end(), isUnchanged);
    if (options.json) {
        const QJsonObject object = projectReportJson(options.file, project, current.get(), items);
        print(out, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
    } else {
        for (qsizetype i = 0; i < project.items.size(); ++i)
            print(out, itemLine(project.items[i], items[i]) + u'\n');
        // For a reader, as the cover prints it: grouped, with cents, in the regional format.
        print(out, CommandTexts::tr("Total: %1\n").arg(moneyText(projectTotal(project, items))));
    }
    bool written = !options.pdf || writeQuotation(*options.pdf, project, items, now.date(), err);
    for (const std::optional<QString>& target : {options.xlsx, options.csv}) {
        if (target)
            written = writeItemList(*target, project, items, err) && written;
    }
    if (!written)
        return 4;
    return allUnchanged ? 0 : 1;
}

// The project, customer and extra texts are copied into the project once, for its heading. The
// whole of texts is kept as well, because itemFromRun takes each item's discount or own price from
// it.
BatchProject::BatchProject(QString file, const ProjectDetails& texts)
    : m_file(std::move(file)), m_texts(texts) {
    m_project.project = texts.txtpro;
    m_project.customer = texts.txtcus;
    m_project.extra = texts.txtExtra;
}

void BatchProject::add(const cli::BatchSheet& sheet) {
    const QString name =
        sheet.id.isEmpty() ? CommandTexts::tr("Line %1").arg(sheet.line) : sheet.id;
    ProjectItem item = itemFromRun(name, sheet.quantity, sheet.duty, sheet.report, sheet.details);
    item.note = sheet.note;
    m_project.items.append(std::move(item));
}

QString BatchProject::save(const QString& databasePath) {
    // An empty project would replace the user's file with nothing of the batch's.
    if (m_project.items.isEmpty()) {
        const QString shown = QDir::toNativeSeparators(m_file);
        return QFileInfo::exists(m_file)
                   ? CommandTexts::tr(
                         "no row of the batch printed a data sheet: the project file "
                         "%1 is left as it was")
                         .arg(shown)
                   : CommandTexts::tr(
                         "no row of the batch printed a data sheet: the project file "
                         "%1 is not written")
                         .arg(shown);
    }
    stampCatalogue(m_project, databasePath);
    try {
        saveProject(m_file, m_project);
    } catch (const ProjectFileError& error) {
        return error.text();
    }
    return {};
}

}  // namespace tav::project
