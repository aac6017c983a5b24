#pragma once

#include <QString>
#include <QStringList>

// The project files opened or saved last, kept in the program's settings (QSettings key
// projects/recent), most recent first. The main menu's "Open Recent" lists them.
namespace tav::recentProjects {

inline constexpr int kMaxFiles = 8;

QStringList files();
// Puts the file first (its absolute path), dropping an earlier entry of it and the oldest beyond
// kMaxFiles.
void remember(const QString& path);
void forget(const QString& path);

}  // namespace tav::recentProjects
