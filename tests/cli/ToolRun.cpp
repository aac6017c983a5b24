#include "ToolRun.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace tav::test {

QJsonObject ToolRun::json() const {
    return QJsonDocument::fromJson(out).object();
}

QList<QJsonObject> ToolRun::jsonLines() const {
    QList<QJsonObject> objects;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty())
            objects.append(QJsonDocument::fromJson(line).object());
    }
    return objects;
}

ToolRun runTool(const QStringList& arguments, const QString& lang, const QByteArray& input) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LC_ALL"), lang);
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TAV_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(60000));
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(u' ').left(200).toStdString();
    ToolRun run;
    run.milliseconds = timer.elapsed();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString sampleDatabase() {
    return QDir(programFolder()).filePath(QStringLiteral("TAV1.db"));
}

}  // namespace tav::test
