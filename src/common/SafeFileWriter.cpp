#include "SafeFileWriter.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <unistd.h>
#endif

namespace tav {

namespace {

#ifdef Q_OS_UNIX
// The temporary files being written, as the signal handler sees them: a signal that ends the
// program removes them first. The handler reads only these lock-free states and fixed buffers
// and calls only async-signal-safe functions.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr std::size_t kSignalCount = std::size(kEndingSignals);

enum SlotState : int { kFree, kClaimed, kActive };

struct PendingFile {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<PendingFile, 16> pendingFiles;
std::array<struct sigaction, kSignalCount> previousActions;

extern "C" void removePendingFilesAndEnd(int signal) {
    for (PendingFile& file : pendingFiles)
        if (file.state.load() == kActive)
            ::unlink(file.path);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kEndingSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    ::raise(signal);  // pending until this handler returns, then taken with the previous action
}

bool ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

bool ours(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == removePendingFilesAndEnd;
}

// Put in front of each signal's action when a file is announced, so that an action set since the
// last file (by the program, or a default restored) is kept as the one taken after the cleanup.
void installHandler() {
    struct sigaction action {};
    action.sa_handler = removePendingFilesAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        ::sigaction(kEndingSignals[i], nullptr, &current);
        if (ours(current) || ignored(current))  // a signal ignored by the caller stays ignored
            continue;
        previousActions[i] = current;
        ::sigaction(kEndingSignals[i], &action, nullptr);
    }
}

// Holds the ending signals back in this thread while a temporary file is created and made known
// to the handler, so that no signal can fall between the two.
class EndingSignalsHeld final {
public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : kEndingSignals) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    Q_DISABLE_COPY_MOVE(EndingSignalsHeld)

private:
    sigset_t m_previous;
};

// Makes the file known to the handler; returns its slot, or -1 when no slot is free (the file is
// then still removed by any failure, only not by a signal).
int announce(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= PATH_MAX)
        return -1;
    installHandler();
    for (std::size_t i = 0; i < pendingFiles.size(); ++i) {
        int expected = kFree;
        if (pendingFiles[i].state.compare_exchange_strong(expected, kClaimed)) {
            std::memcpy(pendingFiles[i].path, name.constData(), name.size() + 1);
            pendingFiles[i].state.store(kActive);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void forget(int slot) {
    if (slot >= 0)
        pendingFiles[static_cast<std::size_t>(slot)].state.store(kFree);
}

// The written bytes on the disk before the file replaces the target, so that a crash of the
// system cannot leave a target of the right name but without its content.
bool syncToDisk(QFile& file) {
    return ::fsync(file.handle()) == 0;
}
#else
struct EndingSignalsHeld final {};

int announce(const QString&) {
    return -1;
}

void forget(int) {}

bool syncToDisk(QFile& file) {
    return file.flush();
}
#endif

// Follows a chain of symbolic links to the file it names, so that the link itself survives.
QString followLinks(const QString& path) {
    constexpr int kMostLinks = 40;  // the system's own limit on a chain
    QFileInfo info(path);
    for (int i = 0; i < kMostLinks && info.isSymbolicLink(); ++i)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A hidden name beside the target: ".<name>.<six random letters>".
QString temporaryName(const QFileInfo& target) {
    static const QLatin1StringView letters(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters.at(QRandomGenerator::global()->bounded(letters.size()));
    // Short enough for the system's limit on a name (255) whatever the target's length.
    return target.absolutePath() + u"/." + target.fileName().left(200) + u'.' + suffix;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const QString& path) : m_path(path) {}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

bool SafeFileWriter::open() {
    m_target = followLinks(m_path);
    const QFileInfo target(m_target);
    if (target.isDir())
        return fail(qt_error_string(EISDIR));
    if (target.exists() && !target.isFile()) {  // a device or a pipe, which cannot be replaced
        m_file.setFileName(m_target);
        return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
               fail(m_file.errorString());
    }
    return openTemporary(target);
}

bool SafeFileWriter::openTemporary(const QFileInfo& target) {
    constexpr int kAttempts = 100;  // against names taken meanwhile by other writers
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = temporaryName(target);
        m_file.setFileName(name);
        const EndingSignalsHeld held;
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_temporary = name;
            m_signalSlot = announce(name);
            if (target.exists())
                m_file.setPermissions(target.permissions());
            return true;
        }
        if (!QFileInfo::exists(name))
            break;
    }
    return fail(m_file.errorString());
}

bool SafeFileWriter::write(const QByteArray& bytes) {
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.write(bytes) != bytes.size())
        return fail(m_file.errorString());
    return true;
}

bool SafeFileWriter::commit() {
    if (m_failed)
        return false;
    if (!m_file.isOpen())
        return fail(QStringLiteral("the file was not opened for writing"));
    if (!m_temporary.isEmpty() && !syncToDisk(m_file))
        return fail(qt_error_string(errno));
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    if (m_temporary.isEmpty())
        return true;
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_temporary).filesystemFilePath(),
                            QFileInfo(m_target).filesystemFilePath(), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    forget(m_signalSlot);
    m_signalSlot = -1;
    m_temporary.clear();
    return true;
}

void SafeFileWriter::discard() {
    if (m_file.isOpen())
        m_file.close();
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        forget(m_signalSlot);
        m_signalSlot = -1;
        m_temporary.clear();
    }
}

bool SafeFileWriter::fail(const QString& reason) {
    m_failed = true;
    m_error = reason;
    discard();  // also frees the space a half-written file takes on a full disk
    return false;
}

QString writeFileWhole(const QString& path, const QByteArray& bytes) {
    SafeFileWriter writer(path);
    if (writer.open() && writer.write(bytes) && writer.commit())
        return {};
    return writer.errorString();
}

}  // namespace tav
