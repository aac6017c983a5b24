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
    if (owner && owner->isVisible() && !QApplication::activeWindow())
        owner->activateWindow();
}

}  // namespace tav
