#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Helpers that place controls the way the screens are drawn: positions and sizes in twips
// (1/1440 inch; 15 twips to a pixel at 96 dpi, scaled with the screen's DPI) and the classic
// "MS Sans Serif" font, substituted by an installed sans-serif face.
namespace tav::ui {

int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// Places a widget at a position in twips relative to its parent.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Sets a top-level screen's client size in twips and centres it on the screen.
void setClientSizeTwips(QWidget* screen, int width, int height);

// Centres a top-level screen, frame included, on the available area of the primary display.
void centreOnScreen(QWidget* screen);

QFont sansSerifFont(double pointSize, bool bold = false, bool italic = false);

// The screens' small font is 8.25 pt (11 pixels at 96 dpi), a size Designer cannot store: a form
// gives it as 8 pt. Sets every font of 8 pt that the screen or one of its controls sets itself
// to 8.25 pt; call right after the form is set up.
void applyClassicSmallFont(QWidget* screen);

// Registers the substitutes of "MS Sans Serif" and "Microsoft Sans Serif"; call once at start.
void installFontSubstitutes();

// Sets a widget's background to an RGB colour (the screens' light orange, the frames' yellow).
void setBackground(QWidget* widget, int red, int green, int blue);

}  // namespace tav::ui
