#include "DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tav {

void DesktopDocumentOpener::open(const QString& path) {
    // The result is deliberately ignored: nothing is shown when the document cannot be opened.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tav
