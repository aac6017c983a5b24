#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system that runs out of space: a small tmpfs (64 KiB unless said) mounted for the
// lifetime of the object, filled to the last byte on demand. Mounting needs root (as CI runs the
// tests); where it fails, isMounted() is false and the test skips.
namespace tav::test {

class FullFileSystem final {
public:
    explicit FullFileSystem(int kibibytes = 64);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    // Takes the last free byte: files written before keep their content, any write now fails.
    void fill() const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// Skips the running test when no full file system can be made here.
#define TAV_SKIP_UNLESS_MOUNTED(fileSystem) \
    if (!(fileSystem).isMounted())          \
    GTEST_SKIP() << "a tmpfs cannot be mounted here (the tests are not run as root)"

}  // namespace tav::test
