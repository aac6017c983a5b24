/*
 * Creates screens on demand from registered factories and keeps at most one of each name. Most
 * calls go through screen(), which returns the loaded instance or builds one and runs its load
 * step. The screens are held by QPointer, so one destroyed elsewhere reads as not loaded. A
 * factory must be added before its screen is first asked for.
 */
#include "ScreenRegistry.h"

#include "Screen.h"

#include <QCoreApplication>

#include <stdexcept>

namespace tav {

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString& name, Factory factory) {
    m_factories.insert(name, std::move(factory));
}

bool ScreenRegistry::knows(const QString& name) const {
    return m_factories.contains(name);
}

ScreenRegistry::State ScreenRegistry::state(const QString& name) const {
    const Screen* s = loadedScreen(name);
    if (!s)
        return State::NotLoaded;
    return s->isVisible() ? State::Visible : State::Hidden;
}

Screen* ScreenRegistry::loadedScreen(const QString& name) const {
    // An absent name and a destroyed screen both give null here.
    return m_screens.value(name).data();
}

Screen* ScreenRegistry::screen(const QString& name) {
    if (Screen* loaded = loadedScreen(name))
        return loaded;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        throw std::logic_error("unknown screen " + name.toStdString());
    Screen* created = (*factory)();
    // closeEvent looks the screen up by its object name, so it has to equal the registry key.
    created->setObjectName(name);
    // Registered before the load step runs, so that the step may address its own screen.
    m_screens.insert(name, created);
    created->load();
    return created;
}

void ScreenRegistry::show(const QString& name) {
    Screen* s = screen(name);
    s->show();
    s->raise();
    s->activateWindow();
}

void ScreenRegistry::hide(const QString& name) {
    if (Screen* s = loadedScreen(name))
        s->hide();
}

void ScreenRegistry::unload(const QString& name) {
    Screen* s = loadedScreen(name);
    if (!s)
        return;
    s->unload();
    // The unload step may have unloaded or replaced the screen itself.
    if (m_screens.value(name) == s)
        m_screens.remove(name);
    s->hide();
    // Deletion waits for the event loop because unload may be called from the screen's own
    // closeEvent, which is still running.
    s->deleteLater();
}

QVariant ScreenRegistry::value(const QString& screenName, const QString& valueName) {
    return screen(screenName)->publishedValue(valueName);
}

void ScreenRegistry::setValue(const QString& screenName, const QString& valueName,
                              const QVariant& value) {
    screen(screenName)->setPublishedValue(valueName, value);
}

void ScreenRegistry::endProgram() {
    // Set before anything else, so that a window closed from here on does not run its unload step.
    m_ending = true;
    if (m_endProgram) {
        m_endProgram();
        return;
    }
    for (const QPointer<Screen>& s : std::as_const(m_screens)) {
        if (s)
            s->hide();
    }
    QCoreApplication::exit(0);
}

void ScreenRegistry::setEndProgramHandler(std::function<void()> handler) {
    m_endProgram = std::move(handler);
}

void ScreenRegistry::reset() {
    // Works on a copy with the registry already emptied, so code run during the deletions finds no
    // loaded screens.
    const auto screens = m_screens;
    m_screens.clear();
    for (const QPointer<Screen>& s : screens) {
        if (s) {
            s->hide();
            delete s.data();
        }
    }
    m_ending = false;
}

}  // namespace tav
