/*
 * Loads the PDF code from a separate shared library when it is first needed and forwards calls to
 * two functions resolved from it. makePdfApplication and writePdf both go through load(), which
 * fills the one LoadedModule of the process; pdfModuleError reads the error text of that same
 * library object, so it is of use after a failed load.
 */
#include "PdfModule.h"

#include "PdfModuleEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace tav::cli {

namespace {

struct LoadedModule {
    QLibrary library;
    MakePdfApplication makeApplication = nullptr;
    WriteReportPdf write = nullptr;
};

LoadedModule& module() {
    static LoadedModule loaded;
    return loaded;
}

// The module's file beside the tool, found before the application object exists.
QString moduleFile() {
#ifdef Q_OS_LINUX
    // The link names the running executable, and reading it needs no application object, unlike
    // QCoreApplication::applicationDirPath().
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/tav-cli-pdf.so");
#else
    // The system's loader looks in the program's own folder first.
    return QStringLiteral("tav-cli-pdf");
#endif
}

bool load() {
    LoadedModule& loaded = module();
    // Both pointers must be set to count as loaded, so a failed attempt is tried again on the next
    // call.
    if (loaded.makeApplication && loaded.write)
        return true;
    loaded.library.setFileName(moduleFile());
    if (!loaded.library.load())
        return false;
    loaded.makeApplication =
        reinterpret_cast<MakePdfApplication>(loaded.library.resolve(kMakePdfApplication));
    loaded.write = reinterpret_cast<WriteReportPdf>(loaded.library.resolve(kWriteReportPdf));
    return loaded.makeApplication && loaded.write;
}

}  // namespace

std::unique_ptr<QCoreApplication> makePdfApplication(int& argc, char* argv[]) {
    if (!load())
        return nullptr;
    // The caller owns the object. argc goes by address because Qt's application classes keep a
    // reference to it.
    return std::unique_ptr<QCoreApplication>(module().makeApplication(&argc, argv));
}

QString pdfModuleError() {
    return module().library.errorString();
}

bool writePdf(const QString& fileName, const QString& title, const ReportLayout& layout,
              const ReportRecord& record, const QLocale& locale) {
    return load() && module().write(&fileName, &title, &layout, &record, &locale);
}

}  // namespace tav::cli
