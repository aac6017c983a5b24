#include "PopupComboBox.h"

#include <QLineEdit>

namespace tav {

PopupComboBox::PopupComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        showTextStart();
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

void PopupComboBox::showPopup() {
    m_changeRaisedClick = false;
    emit droppingDown();
    QComboBox::showPopup();
}

void PopupComboBox::keepTypedText() {
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // With duplicates allowed, Enter does not look the text up among the entries (a lookup that
    // ignores case would replace the typed text by the entry's).
    setDuplicatesEnabled(true);
}

void PopupComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    showTextStart();
}

void PopupComboBox::showTextStart() {
    if (QLineEdit* box = lineEdit(); box && !box->hasFocus())
        box->setCursorPosition(0);
}

}  // namespace tav
