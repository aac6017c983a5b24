/*
 * Writes through QSaveFile, whose target is replaced only by commit(); a short count from write()
 * is a failure too, its reason read before cancelWriting().
 */
#include "WholeFile.h"

#include <QSaveFile>

namespace tav::catalogue {

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace tav::catalogue
