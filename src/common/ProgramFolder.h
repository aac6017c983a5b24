#pragma once

#include <QString>

// The program folder: the folder of the program file, which holds the product database file,
// the model pictures (PICTURE) and the product documents (PDF). Tests and the command-line tool
// may point it elsewhere.
namespace tav::programFolder {

QString path();
// Uses another folder; an empty path restores the folder of the program file.
void setPath(const QString& folder);

// A file or folder in the program folder, with native separators.
QString entry(const QString& name);
QString pictureFolder();   // PICTURE
QString documentFolder();  // PDF

}  // namespace tav::programFolder
