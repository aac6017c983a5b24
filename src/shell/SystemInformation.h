#pragma once

#include <QString>

namespace tav {

class SystemRegistry;

// Starts a program by path, on its own, in a normal window.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Returns false when the program cannot be started.
    virtual bool start(const QString& program) = 0;
};

// Starts the program as a process of its own that outlives this one.
class DetachedProgramStarter final : public ProgramStarter {
public:
    bool start(const QString& program) override;
};

// The message shown whenever no system information program can be started.
QString systemInfoUnavailableMessage();

// The system information program named by the setting about/systemInfoProgram; empty when none
// is set. It serves where the registry names none (every system but Windows).
QString systemInfoProgramSetting();

// Starts the system information program: the one the registry names (MSINFO's PATH, else
// MSINFO32.EXE in the Shared Tools location when that file exists), else the configured one.
// When none is found or it cannot be started, shows "System Information Is Unavailable At This
// Time".
void StartSysInfo(const SystemRegistry& registry, ProgramStarter& starter,
                  const QString& configuredProgram);

// The same with the system's registry, a detached start and the setting.
void StartSysInfo();

}  // namespace tav
