// tav-cli: the selection of the desktop program from the command line.
//
//   tav-cli evaporator [options]
//   tav-cli condenser  [options]
//   tav-cli batch FILE [options]
//   tav-cli project FILE [options]
//   tav-cli help [COMMAND]
//
// It runs the same Calculate, selection query and picture rules as the screens, so both always
// agree. Exit status: 0 when Calculate handed over (also to an empty list), 1 when it stayed on
// the input screen, 2 for a usage error, 3 when the product database cannot be opened or read,
// 4 when the data sheet was to be printed but nothing was printed, or an output (standard
// output, the summary) could not be written.

#include "Batch.h"
#include "CommandLine.h"
#include "CommandRun.h"
#include "Duty.h"
#include "OutputTargets.h"
#include "PdfModule.h"
#include "ProductDatabase.h"
#include "ProgramStart.h"
#include "ProjectCommand.h"
#include "ReportRun.h"
#include "SelectionReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

enum ExitStatus { kHandedOver = 0, kStayed = 1, kUsage = 2, kDatabase = 3, kNotPrinted = 4 };

using tav::cli::UsageError;

// The tool's own messages, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const QString kHelp = QStringLiteral("help");

// Why the PDF writer could not be loaded; nothing when it was, or was not needed.
std::optional<QString> pdfModuleFailure;
const QString kBatch = QStringLiteral("batch");
const QString kProject = QStringLiteral("project");

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

bool hasProjectTexts(const QCommandLineParser& parser) {
    for (const QString& option :
         {QStringLiteral("project"), QStringLiteral("customer"), QStringLiteral("extra")})
        if (parser.isSet(option))
            return true;
    return false;
}

// The project texts printed on every sheet of a batch.
tav::ProjectDetails projectTexts(const QCommandLineParser& parser) {
    const auto text = [&parser](const QString& option) {
        const QString value = parser.value(option);
        tav::cli::requireBoxCapacity(QStringLiteral("--") + option, value);
        return value;
    };
    tav::ProjectDetails texts;
    texts.txtpro = text(QStringLiteral("project"));
    texts.txtcus = text(QStringLiteral("customer"));
    texts.txtExtra = text(QStringLiteral("extra"));
    return texts;
}

bool helpAsked(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

void requirePositionals(const QCommandLineParser& parser, qsizetype count) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > count)
        throw UsageError(
            Texts::tr("unexpected argument %1").arg(tav::cli::quotedValue(positional[count])));
}

// The file --chart names, refused when it is one that is never written; none without --chart.
std::optional<QString> chartOption(const QCommandLineParser& parser, const QString& database) {
    if (!parser.isSet(QStringLiteral("chart")))
        return std::nullopt;
    const QString file = parser.value(QStringLiteral("chart"));
    if (file.isEmpty())
        throw UsageError(Texts::tr("--chart needs a file name"));
    tav::cli::refuseProtected(tav::cli::protectedFiles(database), QStringLiteral("--chart"), file);
    return file;
}

int runSingle(const QCommandLineParser& parser, const QString& path) {
    requirePositionals(parser, 1);
    const tav::cli::PrintOptions printing = tav::cli::printOptions(parser);
    if (printing.requested && !parser.isSet(QStringLiteral("select")) &&
        !parser.isSet(QStringLiteral("model")))
        throw UsageError(
            Texts::tr("--pdf and the project and price options print the data sheet: add "
                      "--select or --model"));
    const QString databaseFile = tav::cli::databaseOption(parser);
    if (printing.pdf) {
        tav::cli::refuseProtected(tav::cli::protectedFiles(databaseFile), QStringLiteral("--pdf"),
                                  *printing.pdf);
    }
    const std::optional<QString> chart = chartOption(parser, databaseFile);
    tav::cli::DatabaseSession database(databaseFile);
    tav::cli::SelectionReport report =
        tav::cli::runDuty(tav::cli::dutyFromCommandLine(parser, path), database);
    tav::cli::PrintOutcome printed;
    if (printing.requested && report.datasheet)
        printed = tav::cli::printDataSheet(report, printing, QDateTime::currentDateTime());
    const QString chartFailure = chart ? tav::cli::writeListChart(report, *chart) : QString();
    if (parser.isSet(QStringLiteral("json"))) {
        tav::cli::writeJson(report, stdout);
        tav::cli::flushStandardOutput(stdout, stderr);
        // The text output has them among the messages.
        for (const QString& failure : {printed.writeFailure, chartFailure})
            if (!failure.isEmpty())
                print(stderr, QStringLiteral("tav-cli: %1\n").arg(failure));
    } else {
        print(stderr, tav::cli::messagesText(report));
        tav::cli::writeText(report, stdout);
        tav::cli::flushStandardOutput(stdout, stderr);
    }
    if (report.handover == QLatin1String("none"))
        return kStayed;
    const bool notPrinted = (printing.requested && !printed.printed) || !chartFailure.isEmpty();
    return notPrinted ? kNotPrinted : kHandedOver;
}

int runBatch(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        throw UsageError(Texts::tr("batch needs the CSV file (\"-\" for standard input)"));
    requirePositionals(parser, 2);
    tav::cli::BatchOptions options;
    options.file = positional[1];
    options.summaryFile = parser.value(QStringLiteral("summary"));
    if (parser.isSet(QStringLiteral("summary")) && options.summaryFile.isEmpty())
        throw UsageError(Texts::tr("--summary needs a file name"));
    options.database = tav::cli::databaseOption(parser);
    options.select = parser.isSet(QStringLiteral("select"));
    options.pdfDir = parser.value(QStringLiteral("pdf-dir"));
    options.chartDir = parser.value(QStringLiteral("chart-dir"));
    if (parser.isSet(QStringLiteral("chart-dir")) && options.chartDir.isEmpty())
        throw UsageError(Texts::tr("--chart-dir needs a folder name"));
    if (parser.isSet(QStringLiteral("pdf-dir")) && (options.pdfDir.isEmpty() || !options.select))
        throw UsageError(Texts::tr("--pdf-dir needs a folder name and --select"));
    options.jobs = tav::cli::defaultJobs();
    if (parser.isSet(QStringLiteral("jobs"))) {
        const QString jobs = parser.value(QStringLiteral("jobs"));
        bool whole = false;
        options.jobs = jobs.trimmed().toInt(&whole);
        if (!whole || options.jobs < 1 || options.jobs > tav::cli::kMostJobs)
            throw UsageError(Texts::tr("--jobs %1 is not a whole number from 1 to %2")
                                 .arg(tav::cli::quotedValue(jobs))
                                 .arg(tav::cli::kMostJobs));
    }
    const QString projectOut = parser.value(QStringLiteral("project-out"));
    if (parser.isSet(QStringLiteral("project-out")) && (projectOut.isEmpty() || !options.select))
        throw UsageError(Texts::tr("--project-out needs a file name and --select"));
    options.project = projectTexts(parser);
    options.project.language = tav::programLanguage();
    if (parser.isSet(QStringLiteral("discount")))
        options.project.txtDiscount = parser.value(QStringLiteral("discount"));
    if (projectOut.isEmpty() && options.pdfDir.isEmpty() && hasProjectTexts(parser))
        throw UsageError(Texts::tr(
            "--project, --customer and --extra are printed with --project-out or --pdf-dir"));
    if (projectOut.isEmpty() && options.pdfDir.isEmpty() &&
        parser.isSet(QStringLiteral("discount")))
        throw UsageError(Texts::tr("--discount is printed with --project-out or --pdf-dir"));
    if (projectOut.isEmpty())
        return tav::cli::runBatch(options, stdout, stderr);

    tav::cli::refuseProtected(tav::cli::protectedFiles(options.database, options.file),
                              QStringLiteral("--project-out"), projectOut);
    tav::project::BatchProject project(projectOut, options.project);
    options.onSheet = [&project](const tav::cli::BatchSheet& sheet) { project.add(sheet); };
    const int status = tav::cli::runBatch(options, stdout, stderr);
    if (const QString failure = project.save(options.database); !failure.isEmpty()) {
        print(stderr, QStringLiteral("tav-cli: %1\n").arg(failure));
        return status == kUsage ? kUsage : kNotPrinted;
    }
    return status;
}

int runProject(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        throw UsageError(Texts::tr("project needs the project file"));
    requirePositionals(parser, 2);
    tav::project::ProjectCommandOptions options;
    options.file = positional[1];
    options.database = tav::cli::databaseOption(parser);
    options.json = parser.isSet(QStringLiteral("json"));
    options.language = tav::cli::chosenLanguage(parser);
    const auto fileOption = [&parser](const char* name) -> std::optional<QString> {
        const QString option = QLatin1String(name);
        if (!parser.isSet(option))
            return std::nullopt;
        const QString file = parser.value(option);
        if (file.isEmpty())
            throw UsageError(Texts::tr("--%1 needs a file name").arg(option));
        return file;
    };
    options.pdf = fileOption("pdf");
    options.xlsx = fileOption("xlsx");
    options.csv = fileOption("csv");
    return tav::project::runProjectCommand(options, stdout, stderr);
}

// "tav-cli help" and "tav-cli help COMMAND".
int runHelp(const QStringList& positional) {
    if (positional.size() > 2)
        throw UsageError(
            Texts::tr("unexpected argument %1").arg(tav::cli::quotedValue(positional[2])));
    const QString topic = positional.value(1);
    if (topic.isEmpty()) {
        print(stdout, tav::cli::overviewText());
        return kHandedOver;
    }
    QCommandLineParser probe;
    if (!tav::cli::addCommandOptions(probe, topic))
        throw UsageError(Texts::tr("there is no command %1").arg(tav::cli::quotedValue(topic)));
    print(stdout, tav::cli::commandHelp(topic));
    return kHandedOver;
}

// The translations are loaded only when the language changes: loading them again for the second
// parse was most of the start of a run in German.
void speak(tav::Language language) {
    if (language != tav::programLanguage())
        tav::setProgramLanguage(language);
}

// The language of the run: the one --language names; else English where the run writes JSON for
// scripts to read (--json, the batch's lines) rather than only its help; else the environment's.
// A code that names no language is a usage error, told in the language the run would have had.
void speakTheRunsLanguage(const QCommandLineParser& parser, bool writesJson) {
    speak(writesJson ? tav::Language::English : tav::languageOfEnvironment());
    if (const std::optional<tav::Language> chosen = tav::cli::chosenLanguage(parser))
        speak(*chosen);
}

// The subcommand pattern of QCommandLineParser: a first parse finds the command, whose options
// are then added for the second parse.
int run(const QStringList& arguments, QString& command) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("evaporator, condenser, batch, project or help"));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(tav::cli::languageOption());
    parser.parse(arguments);  // the command's options are not known yet
    command = parser.positionalArguments().value(0);
    const bool onlyHelp = command == kHelp || helpAsked(parser);
    speakTheRunsLanguage(
        parser, !onlyHelp && (command == kBatch || arguments.contains(QStringLiteral("--json"))));
    if (pdfModuleFailure) {
        print(stderr,
              Texts::tr("tav-cli: the PDF writer cannot be loaded: %1\n").arg(*pdfModuleFailure));
    }
    // Again, now that Qt's messages of a wrong command line speak the run's language.
    const bool known = parser.parse(arguments);

    if (command.isEmpty()) {
        if (arguments.size() <= 1) {
            print(stderr, tav::cli::overviewText());
            return kUsage;
        }
        if (!known)
            throw UsageError(parser.errorText());
        if (parser.isSet(version)) {
            print(stdout,
                  QStringLiteral("tav-cli %1\n").arg(QCoreApplication::applicationVersion()));
            return kHandedOver;
        }
        print(stdout, tav::cli::overviewText());  // --help or --help-all
        return kHandedOver;
    }
    if (command == kHelp)
        return runHelp(parser.positionalArguments());

    parser.clearPositionalArguments();
    if (!tav::cli::addCommandOptions(parser, command)) {
        const QString unknown = command;
        command.clear();
        throw UsageError(Texts::tr("there is no command %1; the commands are evaporator, "
                                   "condenser, batch, project and help")
                             .arg(tav::cli::quotedValue(unknown)));
    }
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // The command's own parse has the last word on --language and --json.
    speakTheRunsLanguage(
        parser, !helpAsked(parser) &&
                    (command == kBatch || parser.optionNames().contains(QStringLiteral("json"))));
    if (helpAsked(parser)) {
        print(stdout, tav::cli::commandHelp(command));
        return kHandedOver;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("tav-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return kHandedOver;
    }
    if (command == kBatch)
        return runBatch(parser);
    if (command == kProject)
        return runProject(parser);
    return runSingle(parser, command);
}

QString usageHint(const QString& command) {
    QCommandLineParser probe;
    if (!command.isEmpty() && command != kHelp && tav::cli::addCommandOptions(probe, command)) {
        return Texts::tr("%1; \"tav-cli help %2\" lists the options.")
            .arg(tav::cli::usageLine(command), command);
    }
    return Texts::tr("%1; \"tav-cli --help\" lists the commands.")
        .arg(tav::cli::usageLine(QString()));
}

// A PDF needs fonts, which need Qt Gui and the (offscreen) window system, from the PDF module;
// everything else runs without them.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (tav::cli::asksForPdf(arguments)) {
        // Qt would abort on a window system it cannot load; a bad -platform is a usage error.
        if (const std::optional<QString> unavailable =
                tav::programStart::unavailableWindowSystem(argc, argv)) {
            print(stderr, QStringLiteral("tav-cli: %1\n").arg(*unavailable));
            return nullptr;
        }
        if (std::unique_ptr<QCoreApplication> app = tav::cli::makePdfApplication(argc, argv))
            return app;
        // The run goes on; each PDF it was to write is reported as not written. The message
        // waits for the run's language.
        pdfModuleFailure = tav::cli::pdfModuleError();
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// A failed write of standard output (a full disk, /dev/full) makes a run that would have
// succeeded fail; the message has been given where it failed.
int withStandardOutputChecked(int status) {
    if (tav::cli::flushStandardOutput(stdout, stderr))
        return status;
    return status == kHandedOver || status == kStayed ? kNotPrinted : status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = tav::programStart::startApplication(
        [&argc, argv] { return makeApplication(argc, argv); }, QStringLiteral(TAV_VERSION));
    if (!app)
        return kUsage;
    QString command;
    try {
        return withStandardOutputChecked(run(QCoreApplication::arguments(), command));
    } catch (const UsageError& error) {
        print(stderr, QStringLiteral("tav-cli: %1\n%2\n").arg(error.text(), usageHint(command)));
        return kUsage;
    } catch (const tav::ProductDbError& error) {
        print(stderr, QStringLiteral("tav-cli: %1\n").arg(error.text()));
        return kDatabase;
    }
}
