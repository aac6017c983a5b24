#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {

namespace {

struct SafeFileWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(SafeFileWriter)
};

// The temporary files being written, as the signal handler sees them: a signal that ends the
// program removes them first. The handler reads only these lock-free states and fixed buffers
// and calls only async-signal-safe functions.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,    SIGPIPE, SIGQUIT, SIGALRM,
    SIGUSR1,   SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr std::size_t kSignalCount = std::size(kEndingSignals);

enum SlotState : int { kFree, kClaimed, kActive };

struct PendingFile {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[NAME_MAX + 1];
};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

// Room for the files of every thread of a batch that paints its PDFs on many cores.
std::array<PendingFile, 64> pendingFiles;
std::array<struct sigaction, kSignalCount> previousActions;

// A signal is taken by any thread that does not hold it back, also while another thread creates a
// temporary file and makes it known: the cleanup waits for those under way (they hold the signals
// back, so they run on), and once it began no further file is created.
std::atomic<int> filesBeingCreated{0};
std::atomic<bool> ending{false};

extern "C" void removePendingFilesAndEnd(int signal) {
    ending.store(true);
    while (filesBeingCreated.load() != 0) {
    }
    for (PendingFile& file : pendingFiles)
        if (file.state.load() == kActive)
            ::unlinkat(file.folder, file.name, 0);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kEndingSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    ::raise(signal);  // pending until this handler returns, then taken with the previous action
}

// A write beyond the file size limit then fails with EFBIG, which the writer reports and cleans
// up after, instead of ending the program with its temporary file left.
extern "C" void letWriteFail(int) {}

bool isDefault(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

bool ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

bool ours(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == removePendingFilesAndEnd;
}

// Put in front of each signal's action when a file is opened, so that an action set since the
// last file (by the program, or a default restored) is kept as the one taken after the cleanup.
void installHandlers() {
    // Writers opened on several threads at once (a batch's PDFs) put them in front one at a time.
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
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
    struct sigaction fileSize {};
    ::sigaction(SIGXFSZ, nullptr, &fileSize);
    if (isDefault(fileSize)) {
        fileSize.sa_handler = letWriteFail;
        sigemptyset(&fileSize.sa_mask);
        ::sigaction(SIGXFSZ, &fileSize, nullptr);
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
int announce(int folder, const QByteArray& name) {
    if (name.size() > NAME_MAX)
        return -1;
    for (std::size_t i = 0; i < pendingFiles.size(); ++i) {
        int expected = kFree;
        if (pendingFiles[i].state.compare_exchange_strong(expected, kClaimed)) {
            pendingFiles[i].folder = folder;
            std::memcpy(pendingFiles[i].name, name.constData(), name.size() + 1);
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

// A hidden name beside the target: ".<name>.<six random letters>", short enough for the system's
// limit on a name (255) whatever the target's length.
QByteArray temporaryName(const QByteArray& target) {
    static const QByteArray letters =
        QByteArrayLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QByteArray suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    return '.' + target.left(200) + '.' + suffix;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const QString& path) : m_path(path) {}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

bool SafeFileWriter::open() {
    return start(false);
}

bool SafeFileWriter::openFinishedFile() {
    return start(true);
}

QString SafeFileWriter::finishedFileName() const {
    if (!m_finishedFile || m_temporary.isEmpty())
        return {};
    // The folder the target was found in, whatever links and ".." led there.
    return QStringLiteral("/proc/self/fd/%1/").arg(m_target->folder()) +
           QFile::decodeName(m_temporary);
}

bool SafeFileWriter::start(bool finishedFile) {
    installHandlers();
    m_target.emplace(m_path);
    m_finishedFile = finishedFile;
    using Kind = FileTarget::Kind;
    switch (m_target->kind()) {
        case Kind::Unreachable:
            return fail(m_target->error());
        case Kind::Folder:
            return fail(EISDIR);
        case Kind::Descriptor:  // as the shell opened it: appended to when opened so
            if (finishedFile)   // no rename can replace it
                return fail(ENOTSUP);
            return openDirectly(::fcntl(m_target->descriptor(), F_DUPFD_CLOEXEC, 0));
        case Kind::Other:  // a device or a pipe, which cannot be replaced
            if (finishedFile)
                return fail(ENOTSUP);
            return openDirectly(
                ::openat(m_target->folder(), m_target->name().constData(), O_WRONLY | O_CLOEXEC));
        case Kind::File: {
            // As the shell refuses it; a rename in a writable folder would replace it anyway.
            const char* name = m_target->name().constData();
            if (::faccessat(m_target->folder(), name, W_OK, AT_EACCESS) != 0)
                return fail(errno);
            return openTemporary();
        }
        case Kind::New:
            return openTemporary();
    }
    return fail(EINVAL);
}

bool SafeFileWriter::openDirectly(int descriptor) {
    if (descriptor < 0)
        return fail(errno);
    m_file = descriptor;
    return true;
}

bool SafeFileWriter::openTemporary() {
    constexpr int kAttempts = 100;  // against names taken meanwhile by other writers
    const int folder = m_target->folder();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_target->name());
        const EndingSignalsHeld held;
        filesBeingCreated.fetch_add(1);
        if (ending.load()) {  // a signal is ending the program
            filesBeingCreated.fetch_sub(1);
            return fail(EINTR);
        }
        m_file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_file >= 0) {
            m_temporary = name;
            m_signalSlot = announce(folder, name);
        }
        filesBeingCreated.fetch_sub(1);
        if (m_file >= 0) {
            // A finished file gets the mode once the other writer is done: a target's mode
            // without read permission would keep it from opening the file.
            if (!m_finishedFile)
                keepTargetMode();
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return fail(errno);
}

void SafeFileWriter::keepTargetMode() {
    struct stat target {};
    if (m_target->kind() == FileTarget::Kind::File &&
        ::fstatat(m_target->folder(), m_target->name().constData(), &target, 0) == 0)
        ::fchmod(m_file, target.st_mode & 07777);
}

// The new name on the disk too, so that a crash of the system cannot bring the old file back
// after the program said the new one is in place. A folder that cannot be opened for reading
// (write and search permission only) or a file system that syncs no folder is left as it is.
bool SafeFileWriter::syncFolder() {
    const int folder = ::openat(m_target->folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return true;
    const int synced = ::fsync(folder);
    const int error = errno;
    ::close(folder);
    return synced == 0 || error == EINVAL || fail(error);
}

bool SafeFileWriter::write(const QByteArray& bytes) {
    if (m_failed || m_file < 0 || m_finished)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_file, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += written;
        left -= written;
    }
    return true;
}

bool SafeFileWriter::finish() {
    if (m_failed)
        return false;
    if (m_finished)
        return true;
    if (m_file < 0)
        return fail(SafeFileWriterTexts::tr("the file was not opened for writing"));
    if (m_finishedFile)
        keepTargetMode();
    // The bytes on the disk before the file replaces the target, so that a crash of the system
    // cannot leave a target of the right name but without its content.
    if (!m_temporary.isEmpty() && ::fsync(m_file) != 0)
        return fail(errno);
    const int closed = ::close(m_file);
    m_file = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    m_finished = true;
    return true;
}

bool SafeFileWriter::commit() {
    if (!finish())
        return false;
    if (m_temporary.isEmpty())
        return true;
    const int folder = m_target->folder();
    if (::renameat(folder, m_temporary.constData(), folder, m_target->name().constData()) != 0)
        return fail(errno);
    forget(m_signalSlot);
    m_signalSlot = -1;
    m_temporary.clear();
    return !m_finishedFile || syncFolder();
}

void SafeFileWriter::discard() {
    if (m_file >= 0) {
        ::close(m_file);
        m_file = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlinkat(m_target->folder(), m_temporary.constData(), 0);
        forget(m_signalSlot);
        m_signalSlot = -1;
        m_temporary.clear();
    }
}

bool SafeFileWriter::fail(int error) {
    return fail(qt_error_string(error));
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
