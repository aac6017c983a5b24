#pragma once

#include <QByteArray>
#include <QString>

namespace tav::catalogue {

// Writes the bytes as the file, whole or not at all: into a temporary file in the target's
// folder, which then replaces the target. On any failure the target stays as it was and the
// returned text says why; empty on success.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tav::catalogue
