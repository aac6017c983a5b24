#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

// The programs' standard error carries only their own messages. Qt's log messages (the warnings
// the libraries print on their own) go there only when QT_LOGGING_RULES asks Qt for its messages.
namespace tav::qtMessages {

// Call first thing in main().
void keepOffStandardError();

// While alive, a Qt Gui application object being created finds a runtime folder even where none
// is set (XDG_RUNTIME_DIR, as in a session without a login manager): a fresh private one, removed
// again at the end. Otherwise Qt makes "runtime-<user>" in the temporary folder and warns about
// it, only to learn that the program does not run in a sandbox.
class StartupRuntimeFolder final {
public:
    StartupRuntimeFolder();
    ~StartupRuntimeFolder();
    StartupRuntimeFolder(const StartupRuntimeFolder&) = delete;
    StartupRuntimeFolder& operator=(const StartupRuntimeFolder&) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

}  // namespace tav::qtMessages
