/*
 * Runs the poppler command-line tools as child processes and turns what they print into page text,
 * a title or a picture count for the tests. The readers build an argument list and go through
 * runPdfTool, which records a test failure when the tool does not end cleanly. It still returns
 * the output it has, so a caller goes on with text that may be empty.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tav::test {

QString runPdfTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // This is false both after 30 seconds and when the tool never started, so one check covers
    // both.
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << tool.toStdString()
        << " failed (poppler-utils installed?): " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& fileName) {
    return runPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

QString pdfTextWithoutDateAndTime(const QString& fileName, const QStringList& dateAndTime) {
    QString text = pdfText(fileName);
    // Removing a part leaves a gap, which simplified() then closes.
    for (const QString& part : dateAndTime) text.remove(part);
    return text.simplified();
}

QString pdfTitle(const QString& fileName) {
    const QString info = runPdfTool(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

int pdfImageCount(const QString& fileName) {
    const QString list =
        runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fileName});
    // Two heading lines, then one line per picture.
    return static_cast<int>(list.split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

}  // namespace tav::test
