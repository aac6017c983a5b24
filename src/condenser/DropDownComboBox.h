#pragma once

#include <QComboBox>

namespace tav {

// A combo box that reports when its list is about to drop down.
class DropDownComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownComboBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void droppingDown();
};

}  // namespace tav
