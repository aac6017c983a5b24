#pragma once

#include <QString>

#include <functional>

class QAction;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// The desktop's side of a PDF export shared by the data sheet's and the quotation's previews:
// the file chooser, the export asked from the preview and the preview's place on the screen.
namespace tav::pdfExport {

// Asks where to write the PDF; an empty answer cancels. Replaced in tests.
using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedFileName)>;
// Writes the PDF to the file; false when it was not written, with the reason in error.
using Writer = std::function<bool(const QString& fileName, QString* error)>;

// The save dialog "Export PDF" in the user's documents folder, with the suggested name.
QString askForFile(QWidget* parent, const QString& suggestedFileName);

// The name made safe for a file name: each character a file name cannot hold becomes "_".
QString safeFileName(QString name);

// Asks through chooser for the file (".pdf" is added when missing) and writes it; a failure is
// shown as a message naming the file and the reason. False when the user cancels or the file was
// not written.
bool exportAsked(QWidget* parent, const FileChooser& chooser, const QString& suggestedFileName,
                 const Writer& write);

// Writes the PDF to the file; a failure is shown as a message naming the file and the reason.
bool writeReported(const QString& fileName, const Writer& write);

// The file of a printer that prints to a file through Qt's PDF engine (the print dialog's Print to
// File), taken from the printer, which then paints nowhere, so that the caller writes it as Export
// PDF does: checked, whole or not at all. Empty when the printer prints elsewhere, or is the
// preview's, which paints through a picture engine.
QString takePrintToFile(QPrinter& printer);

// Adds "Export PDF..." (object names ExportPdf, its button ExportPdfButton, key Ctrl+E) at the end
// of the preview's tool bar; triggering it calls exportNow. The preview's own commands get the
// desktop's keys: Print Ctrl+P, zoom Ctrl++ and Ctrl+-, pages Page Up, Page Down, Ctrl+Home and
// Ctrl+End; Esc closes it, as any dialog.
QAction* addExportAction(QPrintPreviewDialog& dialog, std::function<void()> exportNow);

// Tall enough to read a whole page at once (nine tenths of the screen), at least minimumWidth
// wide within nine tenths of the screen's width, centred on the screen of parent.
void placePreview(QWidget& dialog, QWidget* parent, int minimumWidth);

}  // namespace tav::pdfExport
