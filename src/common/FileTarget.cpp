/*
 * Resolves an output path to an open descriptor, or to an opened folder and a name in it, and
 * records the kind and identity of what is there. The constructor settles "-" and the empty path
 * itself; resolve() handles the rest, following links at the last part one per round. Each outcome
 * is recorded by reach(), by unreachable() or directly in the members. The folder descriptor is
 * held until destruction, so a later lookup by name starts from the same folder.
 */
#include "FileTarget.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {

namespace {

constexpr int kMostLinks = 40;  // the system's own limit on a chain of links

// The folder of this process's open descriptors, which /dev/fd and /proc/self/fd both reach.
std::optional<FileIdentity> descriptorFolder() {
    // Without /proc there is no result, and resolve() then treats numeric names like other names.
    struct stat status {};
    if (::stat("/proc/self/fd", &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

bool isNumber(const QByteArray& name) {
    // Nine digits at most, so that toInt() cannot overflow.
    if (name.isEmpty() || name.size() > 9)
        return false;
    for (const char c : name)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "a/b/c" is "a/b" and "c", "c" is "." and "c", "/c" is "/" and "c", "a/" is "a/" and "".
std::pair<QByteArray, QByteArray> split(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

QByteArray readLink(int folder, const QByteArray& name) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(folder, name.constData(), target.data(), target.size());
    // readlinkat() cuts a long target without an error, so a full buffer counts as too long.
    if (size < 0 || size >= target.size())
        return {};
    target.truncate(size);
    return target;
}

}  // namespace

FileIdentity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

FileTarget::FileTarget(const QString& path) {
    if (path == QLatin1String("-")) {
        struct stat status {};
        if (::fstat(STDOUT_FILENO, &status) != 0) {
            unreachable(errno);
            return;
        }
        m_kind = Kind::Descriptor;
        m_descriptor = STDOUT_FILENO;
        m_identity = identityOf(status);
        m_regular = S_ISREG(status.st_mode);
        return;
    }
    if (path.isEmpty()) {
        unreachable(ENOENT);
        return;
    }
    resolve(QFile::encodeName(path));
}

FileTarget::~FileTarget() {
    if (m_folder >= 0)
        ::close(m_folder);
}

void FileTarget::resolve(QByteArray path) {
    const std::optional<FileIdentity> descriptors = descriptorFolder();
    // Up to 41 rounds: 40 links can be followed, and the last round looks at what the 40th names.
    for (int link = 0; link <= kMostLinks; ++link) {
        const auto [folder, name] = split(path);
        if (name.isEmpty() || name == "." || name == "..") {  // the name of a folder itself
            struct stat status {};
            if (::stat(path.constData(), &status) != 0)
                return unreachable(errno);
            return reach(status);
        }
        if (!openFolder(folder))
            return;
        // /dev/stdout usually leads here as /proc/self/fd/1. Following that entry as a link would
        // lead to the file's name and lose the descriptor already open.
        if (descriptors && m_folderIdentity == *descriptors && isNumber(name)) {
            struct stat status {};
            if (::fstat(name.toInt(), &status) != 0)
                return unreachable(errno);
            m_descriptor = name.toInt();
            m_identity = identityOf(status);
            m_regular = S_ISREG(status.st_mode);
            m_kind = Kind::Descriptor;
            return;
        }
        m_name = name;
        struct stat status {};
        // The link itself is examined, not its target, so that the loop can move on to the folder
        // the target lies in. A dangling link thus ends as New, with the missing target's name.
        if (::fstatat(m_folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return unreachable(errno);
            m_kind = Kind::New;
            return;
        }
        if (!S_ISLNK(status.st_mode))
            return reach(status);
        // Cleared because readLink() also returns empty for a cut target, where no errno is set;
        // that case becomes ENAMETOOLONG.
        errno = 0;
        const QByteArray target = readLink(m_folder, name);
        if (target.isEmpty())
            return unreachable(errno != 0 ? errno : ENAMETOOLONG);
        if (target.startsWith('/')) {
            path = target;
        } else {  // relative to the folder the link lies in, as the kernel reached it
            char real[PATH_MAX];
            if (!::realpath(folder.constData(), real))
                return unreachable(errno);
            path = QByteArray(real) + '/' + target;
        }
        ::close(m_folder);
        // The next round may return before it opens a folder, and the destructor would then close
        // the old number again.
        m_folder = -1;
    }
    unreachable(ELOOP);
}

bool FileTarget::openFolder(const QByteArray& folder) {
    // O_PATH needs no read permission on the folder; the descriptor serves only as a starting
    // point for lookups.
    m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (m_folder < 0 || ::fstat(m_folder, &status) != 0) {
        unreachable(errno);
        return false;
    }
    m_folderIdentity = identityOf(status);
    return true;
}

void FileTarget::reach(const struct stat& status) {
    m_identity = identityOf(status);
    m_regular = S_ISREG(status.st_mode);
    m_kind = S_ISDIR(status.st_mode) ? Kind::Folder : m_regular ? Kind::File : Kind::Other;
}

void FileTarget::unreachable(int error) {
    m_kind = Kind::Unreachable;
    m_error = error;
}

}  // namespace tav
