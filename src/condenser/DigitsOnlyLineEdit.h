#pragma once

#include <QLineEdit>

namespace tav {

// A text box in which only typed digits (ASCII ones, or the regional format's own) remain: a
// key that types any other character (Enter and Backspace aside) is let through, and the last
// character of the text is removed when the key is released, with the caret put at the end.
// Text pasted into the box is not filtered.
class DigitsOnlyLineEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitsOnlyLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // -1 from the press of a non-digit key until the following key release, else 0.
    qint16 m_flag = 0;
};

}  // namespace tav
