#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tav::test {

// A temporary program folder, in use for the lifetime of the object, whose PDF folder holds the
// named documents (files with some bytes in them).
class TemporaryProgramFolder final {
public:
    explicit TemporaryProgramFolder(const QStringList& documents = {});
    ~TemporaryProgramFolder();
    TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
    TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

    QString path() const { return m_folder.path(); }
    // The file the named document is expected in: <folder>/PDF/<name>.pdf.
    QString documentFile(const QString& name) const;
    // Writes a file at a path relative to the program folder, creating its folders.
    void addFile(const QString& relativePath) const;
    void addDocument(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

// While alive, the program's settings are read from and written to an empty folder.
class ScopedSettingsFolder final {
public:
    ScopedSettingsFolder();
    ~ScopedSettingsFolder();
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

private:
    QTemporaryDir m_folder;
};

}  // namespace tav::test
