/*
 * Gives the screens their shared behaviour: closing through the registry, the Enter, Esc and Close
 * keys, values published as Qt properties, and reading controls by name. The object name set in
 * the constructor ties these together, since the registry is asked for the screen by that name.
 * The Close key triggers QWidget::close, so it ends in the same closeEvent as the window's close
 * box.
 */
#include "Screen.h"

#include "ScreenRegistry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>

#include <stdexcept>

namespace tav {

Screen::Screen(const QString& name, QWidget* parent)
    : QWidget(parent), m_closeKey(new QAction(this)) {
    setObjectName(name);
    m_closeKey->setShortcuts(QKeySequence::Close);
    connect(m_closeKey, &QAction::triggered, this, &QWidget::close);
    // A shortcut works only once its action belongs to a widget; being a child object isn't
    // enough.
    addAction(m_closeKey);
}

void Screen::leaveTheCloseKeyToACommand() {
    // Two enabled actions with the same shortcut in one window are ambiguous and neither triggers,
    // so this one has to step back.
    m_closeKey->setEnabled(false);
}

namespace {

// The property of a published value: one that a screen class declares, not one that every
// widget has (a screen does not publish "visible" or "enabled").
QMetaProperty publishedProperty(const Screen& screen, const QString& name) {
    const QMetaObject* type = screen.metaObject();
    const int index = type->indexOfProperty(name.toLatin1().constData());
    // Qt numbers inherited properties before a class's own, and an unknown name gives -1. One
    // comparison therefore refuses both: if Screen ends at a count of 60, a subclass's first
    // property has index 60 and passes, while "visible" lies below it.
    if (index < Screen::staticMetaObject.propertyCount())
        throw std::logic_error(screen.screenName().toStdString() + " publishes no value named " +
                               name.toStdString());
    return type->property(index);
}

}  // namespace

QVariant Screen::publishedValue(const QString& name) const {
    return publishedProperty(*this, name).read(this);
}

void Screen::setPublishedValue(const QString& name, const QVariant& value) {
    const QMetaProperty property = publishedProperty(*this, name);
    // write() returns false when the value can't be converted to the property's type.
    if (!property.isWritable() || !property.write(this, value))
        throw std::logic_error(screenName().toStdString() + "." + name.toStdString() +
                               " cannot take the value " + value.toString().toStdString());
}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // While the program is ending no unload step may run. Unloading goes by name, so the identity
    // check keeps a window the registry doesn't hold from discarding another instance.
    if (!registry.isEnding() && registry.loadedScreen(screenName()) == this)
        registry.unload(screenName());
}

namespace {

// Presses a button the user could press: shown and enabled.
bool pressIfAvailable(QAbstractButton* button) {
    if (button == nullptr || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

}  // namespace

// A key reaches the screen when the control with the focus did not use it.
void Screen::keyPressEvent(QKeyEvent* event) {
    // The Enter key of the number pad carries KeypadModifier, so that modifier is ignored.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A focused push button takes the place of the default button. If it can't be pressed, the
        // default isn't tried and the key goes on to QWidget.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (pressIfAvailable(focused != nullptr ? focused : m_defaultButton.data()))
            return;
    }
    if (plain && event->key() == Qt::Key_Escape && pressIfAvailable(m_cancelButton))
        return;
    QWidget::keyPressEvent(event);
}

QString controlText(const Screen& screen, const QString& name) {
    QWidget* control = screen.control<QWidget>(name);
    // qobject_cast of null gives null, so a missing control falls through to the empty text.
    if (const auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (const auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (const auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

bool isChecked(const Screen& screen, const QString& name) {
    const auto* button = screen.control<QAbstractButton>(name);
    return button && button->isChecked();
}

}  // namespace tav
