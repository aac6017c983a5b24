#pragma once

#include <QGroupBox>

namespace tav {

// A frame drawn the way the screens were designed: its whole area filled flat with its own
// background colour, an etched border whose top edge runs through the middle of the title, and
// the title on the background colour, interrupting the border. The platform style would shade
// the area and start the border below the title, where it touches the first control.
class ClassicFrame final : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassicFrame(QWidget* parent = nullptr);

    // The top of the border: the middle of the title's line.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tav
