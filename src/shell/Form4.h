#pragma once

#include "Screen.h"

namespace tav {

// The catalogue: a board of buttons that open the maker's documents. It has no back button;
// closing its window returns to the main menu.
class Form4 final : public Screen {
    Q_OBJECT

public:
    Form4();

    void unload() override;
};

}  // namespace tav
