#pragma once

#include "Screen.h"

#include <memory>

namespace Ui {
class Form4;
}

namespace tav {

// The catalogue: a board of buttons, each opening one of the maker's documents; the board stays
// open while documents open. It has no back button: closing its window returns to the main menu.
class Form4 final : public Screen {
    Q_OBJECT

public:
    Form4();
    ~Form4() override;

    void unload() override;

private:
    std::unique_ptr<Ui::Form4> m_ui;
};

}  // namespace tav
