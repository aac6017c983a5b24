#pragma once

#include <QString>

#include <functional>

namespace tav {

// Hands a document file to the desktop, which opens it in the program associated with its type.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Calls whenItFails, at once or once the desktop has answered, when the desktop cannot open
    // the file (no program is set up for its type); otherwise never.
    virtual void open(const QString& path, std::function<void()> whenItFails) = 0;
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
// When the desktop cannot open it, the user is told "The document <name>.pdf could not be
// opened: no program is set up to open PDF files."
// Returns whether the document was handed to the opener.
bool OpenDocument(const QString& name);

}  // namespace tav
