#pragma once

#include "Screen.h"

namespace tav {

// The data sheet "TAV Selection Data", so far with the input labels the selection list fills
// before it shows the sheet: Label30 to Label34, Label36 and the caption Lblet (hidden until the
// condenser path names it "Ambient").
class Form5 final : public Screen {
    Q_OBJECT

public:
    explicit Form5(QWidget* parent = nullptr);
};

}  // namespace tav
