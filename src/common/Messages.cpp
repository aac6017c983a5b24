#include "Messages.h"

namespace tav {

namespace {

// Collects messages while no sink is installed.
MessageLog& fallbackLog() {
    static MessageLog log;
    return log;
}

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

}  // namespace tav
