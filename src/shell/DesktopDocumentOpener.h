#pragma once

#include "DocumentOpener.h"

namespace tav {

// Hands the document to the desktop, which opens it in the program associated with its type.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    void open(const QString& path) override;
};

}  // namespace tav
