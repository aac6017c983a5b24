#pragma once

#include <QCheckBox>

namespace tav::evaporator {

// A check box whose caption wraps onto further lines when it is wider than the box, so that the
// accessory captions of the unit-cooler screen keep their 12 pt size within their frame. A click
// anywhere on the box toggles it, also on a caption line beside the indicator's.
class WrappingCheckBox final : public QCheckBox {
    Q_OBJECT

public:
    explicit WrappingCheckBox(QWidget* parent = nullptr);
    explicit WrappingCheckBox(const QString& caption, QWidget* parent = nullptr);

    // The area beside the indicator in which the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace tav::evaporator
