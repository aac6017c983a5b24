// Draws the program's icon: a finned coil (light fins on a blue tile, a copper tube winding
// through them). One description of the picture gives both the scalable SVG and the PNG sizes
// of the hicolor theme, so they always show the same picture.
//
//   tav-makeicon OUTDIR   writes OUTDIR/scalable/apps/tav.svg and OUTDIR/<n>x<n>/apps/tav.png,
//                         the layout of the hicolor theme

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// The picture is drawn on a 256 x 256 canvas.
constexpr double kCanvas = 256.0;
const int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

const QColor kTile(0x1f, 0x5f, 0x8b);
const QColor kFin(0xd4, 0xe6, 0xf2);
const QColor kTube(0xd0, 0x7a, 0x34);

constexpr double kTileMargin = 16.0;
constexpr double kTileRadius = 40.0;

// Fins are 5 wide and their left edges step by 16: the tenth starts at 52 + 9 * 16 = 196 and ends
// at 201, inside the tile, which spans 16 to 240.
constexpr double kFinTop = 48.0;
constexpr double kFinBottom = 208.0;
constexpr double kFinWidth = 5.0;
constexpr double kFirstFin = 52.0;
constexpr double kFinPitch = 16.0;
constexpr int kFinCount = 10;

constexpr double kTubeWidth = 16.0;

// The tube: straight runs across the fins joined by half turns, alternately on the right and
// the left.
struct TubeRun {
    double y;
    double fromX;
    double toX;
};
// Half the distance between neighbouring runs (128 - 76 = 52 = 2 * 26), so each half turn ends at
// the height of the next run. If one changes without the other, the two outputs differ: the
// painted line slants to the run's y, while the SVG's H command keeps the height at which the arc
// ended.
constexpr double kTurnRadius = 26.0;
// Each run starts at the toX of the one before; only the first fromX is read when the path is
// built. Runs of even index go right and those of odd index left, which turnsRight relies on.
const std::vector<TubeRun> kTubeRuns = {
    {76.0, 30.0, 196.0}, {128.0, 196.0, 60.0}, {180.0, 60.0, 226.0}};

QRectF tileRect() {
    return {kTileMargin, kTileMargin, kCanvas - 2 * kTileMargin, kCanvas - 2 * kTileMargin};
}

QRectF finRect(int index) {
    return {kFirstFin + index * kFinPitch, kFinTop, kFinWidth, kFinBottom - kFinTop};
}

bool turnsRight(size_t run) {
    return run % 2 == 0;
}

QPainterPath tubePath() {
    QPainterPath path(QPointF(kTubeRuns.front().fromX, kTubeRuns.front().y));
    for (size_t i = 0; i < kTubeRuns.size(); ++i) {
        const TubeRun& run = kTubeRuns[i];
        path.lineTo(run.toX, run.y);
        if (i + 1 == kTubeRuns.size())
            break;
        // The turn circle hangs below the end of the run: for the first run its box starts at
        // (170, 76) with sides of 52, so the arc leads from (196, 76) to (196, 128). Qt counts
        // angles anticlockwise, so the negative sweep goes round the right side.
        const QRectF turn(run.toX - kTurnRadius, run.y, 2 * kTurnRadius, 2 * kTurnRadius);
        // From the top of the turn circle to its bottom, round its right or its left side.
        path.arcTo(turn, 90.0, turnsRight(i) ? -180.0 : 180.0);
    }
    return path;
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

// Gives "M30 76 H196 A26 26 0 0 1 196 128 H60 A26 26 0 0 0 60 180 H226", the same route as
// tubePath.
QString tubeSvgPath() {
    QString d =
        QStringLiteral("M%1 %2").arg(number(kTubeRuns.front().fromX), number(kTubeRuns.front().y));
    for (size_t i = 0; i < kTubeRuns.size(); ++i) {
        const TubeRun& run = kTubeRuns[i];
        d += QStringLiteral(" H%1").arg(number(run.toX));
        if (i + 1 == kTubeRuns.size())
            break;
        // Sweep flag 1 turns clockwise on the screen: round the right side.
        d +=
            QStringLiteral(" A%1 %1 0 0 %2 %3 %4")
                .arg(number(kTurnRadius), turnsRight(i) ? QStringLiteral("1") : QStringLiteral("0"),
                     number(run.toX), number(run.y + 2 * kTurnRadius));
    }
    return d;
}

QString svgText() {
    const QRectF tile = tileRect();
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kCanvas << "\" height=\""
        << kCanvas << "\" viewBox=\"0 0 " << kCanvas << ' ' << kCanvas << "\">\n"
        << "  <title>TAV coil selection</title>\n"
        << "  <rect x=\"" << number(tile.x()) << "\" y=\"" << number(tile.y()) << "\" width=\""
        << number(tile.width()) << "\" height=\"" << number(tile.height()) << "\" rx=\""
        << number(kTileRadius) << "\" fill=\"" << kTile.name() << "\"/>\n"
        << "  <g fill=\"" << kFin.name() << "\">\n";
    for (int i = 0; i < kFinCount; ++i) {
        const QRectF fin = finRect(i);
        out << "    <rect x=\"" << number(fin.x()) << "\" y=\"" << number(fin.y()) << "\" width=\""
            << number(fin.width()) << "\" height=\"" << number(fin.height()) << "\"/>\n";
    }
    out << "  </g>\n"
        << "  <path d=\"" << tubeSvgPath() << "\" fill=\"none\" stroke=\"" << kTube.name()
        << "\" stroke-width=\"" << number(kTubeWidth)
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    return svg;
}

QImage pngImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the fill also leaves the corners outside the tile
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the factor is 0.0625: the tube becomes 1 pixel wide and a fin about 0.3, which
    // antialiasing renders as a blend.
    painter.scale(size / kCanvas, size / kCanvas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTile);
    painter.drawRoundedRect(tileRect(), kTileRadius, kTileRadius);
    painter.setBrush(kFin);
    for (int i = 0; i < kFinCount; ++i) painter.drawRect(finRect(i));
    // Without this the area enclosed by the path would be filled as well as its line stroked.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kTube, kTubeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tubePath());
    return image;
}

// The flush brings a failure to write buffered data, such as a full disk, into the result; closing
// in the destructor could not report it.
bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) >= 0 && file.flush();
}

// Returns false in every case, so that a caller can report and give up in one statement.
bool fail(const QString& what) {
    std::fprintf(stderr, "tav-makeicon: %s\n", qPrintable(what));
    return false;
}

// Stops at the first failure and leaves the files written so far. mkpath also succeeds for a
// folder that exists, so a second run overwrites the icons.
bool writeIcons(const QDir& root) {
    const QString scalable = root.filePath(QStringLiteral("scalable/apps"));
    if (!QDir().mkpath(scalable) ||
        !writeText(QDir(scalable).filePath(QStringLiteral("tav.svg")), svgText()))
        return fail(QStringLiteral("cannot write the SVG icon in %1").arg(scalable));
    for (const int size : kPngSizes) {
        const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder) ||
            !pngImage(size).save(QDir(folder).filePath(QStringLiteral("tav.png")), "PNG"))
            return fail(
                QStringLiteral("cannot write the %1 pixel icon in %2").arg(size).arg(folder));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: tav-makeicon OUTDIR\n", stderr);
        return 2;
    }
    return writeIcons(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
