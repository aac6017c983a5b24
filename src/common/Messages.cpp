#include "Messages.h"

namespace tav {

namespace {

MessageSink*& currentSink() {
    static MessageLog fallback;
    static MessageSink* sink = &fallback;
    return sink;
}

}  // namespace

MessageSink& messages() {
    return *currentSink();
}

void setMessageSink(MessageSink* sink) {
    static MessageLog fallback;
    currentSink() = sink ? sink : &fallback;
}

void showMessage(const QString& text) {
    messages().show(text);
}

}  // namespace tav
