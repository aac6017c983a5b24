#pragma once

#include <QString>

// Where the program finds the product database and the password it opens it with: program
// settings, kept apart from any database engine.
namespace tav::databaseSettings {

// The product database file's name in the program folder.
inline constexpr const char* kFileName = "TAV1.db";

// The product database the screens and the command-line tool open: the one chosen (the
// programs' --database, the tests' fixtures), else TAV1.db in the program folder.
QString location();
// Chooses another product database; an empty location restores TAV1.db in the program folder.
void setLocation(const QString& location);

// The database password setting (QSettings key database/password); its default is the product
// file's password.
QString password();

}  // namespace tav::databaseSettings
