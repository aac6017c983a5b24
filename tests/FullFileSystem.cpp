/*
 * Limits a temporary folder's space by mounting a tmpfs over it with the system's mount command,
 * then uses that space up with a filler file. The mount's outcome is remembered, so that the
 * destructor unmounts only what was mounted, before the folder member removes its directory.
 */
#include "FullFileSystem.h"

#include <QFile>
#include <QProcess>

namespace tav::test {

namespace {

// Gives -1 when the program does not start, crashes or takes over 30 seconds, so 0 means success
// alone.
int run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

void FullFileSystem::fill() const {
    QFile filler(m_folder.filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write reports at once whether the file system took the bytes.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Single bytes use up what is left when a whole block no longer fits.
    while (filler.write("x", 1) == 1) {
    }
}

FullFileSystem::FullFileSystem(int kibibytes) {
    if (!m_folder.isValid())
        return;
    m_mounted = run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"),
                     m_folder.path()}) == 0;
}

FullFileSystem::~FullFileSystem() {
    if (m_mounted)
        run(QStringLiteral("umount"), {m_folder.path()});
}

}  // namespace tav::test
