#pragma once

#include <QString>

#include <stdexcept>

namespace tav::catalogue {

// A failure of the catalogue tool's work on its files (one that cannot be read, built, compared
// or written), told in one line; the tool ends with exit status 3 on any of them.
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The engine failed to make the database.
class BuildError final : public CatalogueError {
public:
    using CatalogueError::CatalogueError;
};

// Two databases cannot be compared (a table or column missing).
class DiffError final : public CatalogueError {
public:
    using CatalogueError::CatalogueError;
};

}  // namespace tav::catalogue
