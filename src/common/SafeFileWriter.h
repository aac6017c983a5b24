#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Every file the programs write goes through this writer, so that a file is either whole or as
// it was. The content goes to a hidden temporary file beside the target, which replaces the
// target only once everything is written and on the disk. After a failed write, a discard, or
// SIGINT, SIGTERM, SIGHUP or SIGPIPE in the middle, the target keeps its old content (or stays
// absent) and the temporary file is gone.
//
// A symbolic link as target is followed: the file it names is replaced, the link stays. A target
// that cannot be replaced because it is no file (/dev/null, /dev/stdout, a pipe) is written
// directly, every write checked.
namespace tav {

class SafeFileWriter final {
public:
    explicit SafeFileWriter(const QString& path);
    ~SafeFileWriter();  // discards what was not committed
    Q_DISABLE_COPY_MOVE(SafeFileWriter)

    // Each returns false on failure; errorString() then gives the system's reason, such as
    // "No space left on device" or "Permission denied". After a failure, commit() fails too.
    bool open();
    bool write(const QByteArray& bytes);  // handed to the system at once, not buffered
    bool commit();                        // the target now holds everything written
    void discard();                       // the target stays as it was

    QString errorString() const { return m_error; }

private:
    bool openTemporary(const QFileInfo& target);
    bool fail(const QString& reason);

    QString m_path;
    QString m_target;     // m_path with symbolic links followed
    QString m_temporary;  // empty when the target is written directly
    QFile m_file;         // the temporary file, or the target itself
    bool m_failed = false;
    int m_signalSlot = -1;  // where the temporary file is known to the signal handler
    QString m_error;
};

// Writes the bytes as the whole new content of the file, through a SafeFileWriter. Returns an
// empty text on success, otherwise the system's reason ("No space left on device").
QString writeFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace tav
