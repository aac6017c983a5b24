#pragma once

// The entry points of the tool's PDF module (tav-cli-pdf), as the tool resolves them.

class QByteArray;
class QCoreApplication;
class QLocale;
class QString;

namespace tav {
struct CapacityChart;
struct Quotation;
struct ReportLayout;
class ReportRecord;
}  // namespace tav

namespace tav::cli {

using MakePdfApplication = QCoreApplication* (*)(int* argc, char** argv);
// Paints the page into *pdf; false when painting fails. The tool writes the bytes itself, with
// its one writer of files.
using PaintReportPdf = bool (*)(QByteArray* pdf, const QString* title, const ReportLayout* layout,
                                const ReportRecord* record, const QLocale* locale);

// Paints the quotation, every page of it, into *pdf; false when painting fails.
using PaintQuotationPdf = bool (*)(QByteArray* pdf, const QString* title,
                                   const Quotation* quotation, const QLocale* locale);

// Draws the capacity chart into *picture, an SVG document when svg, else a PNG picture; false
// when drawing fails.
using PaintChart = bool (*)(QByteArray* picture, const CapacityChart* chart, const QLocale* locale,
                            bool svg);

inline constexpr char kMakePdfApplication[] = "tavMakePdfApplication";
inline constexpr char kPaintReportPdf[] = "tavPaintReportPdf";
inline constexpr char kPaintQuotationPdf[] = "tavPaintQuotationPdf";
inline constexpr char kPaintChart[] = "tavPaintChart";

}  // namespace tav::cli
