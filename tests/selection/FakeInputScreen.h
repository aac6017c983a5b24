#pragma once

#include "Screen.h"

#include <QVariantHash>

namespace tav::test {

// A stand-in for an input screen: named controls and published values, nothing else, so that
// the list can be driven without the input screens' own Calculate.
class FakeInputScreen final : public Screen {
    Q_OBJECT

public:
    explicit FakeInputScreen(const QString& name);

    void addTextBox(const QString& name, const QString& text);
    void addList(const QString& name, const QStringList& items, const QString& chosen,
                 bool editable = false);
    void addCheckBox(const QString& name, bool checked);
    void addOptionButtons(const QStringList& names, const QString& selected);

    QVariant publishedValue(const QString& name) const override;
    void setPublishedValue(const QString& name, const QVariant& value) override;

private:
    QVariantHash m_values;
};

// The unit-cooler screen after a Calculate on its defaults (factor 0.993, window 17 .. 24); its
// number texts in the regional format, as the screen writes them.
FakeInputScreen* makeEvaporatorScreen();
// The condenser screen after a Calculate on its defaults (factor 1.013, window 63 .. 91).
FakeInputScreen* makeCondenserScreen();

}  // namespace tav::test
