#pragma once

#include "DocumentOpener.h"

#include <QStringList>

namespace tav::test {

// Records the paths of the documents the screens ask to open, in order; answers as a desktop
// with or without a program for them.
class RecordingDocumentOpener final : public DocumentOpener {
public:
    void open(const QString& path, std::function<void()> whenItFails) override {
        m_paths.append(path);
        if (!m_desktopCanOpen)
            whenItFails();
    }
    const QStringList& paths() const { return m_paths; }
    // As a desktop with no program for the documents' type.
    void refuseEverything() { m_desktopCanOpen = false; }

private:
    QStringList m_paths;
    bool m_desktopCanOpen = true;
};

}  // namespace tav::test
