#pragma once

#include "Screen.h"

#include <memory>

namespace Ui {
class FrmAbout;
}

namespace tav {

// The About box: the program's name, version and date, and a button that starts the system
// information program. A small fixed dialog that floats over the main menu, left out of the
// taskbar; OK, Enter and Esc close it.
class FrmAbout final : public Screen {
    Q_OBJECT

public:
    FrmAbout();
    ~FrmAbout() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOKClick();

    std::unique_ptr<Ui::FrmAbout> m_ui;
};

}  // namespace tav
