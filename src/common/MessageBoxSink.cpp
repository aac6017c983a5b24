#include "MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

namespace tav {

void MessageBoxSink::show(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace tav
