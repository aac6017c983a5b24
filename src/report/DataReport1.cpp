#include "DataReport1.h"

#include "DatabaseSettings.h"
#include "Messages.h"
#include "ProtectedFiles.h"
#include "ReportPainter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace tav {

namespace {

QString askForPdfFile(QWidget* parent, const QString& suggestedFileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export PDF"),
                                        QDir(folder).filePath(suggestedFileName),
                                        QStringLiteral("PDF files (*.pdf)"));
}

DataReport1::PdfFileChooser& pdfFileChooser() {
    static DataReport1::PdfFileChooser chooser = askForPdfFile;
    return chooser;
}

// Tall enough to read the whole page at once, wide enough for every tool button, centred on the
// screen of the sheet.
void placePreview(QWidget& dialog, QWidget* parent) {
    QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    const auto* toolBar = dialog.findChild<QToolBar*>();
    const int tools = toolBar != nullptr ? toolBar->sizeHint().width() + 40 : 0;
    const int width = std::min(area.width() * 9 / 10, std::max(height * 5 / 6, tools));
    dialog.resize(width, height);
    dialog.move(area.center() - QPoint(width / 2, height / 2));
}

}  // namespace

DataReport1::DataReport1(PreparedReport report, const QLocale& locale)
    : m_report(std::move(report)), m_locale(locale) {}

void DataReport1::setPdfFileChooser(PdfFileChooser chooser) {
    pdfFileChooser() = chooser ? std::move(chooser) : PdfFileChooser(askForPdfFile);
}

QString DataReport1::suggestedFileName() const {
    QString name = m_report.title.trimmed();
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (unsafe.contains(c) || c.unicode() < 0x20)
            c = u'_';
    return (name.isEmpty() ? QStringLiteral("datasheet") : name) + u".pdf";
}

bool DataReport1::exportPdf(const QString& fileName, QString* error) const {
    if (const std::optional<QString> role =
            protectedFiles(databaseSettings::location()).roleOf(fileName)) {
        if (error)
            *error = u"it is " + *role + u", which is never overwritten";
        return false;
    }
    return writeReportPdf(fileName, m_report.title, m_report.layout, m_report.record, m_locale,
                          error);
}

void DataReport1::exportFromPreview(QWidget* parent) const {
    QString fileName = pdfFileChooser()(parent, suggestedFileName());
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        fileName += u".pdf";
    QString error;
    if (!exportPdf(fileName, &error))
        showMessage(u"The PDF file " + QDir::toNativeSeparators(fileName) +
                    u" could not be written: " + error + u'.');
}

void DataReport1::addExportAction(QPrintPreviewDialog& dialog) const {
    auto* action = new QAction(QStringLiteral("Export PDF..."), &dialog);
    action->setObjectName(QStringLiteral("ExportPdf"));
    action->setToolTip(QStringLiteral("Export PDF..."));
    QObject::connect(action, &QAction::triggered, &dialog,
                     [this, &dialog] { exportFromPreview(&dialog); });
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(action);
        if (auto* button = toolBar->widgetForAction(action))
            button->setObjectName(QStringLiteral("ExportPdfButton"));
    } else {
        dialog.addAction(action);
    }
}

void DataReport1::showModal(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report.title);
    printer.setCreator(QStringLiteral("TAV"));
    setReportPage(printer, m_report.layout);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("DataReport1"));
    dialog.setWindowTitle(m_report.layout.previewCaption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) {
                         QPainter painter(target);
                         paintReport(painter, m_report.layout, m_report.record, m_locale);
                     });
    addExportAction(dialog);
    placePreview(dialog, parent);
    dialog.exec();
}

}  // namespace tav
