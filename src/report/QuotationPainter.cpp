#include "QuotationPainter.h"

#include "DecodedPictures.h"
#include "ReportPainter.h"
#include "ReportRecord.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <set>

namespace tav {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kFooterHeight = 240;  // twips: one line of the footer's font

// The device's page in twips.
QSizeF pageTwips(const QPaintDevice& device) {
    // Device units per twip are dpi / 1440, so at 720 dpi a width of 5000 units is 5000 / 0.5 =
    // 10000 twips.
    return {device.width() / (device.logicalDpiX() / kTwipsPerInch),
            device.height() / (device.logicalDpiY() / kTwipsPerInch)};
}

// Draws a page with the footer below it. On a sheet shorter than A4 the page already shrinks to
// fit; it shrinks a little more where it would run into the footer.
void paintPage(QPainter& painter, const ReportLayout& layout, const ReportRecord& record,
               const QLocale& locale, int page, int pageCount, Language language) {
    const QSizeF device = pageTwips(*painter.device());
    const double fit =
        std::min({1.0, device.width() / layout.pageWidth, device.height() / layout.height()});
    const double room = (device.height() - kFooterHeight) / (layout.height() * fit);
    painter.save();
    if (room < 1)
        painter.scale(room, room);
    paintReport(painter, layout, record, locale);
    painter.restore();
    paintPageFooter(painter, page, pageCount, language);
}

}  // namespace

void paintPageFooter(QPainter& painter, int page, int pageCount, Language language) {
    painter.save();
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / kTwipsPerInch, device->logicalDpiY() / kTwipsPerInch);
    const QSizeF size = pageTwips(*device);
    painter.setPen(Qt::black);
    painter.setFont(reportFont({QStringLiteral("MS Sans Serif"), 8.25, false}));
    painter.drawText(QRectF(0, size.height() - kFooterHeight, size.width(), kFooterHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, pageFooter(page, pageCount, language));
    painter.restore();
}

namespace {

// The lines a cover text takes as the painter wraps it in the page's fonts.
// The page's font metrics of a size, made once per size and thread.
const QFontMetricsF& pageMetrics(double pointSize) {
    thread_local std::map<double, QFontMetricsF> metrics;
    auto found = metrics.find(pointSize);
    if (found == metrics.end()) {
        const QFont font = reportFont({QStringLiteral("MS Sans Serif"), pointSize, false});
        found = metrics.emplace(pointSize, QFontMetricsF(font)).first;
    }
    return found->second;
}

int measuredLines(const QString& text, int width, double pointSize) {
    const QFontMetricsF& metrics = pageMetrics(pointSize);
    // Most cells hold one short line: its width tells without wrapping it.
    if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width)
        return 1;
    const QRectF room(0, 0, width, 1e9);
    const double height =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text).height();
    return std::max(1, static_cast<int>(std::ceil(height / metrics.lineSpacing() - 0.01)));
}

// The sheets' pictures decoded on another thread, in the order the pages print them, while the
// painter is on the pages before them; the painter then finds each one kept. Decoding a picture
// costs about half as much as painting a page.
class PicturesAhead final {
public:
    explicit PicturesAhead(const Quotation& quotation) {
        std::vector<QString> paths;
        std::set<QString> seen;
        for (const PreparedReport& sheet : quotation.sheets) {
            for (const ReportSection& section : sheet.layout.sections) {
                for (const ReportControl& control : section.controls) {
                    if (control.kind == ControlKind::Image && control.visible &&
                        !control.picturePath.isEmpty() && seen.insert(control.picturePath).second)
                        paths.push_back(control.picturePath);
                }
            }
        }
        if (paths.size() < 2)
            return;  // the first picture is wanted at once: nothing to decode ahead
        m_decoding = std::async(std::launch::async, [this, paths = std::move(paths)] {
            // Half of what the pictures kept may hold, so that none decoded ahead is dropped
            // before its page is painted.
            constexpr qsizetype kAheadBytes = 32 * 1024 * 1024;
            qsizetype decoded = 0;
            for (const QString& path : paths) {
                if (m_stop || decoded >= kAheadBytes)
                    break;
                decoded += decodedPicture(path).sizeInBytes();
            }
        });
    }
    // Waits for the picture being decoded; the rest are left.
    ~PicturesAhead() {
        m_stop = true;
        if (m_decoding.valid())
            m_decoding.wait();
    }
    Q_DISABLE_COPY_MOVE(PicturesAhead)

private:
    std::atomic<bool> m_stop = false;
    std::future<void> m_decoding;
};

}  // namespace

bool paintQuotation(QPainter& painter, QPagedPaintDevice& device, const Quotation& quotation,
                    const QLocale& locale) {
    const PicturesAhead pictures(quotation);
    const std::vector<ReportLayout> cover = quotationCover(quotation, locale, measuredLines);
    const int pageCount = static_cast<int>(cover.size() + quotation.sheets.size());
    int page = 0;
    const auto nextPage = [&] { return page++ == 0 || device.newPage(); };
    const ReportRecord noRecord;
    for (const ReportLayout& layout : cover) {
        if (!nextPage())
            return false;
        paintPage(painter, layout, noRecord, locale, page, pageCount, quotation.language);
    }
    for (const PreparedReport& sheet : quotation.sheets) {
        if (!nextPage())
            return false;
        paintPage(painter, sheet.layout, sheet.record, locale, page, pageCount, quotation.language);
    }
    return true;
}

bool paintQuotation(QPagedPaintDevice& device, const Quotation& quotation, const QLocale& locale) {
    // The cover has the sheets' page, so one page setting serves the whole document.
    setReportPage(device, ReportLayout::designed());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool painted = paintQuotation(painter, device, quotation, locale);
    // end() stands first so that it runs even after a failed page.
    return painter.end() && painted;
}

QByteArray quotationPdf(const QString& title, const Quotation& quotation, const QLocale& locale) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer's bytes are read.
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TAV"));
        if (!paintQuotation(writer, quotation, locale))
            return {};
    }
    return pdf.data();
}

}  // namespace tav
