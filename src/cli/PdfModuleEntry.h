#pragma once

// The entry points of the tool's PDF module (tav-cli-pdf), as the tool resolves them.

class QCoreApplication;
class QLocale;
class QString;

namespace tav {
struct ReportLayout;
class ReportRecord;
}  // namespace tav

namespace tav::cli {

using MakePdfApplication = QCoreApplication* (*)(int* argc, char** argv);
using WriteReportPdf = bool (*)(const QString* fileName, const QString* title,
                                const ReportLayout* layout, const ReportRecord* record,
                                const QLocale* locale);

inline constexpr char kMakePdfApplication[] = "tavMakePdfApplication";
inline constexpr char kWriteReportPdf[] = "tavWriteReportPdf";

}  // namespace tav::cli
