#pragma once

namespace tav {

// Where a Calculate of an input screen hands the selection over.
enum class HandOver {
    None,           // stay on the input screen
    SelectionList,  // the list of models inside the capacity window (Form6)
    DataSheet,      // single-unit mode: the data sheet of the chosen model (Form5)
};

// The capacity window around a required capacity: models from capacity * bottom to
// capacity * top are listed.
struct CapacityWindow {
    double top;
    double bottom;
};

}  // namespace tav
