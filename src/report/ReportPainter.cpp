/*
 * Draws a finished report layout and its record through a QPainter, and wraps that drawing for
 * paged devices, for a PDF in memory and for a PDF file. Each wrapper rests on the one before: the
 * file writer asks for the PDF bytes, these come from painting on a PDF writer, and that sets the
 * page and calls the painter overload. This overload scales the painter so that one unit is one
 * twip, and from there on boxes, pens and font sizes are all given in twips. Controls share the
 * painter without a save around each, so a drawing step sets the pen and font it needs itself.
 */
#include "ReportPainter.h"

#include "CapacityChartPainter.h"
#include "DecodedPictures.h"
#include "ReportRecord.h"
#include "SafeFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace tav {

namespace {

constexpr double kTwipsPerInch = 1440;
// A point is 1/72 inch, so 1440 / 72 = 20 twips. Being a double, it also keeps the fraction when
// whole twips are divided by it.
constexpr double kTwipsPerPoint = 20;
constexpr double kLineWidth = 15;  // twips: one pixel of the screen the page was designed on

// The logo is drawn from shapes and text, so it needs no picture file and scales with the page.
// The frame stands 60 twips inside the box at the sides and 120 at top and bottom, which leaves
// room for its 30-twip pen.
void drawLogo(QPainter& painter, const QRectF& box) {
    const QColor blue(32, 64, 112);
    painter.setPen(QPen(blue, 30));
    const QRectF frame = box.adjusted(60, 120, -60, -120);
    painter.drawRect(frame);
    painter.setFont(reportFont({QStringLiteral("Arial"), 36, true}));
    // The large text is centred in the upper three quarters of the frame; the small line starts at
    // 62 % of the frame's height, below the middle of the large one.
    painter.drawText(frame.adjusted(0, 0, 0, -frame.height() / 4), Qt::AlignCenter,
                     QStringLiteral("TAV"));
    painter.setFont(reportFont({QStringLiteral("Arial"), 8.25, false}));
    painter.drawText(frame.adjusted(0, frame.height() * 0.62, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Coil Selection"));
}

// The picture keeps its proportions and stands centred in its box; an unreadable file prints no
// picture.
void drawPicture(QPainter& painter, const QRectF& box, const QString& path) {
    if (path.isEmpty())
        return;
    const QImage image = decodedPicture(path);
    if (image.isNull())
        return;
    // Scaling works both ways, so a small picture is enlarged to its box. A 400 x 200 picture in a
    // 3000 x 3000 box becomes 3000 x 1500 and stands 750 twips below the box's top.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, image);
}

void drawLine(QPainter& painter, const QRectF& box) {
    // A flat cap ends the line exactly at its end points; a square cap would lengthen it by half
    // the pen width at each end.
    painter.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::FlatCap));
    // The line runs from the box's top-left to its bottom-right corner, so height 0 gives a
    // horizontal rule and width 0 a vertical one.
    painter.drawLine(box.topLeft(), box.topLeft() + QPointF(box.width(), box.height()));
}

// At the line height the page's layout gave the chart, so that it fills the box it was given.
void drawChart(QPainter& painter, const QRectF& box, const ReportControl& control,
               const QLocale& locale) {
    if (!control.chart)
        return;
    const QFont font = reportFont(control.font);
    // Only the box's width goes into the chart's layout. The height follows from the line height,
    // which must therefore come from the same point size as the font passed beside it.
    const ChartGeometry geometry = layOutChart(
        *control.chart, box.width(), chartLineHeight(control.font.pointSize), font, locale);
    painter.save();
    // The geometry knows nothing of the chart's place on the page, so the origin moves to the box.
    // The restore below takes the move back; without it the controls after the chart would be
    // shifted.
    painter.translate(box.topLeft());
    paintCapacityChart(painter, geometry, font);
    painter.restore();
}

void drawControl(QPainter& painter, const ReportLayout& layout, const ReportSection& section,
                 const ReportControl& control, const ReportRecord& record, const QLocale& locale) {
    const QRectF box = controlRect(layout, section, control);
    switch (control.kind) {
        case ControlKind::Line:
            drawLine(painter, box);
            break;
        case ControlKind::Image:
            drawPicture(painter, box, control.picturePath);
            break;
        case ControlKind::Logo:
            drawLogo(painter, box);
            break;
        case ControlKind::Chart:
            drawChart(painter, box, control, locale);
            break;
        case ControlKind::Label:
        case ControlKind::TextBox: {
            // An earlier rule or logo may have left its own pen on the painter, so the text colour
            // is set again for each text.
            painter.setPen(Qt::black);
            const QFont font = reportFont(control.font);
            painter.setFont(font);
            QString text = printedText(control, record, locale, layout.language);
            // Simplifying turns line breaks into spaces, so the text is measured as one line. The
            // measuring font has its size in twips, the same unit as the box's width, so the two
            // can be compared directly.
            if (control.elide)
                text =
                    QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, box.width());
            painter.drawText(box, textFlags(control), text);
            break;
        }
    }
}

}  // namespace

QFont reportFont(const ReportFont& font) {
    // Liberation Sans has the metrics of the faces the page was designed with.
    QFont result;
    // Families are tried in this order, and the designed one comes last, used only when none of
    // the others is installed.
    result.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                        QStringLiteral("DejaVu Sans"), font.family});
    // One painter unit is a twip, so the pixel size is the height in twips: 8.25 points give 165.
    // A size set in points would be converted by the device's resolution and then scaled a second
    // time by the painter.
    result.setPixelSize(qRound(font.pointSize * kTwipsPerPoint));
    result.setBold(font.bold);
    // Hinting fits glyphs to the pixel grid of the device; without it text widths stay in
    // proportion at different resolutions.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QRectF controlRect(const ReportLayout& layout, const ReportSection& section,
                   const ReportControl& control) {
    return QRectF(control.left, layout.sectionTop(section) + control.top, control.width,
                  control.height);
}

int textFlags(const ReportControl& control) {
    int horizontal = Qt::AlignLeft;
    if (control.alignment == Alignment::Right)
        horizontal = Qt::AlignRight;
    else if (control.alignment == Alignment::Centre)
        horizontal = Qt::AlignHCenter;
    return horizontal | Qt::AlignTop | Qt::TextWordWrap;
}

void setReportPage(QPagedPaintDevice& device, const ReportLayout& layout) {
    // The page layout below is given in points, so a margin of 720 twips becomes 36.
    const double margin = layout.margin / kTwipsPerPoint;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin, margin, margin, margin),
                                     QPageLayout::Point));
}

void paintReport(QPainter& painter, const ReportLayout& layout, const ReportRecord& record,
                 const QLocale& locale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPaintDevice* device = painter.device();
    // Device pixels per twip: at 1200 dpi this is 1200 / 1440, about 0.83. Dividing the device's
    // width by it gives the printable width in twips, which can be compared with the layout's.
    const double unitsX = device->logicalDpiX() / kTwipsPerInch;
    const double unitsY = device->logicalDpiY() / kTwipsPerInch;
    // The page is designed for A4; on a smaller sheet (Letter) it shrinks to fit, never grows.
    const double fit = std::min({1.0, device->width() / unitsX / layout.pageWidth,
                                 device->height() / unitsY / layout.height()});
    // The same fit applies to both axes, so the page keeps its proportions. If the height has room
    // for 95 % of the layout, the width shrinks to 95 % as well.
    painter.scale(unitsX * fit, unitsY * fit);
    // Controls are painted in list order, so a later one lies over an earlier one where they
    // overlap. A hidden control is skipped without moving the others, because positions come from
    // the section and not from what was drawn before.
    for (const ReportSection& section : layout.sections)
        for (const ReportControl& control : section.controls)
            if (control.visible)
                drawControl(painter, layout, section, control, record, locale);
    painter.restore();
}

bool paintReport(QPagedPaintDevice& device, const ReportLayout& layout, const ReportRecord& record,
                 const QLocale& locale) {
    // The page has to be set before the painter begins, since the drawing takes its scale from the
    // device's size.
    setReportPage(device, layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintReport(painter, layout, record, locale);
    // Ending the painter completes the output, so a failure reported there also counts as a failed
    // print.
    return painter.end();
}

QByteArray reportPdf(const QString& title, const ReportLayout& layout, const ReportRecord& record,
                     const QLocale& locale) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes returned are
        // those of a finished document. When painting fails, what was written so far is dropped
        // and an empty array reports the failure.
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TAV"));
        if (!paintReport(writer, layout, record, locale))
            return {};
    }
    return pdf.data();
}

bool writeReportPdf(const QString& fileName, const QString& title, const ReportLayout& layout,
                    const ReportRecord& record, const QLocale& locale, QString* error) {
    const QByteArray pdf = reportPdf(title, layout, record, locale);
    // An empty text stands for success. When there are no bytes, the file writer is not called, so
    // a failed painting does not replace an existing file with an empty one.
    const QString failure = pdf.isEmpty() ? QCoreApplication::translate(
                                                "ReportPainter", "the page could not be painted")
                                          : writeFileWhole(fileName, pdf);
    if (error)
        *error = failure;
    return failure.isEmpty();
}

}  // namespace tav
