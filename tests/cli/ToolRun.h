#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Runs the built tav-cli as a user would: in its own process, under a given locale, with bytes
// on standard input.
namespace tav::test {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    qint64 milliseconds = 0;

    QJsonObject json() const;
    // Standard output read as JSON Lines, one object per line.
    QList<QJsonObject> jsonLines() const;
};

ToolRun runTool(const QStringList& arguments, const QString& lang = QStringLiteral("en_US.UTF-8"),
                const QByteArray& input = {});

// How a run starts when its arguments are not all there is to it.
struct ToolStart {
    QString program;             // a copy of the tool elsewhere; empty: the build's tav-cli
    QString standardOutputFile;  // standard output into this file (/dev/full) instead of out
    bool appendToStandardOutputFile = false;  // opened for appending, as ">>" opens it
    qint64 fileSizeLimit = -1;                // bytes, as "ulimit -f" sets it; -1: none
    // Polled while the tool runs; once it holds, the tool gets the signal (exitCode is then -1).
    std::function<bool()> signalWhen;
    int signal = 0;
    // Variables set in the tool's environment besides LANG and LC_ALL (LANGUAGE, for instance).
    QList<QPair<QString, QString>> environment;
};

ToolRun runTool(const ToolStart& start, const QStringList& arguments,
                const QString& lang = QStringLiteral("en_US.UTF-8"));

// The product database of the build (the sample catalogue).
QString sampleDatabase();

}  // namespace tav::test
