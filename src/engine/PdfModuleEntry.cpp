// The tool's PDF module: the application object with Qt Gui's fonts, the page painter, the
// quotation's and the capacity chart's.

#include "PdfModuleEntry.h"

#include "CapacityChartPainter.h"
#include "QtMessages.h"
#include "QuotationPainter.h"
#include "ReportPainter.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <type_traits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Every PDF takes buffers of some hundred KiB (the page, its compressed streams, the picture's).
// Kept in the heap, one document's are reused by the next; above the allocator's first threshold
// (128 KiB) each would be mapped fresh and faulted in page by page, for every document of a batch
// or a quotation, since the pictures kept for the run never let that threshold grow.
void keepLargeBuffersForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace

extern "C" {

// Fonts need a window system; without a display the offscreen one serves.
Q_DECL_EXPORT QCoreApplication* tavMakePdfApplication(int* argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepLargeBuffersForReuse();
    const tav::qtMessages::StartupRuntimeFolder runtimeFolder;
    return new QGuiApplication(*argc, argv);
}

Q_DECL_EXPORT bool tavPaintReportPdf(QByteArray* pdf, const QString* title,
                                     const tav::ReportLayout* layout,
                                     const tav::ReportRecord* record, const QLocale* locale) {
    *pdf = tav::reportPdf(*title, *layout, *record, *locale);
    return !pdf->isEmpty();
}

Q_DECL_EXPORT bool tavPaintQuotationPdf(QByteArray* pdf, const QString* title,
                                        const tav::Quotation* quotation, const QLocale* locale) {
    *pdf = tav::quotationPdf(*title, *quotation, *locale);
    return !pdf->isEmpty();
}

// The chart about as wide as the text of a printed page.
Q_DECL_EXPORT bool tavPaintChart(QByteArray* picture, const tav::CapacityChart* chart,
                                 const QLocale* locale, bool svg) {
    constexpr double kWidth = 560;
    *picture =
        svg ? tav::chartSvg(*chart, kWidth, *locale) : tav::chartPng(*chart, kWidth, *locale);
    return !picture->isEmpty();
}

}  // extern "C"

// The tool calls them through these types.
static_assert(std::is_same_v<decltype(&tavMakePdfApplication), tav::cli::MakePdfApplication>);
static_assert(std::is_same_v<decltype(&tavPaintReportPdf), tav::cli::PaintReportPdf>);
static_assert(std::is_same_v<decltype(&tavPaintQuotationPdf), tav::cli::PaintQuotationPdf>);
static_assert(std::is_same_v<decltype(&tavPaintChart), tav::cli::PaintChart>);
