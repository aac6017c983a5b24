/*
 * Shows a check box whose caption wraps over several lines. Painting takes two steps, the
 * indicator from the style and then the caption in the rectangle the style reserves for contents.
 */
#include "WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tav::evaporator {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {}

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {}

QRect WrappingCheckBox::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

// The style draws the indicator alone; the caption is drawn wrapped beside it.
void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is cleared, so the style draws no caption of its own; text() still
    // supplies it below.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.drawItemText(captionRect(), kCaptionFlags, option.palette, isEnabled(), text(),
                         QPalette::WindowText);
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    // The whole widget reacts to clicks, so every wrapped line of the caption toggles the box.
    return rect().contains(pos);
}

}  // namespace tav::evaporator
