#pragma once

#include <QString>

namespace tav {

// Opens one of the maker's documents (a PDF file in the PDF folder beside the program) in the
// program the desktop associates with it. The outcome is not examined: a missing document, a
// missing folder or no program for PDF files simply shows nothing.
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

// Opens the named document through the current opener.
void openDocument(const QString& name);

}  // namespace tav
