#include "DigitsOnlyLineEdit.h"

#include <QKeyEvent>
#include <QLocale>

namespace tav {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// Ctrl and Ctrl+Shift keys are commands (Ctrl+V pastes, Ctrl+A selects) that the box does not
// take as typed text. Alt, Meta and Ctrl+Alt (AltGr) keys do type their character into it.
bool isCommand(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::ControlModifier;
}

// An ASCII digit, or a digit of the user's regional format where it has its own (ar_EG, fa_IR),
// which the number readings take alike.
bool isDigit(char16_t typed) {
    if (typed >= u'0' && typed <= u'9')
        return true;
    const QString zero = QLocale().zeroDigit();
    return zero.size() == 1 && typed >= zero[0].unicode() && typed <= zero[0].unicode() + 9;
}

// Whether the key types a character other than a digit, Enter or Backspace. Keys that type
// nothing (arrows, modifiers), the Delete key and commands do not count: a paste must not cost
// the text its last character.
bool typesNonDigit(const QKeyEvent* event) {
    if (event->text().isEmpty() || event->key() == Qt::Key_Delete || isCommand(event))
        return false;
    const char16_t typed = event->text().front().unicode();
    return typed != kEnter && typed != kBackspace && !isDigit(typed);
}

// The text without its last character; a character beyond the basic plane (a pair of UTF-16
// surrogates) goes whole, so no half of it is left behind.
QString withoutLastCharacter(const QString& text) {
    const qsizetype size = text.size();
    const bool pair =
        size >= 2 && text[size - 1].isLowSurrogate() && text[size - 2].isHighSurrogate();
    return text.chopped(pair ? 2 : 1);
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
        setText(withoutLastCharacter(text()));
    setCursorPosition(static_cast<int>(text().size()));
    m_flag = 0;
}

}  // namespace tav
