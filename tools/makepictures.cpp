// Draws the neutral pictures and documents of the program folder:
//   tav-makepictures PICTURE_DIR PDF_DIR
// Every picture name the model rules can produce for the catalogue gets a schematic drawing
// (JPEG), and every document the program can open by a fixed name (the catalogue board, the
// Disclaimer entry, the data sheet's model rule) gets a one-page leaflet (PDF) titled with its
// name. Nothing is copied from anywhere.

#include "DocumentNames.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Canvas size in pixels. Many drawings below use absolute coordinates chosen for 600 by 400, so
// changing these two alone would shift or cut them.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

const QColor kInk(60, 64, 72);
const QColor kCasing(226, 229, 233);
const QColor kFin(170, 182, 196);
const QColor kFanDisc(92, 100, 112);
const QColor kBlade(200, 206, 214);
const QColor kAir(70, 130, 200);

using Drawing = std::function<void(QPainter&)>;

// ---- drawing elements -------------------------------------------------------------------------

void drawFan(QPainter& p, QPointF centre, qreal radius) {
    // Painted from back to front: disc, blades, hub, guard rings. Each layer covers part of the
    // one before, so the order matters. The painter is left with a thin pen and no brush, and
    // callers set their own again before drawing more.
    p.setPen(QPen(kInk, 2));
    p.setBrush(kFanDisc);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlade);
    for (int blade = 0; blade < 4; ++blade) {
        // Save and restore keep each turn independent; otherwise the translations and rotations
        // would add up from blade to blade.
        p.save();
        p.translate(centre);
        // The blades stand at 20, 110, 200 and 290 degrees; the 20 keeps them off the horizontal
        // and vertical axes.
        p.rotate(blade * 90.0 + 20.0);
        // In the rotated system the blade lies along the x axis, from 0.1 to 0.88 of the radius.
        // With radius 50 that is x from 5 to 44 and 18 pixels across. The hub, 0.14 of the radius,
        // then hides the inner ends.
        p.drawEllipse(QRectF(radius * 0.1, -radius * 0.18, radius * 0.78, radius * 0.36));
        p.restore();
    }
    p.setBrush(kInk);
    p.drawEllipse(centre, radius * 0.14, radius * 0.14);
    // The guard: two thin rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1));
    p.drawEllipse(centre, radius * 0.66, radius * 0.66);
    p.drawEllipse(centre, radius * 0.92, radius * 0.92);
}

void drawFinBlock(QPainter& p, const QRectF& block) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kFin);
    p.drawRect(block);
    p.setPen(QPen(kInk.lighter(160), 1));
    // Starts one step inside the left edge and stops before the right one, so no fin falls on the
    // outline: a block 40 wide gets seven lines, at 5 to 35. The pen and brush set here stay on
    // the painter, which matters to callers that draw afterwards.
    for (qreal x = block.left() + 5; x < block.right(); x += 5)
        p.drawLine(QPointF(x, block.top()), QPointF(x, block.bottom()));
}

void drawArrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kAir, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Unit vector along the arrow; the two points must differ, or the length is zero. For
    // (300,330) to (300,250) the direction is (0,-1) and the normal (1,0), so the head has its tip
    // at (300,250) and its back corners at (307,264) and (293,264).
    const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF normal(-direction.y(), direction.x());
    p.setBrush(kAir);
    // Without a pen the head keeps its exact size, with no outline widening it.
    p.setPen(Qt::NoPen);
    p.drawPolygon(
        QPolygonF({to, to - direction * 14 + normal * 7, to - direction * 14 - normal * 7}));
}

void drawCasing(QPainter& p, const QRectF& casing, qreal roundness = 6) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(kCasing);
    p.drawRoundedRect(casing, roundness, roundness);
}

// Fans in a row, centred in the given band, each as large as the band allows.
void drawFanRow(QPainter& p, const QRectF& band, int fans, qreal maxRadius) {
    // The number of fans must be at least 1, as it divides the band.
    const qreal pitch = band.width() / fans;
    // The factor 0.42 makes a fan 84% of its pitch wide, leaving a gap between neighbours. A band
    // 379 by 150 with three fans has a pitch of 126.3, giving limits of 53 from the pitch and 63
    // from the height, so the radius is 53 if maxRadius is larger.
    const qreal radius = std::min({maxRadius, pitch * 0.42, band.height() * 0.42});
    for (int i = 0; i < fans; ++i)
        drawFan(p, QPointF(band.left() + pitch * (i + 0.5), band.center().y()), radius);
}

void drawCaption(QPainter& p, const QString& text) {
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(kInk.lighter(170));
    // Right-aligned in a strip 22 high at the foot of the canvas, ending 12 pixels from the right
    // edge. The font change stays on the painter, which does no harm because the caption is drawn
    // last.
    p.drawText(QRectF(0, kHeight - 26, kWidth - 12, 22), Qt::AlignRight | Qt::AlignVCenter, text);
}

// ---- unit coolers -----------------------------------------------------------------------------

// Front view of a unit cooler with its fans, hanging brackets and drain tray.
void drawUnitCooler(QPainter& p, int fans) {
    // Grows with the fans up to 540: one fan gives 255, four give exactly 540. Five or six fans
    // share that same width, and drawFanRow() makes them smaller.
    const qreal width = std::min(540.0, 160.0 + fans * 95.0);
    const QRectF casing((kWidth - width) / 2, 110, width, 170);
    // The brackets are drawn first so that the outline of the casing covers their lower ends.
    p.setPen(QPen(kInk, 3));
    for (qreal x : {casing.left() + 30, casing.right() - 30})
        p.drawLine(QPointF(x, casing.top()), QPointF(x, casing.top() - 40));
    drawCasing(p, casing);
    // The coil takes the strip from 8 to 48 pixels inside the casing; the fan band starts at 56,
    // clear of it.
    drawFinBlock(p, QRectF(casing.left() + 8, casing.top() + 8, 40, casing.height() - 16));
    drawFanRow(p, casing.adjusted(56, 10, -10, -10), fans, 70);
    // drawFanRow() has changed the pen and brush, so both are set again for the tray.
    p.setPen(QPen(kInk, 2));
    p.setBrush(kCasing.darker(110));
    p.drawPolygon(QPolygonF({casing.bottomLeft(), casing.bottomRight(),
                             casing.bottomRight() + QPointF(-20, 26),
                             casing.bottomLeft() + QPointF(20, 26)}));
}

// The low-profile casing: flatter, rounded ends, smaller fans and a sloped tray.
void drawLowProfileCooler(QPainter& p, int fans) {
    // Reaches the cap later than the normal cooler: four fans give 490, five would give 575 and
    // are held at 550.
    const qreal width = std::min(550.0, 150.0 + fans * 85.0);
    const QRectF casing((kWidth - width) / 2, 140, width, 120);
    drawCasing(p, casing, 40);
    // The band is inset by the corner radius of 40, so the fans keep out of the rounded ends. Its
    // height of 104 limits the radius to 43.7, which is below the 48 passed here.
    drawFanRow(p, casing.adjusted(40, 8, -40, -8), fans, 48);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kCasing.darker(115));
    // The right end of the tray hangs 34 below the casing and the left end 18, which makes the
    // slope towards the right.
    p.drawPolygon(QPolygonF(
        {casing.bottomLeft() + QPointF(30, 0), casing.bottomRight() - QPointF(30, 0),
         casing.bottomRight() + QPointF(-60, 34), casing.bottomLeft() + QPointF(60, 18)}));
    drawArrow(p, QPointF(casing.center().x(), casing.top() - 8),
              QPointF(casing.center().x(), casing.top() - 60));
}

// Slim ceiling cooler seen from the side, blowing to one side or (double outlet) to both.
void drawCeilingCooler(QPainter& p, bool doubleOutlet) {
    // The extra height for two outlets is shared by the coil above and the fans below, since both
    // are placed from half the casing height.
    const QRectF casing(150, 150, 300, doubleOutlet ? 110 : 80);
    p.setPen(QPen(kInk, 3));
    // The long line is the ceiling; the two rods run from it down to the top of the casing.
    p.drawLine(QPointF(100, 80), QPointF(500, 80));
    p.drawLine(QPointF(190, 80), QPointF(190, casing.top()));
    p.drawLine(QPointF(410, 80), QPointF(410, casing.top()));
    drawCasing(p, casing);
    drawFinBlock(p, casing.adjusted(20, 12, -20, -casing.height() / 2));
    // The lower half holds the fans. For the single outlet the band is 36 high and gives a radius
    // of about 15; for the double outlet it is 51 high and gives about 21.
    drawFanRow(p, casing.adjusted(60, casing.height() / 2, -60, -4), 2, 22);
    drawArrow(p, QPointF(casing.right() + 6, casing.center().y()),
              QPointF(casing.right() + 90, casing.center().y() + 20));
    // The second arrow mirrors the first about the casing, with the same drop of 20 pixels.
    if (doubleOutlet) {
        drawArrow(p, QPointF(casing.left() - 6, casing.center().y()),
                  QPointF(casing.left() - 90, casing.center().y() + 20));
    }
}

// Blast freezer: a tall cabinet with large fans on the front and a deep coil beside them.
void drawBlastFreezer(QPainter& p) {
    const QRectF cabinet(170, 40, 260, 320);
    drawCasing(p, cabinet);
    drawFinBlock(p, QRectF(cabinet.left() + 10, cabinet.top() + 10, 50, cabinet.height() - 20));
    // The coil ends at x = 230 and the cabinet at 430, so the shift of 30 puts the fans midway
    // between them, at 330. Their centres lie at y = 125 and 275, which leaves 26 pixels between
    // two fans of radius 62.
    for (int i = 0; i < 2; ++i)
        drawFan(p, QPointF(cabinet.center().x() + 30, cabinet.top() + 85 + i * 150), 62);
}

// Dual discharge cooler: fans underneath, air out to both sides.
void drawDualDischarge(QPainter& p) {
    const QRectF casing(140, 150, 320, 70);
    drawCasing(p, casing);
    drawFinBlock(p, casing.adjusted(14, 10, -14, -10));
    p.setPen(QPen(kInk, 2));
    p.setBrush(kFanDisc);
    // Fans seen almost edge-on, hence flat ellipses instead of drawFan(). They reach 4 pixels up
    // into the casing and must be painted after it.
    for (qreal x : {230.0, 370.0}) p.drawEllipse(QPointF(x, casing.bottom() + 10), 55, 14);
    drawArrow(p, QPointF(casing.left() - 6, casing.center().y()), QPointF(50, casing.center().y()));
    drawArrow(p, QPointF(casing.right() + 6, casing.center().y()),
              QPointF(550, casing.center().y()));
    // Air drawn in from below; the tip stops at y = 250, just under the fans, which end at 244.
    drawArrow(p, QPointF(300, 330), QPointF(300, 250));
}

// Industrial cooler on a support frame, with a row of large fans.
void drawIndustrialCooler(QPainter& p, int fans, bool louvres) {
    // The casing has a fixed width, so a different number of fans changes their pitch and not the
    // size of the unit.
    const QRectF casing(50, 90, 500, 180);
    p.setPen(QPen(kInk, 4));
    for (qreal x : {70.0, 530.0})
        p.drawLine(QPointF(x, casing.bottom()), QPointF(x, casing.bottom() + 70));
    p.drawLine(QPointF(60, casing.bottom() + 70), QPointF(540, casing.bottom() + 70));
    drawCasing(p, casing, 2);
    if (louvres) {
        p.setPen(QPen(kInk.lighter(150), 2));
        // Four slats, at 12, 19, 26 and 33 pixels below the top. The fan band starts at 44 whether
        // or not they are drawn, so the fans sit at the same height in both variants.
        for (qreal y = casing.top() + 12; y < casing.top() + 40; y += 7)
            p.drawLine(QPointF(casing.left() + 10, y), QPointF(casing.right() - 10, y));
    }
    drawFanRow(p, casing.adjusted(20, 44, -20, -8), fans, 70);
}

// ---- condensers -------------------------------------------------------------------------------

enum class Frame { Standard, AFrame, Industrial, VBlock, Economy };

// Top view of a condenser: one or two rows of fans in a frame, with the side elevation below.
void drawCondenser(QPainter& p, int rows, int perRow, Frame frame) {
    // One fan per row gives 225 and four give 540; five per row, as in the ten-fan unit, are
    // squeezed into the same 540.
    const qreal width = std::min(540.0, 120.0 + perRow * 105.0);
    const qreal left = (kWidth - width) / 2;
    const QRectF top(left, 30, width, rows == 1 ? 120 : 200);
    drawCasing(p, top, 3);
    for (int r = 0; r < rows; ++r) {
        // The frame keeps 8 pixels free above and below and the rows share the rest. One row gets
        // a band of 104 and two rows get 92 each, so the radius is about 43.7 or 38.6 and the
        // limit of 52 is not reached.
        const qreal bandHeight = (top.height() - 16) / rows;
        drawFanRow(
            p,
            QRectF(top.left() + 10, top.top() + 8 + r * bandHeight, top.width() - 20, bandHeight),
            perRow, 52);
    }
    // Placed from the bottom of the top view, so it moves down with two rows: from 190 to 240 for
    // one row, from 270 to 320 for two. Legs 60 long then end at 380, still on the canvas.
    const QRectF side(left, top.bottom() + 40, width, 50);
    p.setPen(QPen(kInk, 3));
    // drawFinBlock() replaces the pen. The frames with legs therefore draw them before the coil,
    // while they still have the thick pen set above.
    switch (frame) {
        case Frame::Standard:
            for (qreal x : {side.left() + 10, side.right() - 10})
                p.drawLine(QPointF(x, side.bottom()), QPointF(x, side.bottom() + 60));
            drawFinBlock(p, side);
            break;
        case Frame::AFrame:
            // Each end stands on a pair of legs that spread from one point to feet 50 pixels
            // apart.
            for (qreal x : {side.left() + 30, side.right() - 30}) {
                p.drawLine(QPointF(x, side.bottom()), QPointF(x - 25, side.bottom() + 60));
                p.drawLine(QPointF(x, side.bottom()), QPointF(x + 25, side.bottom() + 60));
            }
            drawFinBlock(p, side);
            break;
        case Frame::Industrial:
            drawFinBlock(p, side);
            // The coil was drawn first here, so the thick pen has to be set again for the base and
            // the box.
            p.setPen(QPen(kInk, 3));
            p.setBrush(kCasing.darker(120));
            p.drawRect(QRectF(side.left() - 6, side.bottom(), side.width() + 12, 20));
            p.setBrush(kFin.darker(130));
            // The narrow box stands 6 pixels to the right of the coil. At the full width of 540 it
            // ends at x = 590, just inside the canvas.
            p.drawRect(QRectF(side.right() + 6, side.top() - 10, 14, side.height() + 10));
            break;
        // The braces are needed: without them the later case label would jump past the
        // initialisation of middle, which does not compile.
        case Frame::VBlock: {
            const qreal middle = side.center().x();
            p.setBrush(kFin);
            // The left half: its upper edge falls by 20 towards the middle and stops 6 pixels
            // short of it. The second polygon mirrors it, so the tops form a shallow V with a gap
            // of 12 between the halves.
            p.drawPolygon(QPolygonF({side.topLeft(), side.bottomLeft() + QPointF(0, 50),
                                     QPointF(middle - 6, side.bottom() + 50),
                                     QPointF(middle - 6, side.top() + 20)}));
            p.drawPolygon(QPolygonF({side.topRight(), side.bottomRight() + QPointF(0, 50),
                                     QPointF(middle + 6, side.bottom() + 50),
                                     QPointF(middle + 6, side.top() + 20)}));
            break;
        }
        case Frame::Economy:
            drawFinBlock(p, side);
            p.setBrush(kInk);
            // The foot is 16 wide and x is its left edge, so 24 from the right leaves the same 8
            // pixels outside it as on the left.
            for (qreal x : {side.left() + 8, side.right() - 24})
                p.drawRect(QRectF(x, side.bottom(), 16, 16));
            break;
    }
}

// Vertical discharge: the coil stands upright, three fans on its face blow sideways.
void drawVerticalCondenser(QPainter& p) {
    const QRectF coil(90, 60, 380, 250);
    drawCasing(p, coil, 3);
    // Three fans share a band 360 wide, so the pitch of 120 sets the radius to 50.4, below the
    // limit of 60.
    drawFanRow(p, coil.adjusted(10, 10, -10, -10), 3, 60);
    p.setPen(QPen(kInk, 4));
    p.drawLine(QPointF(70, coil.bottom() + 30), QPointF(490, coil.bottom() + 30));
    for (qreal x : {110.0, 450.0})
        p.drawLine(QPointF(x, coil.bottom()), QPointF(x, coil.bottom() + 30));
    drawArrow(p, QPointF(coil.right() + 10, coil.center().y()), QPointF(570, coil.center().y()));
}

// Has the same signature as a Drawing, so it goes into the list without a lambda. writePicture()
// adds no caption to this one.
void drawNoPicture(QPainter& p) {
    p.setPen(QPen(kInk.lighter(170), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(20, 20, kWidth - 40, kHeight - 40);
    QFont font = p.font();
    font.setPixelSize(28);
    p.setFont(font);
    p.setPen(kInk.lighter(150));
    p.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, QStringLiteral("No picture"));
}

// ---- the picture list -------------------------------------------------------------------------

struct Picture {
    // File name without extension, and also the caption in the picture.
    QString name;
    // Called by writePicture() with a painter on a blank white canvas of kWidth by kHeight.
    Drawing draw;
};

// The names are the link to the program, which looks pictures up by them, so the spelling and case
// of each must stay as the model rules produce it. The drawings are only stored here; nothing is
// painted until writePicture() calls them.
std::vector<Picture> pictures() {
    std::vector<Picture> list;
    const auto add = [&list](const QString& name, Drawing draw) {
        list.push_back({name, std::move(draw)});
    };
    add(QStringLiteral("no_pic"), drawNoPicture);
    for (int fans = 1; fans <= 6; ++fans) {
        // The loop variable is captured by value because the lambda runs long after the loop has
        // ended; a reference would dangle. The same holds for the loops below.
        add(QStringLiteral("TAV%1F").arg(fans), [fans](QPainter& p) { drawUnitCooler(p, fans); });
        add(QStringLiteral("TAV%1F1").arg(fans),
            [fans](QPainter& p) { drawLowProfileCooler(p, fans); });
    }
    add(QStringLiteral("TEM"), [](QPainter& p) { drawCeilingCooler(p, false); });
    add(QStringLiteral("TEM1"), [](QPainter& p) { drawCeilingCooler(p, true); });
    add(QStringLiteral("GAF"), drawBlastFreezer);
    add(QStringLiteral("GOS"), drawDualDischarge);
    add(QStringLiteral("TIN"), [](QPainter& p) { drawIndustrialCooler(p, 3, false); });
    add(QStringLiteral("gole"), [](QPainter& p) { drawIndustrialCooler(p, 3, true); });

    for (int fans = 1; fans <= 4; ++fans) {
        add(QStringLiteral("Con%1").arg(fans),
            [fans](QPainter& p) { drawCondenser(p, 1, fans, Frame::Standard); });
        add(QStringLiteral("Con%1A").arg(fans),
            [fans](QPainter& p) { drawCondenser(p, 1, fans, Frame::AFrame); });
    }
    // In these names the 2 stands for the rows and the next digit for the fans in each, so
    // "Con23A" is two rows of three on the A-frame. "Con2" from the loop above is a different
    // picture, one row of two.
    for (int perRow = 1; perRow <= 3; ++perRow) {
        add(QStringLiteral("Con2%1").arg(perRow),
            [perRow](QPainter& p) { drawCondenser(p, 2, perRow, Frame::Standard); });
        add(QStringLiteral("Con2%1A").arg(perRow),
            [perRow](QPainter& p) { drawCondenser(p, 2, perRow, Frame::AFrame); });
    }
    add(QStringLiteral("Con3A1"), drawVerticalCondenser);
    add(QStringLiteral("I4"), [](QPainter& p) { drawCondenser(p, 1, 4, Frame::Industrial); });
    // Here the number is the total, split over two rows: "I10" is drawn as two rows of five. Only
    // even numbers fit this division. The four-fan unit is a single row and is therefore added
    // separately.
    for (int fans : {6, 8, 10})
        add(QStringLiteral("I%1").arg(fans),
            [fans](QPainter& p) { drawCondenser(p, 2, fans / 2, Frame::Industrial); });
    add(QStringLiteral("K4"), [](QPainter& p) { drawCondenser(p, 1, 4, Frame::VBlock); });
    for (int fans : {6, 8})
        add(QStringLiteral("K%1").arg(fans),
            [fans](QPainter& p) { drawCondenser(p, 2, fans / 2, Frame::VBlock); });
    for (int fans : {2, 3, 4})
        add(QStringLiteral("E%1").arg(fans),
            [fans](QPainter& p) { drawCondenser(p, 1, fans, Frame::Economy); });
    return list;
}

// The folder must already exist, as save() does not create it. The result is false when the file
// cannot be written.
bool writePicture(const QString& folder, const Picture& picture) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.draw(painter);
    if (picture.name != QStringLiteral("no_pic"))
        drawCaption(painter, picture.name);
    // Painting has to be finished before the image is saved.
    painter.end();
    return image.save(folder + u'/' + picture.name + QStringLiteral(".jpg"), "JPEG", 90);
}

// ---- the documents ----------------------------------------------------------------------------

struct Document {
    QString name;  // also the title on the page and in the file's properties
    // Each entry is printed as one line without wrapping, so long sentences are split by hand.
    QStringList lines;
};

QStringList seriesLines(const QString& series, const QString& supply) {
    // Passing both texts to one arg() call fills the two places in a single pass, so a percent
    // sign in the first could not be mistaken for a place marker.
    return {QStringLiteral("Sample leaflet of the %1 range (%2).").arg(series, supply),
            QStringLiteral(
                "Rated capacities, air flows, dimensions and weights of every model are those"),
            QStringLiteral(
                "of the product database; the selection program corrects the capacity for the"),
            QStringLiteral("duty typed by the user and prints the data sheet of the chosen model."),
            QStringLiteral("This document is a neutral placeholder for the maker's catalogue.")};
}

// The body of each document the program can open; a name without one here gets a plain notice.
QStringList documentLines(const QString& name) {
    // The tests below run from the particular to the general. OVERVIEW and Disclaimer contain no
    // space, so they must be caught before the test that treats a name without a space as a
    // series.
    const QString hz50 = QStringLiteral("50 Hz motors");
    const QString hz60 = QStringLiteral("60 Hz motors");
    if (name == QStringLiteral("OVERVIEW")) {
        return {
            QStringLiteral(
                "Unit coolers: TAV, TOB, TUR, TIZ, TEM, TEP, TEG, TEMC, GAF, GOS, TIN, GOLE."),
            QStringLiteral("Air-cooled condensers: TRO, TRA, TRI, TRE, TRK."),
            QStringLiteral("Each series is described in its own leaflet in this folder."),
            QStringLiteral("This document is a neutral placeholder for the maker's catalogue.")};
    }
    if (name == QStringLiteral("Disclaimer")) {
        return {QStringLiteral(
                    "The selection results are calculated from catalogue ratings and correction"),
                QStringLiteral(
                    "tables. They are a guide for the engineer and do not replace a check of the"),
                QStringLiteral("installation. Data are subject to change without notice.")};
    }
    // The two TAV catalogues contain spaces and would otherwise end at the plain notice.
    if (name == QStringLiteral("TAV Catalogue 025-030"))
        return seriesLines(QStringLiteral("TAV fan sizes 250 and 300 mm"), hz50);
    if (name == QStringLiteral("TAV Catalogue 040-050"))
        return seriesLines(QStringLiteral("TAV fan sizes 400 and 500 mm"), hz50);
    if (name.endsWith(QStringLiteral(" 60Hz")))
        return seriesLines(name.chopped(5), hz60);
    if (!name.contains(u' '))
        return seriesLines(name, hz50);
    return {QStringLiteral("This document is a neutral placeholder for the maker's document.")};
}

std::vector<Document> documents() {
    std::vector<Document> list;
    // The names come from the shared list, so a document added there gets its PDF here too, with
    // the text documentLines() picks for it.
    for (const QString& name : tav::openableDocumentNames())
        list.push_back({name, documentLines(name)});
    return list;
}

bool writeDocument(const QString& folder, const Document& document) {
    QPdfWriter writer(folder + u'/' + document.name + QStringLiteral(".pdf"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Set before painting begins, because the positions below are counted in dots at this
    // resolution.
    writer.setResolution(300);
    writer.setTitle(document.name);
    writer.setCreator(QStringLiteral("tav-makepictures"));
    QPainter painter;
    // Fails when the file cannot be opened for writing.
    if (!painter.begin(&writer))
        return false;
    const int margin = 250;  // dots at 300 dpi, about 21 mm
    QFont font(QStringLiteral("DejaVu Sans"));
    // Point sizes follow the resolution: 20 points are about 83 dots here and the 11 points of the
    // body about 46, so the line step of 70 leaves room between lines.
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    // The point is the left end of the baseline, not the top of the text. The title stands at 350,
    // the rule at 410 and the first body line at 570.
    painter.drawText(QPoint(margin, margin + 100), document.name);
    // This pen also colours the body text; the title above still uses the painter's default.
    painter.setPen(QPen(kInk, 6));
    painter.drawLine(margin, margin + 160, writer.width() - margin, margin + 160);
    font.setPointSize(11);
    font.setBold(false);
    painter.setFont(font);
    int y = margin + 320;
    // There is no page break, so the text must fit one page. The longest body, five lines, ends at
    // 850.
    for (const QString& line : document.lines) {
        painter.drawText(QPoint(margin, y), line);
        y += 70;
    }
    // Finishes the PDF and passes on whether that succeeded.
    return painter.end();
}

int fail(const QString& text) {
    std::fprintf(stderr, "tav-makepictures: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must come before QGuiApplication is constructed, which loads the platform plugin. With
    // "offscreen" the tool runs without a display, yet still has the font support that drawing
    // text needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: tav-makepictures PICTURE_DIR PDF_DIR"));
    // mkpath() also succeeds for a folder that exists, so the tool can be run again over earlier
    // output.
    if (!QDir().mkpath(args[1]) || !QDir().mkpath(args[2]))
        return fail(QStringLiteral("cannot create the output folders"));
    // The first failure ends the run with status 1; files written before it stay in place.
    for (const Picture& picture : pictures()) {
        if (!writePicture(args[1], picture))
            return fail(QStringLiteral("cannot write the picture %1").arg(picture.name));
    }
    for (const Document& document : documents()) {
        if (!writeDocument(args[2], document))
            return fail(QStringLiteral("cannot write the document %1").arg(document.name));
    }
    return 0;
}
