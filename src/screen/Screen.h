#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace tav {

// A screen of the program: one instance at most, addressed by name through the ScreenRegistry.
// Its load step runs once when the registry creates it; its unload step when the registry
// discards it (the user closed its window, or another screen unloaded it).
//
// Keys every screen shares, as the desktop has them in its dialogs: Enter presses the push button
// that has the focus, otherwise the screen's default button; Esc presses its cancel button (Back
// or Close); the window's Close key (Ctrl+W) closes it as its close box does, whichever control
// has the focus. A control that uses Enter or Esc itself (a grid's cell editor, an open list)
// keeps it.
class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(const QString& name, QWidget* parent = nullptr);

    QString screenName() const { return objectName(); }

    virtual void load() {}
    virtual void unload() {}

    // Published values addressed by name, for screens that do not include this one's header
    // (the path flags F2 and modeltest of the input screens, for instance). A screen publishes a
    // value in one way: Q_PROPERTY(Type Name READ Name WRITE setName), the getter named as the
    // value; a value that nothing outside the screen may set leaves out WRITE. A name the screen
    // does not publish, or a value that does not convert to the property's type, is a
    // programming error and throws std::logic_error.
    QVariant publishedValue(const QString& name) const;
    void setPublishedValue(const QString& name, const QVariant& value);

    template <class T>
    T* control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The buttons Enter and Esc press; either may be none.
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    // For a screen whose own command (a menu's Close) carries the Close key.
    void leaveTheCloseKeyToACommand();

private:
    QAction* m_closeKey;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
};

// The text of a text box, the chosen text of a list or the caption of a label; empty when the
// screen has no such control.
QString controlText(const Screen& screen, const QString& name);

// Whether the check box or option button of that name is checked; false when there is none.
bool isChecked(const Screen& screen, const QString& name);

}  // namespace tav
