#pragma once

#include <QByteArray>
#include <QString>

// The product database file as the file system shows it. The connection reads the file as a
// finished one, without locks; these checks tell when another program is writing it, so that a
// half-written file is never read: a rollback journal that still holds pages (a writer at work or
// killed in the middle), changes waiting in a write-ahead log, or a file that differs from the
// one the connection opened.
namespace tav::databaseFile {

// Unreachable: the name exists but cannot be followed (a loop of symbolic links, a folder that may
// not be searched); opening it gives the reason.
enum class Kind { Missing, Unreachable, Folder, NotRegular, Regular };

// What the name stands for, following symbolic links.
Kind kind(const QString& path);

// True when a journal or write-ahead log beside the file holds changes of another program.
bool hasPendingWrites(const QString& path);

// What changes when the file is written: its identity, size, modification time and the change
// counter in its header.
class State final {
public:
    static State of(const QString& path);
    bool operator==(const State& other) const = default;

private:
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = -1;
    qint64 m_modifiedNs = 0;
    QByteArray m_changeCounter;
};

}  // namespace tav::databaseFile
