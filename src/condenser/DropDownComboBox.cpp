/*
 * Emits droppingDown before the list opens, so directly connected slots run first.
 */
#include "DropDownComboBox.h"

namespace tav {

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {}

void DropDownComboBox::showPopup() {
    emit droppingDown();
    QComboBox::showPopup();
}

}  // namespace tav
