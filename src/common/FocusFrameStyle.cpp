/*
 * Lets the wrapped style paint a control, then draws a focus frame on top when the control has the
 * focus.
 */
#include "FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace tav::ui {

namespace {

// Inside the button's edge, clear of its bevel.
constexpr int kButtonInset = 3;
constexpr int kButtonFrameWidth = 2;

}  // namespace

FocusFrameStyle::FocusFrameStyle(QStyle* style) : QProxyStyle(style) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    // The painter is the caller's, so its pen and brush are put back afterwards.
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (element == CE_PushButton) {
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), kButtonFrameWidth));
        // A stroke is centred on its path, so the path goes in by half the pen width more: 3 + 1 =
        // 4 pixels, and the stroke covers 3 to 5 pixels from the edge.
        const int half = kButtonFrameWidth / 2;
        painter->drawRect(option->rect.adjusted(kButtonInset + half, kButtonInset + half,
                                                -kButtonInset - half, -kButtonInset - half));
    } else if (element == CE_CheckBox || element == CE_RadioButton) {
        const SubElement area =
            element == CE_CheckBox ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect;
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        // A pen 1 wide draws one pixel past the rectangle's width and height, hence the -1.
        painter->drawRect(subElementRect(area, option, widget).adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

}  // namespace tav::ui
