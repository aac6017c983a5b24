// The condenser's digits-only text box under random keys. Typed at the end of the text, keys of
// any character (Enter, Backspace, controls and characters beyond the basic plane included) leave
// only digits in the box after every key release. Anything else (caret moves, selections,
// commands, pastes) never crashes it nor lets the text outgrow the box.

#include "DigitsOnlyLineEdit.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdlib>

using namespace tav;
using tav::fuzz::require;

namespace {

bool isDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A character as a keyboard would type it: digits, letters, signs, controls, or any code point.
char32_t typedCharacter(FuzzedDataProvider& input) {
    static const char32_t common[] = {U'0',  U'7',    U'9',    U'a',      U'Z',      U'.',
                                      U',',  U'-',    U'+',    U' ',      U'\r',     U'\b',
                                      U'\t', U'\x1b', U'\x7f', U'\u00e9', U'\u0663', U'\U0001F600'};
    if (input.ConsumeBool())
        return common[input.ConsumeIntegralInRange<size_t>(0, std::size(common) - 1)];
    return input.ConsumeIntegralInRange<char32_t>(1, 0x10FFFF);
}

int keyOf(char32_t c) {
    if (c == U'\r')
        return Qt::Key_Return;
    if (c == U'\b')
        return Qt::Key_Backspace;
    if (c < 0x80 && c >= U'a' && c <= U'z')
        return static_cast<int>(c - U'a' + U'A');
    return c < 0x80 ? static_cast<int>(c) : Qt::Key_unknown;
}

void sendKey(QWidget* box, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &release);
}

void typeCharacter(DigitsOnlyLineEdit& box, char32_t c) {
    sendKey(&box, keyOf(c), QString::fromUcs4(&c, 1), Qt::NoModifier);
}

void anyAction(DigitsOnlyLineEdit& box, FuzzedDataProvider& input) {
    static const int keys[] = {Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Home, Qt::Key_End,
                               Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_A,    Qt::Key_V,
                               Qt::Key_Z,      Qt::Key_X,         Qt::Key_C,    Qt::Key_Shift};
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,
                                                      Qt::ShiftModifier,
                                                      Qt::ControlModifier,
                                                      Qt::AltModifier,
                                                      Qt::ControlModifier | Qt::AltModifier,
                                                      Qt::ControlModifier | Qt::ShiftModifier};
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            typeCharacter(box, typedCharacter(input));
            break;
        case 1: {
            const int key = keys[input.ConsumeIntegralInRange<size_t>(0, std::size(keys) - 1)];
            const auto held =
                modifiers[input.ConsumeIntegralInRange<size_t>(0, std::size(modifiers) - 1)];
            const char32_t c = typedCharacter(input);
            sendKey(&box, key, input.ConsumeBool() ? QString::fromUcs4(&c, 1) : QString(), held);
            break;
        }
        case 2: {
            const std::string pasted = input.ConsumeRandomLengthString(40);
            QApplication::clipboard()->setText(
                QString::fromUtf8(pasted.data(), qsizetype(pasted.size())));
            sendKey(&box, Qt::Key_V, QString(), Qt::ControlModifier);
            break;
        }
        default:
            box.setCursorPosition(input.ConsumeIntegralInRange<int>(0, int(box.text().size())));
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: destroying it among the exit handlers, after Qt's own
    // globals, would crash.
    static const QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // One box for every input (creating a widget costs more than the keys); each starts empty,
    // with no undo history (setText forgets it, where clear() would add to it).
    static DigitsOnlyLineEdit* const sharedBox = new DigitsOnlyLineEdit;
    DigitsOnlyLineEdit& box = *sharedBox;
    box.setText(QString());
    const bool typingAtTheEnd = input.ConsumeBool();
    QString typed;
    while (input.remaining_bytes() > 0) {
        if (typingAtTheEnd) {
            const char32_t c = typedCharacter(input);
            typed += QString::fromUcs4(&c, 1);
            typeCharacter(box, c);
            require(isDigits(box.text()), "only digits remain after each key",
                    u"typed \"" + typed + u"\" -> \"" + box.text() + u'"');
        } else {
            anyAction(box, input);
        }
        require(box.text().size() <= box.maxLength(), "the text fits the box", box.text());
    }
    return 0;
}
