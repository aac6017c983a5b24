/*
 * Carries a PDF export from a print preview to a written file and fits the preview dialog out for
 * it. A request passes from the chooser through the suffix check to the caller's writer, and a
 * failed write ends in a message. Preparing the dialog first gives the existing commands their
 * keys and accessible names, then adds the export command. A print to file takes a side path: its
 * name is lifted off the printer for the caller to write. Nothing is kept between calls; what
 * changes lives in the dialog or printer passed in.
 */
#include "PdfExport.h"

#include "Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace tav::pdfExport {

namespace {

// Gives the free functions here a tr() with the translation context "PdfExport".
struct PdfExportTexts {
    Q_DECLARE_TR_FUNCTIONS(PdfExport)
};

}  // namespace

QString askForFile(QWidget* parent, const QString& suggestedFileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, PdfExportTexts::tr("Export PDF"),
                                        QDir(folder).filePath(suggestedFileName),
                                        PdfExportTexts::tr("PDF files (*.pdf)"));
}

QString safeFileName(QString name) {
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    // Replaces one character by one, control characters included, so the length stays and an empty
    // name stays empty: "A/B: 1" becomes "A_B_ 1".
    for (QChar& c : name)
        if (unsafe.contains(c) || c.unicode() < 0x20)
            c = u'_';
    return name;
}

bool exportAsked(QWidget* parent, const FileChooser& chooser, const QString& suggestedFileName,
                 const Writer& write) {
    QString fileName = chooser(parent, suggestedFileName);
    if (fileName.isEmpty())
        return false;
    // Compared without regard to case: "Offer.PDF" stays as it is, while "offer.v2" becomes
    // "offer.v2.pdf".
    if (!fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        fileName += u".pdf";
    return writeReported(fileName, write);
}

bool writeReported(const QString& fileName, const Writer& write) {
    QString error;
    if (write(fileName, &error))
        return true;
    // Both values go into one arg() call, so that a "%2" within the file name is not taken for the
    // place of the reason.
    showMessage(PdfExportTexts::tr("The PDF file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

namespace {

// Keys for the commands the preview offers on its tool bar, found by their texts (Qt's own, in the
// program's language). The zoom
// buttons zoom on their clicks (so that a button held down repeats), not through their commands:
// their keys click them.
struct PreviewKey {
    // The English source text, which is also the key for looking up Qt's translation.
    const char* command;
    QKeySequence::StandardKey key;
    bool clicksTheButton;
};

constexpr PreviewKey kPreviewKeys[] = {
    {"Print", QKeySequence::Print, false},
    {"Zoom in", QKeySequence::ZoomIn, true},
    {"Zoom out", QKeySequence::ZoomOut, true},
    {"Previous page", QKeySequence::MoveToPreviousPage, false},
    {"Next page", QKeySequence::MoveToNextPage, false},
    {"First page", QKeySequence::MoveToStartOfDocument, false},
    {"Last page", QKeySequence::MoveToEndOfDocument, false},
};

// The tool tip names the key, so that the mouse user learns it too.
void showKeyInToolTip(QAction& action, const QKeySequence& key) {
    // text() returns a copy, so removing the "&" leaves the caption's own mnemonic in place.
    action.setToolTip(action.text().remove(u'&') + u" (" + key.toString(QKeySequence::NativeText) +
                      u')');
}

void setKey(QAction& action, const QKeySequence& key) {
    action.setShortcut(key);
    showKeyInToolTip(action, key);
}

// A key of its own that clicks the command's tool button.
void clickByKey(QPrintPreviewDialog& dialog, QAction& command, const QKeySequence& key) {
    const auto* toolBar = dialog.findChild<QToolBar*>();
    auto* button =
        qobject_cast<QAbstractButton*>(toolBar ? toolBar->widgetForAction(&command) : nullptr);
    // Without a button there is nothing to click: the command gets neither a key nor a tool tip
    // that would promise one.
    if (button == nullptr)
        return;
    auto* shortcut = new QAction(command.text(), &dialog);
    shortcut->setShortcut(key);
    QObject::connect(shortcut, &QAction::triggered, button, &QAbstractButton::click);
    // A shortcut works only once its action belongs to a widget; being the dialog's child alone is
    // not enough.
    dialog.addAction(shortcut);
    showKeyInToolTip(command, key);
}

// The preview's commands get their keys, and its controls without a caption get their names
// for a screen reader: the zoom, the page number and the page itself.
void offerKeys(QPrintPreviewDialog& dialog) {
    // The list is complete before the loop starts, so the actions clickByKey adds under the same
    // texts are not visited.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        for (const PreviewKey& entry : kPreviewKeys) {
            if (action->text() != QLatin1String(entry.command) &&
                action->text() != QCoreApplication::translate("QPrintPreviewDialog", entry.command))
                continue;
            if (entry.clicksTheButton)
                clickByKey(dialog, *action, QKeySequence(entry.key));
            else
                setKey(*action, QKeySequence(entry.key));
        }
    }
    if (auto* zoom = dialog.findChild<QComboBox*>())
        zoom->setAccessibleName(PdfExportTexts::tr("Zoom"));
    // A line edit inside a combo box is the zoom's own editor and is passed over; the page
    // number's box remains.
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(box->parentWidget()) == nullptr)
            box->setAccessibleName(PdfExportTexts::tr("Page"));
    if (auto* page = dialog.findChild<QPrintPreviewWidget*>()) {
        page->setAccessibleName(PdfExportTexts::tr("Page preview"));
        for (QWidget* view : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            view->setAccessibleName(PdfExportTexts::tr("Page preview"));
    }
}

}  // namespace

// Call this once per dialog: a second call would give the same keys to further actions, and Qt
// triggers neither of two actions whose shortcuts are ambiguous.
QAction* addExportAction(QPrintPreviewDialog& dialog, std::function<void()> exportNow) {
    offerKeys(dialog);
    auto* action = new QAction(PdfExportTexts::tr("Export PDF..."), &dialog);
    action->setObjectName(QStringLiteral("ExportPdf"));
    setKey(*action, QKeySequence(Qt::CTRL | Qt::Key_E));
    // With the dialog as context the connection ends with it, so whatever exportNow refers to must
    // live as long as the dialog.
    QObject::connect(action, &QAction::triggered, &dialog, std::move(exportNow));
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(action);
        if (auto* button = toolBar->widgetForAction(action))
            button->setObjectName(QStringLiteral("ExportPdfButton"));
    } else {
        // Without a tool bar the action hangs on the dialog itself, so its key still works.
        dialog.addAction(action);
    }
    return action;
}

void placePreview(QWidget& dialog, QWidget* parent, int minimumWidth) {
    QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    // The minimum yields to a narrow screen. An area of 1920 by 1040 with a minimum of 700 gives a
    // height of 936 and a width of 780; an area 800 wide with a minimum of 900 gives 720.
    const int width = std::min(area.width() * 9 / 10, std::max(height * 5 / 6, minimumWidth));
    dialog.resize(width, height);
    dialog.move(area.center() - QPoint(width / 2, height / 2));
}

QString takePrintToFile(QPrinter& printer) {
    // The engine is tested for null before its type is read.
    const bool printToFile = printer.outputFormat() == QPrinter::PdfFormat &&
                             !printer.outputFileName().isEmpty() && printer.paintEngine() &&
                             printer.paintEngine()->type() != QPaintEngine::Picture;
    if (!printToFile)
        return {};
    // Copied before the printer's name is cleared; a second call then finds no name and returns an
    // empty string.
    const QString fileName = printer.outputFileName();
    printer.setOutputFileName(QString());  // the preview keeps painting on screen only
    return fileName;
}

}  // namespace tav::pdfExport
