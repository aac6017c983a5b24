#include "DigitsOnlyLineEdit.h"

#include <QKeyEvent>

namespace tav {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// Whether the key types a character other than a digit, Enter or Backspace. Keys that type
// nothing (arrows, modifiers), the Delete key and shortcuts (Ctrl+V pastes, Ctrl+A selects) do
// not count: a shortcut must not cost the text its last character.
bool typesNonDigit(const QKeyEvent* event) {
    if (event->text().isEmpty() || event->key() == Qt::Key_Delete)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const char16_t typed = event->text().front().unicode();
    return typed != kEnter && typed != kBackspace && !(typed >= u'0' && typed <= u'9');
}

}  // namespace

DigitsOnlyLineEdit::DigitsOnlyLineEdit(QWidget* parent) : QLineEdit(parent) {}

void DigitsOnlyLineEdit::keyPressEvent(QKeyEvent* event) {
    if (typesNonDigit(event))
        m_flag = -1;
    QLineEdit::keyPressEvent(event);
}

void DigitsOnlyLineEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (m_flag != -1)
        return;
    if (!text().isEmpty())
        setText(text().chopped(1));
    setCursorPosition(static_cast<int>(text().size()));
    m_flag = 0;
}

}  // namespace tav
