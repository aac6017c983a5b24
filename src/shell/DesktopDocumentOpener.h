#pragma once

#include "DocumentOpener.h"

namespace tav {

// Hands the document to the desktop, which opens it in the program associated with its type.
// Where the desktop's opener is xdg-open (Linux and the like), its exit status tells whether a
// program took the file; elsewhere the desktop answers at once.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    void open(const QString& path, std::function<void()> whenItFails) override;
};

}  // namespace tav
