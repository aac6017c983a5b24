/*
 * Builds paths on one base folder that is looked up at each call, so setPath() affects later
 * results but not texts already returned.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace tav::programFolder {

namespace {

QString& override() {
    // Created on first use, so it is ready whenever it is called.
    static QString folder;
    return folder;
}

}  // namespace

QString path() {
    if (!override().isEmpty())
        return override();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void setPath(const QString& folder) {
    override() = folder;
}

QString entry(const QString& name) {
    return path() + QDir::separator() + name;
}

QString pictureFolder() {
    return entry(QStringLiteral("PICTURE"));
}

QString documentFolder() {
    return entry(QStringLiteral("PDF"));
}

}  // namespace tav::programFolder
