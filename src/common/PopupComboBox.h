#pragma once

#include <QComboBox>

namespace tav {

// The screens' combo box. It reports the two events the input screens handle: droppingDown when
// its list is about to open, and click when an entry is chosen, by the user or by the program,
// once per choice (also when the user picks the entry that was already current). While it is
// not being edited it shows the start of its text, so that a long entry is not shown scrolled.
class PopupComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit PopupComboBox(QWidget* parent = nullptr);

    void showPopup() override;

    // For an editable box: the text stays as the user typed it. Nothing completes it to an
    // entry, neither while typing nor on Enter, and Enter adds no entry to the list.
    void keepTypedText();

signals:
    void droppingDown();
    void click();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showTextStart();

    // A change of the current entry has raised click since the list last opened; the user's
    // activation that follows such a change must not raise it twice.
    bool m_changeRaisedClick = false;
};

}  // namespace tav
