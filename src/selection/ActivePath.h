#pragma once

#include "SelectionPath.h"
#include "SelectionRun.h"

namespace tav {

// The path the input screens handed over on, from their published flags (Form2's F2 is 1, Form3's
// F2 is 2; Calculate on one input screen clears the other's). Reading a flag loads its input
// screen hidden, as every screen reads them, so both are read.
SelectionPath activePath();

// The selection run the input screen of the active path published with its last Calculate; none
// without an active path.
SharedSelectionRun activeRun();

// Shows the input screen of the path again and clears its flag: the hand-over is over. Nothing
// for no path.
void backToInputScreen(SelectionPath path);

}  // namespace tav
