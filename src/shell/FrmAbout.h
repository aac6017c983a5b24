#pragma once

#include "Screen.h"

namespace tav {

// The About box: a small fixed dialog that floats over the main menu, left out of the taskbar.
class FrmAbout final : public Screen {
    Q_OBJECT

public:
    FrmAbout();
};

}  // namespace tav
