#include "CatalogueFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <memory>

namespace tav::project {

namespace {

// SQLite's file header holds the file change counter at this offset, four bytes big-endian.
constexpr qint64 kChangeCounterOffset = 24;
constexpr qint64 kChangeCounterSize = 4;

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::optional<CatalogueStamp> catalogueStamp(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterOffset))
        return std::nullopt;
    const QByteArray counter = file.read(kChangeCounterSize);
    if (counter.size() != kChangeCounterSize)
        return std::nullopt;
    CatalogueStamp stamp;
    for (const char byte : counter) stamp.changeCounter = (stamp.changeCounter << 8) | quint8(byte);
    const QFileInfo info(databasePath);
    stamp.size = info.size();
    stamp.modified = info.lastModified().toUTC().toString(Qt::ISODateWithMs);
    return stamp;
}

// OpenSSL's SHA-256 uses the processor's SHA instructions where it has them: about 2 GB/s here,
// against some 300 MB/s for Qt's own implementation.
QString catalogueSha256(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return {};
    constexpr qint64 kChunk = 1024 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), kChunk);
        if (read < 0)
            return {};
        if (read == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.constData(), size_t(read)) != 1)
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

QString currentCatalogueSha256(const QString& databasePath, const QString& storedSha256,
                               const std::optional<CatalogueStamp>& storedStamp) {
    if (!storedSha256.isEmpty() && storedStamp && catalogueStamp(databasePath) == storedStamp)
        return storedSha256;
    return catalogueSha256(databasePath);
}

}  // namespace tav::project
