/*
 * Replaces the painting of QGroupBox with a flat one, in which the order matters: background,
 * border, then the caption over the border.
 */
#include "ClassicFrame.h"

#include <qdrawutil.h>
#include <QPainter>

namespace tav {

namespace {

// The title starts this far from the left edge, with this much background on either side.
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 2;

}  // namespace

ClassicFrame::ClassicFrame(QWidget* parent) : QGroupBox(parent) {
    setAutoFillBackground(true);
}

int ClassicFrame::borderTop() const {
    // A font height of 16 puts the border at 8; without a title it runs along the top edge.
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

void ClassicFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(backgroundRole());
    painter.fillRect(rect(), background);
    qDrawShadeRect(&painter, rect().adjusted(0, borderTop(), 0, 0), palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    // A title 40 pixels wide gets a box of 44 starting at 6, so the centred text begins at 8.
    const QRect caption(kTitleIndent, 0,
                        fontMetrics().horizontalAdvance(title()) + 2 * kTitlePadding,
                        fontMetrics().height());
    // Filling after the border is drawn is what opens the gap for the title.
    painter.fillRect(caption, background);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

}  // namespace tav
