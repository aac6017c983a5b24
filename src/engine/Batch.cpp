#include "Batch.h"

#include "CommandRun.h"
#include "Cores.h"
#include "CsvReader.h"
#include "Duty.h"
#include "NumberText.h"
#include "OrderedPrints.h"
#include "OutputTargets.h"
#include "PdfModule.h"
#include "Quantity.h"
#include "ReportRun.h"
#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Batch)
};

const QString kPathColumn = QStringLiteral("path");
const QString kIdColumn = QStringLiteral("id");
const QString kQuantityColumn = QStringLiteral("quantity");
const QString kDiscountColumn = QStringLiteral("discount");
const QString kOwnPriceColumn = QStringLiteral("own-price");
const QString kNoteColumn = QStringLiteral("note");

QString shownName(const QString& file) {
    return file == QLatin1String("-") ? Texts::tr("standard input")
                                      : QDir::toNativeSeparators(file);
}

// Opens the batch file for reading as its rows are run. A pipe or a FIFO is read as it comes;
// opening a FIFO waits for its writer, as cat does.
void openBatchFile(const QString& file, QFile& in) {
    if (file == QLatin1String("-")) {
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw UsageError(Texts::tr("standard input cannot be read"));
        return;
    }
    const QFileInfo info(file);
    if (!info.exists())
        throw UsageError(Texts::tr("the batch file %1 does not exist").arg(shownName(file)));
    if (info.isDir())
        throw UsageError(
            Texts::tr("the batch file %1 is a folder, not a CSV file").arg(shownName(file)));
    in.setFileName(file);
    if (!in.open(QIODevice::ReadOnly)) {
        throw UsageError(Texts::tr("the batch file %1 cannot be read: %2")
                             .arg(shownName(file), in.errorString()));
    }
}

// Which column of the file holds what.
struct Columns {
    qsizetype count = 0;
    qsizetype path = -1;
    qsizetype id = -1;
    qsizetype quantity = -1;
    qsizetype discount = -1;  // the printed sheet's discount, as typed on the data sheet
    qsizetype ownPrice = -1;  // "Key in Your Own Price" with this text, when not empty
    qsizetype note = -1;      // the project item's note
    QList<QPair<qsizetype, QString>> options;  // column, option name
};

// A file whose header holds tabs was most likely written tab-separated.
QString tabHint(const CsvRecord& header) {
    for (const QString& cell : header.cells) {
        if (cell.contains(u'\t'))
            return Texts::tr(
                " (the cells seem to be separated by tabs; a batch file separates "
                "them by \",\" or \";\")");
    }
    return {};
}

Columns readHeader(const CsvRecord& header) {
    if (!header.fault.isEmpty())
        throw UsageError(header.fault);
    Columns columns;
    columns.count = header.cells.size();
    const QStringList known = allDutyOptionNames();
    QStringList seen;
    for (qsizetype i = 0; i < header.cells.size(); ++i) {
        const QString name = header.cells[i].trimmed();
        if (seen.contains(name))
            throw UsageError(Texts::tr("the column %1 appears twice").arg(quotedValue(name)));
        seen.append(name);
        if (name == kPathColumn) {
            columns.path = i;
        } else if (name == kIdColumn) {
            columns.id = i;
        } else if (name == kQuantityColumn) {
            columns.quantity = i;
        } else if (name == kDiscountColumn) {
            columns.discount = i;
        } else if (name == kOwnPriceColumn) {
            columns.ownPrice = i;
        } else if (name == kNoteColumn) {
            columns.note = i;
        } else if (known.contains(name)) {
            columns.options.append({i, name});
        } else {
            throw UsageError(Texts::tr("unknown column %1; the columns are path, id, "
                                       "quantity, discount, own-price, note, %2")
                                 .arg(quotedValue(name), known.join(QStringLiteral(", "))));
        }
    }
    if (columns.path < 0)
        throw UsageError(
            Texts::tr("the header has no column \"path\" (evaporator or "
                      "condenser)"));
    return columns;
}

// A check box of the input screen in a cell: 1 or 0, yes or no, true or false.
bool switchCell(const QString& option, const QString& text) {
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("1") || value == QLatin1String("yes") ||
        value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("0") || value == QLatin1String("no") ||
        value == QLatin1String("false"))
        return false;
    throw UsageError(Texts::tr("%1 %2 is not a switch; write 1 or 0 (yes or no)")
                         .arg(option, quotedValue(text)));
}

Duty dutyOf(const CsvRecord& record, const Columns& columns) {
    if (!record.fault.isEmpty())
        throw UsageError(record.fault);
    if (record.cells.size() > columns.count) {
        throw UsageError(Texts::tr("the row has %1 cells, the header %2")
                             .arg(record.cells.size())
                             .arg(columns.count));
    }
    if (columns.id >= 0 && record.cells.value(columns.id).size() > kBoxCapacity) {
        throw UsageError(Texts::tr("the id %1 is longer than %2 characters")
                             .arg(quotedValue(record.cells.value(columns.id)))
                             .arg(kBoxCapacity));
    }
    Duty duty;
    duty.path = record.cells.value(columns.path).trimmed();
    if (!isPath(duty.path)) {
        throw UsageError(Texts::tr("the path %1 is neither evaporator nor condenser")
                             .arg(quotedValue(duty.path)));
    }
    const QStringList own = dutyOptionNames(duty.path);
    for (const auto& [column, option] : columns.options) {
        const QString text = record.cells.value(column);
        if (text.isEmpty())
            continue;
        if (!own.contains(option)) {
            throw UsageError(
                Texts::tr("%1 is not an option of the %2 path").arg(option, duty.path));
        }
        requireBoxCapacity(QStringLiteral("--") + option, text);
        if (!isFlag(option))
            duty.values.insert(option, text);
        else if (switchCell(option, text))
            duty.values.insert(option, QStringLiteral("1"));
    }
    return duty;
}

// The quantity cell: a whole number from 1 to 99,999, as on the desktop; empty (or no such
// column) is 1.
// The printed sheet's project details of a row: the batch's, with the row's own discount or own
// price where its cells have one.
ProjectDetails detailsOf(const CsvRecord& record, const Columns& columns,
                         const ProjectDetails& batch) {
    ProjectDetails details = batch;
    const auto cell = [&record](qsizetype column, const char* option) {
        const QString text = column >= 0 ? record.cells.value(column) : QString();
        requireBoxCapacity(QLatin1String(option), text);
        return text;
    };
    if (const QString discount = cell(columns.discount, "discount"); !discount.trimmed().isEmpty())
        details.txtDiscount = discount;
    if (const QString ownPrice = cell(columns.ownPrice, "own-price"); !ownPrice.isEmpty()) {
        details.OptNotShowPrice = true;
        details.TxtPrice = ownPrice;
    }
    return details;
}

int quantityOf(const CsvRecord& record, const Columns& columns) {
    const QString text =
        columns.quantity >= 0 ? record.cells.value(columns.quantity).trimmed() : QString();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const int quantity = text.toInt(&ok);
    if (!ok || !isQuantity(quantity))
        throw UsageError(
            Texts::tr("the quantity %1 is not %2").arg(quotedValue(text), quantityRule()));
    return quantity;
}

void writeLine(std::FILE* stream, const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream);
    std::fputc('\n', stream);
}

// The summary CSV: one line per duty, with the separator of the batch file and numbers as the
// screens show them. Each line goes to the system as it is made; the file replaces an earlier
// summary only when the batch has ended and every line was written.
class Summary final {
public:
    Summary(const QString& fileName, char separator)
        : m_fileName(fileName), m_file(fileName), m_separator(separator) {
        if (!m_file.open()) {
            throw UsageError(Texts::tr("the summary %1 cannot be written: %2")
                                 .arg(QDir::toNativeSeparators(fileName), m_file.errorString()));
        }
        write({QStringLiteral("id"), QStringLiteral("line"), QStringLiteral("path"),
               QStringLiteral("capacity"), QStringLiteral("factor"), QStringLiteral("window_min"),
               QStringLiteral("window_max"), QStringLiteral("models"), QStringLiteral("model"),
               QStringLiteral("model_capacity"), QStringLiteral("reserve"), QStringLiteral("price"),
               QStringLiteral("error")});
    }

    // Seven cells from the report, the number of models, four cells about the current model and an
    // empty error cell make up the 13.
    void add(const QString& id, int line, const SelectionReport& report) {
        QStringList cells{id,
                          QString::number(line),
                          report.path,
                          report.capacity,
                          report.factor,
                          report.windowMin,
                          report.windowMax};
        const ListReport* list = report.list ? &*report.list : nullptr;
        cells << (list ? QString::number(list->rows.size()) : QStringLiteral("0"));
        // A negative current means that no row is chosen. The model count is still written, but
        // the four cells about the model stay empty.
        if (list && list->current >= 0) {
            cells << list->pdf << list->capacityget << reserve(report.capacity, list->capacityget)
                  << price(*list);
        } else {
            cells << QString() << QString() << QString() << QString();
        }
        cells << QString();
        write(cells);
    }

    void addError(const QString& id, int line, const QString& path, const QString& error) {
        QStringList cells{id, QString::number(line), path};
        // The nine empty cells stand for capacity up to price: 3 + 9 + 1 = 13, which puts the
        // message under "error".
        for (int i = 0; i < 9; ++i) cells << QString();
        cells << error;
        write(cells);
    }

    // Empty when the whole summary is in its file, otherwise why it is not.
    QString commit() {
        if (m_file.commit())
            return {};
        return Texts::tr("the summary %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(m_fileName), m_file.errorString());
    }

private:
    // The capacity reserve in percent, formatted as the data sheet shows it.
    static QString reserve(const QString& required, const QString& capacity) {
        // Worked out from the texts in the report: 10 required and 12.5 offered give 100 * 12.5 /
        // 10 - 100 = 25, and 9 offered gives -10. The cell stays empty when either text is no
        // number or the required capacity is 0, which would divide by zero.
        const std::optional<double> requiredKw = tryStrictNumber(required);
        const std::optional<double> capacityKw = tryStrictNumber(capacity);
        if (!requiredKw || !capacityKw || *requiredKw == 0)
            return {};
        return formatNumber(100 * *capacityKw / *requiredKw - 100, QStringLiteral("##0.##"));
    }

    // The current row's price cell, as the grid shows it.
    static QString price(const ListReport& list) {
        // Finds the column by its heading, as the first one that starts with "price" in upper or
        // lower case. Without such a heading the cell is empty. The caller has already made sure
        // that there is a current row.
        for (qsizetype c = 0; c < list.columns.size(); ++c) {
            if (list.columns[c].startsWith(QStringLiteral("price"), Qt::CaseInsensitive))
                return list.rows.value(list.current).value(c);
        }
        return {};
    }

    // Each cell passes through csvCell with the same separator that joins the line, so a separator
    // inside a text does not split it. Lines are UTF-8 and end in CR LF.
    void write(const QStringList& cells) {
        QStringList quoted;
        for (const QString& cell : cells) quoted.append(csvCell(cell, m_separator));
        m_file.write(quoted.join(QLatin1Char(m_separator)).toUtf8() + "\r\n");
    }

    QString m_fileName;
    SafeFileWriter m_file;  // a failed write is kept and reported by commit()
    char m_separator;
};

// The flags are only ever set, never cleared, so one bad row marks the whole batch however many
// good ones follow.
struct Tally {
    bool usageErrors = false;
    bool notPrinted = false;  // a data sheet PDF or the summary
    // A duty ended with the handover "none".
    bool stayed = false;

    // The first flag that is set decides: 2 before 4 before 1. A batch with one faulty row and one
    // PDF that could not be written returns 2.
    int exitStatus() const { return usageErrors ? 2 : notPrinted ? 4 : stayed ? 1 : 0; }
};

void reportProblem(std::FILE* err, const QString& file, int line, const QString& problem) {
    const QString shown =
        Texts::tr("tav-cli: %1 line %2: %3\n").arg(file, QString::number(line), problem);
    std::fputs(shown.toLocal8Bit().constData(), err);
}

// The data sheet PDF of a duty: named from its id (or its line) and the model code. Any character
// but letters, digits, "-", "_" and "." becomes "_", and a leading "." too, so that a cell cannot
// lead the file out of the folder or hide it.
// A file name of the row (its id, else its line) and what follows, safe in any folder: every
// character but letters, digits, "-", "_" and "." becomes "_", and so does a leading ".".
QString rowFileName(const QString& id, int line, const QString& rest) {
    QString name = (id.isEmpty() ? QStringLiteral("line-%1").arg(line) : id) + rest;
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.'))
            c = u'_';
    }
    if (name.startsWith(u'.'))
        name[0] = u'_';
    return name;
}

QString pdfFileName(const QString& id, int line, const QString& model) {
    return rowFileName(id, line, u'_' + model) + QStringLiteral(".pdf");
}

// When the sheet did not open, both flags are false and failure is empty: runBatch then counts the
// row as not printed but writes no problem line for it.
struct FolderPrint {
    bool printed = false;
    bool refused = false;  // the file is one that is never written
    QString failure;       // why the file was refused or not written
};

// The data sheet PDF of a duty for the PDF folder, as --pdf prints it for a single run: the page
// prepared, to be painted into the file; none when the sheet did not open, the file is one that is
// never written or the page cannot be printed (the messages say why).
struct FolderPdf {
    PrintOptions printing;
    std::optional<PreparedReport> prepared;
    FolderPrint result;
};

FolderPdf prepareIntoFolder(SelectionReport& report, const BatchOptions& options,
                            const ProjectDetails& details, const ProtectedFiles& protectedFiles,
                            const QString& id, int line) {
    FolderPdf pdf;
    if (!report.datasheet || !report.list)
        return pdf;
    pdf.printing.requested = true;
    pdf.printing.project = details;
    pdf.printing.pdf = QDir(options.pdfDir).filePath(pdfFileName(id, line, report.list->pdf));
    pdf.result.failure = refusal(protectedFiles, QStringLiteral("--pdf-dir"), *pdf.printing.pdf);
    if (!pdf.result.failure.isEmpty()) {
        pdf.result.refused = true;
        report.messages.append(pdf.result.failure);
        return pdf;
    }
    pdf.prepared = preparePrint(report, pdf.printing, QDateTime::currentDateTime());
    return pdf;
}

// The duty's report once its PDF was written (writeFailure: the system's reason when it was not).
FolderPrint finishIntoFolder(SelectionReport& report, const FolderPdf& pdf,
                             const QString& writeFailure) {
    FolderPrint result = pdf.result;
    if (pdf.prepared) {
        const PrintOutcome outcome = finishPrint(report, *pdf.prepared, pdf.printing, writeFailure);
        result.printed = outcome.printed;
        result.failure = outcome.writeFailure;
    }
    return result;
}

// Draws the capacity chart of a listed duty into the chart folder. Nothing is drawn when the duty
// reached no list or the file is one that is never written; the messages say why.
FolderPrint chartIntoFolder(SelectionReport& report, const BatchOptions& options,
                            const ProtectedFiles& protectedFiles, const QString& id, int line) {
    FolderPrint result;
    if (!report.run || !report.run->hasList()) {
        result.printed = true;  // nothing to draw is nothing missing
        return result;
    }
    const QString file =
        QDir(options.chartDir).filePath(rowFileName(id, line, QString()) + QStringLiteral(".svg"));
    result.failure = refusal(protectedFiles, QStringLiteral("--chart-dir"), file);
    result.refused = !result.failure.isEmpty();
    if (result.refused)
        report.messages.append(result.failure);
    else
        result.failure = writeListChart(report, file);
    result.printed = result.failure.isEmpty();
    return result;
}

// Whether reading the input would go on at once rather than wait for its writer.
bool hasInputReady(QFile& input) {
    if (input.bytesAvailable() > 0)
        return true;
#ifdef Q_OS_UNIX
    pollfd ready{input.handle(), POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
#else
    return false;
#endif
}

// A missing column and an empty cell both give a JSON null. Its toString() is an empty text, which
// leaves the summary's id cell empty and makes pdfFileName use the line number.
QJsonValue idValue(const CsvRecord& record, const Columns& columns) {
    const QString id = columns.id >= 0 ? record.cells.value(columns.id) : QString();
    return id.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(id);
}

}  // namespace

int defaultJobs() {
    return std::clamp(usableCores(), 1, kMostJobs);
}

int runBatch(const BatchOptions& options, std::FILE* out, std::FILE* err) {
    const QString name = shownName(options.file);
    const ProtectedFiles protectedFiles = cli::protectedFiles(options.database, options.file);
    if (!options.summaryFile.isEmpty())
        refuseProtected(protectedFiles, QStringLiteral("--summary"), options.summaryFile);
    QFile input;
    openBatchFile(options.file, input);
    CsvReader reader(input);
    const std::optional<CsvRecord> header = reader.next();
    if (!header)
        throw UsageError(Texts::tr("the batch file %1 is empty; its first line names the "
                                   "columns")
                             .arg(name));
    Columns columns;
    try {
        columns = readHeader(*header);
    } catch (const UsageError& error) {
        throw UsageError(
            Texts::tr("%1 line %2: %3%4")
                .arg(name, QString::number(header->line), error.text(), tabHint(*header)));
    }
    std::optional<Summary> summary;
    if (!options.summaryFile.isEmpty())
        summary.emplace(options.summaryFile, reader.separator());

    if (!options.pdfDir.isEmpty() && !QDir().mkpath(options.pdfDir))
        throw UsageError(Texts::tr("the PDF folder %1 cannot be made")
                             .arg(QDir::toNativeSeparators(options.pdfDir)));
    if (!options.chartDir.isEmpty() && !QDir().mkpath(options.chartDir))
        throw UsageError(Texts::tr("the chart folder %1 cannot be made")
                             .arg(QDir::toNativeSeparators(options.chartDir)));

    DatabaseSession database(options.database);
    Tally tally;
    // The PDFs are painted on several threads; everything else of a row is done here, in the
    // rows' order, once its PDF is written.
    OrderedPrints prints(options.pdfDir.isEmpty() ? 1 : options.jobs);
    const QLocale locale;
    const auto rowError = [&](const CsvRecord& record, const QJsonValue& id,
                              const UsageError& error) {
        tally.usageErrors = true;
        const QString path = record.cells.value(columns.path).trimmed();
        QJsonObject object{{QStringLiteral("id"), id},
                           {QStringLiteral("line"), record.line},
                           {QStringLiteral("error"), error.text()}};
        if (isPath(path))
            object.insert(QStringLiteral("path"), path);
        writeLine(out, QJsonDocument(object).toJson(QJsonDocument::Compact));
        reportProblem(err, name, record.line, error.text());
        if (summary)
            summary->addError(id.toString(), record.line, isPath(path) ? path : QString(),
                              error.text());
        if (!flushStandardOutput(out, err))
            tally.notPrinted = true;
    };
    const auto finishRow = [&](const CsvRecord& record, const QJsonValue& id, const Duty& duty,
                               int quantity, const ProjectDetails& details, const QString& note,
                               SelectionReport& report, const std::optional<FolderPdf>& pdf,
                               const QString& writeFailure) {
        if (pdf) {
            const FolderPrint printed = finishIntoFolder(report, *pdf, writeFailure);
            tally.notPrinted = tally.notPrinted || !printed.printed;
            tally.usageErrors = tally.usageErrors || printed.refused;
            if (!printed.failure.isEmpty())
                reportProblem(err, name, record.line, printed.failure);
        }
        if (!options.chartDir.isEmpty()) {
            const FolderPrint chart =
                chartIntoFolder(report, options, protectedFiles, id.toString(), record.line);
            tally.notPrinted = tally.notPrinted || !chart.printed;
            tally.usageErrors = tally.usageErrors || chart.refused;
            if (!chart.failure.isEmpty())
                reportProblem(err, name, record.line, chart.failure);
        }
        if (options.onSheet && report.datasheet) {
            if (!report.printed) {
                PrintOptions printing;
                printing.project = details;
                printDataSheet(report, printing, QDateTime::currentDateTime());
            }
            if (report.printed)
                options.onSheet(
                    {id.toString(), record.line, quantity, duty, report, details, note});
        }
        writeJsonLine(report, {{QStringLiteral("id"), id}, {QStringLiteral("line"), record.line}},
                      out);
        tally.stayed = tally.stayed || report.handover == QLatin1String("none");
        if (summary)
            summary->add(id.toString(), record.line, report);
        if (!flushStandardOutput(out, err))
            tally.notPrinted = true;
    };
    try {
        for (;;) {
            // A pipe is answered row by row: what waits is written before the batch waits for
            // the writer's next row.
            if (input.isSequential() && !reader.hasReadAhead() && !hasInputReady(input))
                prints.finishAll();
            const std::optional<CsvRecord> next = reader.next();
            if (!next)
                break;
            const CsvRecord record = *next;
            const QJsonValue id = idValue(record, columns);
            try {
                auto duty = std::make_shared<Duty>(dutyOf(record, columns));
                const int quantity = quantityOf(record, columns);
                const ProjectDetails details = detailsOf(record, columns, options.project);
                const QString note =
                    columns.note >= 0 ? record.cells.value(columns.note) : QString();
                requireBoxCapacity(kNoteColumn, note);
                if (options.select)
                    duty->values.insert(QStringLiteral("select"), QStringLiteral("1"));
                auto report = std::make_shared<SelectionReport>(runDuty(*duty, database));
                auto pdf = std::make_shared<std::optional<FolderPdf>>();
                if (!options.pdfDir.isEmpty() && report->handover != QLatin1String("none"))
                    *pdf = prepareIntoFolder(*report, options, details, protectedFiles,
                                             id.toString(), record.line);
                std::function<QString()> write;
                QString file;
                if (*pdf && (*pdf)->prepared) {
                    file = *(*pdf)->printing.pdf;
                    write = [file, pdf, locale] {
                        const PreparedReport& page = *(*pdf)->prepared;
                        return writePdf(file, page.title, page.layout, page.record, locale);
                    };
                }
                const auto finish = [&, record, id, duty, quantity, details, note, report,
                                     pdf](const QString& writeFailure) {
                    try {
                        finishRow(record, id, *duty, quantity, details, note, *report, *pdf,
                                  writeFailure);
                    } catch (const UsageError& error) {
                        rowError(record, id, error);
                    }
                };
                prints.add(file, std::move(write), finish);
            } catch (const UsageError& error) {
                prints.add({}, {}, [&rowError, record, id, error](const QString&) {
                    rowError(record, id, error);
                });
            }
        }
    } catch (...) {
        prints.finishAll();  // the rows before a database error are reported whole
        throw;
    }
    prints.finishAll();
    if (summary) {
        if (const QString failure = summary->commit(); !failure.isEmpty()) {
            std::fputs(QStringLiteral("tav-cli: %1\n").arg(failure).toLocal8Bit().constData(), err);
            tally.notPrinted = true;
        }
    }
    return tally.exitStatus();
}

}  // namespace tav::cli
