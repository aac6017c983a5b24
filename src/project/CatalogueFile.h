#pragma once

#include <QString>

#include <optional>

// What a project keeps of the product database file its items were selected on: the SHA-256 of
// the whole file, and what tells cheaply whether the file may have changed since the hash was
// taken, so that reopening a project on an unchanged catalogue reads none of it.
namespace tav::project {

// The file as the system and SQLite describe it without reading it: its size, its modification
// time and the change counter SQLite keeps in the file's header (moved by every write
// transaction). Equal stamps stand for the same content.
struct CatalogueStamp {
    qint64 size = 0;
    QString modified;  // UTC, ISO 8601 with milliseconds: "2027-01-03T08:10:35.123Z"
    qint64 changeCounter = 0;

    bool operator==(const CatalogueStamp&) const = default;
};

// The stamp of the file; none when it cannot be read.
std::optional<CatalogueStamp> catalogueStamp(const QString& databasePath);

// The SHA-256 of the file in lower-case hex; empty when it cannot be read.
QString catalogueSha256(const QString& databasePath);

// The SHA-256 of the file now: the stored one when the file still has the stored stamp, else
// computed.
QString currentCatalogueSha256(const QString& databasePath, const QString& storedSha256,
                               const std::optional<CatalogueStamp>& storedStamp);

}  // namespace tav::project
