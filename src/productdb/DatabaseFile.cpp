#include "DatabaseFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace tav::databaseFile {

namespace {

// The first bytes of a file, fewer when it is shorter or cannot be read.
QByteArray leadingBytes(const QString& path, qint64 count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(count);
}

// The engine's own test for a journal that must be rolled back: it exists, is not empty and its
// header is not zeroed (a journal kept after a commit has a zeroed header or no bytes at all).
bool isHotJournal(const QString& journal) {
    const QByteArray head = leadingBytes(journal, 1);
    return !head.isEmpty() && head.at(0) != 0;
}

bool isNonEmptyFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.size() > 0;
}

}  // namespace

Kind kind(const QString& path) {
#ifdef Q_OS_LINUX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 && errno != ENOENT &&
        errno != ENOTDIR)
        return Kind::Unreachable;
#endif
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Missing;
    if (info.isDir())
        return Kind::Folder;
    return info.isFile() ? Kind::Regular : Kind::NotRegular;
}

bool hasPendingWrites(const QString& path) {
    return isHotJournal(path + QStringLiteral("-journal")) ||
           isNonEmptyFile(path + QStringLiteral("-wal"));
}

State State::of(const QString& path) {
    State state;
#ifdef Q_OS_LINUX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        state.m_device = static_cast<quint64>(status.st_dev);
        state.m_inode = static_cast<quint64>(status.st_ino);
        state.m_size = static_cast<qint64>(status.st_size);
        state.m_modifiedNs = static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 +
                             static_cast<qint64>(status.st_mtim.tv_nsec);
    }
#else
    const QFileInfo info(path);
    if (info.exists()) {
        state.m_size = info.size();
        state.m_modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    }
#endif
    // Bytes 24 to 27 of the header: the engine counts every committed change there.
    state.m_changeCounter = leadingBytes(path, 28).mid(24);
    return state;
}

}  // namespace tav::databaseFile
