#pragma once

#include <QString>
#include <QStringList>

// Reads a PDF back with the poppler tools, as a user's PDF viewer would see it.
namespace tav::test {

// The tool's standard output; fails the current test when the tool cannot run.
QString runPdfTool(const QString& tool, const QStringList& arguments);

// The page text in layout mode.
QString pdfText(const QString& fileName);

// The text without the creation date and time, for comparing two prints of one sheet.
QString pdfTextWithoutDateAndTime(const QString& fileName, const QStringList& dateAndTime);

// The document title from the PDF's information.
QString pdfTitle(const QString& fileName);

// The number of pictures embedded in the PDF.
int pdfImageCount(const QString& fileName);

}  // namespace tav::test
