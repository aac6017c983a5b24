#pragma once

#include <QLabel>

namespace tav {

// A label that reports a click of the left mouse button, released over the label. A double-click
// is one click: the release that ends it reports none.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_endsDoubleClick = false;
};

}  // namespace tav
