/*
 * Identifies a database file by a hash of its content and by a cheap stamp, and uses the stamp to
 * avoid hashing. currentCatalogueSha256 takes a fresh stamp and returns the stored hash when the
 * stamps are equal; otherwise the whole file is read. Hashing goes through libcrypto when it loads
 * with the functions needed, else through Qt, with the same digest either way. Failures come back
 * as an empty optional or an empty string.
 */
#include "CatalogueFile.h"

#include "RuntimeLibrary.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <openssl/evp.h>

#include <memory>

namespace tav::project {

namespace {

// SQLite's file header holds the file change counter at this offset, four bytes big-endian.
constexpr qint64 kChangeCounterOffset = 24;
constexpr qint64 kChangeCounterSize = 4;

// OpenSSL's libcrypto, loaded when a hash is taken rather than at every start of the programs
// (most runs take none; linked, it cost each start of tav-cli some 0.7 ms). Its SHA-256 uses the
// processor's SHA instructions: about 2 GB/s here, against some 300 MB/s for Qt's own, which
// serves where libcrypto is missing.
struct Crypto {
    // decltype takes only the type from the OpenSSL header, so these members need no linking
    // against libcrypto.
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;

    // One missing function rules out the whole set, so a partly resolved library is not used.
    bool loaded() const { return newContext && freeContext && sha256 && init && update && final; }
};

const Crypto& crypto() {
    // Initialised on the first call only, so a failed load is remembered too and not tried again
    // during the run.
    static const Crypto loaded = [] {
        Crypto functions;
        QLibrary library(QStringLiteral("crypto"), 3);
#ifdef Q_OS_WIN
        library.setFileName(QStringLiteral("libcrypto-3-x64"));  // as OpenSSL 3 names the DLL
#endif
        if (!library.load())
            return functions;
        resolveFunction(library, functions.newContext, "EVP_MD_CTX_new");
        resolveFunction(library, functions.freeContext, "EVP_MD_CTX_free");
        resolveFunction(library, functions.sha256, "EVP_sha256");
        resolveFunction(library, functions.init, "EVP_DigestInit_ex");
        resolveFunction(library, functions.update, "EVP_DigestUpdate");
        resolveFunction(library, functions.final, "EVP_DigestFinal_ex");
        return functions;  // the library stays loaded for the run
    }();
    return loaded;
}

constexpr qint64 kChunk = 1024 * 1024;

std::optional<QByteArray> libcryptoSha256(QFile& file, const Crypto& c) {
    // The deleter is the loaded free function, so each return below releases the context.
    const std::unique_ptr<EVP_MD_CTX, decltype(c.freeContext)> context(c.newContext(),
                                                                       c.freeContext);
    if (!context || c.init(context.get(), c.sha256(), nullptr) != 1)
        return std::nullopt;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), kChunk);
        // A negative count is a read error, 0 the end of the file; a chunk shorter than the buffer
        // is hashed at its own length.
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        if (c.update(context.get(), buffer.constData(), size_t(read)) != 1)
            return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (c.final(context.get(), digest, &length) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

std::optional<QByteArray> qtSha256(QFile& file) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

}  // namespace

std::optional<CatalogueStamp> catalogueStamp(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterOffset))
        return std::nullopt;
    const QByteArray counter = file.read(kChangeCounterSize);
    // A file shorter than 28 bytes (offset 24 plus 4) has no complete counter and so gets no
    // stamp.
    if (counter.size() != kChangeCounterSize)
        return std::nullopt;
    CatalogueStamp stamp;
    // Bytes 00 00 01 02 give (1 << 8) | 2 = 258. The quint8 cast stops a byte above 7F from being
    // sign-extended over the higher bits where char is signed.
    for (const char byte : counter) stamp.changeCounter = (stamp.changeCounter << 8) | quint8(byte);
    const QFileInfo info(databasePath);
    stamp.size = info.size();
    stamp.modified = info.lastModified().toUTC().toString(Qt::ISODateWithMs);
    return stamp;
}

QString catalogueSha256(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Crypto& functions = crypto();
    // The choice is made before reading: a failure inside libcryptoSha256 gives an empty result,
    // not a second try with Qt.
    const std::optional<QByteArray> digest =
        functions.loaded() ? libcryptoSha256(file, functions) : qtSha256(file);
    return digest ? QString::fromLatin1(digest->toHex()) : QString();
}

QString currentCatalogueSha256(const QString& databasePath, const QString& storedSha256,
                               const std::optional<CatalogueStamp>& storedStamp) {
    // storedStamp is tested first because two empty optionals compare equal: without it, an
    // unreadable file and a missing stamp would pass as unchanged.
    if (!storedSha256.isEmpty() && storedStamp && catalogueStamp(databasePath) == storedStamp)
        return storedSha256;
    return catalogueSha256(databasePath);
}

}  // namespace tav::project
