#include "DocumentOpener.h"

#include "DesktopDocumentOpener.h"
#include "ProductDatabase.h"

#include <QDir>

namespace tav {

namespace {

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

void setDocumentOpener(DocumentOpener* opener) {
    installedOpener() = opener;
}

QString documentPath(const QString& name) {
    const QChar separator = QDir::separator();
    return ProductDatabase::programFolder() + separator + QStringLiteral("PDF") + separator + name +
           QStringLiteral(".pdf");
}

void openDocument(const QString& name) {
    documentOpener().open(documentPath(name));
}

}  // namespace tav
