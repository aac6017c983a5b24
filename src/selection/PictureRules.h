#pragma once

#include "SelectionPath.h"

#include <QString>
#include <QStringList>

// The picture of a model, chosen from the characters of its model code (positions count from 1):
//  - unit coolers (TOB, TAV, TUR, TIZ; TEM, TEP, TEG, TEMC; GAF, GOS, TIN, GOLE) by series, and
//    for the first four series by the fan quantity, the size group (positions 6 to 8) and the
//    tube rows (position 10);
//  - condensers ("TR" + series letter O, A, I, E or K) by a key built from positions 5 to 9.
// A rule that reads characters as a number does not match when they are not all digits or the
// code is too short to hold them.
namespace tav {

inline constexpr const char* kNoPicture = "no_pic";

// The picture name for a model code on the given path; fanQuantity is the grid's "Fan Qty" text
// of the model's row. Later rules replace the results of earlier ones; "no_pic" when none
// matches.
QString choosePicture(const QString& modelCode, SelectionPath path, const QString& fanQuantity);

// Every picture name the rules can produce, except the fan-quantity names "TAV" + n + "F" and
// "TAV" + n + "F1" of the TOB, TAV, TUR and TIZ series (n is the row's "Fan Qty"). Each name once.
QStringList pictureNamesOfRules();

// The picture file: program folder + "/PICTURE/" + name + ".jpg".
QString picturePath(const QString& pictureName);

}  // namespace tav
