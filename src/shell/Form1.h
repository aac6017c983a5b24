#pragma once

#include "Screen.h"

class QMenuBar;

namespace tav {

// The main menu: the program starts here and opens the input screens, the catalogue, the
// disclaimer and the About box from it. Closing it ends the program, as EXIT does.
class Form1 final : public Screen {
    Q_OBJECT

public:
    Form1();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenuBar* createMenuBar();
    QWidget* createClientArea();
    void connectButton(const QString& name, void (Form1::*handler)());

    void openEvaporator();
    void openCondenser();
    void openCatalogue();
    void openDisclaimer();
    void openAbout();
    void endProgram();

    // Shows another main screen in place of the menu.
    void showInstead(const QString& screenName);
};

}  // namespace tav
