#include "WindowsSystemRegistry.h"

#include <windows.h>

namespace tav {

namespace {

constexpr DWORD kBufferSize = 1024;

// The predefined root keys are 32-bit handle values, sign-extended to a handle's width.
HKEY rootKey(quint32 keyRoot) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(keyRoot)));
}

}  // namespace

std::optional<RegistryValue> WindowsSystemRegistry::read(quint32 keyRoot, const QString& keyName,
                                                         const QString& valueName) const {
    // Read access is all the program needs; asking for more fails for users without
    // administrator rights, under the local machine key.
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootKey(keyRoot), keyName.toLocal8Bit().constData(), 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return std::nullopt;

    RegistryValue value;
    value.buffer = QByteArray(kBufferSize, '\0');
    DWORD type = 0;
    DWORD size = kBufferSize;
    const LONG status = RegQueryValueExA(key, valueName.toLocal8Bit().constData(), nullptr, &type,
                                         reinterpret_cast<LPBYTE>(value.buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    value.type = type;
    value.size = size;
    return value;
}

}  // namespace tav
