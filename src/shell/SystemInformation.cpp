/*
 * Finds a system information program and starts it, or tells the user that there is none. The
 * registry is asked first and the configured program serves as the fallback. Lookup, start and
 * failure message meet in the StartSysInfo that takes arguments, whose registry and starter come
 * from the caller and can be substituted; the one without arguments passes the system's own.
 */
#include "SystemInformation.h"

#include "Messages.h"
#include "SystemRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <optional>

namespace tav {

namespace {

struct SystemInformationTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemInformation)
};

const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSharedToolsLocationKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// The program the registry names, if it names one.
std::optional<QString> registeredProgram(const SystemRegistry& registry) {
    QString path;
    if (GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, QStringLiteral("PATH"), path))
        return path;
    if (GetKeyValue(registry, kHkeyLocalMachine, kSharedToolsLocationKey, QStringLiteral("MSINFO"),
                    path)) {
        const QString program = path + QDir::separator() + QStringLiteral("MSINFO32.EXE");
        // Only this composed path is tested for existence; a PATH value is returned as the
        // registry gives it.
        if (QFileInfo::exists(program))
            return program;
    }
    return std::nullopt;
}

}  // namespace

bool DetachedProgramStarter::start(const QString& program) {
    return QProcess::startDetached(program, {});
}

QString systemInfoUnavailableMessage() {
    return SystemInformationTexts::tr("System Information Is Unavailable At This Time");
}

QString systemInfoProgramSetting() {
    return QSettings().value(QStringLiteral("about/systemInfoProgram")).toString();
}

void StartSysInfo(const SystemRegistry& registry, ProgramStarter& starter,
                  const QString& configuredProgram) {
    const std::optional<QString> registered = registeredProgram(registry);
    // The configured program counts only when the registry yields nothing; a registered program
    // that fails to start leads to the message, not to a second attempt.
    const QString program = registered ? *registered : configuredProgram;
    if (program.isEmpty() || !starter.start(program))
        showMessage(systemInfoUnavailableMessage());
}

void StartSysInfo() {
    DetachedProgramStarter starter;
    StartSysInfo(systemRegistry(), starter, systemInfoProgramSetting());
}

}  // namespace tav
