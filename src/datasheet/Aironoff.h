#pragma once

#include "Currency.h"

#include <QVariant>

namespace tav {

// The air temperature drop across a unit-cooler coil for the TD of the duty: the drop table of
// the model's tube-row count (3 to 8), keyed by the TD in whole tenths from 4.5 to 20.0, plus the
// fin correction of the model's fin code. A TD without a key, or another tube-row count, keeps
// the TD itself as the drop.
//
// AOF is the TD; tubeRows and finCode are the row and FinCode fields of the model's sheet row
// (a null or non-numeric row count has no table; a null fin code corrects by 0).
Currency aironoff(Currency AOF, const QVariant& tubeRows, const QVariant& finCode);

// The fin correction alone: "A" 0, "C" 0.2, "L" -0.48, "X" -0.6, any other code (compared
// exactly, case-sensitive) 0.
Currency finCorrection(const QVariant& finCode);

}  // namespace tav
