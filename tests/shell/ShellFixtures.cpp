/*
 * Points two process-wide settings, the program folder and the user-scope path of QSettings, at
 * temporary folders for as long as a fixture object lives. The destructors set fixed values
 * instead of the earlier ones, so two fixtures of the same kind must not overlap.
 */
#include "ShellFixtures.h"

#include "ProductDatabase.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

namespace tav::test {

TemporaryProgramFolder::TemporaryProgramFolder(const QStringList& documents) {
    if (!m_folder.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    tav::programFolder::setPath(m_folder.path());
    for (const QString& name : documents) addDocument(name);
}

TemporaryProgramFolder::~TemporaryProgramFolder() {
    // Runs before m_folder is destroyed, so the program folder stops naming the directory before
    // it is deleted.
    tav::programFolder::setPath({});
}

QString TemporaryProgramFolder::documentFile(const QString& name) const {
    return m_folder.path() + QStringLiteral("/PDF/") + name + QStringLiteral(".pdf");
}

void TemporaryProgramFolder::addFile(const QString& relativePath) const {
    const QString path = m_folder.filePath(relativePath);
    QFile file(path);
    // The folder comes first, since opening a file does not create its parent.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write("%PDF-1.4\n") < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void TemporaryProgramFolder::addDocument(const QString& name) const {
    addFile(QStringLiteral("PDF/") + name + QStringLiteral(".pdf"));
}

ScopedSettingsFolder::ScopedSettingsFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

ScopedSettingsFolder::~ScopedSettingsFolder() {
    // QSettings cannot report the path it had, so the usual configuration folder is set again.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace tav::test
