#pragma once

#include "FileTarget.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Files the programs never write, whatever name an output is given: the product database in use
// and the names the database engine keeps beside it, every file of the program folder and any new
// name in it, a batch's own input, a project being read, the catalogue tool's inputs. A target is
// judged by what the system reaches (see FileTarget): an existing file by its identity (device and
// inode), so symbolic and hard links, "..", /proc/self/cwd and the like are refused as well; a
// name not there yet by the identity of its folder and the name.
namespace tav {

class ProtectedFiles final {
public:
    // Protects one more existing regular file under a role such as "the batch's input file"; the
    // role of the first entry that matches wins. A missing file is skipped.
    void add(const QString& path, const QString& role);
    // The product database in use, and its journal, write-ahead log and shared-memory names
    // beside it ("-journal", "-wal", "-shm"), also while they do not exist.
    void addDatabase(const QString& path);
    // Every file of the program folder and its subfolders, and any new name in those folders.
    void addProgramFolder();

    // The role of the file the target names, when it is protected.
    std::optional<QString> roleOf(const QString& target) const;
    std::optional<QString> roleOf(const FileTarget& target) const;

private:
    struct File {
        FileIdentity identity;
        QString role;
    };
    struct Name {  // a name in a folder, whether the file exists or not
        FileIdentity folder;
        QByteArray name;
        QString role;
    };
    struct Folder {  // every name in it
        FileIdentity folder;
        QString fileRole;  // of a file there
        QString newRole;   // of a name not there yet
    };
    void addName(const QString& path, const QString& role);
    void addFolder(const QString& path, const QString& fileRole, const QString& newRole);

    QList<File> m_files;
    QList<Name> m_names;
    QList<Folder> m_folders;
};

// What no output of any program may name: the product database in use (with the names beside it)
// and the program folder. Each program adds its own inputs.
ProtectedFiles protectedFiles(const QString& database);

// The message refusing an output, naming the option (or the command) and the file, for instance
// "--pdf: /opt/tav/TAV1.db is the product database in use; it is never written"; empty when the
// target may be written.
QString refusal(const ProtectedFiles& files, const QString& option, const QString& target);

}  // namespace tav
