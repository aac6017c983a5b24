#pragma once

#include "DocumentOpener.h"

#include <QStringList>

namespace tav::test {

// Records the paths of the documents the screens ask to open, in order.
class RecordingDocumentOpener final : public DocumentOpener {
public:
    void open(const QString& path) override { m_paths.append(path); }
    const QStringList& paths() const { return m_paths; }

private:
    QStringList m_paths;
};

}  // namespace tav::test
