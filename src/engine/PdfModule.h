#pragma once

#include <QString>

#include <memory>

class QCoreApplication;
class QLocale;

namespace tav {
struct CapacityChart;
struct Quotation;
struct ReportLayout;
class ReportRecord;
}  // namespace tav

// The PDF of the printed data sheet needs Qt Gui and its fonts, which take longer to load than a
// whole selection run without them. They live in a module beside the tool (tav-cli-pdf), which
// the tool loads only for a run that writes a PDF.
namespace tav::cli {

// The application object of a run that writes a PDF: a QGuiApplication (on the offscreen window
// system unless another is chosen), made by the module. Nothing when the module cannot be loaded;
// pdfModuleError() then says why.
std::unique_ptr<QCoreApplication> makePdfApplication(int& argc, char* argv[]);
QString pdfModuleError();

// Writes the page as a one-page PDF painted by the module, whole or not at all. Returns an empty
// text on success, otherwise why the file was not written (the system's reason).
QString writePdf(const QString& fileName, const QString& title, const ReportLayout& layout,
                 const ReportRecord& record, const QLocale& locale);

// Writes the quotation, every page of it, as one PDF painted by the module, whole or not at all.
// Returns an empty text on success, otherwise why the file was not written.
QString writeQuotationPdf(const QString& fileName, const QString& title, const Quotation& quotation,
                          const QLocale& locale);

// A file name that asks for an SVG document (ending in ".svg", in any case); any other asks for
// a PNG picture.
bool isSvgName(const QString& fileName);

// Writes the capacity chart drawn by the module, as SVG or PNG by the file name, whole or not at
// all. Returns an empty text on success, otherwise why the file was not written.
QString writeChart(const QString& fileName, const CapacityChart& chart, const QLocale& locale);

}  // namespace tav::cli
