#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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

// The product database of the build (the sample catalogue).
QString sampleDatabase();

}  // namespace tav::test
