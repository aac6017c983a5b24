/*
 * Loads the PDF module on first need, keeps its entry points and calls them to paint. Each writer
 * lets the module fill a byte array and then hands it to writeFileWhole, so no file is touched
 * when loading or painting fails. Every use of an entry point comes after a successful load.
 */
#include "PdfModule.h"

#include "PdfModuleEntry.h"
#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

struct LoadedModule {
    QLibrary library;
    MakePdfApplication makeApplication = nullptr;
    PaintReportPdf paint = nullptr;
    PaintQuotationPdf paintQuotation = nullptr;
    PaintChart paintChart = nullptr;
};

// Built on the first call, so it can be used before the application object exists. Nothing here
// unloads the library, so the resolved pointers stay valid.
LoadedModule& module() {
    static LoadedModule loaded;
    return loaded;
}

// The module's file beside the tool, found before the application object exists.
QString moduleFile() {
#ifdef Q_OS_LINUX
    // The link is resolved to the real program file, so a tool started through a symbolic link
    // still finds the module beside the real one.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/tav-cli-pdf.so");
#else
    // The system's loader looks in the program's own folder first.
    return QStringLiteral("tav-cli-pdf");
#endif
}

bool load() {
    LoadedModule& loaded = module();
    // A module lacking one of the entry points counts as not loaded, and the next call tries
    // again.
    if (loaded.makeApplication && loaded.paint && loaded.paintQuotation && loaded.paintChart)
        return true;
    loaded.library.setFileName(moduleFile());
    if (!loaded.library.load())
        return false;
    // The casts are not checked: each type must match the signature of the function exported under
    // that name.
    loaded.makeApplication =
        reinterpret_cast<MakePdfApplication>(loaded.library.resolve(kMakePdfApplication));
    loaded.paint = reinterpret_cast<PaintReportPdf>(loaded.library.resolve(kPaintReportPdf));
    loaded.paintQuotation =
        reinterpret_cast<PaintQuotationPdf>(loaded.library.resolve(kPaintQuotationPdf));
    loaded.paintChart = reinterpret_cast<PaintChart>(loaded.library.resolve(kPaintChart));
    return loaded.makeApplication && loaded.paint && loaded.paintQuotation && loaded.paintChart;
}

}  // namespace

std::unique_ptr<QCoreApplication> makePdfApplication(int& argc, char* argv[]) {
    if (!load())
        return nullptr;
    // The application object keeps a reference to argc and uses argv, so both must outlive it.
    return std::unique_ptr<QCoreApplication>(module().makeApplication(&argc, argv));
}

// Ask right after a failed load, as the library object keeps only its latest error.
QString pdfModuleError() {
    return module().library.errorString();
}

QString writePdf(const QString& fileName, const QString& title, const ReportLayout& layout,
                 const ReportRecord& record, const QLocale& locale) {
    if (!load())
        return Texts::tr("the PDF writer cannot be loaded");
    QByteArray pdf;
    if (!module().paint(&pdf, &title, &layout, &record, &locale))
        return Texts::tr("the page could not be painted");
    return writeFileWhole(fileName, pdf);
}

QString writeQuotationPdf(const QString& fileName, const QString& title, const Quotation& quotation,
                          const QLocale& locale) {
    if (!load())
        return Texts::tr("the PDF writer cannot be loaded");
    QByteArray pdf;
    if (!module().paintQuotation(&pdf, &title, &quotation, &locale))
        return Texts::tr("the quotation could not be painted");
    return writeFileWhole(fileName, pdf);
}

bool isSvgName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QString writeChart(const QString& fileName, const CapacityChart& chart, const QLocale& locale) {
    if (!load())
        return Texts::tr("the chart writer cannot be loaded");
    QByteArray picture;
    if (!module().paintChart(&picture, &chart, &locale, isSvgName(fileName)))
        return Texts::tr("the chart could not be drawn");
    return writeFileWhole(fileName, picture);
}

}  // namespace tav::cli
