#pragma once

#include "Messages.h"

namespace tav {

// Shows each message as a modal box with one OK button, over the active window, which has the
// keyboard again once the box is closed.
class MessageBoxSink final : public MessageSink {
public:
    void show(const QString& text) override;
};

}  // namespace tav
