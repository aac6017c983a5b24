#pragma once

#include <QProxyStyle>

namespace tav::ui {

// The application's style with one change: the menu bar's and tool bars' extension buttons get
// icons that read their pictures only when first drawn. A menu bar makes its extension button
// when it is made, and reading that picture loads the image plug-ins, on the way to the main menu,
// for a button that shows only when the menu bar is too narrow for its menus.
class DeferredIconStyle final : public QProxyStyle {
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tav::ui
