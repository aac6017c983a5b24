#include "DesktopDocumentOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tav {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// xdg-open ends with status 0 once a program has taken the file and with another status when
// none could; with no desktop session it waits for that program to end, so it runs on its own
// while the user goes on. Killed at the program's end, it leaves the document's program open.
void openWithLauncher(const QString& launcher, const QString& path,
                      std::function<void()> whenItFails) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(launcher);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, whenItFails](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && exitCode != 0)
                             whenItFails();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, whenItFails](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         whenItFails();
                     });
    process->start();
}
#endif

}  // namespace

void DesktopDocumentOpener::open(const QString& path, std::function<void()> whenItFails) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty()) {
        openWithLauncher(launcher, path, std::move(whenItFails));
        return;
    }
#endif
    // Elsewhere the desktop's answer is immediate: false when no program is set up for the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        whenItFails();
}

}  // namespace tav
