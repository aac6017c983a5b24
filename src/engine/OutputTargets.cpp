#include "OutputTargets.h"

#include "CommandRun.h"

#include <QCoreApplication>

#include <cerrno>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

}  // namespace

ProtectedFiles protectedFiles(const QString& database, const QString& batchInput) {
    ProtectedFiles files = tav::protectedFiles(database);
    if (batchInput == QLatin1String("-"))
        files.add(QStringLiteral("/dev/stdin"), Texts::tr("the batch's input"));
    else if (!batchInput.isEmpty())
        files.add(batchInput, Texts::tr("the batch's input file"));
    return files;
}

void refuseProtected(const ProtectedFiles& files, const QString& option, const QString& file) {
    if (const QString message = refusal(files, option, file); !message.isEmpty())
        throw UsageError(message);
}

bool flushStandardOutput(std::FILE* out, std::FILE* err) {
    static bool reported = false;
    if (std::fflush(out) == 0 && !std::ferror(out))
        return true;
    // A failed fflush sets errno; an earlier failed write, whose buffer was dropped, set it then.
    const int reason = errno != 0 ? errno : EIO;
    if (!reported) {
        reported = true;
        const QString message = Texts::tr("tav-cli: standard output could not be written: %1\n")
                                    .arg(qt_error_string(reason));
        std::fputs(message.toLocal8Bit().constData(), err);
    }
    return false;
}

}  // namespace tav::cli
