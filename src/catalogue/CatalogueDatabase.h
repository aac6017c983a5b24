#pragma once

#include "CatalogueCheck.h"
#include "CatalogueError.h"

#include <QByteArray>

#include <vector>

namespace tav::catalogue {

// The product database file of the checked tables, as bytes: the schema and the model indexes the
// programs read, the rows in the order given. Made in memory with a fixed page size, so the same
// tables always give the same bytes. Throws BuildError when the engine fails.
QByteArray databaseBytes(const std::vector<TableData>& tables);

}  // namespace tav::catalogue
