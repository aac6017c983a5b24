#pragma once

#include <QList>
#include <QString>

#include <filesystem>
#include <optional>

// Files the programs never write, whatever name an output is given: the product database in
// use, every file of the program folder (programs, modules, database, pictures, documents), a
// batch's own input. They are compared by file identity (device and inode), so a symbolic or a
// hard link to one of them is refused as well.
namespace tav {

class ProtectedFiles final {
public:
    // Protects one more file under a role such as "the product database in use"; the role of the
    // first file added wins when one file is added twice. A missing file is skipped.
    void add(const QString& path, const QString& role);
    // Every file of the program folder and its subfolders, as "a file of the program folder".
    void addProgramFolder();

    // The role of the file the target names (following links), when it is protected.
    std::optional<QString> roleOf(const QString& target) const;

private:
    struct Entry {
        std::filesystem::path path;
        QString role;
    };
    QList<Entry> m_entries;
};

}  // namespace tav
