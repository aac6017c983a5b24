/*
 * Runs the command-line tool: takes the arguments and two output devices and returns the exit
 * status. run settles the language and the command, parsing the line up to three times, and hands
 * the parser to the function of that command. check and build send rows through the same checks
 * into a ProblemReport, build also into a scratch database; diff and export read finished
 * databases. Failures travel as exceptions to runCatalogueTool, which turns the tool's own kinds
 * into a message and a status. The program's language is shared state, set during a run and put
 * back after it.
 */
#include "CatalogueTool.h"

#include "CatalogueCheck.h"
#include "CatalogueDatabase.h"
#include "CatalogueDiff.h"
#include "CatalogueExport.h"
#include "DatabaseSettings.h"
#include "FileTarget.h"
#include "Language.h"
#include "ProtectedFiles.h"
#include "SafeFileWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringBuilder>

#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace tav::catalogue {

namespace {

// The tool's help, messages and reports, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CatalogueTool)
};

// These words are what the user types, so they are not translated. The usage lines and help texts
// spell them out again and have to follow a change here.
const QString kProgram = QStringLiteral("tav-catalogue");
const QString kCheck = QStringLiteral("check");
const QString kBuild = QStringLiteral("build");
const QString kDiff = QStringLiteral("diff");
const QString kExport = QStringLiteral("export");
const QString kHelp = QStringLiteral("help");

// A wrong command line. It does not derive from CatalogueError, so that runCatalogueTool can tell
// it apart, add the usage line and return kUsage.
class UsageError final : public std::runtime_error {
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// A file that cannot be read or written.
class FileError final : public CatalogueError {
public:
    using CatalogueError::CatalogueError;
};

// Output that does not reach its file (a full disk, a closed pipe) ends the run with the
// system's reason: a report cut short must never pass for a complete one.
void write(QIODevice& device, const QByteArray& bytes) {
    // A short count is a failure too, not only the -1 of a device that refuses the write.
    if (device.write(bytes) != bytes.size())
        throw FileError(Texts::tr("the output could not be written: %1").arg(device.errorString()));
}

void write(QIODevice& device, const QString& text) {
    write(device, text.toUtf8());
}

// A target that is never written: refused before anything is opened for writing.
void refuseProtected(const ProtectedFiles& files, const QString& option, const QString& target) {
    // An empty message means that the target may be written; any other text is the reason shown to
    // the user.
    if (const QString message = refusal(files, option, target); !message.isEmpty())
        throw UsageError(message);
}

// The last word of a failed run; where even that cannot be written, the exit status says it.
void reportFailure(QIODevice& err, const QString& text) {
    // Goes straight to the device and ignores the result. The checked write above could throw, and
    // this runs inside the handlers of runCatalogueTool, where nothing would catch it.
    err.write((kProgram % QStringLiteral(": ") % text % u'\n').toUtf8());
}

QString usageLine(const QString& command) {
    if (command == kCheck)
        return Texts::tr(
            "Usage: tav-catalogue check [--evaporators E.csv] [--condensers C.csv] "
            "[--pictures DIR] [FILE.db]");
    if (command == kBuild)
        return Texts::tr(
            "Usage: tav-catalogue build --evaporators E.csv --condensers C.csv -o FILE.db "
            "[--pictures DIR]");
    if (command == kDiff)
        return Texts::tr("Usage: tav-catalogue diff OLD.db NEW.db [--json]");
    if (command == kExport)
        return Texts::tr("Usage: tav-catalogue export FILE.db DIR");
    // Reached for an empty or unknown command, which is how usageHint asks for the general line.
    return Texts::tr("Usage: tav-catalogue COMMAND [options]");
}

// The options by their names; their help is made when a parser takes them (withHelp), in the
// language of that moment.
const QCommandLineOption kEvaporators(QStringLiteral("evaporators"), QString(),
                                      QStringLiteral("E.csv"));
const QCommandLineOption kCondensers(QStringLiteral("condensers"), QString(),
                                     QStringLiteral("C.csv"));
const QCommandLineOption kPictures(QStringLiteral("pictures"), QString(), QStringLiteral("DIR"));
const QCommandLineOption kOutput(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                 QString(), QStringLiteral("FILE.db"));
const QCommandLineOption kJson(QStringLiteral("json"), QString());
const QCommandLineOption kLanguage(QStringLiteral("language"), QString(), QStringLiteral("CODE"));

QCommandLineOption withHelp(const QCommandLineOption& option) {
    // The last name is the long one: kOutput has "o" and "output", while the others have a single
    // name that is both first and last. That is why the comparison for kOutput below takes its
    // last name. An option that no branch knows keeps an empty description.
    const QString name = option.names().constLast();
    QCommandLineOption described = option;
    if (name == kEvaporators.names().constFirst())
        described.setDescription(Texts::tr("The unit coolers (table Evaporator)."));
    else if (name == kCondensers.names().constFirst())
        described.setDescription(Texts::tr("The condensers (table Condenser)."));
    else if (name == kPictures.names().constFirst())
        described.setDescription(
            Texts::tr("Also check that the picture the picture rules choose for each model is in "
                      "this picture folder (the PICTURE folder beside the program)."));
    else if (name == kOutput.names().constLast())
        described.setDescription(Texts::tr("The database file to write."));
    else if (name == kJson.names().constFirst())
        described.setDescription(Texts::tr("Print the differences as one JSON object."));
    else if (name == kLanguage.names().constFirst())
        described.setDescription(
            Texts::tr("The language of the reports and messages: %1. Default: the "
                      "environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English for JSON "
                      "output.")
                .arg(languageCodes().join(QStringLiteral(", "))));
    return described;
}

// The language of the run: the one --language names; else English where the run writes JSON for
// scripts to read (diff --json) rather than only its help; else the environment's. A code that
// names no language is a usage error, told in the language the run would have had.
void speakTheRunsLanguage(const QCommandLineParser& parser, bool writesJson) {
    // run calls this twice, and each call starts from the default again, so the second result does
    // not depend on what the first one set.
    setProgramLanguage(writesJson ? Language::English : languageOfEnvironment());
    if (!parser.isSet(kLanguage))
        return;
    const QString code = parser.value(kLanguage);
    // Only an exact code is taken.
    if (const std::optional<Language> language = languageOfExactCode(code)) {
        setProgramLanguage(*language);
        return;
    }
    throw UsageError(Texts::tr("--language \"%1\" is not offered; choose one of: %2")
                         .arg(code, languageCodes().join(QStringLiteral(", "))));
}

// Sets the program's language back when the run ends: the tests run the tool in their process.
class RunLanguage final {
public:
    RunLanguage() : m_before(programLanguage()) {}
    ~RunLanguage() { setProgramLanguage(m_before); }
    Q_DISABLE_COPY_MOVE(RunLanguage)

private:
    Language m_before;
};

struct CommandText {
    QString description;
    QStringList arguments;  // name, then its description
};

// The exit statuses in these texts are written by hand and have to be kept in step with what the
// run functions return. build takes its files as options, so its list of arguments is empty.
CommandText commandText(const QString& command) {
    if (command == kCheck)
        return {
            Texts::tr("Checks CSV files (a header of column names, \",\" or \";\" between cells,\n"
                      "UTF-8) or a database file and reports every problem as\n"
                      "\"file:line: column: what is wrong\", the header being line 1 (for a\n"
                      "database, \"file:table:line\", the line its row has in the export).\n"
                      "Exit status 0 no problem, 1 problems found, 2 usage error, 3 a file\n"
                      "cannot be read."),
            {QStringLiteral("FILE.db"), Texts::tr("A product database to check.")}};
    if (command == kBuild)
        return {
            Texts::tr("Checks both CSV files, then writes the product database: the schema and\n"
                      "indexes the programs read, the rows in the files' order, the same bytes\n"
                      "for the same files. The file is written whole or not at all: on a problem\n"
                      "nothing is written and an existing file stays as it was.\n"
                      "Exit status 0 built, 1 problems found, 2 usage error, 3 a file cannot be\n"
                      "read or written."),
            {}};
    if (command == kDiff)
        return {
            Texts::tr("Shows the rows (a model with its power supply) added and removed, and for\n"
                      "each row in both the columns that changed: was, now, and the change in\n"
                      "percent for numbers; sorted by model, then a summary line.\n"
                      "Exit status 0 no differences, 1 differences, 2 usage error, 3 a file\n"
                      "cannot be read."),
            {QStringLiteral("OLD.db"), Texts::tr("The database before."), QStringLiteral("NEW.db"),
             Texts::tr("The database after.")}};
    if (command == kExport)
        return {
            Texts::tr("Writes one CSV file per table, Evaporator.csv and Condenser.csv, into DIR\n"
                      "(made when missing): every column and row as stored. \"build\" turns them\n"
                      "back into a database with the same rows and values.\n"
                      "Exit status 0 written, 2 usage error, 3 a file cannot be read or written."),
            {QStringLiteral("FILE.db"), Texts::tr("The product database."), QStringLiteral("DIR"),
             Texts::tr("The folder for the CSV files.")}};
    // Nothing for a word that is no command.
    return {};
}

// Serves both run and commandHelp, so the help of a command lists the options the command accepts.
// For a word it does not know, "help" among them, it returns false and leaves the parser as it
// was. export has no options of its own and only gets its arguments described.
bool addCommandOptions(QCommandLineParser& parser, const QString& command) {
    if (command == kCheck)
        parser.addOptions({withHelp(kEvaporators), withHelp(kCondensers), withHelp(kPictures)});
    else if (command == kBuild)
        parser.addOptions({withHelp(kEvaporators), withHelp(kCondensers), withHelp(kOutput),
                           withHelp(kPictures)});
    else if (command == kDiff)
        parser.addOption(withHelp(kJson));
    else if (command != kExport)
        return false;
    const CommandText text = commandText(command);
    parser.setApplicationDescription(text.description);
    // Goes in steps of two, a name and then its description: for diff the pairs are entries 0 and
    // 1, then 2 and 3. The bound skips a name that has no description after it.
    for (qsizetype i = 0; i + 1 < text.arguments.size(); i += 2)
        parser.addPositionalArgument(text.arguments[i], text.arguments[i + 1]);
    return true;
}

// Opened before any file is read, so that a file that cannot be read ends the run before a
// problem is reported.
std::unique_ptr<QFile> openedFile(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    // A folder is asked for first, so that it gets a plain message whatever the system answers
    // when a folder is opened as a file.
    if (QFileInfo(path).isDir() || !file->open(QIODevice::ReadOnly))
        throw FileError(Texts::tr("%1 cannot be read: %2")
                            .arg(path, QFileInfo(path).isDir() ? Texts::tr("it is a folder")
                                                               : file->errorString()));
    return file;
}

// The positional arguments after the command, exactly `count` of them (`what` names them).
QStringList operands(const QCommandLineParser& parser, qsizetype count, const QString& command,
                     const QString& what) {
    QStringList positional = parser.positionalArguments();
    // The first positional argument is the command word itself: "diff OLD.db NEW.db" has three, of
    // which two are counted.
    positional.removeFirst();
    if (positional.size() != count)
        throw UsageError(Texts::tr("%1 takes %2").arg(command, what));
    return positional;
}

struct CsvSource {
    Table table;
    // As the user gave it; the problems found in the file are reported under this path.
    QString path;
    std::unique_ptr<QFile> file;
};

// The CSV files the options name, unit coolers first, each opened.
std::vector<CsvSource> csvSources(const QCommandLineParser& parser) {
    std::vector<CsvSource> sources;
    // Walks a fixed list, so the order of the options on the command line does not change the
    // order of the report or of the rows built.
    for (const auto& [table, option] :
         {std::pair{Table::Evaporator, &kEvaporators}, std::pair{Table::Condenser, &kCondensers}}) {
        // Stops with a FileError at the first file that cannot be opened; the ones opened before
        // it are closed as the vector goes.
        if (parser.isSet(*option))
            sources.push_back({table, parser.value(*option), openedFile(parser.value(*option))});
    }
    return sources;
}

// The problems printed as they are found, table after table, and counted with the rows.
class ProblemReport final {
public:
    explicit ProblemReport(QIODevice& out) : m_out(out) {}

    void add(const std::vector<Problem>& problems) {
        // Nothing is kept but the count, so a file with very many problems costs no more memory
        // than one with few. An empty list, as a row without problems gives, changes nothing.
        for (const Problem& problem : problems) write(m_out, problem.text() + u'\n');
        m_problems += problems.size();
    }
    void countRow() { ++m_rows; }
    // The count only grows, so once this is false it stays false for the rest of the run, across
    // both tables.
    bool clean() const { return m_problems == 0; }

    // The summary on standard error: the exit status kFound after problems, else kClean.
    int finish(QIODevice& err, const QString& after) const {
        // Silent when there is nothing to report: runCheck then writes a line of its own, and
        // runBuild says nothing.
        if (clean())
            return kClean;
        // With 3 problems in 120 rows this reads "tav-catalogue: 3 problems in 120 rows", followed
        // by `after`, which runBuild uses to say that nothing was written.
        write(err, Texts::tr("%1: %2 %3 in %4 rows%5\n")
                       .arg(kProgram)
                       .arg(m_problems)
                       .arg(m_problems == 1 ? Texts::tr("problem") : Texts::tr("problems"))
                       .arg(m_rows)
                       .arg(after));
        return kFound;
    }
    size_t rows() const { return m_rows; }

private:
    QIODevice& m_out;
    size_t m_problems = 0;
    size_t m_rows = 0;
};

// Reads and checks a table row by row; while the run has found no problem, each row also goes to
// the scratch database.
template <class Reader>
void streamTable(Reader& reader, const QString& where, Table table, const QString& pictures,
                 ProblemReport& report, DatabaseScratch* scratch) {
    // Comes before the rows, so a problem in the header already keeps every row out of the scratch
    // database.
    report.add(reader.headerProblems());
    RowChecks checks(table, where, reader.present(), pictures);
    // Comes once for each table and before its first row; a table without rows is added as well.
    if (scratch)
        scratch->addTable(table);
    // The reader and the checks put what they find on a row into the same list, which is printed
    // and then emptied for the next row.
    std::vector<Problem> problems;
    while (const std::optional<CatalogueRow> row = reader.next(problems)) {
        checks.check(*row, problems);
        report.add(problems);
        report.countRow();
        problems.clear();
        // After the first problem in either table no more rows are stored, because the build can
        // no longer succeed. Reading and checking go on, so that one run shows the problems of all
        // rows and not just the first.
        if (scratch && report.clean())
            scratch->insert(*row);
    }
}

void streamCsvTable(const CsvSource& source, const QString& pictures, ProblemReport& report,
                    DatabaseScratch* scratch) {
    CsvTableReader reader(source.table, *source.file, source.path);
    streamTable(reader, source.path, source.table, pictures, report, scratch);
}

int runCheck(const QCommandLineParser& parser, QIODevice& out, QIODevice& err) {
    QStringList positional = parser.positionalArguments();
    positional.removeFirst();
    if (positional.size() > 1)
        throw UsageError(Texts::tr("check takes one database file at most"));
    // --pictures alone is not enough, since it only adds a check to the rows of a file or
    // database.
    if (positional.isEmpty() && !parser.isSet(kEvaporators) && !parser.isSet(kCondensers))
        throw UsageError(Texts::tr("check needs --evaporators, --condensers or a database file"));
    const QString pictures = parser.value(kPictures);
    const std::vector<CsvSource> sources = csvSources(parser);
    // Opened together with the CSV files, ahead of the first check. It stays open to the end
    // because the table readers below work on it.
    const std::unique_ptr<ProductDatabase> database =
        positional.isEmpty() ? nullptr : openProductDatabase(positional.front());
    ProblemReport report(out);
    // check builds nothing, so there is no scratch database to fill. The CSV files and the
    // database share one report, and the counts in the summary cover both.
    for (const CsvSource& source : sources) streamCsvTable(source, pictures, report, nullptr);
    if (database) {
        for (const Table table : allTables()) {
            DatabaseTableReader reader(table, *database, positional.front());
            streamTable(reader, reader.where(), table, pictures, report, nullptr);
        }
    }
    const int status = report.finish(err, QString());
    // The summaries go to the error device, which leaves the output device with the problem lines
    // and nothing else.
    if (status == kClean)
        write(err, Texts::tr("%1: no problems in %2 rows\n").arg(kProgram).arg(report.rows()));
    return status;
}

// The scratch database goes beside a file the build replaces or makes, on the same disk.
QString scratchFolder(const QString& output) {
    const FileTarget target(output);
    if (target.kind() == FileTarget::Kind::File || target.kind() == FileTarget::Kind::New)
        return QFileInfo(output).path();
    return QDir::tempPath();
}

// The database is made in the writer's finished file beside the target, which is then put in
// place by a rename. Where that file cannot be made or opened (standard output, a pipe, a folder
// that takes no new file), it is made in a scratch file and copied through a writer opened at the
// end, which then says why the target cannot be written, as it would have anyway.
class BuiltDatabase final {
public:
    explicit BuiltDatabase(const QString& output) : m_output(output), m_writer(output) {
        // The first way: the engine works directly on the file that commit() later renames. If the
        // file cannot be opened, or the engine reports a failure on it, the second way below is
        // taken.
        if (m_writer.openFinishedFile()) {
            m_scratch.emplace(DatabaseScratch::NamedFile{m_writer.finishedFileName()});
            if (m_scratch->failure().isEmpty())
                return;
            // The engine lets go of the file before the writer discards it, the same order in
            // which the members are destroyed.
            m_scratch.reset();
            m_writer.discard();
        }
        // A failure of this scratch database is not looked at here; putInPlace reports it.
        m_scratch.emplace(scratchFolder(output));
        m_copied = true;
    }
    Q_DISABLE_COPY_MOVE(BuiltDatabase)

    DatabaseScratch& scratch() { return *m_scratch; }

    void putInPlace() {
        // Must come before failure() is read and before the file is renamed or copied, as the
        // database has to be complete by then. The constructor uses failure() only to choose
        // between the two ways; here it ends the build.
        m_scratch->finish();
        if (!m_scratch->failure().isEmpty())
            throw failed(m_scratch->failure());
        if (!m_copied) {
            if (!m_writer.commit())
                throw failed(m_writer.errorString());
            return;
        }
        // A new writer on the same target: m_writer was either never opened or has been discarded.
        SafeFileWriter writer(m_output);
        if (!writer.open())
            throw failed(writer.errorString());
        // commit() runs only after the copy has gone through whole. When a step fails and the
        // writer has no error of its own, it was the reading of the scratch database that failed,
        // and the message says so.
        if (!m_scratch->copyTo(
                [&writer](const QByteArray& piece) { return writer.write(piece); }) ||
            !writer.commit())
            throw failed(writer.errorString().isEmpty()
                             ? Texts::tr("the built database cannot be read back")
                             : writer.errorString());
    }

private:
    FileError failed(const QString& reason) const {
        return FileError(Texts::tr("%1 cannot be written: %2").arg(m_output, reason));
    }

    QString m_output;
    SafeFileWriter m_writer;  // declared before the scratch: removes its file after the engine
    std::optional<DatabaseScratch> m_scratch;
    bool m_copied = false;
};

int runBuild(const QCommandLineParser& parser, QIODevice& out, QIODevice& err) {
    // Called for its check alone: any argument besides the command is a usage error.
    operands(parser, 0, kBuild, Texts::tr("its files as options only"));
    if (!parser.isSet(kEvaporators) || !parser.isSet(kCondensers) || !parser.isSet(kOutput))
        throw UsageError(Texts::tr("build needs --evaporators, --condensers and -o"));
    const QString output = parser.value(kOutput);
    // An option given with an empty value counts as set, so the empty name is tested separately.
    if (output.isEmpty())
        throw UsageError(Texts::tr("-o needs a file name"));
    // The targets are checked ahead of BuiltDatabase, whose constructor may already make a file.
    // The input files join the list so that a build cannot replace the CSV file it reads from.
    ProtectedFiles files = protectedFiles(databaseSettings::location());
    for (const QCommandLineOption* input : {&kEvaporators, &kCondensers})
        files.add(parser.value(*input), Texts::tr("an input file of this build"));
    refuseProtected(files, QStringLiteral("-o"), output);
    const std::vector<CsvSource> sources = csvSources(parser);
    // Made after the inputs have been opened, so an input that cannot be read ends the run before
    // the tool makes a file beside the target.
    BuiltDatabase built(output);
    ProblemReport report(out);
    for (const CsvSource& source : sources)
        streamCsvTable(source, parser.value(kPictures), report, &built.scratch());
    // Leaving here destroys `built` without putInPlace, and with that the unfinished database is
    // dropped and the target is not replaced.
    if (report.finish(err, Texts::tr("; nothing was written to %1").arg(output)) == kFound)
        return kFound;
    built.putInPlace();
    return kClean;
}

int runDiff(const QCommandLineParser& parser, QIODevice& out) {
    const QStringList files =
        operands(parser, 2, kDiff, Texts::tr("two database files, OLD.db and NEW.db"));
    const auto before = openProductDatabase(files[0]);
    const auto after = openProductDatabase(files[1]);
    // The callback returns nothing because the checked write throws when a piece does not get
    // through, which ends the comparison. Both databases are passed by reference and stay open
    // until it is done.
    const bool differ =
        writeDiff({*before, files[0]}, {*after, files[1]},
                  parser.isSet(kJson) ? DiffFormat::Json : DiffFormat::Text, QLocale(),
                  [&out](const QByteArray& piece) { write(out, piece); });
    return differ ? kFound : kClean;
}

// The name of a file in the folder as given: QDir would clean "L/.." away as text, while the
// system follows the link first.
QString inFolder(const QString& folder, const QString& name) {
    // "out" and "out/" both give "out/Evaporator.csv".
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// Both files are written and on the disk before either replaces its target, so that a failure
// leaves the old pair as it was.
void writeTogether(const QString& folder, std::vector<std::pair<QString, StoredRows>>& tables) {
    // A list because its elements stay where they are as more are added, so a writer need not be
    // movable.
    std::list<SafeFileWriter> writers;
    const auto failed = [&folder](const QString& name, const SafeFileWriter& writer) {
        return FileError(Texts::tr("%1 cannot be written: %2")
                             .arg(inFolder(folder, name), writer.errorString()));
    };
    for (auto& [name, rows] : tables) {
        SafeFileWriter& writer = writers.emplace_back(inFolder(folder, name));
        // The steps run in this order and stop at the first that fails, whose reason the writer
        // holds. A query that fails in between throws past this code, still ahead of the first
        // commit.
        if (!writer.open() ||
            !writeTableCsv(rows,
                           [&writer](const QByteArray& bytes) { return writer.write(bytes); }) ||
            !writer.finish())
            throw failed(name, writer);
    }
    // The writers were added in the order of the tables, so walking both in step pairs each name
    // with its own file.
    auto writer = writers.begin();
    for (const auto& table : tables) {
        if (!writer->commit())
            throw failed(table.first, *writer);
        ++writer;
    }
}

int runExport(const QCommandLineParser& parser) {
    const QStringList operandList =
        operands(parser, 2, kExport, Texts::tr("a database file and a folder"));
    const auto database = openProductDatabase(operandList[0]);
    std::vector<std::pair<QString, StoredRows>> tables;
    for (const Table table : allTables()) {
        std::optional<StoredRows> rows = StoredRows::of(*database, table);
        // Both tables are looked up before the folder is made, so a database that lacks one does
        // not leave an empty folder behind.
        if (!rows)
            throw FileError(Texts::tr("%1 has no table %2").arg(operandList[0], tableName(table)));
        tables.emplace_back(csvFileName(table), std::move(*rows));
    }
    const QString folder = operandList[1];
    ProtectedFiles protectedTargets = protectedFiles(databaseSettings::location());
    protectedTargets.add(operandList[0], Texts::tr("the database being exported"));
    // Both targets are checked before either is written; the exported database is on the list as
    // well.
    for (const auto& table : tables)
        refuseProtected(protectedTargets, kExport, inFolder(folder, table.first));
    std::error_code error;
    // Makes missing parent folders too. This form reports through `error` instead of throwing, and
    // a folder that is already there is no error.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    // Asks the system again, which also catches a path that exists but is not a folder.
    if (error || !QFileInfo(folder).isDir())
        throw FileError(Texts::tr("the folder %1 cannot be made").arg(folder));
    writeTogether(folder, tables);
    return kClean;
}

int runHelp(const QStringList& positional, QIODevice& out) {
    // Entry 0 is the word "help" and entry 1 the topic, so entry 2 is the first one too many.
    if (positional.size() > 2)
        throw UsageError(Texts::tr("unexpected argument \"%1\"").arg(positional[2]));
    // Gives an empty text when there is no topic, and the general overview is shown.
    const QString topic = positional.value(1);
    if (topic.isEmpty()) {
        write(out, overviewText());
        return kClean;
    }
    const QString help = commandHelp(topic);
    if (help.isEmpty())
        throw UsageError(Texts::tr("there is no command \"%1\"").arg(topic));
    write(out, help);
    return kClean;
}

// `command` is handed back through the reference even when this throws: runCatalogueTool needs it
// in its handler to choose the usage line.
int run(const QStringList& arguments, QString& command, QIODevice& out, QIODevice& err) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, build, diff, export or help"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(withHelp(kLanguage));
    parser.parse(arguments);  // the command's options are not known yet
    command = parser.positionalArguments().value(0);
    const bool onlyHelp = command == kHelp || parser.isSet(help);
    // The parser does not know --json yet, so it is looked for in the plain arguments. Help is
    // never JSON, which is why a request for it keeps the language of the environment.
    speakTheRunsLanguage(
        parser, !onlyHelp && command == kDiff && arguments.contains(QStringLiteral("--json")));
    // Again, now that Qt's messages of a wrong command line speak the run's language.
    const bool known = parser.parse(arguments);
    if (command.isEmpty()) {
        // Only the program's name was given. The overview then goes to the error device with the
        // status of a usage error, while asking for it with --help below is a success.
        if (arguments.size() <= 1) {
            write(err, overviewText());
            return kUsage;
        }
        if (!known)
            throw UsageError(parser.errorText());
        if (parser.isSet(version)) {
            write(out, kProgram % u' ' % QCoreApplication::applicationVersion() % u'\n');
            return kClean;
        }
        // What is left is a valid line without a command, such as --help or --language by itself.
        write(out, overviewText());
        return kClean;
    }
    if (command == kHelp)
        return runHelp(parser.positionalArguments(), out);
    // Drops the general "command" argument, so that only the arguments of the chosen command are
    // described from here on.
    parser.clearPositionalArguments();
    if (!addCommandOptions(parser, command)) {
        const QString unknown = command;
        // Left empty, the command leads usageHint to the list of commands; the copy keeps the word
        // for the message.
        command.clear();
        throw UsageError(Texts::tr("there is no command \"%1\"; the commands are check, "
                                   "build, diff, export and help")
                             .arg(unknown));
    }
    // With a command given, an option that does not belong to it or lacks its value becomes an
    // error only here, since the earlier parses could not know the command's options.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // The command's own parse has the last word on --language and --json.
    speakTheRunsLanguage(parser, !parser.isSet(help) && command == kDiff && parser.isSet(kJson));
    // Comes after the parse, so a wrong option is reported even when help is asked for as well.
    if (parser.isSet(help)) {
        write(out, commandHelp(command));
        return kClean;
    }
    if (command == kCheck)
        return runCheck(parser, out, err);
    if (command == kBuild)
        return runBuild(parser, out, err);
    if (command == kDiff)
        return runDiff(parser, out);
    // addCommandOptions has refused every other word, so this can only be export.
    return runExport(parser);
}

QString usageHint(const QString& command) {
    // An empty help text marks a word that has no options to list, and the hint then points to the
    // list of commands.
    if (!commandHelp(command).isEmpty())
        return Texts::tr("%1; \"tav-catalogue help %2\" lists the options.")
            .arg(usageLine(command), command);
    return Texts::tr("%1; \"tav-catalogue --help\" lists the commands.").arg(usageLine(QString()));
}

}  // namespace

// Laid out by hand, unlike the text of commandHelp, so a new command, option or exit status has to
// be written in here too.
QString overviewText() {
    return Texts::tr(
               "Usage: tav-catalogue COMMAND [options]\n"
               "Checks, builds, compares and exports the product database (TAV1.db), kept as\n"
               "one CSV file per table the way a spreadsheet writes them.\n"
               "\n"
               "Commands:\n"
               "  check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]\n"
               "                        Report every problem of the CSV files or the database.\n"
               "  build --evaporators E.csv --condensers C.csv -o FILE.db\n"
               "                        Check the CSV files, then write the database whole;\n"
               "                        on a problem nothing is written.\n"
               "  diff OLD.db NEW.db [--json]\n"
               "                        Show the models added, removed and changed.\n"
               "  export FILE.db DIR    Write Evaporator.csv and Condenser.csv into DIR.\n"
               "  help [COMMAND]        Show this overview, or a command's options.\n"
               "\n"
               "Options:\n"
               "  -h, --help            Show this overview.\n"
               "  -v, --version         Show the version.\n"
               "      --language CODE   The language of the reports and messages: %1.\n"
               "                        Default: the environment's; English for JSON output.\n"
               "\n"
               "Problems are reported one a line as \"file:line: column: what is wrong\", the\n"
               "header being line 1. Numbers in the files take \".\" or \",\" as the decimal\n"
               "separator, without digit grouping, whatever the regional settings.\n"
               "Exit status: 0 clean, or no differences (diff); 1 problems found (nothing\n"
               "built), or differences (diff); 2 usage error; 3 a file cannot be read or\n"
               "written.\n")
        .arg(languageCodes().join(QStringLiteral(", ")));
}

QString commandHelp(const QString& command) {
    // A parser of its own, so that the help can be made without the arguments of a run.
    QCommandLineParser parser;
    parser.addHelpOption();
    if (!addCommandOptions(parser, command))
        return {};
    parser.addOption(withHelp(kLanguage));
    QString text = parser.helpText();
    // The parser's text starts with a usage line it makes up itself. Everything up to the first
    // line break is exchanged for the tool's own line, and the break stays.
    text.replace(0, text.indexOf(u'\n'), usageLine(command));
    return text;
}

int runCatalogueTool(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    // Declared outside the try block, so the old language comes back only after the handlers below
    // have made their messages in the language of the run.
    const RunLanguage language;
    QString command;
    try {
        return run(arguments, command, out, err);
    } catch (const UsageError& error) {
        // Two lines: what is wrong, then the usage line of the command, or the general one when
        // none was recognised.
        reportFailure(err, error.text() % u'\n' % usageHint(command));
        return kUsage;
    } catch (const CatalogueError& error) {
        // FileError, BuildError and DiffError arrive here through their base class. ProductDbError
        // has a handler of its own with the same status.
        reportFailure(err, error.text());
        return kFileError;
    } catch (const ProductDbError& error) {
        reportFailure(err, error.text());
        return kFileError;
    }
}

}  // namespace tav::catalogue
