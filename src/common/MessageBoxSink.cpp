#include "MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace tav {

void MessageBoxSink::show(const QString& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    owner);
    box.exec();
    // The closed box hands the keyboard back to the window it was shown over. Without a window
    // manager nothing else would, and Esc and Enter would go nowhere until that window is clicked.
    // On a busy machine the closed box may still count as the active window at this point.
    const QWidget* active = QApplication::activeWindow();
    if (owner && owner->isVisible() && (!active || active == &box))
        owner->activateWindow();
}

}  // namespace tav
