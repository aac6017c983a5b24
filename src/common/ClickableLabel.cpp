/*
 * Turns mouse releases into clicked(), with one flag that a double-click sets and the following
 * release consumes.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>

#include <utility>

namespace tav {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    m_endsDoubleClick = true;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Reset on each release, even one outside the label, so the flag cannot swallow a later click.
    const bool endsDoubleClick = std::exchange(m_endsDoubleClick, false);
    if (!endsDoubleClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace tav
