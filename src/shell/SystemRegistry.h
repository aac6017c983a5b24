#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tav {

// The root keys the About box reads under, as the 32-bit handles the system defines.
constexpr quint32 kHkeyLocalMachine = 0x80000002;

// The value type of a registry text.
constexpr quint32 kRegistryText = 1;

// One value as the registry hands it over: its type, the buffer it was read into (1024 bytes)
// and the size of the data the registry reported.
struct RegistryValue {
    quint32 type = 0;
    QByteArray buffer;
    quint32 size = 0;
};

// Reads values from the system registry. Only Windows has one; elsewhere nothing is found.
class SystemRegistry {
public:
    virtual ~SystemRegistry() = default;
    // The value, or nothing when the key cannot be opened or the value cannot be read.
    virtual std::optional<RegistryValue> read(quint32 keyRoot, const QString& keyName,
                                              const QString& valueName) const = 0;
};

// A system without a registry: no key exists.
class NoSystemRegistry final : public SystemRegistry {
public:
    std::optional<RegistryValue> read(quint32 keyRoot, const QString& keyName,
                                      const QString& valueName) const override;
};

// The registry of the system the program runs on.
const SystemRegistry& systemRegistry();

// The characters of a text value: the registry's text data ends with a NUL when it was stored
// with one, so the first size - 1 characters are kept when the character at position size is NUL,
// else the first size characters (never more than the buffer holds).
QByteArray registryTextData(const QByteArray& buffer, quint32 size);

// Reads one text value into KeyVal and returns true. When the key or the value cannot be read,
// or the value is not a text, KeyVal is empty and the result is false.
bool GetKeyValue(const SystemRegistry& registry, quint32 KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal);

}  // namespace tav
