#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The maker's documents the program can open, by name, and the rules that choose them. Plain
// text rules without widgets: the screens, the data sheet and the build's document drawer share
// them.
namespace tav {

// One button of the catalogue board and the document it opens. The captions' spacing differs
// from the document names ("TAV1 60 Hz version" opens "TAV1 60Hz").
struct CatalogueButton {
    const char* button;    // objectName on the catalogue screen
    const char* document;  // document name
};

std::span<const CatalogueButton> catalogueBoard();

// The document the main menu's Disclaimer entry opens (the board's DISCLAIMER opens it too).
QString disclaimerDocument();

// The document of a model for the data sheet's catalogue button: the fan size group at
// positions 5 to 7 ("025"/"030", then "040"/"050"), then the series "TUD" or "TIN"; a model
// that matches none of them names its own document.
QString modelDocumentName(const QString& model);

// Every name the board, the Disclaimer entry and the model rule can open, apart from a model's
// own name; each once, in that order.
QStringList openableDocumentNames();

// A name that stays inside the document folder: no path separator and no "..".
bool isPlainDocumentName(const QString& name);

}  // namespace tav
