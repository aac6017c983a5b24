/*
 * Collects what outputs must not overwrite as three lists (files, names, folders) and looks a
 * target up in them. The add functions resolve each path when they are called, so a lookup
 * compares identities and not path texts, and entries must be in place before the first question.
 * roleOf() goes from the specific to the general: files, then names, then folders. refusal() turns
 * the role it finds into a message.
 */
#include "ProtectedFiles.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tav {

namespace {

struct ProtectedFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(ProtectedFiles)
};

}  // namespace

void ProtectedFiles::add(const QString& path, const QString& role) {
    struct stat status {};
    // stat() follows symbolic links, so the identity kept is that of the file a link leads to.
    // Folders and devices fail the S_ISREG test and get no entry.
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
        S_ISREG(status.st_mode))
        m_files.append({identityOf(status), role});
}

void ProtectedFiles::addName(const QString& path, const QString& role) {
    const FileTarget target(path);
    if (target.folder() >= 0 && !target.name().isEmpty())
        m_names.append({target.folderIdentity(), target.name(), role});
}

void ProtectedFiles::addFolder(const QString& path, const QString& fileRole,
                               const QString& newRole) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        m_folders.append({identityOf(status), fileRole, newRole});
}

void ProtectedFiles::addDatabase(const QString& path) {
    if (path.isEmpty())
        return;
    const QString role = ProtectedFilesTexts::tr("the product database in use");
    add(path, role);
    // The identity recognises the database under another hard link; the name still holds when the
    // file is missing or has been replaced by a new one.
    addName(path, role);
    // The engine keeps them beside the file the name reaches, and a journal found there is read
    // as part of the database: one written by us would lock every program out.
    const QString beside = ProtectedFilesTexts::tr(
        "a file the database engine keeps beside the product database in use");
    const QString real = QFileInfo(path).canonicalFilePath();
    // For a link /a/x.db to /b/y.db this enters /a/x.db-wal as well as /b/y.db-wal. The canonical
    // path is empty when the file does not exist, and then only the given path counts.
    for (const QString& base : {path, real}) {
        if (base.isEmpty())
            continue;
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            addName(base + QLatin1String(suffix), beside);
    }
}

void ProtectedFiles::addProgramFolder() {
    const QString role = ProtectedFilesTexts::tr("a file of the program folder");
    const QString folder = programFolder::path();
    // Files are entered one by one because a hard link outside the folder can be recognised only
    // by the file's own identity; the folder entries below match by the target's folder.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) add(files.next(), role);
    const QString newRole = ProtectedFilesTexts::tr("a new name in the program folder");
    addFolder(folder, role, newRole);
    QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) addFolder(folders.next(), role, newRole);
}

std::optional<QString> ProtectedFiles::roleOf(const QString& target) const {
    return roleOf(FileTarget(target));
}

std::optional<QString> ProtectedFiles::roleOf(const FileTarget& target) const {
    using Kind = FileTarget::Kind;
    if (target.kind() == Kind::Unreachable || target.kind() == Kind::Folder)
        return std::nullopt;  // nothing can be written there; the writer says why
    if (target.kind() != Kind::New) {
        for (const File& file : m_files)
            if (file.identity == target.identity())
                return file.role;
    }
    if (target.kind() == Kind::Descriptor)
        return std::nullopt;
    // Names come before folders, so a journal name beside a database in the program folder gets
    // the database's role, not that of a new name there.
    for (const Name& name : m_names)
        if (name.folder == target.folderIdentity() && name.name == target.name())
            return name.role;
    for (const Folder& folder : m_folders) {
        if (folder.folder == target.folderIdentity())
            return target.kind() == Kind::New ? folder.newRole : folder.fileRole;
    }
    return std::nullopt;
}

ProtectedFiles protectedFiles(const QString& database) {
    ProtectedFiles files;
    // The database goes first: if it lies in the program folder, both calls enter the same
    // identity, and the first match gives the role.
    files.addDatabase(database);
    files.addProgramFolder();
    return files;
}

QString refusal(const ProtectedFiles& files, const QString& option, const QString& target) {
    const std::optional<QString> role = files.roleOf(target);
    if (!role)
        return {};
    // One arg() call fills all three places, so a "%1" within a path is not taken for a
    // placeholder.
    return ProtectedFilesTexts::tr("%1: %2 is %3; it is never written")
        .arg(option, QDir::toNativeSeparators(target), *role);
}

}  // namespace tav
