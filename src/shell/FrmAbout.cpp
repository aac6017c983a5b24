#include "FrmAbout.h"

#include "ui_FrmAbout.h"

#include "FormLayout.h"
#include "ScreenRegistry.h"
#include "SystemInformation.h"

#include <QKeyEvent>

namespace tav {

FrmAbout::FrmAbout() : Screen(QStringLiteral("frmAbout")), m_ui(std::make_unique<Ui::FrmAbout>()) {
    m_ui->setupUi(this);
    // A tool window stays out of the taskbar; a fixed dialog border has no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOKClick);
    connect(m_ui->cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
    ui::centreOnScreen(this);
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the default and the cancel button: Esc presses it, and so does Enter unless another
    // button has the focus (a focused button takes Enter itself).
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_ui->cmdOK->click();
            break;
        default:
            Screen::keyPressEvent(event);
    }
}

void FrmAbout::cmdOKClick() {
    ScreenRegistry::instance().unload(screenName());
}

}  // namespace tav
