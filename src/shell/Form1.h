#pragma once

#include "Screen.h"

#include <memory>

namespace Ui {
class Form1;
}

namespace tav {

// The main menu: the program starts here and opens the input screens, the catalogue, the
// disclaimer and the About box from it. Closing it ends the program, as EXIT does.
class Form1 final : public Screen {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();

    void openEvaporator();
    void openCondenser();
    void openCatalogue();
    void openDisclaimer();
    void openAbout();
    void endProgram();

    // Shows another main screen in place of the menu.
    void showInstead(const QString& screenName);

    std::unique_ptr<Ui::Form1> m_ui;
};

}  // namespace tav
