/*
 * Keeps a short list of paths in the settings; remember() and forget() each read it, change it and
 * store it whole.
 */
#include "RecentProjects.h"

#include <QFileInfo>
#include <QSettings>

namespace tav::recentProjects {

namespace {

const QString kKey = QStringLiteral("projects/recent");

void store(const QStringList& list) {
    QSettings().setValue(kKey, list);
}

}  // namespace

QStringList files() {
    QStringList list = QSettings().value(kKey).toStringList();
    // Removed before the cut, so that empty entries take none of the places.
    list.removeAll(QString());
    return list.mid(0, kMaxFiles);
}

void remember(const QString& path) {
    // Links are not resolved, so one file reached by two paths has two entries.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMaxFiles));
}

void forget(const QString& path) {
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

}  // namespace tav::recentProjects
