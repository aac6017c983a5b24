/*
 * Turns a document name into its PDF path and hands the file to a replaceable opener, telling the
 * user when that cannot be done. OpenDocument checks the name and the file before it asks for the
 * opener in force at that moment.
 */
#include "DocumentOpener.h"

#include "DesktopDocumentOpener.h"
#include "DocumentNames.h"
#include "Messages.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

struct DocumentOpenerTexts {
    Q_DECLARE_TR_FUNCTIONS(DocumentOpener)
};

DocumentOpener*& installedOpener() {
    static DocumentOpener* opener = nullptr;
    return opener;
}

}  // namespace

DocumentOpener& documentOpener() {
    static DesktopDocumentOpener desktop;
    DocumentOpener* installed = installedOpener();
    return installed ? *installed : desktop;
}

// Stores the bare pointer without taking ownership, so the opener must outlive its installation.
void setDocumentOpener(DocumentOpener* opener) {
    installedOpener() = opener;
}

QString documentPath(const QString& name) {
    const QChar separator = QDir::separator();
    return programFolder::path() + separator + QStringLiteral("PDF") + separator + name +
           QStringLiteral(".pdf");
}

bool OpenDocument(const QString& name) {
    // A missing document would otherwise do nothing at all, and its button would seem broken.
    if (!isPlainDocumentName(name) || !QFileInfo(documentPath(name)).isFile()) {
        showMessage(DocumentOpenerTexts::tr("The document %1.pdf is not installed.").arg(name));
        return false;
    }
    // The name is captured by copy because the failure may be reported after this function has
    // returned true.
    documentOpener().open(documentPath(name), [name] {
        showMessage(DocumentOpenerTexts::tr("The document %1.pdf could not be opened: no program "
                                            "is set up to open PDF files.")
                        .arg(name));
    });
    return true;
}

}  // namespace tav
