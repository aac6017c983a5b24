/*
 * Passes each message to one current sink, which is a collecting log until another is installed.
 */
#include "Messages.h"

#include <QCoreApplication>

namespace tav {

namespace {

struct MessageTexts {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// Collects messages while no sink is installed.
MessageLog& fallbackLog() {
    static MessageLog log;
    return log;
}

// Returns a reference to the pointer itself, so setMessageSink can assign through it. The sink is
// not owned and must outlive its use here.
MessageSink*& currentSink() {
    static MessageSink* sink = &fallbackLog();
    return sink;
}

}  // namespace

MessageSink& messages() {
    return *currentSink();
}

void setMessageSink(MessageSink* sink) {
    currentSink() = sink ? sink : &fallbackLog();
}

void showMessage(const QString& text) {
    messages().show(text);
}

QString notANumberMessage(const QString& box, const QString& text) {
    constexpr qsizetype kShown = 40;
    // 40 characters are quoted whole; of 41, the first 40 are shown, followed by "..." and the
    // count 41.
    const QString quoted = text.size() <= kShown
                               ? u'"' + text + u'"'
                               : MessageTexts::tr("\"%1...\" (%2 characters)")
                                     .arg(text.left(kShown), QString::number(text.size()));
    return MessageTexts::tr("The %1 %2 is not a number.").arg(box, quoted);
}

}  // namespace tav
