#include "ProtectedFiles.h"

#include "ProgramFolder.h"

#include <QDirIterator>
#include <QFileInfo>

#include <system_error>

namespace tav {

void ProtectedFiles::add(const QString& path, const QString& role) {
    const QFileInfo file(path);
    if (file.exists())
        m_entries.append({file.filesystemAbsoluteFilePath(), role});
}

void ProtectedFiles::addProgramFolder() {
    const QString role = QStringLiteral("a file of the program folder");
    QDirIterator folder(programFolder::path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
    while (folder.hasNext()) add(folder.next(), role);
}

std::optional<QString> ProtectedFiles::roleOf(const QString& target) const {
    const QFileInfo file(target);
    if (!file.exists())  // a file yet to be made is none of them
        return std::nullopt;
    const std::filesystem::path path = file.filesystemAbsoluteFilePath();
    for (const Entry& entry : m_entries) {
        std::error_code error;
        if (std::filesystem::equivalent(path, entry.path, error))
            return entry.role;
    }
    return std::nullopt;
}

}  // namespace tav
