#pragma once

#include <QString>

namespace tav {

// Hands a document file to the desktop, which opens it in the program associated with its type.
// Its outcome is not examined: once the file is there, whatever the desktop does is its own.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const QString& path) = 0;
};

// The opener the screens use. Until one is installed it is the desktop's; installing nullptr
// restores the desktop's (tests install a recorder).
DocumentOpener& documentOpener();
void setDocumentOpener(DocumentOpener* opener);

// The file of a named document: the program folder, the PDF folder, the name and ".pdf".
QString documentPath(const QString& name);

// Opens one of the maker's documents (a PDF file in the PDF folder beside the program) by name,
// through the current opener. A name that would lead out of the PDF folder, or a document that
// is not there, is not handed on: the user is told "The document <name>.pdf is not installed."
// Returns whether the document was handed to the opener.
bool OpenDocument(const QString& name);

}  // namespace tav
