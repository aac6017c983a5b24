#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

namespace tav {

class Screen;

// Every screen exists at most once and is addressed by name. A screen is not loaded, loaded
// and hidden, or loaded and visible:
//  - show() of a screen that is not loaded creates it, runs its load step, then shows it;
//  - screen() (any access to a control or published value) creates a missing screen hidden
//    and runs its load step; a loaded screen is returned as it is;
//  - unload() runs the unload step and discards the screen; the next access creates a fresh one.
class ScreenRegistry final {
public:
    enum class State { NotLoaded, Hidden, Visible };
    using Factory = std::function<Screen*()>;

    static ScreenRegistry& instance();

    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const;

    State state(const QString& name) const;
    bool isLoaded(const QString& name) const { return loadedScreen(name) != nullptr; }

    // The screen if it is loaded, without touching it.
    Screen* loadedScreen(const QString& name) const;

    // Touches the screen: loads it hidden when it is not loaded.
    Screen* screen(const QString& name);
    template <class T>
    T* get(const QString& name) {
        return qobject_cast<T*>(screen(name));
    }

    void show(const QString& name);
    void hide(const QString& name);
    void unload(const QString& name);

    // Published values of a screen by name; touching loads the screen hidden.
    QVariant value(const QString& screenName, const QString& valueName);
    void setValue(const QString& screenName, const QString& valueName, const QVariant& value);

    // Ends the program at once: no unload step runs.
    void endProgram();
    bool isEnding() const { return m_ending; }
    void setEndProgramHandler(std::function<void()> handler);

    // Discards every screen without running unload steps and forgets the ending (tests).
    void reset();

private:
    ScreenRegistry() = default;

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Screen>> m_screens;
    std::function<void()> m_endProgram;
    bool m_ending = false;
};

}  // namespace tav
