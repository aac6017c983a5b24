/*
 * Gives the named windows their shared defaults: publishing no values, and leaving the registry
 * when closed.
 */
#include "Screen.h"

#include "ScreenRegistry.h"

#include <QCloseEvent>

namespace tav {

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

QVariant Screen::publishedValue(const QString&) const {
    return {};
}

void Screen::setPublishedValue(const QString&, const QVariant&) {}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The identity check keeps an instance the registry does not hold from unloading another one.
    if (!registry.isEnding() && registry.loadedScreen(screenName()) == this)
        registry.unload(screenName());
}

}  // namespace tav
