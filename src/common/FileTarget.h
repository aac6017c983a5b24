#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// A file name given as an output, resolved as the system resolves it when the file is opened:
// the folder part is opened by the kernel (symbolic links and ".." followed there, never a
// clean-up of the text), a symbolic link as the last part is followed to the file it names, and
// the name is then looked up relative to the opened folder. The refusal of protected files and
// the writer both work on this one result, so what is checked is what is written.
namespace tav {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class FileTarget final {
public:
    enum class Kind {
        Unreachable,  // the folder cannot be opened, or the links do not end: error() says why
        Descriptor,   // "-" (standard output) or a name of an open descriptor (/dev/stdout,
                      // /dev/fd/N): written through that descriptor as the shell opened it
        Folder,
        Other,  // a device, a pipe or a socket: written directly
        File,   // an existing regular file: replaced
        New,    // no file of that name yet: made
    };

    explicit FileTarget(const QString& path);
    ~FileTarget();
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    Kind kind() const { return m_kind; }
    int error() const { return m_error; }  // errno of an unreachable target
    // The opened folder (an O_PATH descriptor, owned) and the name in it; for File, New, Other.
    int folder() const { return m_folder; }
    const QByteArray& name() const { return m_name; }
    FileIdentity folderIdentity() const { return m_folderIdentity; }
    // The file reached (File, Other, Folder, Descriptor).
    FileIdentity identity() const { return m_identity; }
    bool isRegular() const { return m_regular; }
    int descriptor() const { return m_descriptor; }  // for Descriptor

private:
    void resolve(QByteArray path);
    bool openFolder(const QByteArray& folder);
    void reach(const struct stat& status);
    void unreachable(int error);

    Kind m_kind = Kind::Unreachable;
    int m_error = 0;
    int m_folder = -1;
    QByteArray m_name;
    FileIdentity m_folderIdentity;
    FileIdentity m_identity;
    bool m_regular = false;
    int m_descriptor = -1;
};

FileIdentity identityOf(const struct stat& status);

}  // namespace tav
