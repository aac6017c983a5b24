/*
 * Lets code reach a screen's values and controls by name, and ties closing a window to the
 * ScreenRegistry. Published values are Qt properties declared by a subclass, looked up through the
 * meta-object. Closing a window unloads the screen through the registry, which finds it by its
 * object name, so that name must stay the registered one.
 */
#include "Screen.h"

#include "ScreenRegistry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>

#include <stdexcept>

namespace tav {

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

namespace {

// The property of a published value: one that a screen class declares, not one that every
// widget has (a screen does not publish "visible" or "enabled").
QMetaProperty publishedProperty(const Screen& screen, const QString& name) {
    const QMetaObject* type = screen.metaObject();
    const int index = type->indexOfProperty(name.toLatin1().constData());
    // Property indexes count base classes first, so an index below Screen's own count is an
    // inherited property. An unknown name gives -1 and fails the same test.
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
    if (!property.isWritable() || !property.write(this, value))
        throw std::logic_error(screenName().toStdString() + "." + name.toStdString() +
                               " cannot take the value " + value.toString().toStdString());
}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Skipped while the program ends, when no unload step may run, and when the registry holds
    // another instance or none under this name.
    if (!registry.isEnding() && registry.loadedScreen(screenName()) == this)
        registry.unload(screenName());
}

QString controlText(const Screen& screen, const QString& name) {
    // Looked up as a plain QWidget first, because the kind of control is not known in advance.
    QWidget* control = screen.control<QWidget>(name);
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
