#pragma once

#include "FileTarget.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Every file the programs write goes through this writer, so that a file is either whole or as
// it was. The content goes to a hidden temporary file in the target's folder (the folder the
// system reaches, see FileTarget), which replaces the target there only once everything is
// written and on the disk. After a failed write, a discard, or a signal that ends the program in
// the middle (SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
// SIGPROF and the like), the target keeps its old content (or stays absent) and the temporary file
// is gone. A write beyond the file size limit fails with "File too large" instead of ending the
// program (SIGXFSZ).
//
// A symbolic link as target is followed: the file it names is replaced, the link stays. A file
// the user may not write is refused ("Permission denied") as the shell refuses it, although a
// rename could replace it. A target that cannot be replaced because it is no file (/dev/null, a
// pipe, a device) is written directly, every write checked; "-" and the names of open descriptors
// (/dev/stdout, /dev/fd/N, a process substitution) are written through that descriptor, so a
// standard output opened by the shell for appending is appended to, never replaced.
//
// A file that another writer makes by its name (a database engine) is put in place the same way:
// openFinishedFile() makes the empty hidden file beside the target and finishedFileName() names
// it; once that writer has closed it, commit() puts it in place as it is, by a rename, and syncs
// the folder, so that the target holds the finished file or stays as it was.
namespace tav {

class SafeFileWriter final {
public:
    explicit SafeFileWriter(const QString& path);
    ~SafeFileWriter();  // discards what was not committed
    Q_DISABLE_COPY_MOVE(SafeFileWriter)

    // Each returns false on failure; errorString() then gives the system's reason, such as
    // "No space left on device" or "Permission denied". After a failure, commit() fails too.
    bool open();
    // As open(), for a target that a rename can replace (a file, or a new name); another target
    // (standard output, a pipe, a device) is refused ("Operation not supported") and takes
    // open() and write().
    bool openFinishedFile();
    // The name by which the other writer opens the file: the hidden file in the very folder the
    // target was found in. Empty unless openFinishedFile() succeeded and nothing failed since.
    QString finishedFileName() const;
    bool write(const QByteArray& bytes);  // handed to the system at once, not buffered
    // Everything written is on the disk; the target is not replaced yet. Writers of files that
    // belong together finish all of them before the first commit.
    bool finish();
    bool commit();   // finishes, then the target holds everything written
    void discard();  // the target stays as it was

    QString errorString() const { return m_error; }

private:
    bool start(bool finishedFile);
    bool openDirectly(int descriptor);
    bool openTemporary();
    void keepTargetMode();
    bool syncFolder();
    bool fail(int error);
    bool fail(const QString& reason);

    QString m_path;
    std::optional<FileTarget> m_target;
    int m_file = -1;              // the temporary file, or the target itself when written directly
    QByteArray m_temporary;       // its name in the target's folder; empty when written directly
    bool m_finishedFile = false;  // made by another writer: the target's mode is given at finish()
    bool m_finished = false;
    bool m_failed = false;
    int m_signalSlot = -1;  // where the temporary file is known to the signal handler
    QString m_error;
};

// Writes the bytes as the whole new content of the file, through a SafeFileWriter. Returns an
// empty text on success, otherwise the system's reason ("No space left on device").
QString writeFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace tav
