/*
 * Reads text values behind an interface whose implementation is picked at compile time, so callers
 * need no platform checks.
 */
#include "SystemRegistry.h"

#ifdef Q_OS_WIN
#include "WindowsSystemRegistry.h"
#endif

#include <algorithm>

namespace tav {

std::optional<RegistryValue> NoSystemRegistry::read(quint32, const QString&, const QString&) const {
    return std::nullopt;
}

const SystemRegistry& systemRegistry() {
#ifdef Q_OS_WIN
    static const WindowsSystemRegistry registry;
#else
    static const NoSystemRegistry registry;
#endif
    return registry;
}

QByteArray registryTextData(const QByteArray& buffer, quint32 size) {
    // The reported size is capped at the buffer, then one closing NUL is dropped: size 4 over
    // "abc\0" and size 3 over "abc" both give "abc".
    const qsizetype length = std::min<qsizetype>(size, buffer.size());
    if (length > 0 && buffer.at(length - 1) == '\0')
        return buffer.left(length - 1);
    return buffer.left(length);
}

bool GetKeyValue(const SystemRegistry& registry, quint32 KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal) {
    // Cleared first, so that a failed read does not leave the caller's earlier text behind.
    KeyVal.clear();
    const std::optional<RegistryValue> value = registry.read(KeyRoot, KeyName, SubKeyRef);
    if (!value || value->type != kRegistryText)
        return false;
    // Registry texts read through the narrow interface are in the system's ANSI code page.
    KeyVal = QString::fromLocal8Bit(registryTextData(value->buffer, value->size));
    return true;
}

}  // namespace tav
