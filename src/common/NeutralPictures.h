#pragma once

#include <QPicture>
#include <QPixmap>
#include <QSize>

// Neutral pictures stored with the screens: a plain background, a logo and schematic product
// drawings. They are drawn, not loaded, so the program carries no maker's artwork.
namespace tav::ui {

enum class NeutralPicture { Background, Logo, UnitCooler, Condenser };

QPixmap neutralPicture(NeutralPicture kind, QSize size);

// The same picture kept as drawing steps and drawn whenever it is shown: a large picture of
// which a screen shows only a part then holds no pixels of its own and draws only what is seen.
QPicture neutralDrawing(NeutralPicture kind, QSize size);

}  // namespace tav::ui
