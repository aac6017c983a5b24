#include "FrmAbout.h"

#include "FormLayout.h"

namespace tav {

FrmAbout::FrmAbout() : Screen(QStringLiteral("frmAbout")) {
    setWindowTitle(QStringLiteral("About TAV "));
    // A tool window stays out of the taskbar; a fixed dialog border has no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui::setClientSizeTwips(this, 5730, 3555);
    setFixedSize(size());
    ui::setBackground(this, 255, 192, 130);
}

}  // namespace tav
