#pragma once

#include "SystemRegistry.h"

namespace tav {

// The Windows registry, read through the narrow (ANSI code page) calls. Built on Windows only.
class WindowsSystemRegistry final : public SystemRegistry {
public:
    std::optional<RegistryValue> read(quint32 keyRoot, const QString& keyName,
                                      const QString& valueName) const override;
};

}  // namespace tav
