/*
 * Lets QLabel handle the release first, then emits clicked() if it counts as a click.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>

namespace tav {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release after dragging off the label still arrives here, with a position outside rect().
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace tav
