#include "DecodedPictures.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace tav {

namespace {

// A program folder holds a few dozen pictures of some hundred KiB decoded each; the bound keeps a
// folder of large pictures from growing the memory without end.
constexpr qsizetype kKeptKiB = 64 * 1024;

// What tells a file replaced on disk: its size and times (the change time also moves when a copy
// kept the modification time of its source).
struct FileStamp {
    QDateTime modified;
    QDateTime changed;
    qint64 size = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
    const QFileInfo file(path);
    return {file.lastModified(), file.metadataChangeTime(), file.size()};
}

struct KeptPicture {
    QImage image;
    FileStamp stamp;
};

QCache<QString, KeptPicture>& keptPictures() {
    static QCache<QString, KeptPicture> cache(kKeptKiB);
    return cache;
}

QMutex& keptPicturesLock() {
    static QMutex lock;
    return lock;
}

}  // namespace

QImage decodedPicture(const QString& path) {
    const FileStamp stamp = stampOf(path);
    QMutexLocker locker(&keptPicturesLock());
    if (const KeptPicture* kept = keptPictures().object(path); kept && kept->stamp == stamp)
        return kept->image;
    locker.unlock();
    QImage image(path);
    if (image.isNull())
        return image;
    locker.relock();
    // A picture another thread kept meanwhile is the one given: a PDF holds each kept picture once.
    if (const KeptPicture* kept = keptPictures().object(path); kept && kept->stamp == stamp)
        return kept->image;
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    keptPictures().insert(path, new KeptPicture{image, stamp}, cost);
    return image;
}

}  // namespace tav
