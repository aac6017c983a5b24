#pragma once

#include <QComboBox>

namespace tav::evaporator {

// A list with the two events the unit-cooler screen handles: dropDown when its list is about to
// open, and click when an entry is chosen, by the user or by the program, once per choice (also
// when the user picks the entry that was already current).
class ClickComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit ClickComboBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void dropDown();
    void click();

private:
    // A change of the current entry has raised click since the list last opened; the user's
    // activation that follows such a change must not raise it twice.
    bool m_changeRaisedClick = false;
};

}  // namespace tav::evaporator
