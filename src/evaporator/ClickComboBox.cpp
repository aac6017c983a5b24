/*
 * Raises one click per choice from Qt's two combo-box signals, which share a flag that opening the
 * list resets.
 */
#include "ClickComboBox.h"

namespace tav::evaporator {

ClickComboBox::ClickComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)  // the list was cleared: nothing was chosen
            return;
        m_changeRaisedClick = true;
        emit click();
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_changeRaisedClick)
            emit click();
        m_changeRaisedClick = false;
    });
}

void ClickComboBox::showPopup() {
    // Drops the mark left by a programmatic change, which no activation follows; otherwise picking
    // the current entry next would raise no click.
    m_changeRaisedClick = false;
    emit dropDown();
    QComboBox::showPopup();
}

}  // namespace tav::evaporator
