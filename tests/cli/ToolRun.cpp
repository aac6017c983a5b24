/*
 * Starts the command-line tool as a child process and collects its exit code, both output streams
 * and the elapsed time for the tests to check. Both ways of running it set the environment before
 * the start, close the child's standard input, wait with a time limit and then gather the result
 * in one shared step. One feeds input and repeats a run spoilt by the sanitizer; the other adds
 * variables, an output file, limits or a signal, and runs once.
 */
#include "ToolRun.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace tav::test {

// Output that is not a JSON object gives an empty object, so a test sees missing keys and no parse
// error.
QJsonObject ToolRun::json() const {
    return QJsonDocument::fromJson(out).object();
}

// The empty piece after the last newline is skipped. A line that does not parse still adds an
// empty object, so indexes keep matching the written lines.
QList<QJsonObject> ToolRun::jsonLines() const {
    QList<QJsonObject> objects;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty())
            objects.append(QJsonDocument::fromJson(line).object());
    }
    return objects;
}

namespace {

void prepare(QProcess& process, const QString& lang,
             const QList<QPair<QString, QString>>& variables = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LC_ALL"), lang);
    // Inserted last, so a given variable can replace even LANG or LC_ALL.
    for (const auto& [name, value] : variables) env.insert(name, value);
    process.setProcessEnvironment(env);
}

ToolRun finished(QProcess& process, const QElapsedTimer& timer) {
    ToolRun run;
    run.milliseconds = timer.elapsed();
    // A crashed or killed child has no meaningful exit code; -1 stands for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace

namespace {

ToolRun runOnce(const QStringList& arguments, const QString& lang, const QByteArray& input) {
    QProcess process;
    prepare(process, lang);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TAV_CLI_PATH), arguments);
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void.
    EXPECT_TRUE(process.waitForStarted(60000));
    process.write(input);
    // Gives the child end of file; a tool reading standard input to its end would otherwise wait
    // until the time limit.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(u' ').left(200).toStdString();
    return finished(process, timer);
}

// The leak check of the sanitizer build now and then ends a program that has run threads with a
// crash of its own tracer ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal
// error"): a fault of the sanitizer's runtime, not of the program, which such a run makes again.
bool sanitizerTracerFailed(const ToolRun& run) {
    return run.err.contains("LeakSanitizer has encountered a fatal error");
}

}  // namespace

ToolRun runTool(const QStringList& arguments, const QString& lang, const QByteArray& input) {
    ToolRun run = runOnce(arguments, lang, input);
    // At most three runs in all; the last one is returned even if the tracer failed again.
    for (int again = 0; again < 2 && sanitizerTracerFailed(run); ++again)
        run = runOnce(arguments, lang, input);
    return run;
}

ToolRun runTool(const ToolStart& start, const QStringList& arguments, const QString& lang) {
    QProcess process;
    prepare(process, lang, start.environment);
    if (!start.standardOutputFile.isEmpty())
        process.setStandardOutputFile(start.standardOutputFile, start.appendToStandardOutputFile
                                                                    ? QIODevice::Append
                                                                    : QIODevice::Truncate);
    const qint64 fileSizeLimit = start.fileSizeLimit;
    // The modifier runs in the child between fork and exec, so the limits bind the tool and not
    // the test program.
    process.setChildProcessModifier([fileSizeLimit] {
        const rlimit noCore{0, 0};  // a signal that dumps core leaves no core file behind
        ::setrlimit(RLIMIT_CORE, &noCore);
        // A negative limit keeps the inherited one, while 0 is a real limit. Writing past it
        // raises SIGXFSZ, one of the signals that dump core.
        if (fileSizeLimit >= 0) {
            const rlimit size{static_cast<rlim_t>(fileSizeLimit),
                              static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
    });
    QElapsedTimer timer;
    timer.start();
    process.start(start.program.isEmpty() ? QStringLiteral(TAV_CLI_PATH) : start.program,
                  arguments);
    EXPECT_TRUE(process.waitForStarted(60000));
    process.closeWriteChannel();
    bool signalled = !start.signalWhen;
    // While a signal is pending, the wait is cut into 5 ms slices so that the condition is polled;
    // afterwards one long wait is enough. A child that ends first gets no signal.
    while (!process.waitForFinished(signalled ? 120000 : 5) && timer.elapsed() < 120000) {
        if (!signalled && start.signalWhen()) {
            ::kill(static_cast<pid_t>(process.processId()), start.signal);
            signalled = true;
        }
    }
    EXPECT_EQ(process.state(), QProcess::NotRunning)
        << arguments.join(u' ').left(200).toStdString();
    return finished(process, timer);
}

QString sampleDatabase() {
    return QDir(programFolder()).filePath(QStringLiteral("TAV1.db"));
}

}  // namespace tav::test
