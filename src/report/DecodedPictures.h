#pragma once

#include <QImage>
#include <QString>

// The pictures of the printed pages, decoded once and kept while the program runs: a batch or a
// quotation prints the same few pictures on many pages. A file that changed on disk since it was
// decoded (another size or modification time) is decoded again.
namespace tav {

// The picture in the file, decoded; a null image when the file cannot be read as a picture.
// Copies share the kept pixels, so a PDF that draws the picture twice holds it once.
QImage decodedPicture(const QString& path);

}  // namespace tav
