#pragma once

#include <QPixmap>
#include <QSize>

// Neutral pictures stored with the screens: a plain background, a logo and schematic product
// drawings. They are drawn, not loaded, so the program carries no maker's artwork.
namespace tav::ui {

enum class NeutralPicture { Background, Logo, UnitCooler, Condenser };

QPixmap neutralPicture(NeutralPicture kind, QSize size);

}  // namespace tav::ui
