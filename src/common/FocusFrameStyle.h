#pragma once

#include <QProxyStyle>

namespace tav::ui {

// The application's style with a focus frame that can be seen on every screen: the focused push
// button gets a frame inside its edge in the highlight colour, the focused check box or option
// button a dotted frame around its caption, drawn whenever the control has the focus (as the
// classic desktop did), not only after the first Tab. The screens' own colours (the main menu's
// blue picture, the orange and yellow frames) would hide the style's thin focus outline.
class FocusFrameStyle final : public QProxyStyle {
public:
    // Takes over the style it adds the frame to (the default style when none).
    explicit FocusFrameStyle(QStyle* style = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tav::ui
