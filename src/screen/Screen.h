#pragma once

#include <QVariant>
#include <QWidget>

namespace tav {

// A screen of the program: one instance at most, addressed by name through the ScreenRegistry.
// Its load step runs once when the registry creates it; its unload step when the registry
// discards it (the user closed its window, or another screen unloaded it).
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
};

// The text of a text box, the chosen text of a list or the caption of a label; empty when the
// screen has no such control.
QString controlText(const Screen& screen, const QString& name);

// Whether the check box or option button of that name is checked; false when there is none.
bool isChecked(const Screen& screen, const QString& name);

}  // namespace tav
