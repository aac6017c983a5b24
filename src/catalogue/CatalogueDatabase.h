#pragma once

#include "CatalogueCheck.h"

#include <QByteArray>

#include <stdexcept>
#include <vector>

namespace tav::catalogue {

class BuildError final : public std::runtime_error {
public:
    explicit BuildError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The product database file of the checked tables, as bytes: the schema and the model indexes the
// programs read, the rows in the order given. Made in memory with a fixed page size, so the same
// tables always give the same bytes. Throws BuildError when the engine fails.
QByteArray databaseBytes(const std::vector<TableData>& tables);

}  // namespace tav::catalogue
