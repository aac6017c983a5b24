/*
 * Both entry points go through draw(), which picks a drawing function by kind, so the pixmap and
 * the recorded picture receive the same steps. Every drawing function first fills the whole
 * rectangle, which covers the undefined pixels of a new pixmap. The casings take their margins as
 * fractions of the size, so they scale with it.
 */
#include "NeutralPictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace tav::ui {

namespace {

void drawBackground(QPainter& p, const QRect& r) {
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, QColor(32, 64, 112));
    gradient.setColorAt(1, QColor(120, 160, 200));
    p.fillRect(r, gradient);
    // Faint diagonal stripes 40 pixels apart, each two one-pixel lines side by side: aliased thin
    // lines draw in a few milliseconds where antialiased wide ones take tens on a large picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Each line climbs at 45 degrees from the bottom edge to the top, so starting at minus the
    // height covers the top left corner: at 100 by 80 the first runs from (-80, 80) to (0, 0).
    for (int x = -r.height(); x < r.width(); x += 40) {
        p.drawLine(x, r.height(), x + r.height(), 0);
        p.drawLine(x + 1, r.height(), x + 1 + r.height(), 0);
    }
    p.restore();
}

void drawLogo(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(250, 250, 245));
    p.setPen(QPen(QColor(32, 64, 112), 3));
    // Inset so that the 3 pixel pen, which reaches 1.5 pixels to either side of the outline, stays
    // inside the picture.
    p.drawRect(r.adjusted(2, 2, -3, -3));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(10, r.height() / 3));
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("TAV"));
}

void drawFan(QPainter& p, const QPointF& centre, double radius) {
    p.drawEllipse(centre, radius, radius);
    p.drawEllipse(centre, radius / 5, radius / 5);
    for (int blade = 0; blade < 3; ++blade) {
        // Restoring after each blade keeps the turns from adding up: the blades stand at 0, 120
        // and 240 degrees.
        p.save();
        p.translate(centre);
        p.rotate(blade * 120.0);
        p.drawLine(QPointF(0, 0), QPointF(radius * 0.85, 0));
        p.restore();
    }
}

void drawUnitCooler(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::darkGray, 2));
    const QRect casing =
        r.adjusted(r.width() / 10, r.height() / 4, -r.width() / 10, -r.height() / 4);
    p.drawRect(casing);
    // At 200 by 100 the casing is 160 by 50, so the radius is 17.5.
    const double radius = casing.height() * 0.35;
    for (int i = 0; i < 2; ++i)
        drawFan(p, QPointF(casing.left() + casing.width() * (i + 1) / 3.0, casing.center().y()),
                radius);
}

void drawCondenser(QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::darkGray, 2));
    const QRect casing =
        r.adjusted(r.width() / 12, r.height() / 3, -r.width() / 12, -r.height() / 5);
    p.drawRect(casing);
    for (int x = casing.left(); x < casing.right(); x += 6)
        p.drawLine(x, casing.top(), x, casing.bottom());
}

void draw(QPainter& painter, NeutralPicture kind, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r(QPoint(0, 0), size);
    switch (kind) {
        case NeutralPicture::Background:
            drawBackground(painter, r);
            break;
        case NeutralPicture::Logo:
            drawLogo(painter, r);
            break;
        case NeutralPicture::UnitCooler:
            drawUnitCooler(painter, r);
            break;
        case NeutralPicture::Condenser:
            drawCondenser(painter, r);
            break;
    }
}

}  // namespace

QPixmap neutralPicture(NeutralPicture kind, QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    draw(painter, kind, size);
    return pixmap;
}

QPicture neutralDrawing(NeutralPicture kind, QSize size) {
    QPicture picture;
    QPainter painter(&picture);
    draw(painter, kind, size);
    // Ends the recording before the picture is returned, so that no painter is still active on it.
    painter.end();
    // The picture's own size, not the extent of its steps (stripes run past the edges).
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

}  // namespace tav::ui
