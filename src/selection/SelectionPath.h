#pragma once

namespace tav {

// Which input screen owns the selection: the unit-cooler screen (Form2.F2 = 1) or the condenser
// screen (Form3.F2 = 2). None when neither path flag is set.
enum class SelectionPath { None, Evaporator, Condenser };

}  // namespace tav
