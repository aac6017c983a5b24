#include "KeyboardHandBack.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tav::ui {

namespace {

// A window the user types into, unlike a menu, a tool tip or a splash screen.
bool isTypedInto(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           type != Qt::SplashScreen;
}

bool takesTheKeyboard(const QWidget* window) {
    return window->isVisible() && isTypedInto(window);
}

// The window the keyboard returns to when no window is active.
QWidget* windowToReturnTo(QWidget* owner) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (owner != nullptr && takesTheKeyboard(owner))
        return owner;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (takesTheKeyboard(window))
            return window;
    return nullptr;
}

class KeyboardHandBack final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && isTypedInto(window)) {
                QWidget* parent = window->parentWidget();
                const QPointer<QWidget> owner(parent != nullptr ? parent->window() : nullptr);
                // Once the closing has ended (a dialog's event loop returned).
                QTimer::singleShot(0, this, [owner] { handBack(owner); });
            }
        }
        return false;
    }

private:
    static void handBack(QWidget* owner) {
        const QWidget* active = QApplication::activeWindow();
        if (active != nullptr && active->isVisible())
            return;
        if (QWidget* next = windowToReturnTo(owner))
            next->activateWindow();
    }
};

}  // namespace

void handBackTheKeyboard() {
    static KeyboardHandBack* filter = nullptr;
    if (filter != nullptr)
        return;
    filter = new KeyboardHandBack(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace tav::ui
